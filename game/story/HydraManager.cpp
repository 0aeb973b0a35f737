/*
 * Looks after the lair's hydras as a group: Init sets their depth and drawing order, and Update
 * watches whether one still lives to choose between fight music and fanfare. Each tune keeps
 * itself going by scheduling its own next start, and two flags make Update start each just once
 * until OnDisable clears them.
 */
#include "game/story/HydraManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/story/Hydra.h"

namespace game {
namespace {

void PlayEither(const engine::Ref<engine::AudioSource>& a,
                const engine::Ref<engine::AudioSource>& b) {
  // While the first source is still playing the second is chosen, so a restart need not reuse a
  // busy source.
  engine::AudioSource* next = a && a->isPlaying() ? b.get() : a.get();
  if (next && VolumeManager::Global) VolumeManager::Global->PlayMusic(next);
}

}  // namespace

HydraManager* HydraManager::Find() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kHydraManager);
  return go ? go->GetComponent<HydraManager>() : nullptr;
}

void HydraManager::Init(Hero* newHero) {
  hero = newHero;
  for (size_t i = 0; i < hydras.size(); ++i) {
    Hydra* hydra = hydras[i].get();
    if (!hydra) continue;
    engine::Vector3 local = hydra->transform()->localPosition();
    local.z = static_cast<float>(i + 1);
    hydra->transform()->SetLocalPosition(local);
    // Hydra 1 is drawn in front of hydra 2, and each jaw just in front of its own hydra.
    const int order = -2 * static_cast<int>(i) - 2;
    for (auto* look : hydra->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      if (!look->gameObject()->CompareTag(tags::kBossBody)) continue;
      look->SetSortingOrder(look->gameObject()->name() == "HydraJawSprite" ? order + 1 : order);
    }
  }
}

// Empty references are skipped, and an empty list counts as none alive.
bool HydraManager::HydrasAreAlive() const {
  for (const engine::Ref<Hydra>& hydra : hydras) {
    if (hydra && hydra->isAlive) return true;
  }
  return false;
}

void HydraManager::Update() {
  // The lair's music starts when the party first sees the hydras, and the fanfare takes over
  // once the last of them falls.
  if (!musicStarted_ && HydrasAreAlive()) {
    musicStarted_ = true;
    PlayMusic();
  } else if (musicStarted_ && !fanfareStarted_ && !HydrasAreAlive()) {
    fanfareStarted_ = true;
    PlayFanfare();
  }
}

void HydraManager::PlayMusic() {
  if (!hero) hero = Hero::GetHero();
  PlayEither(musicA, musicB);
  Invoke("PlayMusic", kMusicRestartSeconds);
}

void HydraManager::PlayFanfare() {
  // Cancels the pending PlayMusic, which would otherwise start the fight music again over the
  // fanfare.
  CancelInvoke();
  if (musicA) musicA->Stop();
  if (musicB) musicB->Stop();
  PlayEither(fanfareA, fanfareB);
  Invoke("PlayFanfare", kFanfareRestartSeconds);
}

void HydraManager::OnDisable() {
  CancelInvoke();
  // Back in the lair, the loop that fits the fight starts again.
  musicStarted_ = false;
  fanfareStarted_ = false;
}

const engine::MethodTable& HydraManager::Methods() const {
  static const engine::MethodTable table{engine::Method("PlayMusic", &HydraManager::PlayMusic),
                                         engine::Method("PlayFanfare", &HydraManager::PlayFanfare)};
  return table;
}

void HydraManager::DumpFields(engine::Fields& fields) const {
  fields.Add("hydras", static_cast<int>(hydras.size()));
  fields.Add("hydrasAreAlive", HydrasAreAlive());
  // This reports a pending restart, which stands for the loop being active, not for a source
  // sounding right now.
  fields.Add("musicPlaying", IsInvoking("PlayMusic"));
  fields.Add("fanfarePlaying", IsInvoking("PlayFanfare"));
}

}  // namespace game
