#pragma once
// The decoding of one input line as one JSON object, for JSON Lines: the same lines the text
// gives, read back as labels and meanings, with the check digit's sum and the suggestions.
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/suggestions.h"

namespace trevo {

// Where an input came from: a line of standard input, or an argument, counted from 1.
struct InputPlace {
  enum class From { kLine, kArgument } from = From::kLine;
  long long number = 0;
};

class JsonReport {
 public:
  explicit JsonReport(NumberDecoder& decoder);
  ~JsonReport();
  JsonReport(const JsonReport&) = delete;
  JsonReport& operator=(const JsonReport&) = delete;

  // Appends the line of a number, "groups" last; the groups come from the items' memory.
  void AppendNumber(std::string& out, InputPlace place, std::string_view given,
                    const NumberInput& input, const Suggestions& suggestions);
  static nlohmann::ordered_json Fault(InputPlace place, std::string_view given,
                                      const NumberInput& input);
  // One line of JSON Lines: invalid UTF-8 in an input is replaced, never passed on.
  static void AppendLine(std::string& out, const nlohmann::ordered_json& object);

 private:
  // The group of an item as nlohmann writes it, made once like the item itself.
  const std::string& Group(NumberKind kind, std::size_t index, const WagonDigits& digits);

  struct NumberObject;

  NumberDecoder& decoder_;
  std::unordered_map<const DecodedItem*, std::string> groups_;
  unsigned generation_ = 0;
  // One kept object for the lines of a list and one for the arguments, made when first needed.
  std::array<std::unique_ptr<NumberObject>, 2> objects_;
};

}  // namespace trevo
