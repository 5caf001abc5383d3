/*
 * Opens the workbook library at run time and fills a table of function pointers that the writing
 * code calls through. The first call of LoadXlsxLibrary does the work, and its outcome, good or
 * bad, stays for the rest of the run. A null workbook_new_opt is the mark of a failed load,
 * whatever the other pointers hold. The reason lies in a static string beside the table, so
 * XlsxLibraryMissing asks for the load before it reads that string.
 */
#include "decode/output/xlsx_library.h"

#include <dlfcn.h>

#include "decode/output/xlsx_loading.h"

namespace trevo {

namespace {

template <class Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
  // The one way from a symbol's address to a function pointer.
  function = reinterpret_cast<Function>(::dlsym(handle, name));  // NOLINT
  // Only the first missing name is kept: once error holds a text, later failures leave it alone.
  if (function == nullptr && error.empty()) error = std::string("brak funkcji ") + name;
  return function != nullptr;
}

XlsxLibrary Load(std::string& error) {
  XlsxLibrary library{};
  void* handle = ::dlopen(TREVO_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may return null, which a std::string cannot be assigned from; the library's file
    // name then stands in.
    const char* reason = ::dlerror();
    error = reason != nullptr ? reason : TREVO_XLSXWRITER_SONAME;
    return library;
  }
  // Kept loaded for the rest of the run: its functions are what it is for.
  bool all = true;
  // &= does not short-circuit as && would, so each name is looked up even after one was missing.
  all &= Resolve(handle, "workbook_new_opt", library.workbook_new_opt, error);
  all &= Resolve(handle, "workbook_add_worksheet", library.workbook_add_worksheet, error);
  all &= Resolve(handle, "workbook_add_format", library.workbook_add_format, error);
  all &= Resolve(handle, "workbook_close", library.workbook_close, error);
  all &= Resolve(handle, "format_set_bold", library.format_set_bold, error);
  all &= Resolve(handle, "format_set_bg_color", library.format_set_bg_color, error);
  all &= Resolve(handle, "format_set_font_color", library.format_set_font_color, error);
  all &= Resolve(handle, "format_set_num_format", library.format_set_num_format, error);
  all &= Resolve(handle, "worksheet_freeze_panes", library.worksheet_freeze_panes, error);
  all &= Resolve(handle, "worksheet_write_string", library.worksheet_write_string, error);
  all &= Resolve(handle, "worksheet_write_number", library.worksheet_write_number, error);
  all &= Resolve(handle, "worksheet_set_column", library.worksheet_set_column, error);
  // Found among the library's own dependencies, which dlsym searches with its handle.
  all &= Resolve(handle, "inflateInit2_", library.zlib.init, error);
  all &= Resolve(handle, "inflate", library.zlib.inflate, error);
  all &= Resolve(handle, "inflateEnd", library.zlib.end, error);
  all &= Resolve(handle, "crc32", library.zlib.crc32, error);
  // One hole condemns the whole table, so callers test a single pointer and not sixteen.
  if (!all) library.workbook_new_opt = nullptr;
  return library;
}

// What the loader said, when it could not.
std::string& LoadError() {
  static std::string error;
  return error;
}

}  // namespace

const XlsxLibrary* LoadXlsxLibrary() {
  static const XlsxLibrary library = Load(LoadError());
  return library.workbook_new_opt != nullptr ? &library : nullptr;
}

std::optional<std::string> XlsxLibraryMissing() {
  if (LoadXlsxLibrary() != nullptr) return std::nullopt;
  return "nie można załadować biblioteki libxlsxwriter: " + LoadError();
}

}  // namespace trevo
