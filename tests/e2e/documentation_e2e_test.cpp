// What the program says of itself elsewhere keeps up with its option parser: both manual pages
// list the options of --help and decode --help and show every sub-command, bash, fish and zsh
// complete them all with the values the program takes, and the documents' examples run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tool_on_path.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

std::set<std::string> OptionsIn(const std::string& text) {
  static const std::regex option(R"(--?[a-z][a-z-]*)");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// The option names of a help text: those that begin its lines of options, in the column of
// names.
std::set<std::string> OptionsOfHelp(const std::string& arguments) {
  const testing::ScratchDir scratch;
  std::istringstream lines(
      RunInShell(WithPath("PROGRAM " + arguments, "PROGRAM", ProgramPath()), scratch.Path()).out);
  std::set<std::string> found;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  -")) continue;
    const std::set<std::string> names = OptionsIn(line.substr(0, line.find("  ", 2)));
    found.insert(names.begin(), names.end());
  }
  return found;
}

// The sub-commands the program's help lists under its heading of commands.
std::set<std::string> SubCommandsOfHelp() {
  const testing::ScratchDir scratch;
  std::istringstream lines(
      RunInShell(WithPath("PROGRAM --help", "PROGRAM", ProgramPath()), scratch.Path()).out);
  std::set<std::string> found;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || !line.starts_with(" ")) inside = line == "Polecenia:";
    if (inside && line.starts_with("  ") && line[2] != ' ')
      found.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return found;
}

// Whether a manual page's synopsis has a line of its own for `sub_command`.
bool SynopsisShows(const fs::path& page, const std::string& sub_command) {
  std::ifstream in(page);
  for (std::string line; std::getline(in, line);)
    if (line == ".B trevolankusmirado " + sub_command) return true;
  return false;
}

// A line of a manual page with its minus signs as they are typed: \-\-help as --help.
std::string Unescaped(const std::string& line) {
  std::string plain;
  for (std::size_t at = 0; at < line.size(); ++at)
    if (line.compare(at, 2, "\\-") != 0) plain += line[at];
  return plain;
}

// The options of a manual page's section `title`: the names on the line after each .TP, or,
// with `items_only` false, every option its text names.
std::set<std::string> OptionsOfPage(const fs::path& page, const std::string& title,
                                    bool items_only = true) {
  std::ifstream in(page);
  std::set<std::string> found;
  bool inside = false;
  bool item = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(".SH ")) inside = line == ".SH " + title;
    if (!inside) continue;
    if ((item || !items_only) && !line.starts_with(".\\\"")) {
      const std::set<std::string> names = OptionsIn(Unescaped(line));
      found.insert(names.begin(), names.end());
    }
    item = line == ".TP";
  }
  return found;
}

TEST(ManualPages, ListTheOptionsOfTheHelp) {
  const std::set<std::string> program = OptionsOfHelp("--help");
  const std::set<std::string> decode = OptionsOfHelp("decode --help");
  const std::set<std::string> marking = OptionsOfHelp("marking --help");
  ASSERT_TRUE(program.contains("--version")) << "the help could not be read";
  ASSERT_TRUE(decode.contains("--json")) << "the help could not be read";
  ASSERT_TRUE(marking.contains("--data")) << "the help could not be read";
  const fs::path pages = fs::path(TREVO_E2E_SOURCE_DIR) / "doc";
  const struct {
    const char* page;
    const char* options;
    const char* decode_options;
  } cases[] = {
      {"trevolankusmirado.1", "OPTIONS", "DECODE OPTIONS"},
      {"trevolankusmirado.pl.1", "OPCJE", "OPCJE DECODE"},
  };
  const std::set<std::string> sub_commands = SubCommandsOfHelp();
  ASSERT_TRUE(sub_commands.contains("decode")) << "the help could not be read";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(OptionsOfPage(pages / c.page, c.options), program);
    EXPECT_EQ(OptionsOfPage(pages / c.page, c.decode_options), decode);
    // Both pages name marking's options in the text of its section, under its own name.
    EXPECT_EQ(OptionsOfPage(pages / c.page, "MARKING", false), marking);
    for (const std::string& sub_command : sub_commands)
      EXPECT_TRUE(SynopsisShows(pages / c.page, sub_command)) << sub_command;
  }
}

