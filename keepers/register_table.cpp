/*
 * Reads a register file whole, up to a size limit, and picks its reader by the first bytes: a
 * compound file goes to the workbook reader, a zip is refused with advice, and the rest is tried
 * as text.
 */
#include "keepers/register_table.h"

#include <fcntl.h>

#include <cstring>

#include "console/data_files.h"
#include "keepers/whole_file.h"

namespace trevo {

namespace {

// The published list has some five thousand rows; anything a hundred times its size is no
// copy of it.
constexpr std::size_t kLargestRegisterFile = 64 * 1024 * 1024;

constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view kZipSignature = "PK\x03\x04";

RegisterFailure Failure(const std::string& path, const std::string& what) {
  return {"plik „" + path + "”: " + what};
}

}  // namespace

std::variant<RegisterTable, RegisterFailure> ReadRegisterTable(const std::string& path) {
  int error = 0;
  const UniqueFd file = OpenRegularFile(AT_FDCWD, path.c_str(), error);
  if (!file.Valid()) return Failure(path, std::strerror(error));
  const WholeFile whole = ReadWholeFile(file.Get(), kLargestRegisterFile);
  if (whole.error != 0) return Failure(path, std::strerror(whole.error));
  if (whole.too_large) return Failure(path, "za duży na wykaz oznaczeń dysponentów (ponad 64 MB)");
  const std::string& bytes = whole.bytes;
  // The workbook reader gets the descriptor, not the bytes: it opens the file again through it, so
  // `file` has to stay open until the call returns.
  if (bytes.starts_with(kCompoundFileSignature)) return ReadWorkbookTable(path, file.Get());
  if (bytes.starts_with(kZipSignature))
    return Failure(path,
                   "to skoroszyt .xlsx; wykaz czyta się ze skoroszytu .xls, w jakim jest "
                   "publikowany, albo z zapisanego z niego pliku CSV lub TSV");
  return ReadTextTable(path, bytes);
}

}  // namespace trevo
