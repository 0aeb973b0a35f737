#include "game/content/PunisherTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TemplatePaths.h"
#include "game/progression/Punisher.h"
#include "game/progression/PunishmentType.h"
#include "game/story/Conversation.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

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
constexpr float kMouthHeight = 1.6f;

engine::GameObject* BuildPunisher() {
  engine::GameObject* root = engine::GameObject::Create("Punisher");
  root->SetTag("NPC");
  root->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::RoundedRectangle({0.9f, 1.8f}, 0.25f, engine::Color::FromBytes(64, 16, 24))
          .WithPivot({0.5f, 0.0f})
          .Named("Punisher"));
  engine::GameObject* mouth = engine::GameObject::Create("TalkingPoint", root);
  mouth->transform()->SetLocalPosition({0.0f, kMouthHeight, 0.0f});
  auto* talkingPoint = mouth->AddComponent<TalkingPoint>();

  auto* conversation = root->AddComponent<Conversation>();
  conversation->sentences.resize(2);
  for (ConversationSentence& sentence : conversation->sentences) {
    sentence.talkingPoint = talkingPoint;
  }

  auto* punisher = root->AddComponent<Punisher>();
  for (const Entry& e : kPunishments) {
    Punishment entry;
    entry.type = e.type;
    entry.prefName = e.prefName;
    punisher->punishments.push_back(entry);
  }
  punisher->finalPunishments.punisher = punisher;
  punisher->deactivatedColor = kDeactivatedColor;
  punisher->massiveGuiIconTexture =
      engine::Sprite::Triangle({1.0f, 1.0f}, engine::Color::FromBytes(200, 30, 40))
          .Named("PunisherIcon");
  punisher->conversation = conversation;
  return root;
}

}  // namespace

void RegisterPunisherTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kPunisher, BuildPunisher);
}

}  // namespace game
