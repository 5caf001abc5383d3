#include "keepers/keeper_letters.h"

#include <array>
#include <cstdint>

#include "console/utf8.h"

namespace trevo {

namespace {

using std::string_view_literals::operator""sv;

// The Latin-1 and Latin Extended-A letters from U+00C0 to U+017F by their base letter, capital
// or small alike (the string has NULs: its length is the literal's); 0 for the signs among them (×,
// ÷) and the letters that have no one base letter (ß, Þ, ĸ, ŉ).
constexpr std::string_view kLatinBases =
    "AAAAAAACEEEEIIII"     // U+00C0 ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
    "DNOOOOO\0OUUUUY\0\0"  // U+00D0 ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    "AAAAAAACEEEEIIII"     // U+00E0 àáâãäåæçèéêëìíîï
    "DNOOOOO\0OUUUUY\0Y"   // U+00F0 ðñòóôõö÷øùúûüýþÿ
    "AAAAAACCCCCCCCDD"     // U+0100 ĀāĂăĄąĆćĈĉĊċČčĎď
    "DDEEEEEEEEEEGGGG"     // U+0110 ĐđĒēĔĕĖėĘęĚěĜĝĞğ
    "GGGGHHHHIIIIIIII"     // U+0120 ĠġĢģĤĥĦħĨĩĪīĬĭĮį
    "IIIIJJKK\0LLLLLLL"    // U+0130 İıĲĳĴĵĶķĸĹĺĻļĽľĿ
    "LLLNNNNNN\0NNOOOO"    // U+0140 ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
    "OOOORRRRRRSSSSSS"     // U+0150 ŐőŒœŔŕŖŗŘřŚśŜŝŞş
    "SSTTTTTTUUUUUUUU"     // U+0160 ŠšŢţŤťŦŧŨũŪūŬŭŮů
    "UUUUWWYYYZZZZZZS"sv;  // U+0170 ŰűŲųŴŵŶŷŸŹźŻżŽžſ
static_assert(kLatinBases.size() == 0x180 - 0xC0);

// Cyrillic U+0400 to U+045F by ISO 9 with its marks left out (Ж Ž → Z, Щ Ŝ → S, Я Â → A);
// the hard and soft signs, which ISO 9 writes as primes, give no letter.
constexpr std::string_view kCyrillicLatin =
    "EEDGEZIIJLNCKIUD"     // U+0400 ЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ
    "ABVGDEZZIJKLMNOP"     // U+0410 АБВГДЕЖЗИЙКЛМНОП
    "RSTUFHCCSS\0Y\0EUA"   // U+0420 РСТУФХЦЧШЩЪЫЬЭЮЯ
    "ABVGDEZZIJKLMNOP"     // U+0430 абвгдежзийклмноп
    "RSTUFHCCSS\0Y\0EUA"   // U+0440 рстуфхцчшщъыьэюя
    "EEDGEZIIJLNCKIUD"sv;  // U+0450 ѐёђѓєѕіїјљњћќѝўџ
static_assert(kCyrillicLatin.size() == 0x60);

// The letter a code point counts as; 0 for none, '-' for one that adds nothing (ъ, ь).
char BaseLetter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 0xC0 && c < 0x180) return kLatinBases[c - 0xC0];
  if (c >= 0x400 && c < 0x460) {
    const char letter = kCyrillicLatin[c - 0x400];
    return letter == '\0' ? '-' : letter;
  }
  if (c == 0x490 || c == 0x491) return 'G';  // Ґ ґ
  return 0;
}

}  // namespace

std::optional<std::string> UniqueKeeperForm(std::string_view painted) {
  painted = painted.substr(0, painted.find('/'));
  std::string unique;
  while (!painted.empty()) {
    const Utf8Sequence sequence = ReadUtf8(painted);
    if (sequence.status != Utf8Sequence::Status::kValid) return std::nullopt;
    const char letter = BaseLetter(sequence.code_point);
    if (letter == 0) return std::nullopt;
    if (letter != '-') unique += letter;
    painted.remove_prefix(sequence.length);
  }
  if (unique.empty()) return std::nullopt;
  return unique;
}

}  // namespace trevo
