#include "game/story/TalkingPoint.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using TalkingPointTest = gametest::GameSceneTest;

// A speech bubble rises from its speaker's talking point, so every speaker's talking point
// stands over whatever of the speaker is drawn straight under it (head, hat, ears): the
// bubble never covers the face that speaks.
TEST_F(TalkingPointTest, EverySpeakersTalkingPointStandsOverTheHeadUnderIt) {
  StartGameScene();
  int speakers = 0;
  for (const std::string& path : harness().engine().resources().TemplatePaths()) {
    engine::GameObject* prefab = engine::Resources::Load(path);
    if (!prefab || !prefab->GetComponentInChildren<game::TalkingPoint>(true)) continue;
    engine::GameObject* speaker = engine::Instantiate(prefab);
    const auto* mouth = speaker->GetComponentInChildren<game::TalkingPoint>(true);
    const engine::Vector3 at = mouth->transform()->position();
    ++speakers;
    for (const auto* look : speaker->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!look->enabled() || !look->gameObject()->activeInHierarchy()) continue;
      const engine::Bounds b = look->bounds();
      if (at.x < b.min().x || at.x > b.max().x) continue;
      EXPECT_LE(b.max().y, at.y + 0.01f) << path << ": " << look->gameObject()->name();
    }
    engine::Object::Destroy(speaker);
  }
  EXPECT_GE(speakers, 8);
}

}  // namespace
