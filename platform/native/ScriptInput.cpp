/*
 * Feeds a std::istream from a descriptor through one fixed buffer. open() settles which descriptor
 * to read and whether to close it; underflow() then refills the buffer in short waits, so that a
 * stop signal reads as the end of the input.
 */
#include "platform/native/ScriptInput.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/native/StopSignals.hpp"

namespace orv {
namespace {

// How often a wait for input looks whether a signal has come: a signal that lands just
// before poll() starts waiting is seen this much later at most.
constexpr int kPollMillis = 100;

}  // namespace

std::unique_ptr<ScriptInput> ScriptInput::open(const std::string& path, std::string& error) {
  if (path.empty() || path == "-") return std::unique_ptr<ScriptInput>(new ScriptInput(0, false));
  int fd = -1;
  // An interrupted open is tried again unless a stop signal interrupted it; then the loop ends and
  // the open counts as failed.
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR && stopSignal() == 0);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = "cannot read " + path + ": it is a folder, not a script";
    return nullptr;
  }
  return std::unique_ptr<ScriptInput>(new ScriptInput(fd, true));
}

ScriptInput::~ScriptInput() {
  // Standard input is not owned and stays open.
  if (owned_) ::close(fd_);
}

ScriptInput::int_type ScriptInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    if (stopSignal() != 0) return traits_type::eof();
    pollfd wait{fd_, POLLIN, 0};
    const int ready = ::poll(&wait, 1, kPollMillis);
    if (ready < 0 && errno != EINTR) return traits_type::eof();
    // A timeout (0) or an interrupted wait goes round again, to the signal check at the top.
    if (ready <= 0) continue;
    // May return less than a full buffer, so a line typed or piped in is passed on without waiting
    // for more.
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace orv
