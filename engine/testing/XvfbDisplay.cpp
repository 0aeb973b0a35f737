#include "engine/testing/XvfbDisplay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace engine::testing {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
// Xvfb announces its display within a moment; this is only how long we wait before giving
// up on a broken one (chosen).
constexpr int kXvfbStartMs = 10000;

}  // namespace

XvfbDisplay::XvfbDisplay(const std::string& screen) {
  if (access(kXvfb, X_OK) != 0) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  // Everything the child needs is made before fork: between fork and exec it may only make
  // plain system calls. Its environment leaves out whatever is preloaded into the tests (a
  // sanitizer runtime).
  std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                        screen.c_str(), "-nolisten",  "tcp",      nullptr};
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env.push_back(*e);
  }
  env.push_back(nullptr);
  int devnull = open("/dev/null", O_WRONLY);
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    if (devnull >= 0) {
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    }
    execve(kXvfb, const_cast<char**>(argv), env.data());
    _exit(127);
  }
  if (devnull >= 0) close(devnull);
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (pid_ > 0 && poll(&p, 1, kXvfbStartMs) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("_dri.so") != std::string::npos) {
          dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace engine::testing
