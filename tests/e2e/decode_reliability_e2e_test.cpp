// The decode command against what scripts and users throw at it, through the real program: each
// exit status, outputs that cannot be written, its own output as its input, long lines that a
// list skips, a long list under a memory limit, and signals in the middle of a run into a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/address_space.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kListLength = 3000;
constexpr int kRandomLength = 100000;

// A folder to run in: bazy/ beside the list, a folder without bazy/, and one whose zarz.txt is a
// pipe; made once, as no case changes them.
class DecodeFolder {
 public:
  DecodeFolder() : dir_("decode-reliability") {
    fs::copy(StageDir() / "bazy", Path() / "bazy", fs::copy_options::recursive);
    fs::create_directory(Path() / "puste");
    fs::create_directory(Path() / "potok");
    fs::copy(StageDir() / "bazy", Path() / "potok" / "bazy", fs::copy_options::recursive);
    fs::remove(Path() / "potok" / "bazy" / "zarz.txt");
    ::mkfifo((Path() / "potok" / "bazy" / "zarz.txt").c_str(), 0644);
    // zarz.txt with its CRs dropped, as a careless copy leaves it.
    fs::create_directory(Path() / "lf");
    fs::copy(StageDir() / "bazy", Path() / "lf" / "bazy", fs::copy_options::recursive);
    std::ifstream crlf(StageDir() / "bazy" / "zarz.txt", std::ios::binary);
    std::ofstream lf(Path() / "lf" / "bazy" / "zarz.txt", std::ios::binary | std::ios::trunc);
    for (char c; crlf.get(c);)
      if (c != '\r') lf.put(c);
    // Random digits of every kind: as many items as the data has, and their JSON.
    std::ofstream random(Path() / "losowe.txt");
    unsigned long long state = 19;
    for (int i = 0; i < kRandomLength; ++i) {
      std::string number;
      for (int digit = 0; digit < 12; ++digit) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        number += static_cast<char>('0' + (state >> 33) % 10);
      }
      random << number << "\n";
    }
    std::ofstream list(Path() / "lista.txt");
    // Freight numbers of many series, about one in ten with a right check digit.
    for (int i = 0; i < kListLength; ++i)
      list << "3151" << 5000 + (i * 7) % 4000 << 100 + i % 900 << i % 10 << "\n";
  }
  const fs::path& Path() const { return dir_.Path(); }
  fs::path List() const { return Path() / "lista.txt"; }

 private:
  TempDir dir_;
};

const DecodeFolder& Folder() {
  static const DecodeFolder folder;
  return folder;
}

ShellRun RunDecodeCommand(const std::string& command) {
  return RunInShell(WithPath(command, "PROG", ProgramPath()), Folder().Path());
}

struct StatusCase {
  StatusCase(const char* name_, std::string command_, int status_, std::string message_,
             std::string output_ = "", bool needs_plain_build_ = false)
      : name(name_),
        command(std::move(command_)),
        status(status_),
        message(std::move(message_)),
        output(std::move(output_)),
        needs_plain_build(needs_plain_build_) {}

  const char* name;
  std::string command;  // PROG stands for the program
  int status;
  std::string message;  // found on standard error; "" for nothing there at all
  std::string output;   // found on standard output; "" for anything
  bool needs_plain_build;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name << ": " << c.command;
}

const std::string kNoRoom = "trevolankusmirado: nie można pisać na standardowe wyjście: ";
// The status of the program in a pipeline, kept where the shell would lose it.
const std::string kKeptStatus = "; echo $? >.status";
const std::string kKeptStatusExit = "; exit $(cat .status)";

