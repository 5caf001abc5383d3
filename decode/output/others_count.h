#pragma once
// The count of what a list leaves out, in Polish: the word agrees with the number
// ("i 1 inny", "i 3 inne", "i 5 innych", "i 22 inne", "i 12 innych").
#include <string>

namespace trevo {

// "i N inny", "inne" or "innych", for a masculine noun (numer, zakres, wiersz).
std::string OthersText(long long count);

}  // namespace trevo
