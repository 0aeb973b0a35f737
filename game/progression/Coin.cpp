/*
 * Sets up, spins and sounds a coin. Init writes the coin's state and only then activates the
 * object, so OnEnable and Update start from fresh values, and OnDisable mutes it again. A hit on a
 * block can sound in two ways that share the CanClickOnBlock test: OnCollisionEnter2D plays the
 * clip of the hero's sound helper and spaces it by a timestamp, while a CoinCollisionHandler plays
 * the coin's own source and is replaced through a delayed AddCollisionHandler call.
 */
#include "game/progression/Coin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/CoinCollisionHandler.h"

namespace game {
namespace {

// A 1-coin; the bigger coins are twice its size.
constexpr engine::Vector3 kSmallCoinScale{0.5f, 0.6f, 1.0f};
constexpr float kBigCoinScaleFactor = 2.0f;

}  // namespace

// Two heroes with 1 + 2 and 0 + 1 give 4. A missing hero, UI or game info gives 0, and empty list
// slots are skipped.
int Coin::GetExtraCoinsFromAllHeroPassives(const Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->gameInfo) return 0;
  int extra = 0;
  for (const engine::Ref<Hero>& each : hero->ui->gameInfo->heroes) {
    if (!each) continue;
    extra += each->passives.extraCoins + each->passives.gear_extraCoins;
  }
  return extra;
}

void Coin::Init(Hero* newHero, int newValue) {
  hero = newHero;
  value = newValue;
  transform()->SetLocalScale(value == 1 ? kSmallCoinScale : kSmallCoinScale * kBigCoinScaleFactor);
  // Must be set before the activation below: OnEnable then finds the sound on and skips its
  // one-second wait, which is meant for coins enabled again without Init.
  canPlaySound = true;
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  hasBeenPickedUp = false;
  spinSpeed = engine::Random::Range(kMinSpinSpeed, kMaxSpinSpeed);
  timeLastPlayedHitBlockSound = kNeverPlayedHitBlockSound;
  AddCollisionHandler();
  gameObject()->SetActive(true);
}

// Keeps at most one working handler on the coin, so Init and the delayed call from
// CoinCollisionHandler can both run it.
void Coin::AddCollisionHandler() {
  // A handler that played its click is on its way out and no longer counts.
  if (gameObject()->GetComponent<CoinCollisionHandler>()) return;
  gameObject()->AddComponent<CoinCollisionHandler>()->coin = this;
}

void Coin::EnableSound() {
  canPlaySound = true;
}

bool Coin::CanClickOnBlock() const {
  return canPlaySound && !hasBeenPickedUp && spriteRenderer && spriteRenderer->isVisible();
}

void Coin::Update() {
  if (!spriteRenderer || !spriteRenderer->isVisible()) return;
  engine::Transform* sprite = spriteRenderer->transform();
  // Adds this frame's share to the current rotation: at 180 degrees per second, a frame of 0.02 s
  // turns the sprite by 3.6 degrees.
  sprite->SetLocalRotation(
      sprite->localRotation() *
      engine::Quaternion::Euler(0.0f, spinSpeed * engine::Time::deltaTime(), 0.0f));
}

void Coin::OnEnable() {
  if (!canPlaySound) Invoke("EnableSound", kEnableSoundDelay);
}

void Coin::OnDisable() {
  if (thisRigidbody2D) thisRigidbody2D->Sleep();
  canPlaySound = false;
  if (thisAudioSource) thisAudioSource->SetPlayOnAwake(false);
}

void Coin::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::kBlock)) return;
  // After a click at 5.0 s, hits before 5.3 s are ignored. The start value of -2 lets a hit at
  // time 0 through, since 0 is not below -1.7.
  if (engine::Time::time() < timeLastPlayedHitBlockSound + kHitBlockSoundInterval) return;
  if (!CanClickOnBlock()) return;
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->soundHelper && ui->soundHelper->coinHitBlockSound && ui->vm) {
    ui->vm->PlaySoundEffect(ui->soundHelper->coinHitBlockSound.get());
  }
  timeLastPlayedHitBlockSound = engine::Time::time();
}

// Invoke finds methods by these strings, so renaming one means changing its entry here and the
// Invoke call too; AddCollisionHandler is invoked from CoinCollisionHandler.
const engine::MethodTable& Coin::Methods() const {
  static const engine::MethodTable table{
      engine::Method("AddCollisionHandler", &Coin::AddCollisionHandler),
      engine::Method("EnableSound", &Coin::EnableSound)};
  return table;
}

void Coin::DumpFields(engine::Fields& fields) const {
  fields.Add("value", value);
  fields.Add("hasBeenPickedUp", hasBeenPickedUp);
  fields.Add("canPlaySound", canPlaySound);
  fields.Add("spinSpeed", spinSpeed);
}

}  // namespace game
