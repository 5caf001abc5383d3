#pragma once
// The calendar and the child-program runner of the application shell, for headless tests.
#include <string>
#include <string_view>
#include <vector>

#include "shell/calendar.h"
#include "shell/program_runner.h"

namespace trevo::testing {

class FixedCalendar final : public Calendar {
 public:
  explicit FixedCalendar(CalendarDate date) : date_(date) {}
  CalendarDate Today() const override { return date_; }

 private:
  CalendarDate date_;
};

// Records what would have been started instead of starting it.
class RecordingRunner final : public ProgramRunner {
 public:
  struct Call {
    std::string program;
    std::string argument;
  };
  void Run(int directory_fd, std::string_view program, std::string_view argument) override;
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

}  // namespace trevo::testing
