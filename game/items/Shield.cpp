/*
 * Raises and lowers a hero's shield from the block input and makes a shield the hero's current
 * one. Update decides on a change, and RaiseShield and LowerShield carry it out by setting state,
 * colors, sorting, pose and sound together. What blocks is a separate collider object, switched on
 * while raised and moved along in LateUpdate. Because that object is not part of the shield's own,
 * disabling or destroying the shield has to deal with it explicitly. Equip swaps out the previous
 * shield, puts this one in its place lowered, and files it with the hero's equipment.
 */
#include "game/items/Shield.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerWasConnectedThisFrame.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/ShieldCollider.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/monsters/Feeler.h"

namespace game {

namespace {

// Sorting orders: in front of the hero while raised, behind him while lowered.
constexpr int kRaisedOrder = 6;
// Each shadow sorts one step below its shield, 5 under 6 and -3 under -2, so it does not cover it.
constexpr int kRaisedShadowOrder = 5;
constexpr int kLoweredOrder = -2;
constexpr int kLoweredShadowOrder = -3;

// Rarity paired with the message Equip sends for it; a rarity not listed here sends nothing.
constexpr std::pair<int, const char*> kRarityAchievements[] = {
    {5, "LegendaryShield"}, {6, "MythicalShield"}, {7, "OtherworldlyShield"}};

// A hero without UI or wheel counts as having the wheel closed, so blocking still works.
bool WheelIsActive(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->weaponWheel && ui->weaponWheel->IsActive();
}

// A feeler latched on the side the hero faces keeps the shield down.
bool FeelerInFront(const Hero& hero) {
  const float x = hero.transform()->position().x;
  const bool right = hero.FacesRight();
  for (const engine::Ref<Feeler>& f : hero.feelers) {
    if (!f) continue;
    const float fx = f->transform()->position().x;
    // With the hero at x = 3 and facing right, a feeler at 4 is in front and one at 2 is not;
    // facing left it is the reverse. One at exactly 3 counts as being on the right.
    if (right ? fx >= x : fx < x) return true;
  }
  return false;
}

}  // namespace

void Shield::Awake() {
  // A zero scale means not set: it is only logged here, and Equip then leaves the scale alone.
  if (prefabLocalScale == engine::Vector3::zero()) {
    engine::LogError("WARNING: Shield " + gameObject()->name() + " has no prefabLocalScale set.");
  }
  if (!hero) hero = Hero::GetHero();
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!shieldCollider && shieldColliderPrefab) {
    if (engine::GameObject* go = engine::Instantiate(shieldColliderPrefab.get())) {
      shieldCollider = go->GetComponent<ShieldCollider>();
      // A prefab without the component gets one, so the collider object can be driven either way.
      if (!shieldCollider) shieldCollider = go->AddComponent<ShieldCollider>();
    }
  }
  if (shieldCollider) shieldCollider->shield = this;
  // Starts lowered and silent. This comes after the collider is made, so that the new collider is
  // switched off too.
  LowerShield(false);
}

void Shield::Update() {
  Hero* h = hero.get();
  // Returning here leaves the state as it is, so a shield already raised stays up while the hero
  // cannot act.
  if (!h || !h->CanDoStuff() || ControllerWasConnectedThisFrame::IsTrue()) return;
  // An open weapon wheel counts as letting go: a raised shield is lowered even while the button is
  // held.
  if (HeroInput::GetAction(MimAction::ShieldBlock, h) && !WheelIsActive(*h)) {
    // Holding the button reaches this line each frame; leaving here keeps the raise and its sound
    // to one per press. It also means a feeler that latches on later does not lower a raised
    // shield.
    if (state != ShieldState::Lowered) return;
    if (FeelerInFront(*h)) {
      // The refusal sound and shake come on the press itself, not on each frame the button stays
      // held.
      if (HeroInput::GetActionDown(MimAction::ShieldBlock, h)) {
        if (h->keyRequiredSound && VolumeManager::Global) {
          VolumeManager::Global->PlaySoundEffect(h->keyRequiredSound.get());
        }
        h->ShakeScreen();
      }
      return;
    }
    RaiseShield();
  } else if (state == ShieldState::Raised) {
    LowerShield(true);
  }
}

// Moving the collider after the Update calls lets it follow where the hero ended up this frame.
void Shield::LateUpdate() {
  if (shieldCollider && shieldCollider->gameObject()->activeSelf()) {
    shieldCollider->UpdatePosition();
  }
}

