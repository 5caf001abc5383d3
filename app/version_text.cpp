#include "app/version_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "console/cp852_utf8.h"
#include "console/data_files.h"

namespace trevo {

namespace {

constexpr const char* kProgram = "trevolankusmirado 2.0";
constexpr const char* kCopyright = "Copyright (c) 2026 The Trevolankusmirado developers";
constexpr const char* kLicence =
    "Licencja MIT: wolno używać, zmieniać i rozpowszechniać; program jest bez\n"
    "żadnej gwarancji. Jej tekst: plik LICENSE źródeł, w pakiecie plik\n"
    "/usr/share/doc/trevolankusmirado/copyright.";
constexpr const char* kEditionFile = "wydanie.txt";
// Far more than the few lines of sources the file holds; the rest is left unread.
constexpr std::size_t kEditionLimit = 4096;

// The file's text as UTF-8 with LF line ends, or the reason it could not be read.
std::string EditionOfData(const std::string& data_parent, bool& read) {
  int error = 0;
  const std::string folder = data_parent.empty() ? "bazy" : data_parent + "/bazy";
  const UniqueFd directory = OpenDirectoryHandle(AT_FDCWD, folder.c_str(), error);
  UniqueFd file;
  if (directory.Valid()) file = OpenRegularFile(directory.Get(), kEditionFile, error);
  std::array<char, kEditionLimit> bytes{};
  ssize_t count = -1;
  if (file.Valid()) {
    count = ::read(file.Get(), bytes.data(), bytes.size());
    if (count < 0) error = errno;
  }
  read = count >= 0;
  if (!read) return folder + "/" + kEditionFile + ": " + std::strerror(error);
  std::string text;
  std::string_view rest(bytes.data(), static_cast<std::size_t>(count));
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    text += "  " + Cp852ToUtf8(line) + "\n";
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return text;
}

}  // namespace

std::string VersionText(const std::string& data_parent) {
  bool read = false;
  const std::string edition = EditionOfData(data_parent, read);
  std::string text = std::string(kProgram) + "\n" + kCopyright + "\n" + kLicence + "\n\n";
  text += read ? "Dane w bazy/ według:\n" : "Nie można odczytać wydania danych: ";
  text += edition;
  // The option parser ends it with a line end of its own.
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

}  // namespace trevo
