#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The build's version record: its number and suffix, shown joined ("303b"), the newest
// version the game knows of, and the build date. This build checks for no updates.
class VersionChecker : public engine::Behaviour {
  ENGINE_COMPONENT(VersionChecker)

 public:
  int thisVersion = 0;
  // -1 means the newest version is not known, which one character answers in its own way.
  int latestVersion = -1;
  std::string subPoint;
  // The build's date as shown in the menu's About text.
  std::string dateText;

  std::string FullVersionString() const { return std::to_string(thisVersion) + subPoint; }

  // No version check runs: the record only holds its numbers and texts.
  void Start() override { SetEnabled(false); }
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
