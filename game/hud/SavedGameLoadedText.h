#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
class ScreenText;
}

namespace game {

// A short notice that shows its message when its object is switched on, then fades it out
// and switches itself off: the notice that a saved run was restored, the store notice, and
// the notice of a save file that cannot be kept up to date.
class SavedGameLoadedText : public engine::Behaviour {
  ENGINE_COMPONENT(SavedGameLoadedText)

 public:
  SmoothStepHelperRealTime ssh;
  // Scene data, in seconds.
  float delayBeforeFadingOut = 3.0f;
  float fadeDuration = 1.0f;
  bool isFading = false;
  engine::Ref<engine::ScreenText> text;
  // Scene data: true on the store-connection notice.
  bool loadSteamWarningText = false;
  // Scene data: true on the save-file notice, whose text is the storage layer's news.
  bool loadStorageWarningText = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  // Called by name.
  void BeginFadingOut();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