const StatusCase kStatusCases[] = {
    // One meaning per status.
    {"AllRight", "PROG decode 315153001237", 0, "", "31 51 530 0 123 - 7\n"},
    {"WrongCheckDigit", "PROG decode 315153001238", 1, "", "niepoprawna(7)"},
    {"LineThatIsNoNumber", "echo x | PROG decode", 1,
     "trevolankusmirado: (standardowe wejście):1: „x” to ani"},
    {"UnknownOption", "PROG decode --bogus 315153001237", 2,
     "trevolankusmirado: nieznana opcja „--bogus”\n"},
    {"NumbersWithoutTheCommand", "PROG 31 51", 2, "zbędne argumenty „31”, „51”"},
    {"DataWithoutAFolder", "PROG decode 315153001237 --data", 2,
     "opcja „--data” wymaga nazwy katalogu"},
    {"DataEqualsNothing", "PROG decode --data= 315153001237", 2,
     "opcja „--data” z pustą nazwą katalogu"},
    {"DataNamedEmpty", "PROG decode --data '' 315153001237", 2,
     "trevolankusmirado: opcja „--data” z pustą nazwą katalogu\n"
     "Więcej: „trevolankusmirado decode --help”.\n"},
    {"MarkingDataNamedEmpty", "PROG marking --data '' Eaos", 2,
     "trevolankusmirado: opcja „--data” z pustą nazwą katalogu\n"},
    {"MarkingDataEqualsNothing", "PROG marking --data= Eaos", 2,
     "opcja „--data” z pustą nazwą katalogu"},
    {"InputIsOutput",
     "cp lista.txt kopia.txt && PROG decode <kopia.txt >>kopia.txt" + kKeptStatus +
         "; cmp -s lista.txt kopia.txt || echo changed" + kKeptStatusExit,
     2, "trevolankusmirado: standardowe wyjście to ten sam plik co standardowe wejście", ""},
    {"InputIsOutputThroughADash",
     "cp lista.txt kopia.txt && PROG decode 315153001237 - <kopia.txt 1<>kopia.txt" + kKeptStatus +
         "; cmp -s lista.txt kopia.txt || echo changed" + kKeptStatusExit,
     2, "ten sam plik", ""},
    {"InputIsOutputAsAFileOperand",
     "cp lista.txt kopia.txt && PROG decode kopia.txt >>kopia.txt" + kKeptStatus +
         "; cmp -s lista.txt kopia.txt || echo changed" + kKeptStatusExit,
     2, "wyjście to ten sam plik co kopia.txt"},
    {"NoReferenceFolder", "PROG decode --data puste 315153001237", 3,
     "bazy: No such file or directory (Runtime error 003 at 0003:0010)\n"},
    {"ReferenceFileThatIsAPipe", "PROG decode --data potok 315153001237", 3,
     "zarz.txt: to nie jest zwykły plik, tylko urządzenie, potok lub gniazdo (Runtime error 005 "
     "at 0003:0020)\n"},
    // A file whose every lookup would fail is a data failure before anything is decoded.
    {"ReferenceFileWithoutCrLf",
     "PROG decode --data lf --format short 315153001237 315153001237 >out-lf.txt" + kKeptStatus +
         "; wc -c <out-lf.txt" + kKeptStatusExit,
     3,
     "trevolankusmirado: plik danych lf/bazy/zarz.txt ma wiersze zakończone samym LF, a nie CR "
     "LF",
     "0\n"},
    // The file -o names is replaced by a run that finished, and only then: a failed run leaves
    // it as it was and nothing beside it. "ls -A | grep -c" counts what is left behind.
    {"OutputFileKeptOnAUsageError",
     "echo keep >o1.txt && printf 'numer;stacja\\n315153001237;Gdynia\\n' >o1.csv && PROG "
     "decode --column nope -o o1.txt o1.csv" +
         kKeptStatus + "; cat o1.txt; ls -A | grep -c '^\\.o1'" + kKeptStatusExit,
     2, "o1.csv: w nagłówku arkusza nie ma kolumny „nope”", "keep\n0\n"},
    {"OutputFileKeptOnADataFailure",
     "echo keep >o2.txt && PROG decode --data puste -o o2.txt 315153001237" + kKeptStatus +
         "; cat o2.txt; ls -A | grep -c '^\\.o2'" + kKeptStatusExit,
     3, "bazy: No such file or directory", "keep\n0\n"},
    {"WorkbookNotLeftOnADataFailure",
     "PROG decode --data puste --format xlsx -o o3.xlsx 315153001237" + kKeptStatus +
         "; ls -A | grep -c 'o3'" + kKeptStatusExit,
     3, "bazy: No such file or directory", "0\n"},
    {"OutputFileReplacedByAFinishedRun",
     "echo keep >o4.txt && chmod 640 o4.txt && ln -sf o4.txt o4-link.txt && PROG decode --format "
     "short -o o4-link.txt 315153001237 && cat o4.txt && stat -c '%A' o4.txt o4-link.txt && "
     "{ ls -A | grep -c '^\\.o4' || :; }",
     0, "",
     "31 51 5300 123-7  poprawny  Eaos  węglarka zwykła  Polska; dawniej zarząd PKP\n"
     "-rw-r-----\nlrwxrwxrwx\n0\n"},
    {"OutputFileKeptWhenASignalEndsTheRun",
     "echo keep >o5.txt && mkfifo o5.fifo && { { echo 315153001237; sleep 2; } >o5.fifo & } && "
     "{ PROG decode -o o5.txt o5.fifo & p=$!; sleep 0.5; kill -TERM $p; wait $p; echo $? "
     ">.status; cat o5.txt; ls -A | grep -c '^\\.o5'; rm o5.fifo; } 2>/dev/null" +
         kKeptStatusExit,
     128 + SIGTERM, "", "keep\n0\n"},
    // What is no regular file is written as the shell's ">" writes it: never emptied or renamed.
    {"OutputToTheNullDevice", "PROG decode -o /dev/null 315153001237", 0, ""},
    {"OutputToAPipeByItsName", "PROG decode --format short -o /dev/stdout 315153001237 | cat", 0,
     "", "31 51 5300 123-7  poprawny"},
    {"OutputToAFifo",
     "mkfifo o6.fifo && { cat o6.fifo >o6.txt & } && PROG decode --format short -o o6.fifo "
     "315153001237 && wait && cat o6.txt; rm -f o6.fifo",
     0, "", "31 51 5300 123-7  poprawny"},
    {"OutputToAFullDeviceNamesIt", "PROG decode -o /dev/full 315153001237", 101,
     "trevolankusmirado: nie można pisać do pliku wyjścia /dev/full: No space left on device\n"},
    // An output that is a data file would destroy what the run reads.
    {"OutputThatIsADataFile",
     "mkdir -p o7 && cp -r bazy o7/ && PROG decode --data o7 -o o7/bazy/zarz.txt 315153001237" +
         kKeptStatus + "; cmp bazy/zarz.txt o7/bazy/zarz.txt && echo same" + kKeptStatusExit,
     2, "wyjście to plik danych o7/bazy/zarz.txt; dekodowanie zniszczyłoby dane", "same\n"},
    // A sheet's rows and a list's lines in one table would misalign: refused before anything
    // is written, whichever comes first.
    {"ListAndSheetInOneTable",
     "echo 315153001237 >m1.txt && printf 'numer;stacja\\n315153001237;Gdynia\\n' >m1.csv && "
     "PROG decode --format csv m1.txt m1.csv >m1.out" +
         kKeptStatus + "; wc -c <m1.out" + kKeptStatusExit,
     2,
     "trevolankusmirado: arkusz m1.csv i m1.txt nie zmieszczą się w jednej tabeli (komórki "
     "arkusza mają swoje kolumny, numer z listy lub argumentu jedną); zdekoduj je osobno\n",
     "0\n"},
    {"SheetAndArgumentInOneWorkbook",
     "printf 'numer;stacja\\n315153001237;Gdynia\\n' >m2.csv && PROG decode --format xlsx -o "
     "m2.xlsx m2.csv 315153001237" +
         kKeptStatus + "; ls -A | grep -c m2.xlsx" + kKeptStatusExit,
     2, "arkusz m2.csv i 315153001237 nie zmieszczą się w jednej tabeli", "0\n"},
    {"SheetsWithDifferentHeadersInOneTable",
     "printf 'numer;stacja\\n315153001237;Gdynia\\n' >m4.csv && printf "
     "'numer;stacja;tor\\n315153001237;Gdynia;3\\n' >m4b.csv && PROG decode --format tsv m4.csv "
     "m4b.csv >m4.out" +
         kKeptStatus + "; wc -c <m4.out" + kKeptStatusExit,
     2,
     "trevolankusmirado: arkusze m4.csv i m4b.csv nie zmieszczą się w jednej tabeli: kolumn: 2 "
     "(m4.csv) i 3 (m4b.csv); zdekoduj je osobno\n",
     "0\n"},
    // Standard input is read once: what was read of it to tell its columns is decoded too.
    {"SheetsWithOneHeaderShareATable",
     "printf 'numer;stacja\\n315153001237;Gdynia\\n' >m5.csv && PROG decode --format csv "
     "--input csv m5.csv - <m5.csv | cut -d , -f 1-3",
     0, "",
     "numer,stacja,number\n315153001237,Gdynia,315153001237\n"
     "315153001237,Gdynia,315153001237\n"},
    // A faulty first row has no cells: the sheet's width comes from the first row that has.
    {"FaultyFirstRowSetsNoWidth",
     "{ printf '%01100d\\n' 0 | tr 0 ';'; echo '315153001237;Gdynia'; } >m6.csv && PROG decode "
     "--format csv m6.csv | cut -d , -f 1-3",
     0, "m6.csv:1: wiersz arkusza ma ponad 1024 komórki",
     "column_1,column_2,number\n,,\n315153001237,Gdynia,315153001237\n"},
    // Beyond a sheet's limits the workbook is not written, the user's file is kept, and the
    // limit is said.
    {"WorkbookCellBeyondItsLimit",
     "echo keep >m3.xlsx && { printf 'numer;uwagi\\n315153001237;'; head -c 40000 /dev/zero | "
     "tr '\\0' a; echo; } >m3.csv && PROG decode --format xlsx -o m3.xlsx m3.csv" +
         kKeptStatus + "; cat m3.xlsx; ls -A | grep -c '^\\.m3'" + kKeptStatusExit,
     101, "trevolankusmirado: nie można zapisać skoroszytu m3.xlsx: komórka ma ponad 32 767 znaków",
     "keep\n0\n"},
    // A sheet saved by a Polish Excel is CP1250: read as such, said once, the workbook opens;
    // refused as UTF-8 when asked, the output untouched; a list's line of no UTF-8 escaped.
    {"Cp1250SheetMakesAWorkbookThatOpens",
     "printf 'Numer;Stacja\\r\\n31 51 5300 123-7;Gda\\361sk\\r\\n' >e1.csv && PROG decode "
     "--format xlsx -o e1.xlsx e1.csv && python3 -c 'import zipfile, xml.dom.minidom as m; "
     "z = zipfile.ZipFile(\"e1.xlsx\"); [m.parseString(z.read(n)) for n in z.namelist() if "
     "n.endswith(\".xml\")]; print(\"Gdańsk\" in z.read(\"xl/worksheets/sheet1.xml\").decode())'",
     0, "e1.csv: bajty spoza UTF-8 wyglądają na CP1250", "True\n"},
    {"Cp1250SheetRefusedAsUtf8",
     "echo keep >e2.txt && printf 'Numer;Stacja\\n31 51 5300 123-7;Gda\\361sk\\n' >e2.csv && "
     "PROG decode --encoding utf-8 --format csv -o e2.txt e2.csv" +
         kKeptStatus + "; cat e2.txt; ls -A | grep -c '^\\.e2'" + kKeptStatusExit,
     4, "e2.csv:2: kolumna 2 („Stacja”): bajt \\xF1 nie jest znakiem UTF-8", "keep\n0\n"},
    {"ListLineOfNoUtf8Escaped",
     "printf '31 51 5300 123-7 Gda\\361sk\\n' | PROG decode --encoding utf-8 --format csv >e3.csv" +
         kKeptStatus + R"(; python3 -c 'print(open("e3.csv", "rb").read().decode().split()[5])')" +
         kKeptStatusExit,
     1, "(standardowe wejście):1: bajty, które nie są tekstem", "Gda\\xF1sk,"},
    {"InputThatIsADirectory", "PROG decode <.", 4, "standardowe wejście to katalog"},
    {"InputClosed", "PROG decode <&-", 4, "Bad file descriptor"},
    {"OutputFull", "PROG decode 315153001237 >/dev/full", 101, kNoRoom + "No space left on device"},
    {"OutputClosed", "PROG decode 315153001237 >&-", 101, kNoRoom + "Bad file descriptor"},
    // A reader that goes away ends the run as it ends cat: by SIGPIPE, or, where that is
    // ignored, by the failed write.
    {"PipeClosedEarly",
     "{ PROG decode <lista.txt" + kKeptStatus + "; } | head -c 1 >/dev/null" + kKeptStatusExit,
     128 + SIGPIPE, ""},
    {"PipeClosedEarlyWithSigpipeIgnored",
     "trap '' PIPE; { PROG decode <lista.txt" + kKeptStatus + "; } | head -c 1 >/dev/null" +
         kKeptStatusExit,
     101, kNoRoom + "Broken pipe"},
    {"HelpIntoAFullOutput", "PROG --help >/dev/full", 101, kNoRoom + "No space left on device"},
    {"VersionIntoAFullOutput", "PROG --version >/dev/full", 101, kNoRoom + "No space"},
    {"DecodeHelpIntoAFullOutput", "PROG decode --help >/dev/full", 101, kNoRoom + "No space"},
    {"HelpIntoAClosedOutput", "PROG --help >&-", 101, kNoRoom + "Bad file descriptor"},
    // A rule of "=", a long Polish comment and a line of blanks are skipped, not too long.
    {"LongSkippedLines",
     R"({ printf '# '; printf '%300s\n' '' | tr ' ' '='; printf '#'; printf '%130s\n' '' | )"
     R"(sed 's/ /ą/g'; printf '%300s\r\n' ''; echo 315153001237; } | PROG decode)",
     0, "", "31 51 530 0 123 - 7\n"},
    {"ByteOrderMark", R"(printf '\357\273\277315153001237\n' | PROG decode)", 0, "", "123 - 7\n"},
    // Memory stays flat for any input: a million lines that are no number, and a list of
    // random numbers of every kind, each as JSON within 9 MiB above the program's start.
    {"BadLinesUnderAMemoryLimit",
     "yes x | head -n 1000000 | (ulimit -v START+9216; PROG decode --json 2>/dev/null" +
         kKeptStatus + ") | tail -n 1" + kKeptStatusExit,
     1, "", R"({"type":"error","version":1,"line":1000000,"input":"x","error":{"fault":"word")",
     true},
    {"NumbersUnderAMemoryLimit",
     "(ulimit -v START+9216; PROG decode --json <losowe.txt 2>/dev/null" + kKeptStatus +
         ") | tail -n 1" + kKeptStatusExit,
     1, "", ",\"line\":" + std::to_string(kRandomLength) + ",", true},
    // Memory that runs out is told, after the whole records made before, with its own status:
    // never an abort. (Below what the list needs: it runs whole within 9 MiB above the start.)
    {"OutOfMemoryIsToldAfterWholeRecords",
     "(ulimit -v START+2048; PROG decode --json <losowe.txt >oom.json)" + kKeptStatus +
         "; { [ ! -s oom.json ] || tail -n 1 oom.json | python3 -c 'import json, sys; "
         "json.load(sys.stdin)'; } && echo whole" +
         kKeptStatusExit,
     8, "trevolankusmirado: brak pamięci: zapisano numery zdekodowane do tej chwili", "whole\n",
     true},
    // The summary alone writes nothing a number, and keeps nothing for it either.
    {"SummaryAloneUnderAMemoryLimit",
     "yes 315153001237 | head -n 2000000 | (ulimit -v START+9216; PROG decode --format summary)", 0,
     "", " ■ Numery przeczytane: 2000000\n", true},
};

class DecodeStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DecodeStatus, EndsAsDocumented) {
  const StatusCase& c = GetParam();
#if defined(TREVO_E2E_SANITIZED)
  // The sanitizers reserve terabytes of address space, which no limit on it allows.
  if (c.needs_plain_build) GTEST_SKIP() << "an address-space limit under a sanitizer";
#endif
  const ShellRun run = RunDecodeCommand(WithStartLimits(c.command));
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.message.empty())
    EXPECT_EQ(run.err, "");
  else
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(c.output), std::string::npos) << run.out.substr(0, 2000);
  EXPECT_EQ(run.out.find("changed"), std::string::npos) << "the input file was written to";
}

INSTANTIATE_TEST_SUITE_P(Runs, DecodeStatus, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& p) {
                           return std::string(p.param.name);
                         });

// From a folder whose name is longer than the system lets a program ask for (PATH_MAX), the
// outputs land where the user said, beside the user, and the data is read from its folder.
TEST(DecodeFromALongPath, WritesWhereTheUserSaid) {
  const ShellRun run = RunDecodeCommand(
      "top=$PWD; part=$(printf '%0200d' 0); mkdir długa && cd długa && for i in $(seq 22); do "
      "mkdir $part && cd -P $part || exit 9; done; [ ${#PWD} -gt 4096 ] || exit 8; "
      "PROG decode --data \"$top\" --format xlsx -o out.xlsx 315153001237 && "
      "PROG decode --data \"$top\" --format short -o out.txt 315153001237; status=$?; "
      "head -c 2 out.xlsx; head -c 16 out.txt; ls \"$top\"/out.* 2>/dev/null; cd \"$top\" && rm "
      "-rf długa; "
      "exit $status");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "PK31 51 5300 123-7") << run.err;
}

