/*
 * Picks a hero with an active health warning from the global list on each update and turns that
 * hero's health into the sprite's alpha. With two or more heroes listed it also refits the sprite
 * to the camera view. When no hero is warned it deactivates its own object, and nothing here
 * switches that on again.
 */
#include "game/hud/HeroBloodRadiusOverlay.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroHealthWarning.h"

namespace game {
namespace {

float HealthRatio(const Hero& h) {
  // A maximum of zero or less counts as ratio 0, which avoids dividing by zero.
  return h.maxHealth > 0 ? static_cast<float>(h.health) / static_cast<float>(h.maxHealth) : 0.0f;
}

bool IsWarned(const Hero& h) {
  const auto* warning = h.GetComponent<HeroHealthWarning>();
  return warning && warning->enabled();
}

// Both screen corners strictly inside the sprite, on both axes.
bool CoversScreen(const engine::Bounds& b, const engine::Camera& camera) {
  const engine::Vector3 low = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vector3 high =
      camera.ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()), 0.0f});
  const auto inside = [&b](const engine::Vector3& p) {
    return p.x > b.min().x && p.x < b.max().x && p.y > b.min().y && p.y < b.max().y;
  };
  return inside(low) && inside(high);
}

}  // namespace

void HeroBloodRadiusOverlay::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Must be recorded before the first co-op fit, which changes the scale and starts from this
  // value each time.
  originalScale = transform()->localScale();
}

void HeroBloodRadiusOverlay::Update() {
  const GameInfo* info = GameInfo::global.get();
  const std::vector<engine::Ref<Hero>> none;
  const std::vector<engine::Ref<Hero>>& heroes = info ? info->heroes : none;

  const Hero* chosen = nullptr;
  for (const engine::Ref<Hero>& each : heroes) {
    if (!each || !IsWarned(*each)) continue;
    if (!chosen || HealthRatio(*chosen) == 0.0f || HealthRatio(*each) < HealthRatio(*chosen)) {
      chosen = each.get();
    }
  }
  if (!chosen) {
    gameObject()->SetActive(false);
    return;
  }
  if (spriteRenderer) {
    const float threshold = chosen->healthWarningThreshold * static_cast<float>(chosen->maxHealth);
    engine::Color c = spriteRenderer->color();
    // With a threshold of 0.25 and 100 maximum health the limit is 25: health 25 gives alpha 0,
    // health 10 gives 0.6 and health 0 gives 1. A limit that is not positive gives full alpha
    // instead of a division by zero.
    c.a = threshold > 0.0f ? 1.0f - static_cast<float>(chosen->health) / threshold : 1.0f;
    spriteRenderer->SetColor(c);
  }
  // Single player keeps the size the scene gave it.
  if (heroes.size() < 2) return;
  FitScreenInCoop();
}

void HeroBloodRadiusOverlay::FitScreenInCoop() {
  // Starting over from the original scale keeps growth from piling up frame after frame and lets
  // the overlay shrink when the view does.
  if (transform()->localScale() != originalScale) transform()->SetLocalScale(originalScale);
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !spriteRenderer) return;
  // The test comes before the growth, so a sprite that already covers the screen keeps its size.
  // If 1.3 times the size is needed, three steps reach 1.331. The cap ends the loop when growing
  // never covers both corners.
  for (int i = 0; i < kMaxGrowSteps; ++i) {
    if (CoversScreen(spriteRenderer->bounds(), *camera)) return;
    engine::Vector3 s = transform()->localScale();
    s.x *= kGrowFactor;
    s.y *= kGrowFactor;
    transform()->SetLocalScale(s);
  }
}

}  // namespace game
