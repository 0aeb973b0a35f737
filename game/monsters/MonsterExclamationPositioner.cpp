/*
 * Each LateUpdate moves the object to a fixed height above its monster, or destroys it when there
 * is no monster left to follow. The monster is read afresh from the MonsterExclamation on the same
 * object, so this component keeps no link of its own.
 */
#include "game/monsters/MonsterExclamationPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterExclamation.h"

namespace game {

void MonsterExclamationPositioner::LateUpdate() {
  const MonsterExclamation* mark = GetComponent<MonsterExclamation>();
  const Monster* monster = mark ? mark->monster.get() : nullptr;
  // An object without a MonsterExclamation ends here too, because monster is then null.
  if (!monster || monster->IsDestroying() || monster->gameObject()->IsDestroying()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  const engine::Transform* anchor =
      monster->redArrowPosition ? monster->redArrowPosition->transform() : monster->transform();
  transform()->SetPosition(anchor->position() +
                           engine::Vector3(0.0f, MonsterExclamation::kRaise, 0.0f));
}

}  // namespace game
