#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class ScreenText;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// The small pieces every template builder puts together.

// A child object at a local position.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                          engine::Vector3 localPosition);
// A procedural look, drawn in the given order among its sorting layer.
engine::SpriteRenderer* Look(engine::GameObject* go, const engine::Sprite& sprite,
                             int sortingOrder = 0);
engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size,
                           engine::Vector2 offset = engine::Vector2::zero(), bool trigger = false);
engine::CircleCollider2D* Circle(engine::GameObject* go, float radius, bool trigger);
// A centred rich screen text with a black drop shadow of the given pixels, on a new child.
engine::ScreenText* ShadowedText(const std::string& name, engine::GameObject* parent, int fontSize,
                                 float shadowPixels);

}  // namespace game
