#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace trevo {

namespace {

constexpr const char* kVersion = "trevolankusmirado 2.0";
constexpr const char* kUsage =
    "Użycie: trevolankusmirado [--help] [--version]\n"
    "        trevolankusmirado decode [--json] [--all] [--data KATALOG] [NUMER…]\n"
    "        trevolankusmirado marking [--json] [--all] [--data KATALOG] LITERY…\n";

constexpr const char* kDescription =
    "Dekoder dwunastocyfrowych numerów wagonów kolejowych. Bez argumentów otwiera ekrany "
    "programu (potrzebny terminal).";

constexpr const char* kDecodeSummary = "dekoduje numery bez ekranów, jako tekst albo JSON";

constexpr const char* kDecodeDescription =
    "Dekoduje numery podane jako argumenty albo, gdy ich nie ma lub podano „-”, wiersze "
    "standardowego wejścia (jeden numer w wierszu). Numer to 12 cyfr, albo 11 bez cyfry "
    "samokontroli, którą program wtedy oblicza; między cyframi mogą stać spacje, kreski i "
    "kropki, a „?” zastępuje nieczytelną cyfrę (najwyżej 4). Obok cyfr, w dowolnym miejscu, "
    "mogą stać napisy z boku wagonu: znaki RIV, TEN, PPV, PPW, PGW, RIC i kody państw, "
    "oznaczenie dysponenta (PL-PKPC) i oznaczenie literowe (Eaos, Eaos-x, WLABmee). Puste "
    "wiersze i wiersze zaczynające się od „#” są pomijane.";

constexpr const char* kDecodeFooter =
    "Cyfry 1-2 decydują o rodzaju: 00-49 i 80-89 wagon towarowy, 50-79 wagon pasażerski, "
    "90-99 pojazd trakcyjny lub specjalny.\n\n"
    "Litery są objaśniane według tabel kategorii i sprawdzane z cyframi 5-8 i cyfrą 1, kraj "
    "dysponenta z cyframi 3-4, znaki z cyframi 1-2; każda niezgodność to jeden wiersz.\n\n"
    "Gdy cyfra samokontroli się nie zgadza, program podaje sam numer z poprawioną cyfrą "
    "samokontroli, a potem numery różniące się jedną cyfrą albo zamianą dwóch sąsiednich cyfr, "
    "które mają poprawną cyfrę samokontroli: najpierw zgodne z literami i dysponentem, potem "
    "tego samego rodzaju, potem te, których wszystkie grupy są w bazie; najwyżej 10 bez --all. "
    "Z „?” podaje numery, które mają poprawną cyfrę samokontroli, wszystkie grupy w bazie i "
    "zgodność z napisami; najwyżej 20 bez --all. Cyfra samokontroli nie wykrywa zamiany "
    "sąsiednich cyfr 0 i 9 ani części błędów w dwóch cyfrach naraz: poprawna cyfra "
    "samokontroli nie dowodzi, że numer jest prawdziwy.\n\n"
    "Kod wyjścia: 0 gdy wszystkie numery się zgadzają; 1 gdy choć jedna cyfra samokontroli "
    "jest błędna, napis nie zgadza się z cyframi, wiersz z „?” nie ma dokładnie jednego "
    "pasującego numeru albo wiersz lub argument nie był numerem; 2 gdy wywołanie było błędne; "
    "3 gdy nie można odczytać danych z bazy/; 4 gdy nie można czytać standardowego wejścia; "
    "101 gdy nie można pisać na standardowe wyjście.";

constexpr const char* kMarkingSummary = "objaśnia litery i podaje kody cyfr 5-8, które je mają";

constexpr const char* kMarkingDescription =
    "Objaśnia oznaczenie literowe (Eaos, Eaos-x, WLABmee) według tabel kategorii i podaje kody "
    "cyfr 5-8 wagonu towarowego, których oznaczenie to te litery, jako zakresy z typem; gdy "
    "żaden nie ma dokładnie tych liter, kody, których oznaczenie ma je wszystkie, najpierw te z "
    "najmniejszą liczbą dodatkowych liter (najwyżej 20 bez --all). Litery krajowe po kresce są "
    "w wyszukiwaniu pomijane.\n\n"
    "Kod wyjścia: 0 gdy dla wszystkich liter są kody o dokładnie tym oznaczeniu; 1 gdy nie ma "
    "takich kodów albo argument nie był oznaczeniem literowym; 2 gdy wywołanie było błędne; 3 "
    "gdy nie można odczytać danych z bazy/; 101 gdy nie można pisać na standardowe wyjście.";

// The options that `decode` and `marking` share.
void AddCommonOptions(CLI::App& command, DecodeOptions& options, std::string& data) {
  command.set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  command.add_flag("--json", options.json,
                   "jeden obiekt JSON w wierszu (JSON Lines) na każdy wiersz wejścia");
  command.add_flag("--all", options.all,
                   "w tekście wszystkie propozycje, pasujące numery i kody, nie tylko pierwsze");
  command.add_option("--data", data, "katalog, w którym leży bazy/ (domyślnie bieżący)")
      ->type_name("KATALOG")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void TranslateLabels(CLI::App& app) {
  const auto formatter = app.get_formatter();
  formatter->label("Usage", "Użycie");
  formatter->label("OPTIONS", "OPCJE");
  formatter->label("Options", "Opcje");
  formatter->label("Positionals", "Argumenty");
  formatter->label("SUBCOMMAND", "POLECENIE");
  formatter->label("SUBCOMMANDS", "POLECENIA");
  formatter->label("Subcommands", "Polecenia");
  formatter->label("TEXT", "TEKST");
  formatter->label("REQUIRED", "WYMAGANE");
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
  CommandLine command;
  CLI::App app(kDescription, "trevolankusmirado");
  TranslateLabels(app);
  app.option_defaults()->group("Opcje");
  app.set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  app.set_version_flag("--version", kVersion, "pokazuje wersję i kończy");
  app.require_subcommand(0, 1);

  CLI::App* decode = app.add_subcommand("decode", kDecodeSummary);
  decode->group("Polecenia");
  // The list of commands shows the summary; the command's own help says it all.
  decode->footer(std::string(kDecodeDescription) + "\n\n" + kDecodeFooter);
  std::string data;
  AddCommonOptions(*decode, command.decode, data);
  decode->add_option("NUMER", command.decode.numbers, "numer wagonu; „-” to standardowe wejście")
      ->type_name("NUMER");

  CLI::App* marking = app.add_subcommand("marking", kMarkingSummary);
  marking->group("Polecenia");
  marking->footer(kMarkingDescription);
  AddCommonOptions(*marking, command.decode, data);
  marking->add_option("LITERY", command.decode.numbers, "oznaczenie literowe, np. Eaos")
      ->type_name("LITERY")
      ->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& asked_for) {  // --help or --version
    command.action = CommandLine::Action::kEnd;
    command.exit_code = app.exit(asked_for, out, err);
    return command;
  } catch (const CLI::ParseError& error) {
    err << "trevolankusmirado: błędne wywołanie: " << error.what() << "\n" << kUsage;
    command.action = CommandLine::Action::kEnd;
    command.exit_code = kUsageError;
    return command;
  }
  for (CLI::App* subcommand : {decode, marking}) {
    if (!subcommand->parsed()) continue;
    command.action = CommandLine::Action::kDecode;
    if (!subcommand->get_option("--data")->empty()) command.decode.data_directory = data;
  }
  if (marking->parsed()) command.decode.subject = DecodeOptions::Subject::kMarkings;
  return command;
}

}  // namespace trevo
