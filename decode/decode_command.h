#pragma once
// `trevolankusmirado decode`: numbers from the arguments or from standard input, decoded as
// the screens decode them, as text or as JSON Lines.
#include <optional>
#include <string>
#include <vector>

namespace trevo {

struct DecodeOptions {
  bool json = false;
  // The folder that holds bazy/; the current directory when not given.
  std::optional<std::string> data_directory;
  // "-" stands for standard input; none at all means standard input alone.
  std::vector<std::string> numbers;
};

// Exit statuses besides those of a reference file that cannot be read (2, 3, 4, 5, 100).
inline constexpr int kAllNumbersRight = 0;
inline constexpr int kSomeCheckDigitWrong = 1;
inline constexpr int kSomeLineNoNumber = 2;

// Writes to the descriptors given; ends the process, with the reference file's error number,
// when a reference file cannot be read.
int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd);

}  // namespace trevo
