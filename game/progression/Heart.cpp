/*
 * Runs a heart from its release out of the pool to its pick-up. Init prepares it and Update makes
 * it hop each time the jump timer runs out. Trigger and collision callbacks all end in
 * ProcessTrigger, which heals the living heroes through Heal and then returns the heart to the
 * pool or switches it off. ShowHealing stands apart from that state, so other healing items can
 * use it too.
 */
#include "game/progression/Heart.h"

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/PooledObject.h"
#include "game/core/Tags.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/story/QuestGiver.h"

namespace game {
namespace {

std::string ColorOn(const char* color) {
  return std::string("<color=") + color + ">";
}

}  // namespace

// Undoes what an earlier use may have left on a pooled heart: the super flag, the amount and a
// disabled floor collider. Anything that makes this a super heart therefore has to be set after
// Init. Activation comes last, once the fields and the timer are ready.
void Heart::Init(Hero* /*hero*/) {
  amountToHeal = kAmountToHeal;
  isSuperHeart = false;
  if (physicalCircleCollider) physicalCircleCollider->SetEnabled(true);
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  // Each heart draws its own interval, so hearts released together drift out of step.
  jumpSpeed = engine::Random::Range(kMinJumpSpeed, kMaxJumpSpeed);
  ResetJumpTimer();
  gameObject()->SetActive(true);
}

// Despite its name, jumpSpeed is used as a duration: a larger value makes the heart hop less
// often.
void Heart::ResetJumpTimer() {
  jumpTimer.SetNewDuration(jumpSpeed);
}

void Heart::Jump() {
  if (spriteRenderer && spriteRenderer->isVisible() && body_) {
    body_->AddForce({0.0f, kJumpForce});
  }
  // The timer restarts even when the heart is off screen and gets no push. Otherwise it would stay
  // done and Update would call Jump on every frame.
  ResetJumpTimer();
}

void Heart::Awake() {
  body_ = GetComponent<engine::Rigidbody2D>();
}

void Heart::OnEnable() {
  // Out of the pool again: a new heart to pick up.
  hasBeenPickedUp = false;
}

void Heart::OnDisable() {
  if (body_) body_->Sleep();
}

void Heart::Update() {
  if (jumpTimer.IsDone()) Jump();
}

void Heart::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// A super heart is placed on the hero, who is then already inside its trigger.
void Heart::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// Covers contact through a solid collider, which raises collision callbacks instead of trigger
// ones.
void Heart::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (engine::Collider2D* other = collision.collider()) ProcessTrigger(*other);
}

void Heart::ProcessTrigger(engine::Collider2D& other) {
  if (hasBeenPickedUp || !other.gameObject()->CompareTag(tags::kHero)) return;
  Hero* toucher = other.gameObject()->GetComponent<Hero>();
  if (!toucher) return;
  std::vector<engine::Ref<Hero>> heroes;
  // The list is copied, so the loop below does not depend on the party's own list staying
  // unchanged. Without a GameInfo, or with an empty list, the hero who touched the heart is healed
  // alone.
  if (toucher->ui && toucher->ui->gameInfo) heroes = toucher->ui->gameInfo->heroes;
  if (heroes.empty()) heroes.emplace_back(toucher);

  // Each healed hero adds a line, but they all go to the log of the hero who touched the heart.
  CombatLog* log = toucher->ui ? toucher->ui->combatLog.get() : nullptr;
  bool healedAnybody = false;
  for (const engine::Ref<Hero>& ref : heroes) {
    Hero* hero = ref.get();
    if (!hero || !hero->isAlive) continue;
    healedAnybody = true;
    if (OneShotAudioPlayer::Global && pickupSound) {
      // Level 5 gives a volume of 0.5. A hero without a volume manager is played at the top level.
      const int sfxLevel =
          hero->ui && hero->ui->vm ? hero->ui->vm->sfxLevel : VolumeManager::kMaxLevel;
      OneShotAudioPlayer::Global->PlayAudioClip(
          pickupSound, static_cast<float>(sfxLevel) * kPickupVolumePerSfxLevel, hero);
    }
    if (isSuperHeart) {
      if (log) {
        const std::string lady = ColorOn(QuestGiver::fontColor) +
                                 LanguageManager::GetString("Character_LadyAshcrondel") +
                                 "</color>";
        log->AddEntryWithTextures(
            ReplaceAll(LanguageManager::GetString("Combat_CharacterNameRestoredYouToFullHealth"),
                       "%CHARACTER_NAME%", lady),
            log->questGiverTexture, {}, {});
      }
    } else if (log) {
      std::string line = LanguageManager::GetString("Combat_YouPickedUpHeartAndRecoveredXHealth");
      line = ReplaceAll(std::move(line), "%COLOR_A%", ColorOn(fontColor));
      line = ReplaceAll(std::move(line), "%COLOR_B%", ColorOn(healingFontColor));
      line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(amountToHeal));
      line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
      log->AddEntryWithTextures(line, log->heartTexture, log->plusTexture, log->heartTexture);
    }
    Heal(*hero);
  }
  // With nobody alive the flag stays false and the heart stays in place, so a later contact can
  // try again.
  if (!healedAnybody) return;
  hasBeenPickedUp = true;
  // A heart without a pool marker is only deactivated; its object is not destroyed here.
  if (PooledObject* marker = GetComponent<PooledObject>()) {
    marker->AddToPool();
  } else {
    gameObject()->SetActive(false);
  }
}

