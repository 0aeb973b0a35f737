#include "game/monsters/EliteMonster.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

void EliteMonster::Init(Hero* hero) {
  if (glow) glow->gameObject()->SetActive(true);
  for (const engine::Ref<engine::SpriteRenderer>& eye : eyes) {
    if (eye) eye->gameObject()->SetActive(true);
  }
  LevelCreator* lc =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get();
  if (lc) lc->AddToCurrentLevel(gameObject());
}

}  // namespace game
