#pragma once
// Runs part of a test in a child process, so the limits, permissions and signals it sets
// stay there.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace orv::test {

// Runs `body` in a child process as an ordinary user who owns `folder` (a test run as root
// would otherwise write where a player could not), and returns its exit code, or 128 plus
// the signal that ended it.
inline int inChild(const std::string& folder, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 ||
          ::setuid(kNobody) != 0) {
        ::_exit(100);
      }
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace orv::test
