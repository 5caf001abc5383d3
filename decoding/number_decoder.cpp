/*
 * Turns the digits of a number into groups of decoded lines, reusing groups made before. Decode
 * and FullyKnown let the budget enforce its bound, then ask GroupOf for the items of the number's
 * layout. GroupOf finds the slot for an item's digits and calls MakeGroup when it is empty;
 * MakeGroup runs the item against a recording sink and derives text, cells and axle count from the
 * recorded lines. Groups that are kept are charged to the budget, and Forget empties their slots.
 */
#include "decoding/number_decoder.h"

#include <charconv>

#include "console/cp852_utf8.h"
#include "series/series_index.h"

namespace trevo {

namespace {

// Positions in a span count from 1, hence the k - 1. Span 5 to 8 of "315106511233" reads "0651"
// and gives 651.
std::uint32_t SpanValue(DigitSpan span, const WagonDigits& digits) {
  std::uint32_t value = 0;
  for (int k = span.first; k <= span.last; ++k)
    value = value * 10 + static_cast<std::uint32_t>(digits[static_cast<std::size_t>(k - 1)] - '0');
  return value;
}

// What a group holds, near enough to keep the memory within its bound.
std::size_t BytesOf(const Group& group) {
  std::size_t bytes = sizeof group + group.text.capacity() +
                      group.lines.capacity() * sizeof(DecodedLine) +
                      group.cells.capacity() * sizeof(Group::Cell);
  for (const DecodedLine& kept : group.lines) {
    const ItemLine line = kept.Line();
    bytes += line.label.size() + line.value.size() + line.unit.size() + line.note.size();
  }
  return bytes;
}

std::size_t PowerOfTen(std::size_t exponent) {
  std::size_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so the end is checked too: "4"
  // gives 4, while "2x2" stops at the x and gives none, as do an empty text, a negative number and
  // one too large for long long.
  if (text.empty() || read.ec != std::errc{} || read.ptr != end || value < 0) return std::nullopt;
  return value;
}

// Keeps each line as the item hands it on.
class RecordingSink final : public ItemSink {
 public:
  explicit RecordingSink(std::vector<DecodedLine>& lines) : lines_(lines) {}
  void Line(const ItemLine& line) override { lines_.emplace_back(line); }

 private:
  std::vector<DecodedLine>& lines_;
};

std::shared_ptr<Group> MakeGroup(GroupId id, const LayoutItem& item, const WagonDigits& digits) {
  auto group = std::make_shared<Group>();
  group->id = id;
  group->key = item.group;
  RecordingSink sink(group->lines);
  group->known = item.decode(sink, digits);
  std::string& text = group->text;
  for (const DecodedLine& kept : group->lines) {
    const ItemLine line = kept.Line();
    const ItemLineParts parts = LinePartsOf(line);
    // The text of the parts as AppendPartsText writes it, the value's place noted on the way.
    std::size_t value_at = 0;
    std::size_t value_end = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Offsets count UTF-8 bytes in the group's whole text. With " ■ Prędkość: 160 [km/h]" as the
      // first line, the value starts at byte 18 and ends at 21, so its cell holds 18 and 3.
      if (i == kValuePart) value_at = text.size();
      AppendCp852AsUtf8(text, parts[i].text);
      if (i == kValuePart) value_end = text.size();
    }
    text += '\n';
    // Such a line keeps its text but gets no cell.
    if (line.missing || static_cast<std::size_t>(line.field) >= kColumnCount) continue;
    group->cells.push_back({line.field, static_cast<std::uint16_t>(value_at),
                            static_cast<std::uint16_t>(value_end - value_at)});
    // The position is stored counting from 1, since the cell has been added already.
    group->cell_at[static_cast<std::size_t>(line.field)] =
        static_cast<std::uint8_t>(group->cells.size());
    if (line.field == Field::kAxleCount)
      group->axles = WholeNumber(group->Value(group->cells.back()));
  }
  // BytesOf counts capacity, so spare room would be charged too.
  group->lines.shrink_to_fit();
  group->text.shrink_to_fit();
  group->cells.shrink_to_fit();
  return group;
}

}  // namespace

