#pragma once
// Which part of a help text is on the screen, and how the keys move it.
#include <cstddef>
#include <optional>

#include "console/page_geometry.h"
#include "console/pc_keys.h"

namespace trevo::viewer {

// Between the title row and the key row.
inline constexpr int kFirstTextRow = kTitleRow + 1;
inline constexpr int kTextRows = kStatusRow - kFirstTextRow;

enum class PagerCommand {
  kNextPage,
  kPreviousPage,
  kLineDown,
  kLineUp,
  kFirstPage,
  kLastPage,
  kQuit
};

// PgDn and Space, PgUp, Down, Up, Home, End, and Esc, q or Enter to leave; every other key
// does nothing.
std::optional<PagerCommand> CommandForKey(PcKey key);

class Pager {
 public:
  explicit Pager(std::size_t line_count) : line_count_(line_count) {}

  void Apply(PagerCommand command);
  // Index of the text line on the first text row.
  std::size_t Top() const { return top_; }
  std::size_t LineCount() const { return line_count_; }

 private:
  // The last page is full whenever the text is longer than one page.
  std::size_t LastTop() const { return line_count_ > kTextRows ? line_count_ - kTextRows : 0; }
  void MoveTo(std::size_t top) { top_ = top < LastTop() ? top : LastTop(); }

  std::size_t line_count_;
  std::size_t top_ = 0;
};

}  // namespace trevo::viewer
