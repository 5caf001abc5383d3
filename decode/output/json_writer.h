#pragma once
// The decoding of one input line as one JSON object, for JSON Lines: the lines the text gives,
// as labels and meanings, with the check digit's sum and the suggestions.
#include <string>
#include <string_view>
#include <unordered_map>

#include "console/cache_budget.h"
#include "decode/output/writer.h"

namespace trevo {

class JsonWriter final : public Writer {
 public:
  // `all`: every completion of a line with "?", not only the first kMostCompletions. The groups'
  // text is kept within `budget` (null: a budget of its own).
  explicit JsonWriter(bool all = false, CacheBudget* budget = nullptr);
  ~JsonWriter() override;
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // The line of a number, "groups" last; the groups are written once per item.
  void AppendNumber(std::string& out, const ReportedNumber& number) override;
  // The line of an input that is no number: where it came from and what is wrong with it.
  void AppendFault(std::string& out, const FaultyInput& fault) override;
  // The line of digits that cannot all be read: the numbers that fit, each with its type.
  bool ListsCompletions() const override { return true; }
  void AppendCompletions(std::string& out, const CompletedLine& line) override;
  // The summary as one more line, an object of its own.
  std::optional<std::string> Finish(std::string& out, const TrainSummary* summary) override;

  // A group's object but its digits, which every number with the group fills in.
  struct GroupJson {
    std::string text;
    std::size_t digits_at = 0;
  };

 private:
  bool all_;
  // A group as JSON, made once for each group the decoder keeps.
  const GroupJson& Group(const trevo::Group& group, bool kept);

  std::unordered_map<GroupId, GroupJson, GroupIdHash> groups_;
  CacheBudget own_budget_;  // unused when a run's budget is given
  CacheShare share_;
  GroupJson unkept_group_;  // the group of an item that is not kept, for one number
};

}  // namespace trevo
