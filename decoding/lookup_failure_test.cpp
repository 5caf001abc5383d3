/*
 * Runs reference lookups that are made to fail and checks that the process ends with the right
 * exit code and report. A case first arranges its "bazy" in a scratch directory, in the test's own
 * process. The lookup then runs in a child, since a failure terminates the process it happens in,
 * and the parent compares the child's exit code and output. Dropped privileges and the descriptor
 * limit would also hinder the test itself, so they are applied inside the child only. A last test
 * runs a lookup that succeeds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "console/cp852.h"
#include "console/runtime_error.h"
#include "decoding/reference_items.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/work_area_fixture.h"

namespace trevo {
namespace {

using testing::RunInChild;
using testing::ScratchDir;

// Ends a child whose privileges could not be dropped: it leaves without printing a report, so the
// comparison with the expected one fails instead of passing by accident.
constexpr int kBodyFailedToSetUp = 223;

enum class Lookup { kSingle, kPair };

struct FailureCase {
  const char* name;
  // Runs in the parent before the child starts, so what it puts on disk is there for the lookup.
  std::function<void(const ScratchDir&)> arrange;
  Lookup lookup;
  // Also steers the child: kTooManyOpenFiles makes the test body lower the descriptor limit before
  // the lookup.
  int exit_code;
  std::string report;
  bool without_privileges = false;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr auto kAdministrationLabel = " ■ Zarząd:"_cp852;
constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kHeatingLabel = " ■ Ogrzewanie:"_cp852;

// Both forms look for code "51", the key of the record WithReferenceFile writes, so without an
// arranged obstacle there is a record to be found.
void RunLookup(ItemSink& sink, Lookup lookup) {
  if (lookup == Lookup::kSingle)
    LookupReference(sink, {Field::kCountry, kAdministrationLabel.view()}, "51", "zarz.txt");
  else
    LookupReferencePair(sink, {Field::kSpeed, kSpeedLabel.view()},
                        {Field::kHeating, kHeatingLabel.view()}, "51", "zarz.txt");
}

// Permissions do not hold for root: a test run as root drops to the user "nobody" in the child,
// with the scratch directory opened up so that only the arranged denial applies.
void DropPrivileges(const ScratchDir& dir) {
  if (::geteuid() != 0) return;
  ::chmod(dir.Path().c_str(), 0755);
  // The group goes first: once the user is no longer root, the process may not change its group.
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kBodyFailedToSetUp);
}

// The lowest free descriptor becomes the limit's last one: "bazy" still opens, its file not.
void LeaveOneDescriptor() {
  // RLIMIT_NOFILE is one above the highest descriptor allowed. With 3 as the lowest free one the
  // limit becomes 4: descriptor 3 can still be handed out, and a further open fails.
  const int lowest_free = testing::LowestFreeDescriptor();
  const rlimit limit{static_cast<rlim_t>(lowest_free + 1), static_cast<rlim_t>(lowest_free + 1)};
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

class LookupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LookupFailure, EndsTheProgramWithTheReport) {
  const FailureCase& c = GetParam();
  ScratchDir dir;
  c.arrange(dir);
  const testing::ChildOutcome outcome = RunInChild([&] {
    // Made before the descriptor limit: the sanitizers' first type check opens files itself.
    testing::FakeTerminal terminal;
    Console console(terminal);
    ConsoleSink sink(console);
    if (c.without_privileges) DropPrivileges(dir);
    if (c.exit_code == kTooManyOpenFiles) LeaveOneDescriptor();
    RunLookup(sink, c.lookup);
  });
  // A closed "bazy" would keep the scratch directory from being removed.
  std::error_code ignored;
  // Errors are ignored because some cases have no "bazy" at all.
  std::filesystem::permissions(dir.Path() / "bazy", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  EXPECT_EQ(outcome.exit_code, c.exit_code);
  EXPECT_EQ(outcome.output, c.report + "\n");
}

void WithReferenceFile(const ScratchDir& dir) {
  dir.WriteFile("bazy/zarz.txt", "51;PKP\r\n");
}

// The reports follow a pattern: after "at", 0003 stands for the single lookup and 0004 for the
// pair; the last group is 0010 when the directory cannot be entered, 0020 when the file cannot be
// opened and 0030 when reading it fails.
INSTANTIATE_TEST_SUITE_P(
    Steps, LookupFailure,
    ::testing::Values(
        FailureCase{"NoReferenceDirectory", [](const ScratchDir&) {}, Lookup::kSingle,
                    kPathNotFound, "Runtime error 003 at 0003:0010."},
        FailureCase{"ReferenceDirectoryIsAFile",
                    [](const ScratchDir& d) { d.WriteFile("bazy", "51;PKP\r\n"); }, Lookup::kSingle,
                    kPathNotFound, "Runtime error 003 at 0003:0010."},
        FailureCase{"FileMissing", [](const ScratchDir& d) { d.MakeDir("bazy"); }, Lookup::kSingle,
                    kFileNotFound, "Runtime error 002 at 0003:0020."},
        FailureCase{"FileIsADirectory", [](const ScratchDir& d) { d.MakeDir("bazy/zarz.txt"); },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0020."},
        // Neither blocks the open nor is read: refused as a directory is.
        FailureCase{"FileIsAPipe",
                    [](const ScratchDir& d) {
                      d.MakeDir("bazy");
                      ::mkfifo("bazy/zarz.txt", 0644);
                    },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0020."},
        FailureCase{"FileIsADevice",
                    [](const ScratchDir& d) {
                      // /dev/zero never reports an end, so a lookup that read it to the end would
                      // not finish.
                      d.MakeDir("bazy");
                      std::filesystem::create_symlink("/dev/zero", d.Path() / "bazy/zarz.txt");
                    },
                    Lookup::kPair, kAccessDenied, "Runtime error 005 at 0004:0020."},
        FailureCase{"FileIsASocket",
                    [](const ScratchDir& d) {
                      d.MakeDir("bazy");
                      sockaddr_un address{};
                      address.sun_family = AF_UNIX;
                      // A relative path fits easily into sun_path, a short fixed array; it reaches
                      // the scratch directory only while that is the current one.
                      std::strcpy(address.sun_path, "bazy/zarz.txt");
                      // bind creates the socket's file, and closing the descriptor does not remove
                      // it, so the child still finds it.
                      const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
                      ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address),
                                       sizeof address),
                                0);
                      ::close(listening);
                    },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0020."},
        FailureCase{"NoDescriptorLeft", WithReferenceFile, Lookup::kSingle, kTooManyOpenFiles,
                    "Runtime error 004 at 0003:0020."},
        FailureCase{"FileUnreadable",
                    [](const ScratchDir& d) {
                      WithReferenceFile(d);
                      ::chmod("bazy/zarz.txt", 0);
                    },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0020.", true},
        FailureCase{"ReferenceDirectoryUnreadable",
                    [](const ScratchDir& d) {
                      // The file is written while the directory still admits it; the mode is taken
                      // away last.
                      WithReferenceFile(d);
                      ::chmod("bazy", 0);
                    },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0010.", true},
        // Listed but not searched: entering it fails, before any of its files is tried.
        FailureCase{"ReferenceDirectoryNotSearchable",
                    [](const ScratchDir& d) {
                      WithReferenceFile(d);
                      ::chmod("bazy", 0644);
                    },
                    Lookup::kSingle, kAccessDenied, "Runtime error 005 at 0003:0010.", true},
        // Memory of the process at address 0 is a file whose every read fails.
        FailureCase{"ReadFails",
                    [](const ScratchDir& d) {
                      d.MakeDir("bazy");
                      std::filesystem::create_symlink("/proc/self/mem", d.Path() / "bazy/zarz.txt");
                    },
                    Lookup::kSingle, kDiskReadError, "Runtime error 100 at 0003:0030."},
        FailureCase{"PairFileMissing", [](const ScratchDir& d) { d.MakeDir("bazy"); },
                    Lookup::kPair, kFileNotFound, "Runtime error 002 at 0004:0020."},
        FailureCase{"PairFileIsADirectory", [](const ScratchDir& d) { d.MakeDir("bazy/zarz.txt"); },
                    Lookup::kPair, kAccessDenied, "Runtime error 005 at 0004:0020."},
        FailureCase{"PairNoReferenceDirectory", [](const ScratchDir&) {}, Lookup::kPair,
                    kPathNotFound, "Runtime error 003 at 0004:0010."}),
    testing::CaseName());

// The counterpart of the table: with an intact file the body runs to its end and no report
// appears, so the failures above come from what their cases arrange.
TEST(LookupFailure, SuccessfulLookupDoesNotEndTheProgram) {
  ScratchDir dir;
  WithReferenceFile(dir);
  const testing::ChildOutcome outcome = RunInChild([] {
    testing::FakeTerminal terminal;
    Console console(terminal);
    ConsoleSink sink(console);
    RunLookup(sink, Lookup::kSingle);
  });
  EXPECT_EQ(outcome.exit_code, testing::kBodyReturned);
  EXPECT_EQ(outcome.output, "");
}

}  // namespace
}  // namespace trevo
