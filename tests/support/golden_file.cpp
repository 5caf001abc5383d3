#include "tests/support/golden_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace trevo::testing {

namespace {

std::string HexByte(std::uint8_t byte) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", byte);
  return hex;
}

// Splits `text` at `separator`.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

// Where the first difference lies, with the lines before it, so that a failure points at it in
// a long file and says where it stands.
std::string FirstDifference(std::string_view actual, std::string_view expected) {
  std::size_t line = 1;
  std::size_t at = 0;
  std::size_t line_start = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
    if (actual[at] == '\n') {
      ++line;
      line_start = at + 1;
    }
    ++at;
  }
  const auto LineAt = [](std::string_view text, std::size_t begin) {
    return begin > text.size() ? std::string()
                               : std::string(text.substr(begin, text.find('\n', begin) - begin));
  };
  constexpr std::size_t kContextLines = 3;
  std::vector<std::string_view> before = Pieces(expected.substr(0, line_start), '\n');
  before.pop_back();  // what follows the last line end: the differing line itself
  std::string report = "first difference in line " + std::to_string(line) + ":\n";
  for (std::size_t i = before.size() > kContextLines ? before.size() - kContextLines : 0;
       i < before.size(); ++i)
    report += "          " + std::string(before[i]) + "\n";
  return report + "  golden: " + LineAt(expected, line_start) +
         "\n  now:    " + LineAt(actual, line_start);
}

// A JSON string being read, from after its opening quote to its closing one.
struct JsonString {
  bool inside = false;
  bool escaped = false;
  void Take(char c) {
    if (escaped)
      escaped = false;
    else if (c == '\\')
      escaped = true;
    else if (c == '"')
      inside = false;
  }
};

// JSON Lines: each key of an object on a line of its own, indented by its depth; an array of
// objects or arrays an element a line, an array of plain values on one line. What is inserted
// is blanks and line ends between the tokens of a line, which the program never writes there.
std::string JsonKeyPerLine(std::string_view bytes) {
  std::string out;
  // Of each open object or array: whether its elements stand on lines of their own.
  std::vector<bool> broken;
  JsonString string;
  const auto Break = [&](std::size_t depth) {
    out += '\n';
    out.append(2 * depth, ' ');
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    out += c;
    if (string.inside) {
      string.Take(c);
      continue;
    }
    const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
    switch (c) {
      // Outside of a value (a message, a command line) a quote starts no string.
      case '"': string.inside = !broken.empty(); break;
      case '{':
      case '[': {
        const bool empty = next == (c == '{' ? '}' : ']');
        broken.push_back(!empty && (c == '{' || next == '{' || next == '['));
        if (broken.back()) Break(broken.size());
        break;
      }
      case '}':
      case ']':
        if (broken.empty()) break;
        if (broken.back()) {
          out.pop_back();
          Break(broken.size() - 1);
          out += c;
        }
        broken.pop_back();
        break;
      case ',':
        if (!broken.empty() && broken.back()) Break(broken.size());
        break;
      case ':':
        if (!broken.empty()) out += ' ';
        break;
      default: break;
    }
  }
  return out;
}

// Every blank and line end between tokens within a JSON value dropped; outside of one, and in
// strings, every character kept.
std::string JsonKeyPerLineUndone(std::string_view text) {
  std::string out;
  std::size_t depth = 0;
  JsonString string;
  for (const char c : text) {
    if (string.inside) {
      string.Take(c);
    } else if (c == '"') {
      string.inside = depth > 0;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (depth > 0) --depth;
    } else if (depth > 0 && (c == ' ' || c == '\n')) {
      continue;
    }
    out += c;
  }
  return out;
}

constexpr char kEscape = 27;
constexpr std::string_view kMarkerOpen = "\u27E6";   // ⟦
constexpr std::string_view kMarkerClose = "\u27E7";  // ⟧
constexpr std::string_view kBareEscape = "ESC";

struct ColourName {
  std::string_view code;
  std::string_view name;
};

constexpr ColourName kColourNames[] = {
    {"0", "plain"},   {"1", "bold"},     {"2", "dim"},   {"4", "underline"}, {"7", "reverse"},
    {"22", "normal"}, {"30", "black"},   {"31", "red"},  {"32", "green"},    {"33", "yellow"},
    {"34", "blue"},   {"35", "magenta"}, {"36", "cyan"}, {"37", "white"},    {"39", "default"},
};

// The codes of a colour sequence as their names, or the names back as codes: each piece of
// `list` found as `from` of a colour becomes its `to`, any other stays as it is.
std::string Renamed(std::string_view list, char separator, char joiner,
                    std::string_view ColourName::*from, std::string_view ColourName::*to) {
  std::string out;
  if (list.empty()) return out;
  bool first = true;
  for (const std::string_view piece : Pieces(list, separator)) {
    if (!first) out += joiner;
    first = false;
    std::string_view renamed = piece;
    for (const ColourName& colour : kColourNames)
      if (colour.*from == piece) renamed = colour.*to;
    out += renamed;
  }
  return out;
}

