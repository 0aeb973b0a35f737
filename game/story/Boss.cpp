/*
 * Supplies the pieces from which a boss kind builds its halfway drop and its death. Slay only
 * rumbles, so a kind has to call the chest and reward methods itself. The globe, coins and hearts
 * are first checked against the run's punishments, and the globe and hearts also against the
 * hundred-health challenge; souls and keys skip those checks. Pooled loot comes through the UI of
 * the boss's hero and is left out when that is missing.
 */
#include "game/story/Boss.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/Monster.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/Punisher.h"
#include "game/progression/Soul.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Didor.h"
#include "game/story/Hydra.h"
#include "game/story/HydraHead.h"
#include "game/story/RhinoCatBoss.h"

namespace game {
namespace {

constexpr int kChestFinaleParticles = 100;

// Without a challenge manager the run counts as not being in the challenge.
bool InOneHundredHealthChallenge() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager && manager->currentChallenge.type == ChallengeType::OneHundredHealthChallenge;
}

// Falls back to the global game info, so Slay can reach the heroes' pads even when the boss has no
// hero of its own.
const GameInfo* GameOf(const Hero* hero) {
  if (hero && hero->ui && hero->ui->gameInfo) return hero->ui->gameInfo.get();
  return GameInfo::global.get();
}

// Has no global fallback, unlike GameOf: a null result makes the callers drop nothing.
PoolManager* PoolsOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->poolManager.get() : nullptr;
}

}  // namespace

// Points into the punisher of the hero's UI and is not owned by the caller. Null means no
// punishments could be read, and callers then drop loot as usual.
const Punishments* Boss::RunPunishments() const {
  const Hero* h = hero.get();
  return h && h->ui && h->ui->punisher ? &h->ui->punisher->finalPunishments : nullptr;
}

void Boss::Slay() {
  const GameInfo* game = GameOf(hero.get());
  if (!game) return;
  for (const engine::Ref<Hero>& each : game->heroes) {
    if (each && each->vibrator) each->vibrator->AddVibration(kRumbleIntensity, kRumbleSeconds);
  }
}

void Boss::DropHalfwayHealthGlobeIfNeeded() {
  const Punishments* punishments = RunPunishments();
  if (punishments && punishments->NoHealthGlobesFromSlainEnemies()) return;
  if (InOneHundredHealthChallenge()) return;
  // Compared as floats so that an odd maximum is not rounded: with 25 the half is 12.5, so 13
  // health gives nothing yet and 12 gives the globe.
  if (static_cast<float>(maxHealth) * 0.5f < static_cast<float>(health)) return;
  if (hasGivenHalfwayHealthGlobe) return;
  // Set only once the checks above have passed, so a call made too early does not use up the
  // globe. It is set before the pool is looked up, so a missing pool does use it up.
  hasGivenHalfwayHealthGlobe = true;

  engine::Vector3 at = transform()->position();
  // A hydra with a head drops the globe from the head instead of from the boss's own position.
  if (const auto* hydra = GetComponent<Hydra>(); hydra && hydra->head) {
    at = hydra->head->transform()->position();
  }
  PoolManager* pools = PoolsOf(hero.get());
  if (HealthGlobe* globe = pools ? pools->PutHealthGlobeAtPosition(at) : nullptr) {
    Monster::MakeLootFly(globe->gameObject(), nullptr);
  }
}

void Boss::OpenTreasureChests() {
  for (const engine::Ref<TreasureChest>& ref : treasureChests) {
    TreasureChest* chest = ref.get();
    if (!chest) continue;
    // The unlocking depends on nothing but the chest itself; the particles, sound and glow after
    // it are each optional.
    chest->lockedByBoss = false;
    if (chest->bossParticles) chest->bossParticles->emission().enabled = false;
    if (chest->bossParticlesFinale) chest->bossParticlesFinale->Emit(kChestFinaleParticles);
    if (chest->unbossedSound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(chest->unbossedSound.get());
    }
    if (chest->unbossedGlow) chest->unbossedGlow->gameObject()->SetActive(true);
  }
}

// The components are tested in this order and the first one found decides the name.
std::string Boss::GetLocalisedBossName() const {
  if (GetComponent<Hydra>()) return LanguageManager::GetString("Character_Hydra");
  if (GetComponent<Didor>()) return LanguageManager::GetString("Character_Didor");
  if (GetComponent<RhinoCatBoss>()) return LanguageManager::GetString("Character_MrBigguns");
  return std::string();
}

