/*
 * Builds small pieces of game objects in code, so that template builders can put together a
 * character, a speech bubble or a screen panel from short calls. Some helpers create a new child
 * under a parent, while others add a renderer or collider to an object the caller already has.
 * Each returns what it made, and callers go on from there: BuildExclamationMark passes the result
 * of Child straight to Look. Nothing is kept here between calls.
 */
#include "game/content/TemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"

namespace game {

engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                          engine::Vector3 localPosition) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  return go;
}

// Callers may pass a temporary sprite, as BuildExclamationMark does, so the reference is good only
// during this call.
engine::SpriteRenderer* Look(engine::GameObject* go, const engine::Sprite& sprite,
                             int sortingOrder) {
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingOrder(sortingOrder);
  return renderer;
}

engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size, engine::Vector2 offset,
                           bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(offset);
  box->SetIsTrigger(trigger);
  return box;
}

// Sets no offset, unlike Box; a caller that needs one has to set it through the returned collider.
engine::CircleCollider2D* Circle(engine::GameObject* go, float radius, bool trigger) {
  auto* circle = go->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetIsTrigger(trigger);
  return circle;
}

engine::ScreenText* ShadowedText(const std::string& name, engine::GameObject* parent, int fontSize,
                                 float shadowPixels) {
  auto* text = engine::GameObject::Create(name, parent)->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetRichText(true);
  text->SetFontSize(fontSize);
  text->SetShadow(true);
  text->SetShadowColor(engine::Color::black());
  // Screen y grows upward, so the negated y drops the shadow: 2 pixels give (2, -2), right and
  // down.
  text->SetShadowOffset({shadowPixels, -shadowPixels});
  return text;
}

engine::ScreenText* ScreenLabel(const std::string& name, engine::GameObject* parent,
                                engine::Vector2 offset, int fontSize, engine::Color color,
                                engine::TextAnchor anchor) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // With x and y at zero, only the pixel offset moves the label from its parent's place; z 1
  // stacks it above sibling pictures of lower z.
  go->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(anchor);
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetPixelOffset(offset);
  return text;
}

engine::ScreenTexture* ScreenPicture(const std::string& name, engine::GameObject* parent,
                                     engine::Rect inset, engine::Sprite look, engine::Color color,
                                     float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  auto* texture = go->AddComponent<engine::ScreenTexture>();
  texture->SetPixelInset(inset);
  texture->SetLook(std::move(look));
  texture->SetColor(color);
  return texture;
}

}  // namespace game
