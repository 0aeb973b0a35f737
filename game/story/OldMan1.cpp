#include "game/story/OldMan1.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Hero.h"
#include "game/core/PrefabMaster.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/progression/LevelUpVial.h"
#include "game/story/Conversation.h"

namespace game {

void OldMan1::Init(Hero* newHero) {
  hero = newHero;
  soulsRequiredToOpenDoor = Hero::maxSoulsIncrement;
  gameObject()->SetActive(true);
}

// His lines belong to the story of the town; until they are written he has nothing to say.
void OldMan1::PrepareConversation(bool /*talkedToByHero*/) {}

void OldMan1::OnEnable() {
  if (!hero) hero = Hero::GetHero();
  PrepareConversation(false);
  RefillVials();
  ResetSoulDoor();
}

void OldMan1::OnDisable() {
  sayWellDone = false;
}

void OldMan1::RefillVials() {
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->levelUpVial() : nullptr;
  if (!prefab) return;
  std::vector<engine::Ref<LevelUpVial>> fresh;
  for (const engine::Ref<LevelUpVial>& old : vialsSpawned) {
    // A vial drunk and gone is not renewed.
    LevelUpVial* vial = old.get();
    if (!vial) continue;
    engine::Transform* place = vial->transform();
    engine::GameObject* copy =
        engine::Instantiate(prefab, place->position(), place->rotation(), place->parent());
    auto* made = copy->GetComponent<LevelUpVial>();
    if (made) {
      made->SetVialType(vial->vialType);
      made->oldMan = this;
      fresh.emplace_back(made);
    }
    engine::Object::Destroy(vial->gameObject());
  }
  vialsSpawned = std::move(fresh);
}

void OldMan1::ResetSoulDoor() {
  LockedBlockTrigger* trigger = door.get();
  if (!trigger || trigger->phase == 0) return;
  trigger->phase = 0;
  if (keyholeSoul) keyholeSoul->SetActive(true);
  if (engine::Transform* block = trigger->transform()->parent()) {
    block->SetPosition(trigger->origPosition);
  }
}

void OldMan1::Jump() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({0.0f, kJumpForce});
}

void OldMan1::SayWellDone() {
  sayWellDone = true;
  if (conversation) {
    if (auto* talk = conversation->GetComponent<engine::Collider2D>()) talk->SetEnabled(false);
  }
  PrepareConversation(false);
}

const engine::MethodTable& OldMan1::Methods() const {
  static const engine::MethodTable table{engine::Method("Jump", &OldMan1::Jump),
                                         engine::Method("SayWellDone", &OldMan1::SayWellDone)};
  return table;
}

void OldMan1::DumpFields(engine::Fields& fields) const {
  fields.Add("soulsRequiredToOpenDoor", static_cast<int>(soulsRequiredToOpenDoor));
  fields.Add("sayWellDone", sayWellDone);
  fields.Add("vialsSpawned", static_cast<int>(vialsSpawned.size()));
}

}  // namespace game
