#include "game/content/PassageTemplates.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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
// The dark mouth beyond the corridor end; drawn above the floor tiles (chosen).
constexpr int kDarknessSortingOrder = 5;
constexpr int kLockedBlockSortingOrder = 6;

engine::GameObject* BuildPassageFadeToBlack() {
  engine::GameObject* root = engine::GameObject::Create("PassageFadeToBlack");
  root->SetTag("PassageFadeToBlack");

  auto* trigger = root->AddComponent<engine::BoxCollider2D>();
  trigger->SetSize(kTriggerSize);
  trigger->SetIsTrigger(true);

  // The corridor's end darkens into the next room.
  auto* darkness = root->AddComponent<engine::SpriteRenderer>();
  darkness->SetSprite(
      engine::Sprite::Rectangle(kTriggerSize, engine::Color(0.0f, 0.0f, 0.0f, 0.85f))
          .Named("PassageDarkness"));
  darkness->SetSortingOrder(kDarknessSortingOrder);

  engine::GameObject* soulPoint = engine::GameObject::Create("SoulPoint", root);
  soulPoint->transform()->SetLocalPosition(kSoulPointOffset);

  engine::GameObject* locked = engine::GameObject::Create("LockedBlockCantGoBack", root);
  locked->SetTag("Block");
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
