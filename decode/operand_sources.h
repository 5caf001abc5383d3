#pragma once
// The sources of a run's operands (standard input alone when there are none), each opened when
// its turn comes. For a table, the columns of every operand are read before the run, so that
// inputs of different shapes are refused before anything is written: a regular file read for
// that is opened again in its turn, while standard input, a pipe or a device, which give their
// bytes once, stay open with what was read of them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decode/input/source.h"

namespace trevo {

class OperandSources {
 public:
  OperandSources(const std::vector<std::string>& operands, SourceOptions options, int input_fd,
                 int caller_fd);

  // Why the operands' inputs cannot share one table, or none when they can.
  std::optional<std::string> ShapesDiffer();

  std::size_t Count() const { return operands_.size(); }
  // The source of the operand at `index`, for its turn.
  std::unique_ptr<Source> Open(std::size_t index);

 private:
  // Whether an operand gives the same bytes when opened again.
  bool ReadAgain(const std::string& operand) const;

  std::vector<std::string> operands_;
  SourceOptions options_;
  int input_fd_;
  int caller_fd_;
  std::vector<std::unique_ptr<Source>> kept_;  // by operand: those read ahead, for their turn
};

}  // namespace trevo
