/*
 * Describes the passenger wagon screen purely as data and passes it to the same runner the freight
 * screen uses.
 */
#include "entry/wagon_screen.h"
#include "entry/wagon_screens.h"

namespace trevo {

namespace {

constexpr WagonScreenLayout kPassengerScreen{
    .mask = kPassengerLayout.mask,
    .rule_column = 28,
    .rule_length = 11,
    .entry =
        {
            .layout = &kPassengerLayout,
            .digit_columns = kPassengerLayout.digit_columns,
            .column_after_last = 43,
            .help_files = {"sw_p.txt", "sw_p.txt", "zarzady.txt", "zarzady.txt", "typ_p.txt",
                           "typ_p.txt", "prog_p.txt", "prog_p.txt", "nrser.txt", "nrser.txt",
                           "nrser.txt", "c_samo.txt"},
            .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
        },
};
// Fails the build if, say, column_after_last is not one past the twelfth digit's column, here 42,
// or an item reads an untyped digit.
static_assert(IsConsistent(kPassengerScreen));

}  // namespace

void PassengerWagonScreen(Context& context) {
  RunWagonScreen(context, kPassengerScreen);
}

}  // namespace trevo
