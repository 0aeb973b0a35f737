#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/progression/Punishment.h"
#include "game/progression/Punishments.h"

namespace game {

class Conversation;
class Hero;
class MassiveGuiCategory;

// The home town character who hands out the run's punishments: his menu category has one row
// per punishment, and the choice is kept in the preference store for the next run.
class Punisher : public engine::Behaviour {
  ENGINE_COMPONENT(Punisher)

 public:
  // The category's title text and icon offsets, in pixels.
  static constexpr int kTitleTextXOffset = 44;
  static constexpr int kTitleIconXOffset = -4;

  engine::Ref<Hero> hero;
  engine::Ref<MassiveGuiCategory> punishmentsCat;
  // One entry per punishment, in type order; template data.
  std::vector<Punishment> punishments;
  // The run's record, asked by every rule that a punishment changes.
  Punishments finalPunishments;
  // The hex colour of the rows of punishments that are off.
  std::string deactivatedColor;
  engine::Sprite massiveGuiIconTexture;
  engine::Ref<Conversation> conversation;

  void Start() override;

  // Restores the stored choice and builds the menu category; the queries hold from then on.
  void Init(Hero* newHero);
  // His lines for the rest of the run, once the home town is left.
  void UpdateConversation();
  void UpdateBreadcrumb();
  // Takes the toggle off the rows once the run has left its first room or was restored.
  void UpdatePunishmentItems();
  // The run's punishments: those of the hero's town punisher (the scene's for a hero not yet
  // wired); none before the punisher is placed.
  static const Punishments* RunPunishmentsOf(const Hero* hero);
  // The row text of an entry: a green check mark before the name when it is on.
  static std::string RowName(const Punishment& entry);
};

}  // namespace game
