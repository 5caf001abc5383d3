#pragma once
// One line of a series file: the range of type numbers it covers and the properties of its
// series. One record type serves all ten categories; each uses the fields its file carries.
#include <array>
#include <cstdint>
#include <string_view>

#include "console/text.h"

namespace trevo {

enum class SeriesField : std::uint8_t {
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
};

// The English names of the fields, in the order of SeriesField: the keys of whatever names a
// sheet's values, stable from release to release.
inline constexpr std::array<std::string_view, 20> kSeriesFieldNames = {
    "letter_code",      "axle_count",    "max_load",  "length",         "wagon_types",
    "load_area",        "capacity",      "roof_type", "bearing_type",   "speed",
    "purpose",          "opening_count", "wall_type", "stanchion_type", "extra_equipment",
    "unloading_method", "tanks",         "ice_type",  "meat_hooks",     "bridge_length",
};
constexpr std::string_view SeriesFieldName(SeriesField field) {
  return kSeriesFieldNames[static_cast<std::size_t>(field)];
}

struct SeriesRecord {
  std::int32_t RangeLow = 0;
  std::int32_t RangeHigh = 0;
  Text LetterCode;
  Text AxleCount;
  Text MaxLoad;
  Text Length;
  Text WagonTypes;
  Text LoadArea;
  Text Capacity;
  Text RoofType;
  Text BearingType;
  Text Speed;
  Text Purpose;
  Text OpeningCount;
  Text WallType;
  Text StanchionType;
  Text ExtraEquipment;
  Text UnloadingMethod;
  Text Tanks;
  Text IceType;
  Text MeatHooks;
  Text BridgeLength;
};

// The member of each field, in the order of SeriesField.
inline constexpr std::array<Text SeriesRecord::*, 20> kSeriesFieldMembers = {
    &SeriesRecord::LetterCode,      &SeriesRecord::AxleCount,     &SeriesRecord::MaxLoad,
    &SeriesRecord::Length,          &SeriesRecord::WagonTypes,    &SeriesRecord::LoadArea,
    &SeriesRecord::Capacity,        &SeriesRecord::RoofType,      &SeriesRecord::BearingType,
    &SeriesRecord::Speed,           &SeriesRecord::Purpose,       &SeriesRecord::OpeningCount,
    &SeriesRecord::WallType,        &SeriesRecord::StanchionType, &SeriesRecord::ExtraEquipment,
    &SeriesRecord::UnloadingMethod, &SeriesRecord::Tanks,         &SeriesRecord::IceType,
    &SeriesRecord::MeatHooks,       &SeriesRecord::BridgeLength,
};

constexpr Text& FieldText(SeriesRecord& record, SeriesField field) {
  return record.*kSeriesFieldMembers[static_cast<std::size_t>(field)];
}
constexpr const Text& FieldText(const SeriesRecord& record, SeriesField field) {
  return record.*kSeriesFieldMembers[static_cast<std::size_t>(field)];
}

}  // namespace trevo
