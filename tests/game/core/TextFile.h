#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gametest {

// A whole file as it is on disk; empty when it cannot be read.
inline std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace gametest
