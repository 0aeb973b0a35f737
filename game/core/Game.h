#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// Build-wide constants and the one shared scratch buffer for physics queries.
class Game : public engine::Behaviour {
  ENGINE_COMPONENT(Game)

 public:
  static constexpr int kNonAllocColliderSlots = 50;

  static engine::Ref<Game> Global;

  std::string simplifiedChineseFont;
  // Suffix of iCloudDataContainerName.
  std::string iCloudDataVersion;
  // Any component may use it for one non-allocating overlap query and read the results
  // before the next query.
  std::vector<engine::Collider2D*> nonAllocColliders;
  bool useItemLevels = false;
  bool useMonsterLevels = false;

  Game();

  // The confirm key of the console, the menu, key binding and the death screen: 10, not the
  // Return key's 13.
  static int GetReturnKeyCode() { return 10; }
  // The highest value of the preference "DecalLimitNotches".
  static int MaxDecalNotches() { return 10; }
  static bool IsJump() { return false; }
  static bool IsSignedIntoGameCenter() { return false; }
  static bool IsTvOS() { return false; }

  // The run sequencer's current room, or none.
  static engine::GameObject* CurrentRoom();
  std::string iCloudDataContainerName() const { return "AshcrondelData_" + iCloudDataVersion; }

  void Awake() override;
};

}  // namespace game
