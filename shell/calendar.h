#pragma once
// The local calendar date, as the title bar shows it.
namespace trevo {

struct CalendarDate {
  int year = 0;
  int month = 0;    // 1 to 12
  int day = 0;      // 1 to 31
  int weekday = 0;  // 0 Sunday to 6 Saturday
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual CalendarDate Today() const = 0;
};

class LocalCalendar final : public Calendar {
 public:
  CalendarDate Today() const override;
};

}  // namespace trevo
