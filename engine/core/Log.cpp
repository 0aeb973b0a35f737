/*
 * Sends each log line to up to three independent places: the kept list, stderr and an open file.
 * Log, LogWarning and LogError all go through the one shared sink, while Contains and Count search
 * only the kept lines, so text written while keepLines_ is off is not found.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

LogSink& LogSink::Get() {
  static LogSink sink;
  return sink;
}

const char* LogSink::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARNING";
    case LogLevel::Error:
      return "ERROR";
  }
  return "INFO";
}

void LogSink::Write(LogLevel level, std::string_view text) {
  if (keepLines_) lines_.push_back({level, std::string(text)});
  if (echoToStderr_) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%s %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (file_) {
    std::fprintf(file_, "%s %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    // Flushed per line so that the file is up to date even if the program then crashes.
    std::fflush(file_);
  }
}

bool LogSink::Contains(std::string_view text) const {
  return Count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
size_t LogSink::Count(std::string_view text) const {
  size_t n = 0;
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) ++n;
  }
  return n;
}

// Mode "w" empties an existing file. On failure file_ stays null and Write skips the file.
bool LogSink::OpenFile(const std::string& path) {
  CloseFile();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void LogSink::CloseFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Log(std::string_view text) {
  LogSink::Get().Write(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
  LogSink::Get().Write(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
  LogSink::Get().Write(LogLevel::Error, text);
}

}  // namespace engine
