#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The hero's object tree: the scene's "/Hero" and the template "Prefabs/Hero" are both built
// by it.
engine::GameObject* BuildHero(const std::string& name);

void RegisterHeroTemplates(engine::Engine& engine);

}  // namespace game
