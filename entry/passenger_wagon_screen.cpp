#include "entry/common_items.h"
#include "entry/wagon_screen.h"
#include "entry/wagon_screens.h"
#include "lookup/reference_lookup.h"

namespace trevo {

namespace {

constexpr auto kKindLabel = " ■ Rodzaj lub klasa:"_cp852;
constexpr auto kCompartmentsLabel = " ■ Ilość przedziałów lub osi:"_cp852;
constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kHeatingLabel = " ■ Ogrzewanie:"_cp852;
constexpr auto kKilometresPerHour = " [km/h]"_cp852;

constexpr LookupLine kKindLine{Field::kCategory, kKindLabel.view()};
constexpr LookupLine kCompartmentsLine{Field::kCompartments, kCompartmentsLabel.view()};
constexpr LookupLine kSpeedLine{Field::kSpeed, kSpeedLabel.view(), kKilometresPerHour.view()};
constexpr LookupLine kHeatingLine{Field::kHeating, kHeatingLabel.view()};

bool PrintExchangeSystem(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kExchangeSystemLine, slots.Code(1, 2), "swm_p.txt");
}

bool PrintKindAndCompartments(ItemSink& sink, const DigitSlots& slots) {
  return LookupReferencePair(sink, kKindLine, kCompartmentsLine, slots.Code(5, 6), "typ.txt");
}

bool PrintSpeedAndHeating(ItemSink& sink, const DigitSlots& slots) {
  return LookupReferencePair(sink, kSpeedLine, kHeatingLine, slots.Code(7, 8), "pr_og_p.txt");
}

// Groups of 2, 2 and 2 digits, a dash, groups of 2 and 3 digits, a dash, and the check digit.
constexpr WagonScreenLayout kPassengerScreen{
    .mask = "Podaj numer wagonu:          -        - ",
    .rule_column = 28,
    .rule_length = 11,
    .entry =
        {
            .digit_columns = {22, 23, 25, 26, 28, 29, 33, 34, 36, 37, 38, 42},
            .column_after_last = 43,
            .help_files = {"sw_p.txt", "sw_p.txt", "zarzady.txt", "zarzady.txt", "typ_p.txt",
                           "typ_p.txt", "prog_p.txt", "prog_p.txt", "nrser.txt", "nrser.txt",
                           "nrser.txt", "c_samo.txt"},
            .items = {PrintExchangeSystem, PrintAdministration, PrintKindAndCompartments,
                      PrintSpeedAndHeating, PrintSerialNumber},
            .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
            .item_digits = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 11}}},
        },
};
static_assert(IsConsistent(kPassengerScreen));

}  // namespace

void PassengerWagonScreen(Context& context) {
  RunWagonScreen(context, kPassengerScreen);
}

const WagonScreenLayout& PassengerScreenLayout() {
  return kPassengerScreen;
}

}  // namespace trevo
