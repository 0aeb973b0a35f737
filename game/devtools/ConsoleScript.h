#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Console lines handed to the game at start-up ("give coins;300:spawn ogre"): each runs once
// the run's first room shows, or, written "N:line", at frame N (or as soon as the first room
// shows, when that comes later), so that a scripted run can act where the hero stands.
class ConsoleScript {
 public:
  struct Line {
    // None: as soon as the first room shows.
    std::optional<long long> frame;
    std::string text;
    bool done = false;
  };

  std::vector<Line> lines;

  // Lines are separated by ';'; empty ones are skipped. A prefix of digits and ':' is the
  // frame; anything else is the line itself, to be judged by the console.
  static ConsoleScript Parse(std::string_view text);

  // The lines due at this frame, in their written order, each marked done.
  std::vector<std::string> TakeDue(long long frame, bool firstRoomShown);
  bool Finished() const;
  // The lines not yet run, each written as it was given ("N:line" or "line").
  std::vector<std::string> Pending() const;
  // The same, joined as the command line gives them, for Parse to read back.
  std::string PendingText() const;
};

}  // namespace game
