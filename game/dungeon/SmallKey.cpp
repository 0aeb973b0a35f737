/*
 * Lets a key clink as it bounces and hands it to the first living hero in its trigger. Init ties
 * the key to the current level and readies it; collisions drive the sound alone, while trigger
 * enter and stay both run ProcessTrigger. That raises the hero's key count, announces the pickup
 * and destroys the key, with hasBeenPickedUp keeping later contacts out.
 */
#include "game/dungeon/SmallKey.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/SmallKeyPickupSparkles.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/GuiIconGlow.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// Uses the listener's own volume manager, or the global one when a link to it is null; with no
// source or no manager nothing plays.
void PlayThrough(Hero* listener, engine::AudioSource* source) {
  if (!source) return;
  if (listener && listener->ui && listener->ui->vm) {
    listener->ui->vm->PlaySoundEffect(source);
  } else if (VolumeManager* vm = VolumeManager::Global.get()) {
    vm->PlaySoundEffect(source);
  }
}

}  // namespace

void SmallKey::Init(Hero* newHero) {
  hero = newHero;
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  hasBeenPickedUp = false;
  timeLastPlayed = 0.0f;
  transform()->SetLocalScale({kScaleX, kScaleY, 1.0f});
}

void SmallKey::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  const float now = engine::Time::time();
  if (now < timeLastPlayed + kHitSoundInterval) return;
  const auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  const engine::Vector2 v = body->velocity();
  // Either axis is enough: a velocity of (0.1, -0.6) clinks, (0.4, 0.4) does not. A silent contact
  // leaves timeLastPlayed alone, so it does not hold back the next real hit.
  if (engine::Mathf::Abs(v.x) < kHitSoundMinSpeed && engine::Mathf::Abs(v.y) < kHitSoundMinSpeed) {
    return;
  }
  PlayThrough(hero.get() ? hero.get() : Hero::GetHero(), hitSound.get());
  timeLastPlayed = now;
}

void SmallKey::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// A hero already standing where the key lands, or coming back to life on it, still takes it.
void SmallKey::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void SmallKey::ProcessTrigger(engine::Collider2D& other) {
  if (hasBeenPickedUp) return;
  engine::GameObject* go = other.gameObject();
  if (!go->CompareTag(tags::kHero)) return;
  Hero* picker = go->GetComponent<Hero>();
  // A dead hero leaves the flag unset, so the key stays for a later contact.
  if (!picker || !picker->isAlive) return;
  // Marked first: the destruction waits for the end of the frame, and a second contact in the
  // same step (another collider of the hero, or a second hero) must not take the key again.
  hasBeenPickedUp = true;
  // Raised before the text is refreshed, so the refresh sees the new count.
  picker->smallKeys += 1;
  picker->UpdateCollectablesText();
  PlayThrough(picker, picker->keyPickupSound.get());
  AnnouncePickup(*picker);
  engine::Object::Destroy(gameObject());
}

// The sparkles and floating text appear at the key's position, read while the key still exists;
// the icon glow and the log entry need the hero's UI and are skipped without it.
void SmallKey::AnnouncePickup(Hero& picker) {
  const engine::Vector3 at = transform()->position();
  if (pickupSparklesPrefab) {
    engine::GameObject* glint =
        engine::Instantiate(pickupSparklesPrefab.get(), at, engine::Quaternion::identity());
    if (auto* sparkles = glint ? glint->GetComponent<SmallKeyPickupSparkles>() : nullptr) {
      sparkles->Init(&picker);
    }
  }
  FloatingText::CreateFloatingText(at, "+1 " + LanguageManager::GetString("Combat_Key"),
                                   FloatingText::KeyColor, FloatingText::SmallKeyFontSize, &picker);
  MyUI* ui = picker.ui.get();
  if (!ui) return;
  if (ui->keyIconGlow) ui->keyIconGlow->Execute();
  if (CombatLog* log = ui->combatLog.get()) {
    log->smallKeysObtained += 1;
    std::string line = LanguageManager::GetString("Combat_YouPickedUpAKey");
    // The translated line marks its coloured words with two placeholders, which become a colour
    // tag built from fontColor and its closing tag.
    line = ReplaceAll(std::move(line), "%COLOR_ON%", std::string("<color=") + fontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
    log->AddEntryWithTextures(line, log->smallKeyTexture, {}, {});
  }
}

void SmallKey::DumpFields(engine::Fields& fields) const {
  fields.Add("timeLastPlayed", timeLastPlayed);
  fields.Add("hasBeenPickedUp", hasBeenPickedUp);
}

}  // namespace game
