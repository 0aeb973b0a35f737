#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class ScreenText;
class ScreenTexture;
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
// A screen text on a new child, placed by a pixel offset from its parent's viewport position.
engine::ScreenText* ScreenLabel(const std::string& name, engine::GameObject* parent,
                                engine::Vector2 offset, int fontSize, engine::Color color,
                                engine::TextAnchor anchor);
// A flat screen picture on a new child; z orders it among its siblings.
engine::ScreenTexture* ScreenPicture(const std::string& name, engine::GameObject* parent,
                                     engine::Rect inset, engine::Sprite look, engine::Color color,
                                     float z);

}  // namespace game
