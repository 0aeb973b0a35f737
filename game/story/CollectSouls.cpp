/*
 * Moves souls one at a time across two conversation events. soulsTransferred carries the state
 * between them: at zero an event collects from the hero, above zero it sends the collected souls
 * to the door. Each step moves one soul, updates both counters and queues the next step by name,
 * until soulsToTransfer runs out and Advance is queued to resume the old man's talk.
 */
#include "game/story/CollectSouls.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/story/Conversation.h"
#include "game/story/OldMan1.h"
#include "game/story/SoulForOldMan.h"

namespace game {

void CollectSouls::ExecuteEvent(Hero* commandingHero) {
  hero = commandingHero;
  if (soulsTransferred > 0) {
    TransferSoulsToDoor();
    return;
  }
  if (oldMan) {
    // The price is read before it is raised, so this round costs the old amount and the higher one
    // applies to the next collection.
    soulsToTransfer = oldMan->soulsRequiredToOpenDoor;
    oldMan->soulsRequiredToOpenDoor += Hero::maxSoulsIncrement;
  }
  CollectSoulFromHero();
}

float CollectSouls::GetSeconds() const {
  const int cap = hero ? hero->maxSouls : 0;
  // A hero without a soul cap moves at the slow pace.
  if (cap <= 0) return kSecondsPerSoulUpToCap;
  // The time is worked out for a full cap and then divided by it. A cap of 20 gives 2.0 / 20 = 0.1
  // seconds per soul and a cap of 60 gives 3.0 / 60 = 0.05. At 30 both rules give 3 seconds, so
  // the pace does not jump there.
  const float whole =
      cap <= kSlowPaceCap ? kSecondsPerSoulUpToCap * static_cast<float>(cap) : kSecondsAboveCap;
  return whole / static_cast<float>(cap);
}

void CollectSouls::SendSoul(engine::GameObject* from, engine::GameObject* to) {
  // Sends nothing without a prefab or a source, but the callers count the soul anyway, so the
  // sequence still reaches its end.
  if (!soulPrefab || !from) return;
  engine::GameObject* soul = engine::Instantiate(soulPrefab.get(), from->transform()->position(),
                                                 engine::Quaternion::identity());
  if (auto* flight = soul->GetComponent<SoulForOldMan>()) flight->target = to;
}

void CollectSouls::CollectSoulFromHero() {
  Hero* h = hero.get();
  if (h) {
    SendSoul(h->gameObject(), oldMan ? oldMan->stickTip.get() : nullptr);
    // The counter never goes below empty, even if the door asks for more than the hero has.
    h->souls = std::max(0, h->souls - 1);
    HeroCollectablesText::UpdateSoulText(h);
  }
  // Counted even without a hero. The test comes after the step, so each round makes at least one
  // step; a price of 3 at the slow pace takes steps at 0.0, 0.1 and 0.2 seconds, and Advance
  // follows at 0.7.
  soulsToTransfer -= 1;
  soulsTransferred += 1;
  if (soulsToTransfer <= 0) {
    Invoke("Advance", kAdvanceDelay);
  } else {
    Invoke("CollectSoulFromHero", GetSeconds());
  }
}

void CollectSouls::TransferSoulsToDoor() {
  objectAlwaysFacesHero = false;
  // The door receives as many souls as were collected, and the other counter starts again from
  // zero.
  soulsToTransfer = soulsTransferred;
  soulsTransferred = 0;
  OldMan1* man = oldMan.get();
  if (man) {
    // Switched off before the turn below, so that it does not work against it.
    if (auto* facing = man->GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(false);
  }
  engine::Transform* body = man ? man->transform() : nullptr;
  // An x scale of zero or more is flipped, and the first soul waits for the turn. If it is already
  // negative, the first soul leaves at once.
  if (body && body->localScale().x >= 0.0f) {
    engine::Vector3 scale = body->localScale();
    scale.x = -scale.x;
    body->SetLocalScale(scale);
    Invoke("TransferSoulToDoor", kTurnDelay);
  } else {
    TransferSoulToDoor();
  }
}

void CollectSouls::TransferSoulToDoor() {
  SendSoul(oldMan ? oldMan->stickTip.get() : nullptr, keyhole.get());
  soulsToTransfer -= 1;
  soulsTransferred += 1;
  if (soulsToTransfer > 0) {
    Invoke("TransferSoulToDoor", GetSeconds());
    return;
  }
  // Set before the delayed SetObjectAlwaysFacesHero reads it. The four delays all count from the
  // last soul: explosion after 1 second, door after 2, facing and the talk after 3.
  objectAlwaysFacesHero = true;
  Invoke("ExplodeSouls", kExplodeDelay);
  Invoke("OpenDoor", kOpenDoorDelay);
  Invoke("SetObjectAlwaysFacesHero", kFaceHeroDelay);
  Invoke("Advance", kFinalAdvanceDelay);
}

void CollectSouls::ExplodeSouls() {
  OldMan1* man = oldMan.get();
  // Without a soul in the keyhole there is no explosion either, since its position comes from that
  // soul.
  if (!man || !man->keyholeSoul) return;
  man->keyholeSoul->SetActive(false);
  if (man->soulDoorExplosionPrefab) {
    engine::Instantiate(man->soulDoorExplosionPrefab.get(),
                        man->keyholeSoul->transform()->position(), engine::Quaternion::identity());
  }
}

void CollectSouls::OpenDoor() {
  if (oldMan && oldMan->door) oldMan->door->MoveDoorUpForOldMan();
}

void CollectSouls::SetObjectAlwaysFacesHero() {
  if (!oldMan) return;
  if (auto* facing = oldMan->GetComponent<ObjectAlwaysFacesHero>()) {
    // Applies the flag as it stands when the call runs, not as it stood when the call was queued.
    facing->SetEnabled(objectAlwaysFacesHero);
  }
}

void CollectSouls::Advance() {
  ResumeConversation(oldMan ? oldMan->conversation.get() : nullptr);
}

const engine::MethodTable& CollectSouls::Methods() const {
  // Each method queued by name in this class needs an entry here, spelled exactly as in the Invoke
  // call.
  static const engine::MethodTable table{
      engine::Method("CollectSoulFromHero", &CollectSouls::CollectSoulFromHero),
      engine::Method("TransferSoulToDoor", &CollectSouls::TransferSoulToDoor),
      engine::Method("ExplodeSouls", &CollectSouls::ExplodeSouls),
      engine::Method("OpenDoor", &CollectSouls::OpenDoor),
      engine::Method("SetObjectAlwaysFacesHero", &CollectSouls::SetObjectAlwaysFacesHero),
      engine::Method("Advance", &CollectSouls::Advance)};
  return table;
}

void CollectSouls::DumpFields(engine::Fields& fields) const {
  fields.Add("soulsToTransfer", static_cast<int>(soulsToTransfer));
  fields.Add("soulsTransferred", static_cast<int>(soulsTransferred));
}

}  // namespace game
