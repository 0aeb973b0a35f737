/*
 * Runs the two-line scene of the caught bottle and then undoes the pose. The bottle's reference is
 * set from outside before the scene starts, and Finish destroys it and hands control back before
 * scheduling the next objective.
 */
#include "game/story/HeroGotLaxativeCC.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroItemGet.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/story/GoGetLaxativeFromTownCC.h"

namespace game {

const engine::MethodTable& HeroGotLaxativeCC::Methods() const {
  static const engine::MethodTable table{
      engine::Method("UpdateObjective", &HeroGotLaxativeCC::UpdateObjective)};
  return table;
}

int HeroGotLaxativeCC::GetTotalSequences() {
  // The first step places the anchor, so it has to exist before the steps begin.
  MakeAnchorIfMissing();
  return kSteps;
}

void HeroGotLaxativeCC::BeginNextSequence() {
  if (!AdvanceSequence()) return;
  switch (sequence) {
    case 0: {
      const engine::Vector3 at = hero ? PositionOf(hero->gameObject()) : PositionOf(gameObject());
      // Centres the camera between the hero and his raised hands: with him at y = 0 and the hands
      // at y = 1, the anchor sits at 0.5. Without a pose object both points are the hero's.
      const engine::Vector3 hands =
          hero && hero->itemGet ? PositionOf(hero->itemGet->gameObject()) : at;
      if (anchor) anchor->transform()->SetPosition((at + hands) * 0.5f);
      PanToAnchor(7.0f, 1.0f);
      SetSpeaker(nullptr);
      Say(Text("Cutscene_YouGotTheLaxative"));
      break;
    }
    case 1:
      Say(Text("Cutscene_HopefullyThisWillHelpMrBigguns"));
      break;
    default:
      break;
  }
}

void HeroGotLaxativeCC::Finish() {
  RestoreControlToHero();
  Invoke("UpdateObjective", GoGetLaxativeFromTownCC::kObjectiveDelay);
}

void HeroGotLaxativeCC::UpdateObjective() {
  ShowObjective("Cutscene_Instructions_GiveTheLaxtiveToMrBigguns");
}

void HeroGotLaxativeCC::RestoreControlToHero() {
  // Done before the hero is checked, so the bottle goes even when there is no hero left.
  if (laxative) engine::Object::Destroy(laxative.get());
  Hero* by = hero.get();
  if (!by) return;
  if (by->itemGet) by->itemGet->ReturnToNormal();
  // The pose moved his arms: the item in hand takes them up again.
  if (by->inventory && by->inventory->equippedItem) by->inventory->equippedItem->Init(by);
}

}  // namespace game