// The values `option` of `command` takes, as the usage error for a value it does not take
// lists them ("dozwolone: a, b albo „;”").
std::set<std::string> ValuesOfUsageError(const std::string& command, const std::string& option) {
  const testing::ScratchDir scratch;
  const std::string err = RunInShell(WithPath("PROGRAM " + command + " " + option + " nic-takiego",
                                              "PROGRAM", ProgramPath()),
                                     scratch.Path())
                              .err;
  const std::size_t from = err.find("dozwolone: ");
  std::set<std::string> values;
  if (from == std::string::npos) return values;
  std::string list = err.substr(from + 11, err.find('\n', from) - from - 11);
  for (std::size_t at; (at = list.find(" albo ")) != std::string::npos;) list.replace(at, 6, ", ");
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');) {
    item.erase(0, item.find_first_not_of(' '));
    if (item.starts_with("„")) item = item.substr(3, item.size() - 6);
    values.insert(item);
  }
  return values;
}

// What bash offers for the words typed so far, through the completion script as installed;
// `typed` is the command line as typed when bash splits it into more words than it has blanks
// ("--format=" is the words "--format" "=" "").
std::set<std::string> Completions(const std::string& words, const fs::path& folder,
                                  const std::string& typed = "") {
  const std::string script =
      "source BASH_COMPLETION; source SCRIPT; COMP_WORDS=(" + words +
      "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=" +
      (typed.empty() ? std::string("\"${COMP_WORDS[*]}\"") : "'" + typed + "'") +
      ";"
      " COMP_POINT=${#COMP_LINE};"
      " $(complete -p trevolankusmirado | sed 's/.*-F \\([^ ]*\\) .*/\\1/')"
      " trevolankusmirado \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\";"
      " printf '%s\\n' \"${COMPREPLY[@]}\"";
  const fs::path script_file = folder.parent_path() / "complete.sh";
  std::ofstream(script_file) << WithPath(
      WithPath(script, "BASH_COMPLETION", TREVO_E2E_BASH_COMPLETION), "SCRIPT",
      fs::path(TREVO_E2E_SOURCE_DIR) / "packaging/bash-completion");
  std::istringstream lines(
      RunInShell(WithPath("bash COMPLETE", "COMPLETE", script_file), folder).out);
  std::set<std::string> offered;
  // The shell run's own output files lie in the folder too.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line != ".out" && line != ".err") offered.insert(line);
  return offered;
}

