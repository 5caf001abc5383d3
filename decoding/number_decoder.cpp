#include "decoding/number_decoder.h"

#include "series/series_index.h"

namespace trevo {

namespace {

// The items of a few thousand values, text and JSON (which keeps as much again). With the
// series files read once, a sheet is kept by its series line: every sheet of the bundled
// files and every other item together take 3.3 MB, so a list through all of them (random type
// numbers) never starts afresh; larger reference files would.
constexpr std::size_t kMemoBudget = std::size_t{4} << 20;

std::size_t SpanValue(DigitSpan span, const WagonDigits& digits) {
  std::size_t value = 0;
  for (int k = span.first; k <= span.last; ++k)
    value = value * 10 + static_cast<std::size_t>(digits[static_cast<std::size_t>(k - 1)] - '0');
  return value;
}

// What an item holds, near enough to keep the memory within its budget.
std::size_t BytesOf(const DecodedItem& item) {
  std::size_t bytes =
      sizeof item + item.plain.capacity() + item.lines.capacity() * sizeof(DecodedLine);
  for (const DecodedLine& kept : item.lines) {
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

// Takes the lines and keeps none, for an item asked only whether it is known.
class DiscardingSink final : public ItemSink {
 public:
  void Line(const ItemLine&) override {}
};

// Keeps each line as the item hands it on.
class RecordingSink final : public ItemSink {
 public:
  explicit RecordingSink(std::vector<DecodedLine>& lines) : lines_(lines) {}
  void Line(const ItemLine& line) override { lines_.emplace_back(line); }

 private:
  std::vector<DecodedLine>& lines_;
};

}  // namespace

NumberDecoder::NumberDecoder() {
  for (std::size_t kind = 0; kind < kNumberKindCount; ++kind) {
    // An item made anew every time has one slot of its own.
    for (const LayoutItem& item : LayoutOf(static_cast<NumberKind>(kind)).Items())
      memos_[kind].emplace_back(item.kept_by == KeptBy::kNone ? 1
                                                              : PowerOfTen(item.digits.Width()));
  }
}

std::unique_ptr<DecodedItem>& NumberDecoder::Slot(NumberKind kind, std::size_t index,
                                                  const WagonDigits& digits) {
  const LayoutItem& item = LayoutOf(kind).items[index];
  const DigitSpan span = item.digits;
  const bool memoised = item.kept_by != KeptBy::kNone;
  SeriesIndex* series = SeriesIndexInUse();
  const char category_digit = digits[static_cast<std::size_t>(span.first - 1)];
  if (series != nullptr && item.kept_by == KeptBy::kSeriesLine && category_digit >= '0' &&
      category_digit <= '9') {
    const int category = category_digit - '0';
    ItemMemo& sheets = sheets_[static_cast<std::size_t>(category)];
    if (sheets.empty()) sheets.resize(series->LineCount(category) + 1);
    return sheets[series->LineOf(category, static_cast<std::int32_t>(SpanValue(span, digits)))];
  }
  return memos_[static_cast<std::size_t>(kind)][index][memoised ? SpanValue(span, digits) : 0];
}

const DecodedItem& NumberDecoder::Item(NumberKind kind, std::size_t index,
                                       const WagonDigits& digits) {
  const LayoutItem& layout_item = LayoutOf(kind).items[index];
  const bool memoised = layout_item.kept_by != KeptBy::kNone;
  std::unique_ptr<DecodedItem>& slot = Slot(kind, index, digits);
  if (slot && memoised) return *slot;

  auto item = std::make_unique<DecodedItem>();
  item->kept = memoised;
  RecordingSink sink(item->lines);
  item->known = layout_item.decode(sink, digits);
  for (const DecodedLine& line : item->lines) {
    const ItemLineParts parts = LinePartsOf(line.Line());
    AppendPartsText(item->plain, parts, false);
    item->plain += '\n';
  }
  item->lines.shrink_to_fit();
  item->plain.shrink_to_fit();
  if (memoised) memo_bytes_ += BytesOf(*item);
  slot = std::move(item);
  return *slot;
}

void NumberDecoder::KeepWithinBudget() {
  if (memo_bytes_ <= kMemoBudget) return;
  for (std::vector<ItemMemo>& kind : memos_)
    for (ItemMemo& memo : kind)
      for (std::unique_ptr<DecodedItem>& item : memo) item.reset();
  for (ItemMemo& sheets : sheets_)
    for (std::unique_ptr<DecodedItem>& item : sheets) item.reset();
  memo_bytes_ = 0;
  ++generation_;
}

bool NumberDecoder::FullyKnown(const WagonDigits& digits) {
  const NumberKind kind = KindOf(digits);
  const KindLayout& layout = LayoutOf(kind);
  for (std::size_t i = 0; i < layout.item_count; ++i) {
    // An item run anew each time is asked apart from its slot, which a number being reported
    // may still show.
    const LayoutItem& item = layout.items[i];
    const bool known = item.kept_by != KeptBy::kNone ? Item(kind, i, digits).known : [&] {
      DiscardingSink sink;
      return item.decode(sink, digits);
    }();
    if (!known) return false;
  }
  return true;
}

}  // namespace trevo