// Changes health and statistics first, then shows the effects. A super heart used at 3 of 8 health
// adds 5 to healthRecovered, sets health to 8 and shows the full 8 as its amount.
void Heart::Heal(Hero& hero) {
  const int shownAmount = isSuperHeart ? hero.maxHealth : amountToHeal;
  if (isSuperHeart) {
    // Has to come before health is overwritten, since the missing part would be zero afterwards.
    if (hero.stats) hero.stats->healthRecovered += hero.maxHealth - hero.health;
    hero.health = hero.maxHealth;
  } else {
    // No cap here: the hero's own frame brings health back to its maximum.
    if (hero.stats) hero.stats->healthRecovered += amountToHeal;
    hero.health += amountToHeal;
  }
  if (pickupPrefab) {
    // The flash is a separate object at the heart's position, so it plays on after the heart has
    // been deactivated or pooled. Nothing here keeps hold of it; the HeartPickup it carries
    // removes it.
    engine::GameObject* flash = engine::Instantiate(pickupPrefab.get(), transform()->position(),
                                                    engine::Quaternion::identity());
    if (auto* particles = flash ? flash->GetComponent<engine::ParticleSystem>() : nullptr) {
      particles->Emit(isSuperHeart ? kSuperHeartFlashParticles : kHeartFlashParticles);
    }
  }
  ShowHealing(hero, shownAmount, isSuperHeart ? kSuperHeartSparkles : kHeartSparkles);
}

// Purely visual: health must be changed by the caller, and the amount is printed as given, without
// checking it against the maximum. Sparkles and glow are optional and skipped when unset.
void Heart::ShowHealing(Hero& hero, int amount, int sparkles) {
  if (hero.heartSparkles) hero.heartSparkles->Emit(sparkles);
  // Switching the glow off and on again replays its flash.
  if (hero.heartGradient) {
    hero.heartGradient->gameObject()->SetActive(false);
    hero.heartGradient->gameObject()->SetActive(true);
  }
  // A hero without a spawn point gets the text at his own position.
  const engine::Vector3 at = hero.floatingTextSpawnPoint
                                 ? hero.floatingTextSpawnPoint->transform()->position()
                                 : hero.transform()->position();
  FloatingText::CreateFloatingText(at,
                                   "+" + ReplaceAll(LanguageManager::GetString("Combat_XHealth"),
                                                    "%NUMBER%", std::to_string(amount)),
                                   FloatingText::HeartColor, FloatingText::HealthReceivedFontSize,
                                   &hero);
}

// Lists the values that change from heart to heart; object references and the timer are left out.
void Heart::DumpFields(engine::Fields& fields) const {
  fields.Add("isSuperHeart", isSuperHeart);
  fields.Add("amountToHeal", amountToHeal);
  fields.Add("jumpSpeed", jumpSpeed);
  fields.Add("hasBeenPickedUp", hasBeenPickedUp);
}

}  // namespace game
