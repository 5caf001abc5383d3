/*
 * Turns argv into a CommandLine through a CLI11 parser whose help is in Polish. ParseCommandLine
 * registers the options against local variables and fields of the result, runs the parser, then
 * checks the values and conflicts that the parser was not told about. Choices such as the format
 * arrive as plain strings and are translated by Chosen, which keeps the first complaint. Help,
 * version and usage errors end as action kEnd with an exit code. The help formatter and the option
 * defaults have to be in place before the subcommands are added, because those copy them from
 * their parent.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "app/data_home.h"
#include "app/keepers_options.h"
#include "app/option_values.h"
#include "app/usage_error.h"
#include "app/version_text.h"
#include "app/wrapped_text.h"
#include "console/printable_text.h"

namespace trevo {

namespace {

// Printed by `refused` between the complaint and the hint. It ends in a newline because the hint
// follows directly, and the tests look for its first word at the start of a line.
constexpr const char* kUsage =
    "Użycie: trevolankusmirado [--help] [--version]\n"
    "        trevolankusmirado decode [OPCJE] [PLIK | NUMER]…\n"
    "        trevolankusmirado marking [--json] [--all] [--data KATALOG] LITERY…\n"
    "        trevolankusmirado keepers [import PLIK | find OZNACZENIE…]\n";

constexpr const char* kDescription =
    "Dekoder dwunastocyfrowych numerów wagonów kolejowych. Bez argumentów otwiera ekrany "
    "programu (potrzebny terminal).";

constexpr const char* kDecodeSummary =
    "dekoduje numery bez ekranów: tekst, JSON, CSV, TSV, skoroszyt, podsumowanie";

// Plain text: nothing here enforces the numbers it quotes, such as the 4 unreadable digits, so a
// changed limit has to be repeated here by hand. It becomes the first part of the decode footer.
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

// Each "\n\n" parts two paragraphs. The promise that the last of repeated options counts is kept
// in two ways: the TakeLast policy for one option given twice, FirstGivenLast for --json against
// --format and --header against --no-header.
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
    "3 gdy nie można odczytać danych z bazy/; 4 gdy nie można czytać standardowego wejścia "
    "albo pliku z argumentu (także arkusza z bajtem, który nie jest znakiem jego kodowania, "
    "--encoding); 101 gdy nie można pisać na standardowe wyjście albo do pliku -o.\n\n"
    "Z opcji podanych dwa razy (także --json i --format) liczy się ostatnia; po „--” "
    "każdy argument to numer albo plik. Wynik jest po polsku.";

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

// Shared by decode and marking, so the wording has to fit both.
constexpr const char* kAllHelp =
    "w tekście wszystkie propozycje, pasujące numery i kody, nie tylko pierwsze";

// Where the option descriptions start, and what is left of the 80 columns for them.
constexpr std::size_t kOptionColumn = 24;
// With 80 columns this leaves 80 - 24 = 56. Commands and options both wrap to it, so the two lists
// line up.
constexpr std::size_t kDescriptionWidth = kHelpWidth - kOptionColumn;

// Names of an option as GNU tools list them ("-h, --help"), descriptions wrapped beside them,
// texts wrapped to the terminal's width.
class HelpFormatter : public CLI::Formatter {
 public:
  // The base class joins the names with bare commas. For "-h,--help" the comma is found at 2, a
  // space goes in at 3 and the search resumes at 4, past both characters, giving "-h, --help".
  std::string make_option_name(const CLI::Option* option, bool is_positional) const override {
    std::string names = CLI::Formatter::make_option_name(option, is_positional);
    for (std::size_t at = 0; (at = names.find(',', at)) != std::string::npos; at += 2)
      names.insert(at + 1, " ");
    return names;
  }
  // The value's name alone: the parser would add the table behind a choice of values.
  std::string make_option_opts(const CLI::Option* option) const override {
    // A flag takes no value, so its type size is 0 and nothing follows its name.
    if (option->get_type_size() == 0) return "";
    const std::string name = option->get_type_name();
    // When there is no colon, find gives npos and substr keeps the whole name.
    return " " + name.substr(0, name.find(':'));
  }
  // The description is wrapped before format_help sees it: format_help indents whatever follows a
  // newline to the given column, so the line breaks must already be there.
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true),
                             WrappedText(sub->get_description(), kDescriptionWidth), kOptionColumn);
    return out.str();
  }
  // The base class's result is wrapped, not the raw description, so anything the base adds is
  // wrapped with it. The narrower width leaves room for the column of names.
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

// Call this before any subcommand is added: a CLI11 subcommand takes its parent's formatter when
// it is created. The labels can still be set after app.formatter() because the app and this
// function share one object.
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

// Looks at the raw arguments, since after parsing "--data=" can no longer be told from "--data"
// followed by a value. For `decode --data= x` it returns true. The scan skips the program's name
// and stops at "--", after which "--data=" is an operand. An empty name given as a separate
// argument is not found here but by the data.empty() test in ParseCommandLine.
bool DataGivenEmpty(int argc, const char* const* argv) {
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
    if (std::string_view(argv[i]) == "--data=") return true;
  return false;
}

// With "/dane" the text reads "domyślnie /dane (albo zmienna TREVOLANKUSMIRADO_DATA)"; with an
// empty default the word "bieżący" stands in place of the folder.
std::string DataHelp(const std::string& default_data) {
  return "katalog, w którym leży bazy/; domyślnie " +
         (default_data.empty() ? std::string("bieżący") : default_data) + " (albo zmienna " +
         kDataVariable + ")";
}

// What the options that take a value need, for the complaint when the value is missing.
ValueNeeds NeedsOfValues() {
  // The keys are long names, also for options with a short form: a missing value after -o is
  // reported for --output. The texts follow the word "wymaga" in the message, so a new one needs
  // the same grammatical case.
  return {
      {"--format", "wartości: " + ValueList(OutputFormatNames())},
      {"--input", "wartości: " + ValueList(InputFormatNames())},
      {"--delimiter", "wartości: " + ValueList(DelimiterNames())},
      {"--output-delimiter", "wartości: " + ValueList(DelimiterNames())},
      {"--color", "wartości: " + ValueList(ColourNames())},
      {"--encoding", "wartości: " + ValueList(EncodingNames())},
      {"--column", "numeru kolumny od 1 albo nazwy z nagłówka (--column N|NAZWA)"},
      {"--output", "nazwy pliku (-o PLIK, „-” to standardowe wyjście)"},
      {"--data", "nazwy katalogu (--data KATALOG)"},
  };
}

// The value `given` of `option` by its name in `names`, or the complaint about it in `fault`.
template <typename Value>
std::optional<Value> Chosen(const char* option, const std::string& given,
                            std::span<const NamedValue<Value>> names, std::string& fault) {
  const std::optional<Value> value = ValueNamed(names, given);
  // Only the first fault is kept, so with several bad values the order of the calls decides which
  // one is reported. The result is empty for an unknown name, and callers fall back with value_or
  // or store the empty optional.
  if (!value && fault.empty()) fault = UnknownValueText(option, given, ValueList(names));
  return value;
}

// Which of two options that say opposite things came last: a later option overrides an earlier
// one. Neither given: none.
std::optional<bool> FirstGivenLast(const CLI::App& command, std::string_view first,
                                   std::string_view second) {
  // parse_order lists options as they were met, repeats included, so the last assignment wins.
  // `--header --no-header` sets true, then false, and returns false. Names are compared with
  // get_name(), which gives the long form, so pass "--header" with its dashes.
  std::optional<bool> last;
  for (const CLI::Option* option : command.parse_order()) {
    if (option->get_name() == first) last = true;
    if (option->get_name() == second) last = false;
  }
  return last;
}

// A data folder given with an empty name, refused for every command alike.
CommandLine& EmptyDataFolder(CommandLine& command, const std::string& given, std::ostream& err) {
  // Unlike `refused`, this prints no usage block, only the complaint and the hint. It returns the
  // same object it was given, which the callers then return by value.
  err << "trevolankusmirado: opcja „--data” z pustą nazwą katalogu\n" << UsageHint(given) << "\n";
  command.action = CommandLine::Action::kEnd;
  command.exit_code = kUsageError;
  return command;
}

}  // namespace

// The parser holds references to the locals and to fields of `command`, and fills them during
// app.parse(). They therefore have to be declared before the options that use them and stay in
// place until parsing is over.
CommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& default_data,
                             std::ostream& out, std::ostream& err) {
  CommandLine command;
  command.data_directory = default_data;
  CLI::App app(kDescription, "trevolankusmirado");
  TranslateLabels(app);
  // An option copies these defaults when it is added, and a subcommand copies them when it is
  // created. Set later, they would miss whatever is already registered.
  app.option_defaults()->group("Opcje");
  // Given twice, an option takes its later value, so that a script's default can be overridden.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  // Passed as a callable, so the version text is built only when --version is met.
  const auto version = [&default_data] { return VersionText(default_data); };
  app.set_version_flag("--version", version, "pokazuje wersję, licencję i wydanie danych");
  // No command at all is valid and means the screens. At most one command may be given, which
  // `given` and the shared variable `data` rely on.
  app.require_subcommand(0, 1);

  // Both decode and marking write their --data here. They cannot clash, as only one of them can be
  // parsed.
  std::string data;
  // The version names the data's edition from the folder the command reads.
  const auto version_of = [&data, &default_data](const CLI::App* sub) {
    // The lookup of --data has to wait until the flag is used: the flag is registered before the
    // command has that option, and get_option throws for a name it does not know.
    return [&data, &default_data, sub] {
      return VersionText(sub->get_option("--data")->empty() ? default_data : data);
    };
  };

  CLI::App* decode = app.add_subcommand("decode", kDecodeSummary);
  decode->group("Polecenia");
  // The list of commands shows the summary; the command's own help says it all.
  decode->footer(std::string(kDecodeDescription) + "\n\n" + kDecodeFooter);
  decode->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  decode->set_version_flag("--version", version_of(decode),
                           "pokazuje wersję, licencję i wydanie danych");
  bool json = false;  // which of --json and --format wins is told by their order
  decode->add_flag("--json", json, "to samo co --format jsonl");
  // The parser accepts any word here. The name is checked after the parse by Chosen, as are those
  // for --input, --delimiter, --encoding, --output-delimiter and --color.
  std::string format;
  decode
      ->add_option("--format", format,
                   "text (domyślnie), short (wiersz na numer), jsonl (JSON Lines; także json), "
                   "csv, tsv, xlsx (skoroszyt, z -o) albo summary (samo podsumowanie)")
      ->type_name("FORMAT");
  // Options with no further check, such as this one, --all and --bom, write straight into the
  // result.
  decode->add_flag(
      "--summary", command.decode.summary,
      "podsumowanie składu na końcu: liczby numerów, rodzaje, kategorie, zarządy, osie");
  decode->add_flag("--all", command.decode.all, kAllHelp);
  std::string input;
  decode
      ->add_option("--input", input,
                   "list (numer w wierszu) albo csv (arkusz); domyślnie csv dla plików .csv i .tsv")
      ->type_name("RODZAJ");
  std::string delimiter;
  decode
      ->add_option("-d,--delimiter", delimiter,
                   "znak między komórkami arkusza: comma („,”), semicolon („;”) albo tab; "
                   "domyślnie rozpoznawany")
      ->type_name("ZNAK");
  // Which of the two holds is told by their order.
  bool header = false;
  bool no_header = false;
  decode->add_flag("--header", header,
                   "pierwszy wiersz arkusza to nagłówek (domyślnie rozpoznawany)");
  decode->add_flag("--no-header", no_header, "pierwszy wiersz arkusza to dane, nie nagłówek");
  std::string column;
  decode
      ->add_option("--column", column,
                   "kolumna numeru: numer kolumny od 1 albo nazwa z nagłówka; domyślnie pierwsza, "
                   "w której stoi numer")
      ->type_name("N|NAZWA");
  std::string encoding;
  decode
      ->add_option("--encoding", encoding,
                   "kodowanie list i arkuszy: utf-8, cp1250 (Windows) albo auto (domyślnie: "
                   "UTF-8, a CP1250, gdy pierwsze litery spoza ASCII nie są UTF-8)")
      ->type_name("KODOWANIE");
  std::string output_delimiter;
  decode
      ->add_option("--output-delimiter", output_delimiter,
                   "znak między komórkami wyniku CSV: comma (domyślnie), semicolon albo tab; "
                   "Excel po polsku czyta CSV z semicolon i --bom")
      ->type_name("ZNAK");
  decode->add_flag("--bom", command.decode.byte_order_mark,
                   "znacznik kolejności bajtów UTF-8 na początku CSV i TSV");
  std::string colour;
  decode
      ->add_option("--color", colour,
                   "kolory w tekście: auto (domyślnie: na terminalu, gdy NO_COLOR nie jest "
                   "ustawione), always albo never")
      ->type_name("KIEDY");
  std::string output;
  decode
      ->add_option("-o,--output", output,
                   "plik wyniku zamiast standardowego wyjścia (-o - to standardowe wyjście)")
      ->type_name("PLIK");
  decode->add_option("--data", data, DataHelp(default_data))->type_name("KATALOG");
  std::string keepers_file;
  decode
      ->add_option("--keepers", keepers_file,
                   "wykaz oznaczeń dysponentów (.xls, .csv, .tsv) na ten jeden raz, zamiast "
                   "zaimportowanego")
      ->type_name("PLIK");
  // A name without dashes makes this positional, and the vector collects every operand. The empty
  // type name keeps a value type from being printed beside it. It is not required, since decode
  // may be called without operands.
  decode
      ->add_option("PLIK|NUMER", command.decode.operands,
                   "numer wagonu albo plik z numerami; „-” to standardowe wejście")
      ->type_name("");

  CLI::App* marking = app.add_subcommand("marking", kMarkingSummary);
  marking->group("Polecenia");
  marking->footer(kMarkingDescription);
  marking->set_help_flag("-h,--help", "pokazuje tę pomoc i kończy");
  marking->set_version_flag("--version", version_of(marking),
                            "pokazuje wersję, licencję i wydanie danych");
  bool marking_json = false;
  marking->add_flag("--json", marking_json, "jeden obiekt JSON w wierszu na każde litery");
  marking->add_flag("--all", command.marking.all, kAllHelp);
  marking->add_option("--data", data, DataHelp(default_data))->type_name("KATALOG");
  // Unlike decode's operands these are required, so a bare `marking` fails in the parser and ends
  // in `refused`.
  marking->add_option("LITERY", command.marking.operands, "oznaczenie literowe, np. Eaos")
      ->type_name("")
      ->required();

  // This command stores its choices in command.keepers through callbacks that run during the
  // parse. Its version flag is added here because it needs the default folder; it has no --data of
  // its own.
  CLI::App* keepers = AddKeepersCommand(app, command.keepers);
  keepers->set_version_flag("--version", version, "pokazuje wersję, licencję i wydanie danych");

  // A usage error: what is wrong, how the program is called and where to read more.
  const auto refused = [&](const std::string& fault, const CLI::App* given) {
    err << "trevolankusmirado: " << PrintableMessage(fault) << "\n"
        << kUsage << UsageHint(given == &app ? "" : given->get_name()) << "\n";
    command.action = CommandLine::Action::kEnd;
    command.exit_code = kUsageError;
    return command;
  };
  // Also usable after a failed parse, because CLI11 marks a command as parsed as soon as it starts
  // on it. An error inside `keepers import` or `keepers find` is therefore reported for keepers.
  const auto given = [&]() -> const CLI::App* {
    if (marking->parsed()) return marking;
    if (decode->parsed()) return decode;
    if (keepers->parsed()) return keepers;
    return &app;
  };
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& asked_for) {  // --help or --version
    command.action = CommandLine::Action::kEnd;
    command.exit_code = app.exit(asked_for, out, err);
    return command;
  } catch (const CLI::ParseError& error) {
    // "--data=" gave the parser the next argument for the folder, which may have left a
    // command without its operands: the empty name is what the user must be told.
    if (DataGivenEmpty(argc, argv)) return EmptyDataFolder(command, given()->get_name(), err);
    return refused(UsageErrorText(error, app, *given(), NeedsOfValues()), given());
  }
  // Must come before the --data checks, because keepers has no such option and get_option would
  // throw. Its own options are already filled in.
  if (keepers->parsed()) {
    command.action = CommandLine::Action::kKeepers;
    return command;
  }
  const CLI::App* sub = given();
  // Without a command the defaults stand: action kScreens and the default data folder.
  if (sub == &app) return command;
  // The folder given wins over the default, and with neither the optional stays empty. "--data tu"
  // gives "tu", otherwise a default of "/dane" gives "/dane". An empty name given by the user can
  // get in here, but the check below refuses it before the value is used.
  std::optional<std::string> data_directory;
  if (!sub->get_option("--data")->empty())
    data_directory = data;
  else if (!default_data.empty())
    data_directory = default_data;
  // An empty name would be taken for the current folder by some and for none by others, by
  // every command that reads the data; the parser takes the argument after "--data=" for its
  // value.
  if ((!sub->get_option("--data")->empty() && data.empty()) || DataGivenEmpty(argc, argv))
    return EmptyDataFolder(command, sub->get_name(), err);
  if (sub == marking) {
    command.action = CommandLine::Action::kMarking;
    command.marking.data_directory = data_directory;
    command.marking.json = marking_json;
    return command;
  }
  command.action = CommandLine::Action::kDecode;
  command.decode.data_directory = data_directory;
  std::string fault;
  // The option is asked whether it was given, because an absent one leaves its string empty and
  // that would be looked up as a name. An unknown name keeps the default through value_or while
  // `fault` records the complaint. The blocks below work the same way.
  if (!decode->get_option("--format")->empty())
    command.decode.format =
        Chosen("--format", format, OutputFormatNames(), fault).value_or(command.decode.format);
  // Has to follow the lookup of --format, whose result it overrides. For `--format csv --json` the
  // lookup gives kCsv and this makes it kJson; for `--json --format csv` the answer is false and
  // kCsv stays. A bad --format name is refused even when --json comes after it.
  if (FirstGivenLast(*decode, "--json", "--format").value_or(false))
    command.decode.format = OutputFormat::kJson;
  // Three states: true, false, or empty when neither flag was given.
  command.decode.header = FirstGivenLast(*decode, "--header", "--no-header");
  // Stored as an optional with no fallback: empty means the user did not ask, which the check
  // against the format below depends on.
  if (!decode->get_option("--output-delimiter")->empty())
    command.decode.output_delimiter =
        Chosen("--output-delimiter", output_delimiter, DelimiterNames(), fault);
  if (!decode->get_option("--color")->empty())
    command.decode.colours =
        Chosen("--color", colour, ColourNames(), fault).value_or(command.decode.colours);
  if (!decode->get_option("--input")->empty())
    command.decode.input =
        Chosen("--input", input, InputFormatNames(), fault).value_or(command.decode.input);
  if (!decode->get_option("--delimiter")->empty())
    command.decode.delimiter = Chosen("--delimiter", delimiter, DelimiterNames(), fault);
  if (!decode->get_option("--encoding")->empty())
    command.decode.encoding =
        Chosen("--encoding", encoding, EncodingNames(), fault).value_or(command.decode.encoding);
  // Runs last because it needs the final format: `--format csv --json --output-delimiter ";"` is
  // refused, as the format has become JSON. It is skipped when there is already a fault, so the
  // earlier complaint is not overwritten.
  if (fault.empty() && command.decode.output_delimiter &&
      command.decode.format != OutputFormat::kCsv)
    fault = "opcja „--output-delimiter” dotyczy tylko --format csv (TSV ma tabulator)";
  // `refused` also replaces the action kDecode set above, so the half-filled decode options are
  // not acted on.
  if (!fault.empty()) return refused(fault, decode);
  // Passed on as typed; whether it is a column number or a header name is not decided here.
  if (!decode->get_option("--column")->empty()) command.decode.column = column;
  // "-" is standard output, as for the tools a pipeline is made of.
  if (!decode->get_option("--output")->empty() && output != "-")
    command.decode.output_file = output;
  if (!decode->get_option("--keepers")->empty()) command.decode.keepers_file = keepers_file;
  return command;
}

}  // namespace trevo
