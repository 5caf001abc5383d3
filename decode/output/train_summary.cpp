#include "decode/output/train_summary.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "decode/output/json_line.h"
#include "decode/output/others_count.h"

namespace trevo {

namespace {

// The kind of wagon is "E - węglarka zwykła; s lub ss, zwykle 4 osie": the letter and its name
// come before the first ";".
std::string CategoryName(const std::string& category) {
  return category.substr(0, category.find(';'));
}

bool WholeNumber(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  return !text.empty() && read.ec == std::errc{} && read.ptr == end && value >= 0;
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
                       const ColumnValues& columns) {
  if (columns[Field::kKeeperInRegister] == "false") {
    ++keepers_disagreeing_;
    Keep(keeper_places_, place);
  }
  if (check_digit_wrong) {
    ++wrong_;
    Keep(wrong_places_, place);
    return;
  }
  ++right_;
  ++kinds_[columns[Field::kKind]];
  if (!columns[Field::kCategory].empty()) ++categories_[CategoryName(columns[Field::kCategory])];
  if (!columns[Field::kCountry].empty()) ++countries_[columns[Field::kCountry]];
  const std::string& kind = columns[Field::kKind];
  if (kind != "freight" && kind != "passenger") return;
  ++wagons_;
  long long axles = 0;
  if (WholeNumber(columns[Field::kAxleCount], axles)) {
    axles_ += axles;
    ++wagons_with_axles_;
  }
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

nlohmann::ordered_json TallyObject(const std::vector<TrainSummary::Tally>& tallies) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const TrainSummary::Tally& tally : tallies) object[tally.name] = tally.count;
  return object;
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
  nlohmann::ordered_json object;
  object["read"] = summary.Read();
  object["right"] = summary.Right();
  object["wrong"] = summary.Wrong();
  object["wrong_places"] = summary.WrongPlaces();
  object["not_numbers"] = summary.NotNumbers();
  object["not_number_places"] = summary.NotNumberPlaces();
  object["keepers_disagreeing"] = summary.KeepersDisagreeing();
  object["keeper_places"] = summary.KeeperPlaces();
  object["by_kind"] = TallyObject(summary.ByKind());
  object["by_category"] = TallyObject(summary.ByCategory());
  object["by_country"] = TallyObject(summary.ByCountry());
  object["wagons"] = summary.Wagons();
  object["axles"] = summary.Axles();
  object["wagons_with_axles"] = summary.WagonsWithAxles();
  return nlohmann::ordered_json{
      {"type", "summary"}, {"version", kJsonLinesVersion}, {"summary", object}}
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace trevo
