/*
 * Plays a kitten from its idle bobbing to its sacrifice and pays out the health. In the idle phase
 * Update tweens its height, and Bob picks a new target each time a tween ends. Sacrifice starts
 * the same kind of tween towards a greater height; when that ends, Update switches to hovering,
 * starts the Squeal chain and reuses ssh as the hover timer that leads to Burst. Burst rewards the
 * heroes in GameInfo's list, spawns the effects and destroys the object. Init must run after the
 * kitten has been put in its place.
 */
#include "game/progression/PixelKitten.h"

#include <bit>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ElementType.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {
namespace {

// Without a settings manager the answer is no, so the burst then uses smoke and sparks.
bool BloodAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

void EmitAt(engine::ParticleSystem* particles, engine::Vector3 at, int count) {
  if (!particles) return;
  particles->transform()->SetPosition(at);
  particles->Emit(count);
}

}  // namespace

void PixelKitten::Init(Hero* newHero) {
  hero = newHero;
  phase = kIdle;
  const engine::Vector3 place = transform()->localPosition();
  // The seed mixes the bit patterns of both coordinates; multiplying y first keeps equal
  // coordinates from cancelling out. The position must already be set here.
  random_.Seed(std::bit_cast<uint32_t>(place.x) ^ (std::bit_cast<uint32_t>(place.y) * 2654435761u));
  origY = place.y;
  if (random_.Range(0, 2) == 0) {
    engine::Vector3 scale = transform()->localScale();
    scale.x = -scale.x;
    transform()->SetLocalScale(scale);
  }
  Bob();
  SetEnabled(true);
}

// The next bob starts at the present height but its target is measured from origY, so the kitten
// moves without a jump and never drifts: with origY 1.18 the targets lie between 1.18 and 1.28.
void PixelKitten::Bob() {
  startY = transform()->localPosition().y;
  endY = origY + random_.Range(0.0f, kMaxBob);
  ssh = SmoothStepHelper::CreateWithDuration(random_.Range(kMinBobSeconds, kMaxBobSeconds));
}

// Starts from wherever the bob has got to, so the rise has no jump; from height 1.2 it ends
// between 2.0 and 2.4.
void PixelKitten::Sacrifice() {
  phase = kRising;
  startY = transform()->localPosition().y;
  endY = startY + random_.Range(kMinRise, kMaxRise);
  ssh = SmoothStepHelper::CreateWithDuration(kRiseSeconds);
  SetEnabled(true);
  if (mewSound) {
    mewSound->SetPitch(random_.Range(0.9f, 1.1f));
    VolumeManager::PlaySoundEffectThrough(nullptr, mewSound.get());
  }
}

// Subtracts from each sprite's own order, so body, head, tail and shadows keep their order among
// themselves.
void PixelKitten::DecreaseSortingOrders(int amount) {
  for (engine::SpriteRenderer* sprite :
       {bodySprite.get(), headSprite.get(), tailSprite.get(), bodyShadowSprite.get(),
        headShadowSprite.get(), tailShadowSprite.get()}) {
    if (sprite) sprite->SetSortingOrder(sprite->sortingOrder() - amount);
  }
}

void PixelKitten::Squeal() {
  if (!mewShakeSound) return;
  mewShakeSound->SetPitch(mewShakeSound->pitch() + kSquealPitchStep);
  VolumeManager::PlaySoundEffectThrough(nullptr, mewShakeSound.get());
  Invoke("Squeal", kSquealInterval);
}

void PixelKitten::SetHeight(float y) {
  engine::Vector3 at = transform()->localPosition();
  at.y = y;
  transform()->SetLocalPosition(at);
}

void PixelKitten::Update() {
  if (phase == kIdle || phase == kRising) {
    SetHeight(engine::Mathf::SmoothStep(startY, endY, ssh.GetPercentage()));
    if (!ssh.IsDone()) return;
    if (phase == kIdle) {
      Bob();
      return;
    }
    phase = kHovering;
    // The shake is measured from this fixed point, so its random offsets don't add up.
    floatingPosition = transform()->position();
    ssh = SmoothStepHelper::CreateWithDuration(kHoverSeconds);
    // The pitch is drawn anew before Squeal starts raising it.
    if (mewShakeSound) mewShakeSound->SetPitch(random_.Range(1.0f, 1.1f));
    Squeal();
    return;
  }
  transform()->SetPosition(floatingPosition + engine::Vector3(random_.Range(-kShake, kShake),
                                                              random_.Range(-kShake, kShake),
                                                              0.0f));
  if (ssh.IsDone()) Burst();
}

