#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The switches of the ashcrondel binary.
struct CommandLine {
  bool headless = false;
  std::optional<long long> frames;
  uint32_t seed = 1;
  bool seedGiven = false;
  std::string dataDir;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::string inputFile;
  std::string dumpFile;
  std::string logFile;
  std::string screenshotFile;
  std::string console;
  std::vector<std::string> platformMarkers;
  bool help = false;

  // On a bad switch answers none and sets error to a message naming it.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  // What the switches name on disk, checked before the run starts: --data must be a folder (or
  // nothing yet), and the --dump and --screenshot files must be writable. On failure answers
  // false and sets error to a message naming the switch.
  bool CheckPaths(std::string& error) const;
};

}  // namespace engine
