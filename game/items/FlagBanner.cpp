/*
 * Runs a flag that a hero carries as an inventory item: it waves, gets thrown down when the hands
 * are needed, and brings monsters back when first equipped. PickUp and DropFlag pass the change to
 * the hero's Inventory, while EquipInit and UnequipInit switch physics, layers and parent between
 * the carried and dropped states. The object's layer records which state holds, and LateUpdate
 * depends on it. Init must run first, as it sets the hero and the two ends of the wave.
 */
#include "game/items/FlagBanner.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/FakeGibContainer.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/Pinwheel.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Inventory.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"

namespace game {
namespace {

// The corpses of the current room: body parts where blood is shown, else the markers left
// in their place.
std::vector<engine::GameObject*> CorpsesOf(const engine::GameObject& room) {
  std::vector<engine::GameObject*> corpses;
  // Missing settings count as blood switched off, so the markers are searched.
  const bool blood = SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
  if (blood) {
    for (GibContainer* c : room.GetComponentsInChildren<GibContainer>()) {
      corpses.push_back(c->gameObject());
    }
  } else {
    for (FakeGibContainer* c : room.GetComponentsInChildren<FakeGibContainer>()) {
      corpses.push_back(c->gameObject());
    }
  }
  return corpses;
}

// Carried flags draw among the path dwellers, dropped ones with the ground objects; the
// shadow keeps its own layer.
void SetPicturesLayer(engine::GameObject& flag, const char* sortingLayer) {
  for (engine::SpriteRenderer* r : flag.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // The shadow is recognised by its object name, so renaming that child would move it along with
    // the other pictures.
    if (r->gameObject()->name() != "Shadow") r->SetSortingLayerName(sortingLayer);
  }
}

}  // namespace

const engine::MethodTable& FlagBanner::Methods() const {
  // EquipInit invokes this method by name, so the text here and there must stay the same.
  static const engine::MethodTable table{
      engine::Method("PlayReturnSpeech", &FlagBanner::PlayReturnSpeech)};
  return table;
}

void FlagBanner::Init(Hero* newHero) {
  gameObject()->SetName(LanguageManager::GetString("Weapon_Flag_10"));
  hero = newHero;
  // The cloth sways about the view axis, so the wave shows in the side view.
  if (flagSpriteRenderer) {
    // Each end of the swing is set as an angle and read back as a quaternion, which is the form
    // Update blends between.
    engine::Transform* cloth = flagSpriteRenderer->transform();
    cloth->SetLocalEulerAngles({0.0f, 0.0f, -kWaveDegrees});
    qA = cloth->localRotation();
    cloth->SetLocalEulerAngles({0.0f, 0.0f, kWaveDegrees});
    qB = cloth->localRotation();
  }
  StartWaveLeg();
  // Activation comes last, so the flag starts running with its hero and wave already set.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void FlagBanner::StartWaveLeg() {
  // Each leg draws its own length, which keeps the sway from looking mechanical.
  ssh =
      SmoothStepHelper::CreateWithDuration(engine::Random::Range(kWaveSecondsMin, kWaveSecondsMax));
}

void FlagBanner::Update() {
  if (flagSpriteRenderer) {
    // Eases both ends of the swing: a quarter of the time covers about 0.16 of the way, half the
    // time exactly half.
    const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    flagSpriteRenderer->transform()->SetLocalRotation(engine::Quaternion::Lerp(qA, qB, t));
  }
  if (engine::Time::time() >= ssh.endTime) {
    // The swap makes the next leg start where this one ended, so the cloth turns back without a
    // jump.
    std::swap(qA, qB);
    StartWaveLeg();
  }
}

bool FlagBanner::IsCarried() const {
  // EquipInit and UnequipInit set this layer, so changing it elsewhere would also change what the
  // flag takes itself to be.
  return gameObject()->layer() == layers::kCarriedFlag;
}

void FlagBanner::LateUpdate() {
  // A dropped flag must not be pulled back to the carrying position, and a paused game neither
  // moves nor drops a carried one.
  if (!IsCarried() || engine::Time::timeScale() <= 0.0f) return;
  transform()->SetLocalPosition(localPosition);
  // The shield going up or the wheel opening throws the flag down: the hands are wanted.
  Hero* by = hero.get();
  // Drops just the item in hand; a flag the inventory no longer has equipped is left alone.
  if (!by || !by->inventory || by->inventory->equippedItem.get() != this) return;
  if ((by->shield && by->shield->IsRaised()) || WeaponWheelIsOpen(*by)) DropFlag(by);
}

void FlagBanner::PickUp(Hero& by) {
  if (IsCarried() || !by.inventory) return;
  // Has to come before equipping: with the shield still up, LateUpdate would throw the flag down
  // again.
  if (by.shield && by.shield->IsRaised()) by.shield->LowerShield(false);
  Inventory& pack = *by.inventory;
  pack.AddItemToInventory(this);
  // A hero with an empty pack already holds it: the inventory equips a first item itself.
  if (pack.equippedItem.get() != this) pack.Equip(gameObject(), true);
}

void FlagBanner::EquipInit() {
  SetPicturesLayer(*gameObject(), "PathDwellers1");
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    // Physics must not move a carried flag, and clearing the velocity ends any motion left from an
    // earlier throw.
    body->SetIsKinematic(true);
    body->SetVelocity(engine::Vector2::zero());
  }
  if (auto* outline = GetComponent<engine::PolygonCollider2D>()) outline->SetEnabled(false);
  gameObject()->SetLayer(layers::kCarriedFlag);
  if (interactionTrigger) interactionTrigger->SetEnabled(false);
  if (!hasBeenPickedUpBefore) {
    hasBeenPickedUpBefore = true;
    Invoke("PlayReturnSpeech", kReturnSpeechDelay);
  }
  // Monsters return on the first equip alone; later ones just raise the count, so a third equip
  // leaves 3 here after a single respawn.
  if (respawnsTriggered == 0) {
    respawnsTriggered = 1;
    RespawnMobs(hero.get());
  } else {
    ++respawnsTriggered;
  }
  transform()->SetLocalScale({kScale, kScale, 1.0f});
  ResetHeroArmPositions();
}

