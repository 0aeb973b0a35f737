/*
 * Passes a warm-up request to the running engine's RenderWorld, or answers null when none runs.
 */
#include "engine/render/FontWarmup.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

FontWarmup::Ticket FontWarmup::Request(const TextSettings& settings) {
  Engine* e = Engine::Current();
  return e ? e->render().QueueFontWarmup(settings) : nullptr;
}

}  // namespace engine
