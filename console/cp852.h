#pragma once
// Code page 852, the character set of every byte on the text page and in the data files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/utf8.h"

namespace trevo {

// What each byte looks like. Bytes 1 to 31 and 127 are the PC's glyphs, not controls: a control
// byte must never reach a terminal. 0xF0 (soft hyphen) would be invisible on a terminal, so it
// shows as a plain hyphen.
inline constexpr std::array<char32_t, 256> kCp852ToUnicode = {
    U' ',      U'\x263A', U'\x263B', U'\x2665', U'\x2666', U'\x2663', U'\x2660', U'\x2022',  // 00
    U'\x25D8', U'\x25CB', U'\x25D9', U'\x2642', U'\x2640', U'\x266A', U'\x266B', U'\x263C',  // 08
    U'\x25BA', U'\x25C4', U'\x2195', U'\x203C', U'\x00B6', U'\x00A7', U'\x25AC', U'\x21A8',  // 10
    U'\x2191', U'\x2193', U'\x2192', U'\x2190', U'\x221F', U'\x2194', U'\x25B2', U'\x25BC',  // 18
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',      // 20
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',       // 28
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',       // 30
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',       // 38
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',       // 40
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',       // 48
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',       // 50
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',       // 58
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',       // 60
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',       // 68
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',       // 70
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\x2302',  // 78
    U'\x00C7', U'\x00FC', U'\x00E9', U'\x00E2', U'\x00E4', U'\x016F', U'\x0107', U'\x00E7',  // 80
    U'\x0142', U'\x00EB', U'\x0150', U'\x0151', U'\x00EE', U'\x0179', U'\x00C4', U'\x0106',  // 88
    U'\x00C9', U'\x0139', U'\x013A', U'\x00F4', U'\x00F6', U'\x013D', U'\x013E', U'\x015A',  // 90
    U'\x015B', U'\x00D6', U'\x00DC', U'\x0164', U'\x0165', U'\x0141', U'\x00D7', U'\x010D',  // 98
    U'\x00E1', U'\x00ED', U'\x00F3', U'\x00FA', U'\x0104', U'\x0105', U'\x017D', U'\x017E',  // A0
    U'\x0118', U'\x0119', U'\x00AC', U'\x017A', U'\x010C', U'\x015F', U'\x00AB', U'\x00BB',  // A8
    U'\x2591', U'\x2592', U'\x2593', U'\x2502', U'\x2524', U'\x00C1', U'\x00C2', U'\x011A',  // B0
    U'\x015E', U'\x2563', U'\x2551', U'\x2557', U'\x255D', U'\x017B', U'\x017C', U'\x2510',  // B8
    U'\x2514', U'\x2534', U'\x252C', U'\x251C', U'\x2500', U'\x253C', U'\x0102', U'\x0103',  // C0
    U'\x255A', U'\x2554', U'\x2569', U'\x2566', U'\x2560', U'\x2550', U'\x256C', U'\x00A4',  // C8
    U'\x0111', U'\x0110', U'\x010E', U'\x00CB', U'\x010F', U'\x0147', U'\x00CD', U'\x00CE',  // D0
    U'\x011B', U'\x2518', U'\x250C', U'\x2588', U'\x2584', U'\x0162', U'\x016E', U'\x2580',  // D8
    U'\x00D3', U'\x00DF', U'\x00D4', U'\x0143', U'\x0144', U'\x0148', U'\x0160', U'\x0161',  // E0
    U'\x0154', U'\x00DA', U'\x0155', U'\x0170', U'\x00FD', U'\x00DD', U'\x0163', U'\x00B4',  // E8
    U'-',      U'\x02DD', U'\x02DB', U'\x02C7', U'\x02D8', U'\x00A7', U'\x00F7', U'\x00B8',  // F0
    U'\x00B0', U'\x00A8', U'\x02D9', U'\x0171', U'\x0158', U'\x0159', U'\x25A0', U'\x00A0',  // F8
};

// The same on a terminal whose character set cannot show them (a legacy, non-UTF-8 locale): a
// printable ASCII stand-in that keeps every text readable. Letters lose their accents, single
// box lines become "-", "|" and "+", double horizontal ones "=", blocks "#", the square bullet
// and the card suits "*", the arrows "^", "v", "<" and ">".
inline constexpr std::string_view kCp852ToAscii =
    " oo*****#o#oo***"     // 00 (blank) ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    "><|!PS-|^v><+-^v"     // 10 ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼
    " !\"#$%&'()*+,-./"    // 20 (blank) ! " # $ % & ' ( ) * + , - . /
    "0123456789:;<=>?"     // 30 0 1 2 3 4 5 6 7 8 9 : ; < = > ?
    "@ABCDEFGHIJKLMNO"     // 40 @ A B C D E F G H I J K L M N O
    "PQRSTUVWXYZ[\\]^_"    // 50 P Q R S T U V W X Y Z [ \ ] ^ _
    "`abcdefghijklmno"     // 60 ` a b c d e f g h i j k l m n o
    "pqrstuvwxyz{|}~^"     // 70 p q r s t u v w x y z { | } ~ ⌂
    "CueaauccleOoiZAC"     // 80 Ç ü é â ä ů ć ç ł ë Ő ő î Ź Ä Ć
    "ELlooLlSsOUTtLxc"     // 90 É Ĺ ĺ ô ö Ľ ľ Ś ś Ö Ü Ť ť Ł × č
    "aiouAaZzEe-zCs<>"     // A0 á í ó ú Ą ą Ž ž Ę ę ¬ ź Č ş « »
    "###|+AAES+|++Zz+"     // B0 ░ ▒ ▓ │ ┤ Á Â Ě Ş ╣ ║ ╗ ╝ Ż ż ┐
    "++++-+Aa+++++=+*"     // C0 └ ┴ ┬ ├ ─ ┼ Ă ă ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤
    "dDDEdNIIe++##TU#"     // D0 đ Đ Ď Ë ď Ň Í Î ě ┘ ┌ █ ▄ Ţ Ů ▀
    "OsONnnSsRUrUyYt'"     // E0 Ó ß Ô Ń ń ň Š š Ŕ Ú ŕ Ű ý Ý ţ ´
    "-\",^^S/,o\".uRr* ";  // F0 - ˝ ˛ ˇ ˘ § ÷ ¸ ° ¨ ˙ ű Ř ř ■ (no-break space)
static_assert(kCp852ToAscii.size() == 256);

// The byte of the upper half (0x80 to 0xFF) that shows `code_point`: the letters and lines a
// UTF-8 terminal sends when one is typed.
constexpr std::optional<std::uint8_t> UpperCp852ByteOf(char32_t code_point) {
  for (std::size_t b = 0x80; b < 256; ++b)
    if (kCp852ToUnicode[b] == code_point) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

namespace cp852_detail {

// A source literal may use any glyph of the page: the symbols of the control bytes and of
// 0x7F too.
consteval unsigned char FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  if (const auto upper = UpperCp852ByteOf(cp)) return *upper;
  for (std::size_t b = 1; b < 32; ++b)
    if (kCp852ToUnicode[b] == cp) return static_cast<unsigned char>(b);
  if (cp == U'\x2302') return 0x7F;
  throw "character has no code page 852 byte";  // a compile error where a literal is used
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  static consteval std::size_t Capacity() { return N; }
};

template <std::size_t N>
struct Cp852Literal {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
  constexpr operator std::string_view() const { return view(); }
};

template <std::size_t N>
consteval Cp852Literal<N> Convert(const Utf8Literal<N>& in) {
  Cp852Literal<N> out;
  // The last byte is the terminating zero.
  std::string_view rest(in.bytes, N - 1);
  while (!rest.empty()) {
    const Utf8Sequence sequence = ReadUtf8(rest);
    if (sequence.status != Utf8Sequence::Status::kValid) throw "the literal is no valid UTF-8";
    out.bytes[out.size++] = static_cast<char>(FromCodePoint(sequence.code_point));
    rest.remove_prefix(sequence.length);
  }
  return out;
}

}  // namespace cp852_detail

// "Wagon pasażerski"_cp852 is the CP852 byte string of a UTF-8 source literal, made at compile
// time: the source stays readable and no conversion runs while the program works.
template <cp852_detail::Utf8Literal S>
consteval auto operator""_cp852() {
  return cp852_detail::Convert(S);
}

}  // namespace trevo
