/*
 * Turns keys into paging commands and applies them to the index of the top text line. Apply works
 * out the top it would like and leaves the upper bound to MoveTo, so the top stays between 0 and
 * LastTop().
 */
#include "helpviewer/pager.h"

namespace trevo::viewer {

std::optional<PagerCommand> CommandForKey(PcKey key) {
  // Esc, and q and Enter as other pagers leave.
  switch (key.code) {
    case key_code::kEsc:
    case key_code::kEnter:
    case 'q':
    case 'Q': return PagerCommand::kQuit;
    case ' ': return PagerCommand::kNextPage;
    // Code 0 means the key has no character, so its scan code decides below.
    case 0: break;
    default: return std::nullopt;
  }
  switch (key.scan) {
    case scan::kPageDown: return PagerCommand::kNextPage;
    case scan::kPageUp: return PagerCommand::kPreviousPage;
    case scan::kDown: return PagerCommand::kLineDown;
    case scan::kUp: return PagerCommand::kLineUp;
    case scan::kHome: return PagerCommand::kFirstPage;
    case scan::kEnd: return PagerCommand::kLastPage;
    default: return std::nullopt;
  }
}

void Pager::Apply(PagerCommand command) {
  constexpr std::size_t kPage = kTextRows;
  switch (command) {
    case PagerCommand::kNextPage: MoveTo(top_ + kPage); break;
    // The index is unsigned: 4 less 23 would wrap to a huge number, which MoveTo would turn into
    // the last page.
    case PagerCommand::kPreviousPage: MoveTo(top_ > kPage ? top_ - kPage : 0); break;
    case PagerCommand::kLineDown: MoveTo(top_ + 1); break;
    case PagerCommand::kLineUp: MoveTo(top_ > 0 ? top_ - 1 : 0); break;
    case PagerCommand::kFirstPage: MoveTo(0); break;
    case PagerCommand::kLastPage: MoveTo(LastTop()); break;
    case PagerCommand::kQuit: break;
  }
}

}  // namespace trevo::viewer
