#pragma once
// The lines of a block read from a reference file, found through bits for the characters that
// end lines and fields, 64 characters at a time: every key press searches whole files, and a
// line of a large file then costs a few operations on words instead of a look at each of its
// characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevo {

struct LineScan {
  std::size_t end;         // the first CR or character 26, or the size when there is none
  std::size_t semicolons;  // before `end`, counted at least up to the number asked for
};

// The lines of a view one after another from a line start on.
class LineStops {
 public:
  LineStops(std::string_view chars, std::size_t from);

  // The next line: from `from`, then from after the line end of the last one. A LF is no stop,
  // so the caller steps over one as it likes.
  LineScan Next(std::size_t semicolons_wanted);

 private:
  // With the wide compares or the narrow ones (see Lanes below).
  template <bool kWide>
  void Load(std::size_t base);
  template <bool kWide>
  LineScan NextIn(std::size_t semicolons_wanted);
  static void WideLoad(LineStops& stops, std::size_t base);
  static LineScan WideNext(LineStops& stops, std::size_t semicolons_wanted);

  std::string_view chars_;
  bool wide_;
  std::size_t base_ = 0;
  // Of the 64 characters from base_ on, the line ends (CR, character 26) and the ";" not
  // passed yet.
  std::uint64_t ends_ = 0;
  std::uint64_t semicolons_ = 0;
};

// The compares the searches use: of 16 characters, which every x86 processor has, or of 32.
enum class Lanes { kNarrow, kWide };
// The wide ones where the processor has them.
Lanes FastestLanes();
// For the tests on a processor with the wide compares: the searches from now on with the narrow
// ones, as on a processor without, or with the fastest again.
void UseNarrowLanes(bool narrow);

struct WordPass {
  std::size_t line_start;  // where the lines passed over end
  std::size_t looked_at;   // the end of the characters looked at, at most the size of the view
};

// From the line start `at`, passes over the lines that a search for a key refuses, whole words
// of them at once: lines ending in CR, not in the view's last character, with `semicolons` ";"
// at least before it (four at most, or nothing is passed), and not starting with `key_start`,
// what every line holding the key starts with. Stops at the start of the line in which the
// first word with anything else begins; the lines up to `looked_at` are the line by line
// reader's.
WordPass PassRefusedWords(std::string_view chars, std::size_t at, std::string_view key_start,
                          std::size_t semicolons);

}  // namespace trevo
