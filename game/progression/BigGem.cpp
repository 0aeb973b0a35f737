/*
 * Gives a gem a random sprite from the level creator's shared pool when it starts, and can hang
 * the gem on a holder.
 */
#include "game/progression/BigGem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dungeon/LevelCreator.h"

namespace game {
namespace {

constexpr engine::Vector3 kHolderLocalPosition{0.0f, 0.09f, 0.0f};
constexpr engine::Vector3 kHolderLocalScale{0.75f, 0.75f, 1.0f};

}  // namespace

void BigGem::Start() {
  levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  std::vector<engine::Sprite>& pool = levelCreator->bigGemSpritesAvailable;
  // With the pool used up, the gem keeps the sprite it already has.
  if (pool.empty()) {
    engine::LogWarning("Ran out of Big Gem colours to use!");
    return;
  }
  const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
  if (spriteRenderer) spriteRenderer->SetSprite(pool[pick]);
  // Erased only after the sprite was read. With five sprites, the first gem leaves four for the
  // next.
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
}

void BigGem::PlaceIntoHolder(engine::GameObject* holder) {
  if (!holder) return;
  // The parent is set first, because the local position and scale below are measured against it.
  transform()->SetParent(holder->transform(), false);
  transform()->SetLocalPosition(kHolderLocalPosition);
  transform()->SetLocalScale(kHolderLocalScale);
}

}  // namespace game
