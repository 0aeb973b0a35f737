/*
 * Static calls forwarded to the current engine's audio system. With no current engine the setters
 * do nothing, and the getters report full volume and no pause.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
  Engine* e = Engine::Current();
  return e ? e->audio().listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (Engine* e = Engine::Current()) e->audio().SetListenerVolume(volume);
}

bool AudioListener::pause() {
  Engine* e = Engine::Current();
  return e && e->audio().listenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (Engine* e = Engine::Current()) e->audio().SetListenerPaused(paused);
}

}  // namespace engine