void Shield::RaiseShield() {
  // Raising the shield ends the hero's stealth.
  if (hero && hero->stealthComponent) hero->stealthComponent->Unstealth();
  state = ShieldState::Raised;
  if (hero && hero->feetDust) hero->feetDust->emission().rateOverTime = kRaisedDustRate;
  if (spriteRenderer) {
    spriteRenderer->SetColor(color);
    spriteRenderer->SetSortingOrder(kRaisedOrder);
  }
  if (shadow) shadow->SetSortingOrder(kRaisedShadowOrder);
  transform()->SetLocalPosition(raisedLocalPosition);
  transform()->SetLocalEulerAngles(raisedLocalEulers);
  if (shieldCollider) {
    shieldCollider->gameObject()->SetActive(true);
    // Placed at once, so the collider does not spend the time until LateUpdate where it was last
    // left.
    shieldCollider->UpdatePosition();
  }
  PlayWithPitch(raiseAudioSource.get());
}

// Sets each value outright, so lowering a shield that is already down does no harm; Awake and
// Equip rely on this and pass false to stay silent.
void Shield::LowerShield(bool playSound) {
  state = ShieldState::Lowered;
  if (hero && hero->feetDust) hero->feetDust->emission().rateOverTime = kLoweredDustRate;
  if (spriteRenderer) {
    spriteRenderer->SetColor(darkColor);
    spriteRenderer->SetSortingOrder(kLoweredOrder);
  }
  if (shadow) shadow->SetSortingOrder(kLoweredShadowOrder);
  transform()->SetLocalPosition(loweredLocalPosition);
  transform()->SetLocalEulerAngles(loweredLocalEulers);
  if (shieldCollider) shieldCollider->gameObject()->SetActive(false);
  if (playSound) PlayWithPitch(lowerAudioSource.get());
}

void Shield::HitShield(engine::Vector3 impactPoint) {
  if (blockAudioSource) {
    // A disabled source would not play, so it is switched on first.
    blockAudioSource->SetEnabled(true);
    if (VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(blockAudioSource.get());
    } else {
      blockAudioSource->Play();
    }
  }
  if (hero && hero->shieldBlockSparkPrefab) {
    engine::Instantiate(hero->shieldBlockSparkPrefab.get(), impactPoint,
                        engine::Quaternion::identity());
  }
  if (hero) hero->ShakeScreen();
}

// Kept apart from HitShield, which shakes the screen but does not rumble the controller.
void Shield::Vibrate() {
  if (hero && hero->vibrator) hero->vibrator->AddVibration(kVibrationIntensity, kVibrationSeconds);
}

void Shield::Equip(Hero* newHero) {
  // Set before the object is activated below, so an Awake that runs then keeps this hero instead
  // of looking one up. A null hero just clears the owner.
  hero = newHero;
  if (!newHero) return;
  const auto* attributes = GetComponent<EquipmentAttributes>();
  if (transform()->parent() != newHero->transform()) {
    // Passing false keeps the local pose rather than the world position.
    transform()->SetParent(newHero->transform(), false);
  }
  if (newHero->shield && newHero->shield.get() != this) {
    // Switching the old shield off also runs its OnDisable, which takes its collider away.
    newHero->shield->gameObject()->SetActive(false);
  }
  newHero->shield = this;
  gameObject()->SetActive(true);
  // Refreshed after the swap, when the hero's shield already points to this one.
  newHero->passives.UpdateGearAmounts();
  LowerShield(false);
  // Filed once in the hero's shields, whose menu rows the menu builds from that list.
  if (EquipmentManager* em = newHero->em.get()) {
    // Compared by object, so equipping the same shield again adds no second entry, while another
    // shield of the same kind gets its own.
    const bool listed =
        std::any_of(em->shields.begin(), em->shields.end(),
                    [this](const engine::Ref<Shield>& s) { return s.get() == this; });
    if (!listed) {
      em->AcquireEquipment(gameObject());
      if (MassiveGui* menu = MenuOf(newHero)) {
        menu->UpdateShieldItems();
      }
    }
  }
  // Applied after the change of parent, so the prefab's size is what remains.
  if (prefabLocalScale != engine::Vector3::zero()) transform()->SetLocalScale(prefabLocalScale);
  if (attributes && newHero->CanSubmitAchievements() && newHero->ui &&
      newHero->ui->achievementHelper) {
    // Sent on each equip, not just the first: a rarity of 6 sends "MythicalShield" each time.
    for (const auto& [rarity, message] : kRarityAchievements) {
      if (attributes->rarity == rarity) newHero->ui->achievementHelper->SendMessage(message);
    }
  }
}

// A shield put away while raised would otherwise leave its collider blocking in the scene.
void Shield::OnDisable() {
  if (shieldCollider) shieldCollider->gameObject()->SetActive(false);
}

// The collider object was made by Awake or handed in, and it goes with the shield here.
void Shield::OnDestroy() {
  if (shieldCollider) engine::Object::Destroy(shieldCollider->gameObject());
}

void Shield::PlayWithPitch(engine::AudioSource* source) {
  if (!source) return;
  // The pitch is drawn anew for each sound, so repeated raising and lowering varies a little.
  source->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  if (VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

void Shield::DumpFields(engine::Fields& fields) const {
  fields.Add("state", IsRaised() ? "Raised" : "Lowered");
}

}  // namespace game
