// The command line as a user types it: what each form asks for, and each kind of usage error
// naming the option and what it takes.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace trevo {
namespace {

// One run of the parser: the result with whatever went to each of the two streams.
struct Parsed {
  CommandLine command;
  std::string out;
  std::string err;
};

// Puts the program's name in front, since the parser skips argv[0]; cases list only what follows
// it. The vector is taken by value because it is changed. The default folder is not empty, so
// tests can tell a fallback to it from no folder at all.
Parsed Parse(std::vector<const char*> arguments, const std::string& default_data = "/dane") {
  arguments.insert(arguments.begin(), "trevolankusmirado");
  std::ostringstream out;
  std::ostringstream err;
  Parsed parsed;
  parsed.command = ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(),
                                    default_data, out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

// The first line of a usage error: what is wrong.
std::string Fault(const Parsed& parsed) {
  // With no error text, find gives npos and the result is an empty string.
  return parsed.err.substr(0, parsed.err.find('\n'));
}

// Covers both sources of refusal: errors thrown by the parser, such as a missing value, and those
// found after it, such as "bogus" for --format. Both must come out in the same shape.
TEST(UsageErrors, NameTheOptionAndWhatItTakes) {
  const struct {
    std::vector<const char*> arguments;
    // Compared as a beginning, so a case may stop before the end of a long message: the one for
    // --output leaves out the example in brackets.
    const char* fault;
    // Searched for anywhere in the error text; it shows which command's help the user is sent to.
    const char* hint;
  } cases[] = {
      {{"decode", "--format"},
       "trevolankusmirado: opcja „--format” wymaga wartości: text, short, jsonl, json, csv, tsv, "
       "xlsx albo summary",
       "Więcej: „trevolankusmirado decode --help”."},
      {{"decode", "--format", "bogus", "1"},
       "trevolankusmirado: opcja „--format” nie przyjmuje wartości „bogus”; dozwolone: text, "
       "short, jsonl, json, csv, tsv, xlsx albo summary",
       "decode --help"},
      {{"decode", "-d", "x", "1"},
       "trevolankusmirado: opcja „--delimiter” nie przyjmuje wartości „x”; dozwolone: comma, "
       "semicolon, tab, „,” albo „;”",
       "decode --help"},
      {{"decode", "--encoding", "latin2"},
       "trevolankusmirado: opcja „--encoding” nie przyjmuje wartości „latin2”; dozwolone: auto, "
       "utf-8 albo cp1250",
       "decode --help"},
      {{"decode", "--input", "xls"},
       "trevolankusmirado: opcja „--input” nie przyjmuje wartości „xls”; dozwolone: list albo csv",
       "decode --help"},
      {{"decode", "-o"}, "trevolankusmirado: opcja „--output” wymaga nazwy pliku", "decode --help"},
      {{"decode", "1", "--data"},
       "trevolankusmirado: opcja „--data” wymaga nazwy katalogu",
       "decode --help"},
      {{"decode", "--column"},
       "trevolankusmirado: opcja „--column” wymaga numeru kolumny",
       "decode --help"},
      {{"decode", "--json=tak"},
       "trevolankusmirado: opcja „--json” nie przyjmuje wartości",
       "decode --help"},
      {{"marking"},
       "trevolankusmirado: polecenie „marking” wymaga oznaczenia literowego",
       "marking --help"},
      // The unknown option is what to mend, not the letters the parser then missed.
      {{"marking", "--bogus"}, "trevolankusmirado: nieznana opcja „--bogus”", "marking --help"},
      {{"decode", "--bogus", "1"}, "trevolankusmirado: nieznana opcja „--bogus”", "decode --help"},
      {{"31", "51"},
       "trevolankusmirado: zbędne argumenty „31”, „51”",
       "„trevolankusmirado --help”"},
      {{"decode", "--color", "zawsze"},
       "trevolankusmirado: opcja „--color” nie przyjmuje wartości „zawsze”; dozwolone: auto, "
       "always albo never",
       "decode --help"},
      // Only CSV has a delimiter to choose.
      {{"decode", "--format", "tsv", "--output-delimiter", ";"},
       "trevolankusmirado: opcja „--output-delimiter” dotyczy tylko --format csv",
       "decode --help"},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    // Attaches the error text to each failure below, which also tells which case it was.
    SCOPED_TRACE(parsed.err);
    EXPECT_EQ(parsed.command.action, CommandLine::Action::kEnd);
    EXPECT_EQ(parsed.command.exit_code, kUsageError);
    EXPECT_TRUE(Fault(parsed).starts_with(c.fault));
    // The leading newline checks that the usage starts a line of its own after the fault.
    EXPECT_NE(parsed.err.find("\nUżycie: "), std::string::npos);
    EXPECT_NE(parsed.err.find(c.hint), std::string::npos);
    // A usage error must leave standard output empty, or a pipeline would read the message as
    // data.
    EXPECT_EQ(parsed.out, "");
  }
}

// Repeats of one option are settled by the parser's policy, --json against --format by the order
// of parsing. Both orders of that pair are listed, because a rule that always preferred one of
// them would pass with a single order.
TEST(RepeatedOptions, TheLastOneWins) {
  const struct {
    std::vector<const char*> arguments;
    OutputFormat format;
  } cases[] = {
      {{"decode", "--format", "csv", "--format", "short"}, OutputFormat::kShort},
      {{"decode", "--json", "--format", "csv"}, OutputFormat::kCsv},
      {{"decode", "--format", "csv", "--json"}, OutputFormat::kJson},
      {{"decode", "--format=jsonl"}, OutputFormat::kJson},
      {{"decode", "--format", "json"}, OutputFormat::kJson},
      {{"decode", "--json", "--json"}, OutputFormat::kJson},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    SCOPED_TRACE(parsed.err);
    // Stops the test here, because after a refusal the format may still be the default and
    // comparing it would mislead.
    ASSERT_EQ(parsed.command.action, CommandLine::Action::kDecode);
    EXPECT_EQ(parsed.command.decode.format, c.format);
  }
  // Checks that short forms and folders follow the same rule: "b" replaces "a", and "tab" replaces
  // ";" and becomes the tab character.
  const Parsed data = Parse({"decode", "--data", "a", "--data", "b", "-d", ";", "-d", "tab"});
  EXPECT_EQ(data.command.decode.data_directory, "b");
  EXPECT_EQ(data.command.decode.delimiter, '\t');
}

// The field is an optional bool, so "not given" must stay distinct from false. Each flag is tried
// alone and in both orders.
TEST(RepeatedOptions, HeaderOrNoHeaderTheLastOne) {
  EXPECT_EQ(Parse({"decode"}).command.decode.header, std::nullopt);
  EXPECT_EQ(Parse({"decode", "--header"}).command.decode.header, true);
  EXPECT_EQ(Parse({"decode", "--no-header"}).command.decode.header, false);
  EXPECT_EQ(Parse({"decode", "--no-header", "--header"}).command.decode.header, true);
  EXPECT_EQ(Parse({"decode", "--header", "--no-header"}).command.decode.header, false);
}

// Values are given both as "--color=always" and as separate words, and both forms have to work.
TEST(Output, ColoursDelimiterAndMark) {
  EXPECT_EQ(Parse({"decode"}).command.decode.colours, DecodeOptions::Colours::kAuto);
  EXPECT_EQ(Parse({"decode", "--color=always"}).command.decode.colours,
            DecodeOptions::Colours::kAlways);
  EXPECT_EQ(Parse({"decode", "--color", "never"}).command.decode.colours,
            DecodeOptions::Colours::kNever);
  // --format csv is needed here: --output-delimiter with another format is a usage error. The name
  // "semicolon" arrives as the character ';'.
  const Parsed excel =
      Parse({"decode", "--format", "csv", "--output-delimiter", "semicolon", "--bom"});
  EXPECT_EQ(excel.command.decode.output_delimiter, ';') << excel.err;
  EXPECT_TRUE(excel.command.decode.byte_order_mark);
  EXPECT_EQ(Parse({"decode", "--format", "csv"}).command.decode.output_delimiter, std::nullopt);
}

// The last case is a real tab character, as a shell can pass it, beside the name "tab". No operand
// is needed, since parsing alone reads no input.
TEST(Delimiters, ByTheCharacterOrItsName) {
  const struct {
    const char* given;
    char delimiter;
  } cases[] = {{",", ','},         {"comma", ','}, {";", ';'},
               {"semicolon", ';'}, {"tab", '\t'},  {"\t", '\t'}};
  for (const auto& c : cases) {
    const Parsed parsed = Parse({"decode", "--delimiter", c.given});
    EXPECT_EQ(parsed.command.decode.delimiter, c.delimiter) << c.given << parsed.err;
  }
}

// The default tells the encoding from the first letters; a script's choice can be taken back.
TEST(Encoding, ByItsNameTheLastOne) {
  // The last case shows that "auto" is a value of its own: it brings back kDetect after cp1250 was
  // chosen.
  const struct {
    std::vector<const char*> arguments;
    TextEncoding encoding;
  } cases[] = {
      {{"decode"}, TextEncoding::kDetect},
      {{"decode", "--encoding", "cp1250"}, TextEncoding::kCp1250},
      {{"decode", "--encoding=utf-8"}, TextEncoding::kUtf8},
      {{"decode", "--encoding", "cp1250", "--encoding", "auto"}, TextEncoding::kDetect},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    ASSERT_EQ(parsed.command.action, CommandLine::Action::kDecode) << parsed.err;
    EXPECT_EQ(parsed.command.decode.encoding, c.encoding) << parsed.err;
  }
}

// --format before "--" is still an option, while the same spellings after it are operands, in
// their order. The two checks on output_file and data_directory show that "-o" and "--data" were
// not also taken as options.
TEST(Operands, AfterTheEndOfOptionsAreNumbersOrFiles) {
  const Parsed parsed = Parse({"decode", "--format", "short", "--", "--data", "-o", "-"});
  ASSERT_EQ(parsed.command.action, CommandLine::Action::kDecode) << parsed.err;
  EXPECT_EQ(parsed.command.decode.operands, (std::vector<std::string>{"--data", "-o", "-"}));
  EXPECT_EQ(parsed.command.decode.output_file, std::nullopt);
  EXPECT_EQ(parsed.command.decode.data_directory, "/dane");
  // Without "--" the letters "-x" would be read as an option.
  const Parsed marking = Parse({"marking", "--", "-x"});
  EXPECT_EQ(marking.command.marking.operands, std::vector<std::string>{"-x"});
}

// "-" leaves the field empty, the same as not giving -o; any other name is kept as typed.
TEST(Output, DashIsStandardOutput) {
  EXPECT_EQ(Parse({"decode", "-o", "-"}).command.decode.output_file, std::nullopt);
  EXPECT_EQ(Parse({"decode", "-o", "wynik.csv"}).command.decode.output_file, "wynik.csv");
}

// Goes through the order of precedence: --data, then the default passed in, then an empty optional
// when that default is empty too.
TEST(DataFolder, GivenOverTheDefaultTheDefaultOverTheCurrentOne) {
  EXPECT_EQ(Parse({"decode", "--data", "tu"}).command.decode.data_directory, "tu");
  EXPECT_EQ(Parse({"marking", "Eaos"}).command.marking.data_directory, "/dane");
  EXPECT_EQ(Parse({"decode"}, "").command.decode.data_directory, std::nullopt);
  // The screens start in the default folder.
  const Parsed screens = Parse({});
  // With no command the folder is in the CommandLine itself, not in the options of decode or
  // marking.
  EXPECT_EQ(screens.command.action, CommandLine::Action::kScreens);
  EXPECT_EQ(screens.command.data_directory, "/dane");
  // The help says where the data is looked for.
  EXPECT_NE(Parse({"decode", "--help"}).out.find("domyślnie /dane"), std::string::npos);
}

TEST(Version, OnEveryCommand) {
  // The first list spells out its type, from which the loop deduces the type of the others.
  for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--version"},
                                                    {"decode", "--version"},
                                                    {"marking", "--version"},
                                                    {"keepers", "--version"}}) {
    const Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.command.action, CommandLine::Action::kEnd);
    EXPECT_EQ(parsed.command.exit_code, 0) << parsed.err;
    // Only the first line is compared; what follows it is left open.
    EXPECT_TRUE(parsed.out.starts_with("trevolankusmirado 2.0\n")) << parsed.out;
  }
}

}  // namespace
}  // namespace trevo
