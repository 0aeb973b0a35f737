#pragma once

#include <algorithm>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class Rigidbody2D;
class ScreenText;
}  // namespace engine

namespace game {

class Hero;

// A number or short word that pops out of the world: a pooled screen text that follows an
// invisible body launched upwards from the spot, grows to its size, then fades and goes back
// to its pool.
class FloatingText : public engine::Behaviour {
  ENGINE_COMPONENT(FloatingText)

 public:
  static constexpr engine::Color HeartColor{36.0f / 255.0f, 236.0f / 255.0f, 46.0f / 255.0f, 0.9f};
  static constexpr engine::Color KeyColor{240.0f / 255.0f, 229.0f / 255.0f, 41.0f / 255.0f, 0.9f};
  static constexpr engine::Color CoinColor{255.0f / 255.0f, 239.0f / 255.0f, 88.0f / 255.0f, 0.9f};
  static constexpr engine::Color OgreBottleColor{179.0f / 255.0f, 114.0f / 255.0f, 218.0f / 255.0f,
                                                 0.9f};
  static constexpr engine::Color SoulColor{0.0f, 178.0f / 255.0f, 214.0f / 255.0f, 0.9f};
  static constexpr engine::Color ShrineColor{242.0f / 255.0f, 182.0f / 255.0f, 37.0f / 255.0f,
                                             1.0f};

  static constexpr int DefaultFontSize = 15;
  static constexpr int CoinFontSize = 14;
  static constexpr int EnemySlainFontSize = 18;
  static constexpr int BlockedFontSize = 14;
  static constexpr int DamageDealtFontSize = 14;
  static constexpr int HealthReceivedFontSize = 17;
  static constexpr int TreasureChestLootFontSize = 17;
  static constexpr int StunnedFontSize = 19;
  static constexpr int SmallKeyFontSize = 18;
  static constexpr int SoulFontSize = 18;
  static constexpr int WarningFontSize = 19;
  static constexpr int HeroTookDamageFontSize = 17;
  static constexpr int PotionConsumptionFontSize = 15;
  static constexpr int ShrineSize = 18;
  // A text grows through every size up to its own: these are all the sizes the texts above use.
  static constexpr int LargestFontSize =
      std::max({DefaultFontSize, CoinFontSize, EnemySlainFontSize, BlockedFontSize,
                DamageDealtFontSize, HealthReceivedFontSize, TreasureChestLootFontSize,
                StunnedFontSize, SmallKeyFontSize, SoulFontSize, WarningFontSize,
                HeroTookDamageFontSize, PotionConsumptionFontSize, ShrineSize});

  // The anchor's template: an object with a 2D body.
  engine::Ref<engine::GameObject> rigidbodyPrefab;
  // Made from rigidbodyPrefab on first use, reused afterwards.
  engine::Ref<engine::GameObject> anchor;
  // The fade.
  SmoothStepHelper ssh;
  // Seconds of life before the fade starts.
  float duration = 0.0f;
  // The growth.
  SmoothStepHelper sshFontSize;
  int properFontSize = DefaultFontSize;
  // Takes the text, the colour and the font size.
  engine::Ref<engine::ScreenText> text;
  bool fadingOut = false;
  engine::Color greenColor = engine::Color::green();
  engine::Color goldColor = engine::Color::yellow();
  engine::Color xpColor = engine::Color::cyan();
  engine::Color heartColor = HeartColor;
  engine::Color keyColor = KeyColor;
  engine::Color coinColor = CoinColor;
  engine::Color ogreBottleColor = OgreBottleColor;
  engine::Color soulColor = SoulColor;
  // Takes the pixel offset and the fading alpha.
  engine::Ref<engine::ScreenText> thisGuiText;
  engine::Ref<engine::Rigidbody2D> anchorRigidbody2D;
  // Texts that start at one spot in one moment are stacked, each this many layout pixels
  // above the one before it, and rise together with the text at the stack's top, so every one
  // of them reads.
  float stackLift = 0.0f;
  engine::Ref<FloatingText> stackedOn;
  engine::Vector3 startPosition;
  float timeStarted = -1.0f;
  // The text's height at its proper size, in layout pixels.
  float properHeight = 0.0f;
  // The push the anchor was launched with.
  engine::Vector2 launchForce;

  // The hero is only the way to the pools.
  static void CreateFloatingText(engine::Vector3 pos, const std::string& text, engine::Color color,
                                 int fontSize, Hero* hero);
  // "Combat_XHealth" with the negated amount: 5 shows -5.
  static std::string FormatDamageForText(int damageAmount);

  const engine::MethodTable& Methods() const override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // Launches the text from its anchor.
  void Float();
  // The top of the stack of texts that just started at pos; none when there is none.
  FloatingText* StackTopAt(engine::Vector3 pos) const;
  // Called by name once the text has lived its duration.
  void FadeOutText();
};

}  // namespace game
