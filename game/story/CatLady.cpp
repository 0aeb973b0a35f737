/*
 * Chooses what the kitten lady says from the state of the town, the hero's equipped item and the
 * kittens in her basket. PrepConvo resets the conversation and fills it with one of five scripts.
 * The choice is made at that moment, so it has to be run again before a talk if any of these have
 * changed.
 */
#include "game/story/CatLady.h"

#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/MrBiggunsWeapon.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"

namespace game {

void CatLady::Awake() {
  // She faces left, toward the town below her.
  engine::Vector3 scale = transform()->localScale();
  // Only the sign of x changes, so her size is kept. A second flip would turn her back.
  scale.x = -scale.x;
  transform()->SetLocalScale(scale);
}

void CatLady::PrepConvo() {
  // A hero that is already set is kept; the lookup only fills an empty reference.
  if (!hero) hero = Hero::GetHero();
  ResetConversation();
  if (!conversation) return;
  const MyUI* ui = UIOf(hero.get());
  const HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr;
  // The lady is away while caged and also between her escape and her return home. Without a town
  // manager she counts as being at home.
  const bool ladyAway = story && (story->ladyAIsCaged || (story->ladyAHasEscapedFromCage &&
                                                          !story->ladyAHasReturnedHomeFromCage));
  const InventoryItem* item =
      hero && hero->inventory ? hero->inventory->equippedItem.get() : nullptr;
  const bool carriesCat = item && item->GetComponent<MrBiggunsWeapon>();
  // Without a basket the top row counts as full and the bottom row as empty. She then offers the
  // sacrifice when the lady is home, and says no kittens are left when the lady is away.
  const size_t top = basket ? basket->topRowKittens.size() : kTopRowSize;
  const size_t bottom = basket ? basket->bottomRowKittens.size() : 0;
  TalkingPoint* mouth = talkingPoint.get();
  // The order sets the priority: the lady's absence outranks the carried cat, which outranks the
  // number of kittens. Here the bottom row alone decides whether a kitten is left to sacrifice.
  if (ladyAway && bottom > 0) {
    conversation_lines::Say(*conversation, mouth,
                            {{"Dozevezer_AwwIsLadyAshcrondelNotHere", 8},
                             {"Dozevezer_YouCouldAlwaysSacrificeAKittenInstead", 6}});
  } else if (ladyAway) {
    conversation_lines::Say(*conversation, mouth,
                            {{"Dozevezer_AwwIsLadyAshcrondelNotHere", 8},
                             {"Dozevezer_AndTheresNoMoreKittensToSacrifice", 6},
                             {"Dozevezer_SuchAPity", 3}});
  } else if (carriesCat) {
    conversation_lines::Say(*conversation, mouth,
                            {{"Dozevezer_MrBiggunsSoGoodToSeeYou", 6},
                             {"Dozevezer_YourKittensAreSafeAndSoundUpHere", 10}});
  } else if (top >= kTopRowSize) {
    // A full row of 4 brings the offer; with 3 or fewer the talk falls through to the lines after
    // a sacrifice.
    conversation_lines::Say(*conversation, mouth,
                            {{"Dozevezer_LifeGettingYouDown", 3},
                             {"Dozevezer_DyingTooOften", 3},
                             {"Dozevezer_SacrificeAKittenForPlus10MaxHealth", 5},
                             {"Dozevezer_TheMoreYouKillTheEasier", 6},
                             {"Dozevezer_NoOneWillJudgeYouUpHere", 6},
                             {"Dozevezer_HoweverEachSacrificeWillDamnYou", 6},
                             {"Dozevezer_KeepThisInMind", 7},
                             {"Dozevezer_ForTheGreatestRewardThough", 6}});
  } else {
    conversation_lines::Say(*conversation, mouth,
                            {{"Dozevezer_ThatFeelsBetterDoesntIt", 4},
                             {"Dozevezer_YourSecretsSafeWithMe", 4},
                             {"Dozevezer_IllCleanTheMessUpLater", 5},
                             {"Dozevezer_KittensGoWellWithGarlic", 6}});
  }
}

void CatLady::ResetConversation() {
  if (conversation) conversation_lines::Reset(*conversation);
}

ConversationSentence CatLady::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

}  // namespace game
