#pragma once
// One line of a series file: the range of type numbers it covers and the properties of its
// series. One record type serves all ten categories; each uses the fields its file carries.
#include <array>
#include <cstdint>
#include <string_view>

#include "console/field.h"
#include "console/text.h"

namespace trevo {

// A series line's fields are the Fields from kLetterCode to kBridgeLength, in file order.
constexpr std::size_t SeriesFieldIndex(Field field) {
  return static_cast<std::size_t>(field) - static_cast<std::size_t>(kFirstSeriesField);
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

// The member of each field, in the order of the series fields.
inline constexpr std::array<Text SeriesRecord::*, kSeriesFieldCount> kSeriesFieldMembers = {
    &SeriesRecord::LetterCode,      &SeriesRecord::AxleCount,     &SeriesRecord::MaxLoad,
    &SeriesRecord::Length,          &SeriesRecord::WagonTypes,    &SeriesRecord::LoadArea,
    &SeriesRecord::Capacity,        &SeriesRecord::RoofType,      &SeriesRecord::BearingType,
    &SeriesRecord::Speed,           &SeriesRecord::Purpose,       &SeriesRecord::OpeningCount,
    &SeriesRecord::WallType,        &SeriesRecord::StanchionType, &SeriesRecord::ExtraEquipment,
    &SeriesRecord::UnloadingMethod, &SeriesRecord::Tanks,         &SeriesRecord::IceType,
    &SeriesRecord::MeatHooks,       &SeriesRecord::BridgeLength,
};

constexpr Text& FieldText(SeriesRecord& record, Field field) {
  return record.*kSeriesFieldMembers[SeriesFieldIndex(field)];
}
constexpr const Text& FieldText(const SeriesRecord& record, Field field) {
  return record.*kSeriesFieldMembers[SeriesFieldIndex(field)];
}

}  // namespace trevo
