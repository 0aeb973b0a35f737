/*
 * Gives a ghost a short talk drawn at random from a table keyed by the kind of room, and removes
 * her once she has been heard. Init sets things up in a fixed order: the hero, the lines, the heal
 * on the last line, then activation. Being disabled and going out of view both lead to
 * LeaveIfDone, which acts only when hasBeenTalkedTo is set.
 */
#include "game/story/QuestGiverApparition.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"
#include "game/story/HealHero.h"

namespace game {
namespace {

using LineSet = std::vector<LineOf>;

struct RoomLines {
  LevelCreatorRoomPrefab kind;
  // Localised sets by string ID, or the game's own English.
  bool english;
  // Each set is one whole talk in speaking order, and each line pairs its text or ID with a number
  // of vocal plays. An entry needs at least one set, since one is picked by index.
  std::vector<LineSet> sets;
};

// Her line sets by the kind of room; the sets of one kind are equally likely.
const std::vector<RoomLines>& Table() {
  // Built on the first call and kept for the rest of the program, so references into it stay
  // valid.
  static const std::vector<RoomLines> table = {
      {LevelCreatorRoomPrefab::HydraLair,
       false,
       {{{"Apparition_Hydra_A_1", 3},
         {"Apparition_Hydra_A_2", 9},
         {"Apparition_Hydra_A_3", 10},
         {"Apparition_Hydra_A_4", 8}},
        {{"Apparition_Hydra_B_1", 7},
         {"Apparition_Hydra_B_2", 7},
         {"Apparition_Hydra_B_3", 8},
         {"Apparition_Hydra_B_4", 7}}}},
      {LevelCreatorRoomPrefab::CTF,
       false,
       {{{"Apparition_CTF_A_1", 4}, {"Apparition_CTF_A_2", 7}, {"Apparition_CTF_A_3", 5}},
        {{"Apparition_CTF_B_1", 5}, {"Apparition_CTF_B_2", 6}, {"Apparition_CTF_B_3", 10}}}},
      {LevelCreatorRoomPrefab::DidorLair,
       false,
       {{{"Apparition_Didor_A_1", 4},
         {"Apparition_Didor_A_2", 5},
         {"Apparition_Didor_A_3", 2},
         {"Apparition_Didor_A_4", 7}},
        {{"Apparition_Didor_B_1", 4},
         {"Apparition_Didor_B_2", 5},
         {"Apparition_Didor_B_3", 7},
         {"Apparition_Didor_B_4", 4}}}},
      {LevelCreatorRoomPrefab::ScreenShotSaturday,
       false,
       {{{"Apparition_DoubleTrouble_A_1", 2},
         {"Apparition_DoubleTrouble_A_2", 4},
         {"Apparition_DoubleTrouble_A_3", 12}},
        {{"Apparition_DoubleTrouble_B_1", 1},
         {"Apparition_DoubleTrouble_B_2", 2},
         {"Apparition_DoubleTrouble_B_3", 11}}}},
      {LevelCreatorRoomPrefab::TimeFlux,
       false,
       {{{"Apparition_TimeFlux_A_1", 7},
         {"Apparition_TimeFlux_A_2", 11},
         {"Apparition_TimeFlux_A_3", 6}},
        {{"Apparition_TimeFlux_B_1", 1},
         {"Apparition_TimeFlux_B_2", 5},
         {"Apparition_TimeFlux_B_3", 6}}}},
      {LevelCreatorRoomPrefab::Vials,
       false,
       {{{"Apparition_Vials_A_1", 8}, {"Apparition_Vials_A_2", 7}, {"Apparition_Vials_A_3", 9}},
        {{"Apparition_Vials_B_1", 1},
         {"Apparition_Vials_B_2", 5},
         {"Apparition_Vials_B_3", 10},
         {"Apparition_Vials_B_4", 7}},
        {{"Apparition_Vials_C_1", 3},
         {"Apparition_Vials_C_2", 2},
         {"Apparition_Vials_C_3", 5},
         {"Apparition_Vials_C_4", 3}}}},
      {LevelCreatorRoomPrefab::AttackOfTheZaeries,
       true,
       {{{"Are you seriously standing still in this room?", 7},
         {"You should be jumping around like a madman.", 7},
         {"Go; slay my little zaeries if you please...", 7}},
        {{"Why aren't you jumping?", 3},
         {"You're standing there like a fool.", 5},
         {"C'mon, hop back to it. I'll see you later.", 8}},
        {{"The floor isn't quite lava, but it's close enough.", 8},
         {"Keep moving if you know what's good for you...", 9}}}},
  };
  return table;
}

// Prefers the room found on the current level container. It falls back to the room due to be
// created when there is no container or the container has no room component, and may return null.
const LevelCreatorRoom* RoomBeingBuilt() {
  const LevelCreator* lc = LevelCreator::GetLevelCreator();
  if (!lc) return nullptr;
  if (lc->currentLevelContainer) {
    if (auto* room = lc->currentLevelContainer->GetComponent<LevelCreatorRoom>()) return room;
  }
  return lc->roomToCreate.get();
}

}  // namespace

void QuestGiverApparition::Init(Hero* newHero) {
  hero = newHero;
  conversation_lines::TurnToHero(*transform(), conversation.get(), newHero);
  // Needs the hero stored above, because the picked lines are made to look at him.
  PickLinesForRoom();
  // Attached after the picking: a heal put on an earlier line would be lost when the sentences are
  // cleared. If no set was picked, it goes on the template's last line.
  if (conversation) conversation_lines::AttachToLastLine(*conversation, healHero.get());
  // Activated last, so her lines and heal are already in place when she appears.
  gameObject()->SetActive(true);
}

void QuestGiverApparition::PickLinesForRoom() {
  const LevelCreatorRoom* room = RoomBeingBuilt();
  if (!room || !conversation) return;
  for (const RoomLines& entry : Table()) {
    // The first entry of a matching kind wins and ends the search, so a second entry for that kind
    // would never be used; further variants belong in its sets.
    if (entry.kind != room->prefab) continue;
    // The upper bound is excluded, so the three Vials sets give Range(0, 3), an index of 0, 1 or
    // 2.
    const LineSet& set = entry.sets[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(entry.sets.size())))];
    // Cleared only after a match, so the template's lines survive in other rooms.
    conversation->sentences.clear();
    if (entry.english) {
      conversation_lines::SayEnglish(*conversation, talkingPoint.get(), set);
    } else {
      conversation_lines::Say(*conversation, talkingPoint.get(), set);
    }
    // Runs after the lines are added because the target is stored on each sentence. Without a hero
    // the sentences keep the target they were made with.
    for (ConversationSentence& line : conversation->sentences) {
      if (hero) line.lookAtTarget = hero->gameObject();
    }
    return;
  }
  // A room kind without a set keeps the template's lines.
}

