#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/usage_error.h"
#include "app/version_text.h"
#include "app/wrapped_text.h"

namespace trevo {

namespace {

constexpr const char* kUsage =
    "Użycie: trevolankusmirado [--help] [--version]\n"
    "        trevolankusmirado decode [OPCJE] [PLIK | NUMER]…\n"
    "        trevolankusmirado marking [--json] [--all] [--data KATALOG] LITERY…\n";

constexpr const char* kDescription =
    "Dekoder dwunastocyfrowych numerów wagonów kolejowych. Bez argumentów otwiera ekrany "
    "programu (potrzebny terminal).";

constexpr const char* kDecodeSummary =
    "dekoduje numery bez ekranów: tekst, JSON, CSV, TSV, skoroszyt, podsumowanie";

constexpr const char* kDecodeDescription =
    "Dekoduje numery podane jako argumenty, wiersze plików (jeden numer w wierszu) albo, gdy "
    "nie ma argumentów lub podano „-”, wiersze standardowego wejścia. Argument zapisany jak "
    "numer jest numerem, każdy inny to nazwa pliku (plik o nazwie jak numer: ./NAZWA). Numer "
    "to 12 cyfr, albo 11 bez cyfry samokontroli, którą program wtedy oblicza; między cyframi "
    "mogą stać spacje, kreski i kropki, a „?” zastępuje nieczytelną cyfrę (najwyżej 4). Obok "
    "cyfr, w dowolnym miejscu, mogą stać napisy z boku wagonu: znaki RIV, TEN, PPV, PPW, PGW, "
    "RIC i kody państw, oznaczenie dysponenta (PL-PKPC) i oznaczenie literowe (Eaos, Eaos-x, "
    "WLABmee). Puste wiersze i wiersze zaczynające się od „#” są pomijane. Plik .csv lub .tsv "
    "(albo --input csv) to arkusz: numer stoi w jednej z komórek "
    "wiersza, a wynik w CSV, TSV i skoroszycie zachowuje komórki wiersza.";

constexpr const char* kDecodeFooter =
    "Cyfry 1-2 decydują o rodzaju: 00-49 i 80-89 wagon towarowy, 50-79 wagon pasażerski, "
    "90-99 pojazd trakcyjny lub specjalny.\n\n"
    "Litery są objaśniane według tabel kategorii i sprawdzane z cyframi 5-8 i cyfrą 1, kraj "
    "dysponenta z cyframi 3-4, znaki z cyframi 1-2; każda niezgodność to jeden wiersz.\n\n"
    "Gdy cyfra samokontroli się nie zgadza, program podaje sam numer z poprawioną cyfrą "
    "samokontroli, a potem numery różniące się jedną cyfrą albo zamianą dwóch sąsiednich cyfr, "
    "które mają poprawną cyfrę samokontroli: najpierw zgodne z literami i dysponentem, potem "
    "tego samego rodzaju, potem te, których wszystkie grupy są w bazie; najwyżej 10 bez --all. "
    "Z „?” podaje numery o poprawnej cyfrze samokontroli, ze wszystkimi grupami w bazie, "
    "zgodne z napisami; najwyżej 20 bez --all.\n\n"
    "Cyfra samokontroli nie wykrywa zamiany sąsiednich cyfr 0 i 9 ani części błędów w dwóch "
    "cyfrach naraz: poprawna cyfra samokontroli nie dowodzi, że numer jest prawdziwy.\n\n"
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

constexpr const char* kAllHelp =
    "w tekście wszystkie propozycje, pasujące numery i kody, nie tylko pierwsze";

// Where the option descriptions start, and what is left of the 80 columns for them.
constexpr std::size_t kOptionColumn = 24;
constexpr std::size_t kDescriptionWidth = kHelpWidth - kOptionColumn;

// Names of an option as GNU tools list them ("-h, --help"), descriptions wrapped beside them,
// texts wrapped to the terminal's width.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_name(const CLI::Option* option, bool is_positional) const override {
    std::string names = CLI::Formatter::make_option_name(option, is_positional);
    for (std::size_t at = 0; (at = names.find(',', at)) != std::string::npos; at += 2)
      names.insert(at + 1, " ");
    return names;
  }
  // The value's name alone: the parser would add the table behind a choice of values.
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_type_size() == 0) return "";
    const std::string name = option->get_type_name();
    return " " + name.substr(0, name.find(':'));
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true),
                             WrappedText(sub->get_description(), kDescriptionWidth), kOptionColumn);
    return out.str();
  }
  std::string make_option_desc(const CLI::Option* option) const override {
    return WrappedText(CLI::Formatter::make_option_desc(option), kDescriptionWidth);
  }
  std::string make_description(const CLI::App* app) const override {
    return WrappedText(CLI::Formatter::make_description(app), kHelpWidth);
  }
  std::string make_footer(const CLI::App* app) const override {
    return WrappedText(CLI::Formatter::make_footer(app), kHelpWidth);
  }
};

