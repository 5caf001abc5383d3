#pragma once
// The cells of a register as the user saved it, before anything is made of them: the first
// sheet of a workbook (.xls) that holds the list, or a CSV or TSV saved from it.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevo {

struct RegisterFailure {
  std::string message;  // Polish, naming the file and, where one is to blame, the row
};

struct TableRow {
  long long row = 0;  // as the sheet numbers it, from 1
  std::vector<std::string> cells;
};

using SheetRows = std::vector<TableRow>;

// A workbook's sheets, in order, are searched for the list's header; a sheet saved as text is
// one sheet.
struct RegisterTable {
  std::vector<SheetRows> sheets;
};

// The file's bytes tell a workbook (the compound file's signature) from text; a workbook of the
// newer kind (.xlsx) is refused with a word on how to save it.
std::variant<RegisterTable, RegisterFailure> ReadRegisterTable(const std::string& path);

// The readers of each kind: the workbook by a path that names the file opened (`fd`), the text
// from its bytes; `path` is the name the user gave, for messages.
std::variant<RegisterTable, RegisterFailure> ReadWorkbookTable(const std::string& path, int fd);
std::variant<RegisterTable, RegisterFailure> ReadTextTable(const std::string& path,
                                                           std::string_view bytes);

}  // namespace trevo
