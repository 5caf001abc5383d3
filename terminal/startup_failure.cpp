/*
 * Turns the exception being handled into one line on standard error and an exit code. It is
 * rethrown here so that catch clauses can sort it by type, and each of them ends by printing its
 * message and handing back the matching code.
 */
#include "terminal/startup_failure.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <system_error>

#include "console/printable_text.h"
#include "console/runtime_error.h"

namespace trevo {

namespace {

constexpr std::size_t kLongestShownType = 64;

// What is told comes from the program, any text from outside in it already made printable.
int Tell(const char* program, const char* what, int exit_code) {
  std::fprintf(stderr, "%s: %s\n", program, what);
  return exit_code;
}

}  // namespace

std::string QuotedTerminalType(std::string_view name) {
  const bool cut = name.size() > kLongestShownType;
  // The cut comes before the escaping, so 64 counts bytes of the name; the text shown can be
  // longer.
  return "„" + PrintableText(name.substr(0, kLongestShownType)) + (cut ? "…”" : "”");
}

int ReportStartupFailure(const char* program) {
  try {
    throw;
  } catch (const std::system_error& failure) {
    const int error = failure.code().value();
    // An error number means something only within its category, so both are compared.
    if (failure.code().category() == std::generic_category() &&
        (error == EMFILE || error == ENFILE))
      return Tell(program, "za dużo otwartych plików", kTooManyOpenFiles);
    return Tell(program, failure.what(), 1);
  } catch (const std::bad_alloc&) {
    return Tell(program, "brak pamięci", 1);
  } catch (const std::exception& failure) {
    return Tell(program, failure.what(), 1);
  } catch (...) {
    return Tell(program, "nieoczekiwany błąd", 1);
  }
}

}  // namespace trevo
