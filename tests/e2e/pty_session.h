#pragma once
// The real program in a pseudo-terminal, its output read by a terminal emulator (libvterm),
// so that end-to-end tests see what a user would see: text, PC colours, the cursor, the exit
// and the terminal modes left behind.
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace trevo::e2e {

// The staged program and its stage directory (bazy/ and pomoc/ beside it); the build tree and
// the cmake that made it, for tests of the installation.
std::filesystem::path ProgramPath();
std::filesystem::path StageDir();
std::filesystem::path BuildDir();
std::filesystem::path CMakeCommand();

struct SessionOptions {
  std::filesystem::path program = ProgramPath();
  std::filesystem::path working_directory = StageDir();
  std::string term = "xterm-256color";
  int columns = 80;
  int rows = 25;
  // The size the pseudo-terminal tells the program, when it is not the emulator's: a serial
  // console tells 0 x 0.
  std::optional<std::pair<int, int>> reported_size;
  // Set in the program's environment besides TERM and a UTF-8 locale.
  std::vector<std::pair<std::string, std::string>> environment;
  // A file to take the program's standard output instead of the terminal (input stays on it).
  std::optional<std::filesystem::path> standard_output;
  // A file to take the program's standard error instead of the terminal.
  std::optional<std::filesystem::path> standard_error;
  // What the terminal shows before the program starts, as a shell would have left it.
  std::string shown_before;
  // Given to the program after its name.
  std::vector<std::string> arguments;
  // A limit on the descriptors the program may hold (`ulimit -n`).
  std::optional<int> open_files;
  // The user and group the program runs as, when the tests run as root.
  std::optional<std::pair<uid_t, gid_t>> user;
};

// Keys as a terminal sends them; cursor keys follow the cursor mode the program has set.
enum class Key { kUp, kDown, kLeft, kRight, kEnter, kEsc, kBackspace, kF1, kHome, kEnd };

struct CellLook {
  int foreground = 7;  // PC colour numbers: a bold colour 0-7 counts as its bright form
  int background = 0;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

struct CursorState {
  int column = 1;  // from 1, as the program counts
  int row = 1;
  bool visible = true;
};

struct ExitStatus {
  int code = -1;   // the exit code, or -1 if a signal ended the program
  int signal = 0;  // the signal that ended it, or 0
};

inline constexpr std::chrono::milliseconds kPatience{15000};

class PtySession {
 public:
  explicit PtySession(const SessionOptions& options = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void Send(std::string_view bytes);
  void Press(Key key);
  void Type(std::string_view text);

  // Reads the program's output until `condition` holds; false if it never does in time.
  bool WaitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds timeout = kPatience);
  // Reads output for `span` whatever comes: to be sure that nothing more comes.
  void Settle(std::chrono::milliseconds span = std::chrono::milliseconds{300});
  bool WaitForText(int row, std::string_view text, std::chrono::milliseconds timeout = kPatience);

  // Row `row` (from 1) of the emulated screen as UTF-8, or columns `first` to `last`.
  std::string Row(int row) const;
  std::string Row(int row, int first, int last) const;
  std::string ScreenText() const;  // every row, for failure messages
  CellLook Look(int column, int row) const;
  CursorState Cursor() const;
  bool OnAlternateScreen() const { return alternate_screen_; }
  // The lines scrolled off the top into the terminal's history, oldest first, without the
  // blanks at their ends.
  const std::vector<std::string>& History() const { return history_; }
  int Columns() const { return columns_; }
  // For measurements: what the program has written so far and when it last wrote.
  std::size_t BytesRead() const { return bytes_read_; }
  std::chrono::steady_clock::time_point LastOutput() const { return last_output_; }
  int Rows() const { return rows_; }

  void Resize(int columns, int rows);
  void Signal(int signal_number);
  pid_t Pid() const { return child_; }
  // Waits for the program to end, reading its output meanwhile.
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout = kPatience);
  bool Running();

  // The terminal modes as the program found them, and as they are now.
  const termios& ModesAtStart() const { return modes_at_start_; }
  termios ModesNow() const;

 public:
  // The emulator's report of a terminal property (cursor shown, alternate screen).
  static int OnSetTermProp(int prop, void* value, void* user);
  // The emulator's report of a line scrolled into its history.
  static int OnPushLine(int columns, const void* cells, void* user);

 private:
  bool Pump(std::chrono::milliseconds wait);
  void Start(const SessionOptions& options);

  int master_ = -1;
  pid_t child_ = -1;
  std::optional<ExitStatus> exit_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int columns_;
  int rows_;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  std::vector<std::string> history_;
  termios modes_at_start_{};
  std::size_t bytes_read_ = 0;
  std::chrono::steady_clock::time_point last_output_;
};

// Whether two sets of terminal modes are the same, and what differs.
std::string ModesDifference(const termios& a, const termios& b);

}  // namespace trevo::e2e
