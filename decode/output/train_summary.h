#pragma once
// The train at a glance: how many numbers were read, right and wrong (and where the wrong ones
// are), how many inputs were no numbers; the right numbers by kind, by category and by country;
// the wagons and their axles where the series data gives them. In bounded memory: the places of
// the wrong numbers are kept up to a limit, the tallies have one entry per meaning of the data.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "decode/outcome/number_report.h"

namespace trevo {

class TrainSummary {
 public:
  static constexpr std::size_t kPlacesKept = 100;

  // A number, by its kind, category, country and axles; a wrong one counts only by its place.
  // A painted keeper the register disagrees with is counted by its place besides.
  void Add(const InputPlace& place, bool check_digit_wrong, const ReportedNumber& reported);
  void AddFault(const InputPlace& place);

  struct Tally {
    std::string name;
    long long count;
  };

  long long Read() const { return right_ + wrong_ + not_numbers_; }
  long long Right() const { return right_; }
  long long Wrong() const { return wrong_; }
  long long NotNumbers() const { return not_numbers_; }
  // The places of the first kPlacesKept wrong numbers and of the first inputs that were none.
  const std::vector<std::string>& WrongPlaces() const { return wrong_places_; }
  const std::vector<std::string>& NotNumberPlaces() const { return not_number_places_; }
  // Numbers whose painted keeper the register of keeper markings does not have for the
  // country painted (or has revoked or blocked), and the first places of them.
  long long KeepersDisagreeing() const { return keepers_disagreeing_; }
  const std::vector<std::string>& KeeperPlaces() const { return keeper_places_; }
  // Most first, then by name.
  std::vector<Tally> ByKind() const;
  std::vector<Tally> ByCategory() const { return Sorted(categories_); }
  std::vector<Tally> ByCountry() const { return Sorted(countries_); }
  // Right numbers of freight and passenger wagons; the axles of those whose series gives a
  // whole number of them.
  long long Wagons() const { return wagons_; }
  long long Axles() const { return axles_; }
  long long WagonsWithAxles() const { return wagons_with_axles_; }

 private:
  static std::vector<Tally> Sorted(const std::map<std::string, long long>& counts);

  long long right_ = 0;
  long long wrong_ = 0;
  long long not_numbers_ = 0;
  std::vector<std::string> wrong_places_;
  std::vector<std::string> not_number_places_;
  long long keepers_disagreeing_ = 0;
  std::vector<std::string> keeper_places_;
  std::array<long long, kNumberKindCount> kinds_{};
  std::map<std::string, long long> categories_;
  std::map<std::string, long long> countries_;
  long long wagons_ = 0;
  long long axles_ = 0;
  long long wagons_with_axles_ = 0;
};

// "wagon towarowy" for "freight", as the summary names a kind.
std::string_view KindName(std::string_view kind);

// The summary as a text table, and as one JSON object.
void AppendSummaryText(std::string& out, const TrainSummary& summary);
std::string SummaryJson(const TrainSummary& summary);

}  // namespace trevo
