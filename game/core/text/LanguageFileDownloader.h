#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class TitleLogo;

// A hidden canvas on the title.
class LanguageFileDownloader : public engine::Behaviour {
  ENGINE_COMPONENT(LanguageFileDownloader)

 public:
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<TitleLogo> titleLogo;

  void Awake() override;
};

}  // namespace game