void FlagBanner::UnequipInit() {
  Hero* by = hero.get();
  if (by && by->inventory) {
    by->inventory->RemoveItem(gameObject());
    // Clears the hand if it still points at the flag after removal, so LateUpdate no longer sees
    // it as equipped.
    if (by->inventory->equippedItem.get() == this) by->inventory->equippedItem = nullptr;
  }
  // The flag leaves the hero and joins the current room; without a level creator it is detached
  // and keeps its world position.
  if (LevelCreator* rooms = LevelCreator::Global.get()) {
    rooms->AddToCurrentLevel(gameObject());
  } else {
    transform()->SetParent(nullptr, true);
  }
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  SetPicturesLayer(*gameObject(), "GroundObjects1");
  transform()->SetRotation(engine::Quaternion::identity());
  transform()->SetLocalScale({kScale, kScale, 1.0f});
  if (auto* outline = GetComponent<engine::PolygonCollider2D>()) outline->SetEnabled(true);
  gameObject()->SetLayer(layers::kDroppedFlag);
  // A flag already turned in keeps its trigger off, so it lies there without offering another
  // pick-up.
  if (interactionTrigger) interactionTrigger->SetEnabled(!hasBeenTurnedIn);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    // Must precede AddForce, because a kinematic body ignores forces.
    body->SetIsKinematic(false);
    // Throws the way the hero faces, or right without a hero. For the left the bounds are negated
    // and swapped, so the smaller still comes first.
    const bool right = !by || by->FacesRight();
    const float x = right ? engine::Random::Range(kThrowXMin, kThrowXMax)
                          : engine::Random::Range(-kThrowXMax, -kThrowXMin);
    body->AddForce({x, engine::Random::Range(kThrowYMin, kThrowYMax)});
  }
  // Read after the parent has changed, since a local position is relative to the new parent.
  engine::Vector3 at = transform()->localPosition();
  at.z = -1.0f;
  transform()->SetLocalPosition(at);
}