TEST(BashCompletion, OffersTheSubCommandsTheOptionsAndFiles) {
  if (std::string_view(TREVO_E2E_BASH_COMPLETION).empty())
    GTEST_SKIP() << "bash-completion is not installed";
  const testing::ScratchDir scratch;
  const fs::path folder = scratch.Path() / "user";
  fs::create_directories(folder / "dane");
  std::ofstream(folder / "lista.txt") << "315153001237\n";

  std::set<std::string> top = OptionsOfHelp("--help");
  const std::set<std::string> sub_commands = SubCommandsOfHelp();
  top.insert(sub_commands.begin(), sub_commands.end());
  ASSERT_TRUE(sub_commands.contains("marking")) << "the help could not be read";
  EXPECT_EQ(Completions("trevolankusmirado ''", folder), top);
  EXPECT_EQ(Completions("trevolankusmirado de", folder), std::set<std::string>{"decode"});
  EXPECT_EQ(Completions("trevolankusmirado decode -", folder), OptionsOfHelp("decode --help"));
  EXPECT_EQ(Completions("trevolankusmirado marking -", folder), OptionsOfHelp("marking --help"));
  EXPECT_EQ(Completions("trevolankusmirado decode --data ''", folder),
            std::set<std::string>{"dane"});
  EXPECT_EQ(Completions("trevolankusmirado decode --json ''", folder),
            (std::set<std::string>{"dane", "lista.txt"}));
  // After "--" only files: an option there would be taken for a file.
  EXPECT_EQ(Completions("trevolankusmirado decode -- ''", folder),
            (std::set<std::string>{"dane", "lista.txt"}));
  EXPECT_EQ(Completions("trevolankusmirado decode -- -", folder), std::set<std::string>{});

  // The values of an option, written apart from it or after "=", are those the program takes.
  const std::set<std::string> formats = ValuesOfUsageError("decode", "--format");
  ASSERT_TRUE(formats.contains("jsonl")) << "the usage error could not be read";
  EXPECT_EQ(Completions("trevolankusmirado decode --format ''", folder), formats);
  EXPECT_EQ(Completions("trevolankusmirado decode --format = ''", folder,
                        "trevolankusmirado decode --format="),
            formats);
  EXPECT_EQ(Completions("trevolankusmirado decode --input = c", folder,
                        "trevolankusmirado decode --input=c"),
            std::set<std::string>{"csv"});
  EXPECT_EQ(Completions("trevolankusmirado decode --input ''", folder),
            ValuesOfUsageError("decode", "--input"));
  EXPECT_EQ(Completions("trevolankusmirado decode --color ''", folder),
            ValuesOfUsageError("decode", "--color"));
  // A delimiter is offered by its name, which needs no quoting: a bare ";" would end the
  // command. Each name is one the program takes.
  const std::set<std::string> delimiters = Completions("trevolankusmirado decode -d ''", folder);
  EXPECT_EQ(delimiters, (std::set<std::string>{"comma", "semicolon", "tab"}));
  const std::set<std::string> taken = ValuesOfUsageError("decode", "--delimiter");
  for (const std::string& name : delimiters) EXPECT_TRUE(taken.contains(name)) << name;
}

// What fish offers for the command line typed so far, through the completion as installed.
std::set<std::string> FishCompletions(const std::string& typed, const fs::path& folder) {
  const std::string script = "source SCRIPT; complete -C '" + typed + "' | string split -f 1 \\t";
  std::istringstream lines(
      RunInShell("HOME=. fish --no-config -c " +
                     WithPath("\"" + script + "\"", "SCRIPT",
                              fs::path(TREVO_E2E_SOURCE_DIR) / "packaging/fish-completion"),
                 folder)
          .out);
  std::set<std::string> offered;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line != ".out" && line != ".err") offered.insert(line);
  return offered;
}

// With each of `values` after "--format=" as fish writes them back.
std::set<std::string> Prefixed(const std::string& prefix, const std::set<std::string>& values) {
  std::set<std::string> prefixed;
  for (const std::string& value : values) prefixed.insert(prefix + value);
  return prefixed;
}

