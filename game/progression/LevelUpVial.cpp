/*
 * Runs a vial from idle to empty and then hands its reward to the hero who drank it. Consume
 * accepts a hero once, records the starting positions and enables the component; Update then steps
 * state through uncorking, lining up and inserting the straw, and three sips, with ssh timing each
 * step after the cork has popped. FinishDrink settles the reward by vialType, disables the
 * component and leaves the rest to methods called by name through Invoke. Meanwhile the hero's
 * drinkingVial points here, and the reward methods have to clear it at the end.
 */
#include "game/progression/LevelUpVial.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/FlagBanner.h"
#include "game/progression/LevelUpVialCork.h"

namespace game {
namespace {

constexpr float kTwoThirds = 0.66f;
constexpr float kOneThird = 0.33f;

void ShowLook(engine::GameObject* look, bool on) {
  if (look) look->SetActive(on);
}

void SetSortingLayer(engine::GameObject* go, const char* layer, int order) {
  if (auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) {
    sprite->SetSortingLayerName(layer);
    // A negative order leaves the renderer's present sorting order alone.
    if (order >= 0) sprite->SetSortingOrder(order);
  }
}

void NegateZRotation(engine::GameObject* go) {
  if (!go) return;
  engine::Vector3 euler = go->transform()->localEulerAngles();
  go->transform()->SetLocalEulerZ(-euler.z);
}

}  // namespace

void LevelUpVial::Start() {
  SetVialType(vialType);
}

void LevelUpVial::SetVialType(LevelUpVialType newType) {
  vialType = newType;
  struct Look {
    LevelUpVialType type;
    engine::Ref<engine::GameObject> LevelUpVial::*liquid;
    engine::Ref<engine::ParticleSystem> LevelUpVial::*bubbles;
  };
  // Pointers to members let one loop show the matching look and hide the other two.
  static constexpr Look kLooks[] = {
      {LevelUpVialType::MaxHealth, &LevelUpVial::liquidHearts, &LevelUpVial::heartBubbles},
      {LevelUpVialType::AttackPower, &LevelUpVial::liquidAttackPower,
       &LevelUpVial::attackPowerBubbles},
      {LevelUpVialType::Mystery, &LevelUpVial::liquidMystery, &LevelUpVial::mysteryBubbles},
  };
  for (const Look& look : kLooks) {
    const bool mine = look.type == newType;
    ShowLook((this->*look.liquid).get(), mine);
    if (engine::ParticleSystem* b = (this->*look.bubbles).get()) {
      b->gameObject()->SetActive(mine);
      // Emission is switched back on because the drinking sequence turns it off.
      if (mine) b->emission().enabled = true;
    }
    if (mine) {
      // The later steps work on liquid and bubbles without looking at the type, so both must
      // follow the choice made here.
      liquid = this->*look.liquid;
      bubbles = this->*look.bubbles;
    }
  }
}

void LevelUpVial::Consume(Hero* h) {
  // State leaves Idle below and is not set back, so a second call, by the same or another hero,
  // does nothing.
  if (!h || state != LevelUpVialState::Idle) return;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  state = LevelUpVialState::Uncorking;
  if (cork) {
    corkOrigPosition = cork->transform()->position();
    corkTargetPosition = corkOrigPosition + engine::Vector3(0.0f, kCorkTargetRise, 0.0f);
  }
  hero = h;
  h->drinkingVial = this;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
  // Taken before PopCork moves the straw to the hero; its height is where InsertingStraw ends.
  if (straw) strawOrigPosition = straw->transform()->position();
  if (liquid) liquidOrigScale = liquid->transform()->localScale().y;
  const float vialX = transform()->position().x;
  const float heroX = h->transform()->position().x;
  heroOrigX = heroX;
  // The hero stops on the side it came from: with a vial at 10 and a distance of 1, a hero at 8
  // goes to 9 and one at 12 to 11. An equal x counts as the right side.
  heroTargetX = heroX < vialX ? vialX - kDrinkingDistance : vialX + kDrinkingDistance;
  if (ObjectIsFlipping* flip = h->objectIsFlipping.get()) {
    if (heroX > vialX && h->FacesRight()) {
      flip->FlipToNegative();
    } else if (heroX < vialX && !h->FacesRight()) {
      flip->FlipToPositive();
    }
  }
  SetEnabled(true);
}

void LevelUpVial::PositionStrawTop() {
  if (strawTop && strawTopPoint) {
    strawTop->transform()->SetPosition(strawTopPoint->transform()->position());
  }
}

void LevelUpVial::NextStep(LevelUpVialState next, bool sip) {
  state = next;
  // Each step gets its own timer, so p runs from 0 to 1 again.
  ssh = SmoothStepHelper::CreateWithDuration(kStepSeconds);
  if (sip) Play(sippingSound.get());
}

void LevelUpVial::SetLiquidScale(float from, float to, float p) {
  if (!liquid) return;
  engine::Vector3 scale = liquid->transform()->localScale();
  scale.y = engine::Mathf::SmoothStep(from, to, p);
  liquid->transform()->SetLocalScale(scale);
}

// Runs in the single Uncorking frame: throws the cork, shows the straw at the hero and starts the
// timer that LiningUpStraw reads.
void LevelUpVial::PopCork(Hero& h) {
  const engine::Vector3 heroAt = h.transform()->position();
  if (cork) {
    const engine::Vector3 from = cork->transform()->position();
    const engine::Vector3 target =
        from + engine::Vector3(engine::Random::Range(-kCorkSpread, kCorkSpread), kCorkRise, 0.0f);
    const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(from, target, kCorkFlightSeconds);
    if (auto* corkPart = cork->GetComponent<LevelUpVialCork>()) corkPart->hero = &h;
    auto* body = cork->GetComponent<engine::Rigidbody2D>();
    if (!body) body = cork->AddComponent<engine::Rigidbody2D>();
    body->SetIsKinematic(false);
    body->SetAngularDrag(kCorkAngularDrag);
    body->SetInertia(kCorkInertia);
    body->SetVelocity({v.x, v.y});
    body->SetAngularVelocity(engine::Random::Range(-kCorkSpin, kCorkSpin));
    SetSortingLayer(cork.get(), "GroundObjects4", kCorkSortingOrder);
  }
  Play(corkPopSound.get());
  ssh = SmoothStepHelper::CreateWithDuration(kStepSeconds);
  if (straw) {
    straw->transform()->SetPosition(heroAt);
    // Mirrored for a hero on the right, before PositionStrawTop places the top on the tilted
    // straw.
    if (heroAt.x >= transform()->position().x) {
      NegateZRotation(straw.get());
      NegateZRotation(strawTop.get());
    }
  }
  PositionStrawTop();
  ShowLook(straw.get(), true);
  ShowLook(strawTop.get(), true);
  state = LevelUpVialState::LiningUpStraw;
}

void LevelUpVial::Update() {
  Hero* h = hero.get();
  if (!h || state == LevelUpVialState::Idle || hasBeenConsumed) return;
  // Uncorking ignores p and e: ssh is not started for this drink until PopCork does it.
  const float p = ssh.GetPercentage();
  const float e = engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  switch (state) {
    case LevelUpVialState::Uncorking:
      PopCork(*h);
      break;
    case LevelUpVialState::LiningUpStraw:
      if (straw && strawInsertionPoint) {
        straw->transform()->SetPosition(engine::Vector3::Lerp(
            h->transform()->position(), strawInsertionPoint->transform()->position(), e));
      }
      PositionStrawTop();
      if (h->drinkingVial) {
        engine::Vector3 at = h->transform()->position();
        // Takes p, not e, because SmoothStep does the easing itself and e would be eased twice.
        at.x = engine::Mathf::SmoothStep(heroOrigX, heroTargetX, p);
        h->transform()->SetPosition(at);
      }
      if (ssh.IsDone()) {
        SetSortingLayer(strawTop.get(), "GroundObjects3", -1);
        NextStep(LevelUpVialState::InsertingStraw, false);
      }
      break;
    case LevelUpVialState::InsertingStraw:
      if (straw && strawInsertionPoint) {
        engine::Vector3 at = straw->transform()->position();
        at.y = engine::Mathf::SmoothStep(strawInsertionPoint->transform()->position().y,
                                         strawOrigPosition.y, p);
        straw->transform()->SetPosition(at);
      }
      PositionStrawTop();
      if (ssh.IsDone()) {
        if (bubbles) bubbles->emission().enabled = false;
        NextStep(LevelUpVialState::Drinking1, true);
      }
      break;
    case LevelUpVialState::Drinking1:
      // The three sips join up: from a full scale of 1 the height goes to 0.66, then 0.33, then 0.
      SetLiquidScale(liquidOrigScale, kTwoThirds * liquidOrigScale, p);
      if (ssh.IsDone()) NextStep(LevelUpVialState::Drinking2, true);
      break;
    case LevelUpVialState::Drinking2:
      SetLiquidScale(kTwoThirds * liquidOrigScale, kOneThird * liquidOrigScale, p);
      if (ssh.IsDone()) NextStep(LevelUpVialState::Drinking3, true);
      break;
    case LevelUpVialState::Drinking3:
      SetLiquidScale(kOneThird * liquidOrigScale, 0.0f, p);
      if (ssh.IsDone()) FinishDrink(*h);
      break;
    case LevelUpVialState::Idle:
      break;
  }
}

// Runs at the end of the third sip. Attack and health amounts are rolled here but paid out later,
// point by point; the mystery upgrade is made at once and only its texts wait.
void LevelUpVial::FinishDrink(Hero& h) {
  SetSortingLayer(strawTop.get(), "GroundObjects3", -1);
  switch (vialType) {
    case LevelUpVialType::Mystery:
      // The vial raises one step however many soul groups the hero carries.
      heroOrigMysteryVialMultiplier = h.mysteryVialMultiplier;
      h.mysteryVialMultiplier = 1;
      mysteryMessages = h.passives.UpgradeRandomPassive();
      // Restored straight after the call, so the 1 holds for this upgrade alone.
      h.mysteryVialMultiplier = heroOrigMysteryVialMultiplier;
      Invoke("ShowMysteryMessages", kRewardDelay);
      break;
    case LevelUpVialType::AttackPower:
      // The + 1 counts on an upper bound that is left out, so that kMaxAttackPoints itself can
      // come up.
      damageToAdd = engine::Random::Range(kMinAttackPoints, kMaxAttackPoints + 1);
      heroOrigBaseDamage = h.baseDamage;
      // Kept for the log line, as damageToAdd will have been counted down to 0 by then: 10 plus a
      // roll of 4 gives 14, and 14 - 10 is reported.
      heroNewBaseDamage = heroOrigBaseDamage + damageToAdd;
      Invoke("IncreaseAttackPower", kRewardDelay);
      break;
    case LevelUpVialType::MaxHealth:
      healthPointsToAdd = engine::Random::Range(kMinHealthPoints, kMaxHealthPoints + 1);
      heroOrigMaxHealth = h.maxHealth;
      heroNewMaxHealth = heroOrigMaxHealth + healthPointsToAdd;
      Invoke("IncreaseMaxHealth", kRewardDelay);
      break;
  }
  // State stays at Drinking3, so this flag is what stops Update from finishing the drink again if
  // the component is enabled once more.
  hasBeenConsumed = true;
  SetEnabled(false);
}

// Gives one point per call and schedules itself until none are left, so a roll of 3 means three
// calls. A hero found dead is released and keeps the points already given, but gets no more, and
// neither the log line nor RespawnMobs follows.
void LevelUpVial::IncreaseMaxHealth() {
  Hero* h = hero.get();
  if (!h) return;
  if (!h->isAlive) {
    h->drinkingVial = nullptr;
    return;
  }
  h->maxHealth += 1;
  // Counted before health is overwritten: at 7 of 10 the maximum becomes 11 and 4 points are
  // recorded.
  if (h->stats) h->stats->healthRecovered += h->maxHealth - h->health;
  h->health = h->maxHealth;
  healthPointsToAdd -= 1;
  healthPointsAdded += 1;
  Play(h->maxHealthIncreaseSound.get());
  if (h->ui) h->ui->EmitMaxHealthIncreasedSparkles();
  ShowText("+1 " + LanguageManager::GetString("MassiveGui_MaxHealth_Caps"));
  if (healthPointsToAdd > 0) {
    Invoke("IncreaseMaxHealth", kPointInterval);
    return;
  }
  h->drinkingVial = nullptr;
  LogLine(ReplaceAll(LanguageManager::GetString("Vial_YouGainedXMaximumHealth"), "%NUMBER%",
                     std::to_string(heroNewMaxHealth - heroOrigMaxHealth)));
  Invoke("RespawnMobs", kRespawnDelay);
}

// Counts down like IncreaseMaxHealth, but the hero stays bound to the vial until
// HaveOldManTalkAboutAttackPower runs.
void LevelUpVial::IncreaseAttackPower() {
  Hero* h = hero.get();
  if (!h) return;
  if (!h->isAlive) {
    h->drinkingVial = nullptr;
    return;
  }
  h->baseDamage += 1;
  if (h->ui) h->ui->EmitAttackPowerIncreasedSparkles();
  Play(attackPowerIncreasedSound.get());
  ShowText("+1 " + LanguageManager::GetString("Vial_AttackPower"));
  damageToAdd -= 1;
  if (damageToAdd > 0) {
    Invoke("IncreaseAttackPower", kPointInterval);
    return;
  }
  Invoke("HaveOldManTalkAboutAttackPower", kTalkDelay);
  Invoke("RespawnMobs", kRespawnDelay);
}

// Despite its name, it releases the hero and writes the total gain to the combat log.
void LevelUpVial::HaveOldManTalkAboutAttackPower() {
  if (Hero* h = hero.get()) h->drinkingVial = nullptr;
  LogLine(ReplaceAll(LanguageManager::GetString("Vial_YouGainedXAttackPower"), "%NUMBER%",
                     std::to_string(heroNewBaseDamage - heroOrigBaseDamage)));
}

void LevelUpVial::ShowMysteryMessages() {
  // Text 0 is shown over the hero now; text 1 waits for the log.
  ShowText(mysteryMessages[0]);
  Play(mysteryUpgradeSound.get());
  Invoke("HaveOldManTalkAboutMysteryUprade", kMysteryTalkDelay);
  Invoke("RespawnMobs", kMysteryTalkDelay);
}

void LevelUpVial::HaveOldManTalkAboutMysteryUprade() {
  if (Hero* h = hero.get()) h->drinkingVial = nullptr;
  LogLine(mysteryMessages[1]);
}

void LevelUpVial::RespawnMobs() {
  FlagBanner::RespawnMobs(hero.get());
}

void LevelUpVial::Play(engine::AudioSource* source) const {
  const Hero* h = hero.get();
  VolumeManager::PlaySoundEffectThrough(h && h->ui ? h->ui->vm.get() : nullptr, source);
}

void LevelUpVial::ShowText(const std::string& text) const {
  Hero* h = hero.get();
  if (!h || text.empty()) return;
  const engine::GameObject* at = h->floatingTextSpawnPoint.get();
  FloatingText::CreateFloatingText(at ? at->transform()->position() : h->transform()->position(),
                                   text, engine::Color::white(),
                                   FloatingText::HealthReceivedFontSize, h);
}

// Skips empty text, so a missing message leaves no blank entry.
void LevelUpVial::LogLine(const std::string& text) const {
  const Hero* h = hero.get();
  if (h && h->ui && h->ui->combatLog && !text.empty()) h->ui->combatLog->AddEntry(text);
}

// The strings given to Invoke must match these entries exactly, including the spelling
// HaveOldManTalkAboutMysteryUprade.
const engine::MethodTable& LevelUpVial::Methods() const {
  static const engine::MethodTable table{
      engine::Method("IncreaseMaxHealth", &LevelUpVial::IncreaseMaxHealth),
      engine::Method("IncreaseAttackPower", &LevelUpVial::IncreaseAttackPower),
      engine::Method("ShowMysteryMessages", &LevelUpVial::ShowMysteryMessages),
      engine::Method("HaveOldManTalkAboutAttackPower",
                     &LevelUpVial::HaveOldManTalkAboutAttackPower),
      engine::Method("HaveOldManTalkAboutMysteryUprade",
                     &LevelUpVial::HaveOldManTalkAboutMysteryUprade),
      engine::Method("RespawnMobs", &LevelUpVial::RespawnMobs)};
  return table;
}

void LevelUpVial::DumpFields(engine::Fields& fields) const {
  fields.Add("vialType", static_cast<int>(vialType));
  fields.Add("state", static_cast<int>(state));
  fields.Add("hasBeenConsumed", hasBeenConsumed);
  // healthPointsAdded counts up while damageToAdd counts down, so after a fully paid attack vial
  // damageToAdd is 0.
  fields.Add("healthPointsAdded", static_cast<int>(healthPointsAdded));
  fields.Add("damageToAdd", static_cast<int>(damageToAdd));
}

}  // namespace game
