#include "series/series_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "console/number_text.h"

namespace trevo {

std::int32_t ConvertBound(std::string_view text) {
  // Nearly every bound is a few decimal digits, and a search converts two on every line: those
  // go the short way, nine digits being less than 2^31 whatever they are.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t value = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits)
      value = value * 10 + (text[digits] - '0');
    if (digits == text.size()) return value;
  }
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const bool hexadecimal = i < text.size() && text[i] == '$';
  if (hexadecimal) ++i;

  // Read unsigned, so that a second sign is refused; the magnitude may reach 2^31 for the most
  // negative bound.
  std::uint64_t magnitude = 0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, magnitude, hexadecimal ? 16 : 10);
  if (error != std::errc{} || end != last) return 0;
  constexpr std::uint64_t kLimit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  if (magnitude > kLimit) return 0;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

namespace {

struct Range {
  std::int32_t low;
  std::int32_t high;
};

Range ReadRange(TextFile& file) {
  const std::int32_t low = ConvertBound(ReadField(file));
  return {low, ConvertBound(ReadField(file))};
}

// The position of the first ";" of a line that has one. The fields of a range are short, too
// short for a call into the library to pay.
std::size_t FieldEnd(std::string_view text) {
  std::size_t end = 0;
  while (text[end] != ';') ++end;
  return end;
}

// The first 8 characters from `at` as a word, the first one in its lowest byte.
std::uint64_t WordAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Runs of as many decimal digits compare as numbers the way they compare as text, so a line
// whose bounds are written with as many digits as the type number is refused by comparing
// words, with no conversion. Type numbers have a few digits; a longer one, a negative one or a
// line with bounds of other lengths goes the way of ConvertBound.
class WantedNumber {
 public:
  explicit WantedNumber(std::int32_t type_number) : type_number_(type_number) {
    const NumberText number(type_number);
    if (type_number < 0 || number.View().size() > kMostDigits) return;
    std::array<char, sizeof(std::uint64_t)> text{};
    digits_ = number.View().copy(text.data(), kMostDigits);
    digit_bytes_ = (std::uint64_t{1} << (8 * digits_)) - 1;
    zeros_ = 0x3030303030303030u & digit_bytes_;
    sixes_ = 0x0606060606060606u & digit_bytes_;
    text_order_ = TextOrder(WordAt(text.data()));
  }

  std::int32_t Value() const { return type_number_; }

  // When the bounds of `line` have as many digits as the number, each followed by a ";": true,
  // and `misses` tells whether its range leaves the number out.
  bool PlainRangeMisses(std::string_view line, bool& misses) const {
    if (digits_ == 0 || line.size() < digits_ + 1 + sizeof(std::uint64_t)) return false;
    const std::uint64_t low = WordAt(line.data());
    const std::uint64_t high = WordAt(line.data() + digits_ + 1);
    if (!IsPlainBound(low) || !IsPlainBound(high)) return false;
    misses = TextOrder(low) > text_order_ || TextOrder(high) < text_order_;
    return true;
  }

 private:
  // The ";" after the digits must lie in the same word.
  static constexpr std::size_t kMostDigits = sizeof(std::uint64_t) - 1;

  // The number's digits and a ";" after them begin `word`.
  bool IsPlainBound(std::uint64_t word) const {
    const std::uint64_t digits = word & digit_bytes_;
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0u;
    // "0" to "9" are 0x30 to 0x39: 0x3 above, and still so with 6 added. The sums carry from
    // no byte once every byte is 0x3_.
    return (digits & kHighHalves) == zeros_ && ((digits + sixes_) & kHighHalves) == zeros_ &&
           static_cast<char>(word >> (8 * digits_)) == ';';
  }

  // The first `digits_` characters of a word, the first one the most significant.
  std::uint64_t TextOrder(std::uint64_t word) const {
    return __builtin_bswap64(word) >> (8 * (sizeof word - digits_));
  }

