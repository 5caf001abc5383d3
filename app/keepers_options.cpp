/*
 * Adds the keepers command and its import and find subcommands to the parser, and records in
 * KeepersOptions which of them was used and with what operands. Nothing is imported or looked up
 * here.
 */
#include "app/keepers_options.h"

namespace trevo {

namespace {

constexpr const char* kKeepersSummary =
    "wykaz oznaczeń dysponentów: import, który wykaz jest w użyciu, wpisy oznaczenia";

constexpr const char* kKeepersDescription =
    "Agencja Kolejowa Unii Europejskiej publikuje co miesiąc wykaz oznaczeń dysponentów "
    "pojazdów (VKM) jako skoroszyt .xls. „keepers import PLIK” czyta ten skoroszyt albo plik "
    "CSV lub TSV zapisany z niego (kolumny rozpoznawane po nagłówku: VKM, UNIQUE, nazwa, kraj, "
    "status, strona, OTIF) i zapisuje wykaz dla użytkownika w "
    "$XDG_DATA_HOME/trevolankusmirado/keepers.tsv (domyślnie ~/.local/share/…); nowy import "
    "zastępuje poprzedni w całości albo wcale. „keepers” bez argumentów mówi, który wykaz jest "
    "w użyciu, z jakiej daty i ile ma oznaczeń; „keepers find PKPC” podaje wpisy oznaczenia "
    "(litery porównywane jak w wykazie: bez różnicy wielkości i znaków diakrytycznych, cyrylica "
    "jak litery łacińskie). Program nie zawiera kopii wykazu.\n\n"
    "Kod wyjścia: 0 gdy się udało; 1 gdy oznaczenia nie ma w wykazie albo nie zaimportowano "
    "wykazu; 2 gdy wywołanie było błędne albo argument nie jest oznaczeniem; 4 gdy pliku nie "
    "zaimportowano (wykaz zaimportowany wcześniej zostaje w użyciu).";

}  // namespace

// The parser keeps references to `options`, which must outlive the parse. The returned command
// belongs to `app`, so the caller may add to it but must not delete it.
CLI::App* AddKeepersCommand(CLI::App& app, KeepersOptions& options) {
  CLI::App* keepers = app.add_subcommand("keepers", kKeepersSummary);
  keepers->group("Polecenia");
  keepers->footer(kKeepersDescription);
  keepers->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  // Bare `keepers` is allowed, and then neither callback runs, so options.action keeps its initial
  // value. import and find cannot be combined.
  keepers->require_subcommand(0, 1);

  CLI::App* import =
      keepers->add_subcommand("import", "importuje wykaz z pliku .xls, .csv lub .tsv");
  import->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  import->add_option("PLIK", options.file, "skoroszyt .xls albo plik CSV lub TSV z wykazem")
      ->type_name("")
      ->required();
  import->callback([&options] { options.action = KeepersOptions::Action::kImport;
});

CLI::App* find = keepers->add_subcommand("find", "podaje wpisy oznaczeń w wykazie");
find->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
// Takes one or more markings into the vector; with none the parser reports an error.
find->add_option("OZNACZENIE", options.markings, "oznaczenie dysponenta, np. PKPC albo PL-PKPC")
    ->type_name("")
    ->required();
// Runs during the parse and only when find was given, so the action is already set when
// app.parse() returns.
find->callback([&options] { options.action = KeepersOptions::Action::kFind; });
return keepers;
}  // namespace trevo

}  // namespace trevo
