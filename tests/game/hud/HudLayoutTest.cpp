#include "game/hud/HudLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomNumber.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/WarningMessage.h"
#include "game/monsters/Monster.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {640, 360}, {1920, 1080}, {2560, 1440}};
constexpr float kReferenceHeight = 720.0f;
// The floor under the HUD's scale, and the layout that must still fit at it.
constexpr float kSmallestScale = 0.75f;
constexpr float kSmallestLayoutWidth = 854.0f;
constexpr float kSmallestLayoutHeight = 480.0f;
// No text the HUD shows is drawn less than this many pixels high.
constexpr float kSmallestTextPixels = 10.0f;

// The window's pixels per reference pixel: the height's share of 720 lines, but never so
// little that the HUD's texts shrink past reading, while the smallest layout still fits.
float ScaleAt(Size size) {
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  const float byHeight = h / kReferenceHeight;
  const float floor =
      std::min({kSmallestScale, w / kSmallestLayoutWidth, h / kSmallestLayoutHeight});
  return std::max(byHeight, floor);
}
// Only where the height rules does the HUD look the same as at 1280 x 720, shrunk or grown.
bool ScaledByHeight(Size size) {
  return ScaleAt(size) == static_cast<float>(size.height) / kReferenceHeight;
}
constexpr int kAttackKey = 276;

// A HUD element as a player sees it: in window pixels.
struct Piece {
  std::string name;
  engine::Rect rect;
};
using Shot = std::vector<Piece>;

bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
  return a.xMin() < b.xMax() + gap && b.xMin() < a.xMax() + gap && a.yMin() < b.yMax() + gap &&
         b.yMin() < a.yMax() + gap;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  return engine::Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                              std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

bool Shown(const engine::ScreenElement* e) {
  if (!e || !e->enabled() || !e->gameObject()->activeInHierarchy()) return false;
  const engine::Rect r = e->GetScreenRect();
  return r.width > 0.0f && r.height > 0.0f;
}

void AddIfShown(Shot& shot, const std::string& name, const engine::ScreenElement* e) {
  if (Shown(e)) shot.push_back({name, e->GetPixelRect()});
}

// A text with its plate, as one block.
void AddLabel(Shot& shot, const std::string& name, const engine::ScreenText* text,
              const engine::ScreenTexture* plate) {
  const bool t = Shown(text) && !text->text().empty();
  const bool p = Shown(plate);
  if (t && p) shot.push_back({name, Union(text->GetPixelRect(), plate->GetPixelRect())});
  if (t && !p) shot.push_back({name, text->GetPixelRect()});
  if (!t && p) shot.push_back({name, plate->GetPixelRect()});
}

// The HUD's blocks: none may touch another.
Shot Blocks() {
  game::MyUI& ui = *game::MyUI::GetUI();
  Shot shot;
  game::HeroCollectablesText& row = *ui.collectablesText;
  AddIfShown(shot, "health box",
             ui.heroHealthText->transform()
                 ->Find("Background")
                 ->gameObject()
                 ->GetComponent<engine::ScreenTexture>());
  AddIfShown(shot, "collectables row", row.smallKeyBackground.get());
  engine::GameObject* room = ui.roomName.get();
  AddLabel(shot, "room name", room->GetComponent<engine::ScreenText>(),
           room->GetComponent<game::RoomNumber>()->GetBackground());
  AddLabel(shot, "challenge", ui.challengeInfo->GetComponent<engine::ScreenText>(),
           ui.challengeInfo->GetBackground());
  AddLabel(shot, "objective", row.instructionsText.get(), row.instructionsBackground.get());
  AddLabel(shot, "interaction prompt", ui.interactionText->thisGuiText.get(),
           ui.interactionText->background.get());
  const auto* warning = ui.warningMessageObject->GetComponent<game::WarningMessage>();
  AddLabel(shot, "warning", warning->text.get(), nullptr);
  return shot;
}

// The collectables row's counts and icons: each keeps clear of its neighbours.
Shot RowPieces() {
  game::HeroCollectablesText& row = *game::MyUI::GetUI()->collectablesText;
  Shot shot;
  AddIfShown(shot, "coin icon", row.coin.get());
  AddIfShown(shot, "coin count", row.coinText.get());
  AddIfShown(shot, "soul count", row.soulText.get());
  AddIfShown(shot, "key icon", row.smallKeyTexture.get());
  AddIfShown(shot, "key count", row.smallKeyText.get());
  AddIfShown(shot, "kitten count", row.kittenText.get());
  AddIfShown(shot, "punishment count", row.punishmentsText.get());
  return shot;
}

