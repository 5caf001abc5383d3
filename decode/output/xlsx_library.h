#pragma once
// libxlsxwriter, loaded when a workbook is written and not before: with it come zlib, minizip
// and OpenSSL's libcrypto (for the checksums of images, which no workbook of ours has), more
// than 5 MB of address space that every other run of decode would carry for nothing, and that a
// run under a limit of its address space cannot spare.
#include <xlsxwriter.h>

#include <string>

#include "decode/output/xlsx_check.h"

namespace trevo {

struct XlsxLibrary {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_close) workbook_close;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::format_set_bg_color) format_set_bg_color;
  decltype(&::format_set_font_color) format_set_font_color;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_set_column) worksheet_set_column;
  // zlib, which the library is linked with, for reading a finished workbook back.
  Inflater zlib;
};

// The library's functions, loaded once; nullptr when it cannot be (XlsxLibraryMissing says why).
const XlsxLibrary* LoadXlsxLibrary();

}  // namespace trevo
