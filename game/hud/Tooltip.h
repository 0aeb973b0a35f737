#pragma once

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

// A box of paragraphs under a title that floats over an object of the world, framed by four
// borders; the object tagged "Tooltip". Paragraphs are separated by "¸" in its text.
class Tooltip : public engine::Behaviour {
  ENGINE_COMPONENT(Tooltip)

 public:
  static constexpr const char* kParagraphSeparator = "\u00b8";

  // The object the box follows.
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::ScreenText> title;
  std::string text;
  std::vector<engine::Ref<engine::ScreenText>> paragraphs;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> borderRight;
  // One paragraph's text.
  engine::Ref<engine::GameObject> paragraphPrefab;

  // Rebuilds the paragraphs and sizes the box and its borders to them.
  void Create();
  // Fills the scene's tooltip and rebuilds it.
  static void UpdateTooltipText(const std::string& newTitle, const std::string& sentences,
                                engine::GameObject* newParent);

  void Start() override;
  void Update() override;
};

}  // namespace game
