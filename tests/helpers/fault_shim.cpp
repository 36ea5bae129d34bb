// A preloaded library (LD_PRELOAD) that makes the save file's system calls fail or the
// program die at a chosen moment, as a user's machine would: the storage preload test runs
// the headless runner under it.
//
// ORVANELLE_FAULTS="CALL ERRNO SKIP COUNT[;...]": of the calls CALL (open, read, link) on the
// save file (a path named orvanelle.ini; for read, a descriptor opened on one), the first
// SKIP work and the next COUNT (-1: all) fail with ERRNO (EIO, EINTR, EPERM).
// ORVANELLE_KILL_AT=N: the program kills itself (SIGKILL) just before its N-th rename, link
// or unlink of a file named orvanelle.ini or orvanelle.ini.*.

#undef _FORTIFY_SOURCE  // the calls below are defined here, not inlined from the headers
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Rule {
  char call[8];
  int error;
  long skip;
  long count;
};

constexpr int kMostRules = 8;
Rule rules[kMostRules];
int ruleCount = -1;
long killAt = 0;
long mutations = 0;
bool saveFds[4096];

int errnoNamed(const char* name) {
  if (std::strcmp(name, "EIO") == 0) return EIO;
  if (std::strcmp(name, "EINTR") == 0) return EINTR;
  if (std::strcmp(name, "EPERM") == 0) return EPERM;
  return EIO;
}

void readRules() {
  if (ruleCount >= 0) return;
  ruleCount = 0;
  if (const char* k = std::getenv("ORVANELLE_KILL_AT")) killAt = std::atol(k);
  const char* spec = std::getenv("ORVANELLE_FAULTS");
  while (spec != nullptr && *spec != '\0' && ruleCount < kMostRules) {
    Rule& r = rules[ruleCount];
    char error[16] = {};
    if (std::sscanf(spec, "%7s %15s %ld %ld", r.call, error, &r.skip, &r.count) != 4) break;
    r.error = errnoNamed(error);
    ++ruleCount;
    spec = std::strchr(spec, ';');
    if (spec != nullptr) ++spec;
  }
}

const char* baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}
bool isSave(const char* path) {
  return path != nullptr && std::strcmp(baseName(path), "orvanelle.ini") == 0;
}
bool isSaveFamily(const char* path) {
  return path != nullptr && std::strncmp(baseName(path), "orvanelle.ini", 13) == 0;
}

// True (errno set) when this call is to fail.
bool fails(const char* call) {
  readRules();
  for (int i = 0; i < ruleCount; ++i) {
    Rule& r = rules[i];
    if (std::strcmp(r.call, call) != 0) continue;
    if (r.skip > 0) {
      --r.skip;
      continue;
    }
    if (r.count == 0) continue;
    if (r.count > 0) --r.count;
    errno = r.error;
    return true;
  }
  return false;
}

void maybeDie(const char* a, const char* b) {
  readRules();
  if (!isSaveFamily(a) && !isSaveFamily(b)) return;
  if (killAt > 0 && ++mutations == killAt) ::kill(::getpid(), SIGKILL);
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int openWith(const char* name, const char* path, int flags, mode_t mode) {
  using Open = int (*)(const char*, int, ...);
  static Open real = next<Open>("open");
  (void)name;
  if (isSave(path) && fails("open")) return -1;
  const int fd = real(path, flags, mode);
  if (fd >= 0 && fd < 4096) saveFds[fd] = isSave(path);
  return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  return openWith("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  return openWith("open64", path, flags, mode);
}

ssize_t read(int fd, void* buf, size_t count) {
  using Read = ssize_t (*)(int, void*, size_t);
  static Read real = next<Read>("read");
  if (fd >= 0 && fd < 4096 && saveFds[fd] && fails("read")) return -1;
  return real(fd, buf, count);
}

int close(int fd) {
  using Close = int (*)(int);
  static Close real = next<Close>("close");
  if (fd >= 0 && fd < 4096) saveFds[fd] = false;
  return real(fd);
}

int link(const char* from, const char* to) noexcept {
  using Link = int (*)(const char*, const char*);
  static Link real = next<Link>("link");
  maybeDie(from, to);
  if (isSave(from) && fails("link")) return -1;
  return real(from, to);
}

int rename(const char* from, const char* to) noexcept {
  using Rename = int (*)(const char*, const char*);
  static Rename real = next<Rename>("rename");
  maybeDie(from, to);
  return real(from, to);
}

int unlink(const char* path) noexcept {
  using Unlink = int (*)(const char*);
  static Unlink real = next<Unlink>("unlink");
  maybeDie(path, nullptr);
  return real(path);
}

}  // extern "C"
