/*
 * Splits a start-up string into console lines and deals them out as the frames pass. Parse fills
 * the list; TakeDue hands out a line once and marks it done. Pending and PendingText rebuild what
 * is left in a form Parse accepts, so unfinished work can pass to another instance.
 */
#include "game/devtools/ConsoleScript.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The frame of "N:line": one or more digits before the first ':'. A frame too large to hold
// is no frame, so the line runs as typed and the console rejects it.
std::optional<long long> FramePrefix(std::string_view s, size_t colon) {
  // Eighteen digits reach at most 999999999999999999, which fits a long long, so the sum below
  // cannot overflow.
  if (colon == 0 || colon == std::string_view::npos || colon > 18) return std::nullopt;
  long long frame = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    frame = frame * 10 + (s[i] - '0');
  }
  return frame;
}

}  // namespace

ConsoleScript ConsoleScript::Parse(std::string_view text) {
  ConsoleScript script;
  while (!text.empty()) {
    const size_t end = text.find(';');
    std::string_view piece = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (piece.empty()) continue;
    Line line;
    line.frame = FramePrefix(piece, piece.find(':'));
    // Only the first colon splits: "5:6:x" gives frame 5 and text "6:x". "5:" is kept with an
    // empty text.
    if (line.frame) piece = Trim(piece.substr(piece.find(':') + 1));
    line.text = std::string(piece);
    script.lines.push_back(std::move(line));
  }
  return script;
}

std::vector<std::string> ConsoleScript::TakeDue(long long frame, bool firstRoomShown) {
  std::vector<std::string> due;
  if (!firstRoomShown) return due;
  for (Line& line : lines) {
    // A frame that has already passed still counts as due, so lines held back until the first room
    // are not lost.
    if (line.done || (line.frame && *line.frame > frame)) continue;
    line.done = true;
    due.push_back(line.text);
  }
  return due;
}

std::vector<std::string> ConsoleScript::Pending() const {
  std::vector<std::string> pending;
  for (const Line& line : lines) {
    if (line.done) continue;
    pending.push_back(line.frame ? std::to_string(*line.frame) + ":" + line.text : line.text);
  }
  return pending;
}

std::string ConsoleScript::PendingText() const {
  std::string text;
  for (const std::string& line : Pending()) {
    if (!text.empty()) text += ';';
    text += line;
  }
  return text;
}

bool ConsoleScript::Finished() const {
  return std::all_of(lines.begin(), lines.end(), [](const Line& l) { return l.done; });
}

}  // namespace game
