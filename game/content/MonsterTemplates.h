#pragma once

namespace engine {
class Engine;
}

namespace game {

// The monster kinds under "Prefabs/Monsters/", their gibs, the exclamation mark and the
// flames of a burning monster.
void RegisterMonsterTemplates(engine::Engine& engine);

}  // namespace game
