/*
 * Draws a creature's health as two HUD textures that follow it on screen. Start creates both bars
 * and measures the width in world units; LateUpdate then projects position and width through the
 * main camera each frame. Enabling or disabling the component shows or hides the bars.
 */
#include "game/monsters/CreatureHealthBar.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/Creature.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"

namespace game {

namespace {

// Returns null if the prefab cannot be instantiated or has no ScreenTexture. The caller must pass
// a prefab that is not null.
engine::ScreenTexture* MakeBar(engine::GameObject* prefab, engine::Transform* parent, float z) {
  engine::GameObject* go = engine::Instantiate(prefab);
  if (!go) return nullptr;
  if (parent) go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  return go->GetComponent<engine::ScreenTexture>();
}

}  // namespace

void CreatureHealthBar::Start() {
  const Hero* h = Hero::GetHero();
  MyUI* ui = UIOf(h);
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->creatureHealthBarGuiTexture() : nullptr;
  if (prefab) {
    engine::Transform* parent =
        ui ? (ui->creatureHealthBars ? ui->creatureHealthBars.get() : ui->transform()) : nullptr;
    texture = MakeBar(prefab, parent, -1.0f);
    backTexture = MakeBar(prefab, parent, -2.0f);
    if (backTexture) {
      engine::Color c = backTexture->color();
      c.a = kBackAlpha;
      backTexture->SetColor(c);
    }
  }
  // The absolute value keeps the width positive when the object is mirrored by a negative x scale.
  if (coll) worldWidth = coll->size().x * std::fabs(transform()->lossyScale().x);
  // OnEnable has no effect while the bars do not exist, so the current state is applied here.
  ShowTextures(enabled() && gameObject()->activeInHierarchy());
}

void CreatureHealthBar::LateUpdate() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !texture || !backTexture || !creature) return;
  // The bars are HUD pieces: camera pixels become layout pixels.
  const float d = (cam->WorldToScreenPoint({worldWidth, 0.0f, 0.0f}).x -
                   cam->WorldToScreenPoint(engine::Vector3::zero()).x) /
                  engine::ScreenElement::PixelScale();
  const engine::Vector3 seen = cam->WorldToScreenPoint(transform()->position());
  const engine::Vector2 at = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
  const float fraction = creature->maxHealth > 0 ? static_cast<float>(creature->health) /
                                                       static_cast<float>(creature->maxHealth)
                                                 : 0.0f;
  // Both bars share this left edge, so the front one shrinks towards the left. With at.x = 300, d
  // = 100 and health 30 of 40, both start at 250, the front 75 wide and the back 100.
  const float x = at.x - d / 2.0f;
  texture->SetPixelInset({x, at.y, d * fraction, kBarHeight});
  backTexture->SetPixelInset({x, at.y, d, kBarHeight});
}

void CreatureHealthBar::OnEnable() {
  ShowTextures(true);
}

void CreatureHealthBar::OnDisable() {
  ShowTextures(false);
}

// The bars are not children of this object, so they must be destroyed explicitly.
void CreatureHealthBar::OnDestroy() {
  if (texture) engine::Object::Destroy(texture->gameObject());
  if (backTexture) engine::Object::Destroy(backTexture->gameObject());
}

void CreatureHealthBar::ShowTextures(bool show) {
  if (texture) texture->gameObject()->SetActive(show);
  if (backTexture) backTexture->gameObject()->SetActive(show);
}

void CreatureHealthBar::DumpFields(engine::Fields& fields) const {
  fields.Add("worldWidth", worldWidth);
  if (texture) {
    // Packs x, y and width into one vector; the height is constant.
    const engine::Rect r = texture->pixelInset();
    fields.Add("frontRect", engine::Vector3(r.x, r.y, r.width));
  }
  if (backTexture) {
    const engine::Rect r = backTexture->pixelInset();
    fields.Add("backRect", engine::Vector3(r.x, r.y, r.width));
  }
}

}  // namespace game
