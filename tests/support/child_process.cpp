/*
 * Forks, runs the body in the child with standard output sent into a pipe, and turns the pipe's
 * bytes and the wait status into one outcome.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace trevo::testing {

ChildOutcome RunInChild(const std::function<void()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(pipe_fds[0]);
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::close(pipe_fds[1]);
    body();
    ::_exit(kBodyReturned);
  }
  ::close(pipe_fds[1]);
  ChildOutcome outcome;
  char buffer[512];
  ssize_t got = 0;
  // Read to end of file before waiting: a child that fills the pipe would otherwise block for
  // good. End of file comes only once the parent's own write end is closed.
  while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
    outcome.output.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  // SIGABRT, signal 6, gives 134.
  if (WIFSIGNALED(status)) outcome.exit_code = 128 + WTERMSIG(status);
  return outcome;
}

}  // namespace trevo::testing
