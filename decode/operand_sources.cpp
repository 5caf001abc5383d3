/*
 * Turns the operand list into sources handed out by position. For a table, ShapesDiffer goes
 * first: it opens the operands in order, compares their columns, and parks in kept_ those whose
 * bytes cannot be had twice. Open then gives out a parked source before it opens anything new.
 */
#include "decode/operand_sources.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string_view>
#include <utility>

#include "decode/input/operands.h"

namespace trevo {

OperandSources::OperandSources(const std::vector<std::string>& operands, SourceOptions options,
                               int input_fd, int caller_fd)
    : operands_(operands.empty() ? std::vector<std::string>{"-"} : operands),
      options_(std::move(options)),
      input_fd_(input_fd),
      caller_fd_(caller_fd),
      kept_(operands_.size()) {}

// A link to a regular file counts as one, since flags of 0 follow it. When fstatat fails the
// answer is no, so the source already open is kept.
bool OperandSources::ReadAgain(const std::string& operand) const {
  switch (KindOfOperand(operand)) {
    case OperandKind::kNumber: return true;
    case OperandKind::kStandardInput: return false;
    case OperandKind::kFile: break;
  }
  struct stat file {};
  return ::fstatat(caller_fd_, operand.c_str(), &file, 0) == 0 && S_ISREG(file.st_mode);
}

std::unique_ptr<Source> OperandSources::Open(std::size_t index) {
  // Moving out leaves the slot null, so a parked source is given once and a second call opens the
  // operand anew.
  if (kept_[index]) return std::move(kept_[index]);
  return OpenSource(operands_[index], static_cast<long long>(index) + 1, options_, input_fd_,
                    caller_fd_);
}

std::optional<std::string> OperandSources::ShapesDiffer() {
  std::optional<TableColumns> first;
  std::string_view first_name;
  bool standard_input_read = false;
  for (std::size_t index = 0; index < operands_.size(); ++index) {
    const std::string& operand = operands_[index];
    if (KindOfOperand(operand) == OperandKind::kStandardInput) {
      // Read once: a later "-" goes on where the first one ends.
      if (standard_input_read) continue;
      standard_input_read = true;
    }
    std::unique_ptr<Source> source = Open(index);
    const std::optional<TableColumns> columns = source->Columns();
    if (!ReadAgain(operand)) kept_[index] = std::move(source);
    // A source that yields nothing has no row to misalign.
    if (!columns) continue;
    // The first operand with columns is the measure for the rest: if the first of three is empty,
    // the third is compared with the second.
    if (!first) {
      first = columns;
      first_name = operand;
    } else if (std::optional<std::string> differ =
                   trevo::ShapesDiffer(first_name, *first, operand, *columns)) {
      return differ;
    }
  }
  return std::nullopt;
}

}  // namespace trevo