TEST(FishCompletion, OffersWhatTheProgramTakes) {
  if (!testing::ToolOnPath("fish")) GTEST_SKIP() << "fish is not installed";
  const testing::ScratchDir scratch;
  const fs::path folder = scratch.Path() / "user";
  fs::create_directories(folder / "dane");
  std::ofstream(folder / "lista.txt") << "315153001237\n";

  EXPECT_EQ(FishCompletions("trevolankusmirado ", folder), SubCommandsOfHelp());
  EXPECT_EQ(FishCompletions("trevolankusmirado -", folder), OptionsOfHelp("--help"));
  EXPECT_EQ(FishCompletions("trevolankusmirado decode -", folder), OptionsOfHelp("decode --help"));
  EXPECT_EQ(FishCompletions("trevolankusmirado marking -", folder),
            OptionsOfHelp("marking --help"));
  EXPECT_EQ(FishCompletions("trevolankusmirado keepers -", folder),
            OptionsOfHelp("keepers --help"));
  EXPECT_EQ(FishCompletions("trevolankusmirado decode ", folder),
            (std::set<std::string>{"dane/", "lista.txt"}));
  EXPECT_EQ(FishCompletions("trevolankusmirado decode --data ", folder),
            std::set<std::string>{"dane/"});
  // After "--" no option: it would be taken for a file.
  EXPECT_EQ(FishCompletions("trevolankusmirado decode -- -", folder), std::set<std::string>{});
  EXPECT_EQ(FishCompletions("trevolankusmirado decode -- ", folder),
            (std::set<std::string>{"dane/", "lista.txt"}));
  const std::set<std::string> formats = ValuesOfUsageError("decode", "--format");
  ASSERT_TRUE(formats.contains("jsonl")) << "the usage error could not be read";
  EXPECT_EQ(FishCompletions("trevolankusmirado decode --format ", folder), formats);
  EXPECT_EQ(FishCompletions("trevolankusmirado decode --format=", folder),
            Prefixed("--format=", formats));
  EXPECT_EQ(FishCompletions("trevolankusmirado decode --input ", folder),
            ValuesOfUsageError("decode", "--input"));
  EXPECT_EQ(FishCompletions("trevolankusmirado decode --color ", folder),
            ValuesOfUsageError("decode", "--color"));
  const std::set<std::string> taken = ValuesOfUsageError("decode", "--delimiter");
  const std::set<std::string> delimiters = FishCompletions("trevolankusmirado decode -d ", folder);
  EXPECT_EQ(delimiters, (std::set<std::string>{"comma", "semicolon", "tab"}));
  for (const std::string& name : delimiters) EXPECT_TRUE(taken.contains(name)) << name;
}

// The zsh completion read as zsh reads its specifications: the options of the section of
// `command` ("decode)" … ";;", or the top before "case"), and the values after `option`'s
// "=[…]:name:(…)".
std::string ZshSection(const std::string& command) {
  std::ifstream in(fs::path(TREVO_E2E_SOURCE_DIR) / "packaging/zsh-completion");
  std::string section;
  bool inside = command.empty();
  for (std::string line; std::getline(in, line);) {
    if (command.empty() && line.find("case $line[1]") != std::string::npos) break;
    if (!command.empty() && line == "    " + command + ")") inside = true;
    if (inside && !command.empty() && line.find(";;") != std::string::npos) break;
    if (inside) section += line + "\n";
  }
  return section;
}

std::set<std::string> ZshOptions(const std::string& section) {
  static const std::regex option(R"((?:['{,)])(--?[a-z][a-z-]*)(?=[=+\[,}]))");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), option);
       it != std::sregex_iterator(); ++it)
    found.insert((*it)[1].str());
  return found;
}

std::set<std::string> ZshValues(const std::string& section, const std::string& option) {
  const std::regex values(option + R"(=\}?'?\[[^\]]*\]:[^:]*:\(([^)]*)\))");
  std::smatch match;
  std::set<std::string> found;
  if (!std::regex_search(section, match, values)) return found;
  std::istringstream words(match[1].str());
  for (std::string word; words >> word;) found.insert(word);
  return found;
}

