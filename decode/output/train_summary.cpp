#include "decode/output/train_summary.h"

#include <algorithm>

#include "decode/output/json_line.h"
#include "decode/output/number_columns.h"
#include "decode/output/others_count.h"

namespace trevo {

namespace {

// The kind of wagon is "E - węglarka zwykła; s lub ss, zwykle 4 osie": the letter and its name
// come before the first ";".
std::string CategoryName(std::string_view category) {
  return std::string(category.substr(0, category.find(';')));
}

void Keep(std::vector<std::string>& places, const InputPlace& place) {
  if (places.size() < TrainSummary::kPlacesKept) places.push_back(PlaceText(place));
}

}  // namespace

void TrainSummary::AddFault(const InputPlace& place) {
  ++not_numbers_;
  Keep(not_number_places_, place);
}

void TrainSummary::Add(const InputPlace& place, bool check_digit_wrong,
                       const ReportedNumber& reported) {
  const DecodedNumber& number = reported.decoded;
  if (KeeperDisagreesWithRegister(reported.painted)) {
    ++keepers_disagreeing_;
    Keep(keeper_places_, place);
  }
  if (check_digit_wrong) {
    ++wrong_;
    Keep(wrong_places_, place);
    return;
  }
  ++right_;
  ++kinds_[static_cast<std::size_t>(number.Kind())];
  const std::string_view category = number.Cell(Field::kCategory);
  if (!category.empty()) ++categories_[CategoryName(category)];
  const std::string_view country = number.Cell(Field::kCountry);
  if (!country.empty()) ++countries_[std::string(country)];
  if (IsVehicle(number.Kind())) return;
  ++wagons_;
  if (const std::optional<long long> axles = number.Axles()) {
    axles_ += *axles;
    ++wagons_with_axles_;
  }
}

std::vector<TrainSummary::Tally> TrainSummary::ByKind() const {
  // By name, as the other tallies come.
  std::map<std::string, long long> counts;
  for (std::size_t kind = 0; kind < kNumberKindCount; ++kind)
    if (kinds_[kind] > 0)
      counts[std::string(LayoutOf(static_cast<NumberKind>(kind)).json_name)] = kinds_[kind];
  return Sorted(counts);
}

std::vector<TrainSummary::Tally> TrainSummary::Sorted(
    const std::map<std::string, long long>& counts) {
  std::vector<Tally> sorted;
  sorted.reserve(counts.size());
  for (const auto& [name, count] : counts) sorted.push_back({name, count});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Tally& a, const Tally& b) { return a.count > b.count; });
  return sorted;
}

std::string_view KindName(std::string_view kind) {
  if (kind == "freight") return "wagon towarowy";
  if (kind == "passenger") return "wagon pasażerski";
  if (kind == "special") return "pojazd specjalny";
  return "pojazd trakcyjny";
}

namespace {

void AppendPlaces(std::string& out, const std::vector<std::string>& places, long long count) {
  if (places.empty()) return;
  out += " (";
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) out += ", ";
    out += places[i];
  }
  if (count > static_cast<long long>(places.size()))
    out += " " + OthersText(count - static_cast<long long>(places.size()));
  out += ")";
}

void AppendTallies(std::string& out, std::string_view title,
                   const std::vector<TrainSummary::Tally>& tallies, bool kinds) {
  if (tallies.empty()) return;
  out += title;
  out += '\n';
  for (const TrainSummary::Tally& tally : tallies) {
    out += "     ";
    out += kinds ? std::string(KindName(tally.name)) : tally.name;
    out += ": " + std::to_string(tally.count) + '\n';
  }
}

void AppendTallies(JsonLine& line, const std::vector<TrainSummary::Tally>& tallies) {
  line.Open();
  for (const TrainSummary::Tally& tally : tallies) line.TextKey(tally.name).Number(tally.count);
  line.Close();
}

}  // namespace

void AppendSummaryText(std::string& out, const TrainSummary& summary) {
  out += "Podsumowanie\n";
  out += " ■ Numery przeczytane: " + std::to_string(summary.Read()) + '\n';
  out += " ■ Poprawne: " + std::to_string(summary.Right()) + '\n';
  out += " ■ Z błędną cyfrą samokontroli: " + std::to_string(summary.Wrong());
  AppendPlaces(out, summary.WrongPlaces(), summary.Wrong());
  out += '\n';
  out += " ■ Nie numery: " + std::to_string(summary.NotNumbers());
  AppendPlaces(out, summary.NotNumberPlaces(), summary.NotNumbers());
  out += '\n';
  if (summary.KeepersDisagreeing() > 0) {
    out += " ■ Dysponenci niezgodni z wykazem: " + std::to_string(summary.KeepersDisagreeing());
    AppendPlaces(out, summary.KeeperPlaces(), summary.KeepersDisagreeing());
    out += '\n';
  }
  AppendTallies(out, " ■ Poprawne numery według rodzaju:", summary.ByKind(), true);
  AppendTallies(out, " ■ Według kategorii:", summary.ByCategory(), false);
  AppendTallies(out, " ■ Według zarządu:", summary.ByCountry(), false);
  out += " ■ Wagony: " + std::to_string(summary.Wagons());
  if (summary.WagonsWithAxles() > 0) {
    out += ", osie: " + std::to_string(summary.Axles());
    if (summary.WagonsWithAxles() < summary.Wagons())
      out += " (liczba osi znana dla " + std::to_string(summary.WagonsWithAxles()) + " z nich)";
  }
  out += '\n';
}

std::string SummaryJson(const TrainSummary& summary) {
  std::string out;
  JsonLine line(out);
  line.Open().Key<"type">().String("summary").Key<"version">().Number(kJsonLinesVersion);
  line.Key<"summary">().Open();
  line.Key<"read">().Number(summary.Read()).Key<"right">().Number(summary.Right());
  line.Key<"wrong">().Number(summary.Wrong()).Key<"wrong_places">().Strings(summary.WrongPlaces());
  line.Key<"not_numbers">().Number(summary.NotNumbers());
  line.Key<"not_number_places">().Strings(summary.NotNumberPlaces());
  line.Key<"keepers_disagreeing">().Number(summary.KeepersDisagreeing());
  line.Key<"keeper_places">().Strings(summary.KeeperPlaces());
  line.Key<"by_kind">();
  AppendTallies(line, summary.ByKind());
  line.Key<"by_category">();
  AppendTallies(line, summary.ByCategory());
  line.Key<"by_country">();
  AppendTallies(line, summary.ByCountry());
  line.Key<"wagons">().Number(summary.Wagons()).Key<"axles">().Number(summary.Axles());
  line.Key<"wagons_with_axles">().Number(summary.WagonsWithAxles());
  line.Close().Close();
  return out;
}

}  // namespace trevo
