// libFuzzer target: any bytes as the list a decode run reads, or as its arguments, one a line;
// the first byte chooses which (bit 1) and the JSON or the text (bit 0). The input line reader
// is held to a plain splitting of the same bytes, and the run, on files in memory over the
// bundled data, to the README's rules: one JSON object per line read that is not skipped (or
// per argument), parsed back; an input over 256 bytes echoed cut and marked; no raw U+0085,
// U+2028 or U+2029; the exit status 1 exactly when a line is no number or a check digit is
// wrong, else 0; the text run ends with the same status and the same messages; and the summary
// counts each input once, all of them right exactly when the status is 0.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "decode/decode_command.h"
#include "decode/input/line_reader.h"
#include "decode/input/number_input.h"
#include "decode/input/operands.h"
#include "tests/support/memory_file.h"

namespace trevo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

struct ExpectedLine {
  std::string_view raw;   // without its LF
  std::string_view text;  // without its CR too
  bool over_long;
  bool skipped;
};

// The lines of a list as the README tells them, split the plain way.
std::vector<ExpectedLine> SplitList(std::string_view list) {
  if (list.starts_with(kByteOrderMark)) list.remove_prefix(kByteOrderMark.size());
  std::vector<ExpectedLine> lines;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    ExpectedLine line{};
    line.raw = list.substr(0, end);
    line.text = line.raw.ends_with('\r') ? line.raw.substr(0, line.raw.size() - 1) : line.raw;
    line.over_long = line.text.size() > kLongestNumberLine;
    const std::size_t first = line.text.find_first_not_of(" \t");
    line.skipped = first == std::string_view::npos || line.text[first] == '#';
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return lines;
}

void CheckLineReader(std::string_view list, const std::vector<ExpectedLine>& expected) {
  const testing::MemoryFile in("list", list);
  LineReader reader(in.Fd());
  InputLine line;
  std::size_t count = 0;
  while (reader.Next(line)) {
    Check(count < expected.size());
    const ExpectedLine& want = expected[count++];
    Check(line.over_long == want.over_long);
    Check(line.skipped == want.skipped);
    if (want.over_long)
      Check(line.text.size() <= kLongestNumberLine + 1 && want.raw.starts_with(line.text));
    else
      Check(line.text == want.text);
  }
  Check(count == expected.size() && reader.Error() == 0);
}

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run DecodeOn(std::string_view list, const DecodeOptions& options) {
  const testing::MemoryFile in("in", list);
  const testing::MemoryFile out("out");
  const testing::MemoryFile err("err");
  Run run{};
  run.status = RunDecode(options, in.Fd(), out.Fd(), err.Fd());
  run.out = out.Read();
  run.err = err.Read();
  return run;
}

// Where each object's input came from, in order, and how long it was.
struct Echoed {
  long long place;
  std::size_t length;
};

