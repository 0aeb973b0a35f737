/*
 * Names the two phases that select PoisonCloudColliderResizer's radius curve.
 */
#pragma once

namespace game {

enum class PoisonCloudState { Growing = 1, Shrinking = 2 };

}  // namespace game
