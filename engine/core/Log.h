#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log. Every line is kept in memory (tests read it) unless told not to, echoed
// to stderr unless silenced, and appended to the --log file when one is open. The game itself
// keeps no lines: over hours of play they would grow without end.
class LogSink {
 public:
  static LogSink& Get();

  void Write(LogLevel level, std::string_view text);
  const std::vector<LogLine>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  bool Contains(std::string_view text) const;
  size_t Count(std::string_view text) const;

  void SetEchoToStderr(bool echo) { echoToStderr_ = echo; }
  // Off: later lines are written out but not kept, and Lines() stays as it is.
  void SetKeepLines(bool keep) { keepLines_ = keep; }
  // Opens (truncates) the file that receives every later line. Answers false when it can't.
  bool OpenFile(const std::string& path);
  void CloseFile();

  static const char* LevelName(LogLevel level);

 private:
  std::vector<LogLine> lines_;
  bool echoToStderr_ = true;
  bool keepLines_ = true;
  std::FILE* file_ = nullptr;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace engine
