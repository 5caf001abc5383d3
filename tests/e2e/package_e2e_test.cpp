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
#include <string_view>
#include <utility>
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

std::string Packaged(const std::string& path) {
  return "./" + path;
}

// Every regular file the package must hold, with the package's paths ("./usr/..."): the
// program on PATH, the screens' module, the help viewer, the bundled data and help texts, the
// documentation, both manual pages, the completions and the lintian overrides.
std::set<std::string> ExpectedFiles() {
  const std::string program_dir = Packaged(TREVO_E2E_PACKAGED_PROGRAM_DIR) + "/";
  const std::string doc_dir = Packaged(TREVO_E2E_PACKAGED_DOC_DIR) + "/";
  const std::string man_dir = Packaged(TREVO_E2E_PACKAGED_MANDIR) + "/";
  std::set<std::string> files = {
      Packaged(TREVO_E2E_PACKAGED_PROGRAM),
      Packaged(TREVO_E2E_PACKAGED_SCREENS),
      program_dir + "text.exe",
      doc_dir + "copyright",
      doc_dir + "changelog.gz",
      doc_dir + "README.md",
      doc_dir + "reference.md",
      doc_dir + "ZRODLA.md",
      man_dir + "man1/trevolankusmirado.1.gz",
      man_dir + "pl/man1/trevolankusmirado.1.gz",
      Packaged(TREVO_E2E_PACKAGED_COMPLETION),
      Packaged(TREVO_E2E_PACKAGED_ZSH_COMPLETION),
      Packaged(TREVO_E2E_PACKAGED_FISH_COMPLETION),
      Packaged(TREVO_E2E_PACKAGED_OVERRIDES),
  };
  const fs::path source = TREVO_E2E_SOURCE_DIR;
  for (const auto& [from, folder] : {std::pair{"bazy", "bazy"}, std::pair{"pomoc", "pomoc"},
                                     std::pair{"doc/schema", "schema"}}) {
    for (const auto& entry : fs::directory_iterator(source / from)) {
      // The maintainers' note on where the data comes from is documentation.
      if (entry.path().filename() == "ZRODLA.md") continue;
      files.insert(Packaged(TREVO_E2E_PACKAGED_DATA_DIR) + "/" + folder + "/" +
                   entry.path().filename().string());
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
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string mode, owner, size, date, time, path;
    if (fields >> mode >> owner >> size >> date >> time >> path && mode.front() == '-')
      files[path] = {mode, owner};
  }
  return files;
}

bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcję:") != std::string::npos;
}

TEST(DebianPackage, HoldsTheInstalledTreeInstallsAndStartsFromAnywhere) {
  if (std::string_view(TREVO_E2E_LINTIAN).empty()) GTEST_SKIP() << "lintian is not installed";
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
    const bool program = path.starts_with(Packaged(TREVO_E2E_PACKAGED_PROGRAM_DIR)) ||
                         path == Packaged(TREVO_E2E_PACKAGED_PROGRAM);
    EXPECT_EQ(file.mode, program ? "-rwxr-xr-x" : "-rw-r--r--") << path;
  }
  // The help launch starts pomoc/text.exe, which leads to the viewer among the programs.
  EXPECT_NE(contents.output.find(Packaged(TREVO_E2E_PACKAGED_DATA_DIR) +
                                 "/pomoc/text.exe -> ../../../libexec/trevolankusmirado/text.exe"),
            std::string::npos)
      << contents.output;

  // Debian's own check of a package: no error and no warning, the overrides saying why.
  const CommandResult lintian =
      RunCommand(Quoted(TREVO_E2E_LINTIAN) + " --fail-on error,warning " + Quoted(package));
  EXPECT_EQ(lintian.status, 0) << lintian.output;
  EXPECT_EQ(lintian.output.find("\nE: "), std::string::npos) << lintian.output;
  EXPECT_EQ(lintian.output.find("\nW: "), std::string::npos) << lintian.output;

  // The maintainer is the one the build was given, the same in the changelog lintian read.
  const CommandResult maintainer =
      RunCommand("dpkg-deb --field " + Quoted(package) + " Maintainer");
  ASSERT_STRNE(TREVO_E2E_MAINTAINER, "");
  EXPECT_EQ(maintainer.output, std::string(TREVO_E2E_MAINTAINER) + "\n");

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
  options.program = root / TREVO_E2E_PACKAGED_PROGRAM;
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

  // The program takes the locale at its word, and gives itself a UTF-8 one only where the
  // environment names none at all.
  const std::vector<std::pair<std::string, std::string>> no_locale = {
      {"LC_ALL", ""},     {"LC_CTYPE", ""},   {"LANG", ""},          {"LC_MESSAGES", ""},
      {"LC_COLLATE", ""}, {"LC_NUMERIC", ""}, {"LC_TIME", ""},       {"LC_MONETARY", ""},
      {"LANGUAGE", ""},   {"LC_PAPER", ""},   {"LC_MEASUREMENT", ""}};
  const struct {
    const char* what;
    const char* lang;
    const char* heading;
  } locales[] = {
      {"LANG=C", "C", "Wybierz opcje:"},
      {"no locale variable", "", "Wybierz opcję:"},
      {"LANG=C.UTF-8", "C.UTF-8", "Wybierz opcję:"},
  };
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.what);
    SessionOptions in_locale;
    in_locale.program = root / TREVO_E2E_PACKAGED_PROGRAM;
    in_locale.working_directory = scratch.Path();
    in_locale.environment = no_locale;
    in_locale.environment.emplace_back("LANG", locale.lang);
    PtySession started(in_locale);
    EXPECT_TRUE(started.WaitUntil([&] { return started.Row(9, 33, 46) == locale.heading; }))
        << started.ScreenText();
    started.Press(Key::kEsc);
    EXPECT_TRUE(started.WaitForExit().has_value());
  }
}