void QuestGiverApparition::ResetConversation() {
  if (conversation) conversation_lines::Reset(*conversation);
}

void QuestGiverApparition::PrepForBiggunsBeatdown() {
  ResetConversation();
  if (!conversation) return;
  conversation_lines::SayEnglish(*conversation, talkingPoint.get(),
                                 {{"Oh no, no, no!", 3},
                                  {"Stop it, both of you!", 4},
                                  {"Leave Ve Zavizaz alone!", 3},
                                  {"Somebody help me, please!", 4},
                                  {"Quick, unlock this cage with a key!", 6}});
}

void QuestGiverApparition::OnEnable() {
  if (conversation) {
    // The mark is dropped at every enabling, even if the template asks for it; the check that
    // follows acts on the new value.
    conversation->isImportant = false;
    conversation->CheckForImportance();
  }
}

void QuestGiverApparition::LeaveIfDone() {
  // Until she has been heard, leaving the view or being disabled does not remove her, so a hero
  // can walk off and come back.
  if (hasBeenTalkedTo) engine::Object::Destroy(gameObject());
}

void QuestGiverApparition::OnDisable() {
  LeaveIfDone();
}

void QuestGiverApparition::OnBecameInvisible() {
  LeaveIfDone();
}

ConversationSentence QuestGiverApparition::CreateSentence(int vocalPlays,
                                                          const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

void QuestGiverApparition::DumpFields(engine::Fields& fields) const {
  fields.Add("hasBeenTalkedTo", hasBeenTalkedTo);
}

}  // namespace game
