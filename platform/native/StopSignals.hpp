#pragma once
// The signals that would end the game from outside (the terminal or session closed, Ctrl-C,
// Ctrl-\, kill, a closed pipe, a limit reached...) are caught, so the game saves before it
// goes. The handler only notes the signal: the loop that runs the game asks stopSignal()
// between steps and makes the save itself, never the handler.
//
// The handlers are installed without SA_RESTART, so a read that waits for input returns
// early (EINTR) when one of them comes.

namespace orv {

// Installs the handlers (once; again is harmless). Signals ignored when the program started
// are left ignored.
void catchStopSignals();
// The first signal caught, or 0.
int stopSignal();
// The exit code of a run that a signal stopped: 128 plus its number, as a shell reports it.
int stoppedExitCode();

}  // namespace orv
