#pragma once
// Every change the backend makes to the user's terminal pushes the step that takes it back;
// giving the terminal back is running the steps in reverse, once, whichever way the program
// ends.
#include <functional>
#include <vector>

namespace trevo {

class UndoStack {
 public:
  UndoStack() = default;
  ~UndoStack() { UndoAll(); }
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;

  void Push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
  void UndoAll() {
    while (!steps_.empty()) {
      // Taken off before it runs, so that a step that ends the program is not run twice.
      const std::function<void()> step = std::move(steps_.back());
      steps_.pop_back();
      step();
    }
  }

 private:
  std::vector<std::function<void()>> steps_;
};

}  // namespace trevo