TEST(ZshCompletion, NamesWhatTheProgramTakes) {
  EXPECT_EQ(ZshOptions(ZshSection("")), OptionsOfHelp("--help"));
  const std::string decode = ZshSection("decode");
  EXPECT_EQ(ZshOptions(decode), OptionsOfHelp("decode --help"));
  EXPECT_EQ(ZshOptions(ZshSection("marking")), OptionsOfHelp("marking --help"));
  EXPECT_EQ(ZshOptions(ZshSection("keepers")), OptionsOfHelp("keepers --help"));
  EXPECT_EQ(ZshValues(decode, "--format"), ValuesOfUsageError("decode", "--format"));
  EXPECT_EQ(ZshValues(decode, "--input"), ValuesOfUsageError("decode", "--input"));
  EXPECT_EQ(ZshValues(decode, "--color"), ValuesOfUsageError("decode", "--color"));
  const std::set<std::string> taken = ValuesOfUsageError("decode", "--delimiter");
  const std::set<std::string> delimiters = ZshValues(decode, "--delimiter");
  EXPECT_EQ(delimiters, (std::set<std::string>{"comma", "semicolon", "tab"}));
  for (const std::string& name : delimiters) EXPECT_TRUE(taken.contains(name)) << name;
  if (!testing::ToolOnPath("zsh")) GTEST_SKIP() << "zsh is not installed";
  const testing::ScratchDir scratch;
  const ShellRun syntax =
      RunInShell(WithPath("zsh -n SCRIPT", "SCRIPT",
                          fs::path(TREVO_E2E_SOURCE_DIR) / "packaging/zsh-completion"),
                 scratch.Path());
  EXPECT_EQ(syntax.status, 0) << syntax.err;
}

// What zsh offers for the command line typed so far, through the completion as installed, in a
// live interactive zsh driven through a pseudo-terminal (tests/e2e/zsh_complete.zsh).
std::set<std::string> ZshCompletions(const std::string& typed, const fs::path& folder) {
  const fs::path functions = folder.parent_path() / "functions";
  fs::create_directories(functions);
  fs::copy_file(fs::path(TREVO_E2E_SOURCE_DIR) / "packaging/zsh-completion",
                functions / "_trevolankusmirado", fs::copy_options::overwrite_existing);
  const fs::path out = folder.parent_path() / "offered";
  const ShellRun run = RunInShell(
      WithPath(WithPath(WithPath("zsh -f DRIVER FUNCTIONS OUT", "DRIVER",
                                 fs::path(TREVO_E2E_SOURCE_DIR) / "tests/e2e/zsh_complete.zsh"),
                        "FUNCTIONS", functions),
               "OUT", out) +
          " '" + typed + "'",
      folder);
  EXPECT_EQ(run.status, 0) << typed << ": " << run.err;
  std::ifstream lines(out);
  std::set<std::string> offered;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line != "done") offered.insert(line);
  return offered;
}

TEST(ZshCompletion, OffersWhatTheProgramTakesInALiveShell) {
  if (!testing::ToolOnPath("zsh")) GTEST_SKIP() << "zsh is not installed";
  const testing::ScratchDir scratch;
  const fs::path folder = scratch.Path() / "user";
  fs::create_directories(folder / "dane");
  std::ofstream(folder / "lista.txt") << "315153001237\n";

  EXPECT_EQ(ZshCompletions("trevolankusmirado ", folder), SubCommandsOfHelp());
  EXPECT_EQ(ZshCompletions("trevolankusmirado -", folder), OptionsOfHelp("--help"));
  for (const char* command : {"decode", "marking", "keepers"}) {
    EXPECT_EQ(ZshCompletions("trevolankusmirado " + std::string(command) + " -", folder),
              OptionsOfHelp(std::string(command) + " --help"))
        << command;
  }
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode --data ", folder),
            std::set<std::string>{"dane"});
  // After "--" only files: an option there would be taken for a file.
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode -- ", folder),
            (std::set<std::string>{"dane", "lista.txt"}));
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode -- -", folder), std::set<std::string>{});
  // The values of an option, written apart from it or after "=", are those the program takes.
  const std::set<std::string> formats = ValuesOfUsageError("decode", "--format");
  ASSERT_TRUE(formats.contains("jsonl")) << "the usage error could not be read";
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode --format ", folder), formats);
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode --format=", folder), formats);
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode --input ", folder),
            ValuesOfUsageError("decode", "--input"));
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode --color=", folder),
            ValuesOfUsageError("decode", "--color"));
  EXPECT_EQ(ZshCompletions("trevolankusmirado decode -d ", folder),
            (std::set<std::string>{"comma", "semicolon", "tab"}));
}

