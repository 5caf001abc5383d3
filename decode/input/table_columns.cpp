/*
 * Decides whether two inputs can share one table and, when they cannot, builds the Polish sentence
 * that says why. Equal shapes end it at once; a list against a sheet comes next, and what remains
 * goes to Difference.
 */
#include "decode/input/table_columns.h"

#include <algorithm>

namespace trevo {

namespace {

std::string Named(std::string_view operand) {
  return operand == "-" ? std::string("standardowe wejście") : std::string(operand);
}

std::string Quoted(std::string_view text) {
  return "„" + std::string(text) + "”";
}

// How two sheets' columns differ, both named.
std::string Difference(const std::string& a, const TableColumns& first, const std::string& b,
                       const TableColumns& other) {
  // Compared before the names: past this point both have a header or neither has.
  if (first.header != other.header) {
    const bool a_has = first.header;
    return (a_has ? a : b) + " ma wiersz nagłówka, a " + (a_has ? b : a) +
           " nie (--header albo --no-header mówi to o obu)";
  }
  // Stops at the end of the shorter list, so either iterator may be at its end and must be checked
  // before it is read.
  const auto [at_first, at_other] =
      std::mismatch(first.names.begin(), first.names.end(), other.names.begin(), other.names.end());
  // When one header merely continues the other, no pair of names differs and the counts below tell
  // them apart.
  if (first.header && at_first != first.names.end() && at_other != other.names.end())
    return "kolumna " + std::to_string(at_first - first.names.begin() + 1) + " to " +
           Quoted(*at_first) + " (" + a + ") i " + Quoted(*at_other) + " (" + b + ")";
  return "kolumn: " + std::to_string(first.names.size()) + " (" + a + ") i " +
         std::to_string(other.names.size()) + " (" + b + ")";
}

}  // namespace

const TableColumns& ListColumns() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TableColumns kList{false, false, {"input"}};
  return kList;
}

std::optional<std::string> ShapesDiffer(std::string_view first_name, const TableColumns& first,
                                        std::string_view other_name, const TableColumns& other) {
  if (first == other) return std::nullopt;
  const std::string a = Named(first_name);
  const std::string b = Named(other_name);
  if (first.sheet != other.sheet) {
    const bool a_sheet = first.sheet;
    return "arkusz " + (a_sheet ? a : b) + " i " + (a_sheet ? b : a) +
           " nie zmieszczą się w jednej tabeli (komórki arkusza mają swoje kolumny, numer z listy "
           "lub argumentu jedną); zdekoduj je osobno";
  }
  return "arkusze " + a + " i " + b +
         " nie zmieszczą się w jednej tabeli: " + Difference(a, first, b, other) +
         "; zdekoduj je osobno";
}

}  // namespace trevo
