/*
 * Runs KeyReader on real pipes, so that poll and read work on true descriptors. The fixture opens
 * both pipes; a test writes bytes into one end and takes keys from the reader at the other. The
 * chosen delay decides what a test can prove: 0 ms lets a lone ESC time out at once, 10 s leaves a
 * split sequence ample time. The last test uses no pipe and checks how the delay setting is read.
 */
#include "terminal/key_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace trevo {
namespace {

using namespace std::chrono_literals;
using Outcome = KeyReader::Outcome;

// A pipe stands in for the terminal, another for the signal wake-up.
class KeyReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(keys_), 0);
    ASSERT_EQ(::pipe(wake_), 0);
  }
  void TearDown() override {
    for (int fd : {keys_[0], keys_[1], wake_[0], wake_[1]})
      if (fd >= 0) ::close(fd);
  }
  void Send(std::string_view bytes) const {
    ASSERT_EQ(::write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseKeys() {
    ::close(keys_[1]);
    // Keeps TearDown from closing the same descriptor a second time.
    keys_[1] = -1;
  }
  int keys_[2] = {-1, -1};
  int wake_[2] = {-1, -1};
};

TEST_F(KeyReaderTest, LoneEscIsEscOnceTheDelayPasses) {
  KeyReader reader(keys_[0], 0ms);
  Send("\x1b");
  const auto result = reader.Read(wake_[0]);
  EXPECT_EQ(result.outcome, Outcome::kKey);
  EXPECT_EQ(result.key, (PcKey{27, 0}));
}

TEST_F(KeyReaderTest, SequenceSplitAcrossReadsIsOneKey) {
  // A delay far beyond any scheduling hiccup: the second half always arrives within it.
  KeyReader reader(keys_[0], 10s);
  Send("\x1b[");
  std::thread rest([this] {
    // Gives Read time to take in ESC [ and begin its wait before the A arrives.
    std::this_thread::sleep_for(20ms);
    Send("A");
  });
  const auto result = reader.Read(wake_[0]);
  rest.join();
  EXPECT_EQ(result.key, (PcKey{0, 72}));
}

TEST_F(KeyReaderTest, KeysQueuedTogetherComeOneByOne) {
  KeyReader reader(keys_[0], 10s);
  Send(
      "\x1bOP"
      "5\r");
  // The first Read takes all five bytes into its buffer; the next two get their keys from there.
  EXPECT_EQ(reader.Read(wake_[0]).key, (PcKey{0, 59}));
  EXPECT_EQ(reader.Read(wake_[0]).key, (PcKey{'5', 0}));
  EXPECT_EQ(reader.Read(wake_[0]).key, (PcKey{13, 0}));
}

TEST_F(KeyReaderTest, WakeUpAndEndOfInputAreReported) {
  KeyReader reader(keys_[0], 25ms);
  ASSERT_EQ(::write(wake_[1], "x", 1), 1);
  EXPECT_EQ(reader.Read(wake_[0]).outcome, Outcome::kWoken);
  char drained;
  // The wake byte has to go first, since a readable wake_fd is reported before the input is looked
  // at.
  ASSERT_EQ(::read(wake_[0], &drained, 1), 1);
  CloseKeys();
  EXPECT_EQ(reader.Read(wake_[0]).outcome, Outcome::kInputClosed);
}

TEST(EscapeDelay, HonoursEscdelayWhenReadable) {
  EXPECT_EQ(EscapeDelayFrom(nullptr), 25ms);
  EXPECT_EQ(EscapeDelayFrom(""), 25ms);
  EXPECT_EQ(EscapeDelayFrom("10"), 10ms);
  EXPECT_EQ(EscapeDelayFrom("0"), 0ms);
  EXPECT_EQ(EscapeDelayFrom("fast"), 25ms);
  EXPECT_EQ(EscapeDelayFrom("-5"), 25ms);
  EXPECT_EQ(EscapeDelayFrom("20ms"), 25ms);
}

}  // namespace
}  // namespace trevo
