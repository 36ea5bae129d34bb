#include "platform/native/StopSignals.hpp"

#include <signal.h>

#include <csignal>
#include <vector>

namespace orv {
namespace {

// Every catchable signal whose default is to end the program, bar these, which keep their
// defaults:
// - the faults of the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): after one,
//   nothing the game holds can be trusted, and saving it could bury a sound save;
// - SIGPROF, which profilers send by the thousand and handle themselves;
// - SIGKILL and SIGSTOP, which no program can catch.
// SIGTRAP and SIGSYS are caught when another program sends them; raised by the processor or
// the kernel (a breakpoint without a debugger, a system call a filter forbids) they are
// faults, and end the program as before. A debugger sees every signal before the game does.
constexpr int kStopSignals[] = {
    SIGHUP,    SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGPIPE,
    SIGALRM,   SIGVTALRM, SIGXCPU, SIGXFSZ, SIGIO,   SIGSYS,  SIGTRAP,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};

volatile std::sig_atomic_t caught = 0;

bool isFaultOnly(int signal) {
  return signal == SIGTRAP || signal == SIGSYS;
}

extern "C" void noteStop(int signal, siginfo_t* info, void*) {
  if (isFaultOnly(signal) && info != nullptr && info->si_code > 0) {
    // The program's own fault: its default action, once this handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    return;
  }
  if (caught == 0) caught = signal;
}

std::vector<int> stopSignals() {
  std::vector<int> out(std::begin(kStopSignals), std::end(kStopSignals));
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  // The real-time signals the C library leaves to programs (it keeps the first few for its
  // threads, below SIGRTMIN).
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) out.push_back(s);
#endif
  return out;
}

}  // namespace

void catchStopSignals() {
  const std::vector<int> signals = stopSignals();
  struct sigaction action {};
  action.sa_sigaction = noteStop;
  sigemptyset(&action.sa_mask);
  for (const int s : signals) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_SIGINFO;  // no SA_RESTART: a waiting read returns
  for (const int s : signals) {
    // A signal the game was started to ignore stays ignored (nohup's SIGHUP, the SIGINT of
    // a job started in the background), and one a tool loaded before the game handles
    // stays the tool's.
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) != 0) continue;
    const bool handled = (before.sa_flags & SA_SIGINFO) != 0 ? before.sa_sigaction != noteStop
                                                             : before.sa_handler != SIG_DFL;
    if (handled) continue;
    ::sigaction(s, &action, nullptr);
  }
}

int stopSignal() {
  return caught;
}

int stoppedExitCode() {
  return 128 + caught;
}

}  // namespace orv
