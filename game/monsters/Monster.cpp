/*
 * Runs a monster from set-up to death and leaves what is peculiar to one sort to the MonsterKind
 * on the same object. InitMonster lets the kind fill in the stats, may make the monster elite,
 * then calls Init. After that LateUpdate reports the body entering or leaving view, and DealDamage
 * takes health and normally passes a monster with none left to Slay, which pays out coins, loot
 * and souls, frees the gibs and destroys the object. UI, pool, prefabs, punishments and level are
 * reached through the hero reference, which both RetargetNearestHero and a hit can change.
 */
#include "game/monsters/Monster.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ParticleManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/FakeGibContainer.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/gore/GibOnFire.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/items/HeroIsStealthed.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/EntityTypeHelper.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterExclamation.h"
#include "game/monsters/MonsterIsFlinching2.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterKind.h"
#include "game/monsters/MonsterServices.h"
#include "game/monsters/MonsterStats.h"
#include "game/monsters/Zaerie.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Boss.h"

namespace game {

namespace {

// Exclamations of one monster are at least this far apart (seconds); a feeler's less.
constexpr float kExclaimInterval = 2.0f;
constexpr float kFeelerExclaimInterval = 1.5f;
constexpr float kExclamationRaise = 0.2f;
constexpr float kMinExclaimPitch = 0.95f;
constexpr float kMaxExclaimPitch = 1.05f;
constexpr float kMinHopForce = 125.0f;
constexpr float kMaxHopForce = 135.0f;
constexpr float kMinHitPitch = 0.9f;
constexpr float kMaxHitPitch = 1.1f;
constexpr float kWealthCoinChance = 0.5f;
constexpr float kBloodStage1 = 0.666f;
constexpr float kBloodStage2 = 0.333f;
constexpr int kSlainBloodMin = 45;
constexpr int kSlainBloodMaxExclusive = 56;
constexpr float kSlainRumbleIntensity = 0.4f;
constexpr float kSlainRumbleSeconds = 0.15f;
constexpr int kMinKillCoins = 1;
constexpr int kMaxKillCoinsExclusive = 11;
constexpr float kBaseHealthDropChance = 0.333f;
constexpr float kDeathSoundVolume = 0.1f;
constexpr float kGibMinSideForce = -80.0f;
constexpr float kGibMaxSideForce = 80.0f;
constexpr float kGibMinLift = 80.0f;
constexpr float kGibMaxLift = 90.0f;
constexpr float kEliteHeadScale = 1.5f;
constexpr int kFakeGibSmokePuffs = 12;
constexpr float kSoulScatter = 0.5f;
constexpr float kLootMinSide = -120.0f;
constexpr float kLootMaxSide = 120.0f;
constexpr float kLootMinSideFactor = 1.0f;
constexpr float kLootMaxSideFactor = 2.0f;
constexpr float kLootSideDamping = 0.8f;
constexpr float kKeySideFactor = 2.0f;
constexpr float kBloatFlingFactor = 2.0f;
constexpr int kCoinValueOne = 1;
constexpr int kCoinValueTen = 10;

// The result points into the hero's punisher and is null when there is no UI or punisher; callers
// read null as no punishment in force.
const Punishments* PunishmentsOf(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

bool NoCoinsFromSlainEnemies(const Hero* hero) {
  const Punishments* p = PunishmentsOf(hero);
  return p && p->NoCoinsFromSlainEnemies();
}

bool WealthEffectIsActive() {
  return ShrineEffectsManager::Global && ShrineEffectsManager::Global->wealthEffectIsActive;
}

// Without a settings manager blood counts as forbidden, so the blood sprites and the gibs stay
// off.
bool BloodIsAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

ChallengeType CurrentChallenge() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

// The Russian texts have a male and a female form; every other language has one.
std::string GenderedText(const Creature& creature, const char* id, const char* russianMale,
                         const char* russianFemale) {
  const LanguageManager* lm = LanguageManager::Global.get();
  if (lm && lm->currentLanguage == Language::Russian) {
    return LanguageManager::GetString(creature.gender == Gender::Female ? russianFemale
                                                                        : russianMale);
  }
  return LanguageManager::GetString(id);
}

std::string ColouredName(const Monster& monster) {
  return "<color=" + CombatLog::GetHexColorFromEntityType(monster.GetEntityType()) + ">" +
         monster.name() + "</color>";
}

engine::Sprite RightFacingIcon(const CombatLog& log, const Monster& monster) {
  return log.GetTextureFromEntityType(monster.GetEntityType(), 0).value_or(engine::Sprite{});
}

// Throws count coins from the pool: the ones, then the tens.
void ThrowCoins(int count, const engine::Vector3& at, const Hero* hero) {
  PoolManager* pool = PoolOfHero(hero);
  if (!pool || count <= 0) return;
  // A count of 23 becomes three ones and two tens, five objects in place of 23. When the pool
  // yields no coin, that coin is skipped.
  for (int i = 0; i < count % 10; ++i) {
    if (Coin* coin = pool->PutCoinAtPosition(at, kCoinValueOne)) {
      Monster::MakeLootFly(coin->gameObject(), nullptr);
    }
  }
  for (int i = 0; i < count / 10; ++i) {
    if (Coin* coin = pool->PutCoinAtPosition(at, kCoinValueTen)) {
      Monster::MakeLootFly(coin->gameObject(), nullptr);
    }
  }
}

void SetScaleX(engine::Transform& t, float x) {
  engine::Vector3 s = t.localScale();
  s.x = x;
  t.SetLocalScale(s);
}

void RaiseLocalY(engine::GameObject* go, float dy) {
  if (!go) return;
  engine::Vector3 p = go->transform()->localPosition();
  p.y += dy;
  go->transform()->SetLocalPosition(p);
}

void PutInCurrentRoom(const Hero* hero, engine::GameObject* go) {
  if (LevelCreator* lc = LevelCreatorOfHero(hero)) lc->AddToCurrentLevel(go);
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------------------

void Monster::InitMonster(Monster* monster, Hero* hero, bool canBeElite) {
  if (!monster) return;
  engine::GameObject* go = monster->gameObject();

  MonsterKind* kind = go->GetComponent<MonsterKind>();
  // The kind goes first because it supplies the base stats, for instance through SetUpForKind; run
  // after the elite block, it would overwrite the raised health and damage.
  if (kind) kind->Init(hero);

  PutInCurrentRoom(hero, go);

  MyUI* ui = UIOf(hero);
  const DevConsole* console = ui && ui->devConsole ? ui->devConsole.get() : nullptr;
  // Forcing skips the room count and the chance roll, but a kind that refuses elites and a Boss
  // stay ordinary.
  const bool forced = (console && console->forceElites) || monster->isForFinale ||
                      CurrentChallenge() == ChallengeType::EliteChallenge;

  if (canBeElite || forced) {
    const LevelCreator* lc = LevelCreatorOfHero(hero);
    // Rooms from the previous game are added, so the threshold is measured across both.
    const int roomsSoFar =
        lc ? static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame : 0;
    if (roomsSoFar > kRoomsBeforeElites || forced) {
      const float r = engine::Random::Range(0.0f, 1.0f);
      // Asked only of a monster that rolled elite: the lookup walks all its components.
      if ((r <= kEliteChance || forced) && (!kind || kind->CanBeElite()) &&
          !go->GetComponent<Boss>()) {
        monster->isElite = true;
        if (monster->neck) {
          engine::Transform* neckT = monster->neck->transform();
          neckT->SetLocalScale(neckT->localScale() * kEliteNeckScale);
        }
        if (monster->eliteGlow) monster->eliteGlow->gameObject()->SetActive(true);
        monster->maxHealth *= kEliteHealthFactor;
        monster->baseDamage *= kEliteDamageFactor;
        // Health is refilled after the maximum is raised. Left at the old value, the monster would
        // count as wounded from the start, and LeaperArm, which compares the two, would turn angry
        // at once.
        monster->health = monster->maxHealth;
        if (monster->eliteHealthBar) monster->eliteHealthBar->gameObject()->SetActive(true);
        RaiseLocalY(monster->redArrowPosition.get(), kEliteMarkerRaise);
        RaiseLocalY(monster->floatingTextSpawnPoint.get(), kEliteMarkerRaise);
      }
    }
  }

  if (console && console->tankyMonsters) {
    // This multiplies whatever the elite step left, so the two factors stack; the saturating
    // product stops at the integer limit instead of wrapping.
    monster->maxHealth = engine::Mathf::SaturatingMultiply(monster->maxHealth, kTankyHealthFactor);
    monster->health = monster->maxHealth;
  }

  // Init comes last since it decides isAlive from the final health.
  monster->Init(hero);
}

void Monster::Init(Hero* newHero) {
  // So that neither the first exclamation nor the first burn tick is held back.
  timeLastExclaimed = -2.0f;
  timeLastHitByFire = -2.0f;
  if (health >= 1) isAlive = true;
  engine::Transform* t = transform();
  engine::Vector3 s = t->localScale();
  // Facing is the sign of the x scale, picked at random here; the size of the old x scale is
  // discarded.
  s.x = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  t->SetLocalScale(s);
  hero = newHero;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// The stats argument is a pointer to member that picks this kind's record out of the level
// creator; without a level creator a default record is used. Health is multiplied by the number of
// heroes and damage is not: a record of 40 health gives 80 for two heroes.
void Monster::SetUpForKind(const char* nameStringID, Hero* newHero,
                           MonsterStats LevelCreator::*stats) {
  gameObject()->SetName(LanguageManager::GetString(nameStringID));
  const LevelCreator* lc = LevelCreatorOfHero(newHero);
  const MonsterStats record = lc ? lc->*stats : MonsterStats{};
  // At least one, as an empty hero list would otherwise multiply the health to 0 and Init would
  // not mark the monster alive.
  const int heroCount = std::max(1, static_cast<int>(HeroesOfRun(newHero).size()));
  baseDamage = record.damage;
  maxHealth = engine::Mathf::SaturatingMultiply(record.health, heroCount);
  health = maxHealth;
}

float Monster::AttackSpeedFor(const Hero* hero) {
  // Our pick for the faster attacks: every delay halved.
  constexpr float kTwiceAsFast = 0.5f;
  const Punishments* p = PunishmentsOf(hero);
  return p && p->EnemiesAttackTwiceAsFast() ? kTwiceAsFast : 1.0f;
}

// The gib container is made at birth and carried as a child, ready for ReleaseBody to detach and
// switch on. Without a gibs prefab there is no container, and ReleaseBody then does nothing at
// all.
void Monster::Start() {
  if (!gibs) return;
  engine::GameObject* container =
      engine::Instantiate(gibs.get(), transform()->position(), engine::Quaternion::identity());
  if (!container) return;
  container->transform()->SetParent(transform());
  spawnedGibContainer = container;
}

Hero* Monster::RetargetNearestHero(bool requireView) {
  // Every seeing monster asks this every frame: the heroes are read in place, not copied.
  const GameInfo* info = GameInfoOfHero(hero.get());
  if (!info) return hero.get();
  const auto& heroes = info->heroes;
  // Empty references are not counted. With one hero or none present there is nothing to choose,
  // and the current target is returned even if he is dead or out of view.
  const auto present = std::count_if(heroes.begin(), heroes.end(),
                                     [](const engine::Ref<Hero>& each) { return bool(each); });
  if (present <= 1) return hero.get();
  const engine::Vector3 at = transform()->position();
  Hero* best = nullptr;
  float bestDistance = 0.0f;
  for (const engine::Ref<Hero>& ref : heroes) {
    Hero* each = ref.get();
    if (!each || !each->isAlive) continue;
    if (requireView && !each->IsInViewFromPosition(at)) continue;
    const engine::Vector3 d = each->transform()->position() - at;
    const float distance = engine::Vector2(d.x, d.y).magnitude();
    if (!best || distance < bestDistance) {
      best = each;
      bestDistance = distance;
    }
  }
  // When no hero qualifies, the old target is kept and not cleared.
  if (best && best != hero.get()) hero = best;
  return hero.get();
}

bool Monster::BodyIsVisible() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

// Compares this frame's visibility with the last one seen, so the two handlers run once per change
// and not every frame. Patrolling is thereby switched off while the body is out of view.
void Monster::LateUpdate() {
  const bool visible = BodyIsVisible();
  if (visible == bodyWasVisible_) return;
  bodyWasVisible_ = visible;
  if (visible) {
    OnBodyCameIntoView();
  } else {
    OnBodyLeftView();
  }
}

void Monster::OnBodyCameIntoView() {
  if (auto* patrol = GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(true);
  if (MonsterKind* kind = GetComponent<MonsterKind>()) kind->OnBodyCameIntoView();
}

void Monster::OnBodyLeftView() {
  if (auto* patrol = GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(false);
  if (MonsterKind* kind = GetComponent<MonsterKind>()) kind->OnBodyLeftView();
}

void Monster::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::kHero)) return;
  Hero* h = other->GetComponent<Hero>();
  if (h && h->isStealthed && h->stealthComponent) h->stealthComponent->Unstealth();
}

void Monster::Exclaim() {
  const float delay = GetComponent<Feeler>() != nullptr ? kFeelerExclaimInterval : kExclaimInterval;
  const float now = engine::Time::time();
  if (now >= timeLastExclaimed + delay) {
    PrefabMaster* prefabs = PrefabMasterOfHero(hero.get());
    engine::GameObject* markTemplate = prefabs ? prefabs->monsterExclamation() : nullptr;
    if (markTemplate) {
      const engine::Vector3 at =
          (redArrowPosition ? redArrowPosition->transform()->position() : transform()->position()) +
          engine::Vector3(0.0f, kExclamationRaise, 0.0f);
      engine::GameObject* mark =
          engine::Instantiate(markTemplate, at, engine::Quaternion::identity());
      PutInCurrentRoom(hero.get(), mark);
      if (auto* exclamation = mark ? mark->GetComponent<MonsterExclamation>() : nullptr) {
        exclamation->monster = this;
      }
    }
    if (exclamationSound) {
      exclamationSound->SetPitch(engine::Random::Range(kMinExclaimPitch, kMaxExclaimPitch));
      PlayEffectThroughVolume(hero.get(), exclamationSound.get());
    }
    if (!GetComponent<Zaerie>() && !GetComponent<Feeler>()) {
      if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->AddForce(engine::Vector2(0.0f, engine::Random::Range(kMinHopForce, kMaxHopForce)));
      }
    }
    MyUI* ui = UIOf(hero.get());
    if (ui && ui->combatLog) {
      CombatLog& log = *ui->combatLog;
      const std::string line =
          ReplaceAll(GenderedText(*this, "Combat_MonsterNameSpottedYou",
                                  "Russian_Combat_MonsterNameSpottedYou_Male",
                                  "Russian_Combat_MonsterNameSpottedYou_Female"),
                     "%MONSTER_NAME%", ColouredName(*this));
      // The line holds the name but nothing else to tell monsters apart, so two of one name and
      // type that speak in a row leave a single entry.
      if (log.GetLastEntry() != line) {
        log.AddEntryWithTextures(line, RightFacingIcon(log, *this), log.monsterExclaimTexture,
                                 log.heroTextureLeft);
      }
    }
  }
  // Stamped on every call, silent ones included, so the interval runs from the last call. With 2 s
  // to wait, calls at 10, 11.5 and 13 give one exclamation, and a call at 15 gives the next.
  timeLastExclaimed = now;
}

void Monster::AddLoot(engine::GameObject* loot) {
  if (!loot) return;
  loot->SetActive(false);
  loot->transform()->SetParent(transform());
  loots.push_back(loot);
}

EntityType Monster::GetEntityType() const {
  return EntityTypeHelper::GetEntityTypeFromMonsterType(monsterType);
}

// ---- Damage -------------------------------------------------------------------------------

void Monster::DealDamage(int amount, DamageImpactType impactType, engine::GameObject* damageDealer,
                         bool isCrit, Hero* dealtByHero) {
  // The hero who lands a hit becomes the target; damage without a hero leaves the target alone.
  // This precedes the lookups below because they go through hero.
  if (dealtByHero) hero = dealtByHero;
  Hero* h = hero.get();
  MyUI* ui = UIOf(h);

  lastDamageDealer = damageDealer;
  // Health is lowered without a floor, so it may be negative from here on; the sprite, the kind
  // and the death check below all see the new value.
  health -= amount;
  MonsterKind* kind = GetComponent<MonsterKind>();

  if (isCrit && ui && ui->soundHelper && ui->soundHelper->critSound) {
    engine::AudioSource* crit = ui->soundHelper->critSound.get();
    crit->SetPitch(engine::Random::Range(kMinHitPitch, kMaxHitPitch));
    PlayEffectThroughVolume(h, crit);
  }

  // A crit pays a tenth of a kill's coins, rounded up: a roll of 7 with 5 extra coins gives 1.2,
  // hence 2. The wealth effect adds one coin half of the time and doubles the sum on a crit, so
  // the same hit can bring (2 + 1) * 2 = 6.
  const bool wealth = WealthEffectIsActive();
  if ((isCrit || wealth) && !NoCoinsFromSlainEnemies(h)) {
    int count = 0;
    if (isCrit) {
      const int r = engine::Random::Range(kMinKillCoins, kMaxKillCoinsExclusive);
      const int extra = Coin::GetExtraCoinsFromAllHeroPassives(h);
      count = engine::Mathf::CeilToInt(static_cast<float>(r + extra) * 0.1f);
    }
    if (wealth && engine::Random::Range(0.0f, 1.0f) <= kWealthCoinChance) count += 1;
    if (isCrit && wealth) count *= 2;
    ThrowCoins(count, transform()->position(), h);
  }

  if (ui) {
    ui->EmitBloodSplashAtPosition(transform()->position());
    if (isCrit) ui->EmitBloodSplashAtPosition(transform()->position());
  }

  UpdateSpriteForBlood();

  if (auto* flinch = GetComponent<MonsterIsFlinching2>()) flinch->Flinch();

  if (hitAudioSource) {
    hitAudioSource->SetEnabled(true);
    hitAudioSource->SetPitch(engine::Random::Range(kMinHitPitch, kMaxHitPitch));
    hitAudioSource->Play();
  } else if (kind) {
    kind->PlayHurtSound(*this);
  }

  if (PrefabMaster* prefabs = PrefabMasterOfHero(h))
    prefabs->CreateBloodSplat(transform()->position());

  // The kind is told of each hit, a fatal one or one on a dead monster included, before death is
  // settled.
  if (kind) kind->OnHurt(*this, impactType);

  // Hits on a monster already dead have had their effects above but stop here, so it is not slain
  // twice.
  if (!isAlive || isSlain_) return;

  if (health > 0) {
    if (auto* flasher = GetComponent<SpriteHitFlasher>()) flasher->FlashSprites();
    return;
  }

  // A kind that returns true takes charge of the death. This method leaves isAlive and isSlain_
  // untouched, so unless the kind changes them a later fatal hit asks again.
  if (kind && kind->TakesOverDeath(*this)) return;
  Slay(impactType);
}

// Needs the whole set of four sprites, else the look does not change. With maxHealth 90, health
// from 89 down to 60 shows the first wounded sprite, 59 to 30 the second and anything lower the
// third, which can also bloody the head.
void Monster::UpdateSpriteForBlood() {
  if (!BloodIsAllowed() || !spriteRenderer) return;
  if (!sprite_blood0 || !sprite_blood1 || !sprite_blood2 || !sprite_blood3) return;
  if (health == maxHealth) {
    spriteRenderer->SetSprite(*sprite_blood0);
    return;
  }
  const float ratio =
      maxHealth != 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
  if (ratio >= kBloodStage1) {
    spriteRenderer->SetSprite(*sprite_blood1);
  } else if (ratio >= kBloodStage2) {
    spriteRenderer->SetSprite(*sprite_blood2);
  } else {
    spriteRenderer->SetSprite(*sprite_blood3);
    if (headBloodSprite && headRenderer) headRenderer->SetSprite(*headBloodSprite);
  }
}

void Monster::ApplyFireDot(int dotDamage, Hero* h) {
  // One flame object per monster: a second burn neither adds flames nor replaces the first one's
  // damage, and only calls InvokeFlameOff on the flames already there.
  if (onFire) {
    onFire->InvokeFlameOff();
    return;
  }
  PrefabMaster* prefabs = PrefabMasterOfHero(h);
  engine::GameObject* flameTemplate = prefabs ? prefabs->creatureOnFire() : nullptr;
  if (!flameTemplate) return;
  engine::GameObject* flames = engine::Instantiate(flameTemplate);
  auto* fire = flames ? flames->GetComponent<CreatureOnFire>() : nullptr;
  if (!fire) return;
  fire->damage = dotDamage;
  engine::Transform* parent = spriteRenderer ? spriteRenderer->transform() : transform();
  flames->transform()->SetParent(parent, false);
  flames->transform()->SetLocalPosition(engine::Vector3::zero());
  onFire = fire;
  fire->creature = this;
  fire->FlameOn(h);
}

// ---- Death --------------------------------------------------------------------------------

void Monster::Slay(DamageImpactType impactType) {
  // One death per monster, however many colliders of it one blast touched.
  if (isSlain_) return;
  // Raised before the pay-out, so a call that comes back here from one of the steps below returns
  // at once.
  isSlain_ = true;

  Hero* h = hero.get();
  MyUI* ui = UIOf(h);
  const engine::Vector3 at = transform()->position();

  // A chest tied to this monster is unlocked by its death; its steady particles stop and a single
  // burst of 100 takes their place.
  if (TreasureChest* chest = eliteChest.get()) {
    chest->lockedByElite = false;
    if (chest->bossParticles) chest->bossParticles->emission().enabled = false;
    if (chest->bossParticlesFinale) chest->bossParticlesFinale->Emit(100);
    PlayEffectThroughVolume(h, chest->unbossedSound.get());
    if (chest->unbossedGlow) chest->unbossedGlow->gameObject()->SetActive(true);
  }

  // Only the sign of the x scale is kept. The gib container is a child and ReleaseBody detaches it
  // with its world scale, so a stretched x would pass to the gibs.
  SetScaleX(*transform(), transform()->localScale().x >= 0.0f ? 1.0f : -1.0f);

  isAlive = false;
  if (h && h->stats) h->stats->enemiesSlain += 1;

  if (ui && ui->combatLog) {
    CombatLog& log = *ui->combatLog;
    const std::string line =
        ReplaceAll(GenderedText(*this, "Combat_MonsterNameHasBeenSlain",
                                "Russian_Combat_MonsterNameHasBeenSlain_Male",
                                "Russian_Combat_MonsterNameHasBeenSlain_Female"),
                   "%MONSTER_NAME%", ColouredName(*this));
    log.AddEntryWithTextures(line, log.skullTexture, RightFacingIcon(log, *this), log.skullTexture);
  }

  if (BloodIsAllowed() && ui && ui->bloodSplash) {
    ui->bloodSplash->transform()->SetPosition(at);
    ui->bloodSplash->Emit(engine::Random::Range(kSlainBloodMin, kSlainBloodMaxExclusive));
  }

  const std::vector<Hero*> heroes = HeroesOfRun(h);
  for (Hero* each : heroes) {
    if (each->vibrator) each->vibrator->AddVibration(kSlainRumbleIntensity, kSlainRumbleSeconds);
  }

  const Punishments* punishments = PunishmentsOf(h);
  if (!(punishments && punishments->NoCoinsFromSlainEnemies())) {
    int n = engine::Random::Range(kMinKillCoins, kMaxKillCoinsExclusive) +
            Coin::GetExtraCoinsFromAllHeroPassives(h);
    if (WealthEffectIsActive()) n *= 2;
    ThrowCoins(n, at, h);
  }

  // Each hero's passives add to the one shared chance, which starts at about a third. A chance
  // above 1 simply means that the roll cannot fail.
  float chance = kBaseHealthDropChance;
  for (Hero* each : heroes) chance += each->passives.GetExtraHealthDropChance();
  if (CurrentChallenge() != ChallengeType::OneHundredHealthChallenge) {
    PoolManager* pool = PoolOfHero(h);
    // The coin toss picks globe or heart before the chance is rolled, so without extras each comes
    // from about one kill in six. A punishment that forbids the picked one gives nothing; the
    // other does not take its place.
    if (engine::Random::Range(0, 2) == 1) {
      if (!(punishments && punishments->NoHealthGlobesFromSlainEnemies()) &&
          engine::Random::Range(0.0f, 1.0f) <= chance && pool) {
        if (auto* globe = pool->PutHealthGlobeAtPosition(at))
          MakeLootFly(globe->gameObject(), nullptr);
      }
    } else {
      if (!(punishments && punishments->NoHeartsFromSlainEnemies()) &&
          engine::Random::Range(0.0f, 1.0f) <= chance && pool) {
        if (auto* heart = pool->PutHeartAtPosition(at)) MakeLootFly(heart->gameObject(), nullptr);
      }
    }
  }

  if (GameInfo* info = GameInfoOfHero(h)) info->ExecuteHealthOnKillForAllHeroes();

  // Loot put away by AddLoot is handed to the room before it is switched on, and a key gets its
  // hero before it is thrown.
  for (const engine::Ref<engine::GameObject>& loot : loots) {
    if (!loot) continue;
    PutInCurrentRoom(h, loot.get());
    loot->SetActive(true);
    if (loot->CompareTag(tags::kSmallKey)) {
      if (auto* key = loot->GetComponent<SmallKey>()) key->Init(h);
    }
    MakeLootFly(loot.get(), nullptr);
  }

  PlayDeathSound();

  // This has to come before Destroy, since the gib container is still a child and would go down
  // with the monster. It also reads the flames, velocity and facing from this object.
  ReleaseBody(impactType);
  if (MonsterKind* kind = GetComponent<MonsterKind>()) kind->OnSlain(*this);

  if (PoolManager* pool = PoolOfHero(h)) {
    for (Hero* each : heroes) {
      // One soul for each hero plus his extras, so extraSouls 1 and gear_extraSouls 1 make three.
      // The first appears at the spot of death, the others up to 0.5 units off in x and y.
      const int k = 1 + each->passives.extraSouls + each->passives.gear_extraSouls;
      for (int i = 0; i < k; ++i) {
        engine::Vector3 soulAt = at;
        if (i > 0) {
          soulAt.x += engine::Random::Range(-kSoulScatter, kSoulScatter);
          soulAt.y += engine::Random::Range(-kSoulScatter, kSoulScatter);
        }
        pool->PutSoulAtPosition(soulAt, each);
      }
    }
  }

  // The flames are handed to the room and stop emitting; their removal is left to InvokeDestroy.
  if (CreatureOnFire* fire = onFire.get()) {
    PutInCurrentRoom(h, fire->gameObject());
    if (fire->ps) fire->ps->emission().enabled = false;
    fire->InvokeDestroy();
  }

  const std::string slainText = ReplaceAll(
      GenderedText(*this, "Combat_MonsterNameSlain", "Russian_Combat_MonsterNameSlain_Male",
                   "Russian_Combat_MonsterNameSlain_Female"),
      "%MONSTER_NAME%", name());
  FloatingText::CreateFloatingText(at, slainText, engine::Color::white(),
                                   FloatingText::EnemySlainFontSize, h);

  ShatterIcicles();
  // Last, because the steps above still use this object's transform, components and name.
  engine::Object::Destroy(gameObject());
}

// There are two endings. Without blood it leaves a tagged marker and a few puffs of smoke, while
// the container stays attached and goes with the monster. With blood the container is detached and
// switched on, and its parts are pushed.
void Monster::ReleaseBody(DamageImpactType impactType) {
  engine::GameObject* container = spawnedGibContainer.get();
  if (!container) return;
  engine::Transform* t = transform();
  engine::Transform* room = t->parent();

  if (!BloodIsAllowed()) {
    engine::GameObject* marker = engine::GameObject::Create("FakeGibContainer");
    marker->SetTag(tags::kFakeGibContainer);
    marker->AddComponent<FakeGibContainer>();
    marker->transform()->SetParent(room, false);
    marker->transform()->SetPosition(t->position());
    auto* box = GetComponent<engine::BoxCollider2D>();
    ParticleManager* particles = ParticleManager::Global.get();
    if (box && particles && particles->smokePuffs) {
      particles->smokePuffs->transform()->SetPosition(box->bounds().center);
      particles->smokePuffs->Emit(kFakeGibSmokePuffs);
    }
    return;
  }

  auto* gibContainer = container->GetComponent<GibContainer>();
  engine::Transform* ct = container->transform();
  ct->SetParent(room, true);
  // The container itself ends up with a positive x scale; a left-facing monster's flip is put on
  // each part instead, at scale -1.
  SetScaleX(*ct, std::fabs(ct->localScale().x));
  const bool facesLeft = t->localScale().x < 0.0f;
  for (int i = 0; i < ct->childCount(); ++i) {
    if (facesLeft) SetScaleX(*ct->GetChild(i), -1.0f);
  }
  if (gibContainer) {
    gibContainer->hero = hero;
    if (isElite && gibContainer->head) {
      engine::Transform* headT = gibContainer->head->transform();
      headT->SetLocalScale(headT->localScale() * kEliteHeadScale);
    }
  }
  container->SetActive(true);

  const auto* body = GetComponent<engine::Rigidbody2D>();
  // Parts inherit the monster's velocity, so a body thrown by a blow keeps flying in pieces; with
  // no rigidbody they start at rest.
  const engine::Vector2 velocity = body ? body->velocity() : engine::Vector2::zero();
  for (int i = 0; i < ct->childCount(); ++i) {
    engine::GameObject* part = ct->GetChild(i)->gameObject();
    if (auto* partBody = part->GetComponent<engine::Rigidbody2D>()) {
      partBody->SetVelocity(velocity);
      // An explosion throws the parts through MakeLootFly, where an object tagged as a gib gets a
      // lift of 450 to 550, as against 80 to 90 here.
      if (impactType == DamageImpactType::Explosion) {
        MakeLootFly(part, nullptr);
      } else {
        const float side = engine::Random::Range(kGibMinSideForce, kGibMaxSideForce);
        const float lift = engine::Random::Range(kGibMinLift, kGibMaxLift);
        partBody->AddForce(engine::Vector2(side, lift));
        // The sideways roll serves as torque too, so the direction and strength of the spin follow
        // the throw.
        partBody->AddTorque(side);
      }
    }
    if (onFire) {
      engine::Transform* pt = part->transform();
      for (int c = 0; c < pt->childCount(); ++c) {
        engine::GameObject* child = pt->GetChild(c)->gameObject();
        if (child->name() != "OnFire") continue;
        if (auto* flames = child->GetComponent<GibOnFire>()) flames->Engulf();
        if (auto* sprite = part->GetComponent<engine::SpriteRenderer>()) {
          sprite->SetColor(GibOnFire::charredColor);
        }
        break;
      }
    }
  }
}

// Played through the global one-shot player, because a source on the monster would be destroyed
// with it. The volume is the effects level times 0.1, so level 7 gives 0.7; with no volume manager
// the top level is used.
void Monster::PlayDeathSound() {
  if (!deathSound) return;
  OneShotAudioPlayer* player = OneShotAudioPlayer::Global.get();
  if (!player) return;
  Hero* h = hero.get();
  MyUI* ui = UIOf(h);
  const int sfx = ui && ui->vm ? ui->vm->sfxLevel : VolumeManager::kMaxLevel;
  player->PlayAudioClip(deathSound, static_cast<float>(sfx) * kDeathSoundVolume, h);
}

// Each tag tested here has its own lift, and an object with no matching tag is only pushed
// sideways, with y left at 0. The side push is up to 120 * 2 = 240 either way; a coin damps it to
// at most 192. Objects without a rigidbody are left alone.
void Monster::MakeLootFly(engine::GameObject* lootObject, engine::GameObject* explosionProducer) {
  if (!lootObject) return;
  auto* body = lootObject->GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  float x = engine::Random::Range(kLootMinSide, kLootMaxSide) *
            engine::Random::Range(kLootMinSideFactor, kLootMaxSideFactor);
  float y = 0.0f;
  if (lootObject->CompareTag(tags::kGib)) {
    y = engine::Random::Range(450.0f, 550.0f);
  } else if (lootObject->CompareTag(tags::kCoin)) {
    x *= kLootSideDamping;
    y = engine::Random::Range(150.0f, 200.0f);
  } else if (lootObject->CompareTag(tags::kHeart)) {
    x *= kLootSideDamping;
    y = engine::Random::Range(125.0f, 150.0f);
  } else if (lootObject->CompareTag(tags::kSmallKey)) {
    x *= kKeySideFactor;
    y = engine::Random::Range(400.0f, 500.0f);
  } else if (lootObject->CompareTag(tags::kFlailKnightBall) ||
             lootObject->CompareTag(tags::kFlailKnightLink)) {
    x *= kLootSideDamping;
    y = engine::Random::Range(200.0f, 250.0f);
  }
  // A producer named Bloat doubles both parts, so a coin's lift of 150 to 200 becomes 300 to 400.
  // One already being destroyed is not asked for its name.
  if (explosionProducer && !explosionProducer->IsDestroying() &&
      explosionProducer->name() == "Bloat") {
    x *= kBloatFlingFactor;
    y *= kBloatFlingFactor;
  }
  const engine::Vector3 p = lootObject->transform()->position();
  // The force acts at the transform's position, so a body whose centre of mass lies elsewhere can
  // also start to turn.
  body->AddForceAtPosition(engine::Vector2(x, y), engine::Vector2(p.x, p.y));
}

void Monster::DumpFields(engine::Fields& fields) const {
  Creature::DumpFields(fields);
  fields.Add("monsterType", static_cast<int>(monsterType));
  fields.Add("isElite", isElite);
  fields.Add("isAlive", isAlive);
  fields.Add("health", health);
  fields.Add("maxHealth", maxHealth);
  fields.Add("baseDamage", baseDamage);
  // The hero it is after (co-op monsters turn on the nearest).
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