Boss::CoinSplit Boss::SplitDeathCoins(int total) {
  if (total <= kMostSingleCoins) return {total, 0};
  // The smallest number of tens that leaves at most 14 ones. For 15 it is 0 / 10 + 1 = 1, leaving
  // 5 ones; for 24 it is 9 / 10 + 1 = 1, leaving 14; for 25 it is 10 / 10 + 1 = 2, leaving 5. The
  // two parts still add up to the total.
  const int tens = (total - (kMostSingleCoins + 1)) / kBigCoinValue + 1;
  return {total - kBigCoinValue * tens, tens};
}

void Boss::DropDeathCoins(engine::Vector3 at) const {
  const Punishments* punishments = RunPunishments();
  if (punishments && punishments->NoCoinsFromSlainEnemies()) return;
  PoolManager* pools = PoolsOf(hero.get());
  if (!pools) return;
  // The extra coins are added before the split, so they can turn single coins into a ten: a draw
  // of 14 with 1 extra pays 5 ones and 1 ten.
  const int total = engine::Random::Range(kMinDeathCoins, kMaxDeathCoinsExclusive) +
                    Coin::GetExtraCoinsFromAllHeroPassives(hero.get());
  const CoinSplit split = SplitDeathCoins(total);
  auto drop = [&](int count, int value) {
    for (int i = 0; i < count; ++i) {
      if (Coin* coin = pools->PutCoinAtPosition(at, value)) {
        Monster::MakeLootFly(coin->gameObject(), nullptr);
      }
    }
  };
  drop(split.ones, 1);
  drop(split.tens, kBigCoinValue);
}

void Boss::DropDeathHearts(engine::Vector3 at, int hearts) const {
  const Punishments* punishments = RunPunishments();
  if (punishments && punishments->NoHeartsFromSlainEnemies()) return;
  if (InOneHundredHealthChallenge()) return;
  PoolManager* pools = PoolsOf(hero.get());
  if (!pools) return;
  // A count of zero or less drops nothing.
  for (int i = 0; i < hearts; ++i) {
    if (Heart* heart = pools->PutHeartAtPosition(at)) {
      Monster::MakeLootFly(heart->gameObject(), nullptr);
    }
  }
}

void Boss::GiveDeathSouls(engine::Vector3 at) const {
  const Hero* target = hero.get();
  const GameInfo* game = GameOf(target);
  PoolManager* pools = PoolsOf(target);
  if (!target || !game || !pools) return;
  // Counted per hero, not shared out: with passives of 1 and 2 each hero gets 6 + 1 + 2 = 9 souls,
  // so two heroes receive 18.
  const int souls = kDeathSouls + target->passives.extraSouls + target->passives.gear_extraSouls;
  for (const engine::Ref<Hero>& each : game->heroes) {
    if (!each) continue;
    for (int i = 0; i < souls; ++i) {
      engine::Vector3 position = at;
      // The first soul appears exactly at the given point; the others are shifted in x and y,
      // while z stays as it was.
      if (i > 0) {
        position.x += engine::Random::Range(-kSoulScatter, kSoulScatter);
        position.y += engine::Random::Range(-kSoulScatter, kSoulScatter);
      }
      pools->PutSoulAtPosition(position, each.get());
    }
  }
}

void Boss::ThrowSmallKeys(engine::Vector3 at, int keys) const {
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->smallKey() : nullptr;
  Hero* target = hero.get();
  if (!prefab || !target) return;
  for (int i = 0; i < keys; ++i) {
    engine::GameObject* key = engine::Instantiate(prefab, at, engine::Quaternion::identity());
    // Hands the new key to the current level when there is a level creator; without one the key is
    // still thrown.
    if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(key);
    if (auto* smallKey = key->GetComponent<SmallKey>()) smallKey->Init(target);
    if (auto* body = key->GetComponent<engine::Rigidbody2D>()) {
      const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(
          at, target->transform()->position(), kKeyFlightSeconds);
      body->SetVelocity({v.x, v.y});
    }
  }
}

void Boss::DumpFields(engine::Fields& fields) const {
  fields.Add("health", health);
  fields.Add("maxHealth", maxHealth);
  fields.Add("isAlive", isAlive);
  fields.Add("hasGivenHalfwayHealthGlobe", hasGivenHalfwayHealthGlobe);
  // Counts the list entries, including references that are empty.
  fields.Add("treasureChests", static_cast<int>(treasureChests.size()));
}

}  // namespace game
