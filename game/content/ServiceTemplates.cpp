#include "game/content/ServiceTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/Decal.h"
#include "game/core/text/NewsParser.h"
#include "game/hud/CombatLogIconGroup.h"
#include "game/hud/FloatingText.h"

namespace game {
namespace {

// Pixel size of one combat-log icon, matching the 17-pixel line height (chosen).
constexpr float kIconSize = 15.0f;
// The icons' column, in pixels from the left of the log panel (chosen).
constexpr float kIconColumnX = 80.0f;
// The floating text's anchor: a light body with some drag, so texts rise, slow and drop back
// a little within their second of life (chosen).
constexpr float kAnchorMass = 1.0f;
constexpr float kAnchorGravityScale = 1.0f;
constexpr float kAnchorDrag = 2.0f;

engine::GameObject* Look(const std::string& name, const engine::Sprite& sprite) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
  return go;
}

// A mark that belongs to a room; it stays off until the room is given to it.
engine::GameObject* WithDecal(engine::GameObject* go) {
  auto* decal = go->AddComponent<Decal>();
  decal->thisDecal = decal;
  decal->SetEnabled(false);
  return go;
}

engine::GameObject* BuildFloatingTextAnchor() {
  engine::GameObject* go = engine::GameObject::Create("FloatingTextAnchor");
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetMass(kAnchorMass);
  body->SetGravityScale(kAnchorGravityScale);
  body->SetDrag(kAnchorDrag);
  body->SetFreezeRotation(true);
  return go;
}

engine::GameObject* BuildFloatingText() {
  engine::GameObject* go = engine::GameObject::Create("FloatingText");
  auto* screenText = go->AddComponent<engine::ScreenText>();
  screenText->SetAnchor(engine::TextAnchor::MiddleCenter);
  screenText->SetAlignment(engine::TextAlignment::Center);
  screenText->SetRichText(true);
  screenText->SetFontSize(1);
  // A dark drop shadow keeps white numbers readable over smoke, sparks and pale walls (chosen).
  screenText->SetShadow(true);
  screenText->SetShadowColor({0.0f, 0.0f, 0.0f, 0.9f});
  screenText->SetShadowOffset({1.0f, -1.0f});
  auto* text = go->AddComponent<FloatingText>();
  text->rigidbodyPrefab = engine::Resources::Load(templates::kFloatingTextAnchor);
  text->text = screenText;
  text->thisGuiText = screenText;
  return go;
}

engine::GameObject* BuildIconGroup() {
  engine::GameObject* go = engine::GameObject::Create("CombatLogIconGroup");
  auto* group = go->AddComponent<CombatLogIconGroup>();
  engine::Ref<engine::ScreenTexture>* icons[] = {&group->icon1, &group->icon2, &group->icon3};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* iconObject = engine::GameObject::Create("Icon" + std::to_string(i + 1), go);
    auto* icon = iconObject->AddComponent<engine::ScreenTexture>();
    icon->SetPixelInset(
        {kIconColumnX + kIconSize * static_cast<float>(i), 0.0f, kIconSize, kIconSize});
    *icons[i] = icon;
    iconObject->SetActive(false);
  }
  return go;
}

}  // namespace

void RegisterServiceTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kNewsParser, [] {
    engine::GameObject* go = engine::GameObject::Create("NewsParser");
    go->SetTag(tags::kNewsParser);
    go->AddComponent<NewsParser>();
    return go;
  });
  resources.RegisterTemplate(templates::kFloatingTextAnchor, BuildFloatingTextAnchor);
  resources.RegisterTemplate(templates::kFloatingText, BuildFloatingText);
  resources.RegisterTemplate(templates::kBloodSplat, [] {
    return WithDecal(Look(
        "BloodSplat3", engine::Sprite::Ellipse({1.0f, 0.8f}, engine::Color::FromBytes(140, 0, 0))));
  });
  resources.RegisterTemplate(templates::kBombScorchMark, [] {
    return WithDecal(
        Look("BombScorchMark",
             engine::Sprite::Ellipse({2.0f, 1.6f}, engine::Color::FromBytes(20, 20, 20, 180))));
  });
  resources.RegisterTemplate(templates::kCombatLogIconGroup, BuildIconGroup);
}

}  // namespace game
