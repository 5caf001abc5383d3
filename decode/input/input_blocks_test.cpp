// How the bytes of an input come out of its blocks, as a pipe hands them in pieces: UTF-8 as it
// is, CP1250 made UTF-8, and the first bytes that are no ASCII telling which, even when a
// piece ends inside a character.
#include "decode/input/input_blocks.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace trevo {
namespace {

// Pieces that each read takes whole, as a pipe can give them.
class Pieces {
 public:
  explicit Pieces(const std::vector<std::string>& pieces) {
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends_), 0);
    for (const std::string& piece : pieces)
      EXPECT_EQ(::write(ends_[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    ::close(ends_[1]);
  }
  ~Pieces() { ::close(ends_[0]); }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;
  int Fd() const { return ends_[0]; }

 private:
  int ends_[2] = {-1, -1};
};

struct BlocksCase {
  const char* name;
  std::vector<std::string> pieces;
  TextEncoding asked;
  std::string text;  // all that comes out
  TextEncoding read_as;
  int told;  // how often CP1250 was said to be found
};

void PrintTo(const BlocksCase& c, std::ostream* os) {
  *os << c.name;
}

const BlocksCase kBlocksCases[] = {
    {"AsciiLeavesItOpen",
     {"315153001237\n", "x\n"},
     TextEncoding::kDetect,
     "315153001237\nx\n",
     TextEncoding::kDetect,
     0},
    {"Utf8CutBetweenPieces",
     {"Gda\xc5", "\x84sk\n"},
     TextEncoding::kDetect,
     "Gdańsk\n",
     TextEncoding::kUtf8,
     0},
    // \xf1 may begin a four-byte character: only what follows tells.
    {"Cp1250CutBetweenPieces",
     {"Gda\xf1", "sk\n",
      "\xb3\xf3"
      "d\x9f\n"},
     TextEncoding::kDetect,
     "Gdańsk\nłódź\n",
     TextEncoding::kCp1250,
     1},
    // A UTF-8 character in the line beside the broken byte, in the next piece: UTF-8 damaged.
    {"Utf8LaterInTheLine",
     {"\xf1 x", " \xc5\x81\n"},
     TextEncoding::kDetect,
     "\xf1 x \xc5\x81\n",
     TextEncoding::kUtf8,
     0},
    {"Cp1250AtTheEnd", {"Gda\xf1"}, TextEncoding::kDetect, "Gdań", TextEncoding::kCp1250, 1},
    {"Cp1250Asked", {"Gda\xf1sk\n"}, TextEncoding::kCp1250, "Gdańsk\n", TextEncoding::kCp1250, 0},
    {"Utf8AskedKeepsEveryByte",
     {"Gda\xf1sk\n"},
     TextEncoding::kUtf8,
     "Gda\xf1sk\n",
     TextEncoding::kUtf8,
     0},
    {"BinaryIsNoCp1250",
     {"\xff\xfe\x01\n"},
     TextEncoding::kDetect,
     "\xff\xfe\x01\n",
     TextEncoding::kUtf8,
     0},
    {"ByteOrderMarkInPiecesSaysUtf8",
     {"\xef",
      "\xbb\xbf"
      "Gda\xf1sk\n"},
     TextEncoding::kDetect,
     "Gda\xf1sk\n",
     TextEncoding::kUtf8,
     0},
};

class Blocks : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(Blocks, HandOnUtf8WhereTheBytesAreText) {
  const BlocksCase& c = GetParam();
  const Pieces pieces(c.pieces);
  int told = 0;
  InputBlocks blocks(pieces.Fd(), {}, {c.asked, [&told] { ++told; }});
  std::string text;
  for (std::string_view ahead = blocks.Ahead(); !ahead.empty(); ahead = blocks.Ahead()) {
    // A reader takes a line, or what there is of it, at a time.
    const std::size_t end = ahead.find('\n');
    const std::size_t take = end == std::string_view::npos ? ahead.size() : end + 1;
    text += ahead.substr(0, take);
    blocks.Consume(take);
  }
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(blocks.Encoding(), c.read_as);
  EXPECT_EQ(told, c.told);
  EXPECT_EQ(blocks.Error(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, Blocks, ::testing::ValuesIn(kBlocksCases),
                         [](const ::testing::TestParamInfo<BlocksCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace trevo