  std::int32_t type_number_;
  std::size_t digits_ = 0;
  std::uint64_t digit_bytes_ = 0;
  std::uint64_t zeros_ = 0;  // "0" in each byte of the digits
  std::uint64_t sixes_ = 0;
  std::uint64_t text_order_ = 0;
};

// The range of a whole line, its first two fields converted as ReadField keeps them.
Range RangeOfLine(std::string_view line) {
  const std::size_t low_end = FieldEnd(line);
  const std::string_view rest = line.substr(low_end + 1);
  return {ConvertBound(line.substr(0, std::min(low_end, Text::kCapacity))),
          ConvertBound(rest.substr(0, std::min(FieldEnd(rest), Text::kCapacity)))};
}

// A whole line whose range, its first two fields, leaves out the type number, by converting
// them. Apart, so that the refusals by words save and restore no registers for it.
[[gnu::noinline]] bool ConvertedRangeMisses(std::string_view line, std::int32_t type_number) {
  const Range range = RangeOfLine(line);
  return range.low > type_number || range.high < type_number;
}

bool RangeMisses(std::string_view line, const void* context) {
  const WantedNumber& wanted = *static_cast<const WantedNumber*>(context);
  bool misses = false;
  if (wanted.PlainRangeMisses(line, misses)) return misses;
  return ConvertedRangeMisses(line, wanted.Value());
}

// Fields 3 to N of a line whose range has been read.
SeriesRecord ReadProperties(TextFile& file, const CategoryLayout& layout, Range range) {
  SeriesRecord record;
  record.RangeLow = range.low;
  record.RangeHigh = range.high;
  for (const SheetLine& line : kSheetHeaderLines) FieldText(record, line.Field) = ReadField(file);
  const std::size_t last = layout.Lines.size() - 1;
  for (std::size_t i = 0; i < last; ++i) FieldText(record, layout.Lines[i].Field) = ReadField(file);
  FieldText(record, layout.Lines[last].Field) = ReadRestOfLine(file);
  return record;
}

}  // namespace

SeriesRecord ReadSeriesRecord(TextFile& file, const CategoryLayout& layout) {
  return ReadProperties(file, layout, ReadRange(file));
}

std::optional<FoundSeriesLine> FindSeriesLine(TextFile& file, const CategoryLayout& layout,
                                              std::int32_t type_number) {
  // The properties of a line are read only once its range covers the number; the lines before
  // are skipped by the same rules, field for field.
  const std::size_t fields_after_range = kSheetHeaderLines.size() + layout.Lines.size() - 1;
  const WantedNumber wanted(type_number);
  for (;;) {
    SkipRefusedLines(file, fields_after_range + 3, RangeMisses, &wanted);
    if (file.AtEndOfData()) return std::nullopt;
    const std::uint64_t start = file.Offset();
    const Range range = ReadRange(file);
    if (range.low <= type_number && type_number <= range.high)
      return FoundSeriesLine{ReadProperties(file, layout, range), start};
    SkipRecordRest(file, fields_after_range);
  }
}

std::optional<SeriesRecord> FindSeriesRecord(TextFile& file, const CategoryLayout& layout,
                                             std::int32_t type_number) {
  std::optional<FoundSeriesLine> found = FindSeriesLine(file, layout, type_number);
  if (!found) return std::nullopt;
  return std::move(found->record);
}

namespace {

// The lines of one block that SkipRefusedLines passes, each handed over with where it starts.
struct RangeScan {
  const char* block;
  std::uint64_t block_start;
  const SeriesRangeTaker* take;
  bool* stopped;
};

// Bounds of at most nine decimal digits, each ended by its ";", as nearly every line writes
// them, read in one pass: what ConvertBound makes of them. False for any other line.
bool PlainRangeOfLine(std::string_view line, Range& range) {
  const char* at = line.data();
  const char* const end = at + line.size();
  const auto bound = [&](std::int32_t& value) {
    const char* const first = at;
    const char* const most = first + std::min<std::ptrdiff_t>(9, end - first);
    std::uint32_t read = 0;
    for (std::uint32_t digit = 0;
         at < most && (digit = static_cast<unsigned char>(*at) - std::uint32_t{'0'}) < 10; ++at)
      read = read * 10 + digit;
    if (at == first || at == end || *at != ';') return false;
    value = static_cast<std::int32_t>(read);
    ++at;
    return true;
  };
  return bound(range.low) && bound(range.high);
}

bool TakeRange(std::string_view line, const void* context) {
  const RangeScan& scan = *static_cast<const RangeScan*>(context);
  Range range{};
  if (!PlainRangeOfLine(line, range)) range = RangeOfLine(line);
  const auto start = scan.block_start + static_cast<std::uint64_t>(line.data() - scan.block);
  *scan.stopped = !(*scan.take)(range.low, range.high, start);
  // A line refused is consumed; the one that stops the scan is left.
  return !*scan.stopped;
}

}  // namespace

void ScanSeriesRanges(TextFile& file, const CategoryLayout& layout, const SeriesRangeTaker& take) {
  const std::size_t fields_after_range = kSheetHeaderLines.size() + layout.Lines.size() - 1;
  for (;;) {
    bool stopped = false;
    const std::string_view ahead = file.Ahead();
    const RangeScan scan{ahead.data(), file.Offset(), &take, &stopped};
    SkipRefusedLines(file, fields_after_range + 3, TakeRange, &scan);
    if (stopped || file.AtEndOfData()) return;
    // A line that is not plain, or one across two blocks: read by the rules.
    const std::uint64_t start = file.Offset();
    const Range range = ReadRange(file);
    SkipRecordRest(file, fields_after_range);
    if (!take(range.low, range.high, start)) return;
  }
}

}  // namespace trevo
