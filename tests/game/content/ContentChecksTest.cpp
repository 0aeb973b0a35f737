#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/PrefabMaster.h"
#include "game/core/TemplatePaths.h"

// What the shipped content hands the player: every template the code names is there. One that
// goes missing fails here, not as an empty chest or a room without its set piece in a run.
namespace {

struct NamedPath {
  std::string constant;
  std::string path;
};

// Paths whose templates come with the story scenes still to be built (the laxative
// hand-over) and the encampment's lift. Each is dropped from here as its template
// lands; the check says so when one has.
const std::set<std::string> kLandingWithTheirScenes = {
    "Prefabs/LevelCreator/Encampment/ElevatorPlatform",
    "Prefabs/ElevatorButtonPanel",
};

// Every row of the game's table of template paths, with its constant's name.
std::vector<NamedPath> TemplatePathsOfTheGame() {
#define ROW_PATH(constant, path) {#constant, path},
#define ROW_ACCESSOR(constant, accessor, path) ROW_PATH(constant, path)
#define ROW_COMPONENT(constant, accessor, Type, path) ROW_PATH(constant, path)
  return {GAME_TEMPLATE_LIST(ROW_PATH, ROW_ACCESSOR, ROW_COMPONENT)};
#undef ROW_COMPONENT
#undef ROW_ACCESSOR
#undef ROW_PATH
}

class ContentChecksTest : public ::testing::Test {
 protected:
  static engine::testing::HarnessOptions GameContent() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

  engine::testing::Harness harness{GameContent()};
};

TEST_F(ContentChecksTest, EveryTemplatePathTheGameNamesIsRegisteredAndLoads) {
  const std::vector<NamedPath> paths = TemplatePathsOfTheGame();
  ASSERT_GT(paths.size(), 100u);
  std::string missing;
  for (const NamedPath& p : paths) {
    const bool registered = harness.engine().resources().HasTemplate(p.path);
    if (kLandingWithTheirScenes.count(p.path)) {
      if (registered) missing += "  " + p.constant + " has landed: drop it from the waiting list\n";
    } else if (!registered) {
      missing += "  " + p.constant + " \"" + p.path + "\" is not registered\n";
    } else if (!engine::Resources::Load(p.path)) {
      missing += "  " + p.constant + " \"" + p.path + "\" builds nothing\n";
    }
  }
  EXPECT_EQ(missing, "");
}

// The registry's accessors come from the same table: each hands over its template, and one
// that answers with a component finds it on the template.
TEST_F(ContentChecksTest, EveryTemplateAccessorHandsOverItsTemplate) {
  auto* registry = engine::GameObject::Create("Registry")->AddComponent<game::PrefabMaster>();
  std::string wrong;
  int accessors = 0;
#define CHECK_PATH(constant, path)
#define CHECK_ACCESSOR(constant, accessor, path)                     \
  ++accessors;                                                       \
  if (!kLandingWithTheirScenes.count(path) && !registry->accessor()) \
    wrong += "  " #accessor "() hands over nothing\n";
#define CHECK_COMPONENT(constant, accessor, Type, path) CHECK_ACCESSOR(constant, accessor, path)
  GAME_TEMPLATE_LIST(CHECK_PATH, CHECK_ACCESSOR, CHECK_COMPONENT)
#undef CHECK_COMPONENT
#undef CHECK_ACCESSOR
#undef CHECK_PATH
  EXPECT_GT(accessors, 90);
  EXPECT_EQ(wrong, "");
}

}  // namespace