// A workbook without room for it (a file size limit, a small file system) is not written, the
// user's file is kept, nothing is left beside it, and one message in Polish says so: none of
// the library's own lines.
TEST(DecodeWorkbook, WithoutRoomIsNotWritten) {
  const struct {
    const char* name;
    std::string command;  // OUT for the workbook's folder
  } cases[] = {
      // The file size limit counts 512-byte blocks in sh.
      {"file size limit",
       "(trap '' XFSZ; ulimit -f 512; PROG decode --format xlsx -o OUT/w.xlsx "
       "lista.txt)"},
      {"small file system, few rows",
       "yes 315153001237 | head -n 200 | PROG decode --format xlsx -o OUT/w.xlsx"},
      {"small file system, many rows",
       "yes 315153001237 | head -n 20000 | PROG decode --format xlsx -o OUT/w.xlsx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool mounted = std::string_view(c.name).starts_with("small");
    const std::string folder = mounted ? "room" : "limit";
    const std::string mount =
        "mount -t tmpfs -o size=256k tmpfs " + folder + " 2>/dev/null || exit 77; ";
    std::string command = c.command;
    for (std::size_t at; (at = command.find("OUT")) != std::string::npos;)
      command.replace(at, 3, folder);
    std::string script = "mkdir -p " + folder + " && ";
    if (mounted) script += mount;
    script += "echo keep >" + folder + "/w.xlsx && ";
    script += command;
    script += "; status=$?; cat " + folder + "/w.xlsx; ls -A ";
    script += folder + " | wc -l; ";
    script += (mounted ? "umount " : "rm -r ") + folder + "; exit $status";
    const ShellRun run = RunDecodeCommand(script);
    if (run.status == 77) {
      std::cout << "[  SKIPPED ] " << c.name << ": no tmpfs can be mounted here\n";
      continue;
    }
    EXPECT_EQ(run.status, 101) << run.err;
    EXPECT_EQ(run.out, "keep\n1\n");
    EXPECT_TRUE(run.err.starts_with("trevolankusmirado: nie można zapisać skoroszytu " + folder +
                                    "/w.xlsx: "))
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find("[ERROR]"), std::string::npos) << run.err;
  }
  // The limit that cuts the sheet leaves a zip the library calls written: the check says why.
  const ShellRun cut = RunDecodeCommand(
      "mkdir -p cut && (trap '' XFSZ; ulimit -f 512; PROG decode --format xlsx -o cut/w.xlsx "
      "lista.txt); status=$?; rm -r cut; exit $status");
  EXPECT_NE(
      cut.err.find("w.xlsx: zapisany skoroszyt jest niepełny (część "
                   "„xl/worksheets/sheet1.xml” jest ucięta); zwykle brakuje miejsca na dysku"),
      std::string::npos)
      << cut.err;
}

