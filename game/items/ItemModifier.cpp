/*
 * Draws a modifier type at random.
 */
#include "game/items/ItemModifier.h"

#include "engine/math/Random.h"

namespace game {

ItemModifier ItemModifier::CreateRandomModifier() {
  constexpr int kFirst = static_cast<int>(ItemModifierType::MinimumDamage);
  // Range leaves out its upper bound: 16 + 1 = 17 keeps ExtraDurability in the draw.
  constexpr int kPastLast = static_cast<int>(ItemModifierType::ExtraDurability) + 1;
  return {static_cast<ItemModifierType>(engine::Random::Range(kFirst, kPastLast))};
}

}  // namespace game
