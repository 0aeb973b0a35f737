#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace interop {

// Runs a shell command and answers its exit status (-1 when it did not exit normally); what
// it printed (standard output and error together) goes to `output`.
inline int RunCommand(const std::string& command, std::string* output = nullptr) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  const int status = ::pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace interop
