/*
 * Plays a coin's click on its first audible block hit, then schedules its own replacement and
 * destroys itself, so its absence is what enforces the pause between clicks.
 */
#include "game/progression/CoinCollisionHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/progression/Coin.h"

namespace game {

void CoinCollisionHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (IsDestroying() || !coin) return;
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::kBlock) || !coin->CanClickOnBlock()) return;
  Hero* hero = coin->hero.get();
  if (hero && hero->ui && hero->ui->vm && coin->hitBlockSound) {
    hero->ui->vm->PlaySoundEffect(coin->hitBlockSound.get());
  }
  // Scheduled on the coin because this component is about to go, and a call waiting on it could
  // not be relied on.
  coin->Invoke("AddCollisionHandler", Coin::kHitBlockSoundInterval);
  engine::Object::Destroy(this);
}

}  // namespace game