// own_budget_ is declared before share_, so it is constructed by the time share_ is given it.
NumberDecoder::NumberDecoder() : NumberDecoder(own_budget_) {}

NumberDecoder::NumberDecoder(CacheBudget& budget)
    : budget_(budget), share_(budget, CacheShare::Remade::kFromFiles, [this] { Forget(); }) {
  // Memos are added in layout order, so GroupOf can index them by item. A width of 4 gets 10000
  // slots, for 0 to 9999; an item that is not kept gets an empty memo to hold its place.
  for (std::size_t kind = 0; kind < kNumberKindCount; ++kind)
    for (const LayoutItem& item : LayoutOf(static_cast<NumberKind>(kind)).Items())
      memos_[kind].emplace_back(item.kept_by == KeptBy::kNone ? 0
                                                              : PowerOfTen(item.digits.Width()));
}

SharedGroup NumberDecoder::GroupOf(NumberKind kind, std::size_t index, const WagonDigits& digits) {
  const LayoutItem& item = LayoutOf(kind).items[index];
  const std::uint32_t value = SpanValue(item.digits, digits);
  GroupId id{kind, static_cast<std::uint8_t>(index), value};
  if (item.kept_by == KeptBy::kNone) return MakeGroup(id, item, digits);

  SharedGroup* slot = &memos_[static_cast<std::size_t>(kind)][index][value];
  SeriesIndex* series = SeriesIndexInUse();
  const char category_digit = digits[static_cast<std::size_t>(item.digits.first - 1)];
  if (series != nullptr && item.kept_by == KeptBy::kSeriesLine && category_digit >= '0' &&
      category_digit <= '9') {
    const int category = category_digit - '0';
    GroupMemo& sheets = sheets_[static_cast<std::size_t>(category)];
    const std::size_t answer = series->AnswerOf(category, static_cast<std::int32_t>(value));
    // Growing may move the slots, so the pointer into sheets is taken only afterwards.
    if (answer >= sheets.size()) sheets.resize(answer + 1);
    // Type numbers with the same answer get the same id. Category 2 with answer 5 gives 0x02000005
    // plus the mark; the answer has to stay below 2^24 to leave the category bits alone.
    id.value = GroupId::kSeriesLineMark | static_cast<std::uint32_t>(category) << 24 |
               static_cast<std::uint32_t>(answer);
    slot = &sheets[answer];
  }
  if (*slot == nullptr) {
    *slot = MakeGroup(id, item, digits);
    share_.Charge(BytesOf(**slot));
  }
  return *slot;
}

// Only the pointers are cleared: memos_ keeps its sizes, because GroupOf indexes it without
// growing it.
void NumberDecoder::Forget() {
  for (std::vector<GroupMemo>& kind : memos_)
    for (GroupMemo& memo : kind)
      for (SharedGroup& group : memo) group.reset();
  for (GroupMemo& sheets : sheets_)
    for (SharedGroup& group : sheets) group.reset();
}

DecodedNumber NumberDecoder::Decode(const WagonDigits& digits, const CheckDigitResult& check) {
  budget_.KeepWithinBound();
  const NumberKind kind = KindOf(digits);
  const KindLayout& layout = LayoutOf(kind);
  DecodedNumber number(digits, check);
  for (std::size_t i = 0; i < layout.item_count; ++i) number.AddGroup(GroupOf(kind, i, digits));
  return number;
}

bool NumberDecoder::FullyKnown(const WagonDigits& digits) {
  budget_.KeepWithinBound();
  const NumberKind kind = KindOf(digits);
  for (std::size_t i = 0; i < LayoutOf(kind).item_count; ++i)
    if (!GroupOf(kind, i, digits)->known) return false;
  return true;
}

}  // namespace trevo
