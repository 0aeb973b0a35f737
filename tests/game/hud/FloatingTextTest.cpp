/*
 * Checks floating texts from their creation through growth, flight and fade to their return to the
 * pool. The fixture starts a game scene, takes the global pool from it and finds texts among the
 * pool's children, where they stay while in flight. Several tests depend on reuse: a returned text
 * is the same object handed out again, so its colour, anchor and timers must all start afresh.
 * Times are chosen just before or after a known point in a text's life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenText.h"
#include "game/core/PoolManager.h"
#include "game/core/PooledObject.h"
#include "game/hud/FloatingText.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::FloatingText;

// Colours are stored as fractions, so each channel is scaled back to bytes: a red of 36 has to be
// held as 36 / 255. Alpha is compared as it stands, and only the shrine's is full.
TEST(FloatingTextColorsTest, NamedColoursAreTheGameBytesWithTheirAlpha) {
  struct Case {
    const char* name;
    engine::Color color;
    int r, g, b;
    float a;
  };
  const Case cases[] = {
      {"heart", FloatingText::HeartColor, 36, 236, 46, 0.9f},
      {"key", FloatingText::KeyColor, 240, 229, 41, 0.9f},
      {"coin", FloatingText::CoinColor, 255, 239, 88, 0.9f},
      {"ogre bottle", FloatingText::OgreBottleColor, 179, 114, 218, 0.9f},
      {"soul", FloatingText::SoulColor, 0, 178, 214, 0.9f},
      {"shrine", FloatingText::ShrineColor, 242, 182, 37, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.color.r * 255.0f, static_cast<float>(c.r), 1e-3f);
    EXPECT_NEAR(c.color.g * 255.0f, static_cast<float>(c.g), 1e-3f);
    EXPECT_NEAR(c.color.b * 255.0f, static_cast<float>(c.b), 1e-3f);
    EXPECT_FLOAT_EQ(c.color.a, c.a);
  }
}

class FloatingTextTest : public gametest::GameSceneTest {
 protected:
  // The pool is read only once the scene has started. A failed assertion here keeps the test body
  // from running with a null pool.
  void SetUp() override {
    StartGameScene();
    harness().Step();
    pool_ = game::PoolManager::Global.get();
    ASSERT_NE(pool_, nullptr);
  }
  // The texts the pool has made so far, in or out.
  std::vector<FloatingText*> Texts() const {
    std::vector<FloatingText*> texts;
    for (engine::Transform* child : pool_->transform()->children()) {
      // Children of the pool that carry no FloatingText are passed over.
      if (auto* t = child->gameObject()->GetComponent<FloatingText>()) texts.push_back(t);
    }
    return texts;
  }
  // Finds the new text by its words among the active ones and returns the first match, or null.
  // Two live texts with the same words could be mixed up, so each test gives its texts different
  // ones.
  FloatingText* Create(const std::string& text, engine::Color color, int size) {
    FloatingText::CreateFloatingText({2.0f, 1.0f, 0.0f}, text, color, size, Hero1());
    for (FloatingText* t : Texts()) {
      if (t->gameObject()->activeSelf() && t->text && t->text->text() == text) return t;
    }
    return nullptr;
  }
  game::PoolManager* pool_ = nullptr;
};

TEST_F(FloatingTextTest, ATextShowsItsWordsAndColourThenGrowsToItsSize) {
  FloatingText* text = Create("+5", FloatingText::HeartColor, FloatingText::SoulFontSize);
  ASSERT_NE(text, nullptr);
  // A new text starts at font size 1 with its colour already set, and grows from there.
  EXPECT_EQ(text->text->fontSize(), 1);
  EXPECT_FLOAT_EQ(text->text->color().a, 0.9f);
  // The growth takes a quarter of the 0.8 s life of a size-18 text.
  harness().StepSeconds(0.25f);
  EXPECT_EQ(text->text->fontSize(), FloatingText::SoulFontSize);
  EXPECT_FLOAT_EQ(text->text->color().a, 0.9f) << "the alpha holds until the fade";
}

TEST_F(FloatingTextTest, LifeDependsOnTheFontSize) {
  struct Case {
    int size;
    float life;  // duration plus 0.6 x duration of fade
  };
  // The durations behind these are 0.5, 0.6 and 0.8 s, each times 1.6: size 17 lives 0.6 + 0.36 =
  // 0.96 s. Sizes 17 and 18 lie on either side of a step.
  const Case cases[] = {{14, 0.8f}, {17, 0.96f}, {18, 1.28f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    FloatingText* text = Create("size " + std::to_string(c.size), engine::Color::white(), c.size);
    ASSERT_NE(text, nullptr);
    // Looks 0.05 s before the end, when the text must be fading but still there, and then 0.05 s
    // after it. White starts at alpha 1, so any fade shows as less than 1.
    harness().StepSeconds(c.life - 0.05f);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_TRUE(text->fadingOut);
    EXPECT_LT(text->text->color().a, 1.0f);
    harness().StepSeconds(0.1f);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_FALSE(text->anchor->activeSelf());
  }
}

TEST_F(FloatingTextTest, AReturnedTextIsReusedAndThePoolGrowsOnlyWhenNoneIsIdle) {
  FloatingText* first = Create("first", engine::Color::white(), FloatingText::DamageDealtFontSize);
  FloatingText* second =
      Create("second", engine::Color::white(), FloatingText::DamageDealtFontSize);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "a text still flying is not taken";
  harness().StepSeconds(1.0f);
  // Both texts must be back before the next one is asked for, or the pool could not choose the
  // longer idle of the two.
  ASSERT_EQ(pool_->floatingTexts.size(), 2u);

  FloatingText* third = Create("third", FloatingText::CoinColor, FloatingText::CoinFontSize);
  EXPECT_EQ(third, first) << "the longest-idle text comes back";
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_TRUE(third->anchor->activeSelf());
  // The text had faded out in its first life, so this shows that its alpha was set anew.
  EXPECT_FLOAT_EQ(third->text->color().a, 0.9f);
}

TEST_F(FloatingTextTest, ATextTakenBackEarlyLivesItsWholeNewLife) {
  FloatingText* text = Create("early", engine::Color::white(), FloatingText::SoulFontSize);
  ASSERT_NE(text, nullptr);
  harness().StepSeconds(0.5f);
  // Sends the text back 0.5 s into its 0.8 s, with its fade still to come.
  text->GetComponent<game::PooledObject>()->AddToPool();
  FloatingText* again = Create("again", engine::Color::white(), FloatingText::SoulFontSize);
  // Only the same object could carry a leftover timer, so with another one the rest would prove
  // nothing.
  ASSERT_EQ(again, text);
  // The first life's fade was due 0.3 s from now; the new life lasts 0.8 s before fading.
  harness().StepSeconds(0.5f);
  EXPECT_FALSE(again->fadingOut);
  // Brings the new life to 0.9 s, past the 0.8 s at which its fade begins.
  harness().StepSeconds(0.4f);
  EXPECT_TRUE(again->fadingOut);
}

TEST_F(FloatingTextTest, TheAnchorIsLaunchedUpwards) {
  FloatingText* text = Create("up", engine::Color::white(), FloatingText::DefaultFontSize);
  ASSERT_NE(text, nullptr);
  const float startY = text->anchor->transform()->position().y;
  harness().StepSeconds(0.2f);
  EXPECT_GT(text->anchor->transform()->position().y, startY);
}

// Damage is shown as a loss, so the sign is turned round: 5 reads -5, a negative amount reads as a
// gain without a plus, and zero carries no sign.
TEST_F(FloatingTextTest, DamageTextsShowTheNegatedAmount) {
  EXPECT_EQ(FloatingText::FormatDamageForText(5), "-5 HP");
  EXPECT_EQ(FloatingText::FormatDamageForText(0), "0 HP");
  EXPECT_EQ(FloatingText::FormatDamageForText(-3), "3 HP");
}

// Texts that start together, at one spot or side by side on the hero and the monster he slew,
// or one after another as a statue hands out its points, stack and rise as one: none is drawn
// over another at any moment of their lives.
TEST_F(FloatingTextTest, TextsStartedTogetherNeverCoverOneAnother) {
  // One text is started for each spot, with framesApart frames stepped after each.
  struct Burst {
    const char* name;
    std::vector<engine::Vector3> spots;
    int framesApart;
  };
  const engine::Vector3 hero{2.0f, 1.0f, 0.0f};
  const engine::Vector3 monster{3.2f, 1.4f, 0.0f};
  const Burst bursts[] = {
      {"a statue's six points", std::vector<engine::Vector3>(6, hero), 12},
      {"three slain at once, with coins, souls and health",
       {monster, monster + engine::Vector3(-0.6f, 0.0f, 0.0f),
        monster + engine::Vector3(0.5f, 0.2f, 0.0f), hero, hero, hero},
       1},
  };
  for (const Burst& burst : bursts) {
    SCOPED_TRACE(burst.name);
    std::vector<FloatingText*> texts;
    for (size_t i = 0; i < burst.spots.size(); ++i) {
      const std::string line = std::string(burst.name).substr(0, 6) + " line " + std::to_string(i);
      FloatingText::CreateFloatingText(burst.spots[i], line, engine::Color::white(),
                                       FloatingText::HealthReceivedFontSize, Hero1());
      for (FloatingText* t : Texts()) {
        if (t->gameObject()->activeSelf() && t->text && t->text->text() == line) texts.push_back(t);
      }
      harness().Step(burst.framesApart);
    }
    // Each line must have been found exactly once, or the pairs below would leave some text
    // unchecked.
    ASSERT_EQ(texts.size(), burst.spots.size());
    for (int frame = 0; frame < 90; ++frame) {
      harness().Step();
      for (size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no text with its own entry.
        for (size_t j = i + 1; j < texts.size(); ++j) {
          const FloatingText* a = texts[i];
          const FloatingText* b = texts[j];
          // The pool hands a text that has run its course out again.
          if (a == b || !a->gameObject()->activeSelf() || !b->gameObject()->activeSelf()) continue;
          // A text under half its alpha is nearly gone, so an overlap with it is allowed.
          if (a->text->color().a < 0.5f || b->text->color().a < 0.5f) continue;
          EXPECT_FALSE(a->thisGuiText->GetScreenRect().Overlaps(b->thisGuiText->GetScreenRect()))
              << "frame " << frame << ": \"" << a->text->text() << "\" over \"" << b->text->text()
              << "\"";
        }
      }
    }
    // Lets this burst's texts run out, so that none is in the way of the next.
    harness().StepSeconds(2.0f);
  }
}

}  // namespace
