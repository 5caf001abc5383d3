/*
 * Turns a register into tab-separated text and back, and keeps that text in one file. Saving goes
 * from the entries through the text to a temporary file, which is synced and then renamed over the
 * target; loading reads the file whole and parses the bytes in memory. Writer and parser agree on
 * the first line, the order of the keys and the order of an entry's fields, so a change to one
 * side has to be made on the other.
 */
#include "keepers/register_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "console/data_files.h"
#include "console/unique_fd.h"
#include "keepers/whole_file.h"

namespace trevo {

namespace {

// Compared whole on reading, so a store whose first line ends in another number is refused like a
// damaged one.
constexpr std::string_view kFirstLine = "trevolankusmirado keepers 1";
// In order: unique, painted, country, status key, status as written, OTIF flag, row, name, web.
constexpr std::size_t kEntryFields = 9;

// A file name may hold a tab or a line end; cells are one line already but pass the same way.
void AppendEscaped(std::string& out, std::string_view text) {
  // The backslash is doubled too: without that, a backslash followed by a `t` in a name would come
  // back as a tab.
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
}

std::string Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    // What follows the backslash stands for itself unless it is t, n or r, which is how a doubled
    // backslash becomes one again.
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// The fields of a line, up to `N`; how many there are, or N + 1 for more.
template <std::size_t N>
std::size_t Fields(std::string_view line, std::array<std::string_view, N>& fields) {
  // The fields are views into `line`, so they last as long as the text behind it. An empty line
  // counts as one empty field, and a tab at the end gives an empty last field, as an entry without
  // a web address has.
  std::size_t count = 0;
  for (;;) {
    const std::size_t tab = line.find('\t');
    // Checked before the write below, so a field too many is reported and not put past the end of
    // the array.
    if (count == N) return N + 1;
    fields[count++] = line.substr(0, tab);
    if (tab == std::string_view::npos) return count;
    line.remove_prefix(tab + 1);
  }
}

// A field as stored: most hold no escape and are taken as they are.
std::string Field(std::string_view text) {
  return text.find('\\') == std::string_view::npos ? std::string(text) : Unescaped(text);
}

void AppendLine(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += '\t';
  AppendEscaped(out, value);
  out += '\n';
}

int SyncAndClose(UniqueFd& fd) {
  if (::fsync(fd.Get()) != 0) return errno;
  return fd.Close();
}

// The folders on the way to `path`, made as `mkdir -p` makes them, for the user alone.
int MakeFolders(const std::string& path) {
  // The search starts after the first character, so the root is not made, and the part after the
  // last slash is left out as the file's own name: `/a/b/keepers.tsv` makes `/a`, then `/a/b`.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace

std::optional<std::string> StoredRegisterPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::string folder;
  // An empty value has its terminator as first character and so falls to HOME, like a relative
  // one.
  if (data_home != nullptr && data_home[0] == '/') {
    folder = data_home;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return std::nullopt;
    folder = std::string(home) + "/.local/share";
  }
  return folder + "/trevolankusmirado/keepers.tsv";
}

std::string StoredText(const KeeperRegister& keeper_register) {
  const RegisterEdition& edition = keeper_register.Edition();
  std::string out;
  out.reserve(128 * keeper_register.Entries().size() + 512);
  out += kFirstLine;
  out += '\n';
  AppendLine(out, "date", edition.date);
  AppendLine(out, "source", edition.source);
  AppendLine(out, "imported", edition.imported);
  AppendLine(out, "acknowledgement", edition.acknowledgement);
  // The count lets the reader notice a file that lost whole lines at its end.
  AppendLine(out, "entries", std::to_string(keeper_register.Entries().size()));
  for (const KeeperEntry& entry : keeper_register.Entries()) {
    for (const std::string_view field :
         {std::string_view(entry.unique), std::string_view(entry.painted),
          std::string_view(entry.country), StatusKey(entry.status),
          std::string_view(entry.status_written), std::string_view(entry.otif ? "1" : "0")}) {
      AppendEscaped(out, field);
      out += '\t';
    }
    out += std::to_string(entry.row);
    out += '\t';
    AppendEscaped(out, entry.name);
    out += '\t';
    AppendEscaped(out, entry.web);
    out += '\n';
  }
  return out;
}

std::variant<KeeperRegister, RegisterFailure> RegisterFromStoredText(std::string_view text,
                                                                     const std::string& path) {
  const RegisterFailure broken{"zapisany wykaz oznaczeń dysponentów „" + path +
                               "” jest uszkodzony; zaimportuj wykaz ponownie "
                               "(trevolankusmirado keepers import PLIK)"};
  // Line by line, as they come: a register of thousands of entries is read on every run that
  // checks a keeper.
  std::size_t at = 0;
  // Moves `at` past one line and its line end; false at the end of the text or when the last line
  // has no line end.
  const auto next_line = [&](std::string_view& line) {
    if (at >= text.size()) return false;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;  // a file cut short
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
  };
  std::string_view line;
  if (!next_line(line) || line != kFirstLine) return broken;
  constexpr std::array<std::string_view, 5> kKeys{"date", "source", "imported", "acknowledgement",
                                                  "entries"};
  std::array<std::string, kKeys.size()> values;
  std::array<std::string_view, kEntryFields> fields;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // A tab inside a value is stored escaped, so a second bare tab means damage. The keys must
    // also come in the order of `kKeys`.
    if (!next_line(line) || Fields(line, fields) != 2 || fields[0] != kKeys[i]) return broken;
    values[i] = Unescaped(fields[1]);
  }
  std::size_t count = 0;
  const auto [count_end, count_error] =
      std::from_chars(values[4].data(), values[4].data() + values[4].size(), count);
  // The number must fill the whole value: `12x` stops at the x and is refused.
  if (count_error != std::errc() || count_end != values[4].data() + values[4].size()) return broken;