// A colour sequence (ESC [ codes m) as the names of its codes; any other ESC as ⟦ESC⟧.
std::string ColourMarkers(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != kEscape) {
      out += bytes[i];
      continue;
    }
    std::size_t end = i + 1;
    if (end < bytes.size() && bytes[end] == '[') {
      ++end;
      while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
        ++end;
    }
    if (end >= bytes.size() || bytes[end] != 'm' || bytes[i + 1] != '[') {
      out.append(kMarkerOpen).append(kBareEscape).append(kMarkerClose);
      continue;
    }
    const std::string_view codes = bytes.substr(i + 2, end - i - 2);
    out.append(kMarkerOpen)
        .append(Renamed(codes, ';', ' ', &ColourName::code, &ColourName::name))
        .append(kMarkerClose);
    i = end;
  }
  return out;
}

std::string ColourMarkersUndone(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t open = text.find(kMarkerOpen);
    const std::size_t close =
        open == std::string_view::npos ? open : text.find(kMarkerClose, open + kMarkerOpen.size());
    if (close == std::string_view::npos) return out.append(text);
    out.append(text.substr(0, open));
    const std::string_view inside =
        text.substr(open + kMarkerOpen.size(), close - open - kMarkerOpen.size());
    text.remove_prefix(close + kMarkerClose.size());
    out += kEscape;
    if (inside == kBareEscape) continue;
    out.append("[")
        .append(Renamed(inside, ' ', ';', &ColourName::name, &ColourName::code))
        .append("m");
  }
}

std::string_view LayoutName(GoldenLayout layout) {
  switch (layout) {
    case GoldenLayout::kBytes: return "bytes";
    case GoldenLayout::kJsonKeyPerLine: return "JSON with one key a line";
    case GoldenLayout::kColourMarkers: return "colours as markers";
  }
  return "";
}

}  // namespace

std::string LaidOut(std::string_view bytes, GoldenLayout layout) {
  switch (layout) {
    case GoldenLayout::kBytes: return std::string(bytes);
    case GoldenLayout::kJsonKeyPerLine: return JsonKeyPerLine(bytes);
    case GoldenLayout::kColourMarkers: return ColourMarkers(bytes);
  }
  return std::string(bytes);
}

std::string Unlaid(std::string_view text, GoldenLayout layout) {
  switch (layout) {
    case GoldenLayout::kBytes: return std::string(text);
    case GoldenLayout::kJsonKeyPerLine: return JsonKeyPerLineUndone(text);
    case GoldenLayout::kColourMarkers: return ColourMarkersUndone(text);
  }
  return std::string(text);
}

::testing::AssertionResult MatchesGolden(std::string_view actual,
                                         const std::filesystem::path& golden, GoldenLayout layout) {
  const std::string laid = LaidOut(actual, layout);
  // A layout that would not give these bytes back could hide a difference in them.
  if (Unlaid(laid, layout) != actual)
    return ::testing::AssertionFailure()
           << "the output for " << golden.filename() << " cannot be laid out as "
           << LayoutName(layout) << " and given back byte for byte";
  const char* update = std::getenv("TREVO_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream out(golden, std::ios::binary);
    out.write(laid.data(), static_cast<std::streamsize>(laid.size()));
    if (!out) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(golden, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << golden;
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The bytes are compared; the laid-out texts only show where they differ.
  if (actual == Unlaid(expected, layout)) {
    // Held in another layout, the next file taken would differ by its layout alone.
    if (expected == laid) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << golden.filename() << " holds the output, but not as "
                                         << LayoutName(layout) << "; take it anew";
  }
  return ::testing::AssertionFailure()
         << golden.filename() << " differs; " << FirstDifference(laid, expected);
}

std::string PageGoldenText(const TextPage& page) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d |", row);
    out += number;
    out += page.RowText(row);
    out += "|\n   ";
    int column = 1;
    while (column <= kColumns) {
      const std::uint8_t attr = page.At(column, row).attr;
      // The first cell always counts, so the column moves on by at least one and the runs of a row
      // add up to kColumns.
      int run = 1;
      while (column + run <= kColumns && page.At(column + run, row).attr == attr) ++run;
      out += ' ' + HexByte(attr) + '*' + std::to_string(run);
      column += run;
    }
    out += '\n';
  }
  out += "cursor " + std::to_string(page.CursorColumn()) + "," + std::to_string(page.CursorRow()) +
         (page.CursorVisible() ? " shown" : " hidden") + ", attr " + HexByte(page.Attribute()) +
         "\n";
  return out;
}

}  // namespace trevo::testing
