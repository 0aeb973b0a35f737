#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The room definitions "Prefabs/LevelCreator/..." and the exit passages they list.
void RegisterRoomTemplates(engine::Engine& engine);
// The home town's room, as the game scene holds it.
engine::GameObject* BuildHomeTownRoom();

}  // namespace game
