#pragma once
// The screens' way of showing a decoded line: laid on the console as the item hands it on.
#include "console/console.h"
#include "decoding/check_line.h"
#include "decoding/item_line.h"

namespace trevo {

// The line's parts and a line end; the cursor ends at column 1 of the next row, LightGray.
inline void LayLine(Console& console, const ItemLine& line) {
  LayParts(console, LinePartsOf(line));
  console.NewLine();
  console.SetForeground(kLightGray);
}

// The check-digit line on one row from the cursor, with no line end.
inline void LayCheckDigit(Console& console, const WagonDigits& digits) {
  const CheckDigitLine line(digits);
  LayParts(console, line.Parts());
}

// Each line laid on the console as it comes.
class ConsoleSink final : public ItemSink {
 public:
  explicit ConsoleSink(Console& console) : console_(console) {}
  void Line(const ItemLine& line) override { LayLine(console_, line); }

 private:
  Console& console_;
};

}  // namespace trevo
