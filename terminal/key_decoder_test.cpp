/*
 * Feeds fixed byte strings to DecodeKey and checks the keys, kinds and lengths it gives. The table
 * of cases goes through DecodeAll, which decodes as if no more bytes will come and skips ignored
 * ones, so a case lists just the keys that remain. The tests after it call DecodeKey directly with
 * more bytes still possible, to check when it waits and when it must not. The last one covers
 * sequences cut off by the delay.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevo {
namespace {

using Kind = DecodedInput::Kind;

// Decodes everything, as if the escape delay had passed after the last byte.
std::vector<PcKey> DecodeAll(std::string bytes) {
  std::vector<PcKey> keys;
  while (!bytes.empty()) {
    const DecodedInput decoded = DecodeKey(bytes, false);
    EXPECT_NE(decoded.kind, Kind::kIncomplete);
    EXPECT_GT(decoded.length, 0u);
    // EXPECT_GT does not leave the function, so a zero length has to end the loop here: erasing
    // nothing would repeat it for ever.
    if (decoded.length == 0) break;
    if (decoded.kind == Kind::kKey) keys.push_back(decoded.key);
    bytes.erase(0, decoded.length);
  }
  return keys;
}

// Joins the keys into one text, so that a mismatch shows both lists in full; an empty list gives
// an empty text.
std::string Describe(const std::vector<PcKey>& keys) {
  std::string text;
  for (const PcKey& key : keys) text += ::testing::PrintToString(key) + " ";
  return text;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<PcKey> keys;
};

// googletest finds this by argument-dependent lookup and shows the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) {
  *out << c.name;
}

class DecodeKeys : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeKeys, GivesPcCodes) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Describe(DecodeAll(c.bytes)), Describe(c.keys));
}

// A key without a character: the first field is 0 and the scan code tells it apart, so Ext(72) is
// the up arrow.
constexpr PcKey Ext(std::uint8_t scan) {
  return PcKey{0, scan};
}
// The cast keeps the braces from narrowing, as a char may be signed.
constexpr PcKey Key(char c) {
  return PcKey{static_cast<std::uint8_t>(c), 0};
}

// A hex escape takes in every hex digit that follows, so a literal is split where the next byte is
// one: "\x1b" "b" is ESC and b, unsplit it would be the single value 0x1BB. In the overlong case
// E0 84 85 carries the bits 0, 4 and 5, which make 0x105, the same letter that C4 85 gives as (4
// << 6) + 5. A plain 5 or 1 behind dropped bytes shows that the drop stopped in time. The case
// names become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Terminals, DecodeKeys,
    ::testing::Values(
        DecodeCase{"digits_and_letters", "7hP", {Key('7'), Key('h'), Key('P')}},
        DecodeCase{"enter_as_cr_or_lf", "\r\n", {PcKey{13, 0}, PcKey{13, 0}}},
        DecodeCase{"backspace_as_bs_or_del", "\x08\x7f", {PcKey{8, 0}, PcKey{8, 0}}},
        DecodeCase{"ctrl_c_is_a_key", "\x03", {PcKey{3, 0}}},
        DecodeCase{"esc_alone", "\x1b", {PcKey{27, 0}}},
        DecodeCase{
            "arrows_normal_mode", "\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
        DecodeCase{"arrows_application_mode",
                   "\x1bOA\x1bOB\x1bOC\x1bOD",
                   {Ext(72), Ext(80), Ext(77), Ext(75)}},
        DecodeCase{"f1_xterm", "\x1bOP", {Ext(59)}}, DecodeCase{"f1_vt220", "\x1b[11~", {Ext(59)}},
        DecodeCase{"f1_linux_console", "\x1b[[A", {Ext(59)}},
        DecodeCase{"f5_linux_console_and_xterm", "\x1b[[E\x1b[15~", {Ext(63), Ext(63)}},
        DecodeCase{"f6_to_f10",
                   "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
                   {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
        DecodeCase{
            "editing_keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {Ext(82), Ext(83), Ext(73), Ext(81)}},
        DecodeCase{"home_end_all_forms",
                   "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~",
                   {Ext(71), Ext(71), Ext(71), Ext(71), Ext(79), Ext(79), Ext(79), Ext(79)}},
        DecodeCase{"alt_letters",
                   "\x1b"
                   "b\x1bn\x1bM",
                   {Ext(48), Ext(49), Ext(50)}},
        DecodeCase{"alt_q_a_z_and_digit",
                   "\x1bq\x1b"
                   "a\x1bz\x1b"
                   "1\x1b"
                   "0",
                   {Ext(16), Ext(30), Ext(44), Ext(120), Ext(129)}},
        DecodeCase{"ctrl_up_means_up", "\x1b[1;5A", {Ext(72)}},
        DecodeCase{"shift_f5_means_f5", "\x1b[15;2~", {Ext(63)}},
        DecodeCase{"shift_and_ctrl_f1_to_f4_mean_f1_to_f4",
                   "\x1b[1;2P\x1b[1;5Q\x1b[1;2R\x1b[1;6S",
                   {Ext(59), Ext(60), Ext(61), Ext(62)}},
        DecodeCase{"ctrl_home_and_end", "\x1b[1;5H\x1b[1;5F", {Ext(71), Ext(79)}},
        DecodeCase{"modifier_in_ss3_form",
                   "\x1bO2P\x1bO5A"
                   "5",
                   {Ext(59), Ext(72), Key('5')}},
        DecodeCase{"unknown_modified_key_dropped_whole",
                   "\x1b[1;2Z\x1bO2z"
                   "5",
                   {Key('5')}},
        DecodeCase{"unknown_csi_dropped_whole", "\x1b[99~1", {Key('1')}},
        DecodeCase{"esc_before_key_without_alt_code", "\x1b;", {PcKey{27, 0}, Key(';')}},
        DecodeCase{
            "keypad_application_mode", "\x1bOx\x1bOr\x1bOM", {Key('8'), Key('2'), PcKey{13, 0}}},
        DecodeCase{
            "polish_letters_become_cp852", "\xc4\x85\xc5\xbc", {PcKey{0xA5, 0}, PcKey{0xBE, 0}}},
        DecodeCase{"letter_without_cp852_byte_dropped",
                   "\xe2\x82\xac"
                   "5",
                   {Key('5')}},
        DecodeCase{"broken_utf8_dropped",
                   "\xc4"
                   "5\xff",
                   {Key('5')}},
        // "ą" in three bytes instead of two: not UTF-8, whatever its value would be.
        DecodeCase{"overlong_letter_dropped",
                   "\xe0\x84\x85"
                   "5",
                   {Key('5')}}),
    [](const auto& param) { return std::string(param.param.name); });

// Each start is a true beginning of something longer; 0xC5 is the first byte of a two-byte UTF-8
// letter.
TEST(KeyDecoder, WaitsWhileASequenceMayGoOn) {
  for (const char* start :
       {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1b[[", "\x1bO", "\x1bO2", "\xc5"}) {
    EXPECT_EQ(DecodeKey(start, true).kind, Kind::kIncomplete) << ::testing::PrintToString(start);
  }
}

TEST(KeyDecoder, TakesTheCompleteSequenceWithoutWaiting) {
  // The x behind the sequence must not be counted: ESC, [ and A make the 3 bytes.
  const DecodedInput up = DecodeKey("\x1b[Ax", true);
  EXPECT_EQ(up.kind, Kind::kKey);
  EXPECT_EQ(up.key, Ext(72));
  EXPECT_EQ(up.length, 3u);
  // ESC and a letter are complete at once as an Alt key, although true says that more may come.
  const DecodedInput alt_b = DecodeKey(
      "\x1b"
      "b",
      true);
  EXPECT_EQ(alt_b.key, Ext(48));
}

// [ has no Alt code, so ESC is used up alone and [ is decoded next; O has one, so both bytes make
// the single key 24.
TEST(KeyDecoder, LoneEscapeSequenceStartAfterDelayIsAltKeyOrEsc) {
  // ESC [ with nothing after it within the delay: Esc, then the "[" key.
  EXPECT_EQ(Describe(DecodeAll("\x1b[")), Describe({PcKey{27, 0}, Key('[')}));
  // ESC O alone is Alt+O.
  EXPECT_EQ(Describe(DecodeAll("\x1bO")), Describe({Ext(24)}));
}

}  // namespace
}  // namespace trevo
