/*
 * Gives tests the data files of the source tree and reads results off a screen run without a real
 * terminal. File bytes, taken unchanged, go to a check that names the first fault in their line
 * structure, or to a splitter into lines. A screen is fed a scripted number under a fixed date,
 * and its final page can then be searched by label.
 */
#include "tests/data/bundled_data.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "console/console.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"

namespace trevo::testing {

std::filesystem::path BundledPath(std::string_view directory, std::string_view file_name) {
  return std::filesystem::path(TREVO_SOURCE_DIR) / directory / file_name;
}

std::string ReadBundledBytes(std::string_view directory, std::string_view file_name) {
  std::ifstream in(BundledPath(directory, file_name), std::ios::binary);
  if (!in) throw std::runtime_error("missing " + BundledPath(directory, file_name).string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LineStructureFault(std::string_view bytes, EmptyLines empty) {
  if (bytes.empty()) return "the file is empty";
  if (!bytes.ends_with("\r\n")) return "the last line has no CR LF";
  int line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::string where = " in line " + std::to_string(line);
    if (byte == '\r') {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') return "a CR without LF" + where;
      if (i == line_start && empty == EmptyLines::kForbidden) return "an empty line" + where;
      ++i;
      ++line;
      line_start = i + 1;
    } else if (byte == '\n') {
      return "an LF without CR" + where;
    } else if (byte < 32 || byte == 127) {
      return "control byte " + std::to_string(byte) + where;
    }
  }
  return "";
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    // A rest without CR LF still counts as a line, while a closing CR LF adds no empty one:
    // "a\r\nb" and "a\r\nb\r\n" both give "a" and "b".
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

TextPage CompletedScreen(void (*screen)(Context&), std::string_view number) {
  FakeTerminal terminal;
  Console console(terminal);
  FixedCalendar calendar(CalendarDate{2026, 12, 22, 2});
  RecordingRunner runner;
  // All keys are queued beforehand, since the call below returns only once the screen is left.
  terminal.Type(number);
  terminal.Push(kEsc);
  Context context{console, calendar, runner};
  screen(context);
  if (terminal.Overruns() != 0 || terminal.Waits().empty()) {
    throw std::runtime_error("the screen asked for more keys than " + std::string(number));
  }
  return terminal.Waits().back();
}

std::string ValueAfter(const TextPage& page, std::string_view label) {
  for (int row = 5; row <= 24; ++row) {
    std::string text = page.RowText(row);
    if (!text.starts_with(label)) continue;
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    // The trimming may have cut blanks that belong to the label: "Typ: " with no value leaves 4
    // characters, and substr(5) would throw.
    return text.substr(std::min(label.size(), text.size()));
  }
  return "(no row " + std::string(label) + ")";
}

const ReferenceIndex& BundledReferenceIndex() {
  static const ReferenceIndex index = [] {
    // Lasts only until the lambda returns, so the index has to be read in full before that.
    const BundledDataDir dir;
    return ReferenceIndex(ReferenceIndex::Reading::kAtOnce);
  }();
  return index;
}

BundledDataDir::BundledDataDir() {
  for (const char* directory : {"bazy", "pomoc"}) {
    // Links, not copies: a test that writes below them changes the source tree.
    std::filesystem::create_directory_symlink(std::filesystem::path(TREVO_SOURCE_DIR) / directory,
                                              dir_.Path() / directory);
  }
}

}  // namespace trevo::testing
