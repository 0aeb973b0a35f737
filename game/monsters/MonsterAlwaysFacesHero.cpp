/*
 * Each frame turns the monster toward its hero's x position through the flip component; when a
 * check in Update returns early, the monster keeps the facing it had.
 */
#include "game/monsters/MonsterAlwaysFacesHero.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/Zaerie.h"

namespace game {

void MonsterAlwaysFacesHero::Awake() {
  // A monster's template wires it (WireSharedStates); one put together in code looks.
  if (monster) return;
  monster = GetComponent<Monster>();
  if (!zaerie) zaerie = GetComponent<Zaerie>();
}

void MonsterAlwaysFacesHero::Update() {
  if (!monster) return;
  const Hero* h = monster->hero.get();
  // Runs before the null check on the hero below, so it has to test h itself.
  if (zaerie && h && h->isStealthed) return;
  if (monster->monsterIsStunned && monster->monsterIsStunned->isStunned) return;
  if (!h || monster->isFlinching) return;
  // Turning pauses while the body is off screen; without a body renderer the monster counts as
  // visible.
  if (monster->spriteRenderer && !monster->spriteRenderer->isVisible()) return;
  if (auto* flip = CachedSibling(*this, flip_)) {
    flip->TurnRelativeTo(h->transform()->position().x, true);
  }
}

void MonsterAlwaysFacesHero::DumpFields(engine::Fields& fields) const {
  fields.Add("enabled", enabled());
}

}  // namespace game
