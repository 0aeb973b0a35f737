/*
 * Ends the anti-stun buff once game time reaches its end time; the flag drops before the hero
 * lookup, so the particle stop is tried once.
 */
#include "game/core/hero/HeroBuffs.h"

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"

namespace game {

void HeroBuffs::Update() {
  if (!antiStunPotionEnabled || engine::Time::time() < antiStunPotionEndTime) return;
  antiStunPotionEnabled = false;
  Hero* h = hero ? hero.get() : gameObject()->GetComponent<Hero>();
  if (!h) return;
  if (h->antiStunRings) h->antiStunRings->Stop();
  if (h->antiStunRingFlakes) h->antiStunRingFlakes->Stop();
}

}  // namespace game
