/*
 * Plays the greeting clip through the object's own AudioSource, and does nothing without one.
 */
#include "game/dungeon/EncampmentManager.h"

#include "engine/audio/AudioSource.h"

namespace game {

void EncampmentManager::Start() {
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  source->SetClip(greetingsHero);
  source->Play();
}

}  // namespace game
