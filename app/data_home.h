#pragma once
// Where the program finds bazy/ and pomoc/ when no --data names the folder: the environment's
// choice, else the folder the build put them in, found from where the program lies, so that an
// installed tree can be moved (or packaged under another prefix) as a whole.
#include <string>

namespace trevo {

inline constexpr const char* kDataVariable = "TREVOLANKUSMIRADO_DATA";

// The data folder; "" for the current directory (a program the build did not place anywhere).
std::string DataHome();

// The file of the screens' module (app/screens_entry.h).
std::string ScreensModule();

}  // namespace trevo
