/*
 * Holds the freight wagon screen as one constant table, checked at compile time, and hands it to
 * the shared screen runner.
 */
#include "entry/wagon_screen.h"
#include "entry/wagon_screens.h"

namespace trevo {

namespace {

// items_for_count is indexed by digits typed: the fifth digit adds nothing to the two items of
// four, the sixth brings the third.
constexpr WagonScreenLayout kFreightScreen{
    .mask = kFreightLayout.mask,
    .rule_column = 2,
    .rule_length = 40,
    .entry =
        {
            .layout = &kFreightLayout,
            .digit_columns = kFreightLayout.digit_columns,
            .column_after_last = 41,
            // Digit 5 names the kind of wagon, digits 6 to 8 its series.
            .help_files = {"sw_t.txt", "sw_t.txt", "zarzady.txt", "zarzady.txt", "rodzaj_t.txt",
                           "serie_t.txt", "serie_t.txt", "serie_t.txt", "nrser.txt", "nrser.txt",
                           "nrser.txt", "c_samo.txt"},
            .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
        },
};
static_assert(IsConsistent(kFreightScreen));

}  // namespace

void FreightWagonScreen(Context& context) {
  RunWagonScreen(context, kFreightScreen);
}

}  // namespace trevo
