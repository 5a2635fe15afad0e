// Runs a check in a forked child, for conditions a test must not set on
// itself (another user, a file-size limit).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace sq::test {

// The child's exit code: what `check` returns, or 99 when it did not exit.
inline int InChild(const std::function<int()>& check) {
  const pid_t pid = fork();
  if (pid == 0) _exit(check());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace sq::test
