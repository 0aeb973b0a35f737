#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/FontWarmup.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
struct TextLayout;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LocalAchievementManager;

// Announces newly earned achievements: slides in from the top, holds each queued one in turn,
// slides out. Timed on real time so that it also runs while the game is paused.
class LocalAchievementBanner : public engine::Behaviour {
  ENGINE_COMPONENT(LocalAchievementBanner)

 public:
  // Anchored heights of the banner out of sight above the screen and on show.
  static constexpr float kHiddenY = 160.0f;
  static constexpr float kShownY = -15.0f;

  engine::Ref<LocalAchievementManager> localAchievementManager;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::UIText> text;
  engine::Ref<engine::UIImage> image;
  float slideDuration = 0.5f;
  float displayDuration = 3.0f;
  SmoothStepHelperRealTime ssh;
  // -1 hidden, 0 sliding in, 1 showing, 2 sliding out.
  int phase = -1;

  // Starts announcing the queue, unless an announcement is already on.
  void Show();
  // Puts the next queued achievement on the banner.
  void UpdateUI();
  // Opens and shapes the announcement's sizes and keeps them open: called while the game loads,
  // so the run's first announcement does not build fresh fonts in the frame a room is revealed.
  void WarmFonts();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SetY(float y);

  std::vector<engine::FontWarmup::Ticket> warmFonts_;
};

}  // namespace game