struct Ended {
  int signal = 0;  // the signal that ended the program, or 0
  std::string out;
};

// The program decoding the list into a pipe the test reads: `before` bytes are taken, so that
// the program is left waiting to write the rest, then `signal_number` comes, and the rest is
// read to the end. `ignored`: the program is started with the signal ignored, as nohup or a
// shell's background job starts it.
Ended DecodeInterrupted(const std::vector<std::string>& arguments, std::size_t before,
                        int signal_number, bool ignored = false) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> words = {ProgramPath().string(), "decode"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (ignored) ::signal(signal_number, SIG_IGN);
    const int list = ::open(Folder().List().c_str(), O_RDONLY);
    const int null = ::open("/dev/null", O_WRONLY);
    if (list < 0 || null < 0 || ::dup2(list, 0) < 0 || ::dup2(pipe_fds[1], 1) < 0 ||
        ::dup2(null, 2) < 0 || ::chdir(Folder().Path().c_str()) != 0)
      ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  Ended ended;
  std::array<char, 4096> block;
  ssize_t got = 0;
  while (ended.out.size() < before && (got = ::read(pipe_fds[0], block.data(), block.size())) > 0)
    ended.out.append(block.data(), static_cast<std::size_t>(got));
  // A reader that takes nothing, before the signal or for a while after it: the program fills
  // the pipe, waits, and ends while nobody reads.
  if (before == 0) std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ::kill(child, signal_number);
  if (before == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  while ((got = ::read(pipe_fds[0], block.data(), block.size())) > 0)
    ended.out.append(block.data(), static_cast<std::size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  return ended;
}

// SIGTERM, SIGINT and SIGHUP end a run by themselves, and what went out ends on a whole record:
// a beginning of the whole run's output, cut where a number's text or JSON line ends.
TEST(DecodeSignals, EndTheRunOnAWholeRecord) {
  for (const bool json : {false, true}) {
    const std::vector<std::string> arguments =
        json ? std::vector<std::string>{"--json"} : std::vector<std::string>{};
    const ShellRun whole =
        RunDecodeCommand(std::string("PROG decode ") + (json ? "--json" : "") + " <lista.txt");
    ASSERT_EQ(whole.status, 1) << whole.err;
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
      for (const std::size_t before :
           {std::size_t{1}, std::size_t{100'000}, std::size_t{300'001}}) {
        SCOPED_TRACE(testing::Message() << (json ? "json" : "text") << ", signal " << signal_number
                                        << " after " << before << " bytes");
        const Ended ended = DecodeInterrupted(arguments, before, signal_number);
        EXPECT_EQ(ended.signal, signal_number);
        ASSERT_LT(ended.out.size(), whole.out.size()) << "the run was over before the signal";
        ASSERT_EQ(whole.out.substr(0, ended.out.size()), ended.out);
        EXPECT_TRUE(ended.out.ends_with('\n')) << ended.out.substr(ended.out.size() - 200);
        // A number's text is followed by the blank line before the next.
        if (!json) {
          EXPECT_EQ(whole.out[ended.out.size()], '\n');
        }
      }
    }
  }
}

// A signal that whoever started the run ignores stays ignored: the run goes on to its end.
TEST(DecodeSignals, IgnoredByTheCallerLeaveTheRunToItsEnd) {
  const ShellRun whole = RunDecodeCommand("PROG decode <lista.txt");
  ASSERT_EQ(whole.status, 1) << whole.err;
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(testing::Message() << "signal " << signal_number);
    const Ended ended = DecodeInterrupted({}, 100'000, signal_number, true);
    EXPECT_EQ(ended.signal, 0);
    EXPECT_EQ(ended.out.size(), whole.out.size());
    EXPECT_TRUE(ended.out == whole.out);
  }
}

// A reader that has read nothing when the signal comes finds whole records in the pipe, in
// every format: the program writes into a pipe no more whole records than it has room for.
TEST(DecodeSignals, AStalledReaderFindsWholeRecords) {
  const struct {
    const char* format;
    bool blank_line_after;  // the text's records are parted by a blank line
  } formats[] = {{"text", true}, {"short", false}, {"csv", false}, {"json", false}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.format);
    const std::string option = std::string("--format=") + f.format;
    const ShellRun whole = RunDecodeCommand("PROG decode " + option + " <lista.txt");
    ASSERT_EQ(whole.status, 1) << whole.err;
    const Ended ended = DecodeInterrupted({option}, 0, SIGTERM);
    EXPECT_EQ(ended.signal, SIGTERM);
    ASSERT_LT(ended.out.size(), whole.out.size()) << "the run was over before the signal";
    ASSERT_GT(ended.out.size(), 0u) << "nothing was written before the signal";
    ASSERT_EQ(whole.out.substr(0, ended.out.size()), ended.out);
    EXPECT_TRUE(ended.out.ends_with('\n')) << ended.out.substr(ended.out.size() - 200);
    if (f.blank_line_after) {
      EXPECT_EQ(whole.out[ended.out.size()], '\n');
    }
  }
}

// Waiting for a line that does not come, the run ends on the signal too.
TEST(DecodeSignals, EndARunWaitingForInput) {
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SessionOptions options;
    options.arguments = {"decode"};
    PtySession session(options);
    session.Type("315153001237\r");
    ASSERT_TRUE(session.WaitUntil([&] {
      return session.ScreenText().find("123 - 7") != std::string::npos;
    })) << session.ScreenText();
    session.Signal(signal_number);
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "signal " << signal_number;
    EXPECT_EQ(status->signal, signal_number);
  }
}

}  // namespace
}  // namespace trevo::e2e