void FlagBanner::DropFlag(Hero* by) {
  if (!by || !by->inventory) return;
  Inventory& pack = *by->inventory;
  // Equipping anything else throws the flag down (the inventory puts a carried flag away).
  InventoryItem* before = by->inventoryItemHeldBeforePickingUpFlag.get();
  // The item held before the flag goes back in hand, and equipping it is what puts the flag down.
  if (before && before != this) {
    pack.Equip(before->gameObject(), true);
    return;
  }
  InventoryItem* first = nullptr;
  InventoryItem* last = nullptr;
  // Skips empty entries and the flag itself. A pack of A, flag, B gives A as first and B as last;
  // with one other item both are that item.
  for (const engine::Ref<InventoryItem>& item : pack.items) {
    if (!item || item.get() == this) continue;
    if (!first) first = item.get();
    last = item.get();
  }
  if (!first) {
    // Nothing else to hold: the flag simply goes down.
    UnequipInit();
    return;
  }
  // The first call already displaces the flag; the second leaves the last item of the pack in
  // hand.
  pack.Equip(first->gameObject(), false);
  pack.Equip(last->gameObject(), false);
}

void FlagBanner::ResetHeroArmPositions() {
  // Looks the hero up once and keeps it, so later calls use the same one.
  if (!hero) hero = Hero::GetHero();
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmAngle);
    TurnTo(hero->leftArm.get(), kLeftArmAngle);
    SetScaleY(hero->leftArm.get(), 1.0f);
  }
  TurnTo(gameObject(), kFlagAngle);
  transform()->SetLocalPosition(localPosition);
}

void FlagBanner::PlayReturnSpeech() {
  if (!returnSpeech || !OneShotAudioPlayer::Global) return;
  MyUI* ui = UIOf(hero.get());
  // Without a UI or volume manager the speech plays as if effects were at full level.
  const int sfx = ui && ui->vm ? ui->vm->sfxLevel : VolumeManager::kMaxLevel;
  OneShotAudioPlayer::Global->PlayAudioClip(
      returnSpeech, static_cast<float>(sfx) * kReturnSpeechVolume, hero.get());
}

void FlagBanner::RespawnMobs(Hero* forHero) {
  LevelCreator* rooms = LevelCreator::Global.get();
  engine::GameObject* room = rooms ? rooms->currentLevelContainer.get() : nullptr;
  if (!room) return;
  // Gathered before any monster is made, so spawning does not disturb the list being walked.
  const std::vector<engine::GameObject*> corpses = CorpsesOf(*room);
  const DevConsole* console = DevConsole::Global.get();
  // A positive console value replaces the formula. Otherwise 5 rooms now and 2 in the previous
  // game give 5 + 2 - 1 = 6.
  const int count =
      console && console->monstersToSpawn > 0
          ? console->monstersToSpawn
          : static_cast<int>(rooms->roomsCreated.size()) + rooms->roomsClearedInPreviousGame - 1;
  MyUI* ui = UIOf(forHero);
  int visited = 0;
  for (engine::GameObject* corpse : corpses) {
    engine::GameObject* prefab = rooms->GetRandomMonsterPrefab();
    // The random prefab may be a Pinwheel or no Monster at all; that corpse then gets nothing and
    // no second draw is made.
    const bool monsterKind =
        prefab && !prefab->GetComponent<Pinwheel>() && prefab->GetComponent<Monster>();
    if (monsterKind) {
      const engine::Vector3 at = corpse->transform()->position();
      engine::GameObject* made = engine::Instantiate(prefab, at, engine::Quaternion::identity());
      Monster::InitMonster(made->GetComponent<Monster>(), forHero, false);
      rooms->AddToCurrentLevel(made);
      // One smoke system serves all corpses, so it is moved to the spot before it emits.
      if (engine::ParticleSystem* smoke = ui ? ui->monsterRespawnSmoke.get() : nullptr) {
        smoke->transform()->SetPosition(at);
        smoke->Emit(engine::Random::Range(kSmokeMin, kSmokeMaxExclusive));
      }
    }
    // Counts corpses visited, not monsters made, so rejected prefabs use up the limit too. The
    // test follows the work, so a count of 0 still handles one corpse.
    if (++visited >= count) break;
  }
}

void FlagBanner::DumpFields(engine::Fields& fields) const {
  // Worked out from the layer, as no separate field records it.
  fields.Add("carried", IsCarried());
  fields.Add("hasBeenPickedUpBefore", hasBeenPickedUpBefore);
  fields.Add("hasBeenTurnedIn", hasBeenTurnedIn);
  fields.Add("respawnsTriggered", respawnsTriggered);
}

}  // namespace game
