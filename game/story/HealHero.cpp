/*
 * Gives a hurt party a super heart during a talk and then moves the talk on. ExecuteEvent decides
 * whether a heart is due and schedules Finish in either case, so the conversation continues
 * without one too. For the ghost's line, Finish also sends her off before resuming.
 */
#include "game/story/HealHero.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Heart.h"
#include "game/story/Conversation.h"
#include "game/story/QuestGiverApparition.h"

namespace game {
namespace {

// The heart is taken out of sight, so it never shows where the pool leaves it.
const engine::Vector3 kOutOfSight{-1000.0f, -1000.0f, 0.0f};

bool AchievementServicePresent(const MyUI* ui) {
  return (ui && ui->steamManager) ||
         engine::GameObject::FindWithTag(tags::kLocalAchievementManager);
}

bool InOneHundredHealthChallenge() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager && manager->currentChallenge.type == ChallengeType::OneHundredHealthChallenge;
}

}  // namespace

void HealHero::ExecuteEvent(Hero* commandingHero) {
  hero = commandingHero;
  // Without a global GameInfo nobody counts as hurt, and no heart is given.
  const bool someoneHurt = GameInfo::global && GameInfo::global->SomeoneIsInjured();
  if (!InOneHundredHealthChallenge() && someoneHurt) {
    GiveSuperHeart(commandingHero);
  }
  Invoke("Finish", kFinishDelay);
}

void HealHero::Finish() {
  engine::Transform* parent = transform()->parent();
  // Expects this object under the one that holds the talk's collider, and that one under the
  // ghost. If the grandparent is no ghost, the collider is still switched off but the rest is
  // skipped.
  if (isForApparition && parent) {
    if (auto* talk = parent->gameObject()->GetComponent<engine::Collider2D>()) {
      talk->SetEnabled(false);
    }
    engine::Transform* grandparent = parent->parent();
    auto* ghost =
        grandparent ? grandparent->gameObject()->GetComponent<QuestGiverApparition>() : nullptr;
    if (ghost) {
      ghost->hasBeenTalkedTo = true;
      if (auto* body = ghost->GetComponent<engine::Rigidbody2D>()) {
        // A negative scale turns gravity upward, so she rises.
        body->SetGravityScale(kApparitionGravityScale);
      }
      if (auto* box = ghost->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
      VolumeManager::PlaySoundEffectThrough(nullptr, ghost->fadeSound.get());
    }
  }
  // The hero's current conversation comes first; the one on the parent serves when there is no
  // hero or he has none.
  Conversation* talk = hero ? hero->currentConversation.get() : nullptr;
  if (!talk && parent) talk = parent->gameObject()->GetComponent<Conversation>();
  ResumeConversation(talk);
}

const engine::MethodTable& HealHero::Methods() const {
  static const engine::MethodTable table{engine::Method("Finish", &HealHero::Finish)};
  return table;
}

void HealHero::GiveSuperHeart(Hero* hero) {
  if (!hero) return;
  MyUI* ui = UIOf(hero);
  // Health is read before the heart is placed, because the healing would hide that he was down to
  // 1.
  if (AchievementServicePresent(ui) && !DevConsole::CheatsUsed(ui) && hero->health == 1 && ui &&
      ui->achievementHelper) {
    ui->achievementHelper->SendMessage("HealPlease");
  }
  PoolManager* pools = ui && ui->poolManager ? ui->poolManager.get() : PoolManager::Global.get();
  Heart* heart = pools ? pools->PutHeartAtPosition(kOutOfSight) : nullptr;
  if (!heart) return;
  // The heart is set up while still far away and moved onto the hero last, so he can't touch it
  // before it is marked as a super heart.
  if (heart->physicalCircleCollider) heart->physicalCircleCollider->SetEnabled(false);
  heart->isSuperHeart = true;
  heart->transform()->SetPosition(hero->transform()->position());
}

}  // namespace game
