#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LocalAchievementManager;

// The scene's local achievement manager with its 28 achievements, and its banner on a canvas
// of its own at the top of the screen, hidden.
LocalAchievementManager* BuildLocalAchievements(engine::GameObject* root);

}  // namespace game
