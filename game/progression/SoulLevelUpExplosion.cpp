/*
 * Grows and fades two rings over a fixed time, then destroys the object. Init must be called after
 * the object is made, since it starts the timer that Update reads. AnimateRings holds no state of
 * its own, which lets SoulDoorExplosion use it with other end scales.
 */
#include "game/progression/SoulLevelUpExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// Changes only the alpha and keeps the ring's tint; a missing ring is skipped.
void Ring(engine::SpriteRenderer* ring, float scale, float alpha) {
  if (!ring) return;
  ring->transform()->SetLocalScale({scale, scale, 1.0f});
  engine::Color c = ring->color();
  c.a = alpha;
  ring->SetColor(c);
}

}  // namespace

// Progress p runs from 0 to 1. Both alphas reach 0 at p = 1, so the rings are invisible when their
// object is destroyed.
void SoulLevelUpExplosion::AnimateRings(engine::SpriteRenderer* a, engine::SpriteRenderer* b,
                                        float p, float aEndScale, float bEndScale) {
  Ring(a, engine::Mathf::SmoothStep(kRingAStartScale, aEndScale, p),
       engine::Mathf::SmoothStep(kRingAStartAlpha, 0.0f, p));
  Ring(b, engine::Mathf::SmoothStep(kRingBStartScale, bEndScale, p),
       engine::Mathf::SmoothStep(kRingBStartAlpha, 0.0f, p));
}

void SoulLevelUpExplosion::Init(Hero* hero) {
  gameObject()->SetActive(true);
  ssh = SmoothStepHelper::CreateWithDuration(kDuration);
  auto* sound = GetComponent<engine::AudioSource>();
  if (sound && hero && hero->ui && hero->ui->vm) hero->ui->vm->PlaySoundEffect(sound);
}

void SoulLevelUpExplosion::Update() {
  AnimateRings(circleA.get(), circleB.get(), ssh.GetPercentage(), kRingAEndScale, kRingBEndScale);
  if (ssh.IsDone()) engine::Object::Destroy(gameObject());
}

}  // namespace game
