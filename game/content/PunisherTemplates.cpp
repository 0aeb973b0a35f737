/*
 * Builds the Punisher as one object tree and registers the builder under his template path. The
 * root carries his look, his NPC name and the Punisher component, which is filled from a constant
 * table of punishment types and preference names. A talking point feeds a conversation, and the
 * conversation's ending points back to the Punisher, so talk leads on to his punishments. The
 * parts are linked by raw pointers, so each must exist before the next one takes it: talking
 * point, conversation, Punisher, ending.
 */
#include "game/content/PunisherTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/progression/Punisher.h"
#include "game/progression/PunishmentType.h"
#include "game/story/Conversation.h"
#include "game/story/NPC.h"
#include "game/story/ShowPunishments.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

// One table row, holding just the two values that differ between punishments. Plain literals let
// the whole table be constexpr; BuildPunisher turns each row into a Punishment.
struct Entry {
  PunishmentType type;
  const char* prefName;
};

// In type order: the menu lists them so.
constexpr Entry kPunishments[] = {
    {PunishmentType::EnemiesAttackTwiceAsFast, "punishment_enemiesAttackTwiceAsFast"},
    {PunishmentType::EnemiesDealDoubleDamage, "punishment_enemiesDealDoubleDamage"},
    {PunishmentType::HealthRegenIsNulled, "punishment_healthRegenIsNulled"},
    {PunishmentType::ItemRaritiesForcedToBasic, "punishment_itemRaritiesForcedToBasic"},
    {PunishmentType::NoAntiStunPotions, "punishment_noAntiStunPotions"},
    {PunishmentType::NoHealingPotions, "punishment_noHealingPotions"},
    {PunishmentType::NoCoinsFromSlainEnemies, "punishment_noCoinsFromSlainEnemies"},
    {PunishmentType::NoHealingFromLadyAshcrondel, "punishment_noHealingFromLadyAshcrondel"},
    {PunishmentType::NoHealthGlobesFromSlainEnemies, "punishment_noHealthGlobesFromSlainEnemies"},
    {PunishmentType::NoHeartsFromSlainEnemies, "punishment_noHeartsFromSlainEnemies"},
    {PunishmentType::NoMerchants, "punishment_noMerchants"},
    {PunishmentType::NoTreasureChests, "punishment_noTreasureChests"},
    {PunishmentType::ResistancesAreNulled, "punishment_resistancesAreNulled"},
    {PunishmentType::RoomsContainDoubleEnemies, "punishment_roomsContainDoubleEnemies"},
    {PunishmentType::NoRedLevelUpVials, "punishment_noRedLevelUpVials"},
    {PunishmentType::NoGreenLevelUpVials, "punishment_noGreenLevelUpVials"},
    {PunishmentType::NoPurpleLevelUpVials, "punishment_noPurpleLevelUpVials"},
};

// Rows of punishments that are off are greyed; colour chosen.
constexpr const char* kDeactivatedColor = "#8c8c8c";
// Where his speech hangs over his head; chosen to sit above the hood.
// Over the top of the head, where a speech bubble starts.
constexpr float kMouthHeight = 1.85f;
// A hero this close to him can talk; his voice is low. Both chosen.
constexpr float kTalkRadius = 1.5f;
constexpr float kVoiceFrequency = 140.0f;
// His two home-town lines, each with its voice blips.
constexpr size_t kHomeTownLines = 2;
constexpr int kHomeTownVocalPlays = 6;

engine::GameObject* BuildPunisher() {
  engine::GameObject* root = engine::GameObject::Create("Punisher");
  root->SetTag(tags::kNPC);
  // The pivot is the middle of the bottom edge, so the root's position is where his feet stand.
  // The body then reaches from 0 to 1.8, and kMouthHeight at 1.85 lies just above it.
  root->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::RoundedRectangle({0.9f, 1.8f}, 0.25f, engine::Color::FromBytes(64, 16, 24))
          .WithPivot({0.5f, 0.0f})
          .Named("Punisher"));
  root->AddComponent<NPC>()->npcName = "The Punisher";
  TalkingPoint* talkingPoint = MakeTalkingPoint(root, {0.0f, kMouthHeight, 0.0f}, kVoiceFrequency);
  Conversation* conversation =
      MakeConversation(root, "Punisher", talkingPoint, kHomeTownLines, kHomeTownVocalPlays);
  // Raised by half its radius: with 1.5 the centre is at 0.75, so the circle spans heights -0.75
  // to 2.25 and covers him from feet to head.
  Circle(conversation->gameObject(), kTalkRadius, true)->SetOffset({0.0f, kTalkRadius * 0.5f});

  auto* punisher = root->AddComponent<Punisher>();
  for (const Entry& e : kPunishments) {
    // A fresh entry for each row, so whatever the table doesn't set keeps its default. Rows are
    // appended in table order, which is therefore the list's order.
    Punishment entry;
    entry.type = e.type;
    entry.prefName = e.prefName;
    punisher->punishments.push_back(entry);
  }
  // The nested member needs its own pointer back to the component that holds it.
  punisher->finalPunishments.punisher = punisher;
  punisher->deactivatedColor = kDeactivatedColor;
  punisher->massiveGuiIconTexture =
      engine::Sprite::Triangle({1.0f, 1.0f}, engine::Color::FromBytes(200, 30, 40))
          .Named("PunisherIcon");
  punisher->conversation = conversation;
  // The ending sits on the conversation's own object and is linked both ways: it knows the
  // Punisher, and the conversation knows it.
  auto* ending = conversation->gameObject()->AddComponent<ShowPunishments>();
  ending->punisher = punisher;
  conversation->ending = ending;
  return root;
}

}  // namespace

void RegisterPunisherTemplates(engine::Engine& engine) {
  // Hands over the builder function, not a finished object.
  engine.resources().RegisterTemplate(templates::kPunisher, BuildPunisher);
}

}  // namespace game
