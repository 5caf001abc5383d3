#include "entry/common_items.h"
#include "entry/wagon_screen.h"
#include "entry/wagon_screens.h"
#include "lookup/reference_lookup.h"
#include "series/series_sheet.h"

namespace trevo {

namespace {

constexpr auto kWagonKindLabel = " ■ Rodzaj wagonu:"_cp852;
constexpr LookupLine kWagonKindLine{Field::kCategory, kWagonKindLabel.view()};

bool PrintExchangeSystem(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kExchangeSystemLine, slots.Code(1, 2), "swm_t.txt");
}

bool PrintWagonKind(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kWagonKindLine, slots.Code(5, 6), "rodz_t.txt");
}

bool PrintSeries(ItemSink& sink, const DigitSlots& slots) {
  return ShowSeriesSheet(sink, slots.Slot(5), slots.Slot(6), slots.Slot(7), slots.Slot(8));
}

// Groups of 2, 2, 3, 1 and 3 digits, a dash, and the check digit.
constexpr WagonScreenLayout kFreightScreen{
    .mask = "Podaj numer wagonu:                 - ",
    .rule_column = 2,
    .rule_length = 40,
    .entry =
        {
            .digit_columns = {22, 23, 25, 26, 28, 29, 30, 32, 34, 35, 36, 40},
            .column_after_last = 41,
            // Digit 5 names the kind of wagon, digits 6 to 8 its series.
            .help_files = {"sw_t.txt", "sw_t.txt", "zarzady.txt", "zarzady.txt", "rodzaj_t.txt",
                           "serie_t.txt", "serie_t.txt", "serie_t.txt", "nrser.txt", "nrser.txt",
                           "nrser.txt", "c_samo.txt"},
            .items = {PrintExchangeSystem, PrintAdministration, PrintWagonKind, PrintSeries,
                      PrintSerialNumber},
            .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
            .item_digits = {{{1, 2}, {3, 4}, {5, 6}, {5, 8}, {9, 11}}},
        },
};
static_assert(IsConsistent(kFreightScreen));

}  // namespace

void FreightWagonScreen(Context& context) {
  RunWagonScreen(context, kFreightScreen);
}

const WagonScreenLayout& FreightScreenLayout() {
  return kFreightScreen;
}

}  // namespace trevo
