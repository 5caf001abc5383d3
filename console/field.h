#pragma once
// The one vocabulary of a decoded number's values: each is the key of its JSON line, the column
// of the sheets and what the summary counts by; the series sheet's tables (series/) are keyed
// by it too, which is why it sits at the bottom. The names are stable from release to release.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevo {

// In the order of a sheet's columns: the number and what it is, the three groups every wagon
// has, the series sheet's fields (in the order of the series files), the coach's, the tractive
// unit's and the special vehicle's own, the serial number, the painted keeper as the register of
// keeper markings has it, the suggestion and the error; then the verdict: completed from
// unreadable digits, the rest of what was painted and whether it agrees; then what is no column.
enum class Field : std::uint8_t {
  kNumber,
  kPainted,
  kValid,
  kCheckDigit,
  kKind,
  kExchange,
  kCountry,
  kCategory,
  kLetterCode,
  kAxleCount,
  kMaxLoad,
  kLength,
  kWagonTypes,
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
  kNationalBlock,
  kSpecialRunning,
  kSpecialKind,
  kSerial,
  kKeeper,
  kKeeperName,
  kKeeperStatus,
  kKeeperCountry,
  kKeeperRegister,
  kKeeperInRegister,
  kSuggestion,
  kError,
  kCompleted,
  kLetters,
  kMarks,
  kAgrees,
  kDisagreement,
  // The series sheet as a whole: the key of its group, and of its one line when the data has
  // no series for the type number.
  kSeries,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::kSeries) + 1;
// The fields that are columns of a sheet, kNumber to kDisagreement.
inline constexpr std::size_t kColumnCount = static_cast<std::size_t>(Field::kDisagreement) + 1;
// The series sheet's fields stand together, from the letter code on.
inline constexpr std::size_t kSeriesFieldCount = 20;
inline constexpr Field kFirstSeriesField = Field::kLetterCode;

namespace field_names {
struct Names {
  std::string_view key;  // the JSON key and the column
  std::string_view own;  // the field's own name, which the JSON gives beside the key
};
// The letter code and the wagon types are columns of their own names ("marking", "type").
inline constexpr std::array<Names, kFieldCount> kNames = {{
    {"number", "number"},
    {"painted", "painted"},
    {"valid", "valid"},
    {"check_digit", "check_digit"},
    {"kind", "kind"},
    {"exchange", "exchange"},
    {"country", "country"},
    {"category", "category"},
    {"marking", "letter_code"},
    {"axle_count", "axle_count"},
    {"max_load", "max_load"},
    {"length", "length"},
    {"type", "wagon_types"},
    {"load_area", "load_area"},
    {"capacity", "capacity"},
    {"roof_type", "roof_type"},
    {"bearing_type", "bearing_type"},
    {"speed", "speed"},
    {"purpose", "purpose"},
    {"opening_count", "opening_count"},
    {"wall_type", "wall_type"},
    {"stanchion_type", "stanchion_type"},
    {"extra_equipment", "extra_equipment"},
    {"unloading_method", "unloading_method"},
    {"tanks", "tanks"},
    {"ice_type", "ice_type"},
    {"meat_hooks", "meat_hooks"},
    {"bridge_length", "bridge_length"},
    {"compartments", "compartments"},
    {"heating", "heating"},
    {"national_block", "national_block"},
    {"special_running", "special_running"},
    {"special_kind", "special_kind"},
    {"serial", "serial"},
    {"keeper", "keeper"},
    {"keeper_name", "keeper_name"},
    {"keeper_status", "keeper_status"},
    {"keeper_country", "keeper_country"},
    {"keeper_register", "keeper_register"},
    {"keeper_in_register", "keeper_in_register"},
    {"suggestion", "suggestion"},
    {"error", "error"},
    {"completed", "completed"},
    {"letters", "letters"},
    {"marks", "marks"},
    {"agrees", "agrees"},
    {"disagreement", "disagreement"},
    {"series", "series"},
}};
}  // namespace field_names

// The key of the field's value in every output ("country", "marking").
constexpr std::string_view FieldName(Field field) {
  return field_names::kNames[static_cast<std::size_t>(field)].key;
}

// The field's own name ("letter_code" for the column "marking").
constexpr std::string_view FieldOwnName(Field field) {
  return field_names::kNames[static_cast<std::size_t>(field)].own;
}

}  // namespace trevo