// `exact`: the lines were read as their bytes, so their lengths tell which were cut.
void CheckJson(const Run& run, const std::vector<Echoed>& echoed, bool arguments, bool exact) {
  for (const std::string_view raw : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    Check(run.out.find(raw) == std::string::npos);
  Check(run.out.empty() || run.out.ends_with('\n'));
  std::string_view out = run.out;
  std::size_t count = 0;
  bool any_wrong = false;
  while (!out.empty()) {
    const std::size_t end = out.find('\n');
    const nlohmann::json object = nlohmann::json::parse(out.substr(0, end), nullptr, false);
    out.remove_prefix(end + 1);
    Check(object.is_object() && count < echoed.size());
    const Echoed& want = echoed[count++];
    const char* place = arguments ? "argument" : "line";
    Check(object.contains(place) && object[place] == want.place);
    Check(object.contains("input"));
    const bool cut = exact ? want.length > kLongestNumberLine : object.contains("input_cut");
    Check(object.contains("input_cut") == cut);
    if (object.contains("error")) {
      any_wrong = true;
      Check(!cut || object["error"]["fault"] == "too_long");
      continue;
    }
    Check(!cut);
    // Unreadable digits settle the line only when one number fits them; a digit missing or
    // extra never does.
    if (object.contains("completions")) {
      // The completions shown and the ones left unshown make the count.
      Check(object.contains("more_completions") &&
            object["count"] ==
                object["completions"].size() + object["more_completions"].get<std::size_t>());
      if (object["count"] != 1 || object["completes"] != "unknown_digits") any_wrong = true;
      continue;
    }
    const nlohmann::json& check = object["check_digit"];
    if (!check["given"].is_null() && check["valid"] == false) any_wrong = true;
    // What is painted beside the number and disagrees with it leaves it unsettled.
    if (object.contains("marking") && object["marking"]["agrees"] == false) any_wrong = true;
  }
  Check(count == echoed.size());
  Check(run.status == (any_wrong ? kSomeNumbersWrong : kAllNumbersRight));
}

// The summary's last line counts each input once, and says all are right exactly when the run
// ends with 0.
void CheckSummary(const Run& run, std::size_t inputs, int status) {
  Check(run.status == status && run.out.ends_with('\n'));
  const std::string_view out(run.out.data(), run.out.size() - 1);
  const nlohmann::json line =
      nlohmann::json::parse(out.substr(out.rfind('\n') + 1), nullptr, false);
  Check(line.is_object() && line["type"] == "summary");
  const nlohmann::json& summary = line["summary"];
  long long counted = 0;
  for (const char* key : {"right", "wrong", "disagreeing", "digit_missing_or_extra", "not_numbers"})
    counted += summary[key].get<long long>();
  Check(summary["read"] == inputs && counted == summary["read"].get<long long>());
  Check((summary["right"] == inputs) == (status == kAllNumbersRight));
  long long kinds = 0;
  for (const auto& [kind, count] : summary["by_kind"].items()) kinds += count.get<long long>();
  Check(kinds == summary["right"].get<long long>());
}

}  // namespace
}  // namespace trevo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevo;
  if (size == 0) return 0;
  const bool arguments = (data[0] & 2) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  DecodeOptions options;
  options.data_directory = TREVO_SOURCE_DIR;
  std::vector<Echoed> echoed;
  std::string_view list;
  if (arguments) {
    // Each line an argument as it stands; "-" among them reads an empty standard input. One
    // that names a file is left out: the fuzzer must not read /dev/zero.
    long long place = 0;
    for (std::string_view rest = bytes; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      const std::string_view argument = rest.substr(0, end);
      const OperandKind kind = KindOfOperand(argument);
      if (kind != OperandKind::kFile) {
        options.operands.emplace_back(argument);
        ++place;
        if (kind == OperandKind::kNumber) echoed.push_back({place, argument.size()});
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    if (options.operands.empty()) return 0;
  } else {
    list = bytes;
    const std::vector<ExpectedLine> lines = SplitList(list);
    CheckLineReader(list, lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!lines[i].skipped)
        echoed.push_back({static_cast<long long>(i + 1), lines[i].text.size()});
  }

  options.format = OutputFormat::kJson;
  options.encoding = TextEncoding::kUtf8;
  const Run json = DecodeOn(list, options);
  CheckJson(json, echoed, arguments, true);
  options.format = OutputFormat::kText;
  const Run text = DecodeOn(list, options);
  Check(text.status == json.status && text.err == json.err);
  // Told from its first letters, a list may be CP1250 made UTF-8, longer than its bytes.
  options.format = OutputFormat::kJson;
  options.encoding = TextEncoding::kDetect;
  CheckJson(DecodeOn(list, options), echoed, arguments, false);
  options.encoding = TextEncoding::kUtf8;
  options.summary = true;
  CheckSummary(DecodeOn(list, options), echoed.size(), json.status);
  return 0;
}
