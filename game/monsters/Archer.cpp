#include "game/monsters/Archer.h"

#include <vector>

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/monsters/Monster.h"

namespace game {

void Archer::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Archer", newHero, &LevelCreator::archerStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void Archer::RemoveFromCurrentRoomHiddenArchersList() {
  LevelCreator* lc =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get();
  LevelCreatorRoom* room = lc ? lc->CurrentRoom() : nullptr;
  if (!room) return;
  std::erase_if(room->hiddenArchers,
                [this](const engine::Ref<Archer>& a) { return !a || a.get() == this; });
}

}  // namespace game
