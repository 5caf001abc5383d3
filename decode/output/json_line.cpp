#include "decode/output/json_line.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/cp852_utf8.h"
#include "decode/output/json_text.h"

namespace trevo {

namespace {

// Outside strings JSON has no bytes above ASCII, so the escapes find only what strings hold.
void EscapeLineEnds(std::string& out, std::size_t from) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEscapes = {{
      {"\xC2\x85", "\\u0085"},
      {"\xE2\x80\xA8", "\\u2028"},
      {"\xE2\x80\xA9", "\\u2029"},
  }};
  for (const auto& [raw, escaped] : kEscapes)
    for (std::size_t at = from; (at = out.find(raw, at)) != std::string::npos; at += escaped.size())
      out.replace(at, raw.size(), escaped);
}

// An input cut at the longest a number line can be, back to the start of a character.
std::string_view CutInput(std::string_view given) {
  std::size_t size = kLongestNumberLine;
  while (size > 0 && (static_cast<unsigned char>(given[size]) & 0xC0) == 0x80) --size;
  return given.substr(0, size);
}

}  // namespace

JsonLine& JsonLine::Cp852String(std::initializer_list<std::string_view> cp852) {
  BeforeValue();
  const std::size_t at = out_.size();
  out_ += '"';
  for (const std::string_view part : cp852) AppendCp852AsUtf8(out_, part);
  // The code page's text is UTF-8 made whole and has no control character (the page gives
  // those bytes glyphs): only a quote or a backslash wants an escape.
  if (std::none_of(out_.begin() + static_cast<std::ptrdiff_t>(at) + 1, out_.end(),
                   [](char c) { return c == '"' || c == '\\'; })) {
    out_ += '"';
    return *this;
  }
  const std::string utf8 = out_.substr(at + 1);
  out_.resize(at);
  AppendJsonString(out_, utf8);
  return *this;
}

JsonLine& JsonLine::TextKey(std::string_view key) {
  BeforeMember();
  AppendJsonString(out_, key);
  out_ += ':';
  after_key_ = true;
  return *this;
}

JsonLine& JsonLine::Strings(const std::vector<std::string>& texts) {
  OpenArray();
  for (const std::string& text : texts) String(text);
  return Close();
}

JsonLine& JsonLine::Raw(std::initializer_list<std::string_view> json) {
  BeforeValue();
  for (const std::string_view piece : json) out_ += piece;
  return *this;
}

JsonLine& JsonLine::Place(std::string_view type, const InputPlace& place, std::string_view given) {
  Key<"type">().Plain([type](std::string& out) { out += type; });
  Key<"version">().Number(kJsonLinesVersion);
  if (!place.file.empty()) Key<"file">().String(place.file);
  if (place.from == InputPlace::From::kLine)
    Key<"line">();
  else
    Key<"argument">();
  Number(place.number);
  return Key<"input">().String(given);
}

void JsonLine::End() {
  out_ += '\n';
  EscapeLineEnds(out_, from_);
}

void JsonLine::EndNumberLine() {
  out_ += '\n';
}

void AppendFaultJson(std::string& out, const FaultyInput& fault) {
  // A line over the limit is known only as far as it: what is echoed says it was cut. (Its
  // length does not tell: a byte of no UTF-8 is echoed as four, "\xF1".)
  const bool cut = fault.input.fault == InputFault::kTooLong;
  JsonLine line(out);
  line.Open().Place("error", fault.place, cut ? CutInput(fault.given) : fault.given);
  if (cut) line.Key<"input_cut">().Bool(true);
  line.Key<"error">()
      .Open()
      .Key<"fault">()
      .String(FaultName(fault.input))
      .Key<"message">()
      .String(FaultMessage(fault.input))
      .Close();
  line.Close().End();
}

}  // namespace trevo
