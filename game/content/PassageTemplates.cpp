#include "game/content/PassageTemplates.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/dungeon/PassageFadeToBlack.h"

namespace game {
namespace {

// One room cell, in world units.
constexpr float kCell = 3.0f;
// The builder turns the exit so that its local up points out of the room (270 degrees on the
// right, 90 on the left); the trigger spans one cell along the corridor and two across it
// (chosen: a hero standing or jumping in the corridor end is caught).
constexpr engine::Vector2 kTriggerSize{2.0f * kCell, kCell};
// Souls wait two cells back inside the corridor for heroes who arrive here (chosen).
constexpr engine::Vector3 kSoulPointOffset{0.0f, -2.0f * kCell, 0.0f};
// The block that closes the corridor one cell in from the trigger (chosen).
constexpr engine::Vector3 kLockedBlockOffset{0.0f, -kCell, 0.0f};
// The trigger stands in the middle of the three corridor cells. The corridor fades into the
// dark over its first two cells, in bands that darken outwards, and its last cell is black;
// exactly one cell across, so the walls around the corridor stay as they are. Drawn over the
// floor tiles and whoever walks in (all chosen).
constexpr int kDarknessSortingOrder = 5;
constexpr int kDarknessBands = 15;
constexpr float kDarknessLength = 3.0f * kCell;
constexpr float kFadeLength = 2.0f * kCell;
// The corridor's far end, in the trigger's local up (out of the room).
constexpr float kDarknessFarEdge = 1.5f * kCell;
constexpr int kLockedBlockSortingOrder = 6;

engine::GameObject* BuildPassageFadeToBlack() {
  engine::GameObject* root = engine::GameObject::Create("PassageFadeToBlack");
  root->SetTag(tags::kPassageFadeToBlack);

  auto* trigger = root->AddComponent<engine::BoxCollider2D>();
  trigger->SetSize(kTriggerSize);
  trigger->SetIsTrigger(true);

  // The corridor's end darkens into the next room.
  engine::GameObject* darkness = engine::GameObject::Create("PassageDarkness", root);
  const float band = kDarknessLength / static_cast<float>(kDarknessBands);
  for (int i = 0; i < kDarknessBands; ++i) {
    // Smooth from clear at the room's side to black.
    const float t = std::min(1.0f, band * static_cast<float>(i + 1) / kFadeLength);
    const float alpha = t * t * (3.0f - 2.0f * t);
    engine::GameObject* go = engine::GameObject::Create("Band" + std::to_string(i), darkness);
    go->transform()->SetLocalPosition(
        {0.0f, kDarknessFarEdge - kDarknessLength + band * (static_cast<float>(i) + 0.5f), 0.0f});
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::Sprite::Rectangle({kCell, band}, engine::Color(0.0f, 0.0f, 0.0f, alpha))
                        .Named("PassageDarkness"));
    look->SetSortingOrder(kDarknessSortingOrder);
  }

  engine::GameObject* soulPoint = engine::GameObject::Create("SoulPoint", root);
  soulPoint->transform()->SetLocalPosition(kSoulPointOffset);

  engine::GameObject* locked = engine::GameObject::Create("LockedBlockCantGoBack", root);
  locked->SetTag(tags::kBlock);
  locked->transform()->SetLocalPosition(kLockedBlockOffset);
  auto* lockedLook = locked->AddComponent<engine::SpriteRenderer>();
  lockedLook->SetSprite(
      engine::Sprite::RoundedRectangle({kCell, kCell}, 0.3f, engine::Color::FromBytes(70, 62, 58))
          .WithOutline(engine::Color::FromBytes(25, 20, 18), 0.15f)
          .Named("LockedBlockCantGoBack"));
  lockedLook->SetSortingOrder(kLockedBlockSortingOrder);
  locked->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
  locked->SetActive(false);

  auto* exit = root->AddComponent<PassageFadeToBlack>();
  exit->soulPoint = soulPoint;
  exit->lockedBlockCantGoBack = locked;
  return root;
}

}  // namespace

void RegisterPassageTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kPassageFadeToBlack, BuildPassageFadeToBlack);
}

}  // namespace game
