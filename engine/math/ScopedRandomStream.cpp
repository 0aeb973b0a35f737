/*
 * Saves the engine's stream, reseeds it from a copy's next draw mixed with the salt, and puts the
 * saved state back at the end.
 */
#include "engine/math/ScopedRandomStream.h"

#include "engine/Engine.h"

namespace engine {

ScopedRandomStream::ScopedRandomStream(uint32_t salt) {
  Engine* e = Engine::Current();
  if (!e) return;
  saved_ = e->random();
  RandomStream peek = saved_;
  e->random().Seed(peek.NextU32() ^ salt);
}

ScopedRandomStream::~ScopedRandomStream() {
  if (Engine* e = Engine::Current()) e->random() = saved_;
}

}  // namespace engine
