#pragma once
// A decoded number as the cells of one row, under stable English column names: what the sheets
// (CSV, TSV, the workbook), the short line and the summary are made of.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/suggestions.h"

namespace trevo {

enum class Column : std::uint8_t {
  kNumber,
  kPainted,
  kValid,
  kCheckDigit,
  kKind,
  kExchange,
  kCountry,
  kCategory,
  kMarking,
  kType,
  kAxleCount,
  kMaxLoad,
  kLength,
  kLoadArea,
  kCapacity,
  kRoofType,
  kBearingType,
  kSpeed,
  kPurpose,
  kOpeningCount,
  kWallType,
  kStanchionType,
  kExtraEquipment,
  kUnloadingMethod,
  kTanks,
  kIceType,
  kMeatHooks,
  kBridgeLength,
  kCompartments,
  kHeating,
  kNationalType,
  kSerial,
  kSuggestion,
  kError,
};
inline constexpr std::size_t kColumnCount = static_cast<std::size_t>(Column::kError) + 1;

inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "number",       "painted",        "valid",           "check_digit",
    "kind",         "exchange",       "country",         "category",
    "marking",      "type",           "axle_count",      "max_load",
    "length",       "load_area",      "capacity",        "roof_type",
    "bearing_type", "speed",          "purpose",         "opening_count",
    "wall_type",    "stanchion_type", "extra_equipment", "unloading_method",
    "tanks",        "ice_type",       "meat_hooks",      "bridge_length",
    "compartments", "heating",        "national_type",   "serial",
    "suggestion",   "error",
};

class ColumnValues {
 public:
  std::string& operator[](Column column) { return values_[static_cast<std::size_t>(column)]; }
  const std::string& operator[](Column column) const {
    return values_[static_cast<std::size_t>(column)];
  }
  // Every cell emptied, its room kept for the next row.
  void Clear();

 private:
  std::array<std::string, kColumnCount> values_;
};

// The cells of a number: its meanings as the screens' items give them, without the labels.
void FillNumberColumns(ColumnValues& values, NumberDecoder& decoder, const NumberInput& input,
                       const Suggestions& suggestions);
// The cells of an input that is no number: its error alone.
void FillFaultColumns(ColumnValues& values, const NumberInput& input);

}  // namespace trevo
