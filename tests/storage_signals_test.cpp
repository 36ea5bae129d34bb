// Which signals the game catches to save before it goes: every one whose default would end
// it and that can be caught, but the program's own faults and the profiler's; SIGTRAP and
// SIGSYS only when another program sends them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "platform/native/StopSignals.hpp"

namespace orv {
namespace {

// The faults' default leaves no core file behind the test.
void noCoreFiles() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

// What a signal sent to a child that caught the stop signals did: "caught" when the child
// noted it, else "ended by N" or "still running".
std::string afterSending(int signal) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    noCoreFiles();
    for (int s = 1; s <= SIGRTMAX; ++s) ::signal(s, SIG_DFL);
    catchStopSignals();
    ::kill(::getpid(), signal);
    ::_exit(stopSignal() == signal ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "ended by " + std::to_string(WTERMSIG(status));
  return WEXITSTATUS(status) == 0 ? "caught" : "not caught";
}

TEST(StopSignals, EveryEndingSignalButFaultsAndTheProfilersIsCaught) {
  // Signals whose default does not end the program (or stops it), and those left at their
  // default: the uncatchable SIGKILL, the faults, the profiler's.
  const std::set<int> harmless = {SIGCHLD, SIGCONT, SIGURG,  SIGWINCH,
                                  SIGTSTP, SIGTTIN, SIGTTOU, SIGSTOP};
  const std::set<int> left = {SIGKILL, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGPROF};
  for (int s = 1; s <= SIGRTMAX; ++s) {
    if (harmless.contains(s) || (s > 31 && s < SIGRTMIN)) continue;  // the C library's own
    SCOPED_TRACE("signal " + std::to_string(s));
    if (left.contains(s)) {
      EXPECT_EQ(afterSending(s), "ended by " + std::to_string(s));
    } else {
      EXPECT_EQ(afterSending(s), "caught");
    }
  }
}

#if defined(__x86_64__) || defined(__i386__)
TEST(StopSignals, ABreakpointWithoutADebuggerStillEndsTheProgram) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    noCoreFiles();
    catchStopSignals();
    asm volatile("int3");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTRAP);
}
#endif

}  // namespace
}  // namespace orv
