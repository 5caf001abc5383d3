#pragma once
// The train at a glance: how many inputs were read, and each counted once by its verdict (right,
// a wrong check digit, a marking that disagrees, a digit missing or extra, no number), with the
// places of all but the right ones; the right numbers by kind, by category and by country; the
// wagons and their axles where the series data gives them. In bounded memory: the places are
// kept up to a limit, the tallies have one entry per meaning of the data. The text, the JSON
// line and the workbook's sheet are all written from these counts.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "decode/input/source.h"
#include "decode/outcome/number_report.h"
#include "decode/outcome/status.h"

namespace trevo {

// A place kept past its input: the file's name is the summary's own copy.
struct SummaryPlace {
  InputPlace::From from = InputPlace::From::kLine;
  long long number = 0;
  std::string file;  // empty for standard input and for an argument

  InputPlace Place() const { return {from, number, file}; }
};

// A count and the places of its first TrainSummary::kPlacesKept inputs.
struct PlacedCount {
  long long count = 0;
  std::vector<SummaryPlace> places;
};

class TrainSummary {
 public:
  static constexpr std::size_t kPlacesKept = 100;

  // What an input is counted as: each as exactly one of these.
  enum class Counted {
    kRight,              // settled: nothing said against it
    kWrongCheckDigit,    // the check digit given is not the number's
    kDisagreeing,        // a right number whose marking disagrees (with its digits, the register)
    kDigitMissingExtra,  // digits one short or one over
    kNotNumber,          // no one number: a fault, or "?" that none or several numbers fit
  };
  static Counted CountedAs(Verdict verdict);

  // A number by its verdict; a right one by its kind, category, country and axles besides. A
  // painted keeper the register disagrees with, and the one number that fits a line's
  // unreadable digits, are counted by their places besides.
  void Add(const InputPlace& place, Verdict verdict, const ReportedNumber& reported);
  // An input that gives no number to tally: counted by its verdict and place alone.
  void Add(const InputPlace& place, Verdict verdict);

  // The code of a tally (a kind's JSON name, a category's letter, a country's digits 3-4), its
  // name, and what the text and the workbook show of it.
  struct Tally {
    std::string code;
    std::string name;
    std::string label;
    long long count;
  };

  long long Read() const;
  const PlacedCount& Of(Counted counted) const {
    return counts_[static_cast<std::size_t>(counted)];
  }
  long long Right() const { return Of(Counted::kRight).count; }
  // Numbers that are the one number fitting their unreadable digits, whatever their verdict.
  const PlacedCount& Completed() const { return completed_; }
  // Numbers whose painted keeper the register of keeper markings does not have for the
  // country painted (or has revoked or blocked): also counted as disagreeing.
  const PlacedCount& KeepersDisagreeing() const { return keepers_disagreeing_; }
  // Most first, then by label (kinds by code).
  std::vector<Tally> ByKind() const { return Sorted(kinds_, false); }
  std::vector<Tally> ByCategory() const { return Sorted(categories_, true); }
  std::vector<Tally> ByCountry() const { return Sorted(countries_, true); }
  // Right numbers of freight and passenger wagons; the axles of those whose series gives a
  // whole number of them.
  long long Wagons() const { return wagons_; }
  long long Axles() const { return axles_; }
  long long WagonsWithAxles() const { return wagons_with_axles_; }

 private:
  static constexpr std::size_t kCountedKinds = 5;
  struct Entry {
    std::string name;
    std::string label;
    long long count = 0;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  static std::vector<Tally> Sorted(const Entries& entries, bool by_label);
  static void Count(Entries& entries, std::string_view code, std::string_view name,
                    std::string_view label);
  void TallyRight(const ReportedNumber& reported);

  std::array<PlacedCount, kCountedKinds> counts_;
  PlacedCount completed_;
  PlacedCount keepers_disagreeing_;
  Entries kinds_;
  Entries categories_;
  Entries countries_;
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
