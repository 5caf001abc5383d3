// Which inputs share a table, and what the refusal says of those that cannot.
#include "decode/input/table_columns.h"

#include <gtest/gtest.h>

namespace trevo {
namespace {

TEST(ShapesDiffer, OnlyInputsOfOneShapeShareATable) {
  // The names of this header begin those of `track`, so comparing the two finds no differing pair
  // and the message must fall back to the counts, 2 and 3.
  const TableColumns station{true, true, {"numer", "stacja"}};
  const TableColumns track{true, true, {"numer", "stacja", "tor"}};
  // As many columns as `station`, in another order: only the names can tell them apart, and they
  // do so at offset 0, told as column 1.
  const TableColumns swapped{true, true, {"stacja", "numer"}};
  const TableColumns bare{true, false, {"column_1", "column_2"}};
  const TableColumns wider{true, false, {"column_1", "column_2", "column_3"}};
  const struct {
    TableColumns first;
    TableColumns other;
    std::optional<std::string> told;
  } cases[] = {
      {ListColumns(), ListColumns(), std::nullopt},
      {station, station, std::nullopt},
      {bare, bare, std::nullopt},
      {ListColumns(), station,
       "arkusz b.csv i a.txt nie zmieszczą się w jednej tabeli (komórki arkusza mają swoje "
       "kolumny, numer z listy lub argumentu jedną); zdekoduj je osobno"},
      {station, swapped,
       "arkusze a.txt i b.csv nie zmieszczą się w jednej tabeli: kolumna 1 to „numer” (a.txt) i "
       "„stacja” (b.csv); zdekoduj je osobno"},
      {station, track,
       "arkusze a.txt i b.csv nie zmieszczą się w jednej tabeli: kolumn: 2 (a.txt) i 3 (b.csv); "
       "zdekoduj je osobno"},
      {bare, wider,
       "arkusze a.txt i b.csv nie zmieszczą się w jednej tabeli: kolumn: 2 (a.txt) i 3 (b.csv); "
       "zdekoduj je osobno"},
      {bare, station,
       "arkusze a.txt i b.csv nie zmieszczą się w jednej tabeli: b.csv ma wiersz nagłówka, a "
       "a.txt nie (--header albo --no-header mówi to o obu); zdekoduj je osobno"},
  };
  // The file names stay the same in each case, so the list against `station` shows that the sheet,
  // b.csv, is named first though it is passed second.
  for (const auto& c : cases) EXPECT_EQ(ShapesDiffer("a.txt", c.first, "b.csv", c.other), c.told);
  // The length is in bytes: the expected text has 34 characters, but "ś" takes two bytes in UTF-8,
  // which makes 35.
  EXPECT_EQ(ShapesDiffer("-", ListColumns(), "b.csv", station)->substr(0, 35),
            "arkusz b.csv i standardowe wejście");
}

}  // namespace
}  // namespace trevo
