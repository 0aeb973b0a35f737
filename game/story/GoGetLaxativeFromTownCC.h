#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class ExclamationMark;
class QuestGiver;
class RhinoCat;

// The caged lady's scene that sends the hero home for a laxative for her cat.
class GoGetLaxativeFromTownCC : public CutsceneController {
  ENGINE_COMPONENT(GoGetLaxativeFromTownCC)

 public:
  engine::Ref<QuestGiver> ladyA;
  engine::Ref<RhinoCat> mrBigguns;
  engine::Ref<engine::GameObject> humanCage;
  engine::Ref<engine::GameObject> leaperGibs;
  engine::Ref<ExclamationMark> exclamationMark;
  // Where the hero walks in to start the scene.
  engine::Ref<engine::GameObject> trigger;
};

}  // namespace game