void TranslateLabels(CLI::App& app) {
  auto formatter = std::make_shared<HelpFormatter>();
  formatter->column_width(kOptionColumn);
  app.formatter(formatter);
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

bool DataGivenEmpty(int argc, const char* const* argv) {
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
    if (std::string_view(argv[i]) == "--data=") return true;
  return false;
}

// A data folder given with an empty name, refused for every command alike.
CommandLine& EmptyDataFolder(CommandLine& command, bool decode, std::ostream& err) {
  err << "trevolankusmirado: opcja „--data” z pustą nazwą katalogu\n" << UsageHint(decode) << "\n";
  command.action = CommandLine::Action::kEnd;
  command.exit_code = kUsageError;
  return command;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
  CommandLine command;
  CLI::App app(kDescription, "trevolankusmirado");
  TranslateLabels(app);
  app.option_defaults()->group("Opcje");
  app.set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  const auto version = [] { return VersionText(""); };
  app.set_version_flag("--version", version, "pokazuje wersję, licencję i wydanie danych");
  app.require_subcommand(0, 1);

  CLI::App* decode = app.add_subcommand("decode", kDecodeSummary);
  decode->group("Polecenia");
  // The list of commands shows the summary; the command's own help says it all.
  decode->footer(std::string(kDecodeDescription) + "\n\n" + kDecodeFooter);
  decode->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  // The version names the data's edition from the folder decode reads (the launcher names it).
  const auto decode_version = [decode] {
    const std::vector<std::string>& data_given = decode->get_option("--data")->results();
    return VersionText(data_given.empty() ? "" : data_given.back());
  };
  decode->set_version_flag("--version", decode_version,
                           "pokazuje wersję, licencję i wydanie danych");
  bool json = false;
  decode->add_flag("--json", json, "to samo co --format json");
  const std::map<std::string, OutputFormat> formats = {
      {"text", OutputFormat::kText},      {"short", OutputFormat::kShort},
      {"json", OutputFormat::kJson},      {"csv", OutputFormat::kCsv},
      {"tsv", OutputFormat::kTsv},        {"xlsx", OutputFormat::kXlsx},
      {"summary", OutputFormat::kSummary}};
  decode
      ->add_option("--format", command.decode.format,
                   "text (domyślnie), short (wiersz na numer), json (JSON Lines), csv, tsv, xlsx "
                   "(skoroszyt, z -o) albo summary (samo podsumowanie)")
      ->type_name("FORMAT")
      ->transform(CLI::CheckedTransformer(formats));
  decode->add_flag(
      "--summary", command.decode.summary,
      "podsumowanie składu na końcu: liczby numerów, rodzaje, kategorie, zarządy, osie");
  decode->add_flag("--all", command.decode.all, kAllHelp);
  const std::map<std::string, InputFormat> inputs = {{"list", InputFormat::kList},
                                                     {"csv", InputFormat::kSheet}};
  decode
      ->add_option("--input", command.decode.input,
                   "list (numer w wierszu) albo csv (arkusz); domyślnie csv dla plików .csv i .tsv")
      ->type_name("RODZAJ")
      ->transform(CLI::CheckedTransformer(inputs));
  std::string delimiter;
  decode
      ->add_option("--delimiter", delimiter,
                   "znak między komórkami arkusza: „,”, „;” albo „tab”; domyślnie rozpoznawany")
      ->type_name("ZNAK")
      ->check(CLI::IsMember({",", ";", "tab", "\t"}));
  decode->add_flag("--header", command.decode.header,
                   "pierwszy wiersz arkusza to nagłówek (domyślnie rozpoznawany)");
  std::string column;
  decode
      ->add_option("--column", column,
                   "kolumna numeru: numer kolumny od 1 albo nazwa z nagłówka; domyślnie pierwsza, "
                   "w której stoi numer")
      ->type_name("N|NAZWA");
  std::string output;
  decode->add_option("-o,--output", output, "plik wyniku zamiast standardowego wyjścia")
      ->type_name("PLIK");
  std::string data;
  decode->add_option("--data", data, "katalog, w którym leży bazy/ (domyślnie bieżący)")
      ->type_name("KATALOG")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  decode
      ->add_option("PLIK|NUMER", command.decode.operands,
                   "numer wagonu albo plik z numerami; „-” to standardowe wejście")
      ->type_name("");

  CLI::App* marking = app.add_subcommand("marking", kMarkingSummary);
  marking->group("Polecenia");
  marking->footer(kMarkingDescription);
  marking->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  bool marking_json = false;
  marking->add_flag("--json", marking_json, "jeden obiekt JSON w wierszu na każde litery");
  marking->add_flag("--all", command.marking.all, kAllHelp);
  marking->add_option("--data", data, "katalog, w którym leży bazy/ (domyślnie bieżący)")
      ->type_name("KATALOG")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  marking->add_option("LITERY", command.marking.operands, "oznaczenie literowe, np. Eaos")
      ->type_name("")
      ->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& asked_for) {  // --help or --version
    command.action = CommandLine::Action::kEnd;
    command.exit_code = app.exit(asked_for, out, err);
    return command;
  } catch (const CLI::ParseError& error) {
    // "--data=" gave the parser the next argument for the folder, which may have left a
    // command without its operands: the empty name is what the user must be told.
    if (DataGivenEmpty(argc, argv)) return EmptyDataFolder(command, decode->parsed(), err);
    err << "trevolankusmirado: " << UsageErrorText(error, app) << "\n"
        << kUsage << UsageHint(decode->parsed()) << "\n";
    command.action = CommandLine::Action::kEnd;
    command.exit_code = kUsageError;
    return command;
  }
  if (marking->parsed()) {
    command.action = CommandLine::Action::kMarking;
    command.marking.json = marking_json;
    if (!marking->get_option("--data")->empty()) command.marking.data_directory = data;
  }
  if (decode->parsed()) {
    command.action = CommandLine::Action::kDecode;
    if (!decode->get_option("--data")->empty()) command.decode.data_directory = data;
    if (json) command.decode.format = OutputFormat::kJson;
    if (!delimiter.empty()) command.decode.delimiter = delimiter.size() == 1 ? delimiter[0] : '\t';
    if (!decode->get_option("--column")->empty()) command.decode.column = column;
    if (!decode->get_option("--output")->empty()) command.decode.output_file = output;
  }
  // An empty name would be taken for the current folder by some and for none by others, by
  // every command that reads the data; the parser takes the argument after "--data=" for its
  // value.
  const bool data_given = command.decode.data_directory || command.marking.data_directory;
  if ((data_given && data.empty()) || DataGivenEmpty(argc, argv))
    return EmptyDataFolder(command, decode->parsed(), err);
  return command;
}

}  // namespace trevo