void ExpectApart(const Shot& shot, float gap, const std::string& where) {
  for (size_t i = 0; i < shot.size(); ++i) {
    for (size_t j = i + 1; j < shot.size(); ++j) {
      EXPECT_FALSE(Overlap(shot[i].rect, shot[j].rect, gap))
          << where << ": " << shot[i].name << " touches " << shot[j].name;
    }
  }
}

// Floating texts that started at one spot in one moment must each stay readable.
void ExpectStackedTextsApart(engine::testing::Harness& harness, const std::string& where) {
  std::vector<const game::FloatingText*> live;
  for (const auto& go : harness.engine().world().objects()) {
    if (!go->activeInHierarchy() || go->isTemplate()) continue;
    if (const auto* t = go->GetComponent<game::FloatingText>(); t && t->timeStarted >= 0.0f) {
      live.push_back(t);
    }
  }
  int pairs = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      const engine::Vector3 d = live[i]->startPosition - live[j]->startPosition;
      if (std::fabs(live[i]->timeStarted - live[j]->timeStarted) > 0.01f ||
          engine::Vector2(d.x, d.y).magnitude() > 0.5f) {
        continue;
      }
      ++pairs;
      EXPECT_FALSE(Overlap(live[i]->thisGuiText->GetScreenRect(),
                           live[j]->thisGuiText->GetScreenRect(), 0.0f))
          << where << ": \"" << live[i]->thisGuiText->text() << "\" over \""
          << live[j]->thisGuiText->text() << "\"";
    }
  }
  EXPECT_GT(pairs, 0) << where << ": the pickups should have started texts together";
}

// Shots stay when ASHCRONDEL_HUD_SHOTS names a folder to keep them in; otherwise they go in
// the run's own data folder, which goes with the run.
std::filesystem::path ShotFolder(const std::string& runFolder) {
  const char* own = std::getenv("ASHCRONDEL_HUD_SHOTS");
  std::filesystem::path folder =
      own ? std::filesystem::path(own) : std::filesystem::path(runFolder);
  std::filesystem::create_directories(folder);
  return folder;
}

// One scripted run at one window size: the town, a fight with pickups, a level-up and an
// exit passage, each looked at after a fixed number of frames.
class ScriptedRun {
 public:
  explicit ScriptedRun(Size size) : size_(size), harness_(Options(size)) {}

  std::map<std::string, Shot> Play() {
    harness_.StartScene("Dungeon-Day14");
    game::LevelCreator& lc = gametest::BuildTheTown(harness_);
    game::Hero* hero = game::Hero::GetHero();
    // Past the fade from black and the big room title.
    harness_.Step(240);
    Look("town");

    hero->transform()->SetPosition({-3.0f, -3.4f, 0.0f});
    harness_.Step(30);
    Fight(*hero);
    Look("fight");
    ExpectStackedTextsApart(harness_, Name("fight"));

    hero->souls = hero->maxSouls - 1;
    game::PoolManager::Global->PutSoulAtPosition(hero->transform()->position(), hero);
    harness_.Step(45);
    Look("level-up");
    EXPECT_TRUE(game::MyUI::GetUI()->collectablesText->instructionsText->gameObject()->activeSelf())
        << Name("level-up") << ": the hint to find a statue";

    EXPECT_TRUE(gametest::TakeExit(harness_, lc, true)) << Name("exit");
    engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
    if (exit) {
      // Two cells back from the way on, looking down the corridor.
      hero->transform()->SetPosition(exit->transform()->position() + engine::Vector3(-7.0f, 0, 0));
      harness_.Step(200);
      Look("exit passage");
      ExpectDarknessLeavesWallsAlone(*exit);
    }
    return shots_;
  }

 private:
  static engine::testing::HarnessOptions Options(Size size) {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    options.keepLog = false;
    return options;
  }

  std::string Name(const std::string& moment) const {
    return std::to_string(size_.width) + "x" + std::to_string(size_.height) + " " + moment;
  }

  // An archer beside the hero, struck with the axe while four coins land on the hero at once.
  void Fight(game::Hero& hero) {
    engine::GameObject* prefab = engine::Resources::Load("Prefabs/Monsters/Archer");
    ASSERT_NE(prefab, nullptr);
    const engine::Vector3 at = hero.transform()->position() + engine::Vector3(1.6f, 0.3f, 0.0f);
    engine::GameObject* archer = engine::Instantiate(prefab, at, engine::Quaternion::identity());
    game::Monster::InitMonster(archer->GetComponent<game::Monster>(), &hero, false);
    engine::Vector3 facing = hero.transform()->localScale();
    facing.x = std::fabs(facing.x);
    hero.transform()->SetLocalScale(facing);
    harness_.Step(10);
    // The coins land as the axe comes down: pickups and a hit in the same few frames.
    for (int i = 0; i < 4; ++i) {
      game::PoolManager::Global->PutCoinAtPosition(hero.transform()->position(), 1);
    }
    harness_.KeyDown(kAttackKey);
    harness_.Step(4);
    harness_.KeyUp(kAttackKey);
    harness_.Step(8);
  }

