#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class QuestGiver;
class RhinoCat;

// The run's story flags; they live with the scene and are not saved with the run.
class HomeTownManager : public engine::Behaviour {
  ENGINE_COMPONENT(HomeTownManager)

 public:
  // The lady and the cat placed in the home town; either may be missing.
  engine::Ref<QuestGiver> ladyA;
  engine::Ref<RhinoCat> mrBigguns;
  // The home town's reveal shows or hides the two to match.
  bool showLadyA = true;
  bool showMrBigguns = true;
  bool biggunsNeedsLaxative = false;
  bool heroHasLaxativeForBigguns = false;
  bool biggunsIsDead = false;
  bool ladyAIsCaged = false;
  bool ladyAHasEscapedFromCage = false;
  bool ladyAHasReturnedHomeFromCage = false;
};

}  // namespace game
