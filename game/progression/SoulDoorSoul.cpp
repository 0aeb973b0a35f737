/*
 * Opens the old man's door when a hero carrying a soul group touches this soul. Both trigger
 * callbacks lead to OpenForHeroOf, which checks the door and the hero, makes the burst and leaves
 * the door itself to SoulGroup::OpenDoor.
 */
#include "game/progression/SoulDoorSoul.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/progression/SoulGroup.h"
#include "game/story/OldMan1.h"

namespace game {

void SoulDoorSoul::OnTriggerEnter2D(engine::Collider2D& other) {
  OpenForHeroOf(other);
}

void SoulDoorSoul::OnTriggerStay2D(engine::Collider2D& other) {
  OpenForHeroOf(other);
}

void SoulDoorSoul::OpenForHeroOf(engine::Collider2D& other) {
  OldMan1* man = oldMan.get();
  LockedBlockTrigger* door = man ? man->door.get() : nullptr;
  // The stay callback repeats, so a door already unlocked or out of phase 0 must end the call
  // here.
  if (!door || door->isUnlocked || door->phase != 0) return;
  Hero* hero = other.gameObject()->GetComponentInParent<Hero>();
  if (!hero || hero->soulGroups.empty() || !hero->soulGroups.front()) return;
  SoulGroup* group = hero->soulGroups.front().get();
  // Must be set before OpenDoor, which finds the old man through this reference and does nothing
  // without it.
  group->soulDoorSoul = this;
  if (man->soulDoorExplosionPrefab) {
    engine::GameObject* burst =
        engine::Instantiate(man->soulDoorExplosionPrefab.get(), transform()->position(),
                            engine::Quaternion::identity());
    if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(burst);
  }
  group->OpenDoor();
  // Switched off last, once the burst has used its position.
  gameObject()->SetActive(false);
}

}  // namespace game
