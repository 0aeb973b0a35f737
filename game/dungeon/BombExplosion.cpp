/*
 * Plays the blast sound and removes its own game object shortly afterwards. OnEnable does its work
 * on the first enabling alone, so a later one neither repeats the sound nor schedules a second
 * removal.
 */
#include "game/dungeon/BombExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "game/core/audio/OneShotAudioPlayer.h"

namespace game {

void BombExplosion::OnEnable() {
  if (hasBeenEnabled_) return;
  hasBeenEnabled_ = true;
  if (explosionSound && OneShotAudioPlayer::Global) {
    OneShotAudioPlayer::Global->PlayAudioClip(explosionSound, 1.0f, nullptr);
  }
  Invoke("DestroyExplosion", kLifeSeconds);
}

void BombExplosion::DestroyExplosion() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& BombExplosion::Methods() const {
  // Invoke finds DestroyExplosion through this table, so the text here and in OnEnable must match.
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroyExplosion", &BombExplosion::DestroyExplosion)});
  return t;
}

}  // namespace game
