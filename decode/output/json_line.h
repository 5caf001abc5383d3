#pragma once
// Every JSON line decode and marking write is written by one streaming writer, as it is made,
// in the bytes nlohmann-json writes for the same values: compact, keys in the order given,
// strings as AppendJsonString writes them (invalid UTF-8 replaced). No tree is built.
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "decode/outcome/number_report.h"
#include "decode/output/json_text.h"

namespace trevo {

// Every line says what it is ("type": "number", "pattern", "error", "summary", "marking") and
// the version of the format, which stays 1 as long as keys are only added: doc/schema/ holds
// the JSON Schema of the lines of decode and of marking.
inline constexpr int kJsonLinesVersion = 1;

// `,"name":` for a key of the JSON lines, made at compile time.
template <std::size_t N>
struct KeyName {
  consteval KeyName(const char (&name)[N]) {  // NOLINT(google-explicit-constructor)
    text[0] = ',';
    text[1] = '"';
    for (std::size_t i = 0; i + 1 < N; ++i) text[2 + i] = name[i];
    text[N + 1] = '"';
    text[N + 2] = ':';
  }
  char text[N + 3]{};
  std::size_t size = N + 3;
};

class JsonLine {
 public:
  // Writes at the end of `out`.
  explicit JsonLine(std::string& out) : out_(out), from_(out.size()) {}

  JsonLine& Open() { return Opening('{', '}'); }
  JsonLine& OpenArray() { return Opening('[', ']'); }
  // The } or ] of the innermost open.
  JsonLine& Close() {
    out_ += closers_[--depth_];
    return *this;
  }
  // One of the program's own keys, plain ASCII, made with its comma at compile time and written
  // in one append: a wrong number's line has a dozen slips of eleven keys each.
  template <KeyName kName>
  JsonLine& Key() {
    const std::size_t skip = TakeMember() ? 0 : 1;
    out_.append(kName.text + skip, kName.size - skip);
    after_key_ = true;
    return *this;
  }
  // A key that is a text of the data (a country's name), escaped as a string is.
  JsonLine& TextKey(std::string_view key);
  JsonLine& String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
    return *this;
  }
  // A string of the reference data's CP852 (parts one after another), as String writes it made
  // UTF-8: converted once, straight into the line.
  JsonLine& Cp852String(std::initializer_list<std::string_view> cp852);
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) JsonLine& Number(Integer number) {
    BeforeValue();
    // Into the line itself: a number's line has a dozen terms and sums.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out_.append(digits.data(), written.ptr);
    return *this;
  }
  // A string that needs no escapes (digits, the program's own names), as `write` appends it.
  template <typename Write>
  JsonLine& Plain(Write write) {
    BeforeValue();
    out_ += '"';
    write(out_);
    out_ += '"';
    return *this;
  }
  JsonLine& Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
  }
  JsonLine& Null() {
    BeforeValue();
    out_ += "null";
    return *this;
  }
  JsonLine& Strings(const std::vector<std::string>& texts);
  // A value written as JSON already (a group kept from an earlier number), in pieces.
  JsonLine& Raw(std::initializer_list<std::string_view> json);
  // The keys every line of an input starts with, in the object open: "type", "version", "file"
  // (for a file), "line" or "argument", and "input".
  JsonLine& Place(std::string_view type, const InputPlace& place, std::string_view given);
  // After the outermost value: the line end. U+0085, U+2028 and U+2029 are line ends to some
  // readers of JSON Lines (and to JavaScript before ES2019): an input that holds one is written
  // with it escaped, so that its line stays one line for every reader. A number's own line
  // holds no input that could carry one (the number reader takes none of them), and is not
  // searched for them.
  void End();
  void EndNumberLine();

 private:
  // Whether a member stands before this one in the innermost open (its comma is due).
  bool TakeMember() {
    if (depth_ == 0) return false;
    const std::uint64_t level = std::uint64_t{1} << (depth_ - 1);
    const bool after_another = (filled_ & level) != 0;
    filled_ |= level;
    return after_another;
  }
  void BeforeMember() {
    if (TakeMember()) out_ += ',';
  }
  // A value after its key, or a member of an array.
  void BeforeValue() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    BeforeMember();
  }
  JsonLine& Opening(char opener, char closer) {
    BeforeValue();
    out_ += opener;
    closers_[depth_++] = closer;
    filled_ &= ~(std::uint64_t{1} << (depth_ - 1));
    return *this;
  }

  std::string& out_;
  std::size_t from_;
  // The } or ] of each open, innermost last, and for each whether something is in it (a bit
  // a level: no line nests anywhere near 64 deep).
  std::array<char, 64> closers_{};
  std::size_t depth_ = 0;
  std::uint64_t filled_ = 0;
  bool after_key_ = false;
};

// The line of an input that is no number: where it came from and what is wrong with it.
void AppendFaultJson(std::string& out, const FaultyInput& fault);

}  // namespace trevo