// The list the reference's examples read: four numbers of every kind, one wrong, and a line
// that is no number.
constexpr const char* kExampleList =
    "31 51 5300 123-7\n31 81 6650 286-1\n50 80 36-81 040-8\n92 51 0042 037-9\nxx\n";

// `command` with the program of the build for "trevolankusmirado", its data the stage's.
std::string ProgramNamed(std::string command) {
  for (std::size_t at = 0; (at = command.find("trevolankusmirado", at)) != std::string::npos;) {
    const std::string program = ProgramPath().string();
    command.replace(at, 17, program);
    at += program.size();
  }
  return WithPath("export TREVOLANKUSMIRADO_DATA=STAGE; ", "STAGE", StageDir()) + command;
}

// Every command of the README's shell blocks runs as written: no usage error, a status of 0 or
// 1, in a folder holding the files they name.
TEST(Documentation, TheReadmeExamplesRun) {
  const testing::ScratchDir scratch;
  scratch.WriteFile("lista.txt", kExampleList);
  scratch.WriteFile("raport.txt", "Skład 4711: wagony 31 51 5300 123-7 i 31 81 6650 286-1.\n");
  scratch.WriteFile("skład.csv", "numer;stacja\n\"31 51 5300 123-7\";Gdynia\n");
  std::ifstream readme(fs::path(TREVO_E2E_SOURCE_DIR) / "README.md");
  bool in_shell = false;
  int commands = 0;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("```")) {
      in_shell = line == "```sh";
      continue;
    }
    if (!in_shell || line.find("trevolankusmirado ") == std::string::npos) continue;
    // Installing and the screens are tried elsewhere (the package's test).
    if (line.find("apt-get") != std::string::npos ||
        line.find("trevolankusmirado decode") == std::string::npos)
      continue;
    const std::string command = line.substr(0, line.find("  #"));
    SCOPED_TRACE(command);
    const ShellRun run = RunInShell(ProgramNamed(command), scratch.Path());
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << ": " << run.err;
    EXPECT_EQ(run.err.find("Użycie:"), std::string::npos) << run.err;
    ++commands;
  }
  EXPECT_GE(commands, 5) << "the README's examples could not be found";
}

// Every example of the reference gives the output the reference shows, in a folder holding the
// files its `cat` examples show (and the list the others read).
TEST(Documentation, TheReferenceExamplesShowWhatTheProgramWrites) {
  const testing::ScratchDir scratch;
  scratch.WriteFile("lista.txt", kExampleList);
  std::ifstream reference(fs::path(TREVO_E2E_SOURCE_DIR) / "doc/reference.md");
  std::vector<std::string> block;
  bool in_console = false;
  int compared = 0;
  // Runs the commands of a console block, each against the lines shown under it.
  const auto check = [&] {
    for (std::size_t at = 0; at < block.size();) {
      std::string command = block[at].substr(2);
      ++at;
      while (command.ends_with("|") && at < block.size()) command += "\n" + block[at++];
      std::string shown;
      while (at < block.size() && !block[at].starts_with("$ ")) shown += block[at++] + "\n";
      if (command.starts_with("cat ")) {
        scratch.WriteFile(command.substr(4), shown);
        continue;
      }
      SCOPED_TRACE(command);
      const ShellRun run = RunInShell(ProgramNamed(command), scratch.Path());
      EXPECT_EQ(run.out, shown) << run.err;
      ++compared;
    }
  };
  for (std::string line; std::getline(reference, line);) {
    if (line.starts_with("```")) {
      if (in_console) check();
      in_console = line == "```console";
      block.clear();
      continue;
    }
    if (in_console) block.push_back(line);
  }
  EXPECT_GE(compared, 8) << "the reference's examples could not be found";
}

}  // namespace
}  // namespace trevo::e2e
