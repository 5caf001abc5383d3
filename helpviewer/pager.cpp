#include "helpviewer/pager.h"

namespace trevo::viewer {

namespace {
constexpr std::uint8_t kEscCode = 27;
constexpr std::uint8_t kSpaceCode = ' ';
constexpr std::uint8_t kHomeScan = 71;
constexpr std::uint8_t kUpScan = 72;
constexpr std::uint8_t kPageUpScan = 73;
constexpr std::uint8_t kEndScan = 79;
constexpr std::uint8_t kDownScan = 80;
constexpr std::uint8_t kPageDownScan = 81;
}  // namespace

std::optional<PagerCommand> CommandForKey(PcKey key) {
  if (key.code == kEscCode) return PagerCommand::kQuit;
  if (key.code == kSpaceCode) return PagerCommand::kNextPage;
  if (key.code != 0) return std::nullopt;
  switch (key.scan) {
    case kPageDownScan: return PagerCommand::kNextPage;
    case kPageUpScan: return PagerCommand::kPreviousPage;
    case kDownScan: return PagerCommand::kLineDown;
    case kUpScan: return PagerCommand::kLineUp;
    case kHomeScan: return PagerCommand::kFirstPage;
    case kEndScan: return PagerCommand::kLastPage;
    default: return std::nullopt;
  }
}

void Pager::Apply(PagerCommand command) {
  constexpr std::size_t kPage = kTextRows;
  switch (command) {
    case PagerCommand::kNextPage: MoveTo(top_ + kPage); break;
    case PagerCommand::kPreviousPage: MoveTo(top_ > kPage ? top_ - kPage : 0); break;
    case PagerCommand::kLineDown: MoveTo(top_ + 1); break;
    case PagerCommand::kLineUp: MoveTo(top_ > 0 ? top_ - 1 : 0); break;
    case PagerCommand::kFirstPage: MoveTo(0); break;
    case PagerCommand::kLastPage: MoveTo(LastTop()); break;
    case PagerCommand::kQuit: break;
  }
}

}  // namespace trevo::viewer