  void Look(const std::string& moment) {
    const std::string name = Name(moment);
    const float scale = ScaleAt(size_);
    EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), scale) << name;
    ExpectReadableTexts(name);
    ExpectApart(Blocks(), 2.0f * scale, name);
    ExpectApart(RowPieces(), 3.0f * scale, name + ", collectables row");
    shots_[moment] = Blocks();
    std::string file = moment;
    std::replace(file.begin(), file.end(), ' ', '-');
    const std::filesystem::path path =
        ShotFolder(harness_.dataDir()) /
        (file + "-" + std::to_string(size_.width) + "x" + std::to_string(size_.height) + ".png");
    EXPECT_TRUE(harness_.engine().render().WriteScreenshot(path.string())) << path;
  }

  // Every text shown, floating texts that are still growing aside, is drawn big enough to read.
  void ExpectReadableTexts(const std::string& name) {
    for (const auto& go : harness_.engine().world().objects()) {
      if (!go->activeInHierarchy() || go->isTemplate()) continue;
      if (go->GetComponent<game::FloatingText>()) continue;
      for (const auto* text : go->GetComponents<engine::ScreenText>()) {
        if (!text->enabled() || text->text().empty() || text->color().a <= 0.0f) continue;
        EXPECT_GE(static_cast<float>(text->fontSize()) * engine::ScreenElement::PixelScale(),
                  kSmallestTextPixels - 0.5f)
            << name << ": \"" << text->text() << "\" on " << go->name();
      }
    }
  }

  // The fade covers the corridor's own cells: no wall of the room lies under it.
  void ExpectDarknessLeavesWallsAlone(engine::GameObject& exit) {
    engine::Transform* darkness = exit.transform()->Find("PassageDarkness");
    ASSERT_NE(darkness, nullptr);
    int bands = 0;
    for (const engine::Transform* band : darkness->children()) {
      const auto* look = band->gameObject()->GetComponent<engine::SpriteRenderer>();
      if (!look) continue;
      ++bands;
      const engine::Bounds b = look->bounds();
      const engine::Vector2 inner{b.size().x - 0.1f, b.size().y - 0.1f};
      for (engine::Collider2D* c :
           engine::Physics2D::OverlapBoxAll({b.center.x, b.center.y}, inner, 0.0f)) {
        EXPECT_FALSE(c->CompareTag(game::tags::kBlock) && !c->isTrigger())
            << Name("exit passage") << ": the darkness lies over " << c->gameObject()->name();
      }
    }
    EXPECT_GT(bands, 1) << "the corridor fades in steps";
  }

  Size size_;
  engine::testing::Harness harness_;
  std::map<std::string, Shot> shots_;
};

// At every window size the HUD keeps clear of itself, the collectables row keeps air round
// its icons, stacked floating texts stay apart and the exit's darkness spares the walls; and
// every HUD element keeps its size and place relative to the window, as at 1280 x 720, but
// where a small window keeps the texts readable.
TEST(HudLayoutTest, EveryWindowSizeShowsTheSameHudScaledWithNothingOverAnythingElse) {
  std::map<std::string, Shot> reference;
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    std::map<std::string, Shot> shots = ScriptedRun(size).Play();
    if (reference.empty()) {
      reference = shots;
      continue;
    }
    if (!ScaledByHeight(size)) continue;
    const float scale = ScaleAt(size);
    for (const auto& [moment, shot] : shots) {
      const Shot& at720 = reference[moment];
      ASSERT_EQ(shot.size(), at720.size()) << moment << ": the same HUD elements show";
      for (size_t i = 0; i < shot.size(); ++i) {
        ASSERT_EQ(shot[i].name, at720[i].name);
        const engine::Rect& r = shot[i].rect;
        const engine::Rect& e = at720[i].rect;
        // Text is hinted at each size, so widths may differ by a few reference pixels.
        const float slack = 3.0f + 0.06f * e.width;
        const std::string what = moment + ", " + shot[i].name;
        EXPECT_NEAR(r.x / scale, e.x, slack) << what;
        EXPECT_NEAR(r.y / scale, e.y, 3.0f) << what;
        EXPECT_NEAR(r.width / scale, e.width, slack) << what;
        EXPECT_NEAR(r.height / scale, e.height, 3.0f) << what;
      }
    }
  }
}

}  // namespace
