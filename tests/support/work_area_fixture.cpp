/*
 * Puts a console into the state a work-area call starts from and checks the state it leaves
 * behind, including the descriptor count by way of the lowest free number.
 */
#include "tests/support/work_area_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace trevo::testing {

int LowestFreeDescriptor() {
  // POSIX gives open the lowest unused number, so a leak below it shifts the result.
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

WorkAreaFixture::WorkAreaFixture() : console_(terminal_), free_fd_before_(LowestFreeDescriptor()) {
  console_.SetBackground(kBlue);
  // Differs from the LightGray expected on return, so a call that never sets the colour is
  // noticed.
  console_.SetForeground(kYellow);
  StartAtFirstRow();
}

void WorkAreaFixture::StartAtFirstRow() {
  console_.ClearScreen();
  console_.MoveCursor(1, kFirstRow);
}

void WorkAreaFixture::ExpectCleanReturn(int rows_printed) {
  EXPECT_EQ(std::filesystem::current_path(), dir_.Path());
  EXPECT_EQ(LowestFreeDescriptor(), free_fd_before_);
  EXPECT_EQ(console_.CursorColumn(), 1);
  EXPECT_EQ(console_.CursorRow(), kFirstRow + rows_printed);
  EXPECT_EQ(console_.Page().Attribute(), MakeAttribute(kLightGray, kBlue));
  // After output down to the last row there is no row below to look at.
  if (kFirstRow + rows_printed <= kRows) {
    EXPECT_EQ(console_.Page().RowText(kFirstRow + rows_printed), std::string(kColumns, ' '));
  }
}

}  // namespace trevo::testing
