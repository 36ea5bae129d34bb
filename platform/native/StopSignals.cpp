#include "platform/native/StopSignals.hpp"

#include <signal.h>

#include <csignal>

namespace orv {
namespace {

// Every catchable signal whose default is to end the program, bar the faults of the program
// itself (SIGSEGV, SIGABRT, ...) after which nothing it holds can be trusted, and SIGPROF,
// which profilers send by the thousand.
constexpr int kStopSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGPIPE,
                                SIGALRM, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGPWR,  SIGIO};

volatile std::sig_atomic_t caught = 0;

extern "C" void noteStop(int signal) {
  if (caught == 0) caught = signal;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = noteStop;
  sigemptyset(&action.sa_mask);
  for (const int s : kStopSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns
  for (const int s : kStopSignals) {
    // A signal the game was started to ignore stays ignored (nohup's SIGHUP, the SIGINT of
    // a job started in the background).
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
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