void PixelKitten::Burst() {
  const engine::Vector3 at = transform()->position();
  const bool blood = BloodAllowed();
  const bool achievements = Game::IsSignedIntoGameCenter() || LocalAchievementManager::Get();
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      Hero* h = each.get();
      if (!h) continue;
      if (h->vibrator) h->vibrator->AddVibration(kRumbleIntensity, kRumbleSeconds);
      // Both totals rise before the damage is dealt, so a hero at 1 of 100 goes to 11 of 110, then
      // to 10, then back to 11.
      h->health += kHealthGain;
      h->maxHealth += kHealthGain;
      // The sacrifice costs a point of health, which comes straight back: under the double
      // damage punishment it costs two.
      h->DealDamage(1, ElementType::SacrificialKittens);
      h->health += 1;
      h->kittensSacrificed += 1;
      if (blood && h->ui) EmitAt(h->ui->bloodSplash.get(), at, kBloodSplashParticles);
      // An equality test, so the message goes out on the ninth sacrifice and not on later ones.
      if (h->kittensSacrificed == kAllKittens && achievements && h->ui &&
          h->ui->achievementHelper) {
        h->ui->achievementHelper->SendMessage("MmmTasty");
      }
    }
  }

  Hero* own = hero.get();
  engine::GameObject* gibs = nullptr;
  if (blood) {
    PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
    if (prefabs) {
      prefabs->CreateBloodSplat(at - engine::Vector3(0.0f, kBloodSplatDrop, 0.0f));
    }
    if (gibsPrefab) {
      gibs = engine::Instantiate(gibsPrefab.get(), at, engine::Quaternion::identity());
      if (LevelCreator* lc = own ? own->levelCreator.get() : LevelCreator::GetLevelCreator()) {
        lc->AddToCurrentLevel(gibs);
      }
    }
  } else if (ParticleManager* particles = ParticleManager::Global.get()) {
    EmitAt(particles->smokePuffs.get(), at, kSmokePuffs);
    EmitAt(particles->familyFriendlyHitSparks.get(), at, kHitSparks);
  }
  if (deathClip && OneShotAudioPlayer::Global) {
    const MyUI* ui = UIOf(own);
    const int sfx = ui && ui->vm ? ui->vm->sfxLevel : VolumeManager::kMaxLevel;
    OneShotAudioPlayer::Global->PlayAudioClip(deathClip, static_cast<float>(sfx) * kDeathVolume,
                                              own);
  }
  // The loop above gave health to the listed heroes, but the sparkles, text and sound go to the
  // kitten's own hero.
  if (own) {
    if (own->ui) {
      for (int i = 0; i < kSparkleBursts; ++i) own->ui->EmitMaxHealthIncreasedSparkles();
    }
    const engine::GameObject* point = own->floatingTextSpawnPoint.get();
    FloatingText::CreateFloatingText(
        point ? point->transform()->position() : own->transform()->position(),
        "+" + std::to_string(kHealthGain) + " " +
            LanguageManager::GetString("MassiveGui_MaxHealth_Caps"),
        engine::Color::white(), FloatingText::HealthReceivedFontSize, own);
    VolumeManager::PlaySoundEffectThrough(nullptr, own->maxHealthIncreaseSound.get());
  }
  // Set only when blood is allowed and a prefab exists. Each piece is pushed up to 50 to either
  // side and 50 to 100 upwards.
  if (gibs) {
    for (engine::Rigidbody2D* body : gibs->GetComponentsInChildren<engine::Rigidbody2D>()) {
      const engine::Vector3 p = body->transform()->position();
      body->AddForceAtPosition(
          {random_.Range(-kMinGibForce, kMinGibForce), random_.Range(kMinGibForce, kMaxGibForce)},
          {p.x, p.y});
    }
  }
  if (own && own->ui && own->ui->combatLog) {
    own->ui->combatLog->AddEntry(
        LanguageManager::GetString("Combat_YouSacrificedAKittenAndGained"));
  }
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& PixelKitten::Methods() const {
  static const engine::MethodTable table{engine::Method("Squeal", &PixelKitten::Squeal)};
  return table;
}

void PixelKitten::DumpFields(engine::Fields& fields) const {
  fields.Add("phase", static_cast<int>(phase));
}

}  // namespace game
