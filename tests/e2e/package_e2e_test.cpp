// The Debian package that `cpack -G DEB` makes of the installed tree: what it holds, what it
// needs, and that it installs and runs. It is installed into a scratch root that carries a copy
// of this system's package database, so that dpkg checks the dependencies against what is
// really installed, while the system itself (and any other build testing at the same time) is
// left alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/support/scratch_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int status = -1;  // the exit code, or -1 if the command did not end normally
  std::string output;
};

// Runs `command` through the shell, its standard error joined to its output.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), count);
  }
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Every file the package must hold, with the package's paths ("./usr/..."): what the stage
// holds, under the data directory, and the launcher and the manual page.
std::set<std::string> ExpectedFiles() {
  const std::string data = std::string("./") + TREVO_E2E_PACKAGED_DATA_DIR + "/";
  std::set<std::string> files = {std::string("./") + TREVO_E2E_PACKAGED_LAUNCHER,
                                 std::string("./") + TREVO_E2E_PACKAGED_MANUAL};
  for (const auto& entry : fs::recursive_directory_iterator(StageDir())) {
    // The maintainers' note on where the data comes from stays in the source tree.
    if (entry.is_regular_file() && entry.path().filename() != "ZRODLA.md") {
      files.insert(data + fs::relative(entry.path(), StageDir()).generic_string());
    }
  }
  return files;
}

struct PackagedFile {
  std::string mode;  // as ls shows it, "-rwxr-xr-x"
  std::string owner;
};

// The regular files of `dpkg-deb --contents`, by path.
std::map<std::string, PackagedFile> PackagedFiles(const std::string& listing) {
  std::map<std::string, PackagedFile> files;
  std::istringstream lines(listing);
  std::string mode, owner, size, date, time, path;
  while (lines >> mode >> owner >> size >> date >> time >> path) {
    if (mode.front() == '-') files[path] = {mode, owner};
  }
  return files;
}

bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcję:") != std::string::npos;
}

TEST(DebianPackage, HoldsTheInstalledTreeInstallsAndStartsFromItsLauncher) {
  const testing::ScratchDir scratch;
  const CommandResult made = RunCommand(Quoted(TREVO_E2E_CPACK) + " -G DEB --config " +
                                        Quoted(BuildDir() / "CPackConfig.cmake") + " -B " +
                                        Quoted(scratch.Path() / "out"));
  ASSERT_EQ(made.status, 0) << made.output;
  std::vector<fs::path> packages;
  for (const auto& entry : fs::directory_iterator(scratch.Path() / "out")) {
    if (entry.path().extension() == ".deb") packages.push_back(entry.path());
  }
  ASSERT_EQ(packages.size(), 1u) << made.output;
  const fs::path package = packages.front();

  const CommandResult contents = RunCommand("dpkg-deb --contents " + Quoted(package));
  ASSERT_EQ(contents.status, 0) << contents.output;
  const auto files = PackagedFiles(contents.output);
  std::set<std::string> paths;
  for (const auto& [path, file] : files) paths.insert(path);
  EXPECT_EQ(paths, ExpectedFiles()) << contents.output;
  for (const auto& [path, file] : files) {
    EXPECT_EQ(file.owner, "root/root") << path;
    const bool program = path.ends_with("/trevolankusmirado") || path.ends_with("/text.exe");
    EXPECT_EQ(file.mode, program ? "-rwxr-xr-x" : "-rw-r--r--") << path;
  }

  // What the binaries link, as dpkg-shlibdeps found it.
  const CommandResult depends = RunCommand("dpkg-deb --field " + Quoted(package) + " Depends");
  ASSERT_EQ(depends.status, 0) << depends.output;
  EXPECT_NE(depends.output.find("libncursesw6"), std::string::npos) << depends.output;
  EXPECT_NE(depends.output.find("libc6 "), std::string::npos) << depends.output;

  const fs::path root = scratch.Path() / "root";
  const fs::path admin = root / "var/lib/dpkg";
  for (const char* folder : {"info", "updates", "triggers"}) fs::create_directories(admin / folder);
  fs::copy_file("/var/lib/dpkg/status", admin / "status");
  std::ofstream(admin / "available").flush();
  const std::string not_root = ::geteuid() == 0 ? "" : " --force-not-root";
  const CommandResult installed = RunCommand("dpkg --root=" + Quoted(root) + " --log=/dev/null" +
                                             not_root + " --install " + Quoted(package));
  ASSERT_EQ(installed.status, 0) << installed.output;

  // Started from elsewhere, the installed program finds its data and its help viewer.
  SessionOptions options;
  options.program = root / TREVO_E2E_PACKAGED_LAUNCHER;
  options.working_directory = "/";
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
  session.Press(Key::kF1);
  ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << session.ScreenText();
  session.Press(Key::kEsc);
  ASSERT_TRUE(session.WaitForText(1, " Trevolankusmirado v2.0")) << session.ScreenText();
  session.Type("01");
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.ScreenText().find("TEN i/lub COTIF") != std::string::npos;
  })) << session.ScreenText();
  session.Press(Key::kEsc);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEsc);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0) << session.ScreenText();
}

}  // namespace
}  // namespace trevo::e2e
