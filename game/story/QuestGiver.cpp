/*
 * Chooses what a town character says to the hero, and runs her leap out of a cage. A talk enters
 * through PrepareForTalk, which hands over to one of the Prep methods; these reset the
 * conversation and then add lines, hanging a heal or an award of souls on the line added last, so
 * the order of those calls matters. hasIntroducedHerself carries over between enabling, talks and
 * the flag turn-in. The escape has two halves, EscapeFromCage and a delayed LandFromCage, and the
 * landing leaves behind a component that turns the next talk into a scene.
 */
#include "game/story/QuestGiver.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameInfo.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/FlagBanner.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/MrBiggunsWeapon.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/story/AwardSouls.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"
#include "game/story/HealHero.h"
#include "game/story/LadyAMournsBiggunsCC.h"

namespace game {
namespace {

// A null hero, a hero without an inventory and an empty hand all answer false, so callers need no
// checks of their own. The test is a plain function pointer, so a lambda passed here cannot
// capture anything.
bool EquippedHas(const Hero* hero, bool (*test)(const InventoryItem&)) {
  const InventoryItem* item =
      hero && hero->inventory ? hero->inventory->equippedItem.get() : nullptr;
  return item && test(*item);
}

bool HoldsFlag(const Hero* hero) {
  return EquippedHas(
      hero, [](const InventoryItem& item) { return item.GetComponent<FlagBanner>() != nullptr; });
}

// Picks between singular and plural wording; without game info a single hero is assumed.
bool OneHero() {
  return !GameInfo::global || GameInfo::global->heroes.size() == 1;
}

bool SomeoneIsInjured() {
  return GameInfo::global && GameInfo::global->SomeoneIsInjured();
}

HomeTownManager* StoryOf(const Hero* hero) {
  const MyUI* ui = UIOf(hero);
  return ui ? ui->homeTownManager.get() : nullptr;
}

void SetTalkColliderEnabled(Conversation* conversation, bool on) {
  if (!conversation) return;
  if (auto* talk = conversation->GetComponent<engine::Collider2D>()) talk->SetEnabled(on);
}

}  // namespace

void QuestGiver::Init(Hero* newHero) {
  // The hero is stored before the object is activated, because OnEnable looks at his equipped item
  // for the flag.
  hero = newHero;
  conversation_lines::TurnToHero(*transform(), conversation.get(), newHero);
  gameObject()->SetActive(true);
}

// For example, 1 room created in this run plus 2 cleared before it gives 3, which meets both
// introduction thresholds. Without a level creator the count is 0 and meets neither.
int QuestGiver::RoomsCounted() const {
  const LevelCreator* lc = LevelCreator::GetLevelCreator();
  if (!lc) return 0;
  return static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame;
}

bool QuestGiver::HeroCarriesTheCat() const {
  return EquippedHas(hero.get(), [](const InventoryItem& item) {
    return item.GetComponent<MrBiggunsWeapon>() != nullptr;
  });
}

void QuestGiver::OnEnable() {
  // The flag is tested first and ends the method: its turn-in marks the talk as important, and the
  // room check below would clear that again.
  if (HoldsFlag(hero.get())) {
    PrepForFlagTurnIn();
    return;
  }
  // A fresh game's first town keeps the mark her template asks for.
  if (RoomsCounted() >= kRoomsIntroducedAtEnable) {
    hasIntroducedHerself = true;
    if (conversation) {
      conversation->isImportant = false;
      conversation->CheckForImportance();
    }
  }
}

bool QuestGiver::PrepareForTalk(Hero* talker) {
  // The component is added on landing, so its presence alone records that she is back from the
  // cage. It outranks the flag and all her other lines.
  if (auto* farewell = GetComponent<LadyAMournsBiggunsCC>()) {
    if (conversation) {
      conversation->isImportant = false;
      conversation->CheckForImportance();
    }
    // No lines follow this path, so the hero must not be left holding a conversation.
    if (talker) talker->currentConversation = nullptr;
    // LandFromCage adds the component disabled; it is enabled just before its scene starts.
    farewell->SetEnabled(true);
    farewell->StartScene(talker);
    return false;
  }
  if (HoldsFlag(talker)) {
    PrepForFlagTurnIn();
    return true;
  }
  // With 2 rooms counted and the flag still unset she introduces herself here; with 3 she goes
  // straight to the healing lines.
  if (!hasIntroducedHerself && RoomsCounted() >= kRoomsIntroducedAtTalk) {
    hasIntroducedHerself = true;
  }
  if (hasIntroducedHerself) {
    PrepForHealing();
  } else {
    PrepForIntroduction();
  }
  return true;
}

void QuestGiver::Say(int vocalPlays, const char* stringId) {
  if (conversation)
    conversation_lines::Say(*conversation, talkingPoint.get(), {{stringId, vocalPlays}});
}

void QuestGiver::PrepForIntroduction() {
  ResetConversation();
  // Set when the lines are prepared, not when they have been spoken, so a talk that is cut short
  // still counts as her introduction.
  hasIntroducedHerself = true;
  if (!conversation) return;
  // A hero holding the cat hears about the cat instead of the greeting, and she counts as
  // introduced all the same.
  if (HeroCarriesTheCat()) {
    conversation_lines::Say(
        *conversation, talkingPoint.get(),
        {{"Ashcrondel_PleaseTakeGoodCareOfMrBigguns", 8}, {"Ashcrondel_PlentyOfKeys", 10}});
    return;
  }
  Say(2, OneHero() ? "Ashcrondel_GreetingsHero" : "Ashcrondel_GreetingsHeroes");
  conversation_lines::Say(*conversation, talkingPoint.get(),
                          {{"Ashcrondel_IAmLadyAshcrondel", 3},
                           {"Ashcrondel_IHaveCreatedANewDungeon", 5},
                           {"Ashcrondel_VentureOut", 5},
                           {"Ashcrondel_IfYouEverNeedAHeal", 5}});
}

void QuestGiver::PrepForHealing() {
  ResetConversation();
  if (!conversation) return;
  const bool cat = HeroCarriesTheCat();
  // With nobody hurt the talk is words only: no heal is attached to either pair of lines.
  if (!SomeoneIsInjured()) {
    if (cat) {
      conversation_lines::Say(
          *conversation, talkingPoint.get(),
          {{"Ashcrondel_PleaseTakeGoodCareOfMrBigguns", 8}, {"Ashcrondel_PlentyOfKeys", 10}});
    } else {
      conversation_lines::Say(
          *conversation, talkingPoint.get(),
          {{"Ashcrondel_HowGoesTheDungeoneering", 3}, {"Ashcrondel_LetMeKnowIfYouNeedAHeal", 5}});
    }
    return;
  }
  // The cat takes precedence over party size, so a party whose talker holds it hears the cat
  // question rather than the plural line.
  Say(2, cat         ? "Ashcrondel_IsMrBiggunsOkay"
         : OneHero() ? "Ashcrondel_YouLookInjured"
                     : "Ashcrondel_YourPartyLooksInjured");
  const Punishments* punishments = Punisher::RunPunishmentsOf(hero.get());
  const ChallengeManager* challenges = ChallengeManager::Get();
  // Both refusals keep the opening line but attach no heal. The punishment is tested before the
  // challenge, so only its reason is given when both apply.
  if (punishments && punishments->NoHealingFromLadyAshcrondel()) {
    conversation_lines::Say(
        *conversation, talkingPoint.get(),
        {{"Ashcrondel_ButThePunisherInstructedMe", 7}, {"Ashcrondel_NoHealsForYou_Exclaim", 4}});
  } else if (challenges &&
             challenges->currentChallenge.type == ChallengeType::OneHundredHealthChallenge) {
    conversation_lines::Say(
        *conversation, talkingPoint.get(),
        {{"Ashcrondel_ButBecause100HealthChallenge", 7}, {"Ashcrondel_NoHealsForYou_Period", 4}});
  } else {
    Say(4, "Ashcrondel_LetMeHealYourWounds");
    // Must directly follow the line it belongs to; a line added in between would carry the heal
    // instead.
    conversation_lines::AttachToLastLine(*conversation, healHero.get());
  }
}

void QuestGiver::PrepForFlagTurnIn() {
  ResetConversation();
  hasIntroducedHerself = true;
  if (!conversation) return;
  Say(5, "Ashcrondel_YouveRetrievedMyCursedFlag");
  // The upper bound of an integer range is excluded, hence the + 1: Range(4, 33) can give 32 but
  // not 33.
  const int souls = engine::Random::Range(kMinFlagSouls, kMaxFlagSouls + 1);
  std::string reward = ReplaceAll(LanguageManager::GetString("Ashcrondel_InReturnXSouls"),
                                  "%NUMBER%", std::to_string(souls));
  // In Russian the noun changes its form with the number before it, so the word is chosen from the
  // count as well.
  if (LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian) {
    reward = ReplaceAll(std::move(reward), "%RUSSIAN_SOUL%",
                        LanguageManager::GetRussianSoulStringFromSouls(souls));
  }
  // Pushed directly because Say takes string IDs, while this text has already been looked up and
  // filled in.
  conversation->sentences.push_back(CreateSentence(6, reward));
  // The same roll goes into the text and the award, so she pays the number she names.
  if (awardSouls) awardSouls->soulsToAward = souls;
  conversation_lines::AttachToLastLine(*conversation, awardSouls.get());
  // Looks at this hero's own health, unlike the healing talk, which asks whether someone is
  // injured. The heal goes on the offer, not on the closing line.
  if (hero && hero->health < hero->maxHealth) {
    Say(5, "Ashcrondel_OhLetMeHealYouAsWell");
    conversation_lines::AttachToLastLine(*conversation, healHero.get());
    Say(2, "Ashcrondel_YoureWelcome");
  }
  conversation->isImportant = true;
  conversation->CheckForImportance();
}

void QuestGiver::PrepForBiggunsBeatdown() {
  ResetConversation();
  if (!conversation) return;
  conversation_lines::Say(*conversation, talkingPoint.get(),
                          {{"Ashcrondel_Cage_1", 3},
                           {"Ashcrondel_Cage_2", 4},
                           {"Ashcrondel_Cage_3", 3},
                           {"Ashcrondel_Cage_4", 4},
                           {"Ashcrondel_Cage_5", 6}});
}

void QuestGiver::EscapeFromCage() {
  if (conversation) conversation->EndImmediately();
  // Switched off at once so that the trigger cannot free her again during the leap.
  if (cageUnlockTrigger) cageUnlockTrigger->SetActive(false);
  if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(gameObject());
  auto* body = GetComponent<engine::Rigidbody2D>();
  // Physics carries her through the leap, so she needs a body. Freezing and resetting the rotation
  // keeps her upright in flight.
  if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  transform()->SetRotation(engine::Quaternion::identity());
  // Facing the hero is suspended so that she can look towards her landing spot; LandFromCage turns
  // it back on.
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(false);
  if (auto* flipping = GetComponent<ObjectIsFlipping>()) {
    flipping->FlipTowardsX(cageEscapeLandingPosition.x);
  }
  // The launch is computed for the same flight time that delays LandFromCage below. Changing one
  // without the other would make her land too early or too late.
  const engine::Vector3 launch = BaseballGrenade::GetDesiredVelocity(
      transform()->position(), cageEscapeLandingPosition, kCageFlightSeconds);
  body->SetVelocity({launch.x, launch.y});
  if (cageUnlockSound) cageUnlockSound->Play();
  Invoke("LandFromCage", kCageFlightSeconds);
  if (HomeTownManager* story = StoryOf(hero.get())) {
    // The story changes at take-off, not on landing, so she already counts as free while in the
    // air.
    story->ladyAIsCaged = false;
    story->ladyAHasEscapedFromCage = true;
  }
}

void QuestGiver::LandFromCage() {
  if (landingSound) landingSound->Play();
  // Puts her exactly on the spot, whatever small error the simulated flight has left.
  transform()->SetPosition(cageEscapeLandingPosition);
  SetTalkColliderEnabled(conversation.get(), true);
  if (conversation) {
    conversation->isImportant = true;
    conversation->CheckForImportance();
  }
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(true);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  auto* farewell = gameObject()->AddComponent<LadyAMournsBiggunsCC>();
  // Kept disabled until a hero talks to her, when PrepareForTalk finds it and starts the scene.
  farewell->SetEnabled(false);
  farewell->ladyA = this;
}

void QuestGiver::ResetConversation() {
  if (conversation) conversation_lines::Reset(*conversation);
}

ConversationSentence QuestGiver::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

const engine::MethodTable& QuestGiver::Methods() const {
  // The delayed call in EscapeFromCage uses this name as text, so both strings must change
  // together.
  static const engine::MethodTable table{engine::Method("LandFromCage", &QuestGiver::LandFromCage)};
  return table;
}

void QuestGiver::DumpFields(engine::Fields& fields) const {
  fields.Add("hasIntroducedHerself", hasIntroducedHerself);
}

}  // namespace game
