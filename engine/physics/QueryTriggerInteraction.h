#pragma once

namespace engine {

// Whether a query sees trigger colliders: as Physics2D::queriesHitTriggers says (on by default),
// never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