// The Debian packages of a need in scripts/packages.
std::set<std::string> PackagesOfNeed(const std::string& need) {
  std::ifstream list(fs::path(TREVO_E2E_SOURCE_DIR) / "scripts/packages");
  std::set<std::string> packages;
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first != need) continue;
    for (std::string package; words >> package;) packages.insert(package);
  }
  return packages;
}

// The packages debian/control's Build-Depends names, without their versions.
std::set<std::string> BuildDepends() {
  std::ifstream control(fs::path(TREVO_E2E_SOURCE_DIR) / "debian/control");
  std::string field;
  bool inside = false;
  for (std::string line; std::getline(control, line);) {
    if (line.starts_with("Build-Depends:")) {
      inside = true;
      line.erase(0, 14);
    } else if (inside && !line.starts_with(" ")) {
      break;
    }
    if (inside) field += line;
  }
  std::set<std::string> packages;
  std::istringstream items(field);
  for (std::string item; std::getline(items, item, ',');) {
    std::istringstream words(item);
    if (std::string name; words >> name) packages.insert(name);
  }
  return packages;
}

// The source package builds with what the scripts build with: each package of the build (but
// the compiler and gzip, which every Debian build has) is a build dependency.
TEST(SourcePackage, BuildDependsOnWhatTheScriptsBuildWith) {
  const std::set<std::string> build = PackagesOfNeed("build");
  ASSERT_TRUE(build.contains("cmake")) << "scripts/packages has no build line";
  const std::set<std::string> depends = BuildDepends();
  ASSERT_TRUE(depends.contains("debhelper-compat")) << "debian/control could not be read";
  for (const std::string& package : build) {
    if (package == "g++" || package == "gzip") continue;
    EXPECT_TRUE(depends.contains(package)) << package;
  }
}

// A configure that finds no maintainer (git not installed yet, as a first scripts/run on a
// fresh machine meets it) keeps no empty one: the configure after it, with git, finds it.
TEST(DebianPackage, AMaintainerNotFoundIsLookedForAgain) {
  const testing::ScratchDir scratch;
  const std::string configure =
      "env -u DEBFULLNAME -u DEBEMAIL HOME=" + Quoted(scratch.Path()) + " " +
      Quoted(CMakeCommand()) + " -S " + Quoted(TREVO_E2E_SOURCE_DIR) + " -B " +
      Quoted(scratch.Path() / "build") + " -G Ninja -DTREVO_BUILD_TESTS=OFF -DGIT_EXECUTABLE=";
  const CommandResult without_git = RunCommand(configure + "/bin/false");
  ASSERT_EQ(without_git.status, 0) << without_git.output;
  EXPECT_NE(without_git.output.find("No maintainer for the Debian package"), std::string::npos)
      << without_git.output;
  const CommandResult with_git = RunCommand(configure + "$(command -v git)");
  ASSERT_EQ(with_git.status, 0) << with_git.output;
  EXPECT_EQ(with_git.output.find("No maintainer"), std::string::npos) << with_git.output;
  std::ifstream cache(scratch.Path() / "build" / "CMakeCache.txt");
  std::string line;
  std::string kept;
  while (std::getline(cache, line))
    if (line.starts_with("TREVO_PACKAGE_MAINTAINER:")) kept = line.substr(line.find('=') + 1);
  EXPECT_NE(kept, "");
  EXPECT_NE(kept.find('<'), std::string::npos) << kept;
}

}  // namespace
}  // namespace trevo::e2e
