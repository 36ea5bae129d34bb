#pragma once
// A script for the runner, read from a file or standard input so that a signal still ends a
// run that waits for its next line: the reader waits in poll() and gives up (as at the end of
// the script) once a stop signal has come (see StopSignals.hpp).

#include <memory>
#include <streambuf>
#include <string>

namespace orv {

class ScriptInput : public std::streambuf {
 public:
  // `path` "-" or empty: standard input. Nothing, with the reason in `error`, for a path
  // that cannot be read as a script (missing, a folder, no permission).
  static std::unique_ptr<ScriptInput> open(const std::string& path, std::string& error);
  ~ScriptInput() override;

 protected:
  int_type underflow() override;

 private:
  explicit ScriptInput(int fd, bool owned) : fd_(fd), owned_(owned) {}

  int fd_;
  bool owned_;
  char buffer_[4096];
};

}  // namespace orv
