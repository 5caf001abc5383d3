#pragma once
// `trevolankusmirado decode`: numbers from the arguments, from files and sheets or from standard
// input, decoded as the screens decode them, written as text, one line a number, JSON Lines, a
// sheet (CSV, TSV, an Excel workbook) or a summary of the train.
#include <optional>
#include <string>
#include <vector>

#include "decode/input/source.h"
#include "decode/output/writer.h"
#include "decode/process/exit_status.h"

namespace trevo {

struct DecodeOptions {
  OutputFormat format = OutputFormat::kText;
  // Every slip, completion and code range in the text, not the first of them.
  bool all = false;
  // The counts of the train after the output (the summary format is them alone).
  bool summary = false;
  InputFormat input = InputFormat::kByName;
  // For sheets: the delimiter (told from the first line when not given), a declared header row,
  // and the column of the number, a place from 1 or a header's name.
  std::optional<char> delimiter;
  std::optional<bool> header;  // told from the rows when not given
  // How lists and sheets are read: UTF-8, CP1250, or told from their first letters.
  TextEncoding encoding = TextEncoding::kDetect;
  // For CSV: the delimiter between the output's cells (a comma when not given); for CSV and
  // TSV: a UTF-8 byte-order mark before the header.
  std::optional<char> output_delimiter;
  bool byte_order_mark = false;
  std::optional<std::string> column;
  // Where the output goes instead of standard output; required for a workbook.
  std::optional<std::string> output_file;
  // The register of keeper markings for this run alone (a workbook, CSV or TSV), instead of
  // the one the user imported.
  std::optional<std::string> keepers_file;
  // The folder that holds bazy/; the current directory when not given.
  std::optional<std::string> data_directory;
  // Numbers and files, in order: "-" stands for standard input, none at all for it alone.
  std::vector<std::string> operands;
  // Whether a terminal on standard output can show colours, as its terminfo entry says; the
  // program asks, below it nothing knows terminfo.
  bool terminal_has_colours = true;
  using Colours = ColourChoice;
  Colours colours = Colours::kAuto;
};

// Writes to the descriptors given and returns the exit status (decode/process/exit_status.h),
// with what went out ending on a whole record; on SIGTERM, SIGINT or SIGHUP the process ends by
// the signal.
int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd);

}  // namespace trevo
