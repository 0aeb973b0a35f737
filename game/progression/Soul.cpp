/*
 * Flies a soul to its hero, adds it to his count and turns a full count into a level. Init binds
 * the hero and activates the object; from then on FixedUpdate calls HomeIn until it reports
 * contact, then Collect, which may call LevelUp, and lastly ReturnToPool. The running totals live
 * on the hero, so souls flying to the same hero share one count and one cap. HUD and sound
 * references are tested before use, so souls and levels still count where a piece of the display
 * is absent.
 */
#include "game/progression/Soul.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PooledObject.h"
#include "game/core/PrefabMaster.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/GuiIconGlow.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/LevelUpSoulExplosion.h"
#include "game/progression/Merchant.h"
#include "game/progression/Punisher.h"
#include "game/progression/SoulGroup.h"
#include "game/progression/SoulLevelUpExplosion.h"

namespace game {
namespace {

// How long the hint to find a statue stays on the objective line (chosen): long enough to
// read twice, and the statue's prompt says it again when the hero gets there.
constexpr float kStatueHintSeconds = 8.0f;

// Prefers the physics body's position and falls back to the transform for an object without a
// body, so both ends of the flight can be measured either way.
engine::Vector2 BodyPosition(const engine::Component& owner, const engine::Rigidbody2D* body) {
  if (body) return body->position();
  const engine::Vector3 at = owner.transform()->position();
  return {at.x, at.y};
}

// Reads as no challenge when there is no manager, so LevelUp then applies its normal rewards.
ChallengeType CurrentChallenge() {
  ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

// True only when the red, green and purple vials are all forbidden; one colour still allowed is
// enough for LevelUp to leave a soul group. A missing UI or punisher counts as no punishment.
bool AllVialPunishmentsOn(const Hero& hero) {
  if (!hero.ui || !hero.ui->punisher) return false;
  const Punishments& p = hero.ui->punisher->finalPunishments;
  return p.NoRedLevelUpVials() && p.NoGreenLevelUpVials() && p.NoPurpleLevelUpVials();
}

// Takes the template from the prefab master if the hero's UI has one, and otherwise loads it by
// path.
engine::GameObject* SoulGroupTemplate(const Hero& hero) {
  if (hero.ui && hero.ui->prefabMaster) return hero.ui->prefabMaster->soulGroup();
  return engine::Resources::Load(templates::kSoulGroup);
}

void Log(const Hero& hero, const std::string& line, const engine::Sprite& icon1,
         const engine::Sprite& icon2, const engine::Sprite& icon3) {
  if (hero.ui && hero.ui->combatLog) {
    hero.ui->combatLog->AddEntryWithTextures(line, icon1, icon2, icon3);
  }
}

// The HUD objective line with its highlight.
void ShowObjective(const Hero& hero, const std::string& text) {
  if (!hero.ui) return;
  if (hero.ui->collectablesText) hero.ui->collectablesText->SetInstructionText(text);
  if (hero.ui->heroCollectablesInstructions) {
    hero.ui->heroCollectablesInstructions->ChangeBackgroundFromBlueToBlack();
  }
}

}  // namespace

// Readies a soul for its flight, including one that has flown before. The speed must go back to
// its start value, or a reused soul would set off at the speed it last reached, and the particles
// are cleared before activation so that no old trail shows.
void Soul::Init(Hero* newHero) {
  hero = newHero;
  MyUI* ui = newHero ? newHero->ui.get() : nullptr;
  if (ui && ui->vm && ui->soundHelper && ui->soundHelper->soulSpawnSound) {
    ui->vm->PlaySoundEffect(ui->soundHelper->soulSpawnSound.get());
  }
  speed = kStartSpeed;
  if (mainParticles) mainParticles->Clear();
  if (trailParticles) trailParticles->Clear();
  gameObject()->SetActive(true);
}

// Collect has to come before ReturnToPool, because it still uses this soul's position for the
// floating text and its prefab for the level-up rings. A soul without a hero does no homing.
void Soul::FixedUpdate() {
  Hero* target = hero.get();
  if (!target || !HomeIn(*target)) return;
  Collect(*target);
  ReturnToPool();
}

// Tests the distance before moving, so a soul that comes within reach in one step is collected in
// the next. With a step of 0.02 s the first move covers 2.0 * 0.02 = 0.04 units and the speed then
// rises by 5.0 * 0.02 to 2.1. MoveTowards stops at the target, so a fast soul cannot overshoot the
// hero.
bool Soul::HomeIn(const Hero& target) {
  auto* body = GetComponent<engine::Rigidbody2D>();
  const engine::Vector2 from = BodyPosition(*this, body);
  const engine::Vector2 to = BodyPosition(target, target.thisRigidbody2D.get());
  if (engine::Vector2::Distance(from, to) <= kCollectDistance) return true;
  const float step = engine::Time::fixedDeltaTime();
  const engine::Vector2 next = engine::Vector2::MoveTowards(from, to, speed * step);
  if (body) {
    // Scaled by the step length as well: what is left of the fling a soul was spawned with
    // dies out almost at once, and the homing below does the flying.
    body->SetVelocity(body->velocity() * (kVelocityDamping * step));
    body->MovePosition(next);
  } else {
    transform()->SetPosition({next.x, next.y, transform()->position().z});
  }
  speed += kAcceleration * step;
  return false;
}

// Shows the pickup, raises the hero's count and his statistics, and levels him up when the cap is
// reached. The count goes up before the HUD refresh and the cap test; with a cap of 10, the tenth
// soul itself triggers LevelUp.
void Soul::Collect(Hero& collector) {
  MyUI* ui = collector.ui.get();
  if (collector.soulDust) collector.soulDust->Emit(kCollectDustParticles);
  if (collector.soulDustSound) {
    collector.soulDustSound->SetPitch(engine::Random::Range(kMinDustPitch, kMaxDustPitch));
    if (ui && ui->vm) ui->vm->PlaySoundEffect(collector.soulDustSound.get());
  }
  // The object may still be active from the previous soul, so it is switched off first to make
  // each pickup a new activation.
  if (collector.soulGradient) {
    collector.soulGradient->gameObject()->SetActive(false);
    collector.soulGradient->gameObject()->SetActive(true);
  }
  if (ui && ui->combatLog) {
    CombatLog& log = *ui->combatLog;
    std::string line = LanguageManager::GetString("Soul_YouCollectedASoul");
    // The translated text carries placeholders for the colour, which become an opening tag with
    // fontColor and a closing tag.
    line = ReplaceAll(std::move(line), "%COLOR_START%", std::string("<color=") + fontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_END%", "</color>");
    log.AddEntryWithTextures(line, log.soulTexture, log.plusTexture, log.soulTexture);
  }
  ++collector.souls;
  if (collector.stats) ++collector.stats->soulsEarned;
  HeroCollectablesText::UpdateSoulText(&collector);
  if (ui && ui->soulIconGlow) ui->soulIconGlow->Execute();
  FloatingText::CreateFloatingText(transform()->position(),
                                   "+1 " + LanguageManager::GetString("Soul_Soul"),
                                   FloatingText::SoulColor, FloatingText::SoulFontSize, &collector);
  // Checked at every soul, so souls beyond the cap are never kept.
  if (collector.souls >= collector.maxSouls) LevelUp(collector);
}

// Applies a whole level-up in one call, from inside Collect. The soul count is emptied and the cap
// raised here, so the next soul starts towards the new cap.
void Soul::LevelUp(Hero& h) {
  MyUI* ui = h.ui.get();
  const ChallengeType challenge = CurrentChallenge();

  ++h.level;
  // The recovered amount is taken before the health is overwritten; afterwards the difference
  // would be 0. With 30 of 100 health, 70 is added to the statistics. A dead hero gains the level
  // but is not healed.
  if (h.isAlive && challenge != ChallengeType::OneHundredHealthChallenge) {
    if (h.stats) h.stats->healthRecovered += h.maxHealth - h.health;
    h.health = h.maxHealth;
  }
  if (h.vibrator) h.vibrator->AddVibration(kLevelUpRumbleIntensity, kLevelUpRumbleDuration);
  if (challenge != ChallengeType::ShieldChallenge) h.needToSpawnChestWithWeapon = true;

  // Remembers whether this level-up really left a group, since the statue hint further down makes
  // sense only then.
  bool madeGroup = false;
  // With all vials forbidden no group is made, and the level counts as a group already turned in.
  if (AllVialPunishmentsOn(h)) {
    ++h.soulGroupsTurnedIn;
  } else if (engine::GameObject* prefab = SoulGroupTemplate(h)) {
    engine::GameObject* copy =
        engine::Instantiate(prefab, h.transform()->position(), engine::Quaternion::identity());
    SoulGroup* group = copy ? copy->GetComponent<SoulGroup>() : nullptr;
    if (group) {
      // Init comes before the group joins the hero's list, so a listed group already knows its
      // hero.
      group->Init(&h);
      h.soulGroups.emplace_back(group);
      madeGroup = true;
    }
  }

  // Records the number of the room after the ones created so far, counted across games: 10 rooms
  // cleared earlier and 4 created now give 10 + 4 + 1 = 15.
  if (LevelCreator* levelCreator = h.levelCreator.get()) {
    levelCreator->roomNumbersToLevelUpEnemyStats.push_back(
        levelCreator->roomsClearedInPreviousGame +
        static_cast<int>(levelCreator->roomsCreated.size()) + 1);
  }

  if (ui && ui->combatLog) {
    CombatLog& log = *ui->combatLog;
    // Tests all the groups the hero carries, so an unspent one from an earlier level also lets
    // this line through.
    if (!h.soulGroups.empty()) {
      Log(h, LanguageManager::GetString("Soul_YouHaveEarnedEnoughSoulsToLevelUp"), log.soulTexture,
          {}, {});
    }
    // Logged at every level-up, also when nobody was healed.
    Log(h, LanguageManager::GetString("Soul_YourHealthRestoredToFull"), log.heartTexture, {}, {});
  }
  if (ui && ui->levelUpSoulExplosion) ui->levelUpSoulExplosion->Execute(&h);

  // Set to zero rather than reduced by the cap, so nothing carries over into the next level. The
  // text refresh follows both changes, to show the new count against the new cap.
  h.souls = 0;
  h.maxSouls += Hero::maxSoulsIncrement;
  if (ui && ui->maxSoulsIncreasedSparkles) ui->maxSoulsIncreasedSparkles->Emit(kMaxSoulsSparkles);
  // Refreshed here only in a game with a single hero.
  if (ui && ui->gameInfo && ui->gameInfo->heroes.size() == 1) {
    HeroCollectablesText::UpdateSoulText(&h);
  }

  if (levelUpExplosionPrefab) {
    engine::GameObject* rings = engine::Instantiate(
        levelUpExplosionPrefab.get(), h.transform()->position(), engine::Quaternion::identity());
    if (rings) {
      // Parented to the hero, so the rings move with him while they play.
      rings->transform()->SetParent(h.transform());
      if (auto* explosion = rings->GetComponent<SoulLevelUpExplosion>()) explosion->Init(&h);
    }
  }
  if (h.soulDust) h.soulDust->Emit(kLevelUpDustParticles);

  // The hint and the delayed voice line need a new group to spend and a living hero to spend it.
  if (madeGroup && h.isAlive) {
    ShowObjective(h, LanguageManager::GetString("Soul_ToSpendYourSoulsFindAStatue"));
    if (h.ui && h.ui->collectablesText) {
      h.ui->collectablesText->FadeOutInstructionLater(kStatueHintSeconds);
    }
    h.Invoke("PlaySoulsAreMaxedOutAudio", kSoulsMaxedOutVoiceDelay);
  }
  // The town merchant restocks when he is next switched on.
  if (ui && ui->gameInfo && !ui->gameInfo->heroes.empty()) {
    Hero* first = ui->gameInfo->heroes.front().get();
    if (first && first->homeTownMerchant) first->homeTownMerchant->needToReinit = true;
  }
}

// A soul without a marker gets one with its type and pool filled in before AddToPool is called on
// it. The marker stays on the object, so the next return finds it.
void Soul::ReturnToPool() {
  auto* marker = GetComponent<PooledObject>();
  if (!marker) {
    marker = gameObject()->AddComponent<PooledObject>();
    marker->type = PooledObjectType::Soul;
    marker->poolManager = PoolManager::Global;
  }
  marker->AddToPool();
}

void Soul::DumpFields(engine::Fields& fields) const {
  fields.Add("speed", speed);
}

}  // namespace game
