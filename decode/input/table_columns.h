#pragma once
// The columns an input's own cells take in a table (CSV, TSV, a workbook): a list's line or an
// argument one; a sheet's row its cells, named by the sheet's header and "column_N" past it, as
// many as the header or the first row with cells holds. One table holds inputs of one shape:
// a row of another would stand in columns that mean something else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevo {

struct TableColumns {
  bool sheet = false;
  bool header = false;  // named by the sheet's header row
  std::vector<std::string> names;

  bool operator==(const TableColumns&) const = default;
};

// What a list's line or an argument takes.
const TableColumns& ListColumns();

// Why inputs `first` (named `first_name`) and `other` cannot share a table, or none when they
// can. Names as the user gave them, "-" for standard input.
std::optional<std::string> ShapesDiffer(std::string_view first_name, const TableColumns& first,
                                        std::string_view other_name, const TableColumns& other);

}  // namespace trevo