  RegisterEdition edition{values[0], values[1], values[2], values[3]};
  std::vector<KeeperEntry> entries;
  entries.reserve(count);
  while (at < text.size()) {
    // A last line without its line end leaves `at` short of the end, so the loop comes here and
    // refuses the text instead of dropping the line.
    if (!next_line(line) || Fields(line, fields) != kEntryFields) return broken;
    const std::optional<KeeperStatus> status = StatusOfKey(fields[3]);
    if (!status || fields[0].empty()) return broken;
    KeeperEntry& entry = entries.emplace_back();
    entry.unique = Field(fields[0]);
    entry.painted = Field(fields[1]);
    entry.country = Field(fields[2]);
    entry.status = *status;
    entry.status_written = Field(fields[4]);
    entry.otif = fields[5] == "1";
    const auto [row_end, row_error] =
        std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), entry.row);
    if (row_error != std::errc()) return broken;
    entry.name = Field(fields[7]);
    entry.web = Field(fields[8]);
  }
  // A cut that falls exactly between two lines leaves well-formed lines, and shows up here alone.
  if (entries.size() != count) return broken;
  return KeeperRegister(std::move(edition), std::move(entries));
}

std::variant<KeeperRegister, StoredRegisterFailure> LoadRegister(const std::string& path) {
  int error = 0;
  const UniqueFd file = OpenRegularFile(AT_FDCWD, path.c_str(), error);
  if (!file.Valid()) {
    // No file means nothing was imported yet; other errors leave `absent` false, so that the
    // caller can tell the two apart.
    const bool absent = error == ENOENT;
    return StoredRegisterFailure{{"nie można odczytać zapisanego wykazu oznaczeń dysponentów „" +
                                  path + "”: " + std::strerror(error)},
                                 absent};
  }
  // A stored register is one the program wrote, of some hundreds of bytes an entry.
  const WholeFile whole = ReadWholeFile(file.Get(), std::size_t{1} << 30);
  // A file over the limit of 1 GiB comes with no error number of its own, so EFBIG supplies the
  // words.
  if (whole.error != 0 || whole.too_large)
    return StoredRegisterFailure{{"nie można odczytać zapisanego wykazu oznaczeń dysponentów „" +
                                  path +
                                  "”: " + std::strerror(whole.too_large ? EFBIG : whole.error)}};
  std::variant<KeeperRegister, RegisterFailure> loaded = RegisterFromStoredText(whole.bytes, path);
  if (auto* failure = std::get_if<RegisterFailure>(&loaded))
    return StoredRegisterFailure{std::move(*failure)};
  return std::get<KeeperRegister>(std::move(loaded));
}

std::optional<RegisterFailure> SaveRegister(const KeeperRegister& keeper_register,
                                            const std::string& path) {
  const auto failed = [&](int error) {
    return RegisterFailure{"nie można zapisać wykazu oznaczeń dysponentów w „" + path +
                           "”: " + std::strerror(error) +
                           "; wykaz zaimportowany wcześniej jest nadal w użyciu"};
  };
  if (const int error = MakeFolders(path); error != 0) return failed(error);
  // mkstemp writes the chosen name over the X's, so from then on this string names the real file.
  // It lies in the target's folder, because a rename can't cross file systems.
  std::string temporary = path + ".XXXXXX";
  UniqueFd file(::mkstemp(temporary.data()));
  if (!file.Valid()) return failed(errno);
  const std::string text = StoredText(keeper_register);
  std::string_view left = text;
  int error = 0;
  // One write may take part of the text: of 1000 bytes with 600 taken, the next turn offers the
  // other 400. An interrupted call is repeated.
  while (!left.empty() && error == 0) {
    const ssize_t wrote = ::write(file.Get(), left.data(), left.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0)
      error = errno;
    else
      left.remove_prefix(static_cast<std::size_t>(wrote));
  }
  // Synced before the rename, or a crash could leave the new name on a file whose bytes never
  // reached the disk.
  if (error == 0) error = SyncAndClose(file);
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  // The error number was copied before unlink runs, since that call may change errno.
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failed(error);
  }
  // The rename is on the disk only with its folder.
  const std::string folder = path.substr(0, path.rfind('/'));
  // The new register is already in place here, so a folder that can't be opened or synced is not
  // reported as a failed save.
  if (const UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      directory.Valid())
    ::fsync(directory.Get());
  return std::nullopt;
}

}  // namespace trevo
