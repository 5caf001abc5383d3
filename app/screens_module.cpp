/*
 * Loads the screens' module with dlopen, looks up one entry point by name and calls it. Running
 * the screens reports a failed load, while the colour query quietly answers false.
 */
#include "app/screens_module.h"

#include <dlfcn.h>

#include <cstdio>

#include "app/screens_entry.h"

namespace trevo {

namespace {

// The module stays loaded until the program ends: the screens' handlers and the terminal's
// restorer live in it.
void* Symbol(const std::string& module_path, const char* name) {
  // RTLD_NOW resolves the module's undefined functions here, so a missing one fails the load
  // instead of ending the program mid-screen.
  void* module = ::dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  return ::dlsym(module, name);
}

}  // namespace

int RunScreensFromModule(const std::string& module_path, const std::string& data_directory) {
  void* const entry = Symbol(module_path, kTrevoRunScreens);
  if (entry == nullptr) {
    // dlerror covers a failed dlopen or dlsym alike, and reading it clears it.
    const char* reason = ::dlerror();
    std::fprintf(stderr, "trevolankusmirado: nie można załadować ekranów programu: %s\n",
                 reason != nullptr ? reason : module_path.c_str());
    return 1;
  }
  // The compiler cannot check this cast: the exported function must keep the signature in
  // screens_entry.h.
  return reinterpret_cast<TrevoRunScreens>(entry)(data_directory.c_str());
}

bool TerminalHasColoursFromModule(const std::string& module_path) {
  void* const entry = Symbol(module_path, kTrevoTerminalHasColours);
  return entry != nullptr && reinterpret_cast<TrevoTerminalHasColours>(entry)() != 0;
}

}  // namespace trevo
