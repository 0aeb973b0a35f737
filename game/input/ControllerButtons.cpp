/*
 * Moves and scales a set of button sprites between the pad's position and their own layout. Init
 * records that layout, collapses the buttons and enables the component; Update then picks a
 * direction from the hero's distance and blends each button along a timed curve. Init must run
 * while the buttons stand in their layout, because it records whatever positions they have at that
 * moment.
 */
#include "game/input/ControllerButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"

namespace game {

void ControllerButtons::Init(Hero* newHero) {
  originalPositions.clear();
  originalScales.clear();
  const engine::Vector3 pad =
      controller ? controller->transform()->position() : transform()->position();
  for (const engine::Ref<engine::SpriteRenderer>& button : buttons) {
    // Empty references get no entry, so the saved lists are shorter than the button list; Update
    // skips them the same way to keep its index in step.
    if (!button) continue;
    engine::Transform* t = button->transform();
    originalPositions.push_back(t->position());
    originalScales.push_back(t->localScale());
    t->SetPosition(pad);
    t->SetLocalScale(engine::Vector3::zero());
  }
  hero = newHero;
  SetEnabled(true);
}

void ControllerButtons::Update() {
  Hero* h = hero.get();
  if (!h || !controller) return;
  const engine::Vector3 pad = controller->transform()->position();
  // The pad hangs behind the people: depth does not count.
  const engine::Vector3 at = h->transform()->position();
  const float d = engine::Vector3::Distance({pad.x, pad.y, 0.0f}, {at.x, at.y, 0.0f});
  const bool inView = d <= kViewDistance && h->IsInViewFromPosition(transform()->position());
  const float duration = inView ? kSeenSeconds : kUnseenSeconds;
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  // Both flags start false, so the first Update with a hero always starts one of the two moves;
  // afterwards a move starts only when the hero crosses the pop distance.
  if (d <= kPopDistance && !enlarging) {
    ssh = SmoothStepHelper::CreateWithDuration(duration);
    enlarging = true;
    shrinking = false;
    if (inView && source) {
      source->SetPitch(kEnlargePitch);
      VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
    }
  } else if (d > kPopDistance && !shrinking) {
    ssh = SmoothStepHelper::CreateWithDuration(duration);
    enlarging = false;
    shrinking = true;
    if (inView && source) {
      source->SetPitch(kShrinkPitch);
      VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
    }
  }
  const float t = ssh.GetPercentage();
  // Smoothstep easing: t = 0.25 gives 0.0625 * 2.5 = 0.156, so out is 0.156 while enlarging and
  // 0.844 while shrinking.
  const float c = t * t * (3.0f - 2.0f * t);
  const float out = enlarging ? c : 1.0f - c;
  size_t rest = 0;
  for (const engine::Ref<engine::SpriteRenderer>& button : buttons) {
    if (!button) continue;
    if (rest >= originalPositions.size()) break;
    engine::Transform* bt = button->transform();
    bt->SetLocalScale(engine::Vector3::Lerp(engine::Vector3::zero(), originalScales[rest], out));
    bt->SetPosition(engine::Vector3::Lerp(pad, originalPositions[rest], out));
    ++rest;
  }
}

void ControllerButtons::DumpFields(engine::Fields& fields) const {
  fields.Add("enlarging", enlarging);
  fields.Add("shrinking", shrinking);
}

}  // namespace game
