/*
 * Runs a shrine's stone from its choice to its activation. The Init methods set the current stone,
 * Start takes the container's position as one end of the bobbing, and Update moves the container
 * leg by leg on a timer. Activate works once: it hides the stone, pays a coin for wealth and asks
 * the effects manager for the timed boon. The container goes on bobbing afterwards, since only the
 * stone's own parts are switched off.
 */
#include "game/progression/Shrine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PoolManager.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/progression/ShrineStone.h"

namespace game {
namespace {

// The haste stone bobs twice as fast.
constexpr float kHasteLegFactor = 0.5f;

bool StoneIs(const ShrineStone* stone, ShrineStoneType type) {
  return stone && stone->type == type;
}

}  // namespace

void Shrine::InitWithRandomStone() {
  if (shrineStones.empty()) {
    engine::LogWarning("Shrine " + gameObject()->name() + " has no stones to choose from.");
    return;
  }
  // The list's size is the upper bound, and the index below relies on Range leaving it out: three
  // stones give 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(shrineStones.size()));
  InitStone(shrineStones[static_cast<size_t>(index)].get());
}

void Shrine::InitStone(ShrineStone* newStone) {
  currentStone = newStone;
  if (!newStone) return;
  newStone->gameObject()->SetActive(true);
  if (newStone->smallStoneObject) newStone->smallStoneObject->SetActive(true);
}

void Shrine::Activate(Hero* h) {
  if (hasBeenActivated) return;
  // Set before anything is granted, so a repeated call does nothing, even if the first found no
  // stone or no effects manager.
  hasBeenActivated = true;
  if (boxCollider2D) boxCollider2D->SetEnabled(false);
  ShrineStone* stone = currentStone.get();
  if (stone) {
    // Switching the stone off stops a heart stone's beat.
    stone->SetEnabled(false);
    if (stone->particles) stone->particles->emission().enabled = false;
    if (stone->glow) stone->glow->SetEnabled(false);
    if (stone->shadow) stone->shadow->SetEnabled(false);
    VolumeManager::PlaySoundEffectThrough(nullptr, stone->activationSound.get());
    VolumeManager::PlaySoundEffectThrough(nullptr, stone->activationSound2.get());
    if (stone->spriteRenderer) stone->spriteRenderer->SetEnabled(false);
    if (stone->activationParticles) stone->activationParticles->Emit(kActivationParticles);
  }
  if (StoneIs(stone, ShrineStoneType::Wealth) && h) {
    // The pool of the hero's own UI comes first, then the global one. With neither there is no
    // coin, but the boon below still starts.
    PoolManager* pools =
        h->ui && h->ui->poolManager ? h->ui->poolManager.get() : PoolManager::Global.get();
    if (pools) {
      pools->PutCoinAtPosition(
          transform()->position() + engine::Vector3(0.0f, kWealthCoinRise, 0.0f), kWealthCoinValue);
    }
  }
  if (stone && ShrineEffectsManager::Global) {
    ShrineEffectsManager::Global->CreateEffectWithStoneType(stone->type);
  }
}

void Shrine::Start() {
  if (stoneContainer) stoneStartPosition = stoneContainer->transform()->position();
  stoneUpPosition = stoneStartPosition + upAmount;
  // State 0 is the downward leg, so the first Update places the container at or near the upper
  // position.
  stoneState = 0;
  StartLeg();
}

void Shrine::StartLeg() {
  // The stone is asked for at each leg, so one set in mid-leg changes the pace from the next leg
  // on. With a stoneDuration of 1, a haste leg lasts 0.5 seconds.
  const float factor = StoneIs(currentStone.get(), ShrineStoneType::Haste) ? kHasteLegFactor : 1.0f;
  sshStone = SmoothStepHelper::CreateWithDuration(stoneDuration * factor);
}

void Shrine::Update() {
  ShrineStone* stone = currentStone.get();
  if (stone && stone->particles && !StoneIs(stone, ShrineStoneType::Wealth)) {
    stone->particles->transform()->Rotate(
        {0.0f, stoneParticlesSpinSpeed * engine::Time::deltaTime(), 0.0f});
  }
  if (!stoneContainer) return;
  // Eases both ends of a leg: a quarter of the way through p is about 0.16, halfway it is 0.5.
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshStone.GetPercentage());
  const engine::Vector3 at = stoneState == 1
                                 ? engine::Vector3::Lerp(stoneStartPosition, stoneUpPosition, p)
                                 : engine::Vector3::Lerp(stoneUpPosition, stoneStartPosition, p);
  stoneContainer->transform()->SetPosition(at);
  // The leg flips only after the position is set, so the finished leg still draws its end, which
  // is where the next one begins.
  if (sshStone.IsDone()) {
    stoneState = stoneState == 1 ? 0 : 1;
    StartLeg();
  }
}

void Shrine::DumpFields(engine::Fields& fields) const {
  fields.Add("hasBeenActivated", hasBeenActivated);
  fields.Add("stoneState", static_cast<int>(stoneState));
  fields.Add("currentStone",
             currentStone ? ShrineStoneTypeName(currentStone->type) : std::string("none"));
}

}  // namespace game
