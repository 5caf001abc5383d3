#include "entry/common_items.h"

#include "lookup/reference_lookup.h"

namespace trevo {

namespace {
constexpr auto kAdministrationLabel = "■ Zarząd:"_cp852;
constexpr auto kSerialNumberLabel = " ■ Numer kolejny w serii: "_cp852;
}  // namespace

bool PrintAdministration(Console& console, const DigitSlots& slots) {
  return LookupReference(console, kAdministrationLabel, slots.Code(3, 4), "zarz.txt");
}

// The label keeps the LightGray that the item before it left.
bool PrintSerialNumber(Console& console, const DigitSlots& slots) {
  console.WriteText(kSerialNumberLabel);
  console.SetForeground(kWhite);
  for (int k = 9; k <= 11; ++k) console.WriteChar(static_cast<std::uint8_t>(slots.Slot(k)));
  console.NewLine();
  console.SetForeground(kLightGray);
  return true;
}

}  // namespace trevo
