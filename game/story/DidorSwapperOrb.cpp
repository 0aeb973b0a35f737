/*
 * Flies an orb to its hero, swaps his weapon on arrival and then removes the orb. Init sets the
 * target, BeginMoving frees the orb and enables Update, and Update steps towards the hero until he
 * is close enough for Arrive. Arrive ends by disabling the component, and OnDisable turns that
 * into the destruction of the whole object. Landing and being switched off in flight therefore
 * share one way out.
 */
#include "game/story/DidorSwapperOrb.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/input/Vibrator.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/monsters/EntityTypeHelper.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/story/Didor.h"

namespace game {
namespace {

constexpr float kRumbleIntensity = 0.5f;
constexpr float kRumbleSeconds = 0.15f;

}  // namespace

void DidorSwapperOrb::Init(Hero* newHero) {
  hero = newHero;
}

void DidorSwapperOrb::BeginMoving() {
  LevelCreator* lc = LevelCreator::Global.get();
  if (lc) {
    lc->AddToCurrentLevel(gameObject());
  } else {
    // With no level to join, the orb is left without a parent, so it no longer moves with whatever
    // carried it.
    transform()->SetParent(nullptr);
  }
  moving_ = true;
  SetEnabled(true);
  if (beginMovingSound) {
    beginMovingSound->SetPitch(engine::Random::Range(0.9f, 1.1f));
    beginMovingSound->Play();
  }
}

void DidorSwapperOrb::Update() {
  Hero* target = hero.get();
  // Without a hero the orb stays where it is and does not arrive.
  if (!target) return;
  const engine::Vector3 to = target->transform()->position();
  // The hero's position is read afresh each frame, so the orb follows him as he moves. At speed 6,
  // a frame of 0.05 seconds covers at most 0.3 units.
  const engine::Vector3 at =
      engine::Vector3::MoveTowards(transform()->position(), to, kSpeed * engine::Time::deltaTime());
  transform()->SetPosition(at);
  if (engine::Vector3::Distance(at, to) <= kArrivalDistance) Arrive();
}

// Called from Update after its null check, which is why target is used here without another. A
// hero who cannot take damage keeps his weapon, but the sound, the bursts and the end of the orb
// still follow.
void DidorSwapperOrb::Arrive() {
  Hero* target = hero.get();
  if (target->CanTakeDamage() && target->inventory) {
    // A hero with no weapon at all keeps what is in his hands.
    if (InventoryItem* weapon = target->inventory->GetRandomWeapon()) {
      target->inventory->Equip(weapon->gameObject(), true);
      if (target->vibrator) target->vibrator->AddVibration(kRumbleIntensity, kRumbleSeconds);
      FloatingText::CreateFloatingText(
          transform()->position(), LanguageManager::GetString("Combat_WeaponSwitched"),
          floatingTextColor, FloatingText::TreasureChestLootFontSize, target);
      const auto* asWeapon = dynamic_cast<const Weapon2*>(weapon);
      // An item that is not a Weapon2 counts as WeaponType::Null when its name's colour is chosen.
      const WeaponType type = asWeapon ? asWeapon->weaponType : WeaponType::Null;
      const std::string color =
          CombatLog::GetHexColorFromEntityType(EntityTypeHelper::GetEntityTypeFromWeaponType(type));
      if (CombatLog* log = CombatLogOf(target)) {
        LogHeroHurt(
            *target,
            LocalisedWith("Combat_DidorSwapperOrbMadeYourEquipWeaponName",
                          {{"%DIDOR_COLOR%", ColorTag(Didor::fontColor)},
                           {"%WEAPON_NAME%",
                            ColorTag(color.c_str()) + weapon->gameObject()->name() + "</color>"}}),
            log->didorTexture);
      }
    }
  }
  const VolumeManager* volume = VolumeManager::Global.get();
  PlayClipOnce(contactClip, volume ? static_cast<float>(volume->sfxLevel) * 0.1f : 1.0f);
  if (Didor* owner = didor.get()) {
    owner->EmitSwapperOrbExplosion();
    for (int i = 1; i <= kLaterBursts; ++i) {
      // The later bursts come 0.1, 0.2, 0.3 and 0.4 seconds after the first. They are scheduled on
      // Didor, so the CancelInvoke in the orb's OnDisable does not stop them.
      owner->Invoke("EmitSwapperOrbExplosion", kBurstStep * static_cast<float>(i));
    }
  }
  SetEnabled(false);
}

void DidorSwapperOrb::OnDisable() {
  // Landed, or its room switched off while it flew.
  CancelInvoke();
  if (!gameObject()->IsDestroying()) engine::Object::Destroy(gameObject());
}

const engine::MethodTable& DidorSwapperOrb::Methods() const {
  // Built once, on top of the base class's table, so that BeginMoving can be found by its name.
  static const engine::MethodTable t(
      engine::Behaviour::Methods(), {engine::Method("BeginMoving", &DidorSwapperOrb::BeginMoving)});
  return t;
}

void DidorSwapperOrb::DumpFields(engine::Fields& fields) const {
  fields.Add("moving", moving_);
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
