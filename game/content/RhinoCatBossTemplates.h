#pragma once

#include "engine/math/Color.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class RhinoCat;

// The talking cat's head bobs and his tail swings, as the boss's do.
void GiveTalkingCatHeadAndTail(engine::GameObject* root, RhinoCat* cat, engine::GameObject* head,
                               engine::Color hide, engine::Color outline);

// Ve Zavizaz as a boss, and the spikes of its volleys.
void RegisterRhinoCatBossTemplates(engine::Engine& engine);

}  // namespace game
