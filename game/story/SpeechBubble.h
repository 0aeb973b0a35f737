#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// A line typed letter by letter into a white bubble drawn in screen space over its speaker,
// with a tail pointing down at him. The pieces are placed in screen pixels while the bubble's
// object sits at the origin; with the object at (-1, -1) every piece is off screen.
class SpeechBubble : public engine::Behaviour {
  ENGINE_COMPONENT(SpeechBubble)

 public:
  static constexpr float kTypingInterval = 0.015f;
  static constexpr int32_t kWhitePadding = 10;
  static constexpr int kTouchFontSize = 20;
  static constexpr int kFontSize = 17;
  // The tail's tip sits this far under the body.
  static constexpr float kTailDrop = 16.0f;
  static constexpr float kBodyExtraHeight = 3.0f;
  // Long lines wrap to this share of the screen's width, so that a bubble fits on small
  // screens too (chosen).
  static constexpr float kMaxWidthFraction = 0.4f;

  // Every piece of the frame and the tail, shown and hidden together.
  std::vector<engine::Ref<engine::ScreenTexture>> guiTextures;
  // The full line.
  std::string words;
  // The anchor; the conversation hangs it under the speaker's talking point.
  engine::Ref<engine::GameObject> spawnPoint;
  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenTexture> tail;
  engine::Ref<engine::ScreenTexture> white;
  engine::Ref<engine::ScreenTexture> right;
  engine::Ref<engine::ScreenTexture> left;
  engine::Ref<engine::ScreenTexture> bot;
  engine::Ref<engine::ScreenTexture> top;
  engine::Ref<engine::ScreenTexture> topRight;
  engine::Ref<engine::ScreenTexture> botRight;
  engine::Ref<engine::ScreenTexture> botLeft;
  engine::Ref<engine::ScreenTexture> topLeft;
  int32_t whitePadding = kWhitePadding;
  // Set by the conversation: the rest of the line shows at the next typing step.
  bool hurryUp = false;
  engine::Ref<Hero> hero;
  bool hidingOffScreen = false;
  int32_t framesHidden = 0;

  const engine::MethodTable& Methods() const override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;

  // Types one more character; the whole rest while hurried.
  void AppendText();
  void UpdatePositions();
  // The text typed so far.
  const std::string& shownText() const;
  bool IsComplete() const;

 private:
  void HideOffScreen();
  void ShowTextures(bool shown);
};

}  // namespace game
