/*
 * Fills a CombatLog with what it needs to draw itself: a sprite for each entry of an icon table, a
 * dark backdrop, two text columns and an empty container for icon rows. The table ties a CombatLog
 * member to a name, shape and colour, and one loop turns it into sprites and writes them into the
 * log. A controller is then created next to the log, not under it, and pointed back at it. The log
 * must already sit on a game object, since the parts are hung under that object.
 */
#include "game/content/CombatLogPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Resources.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogController.h"

namespace game {
namespace {

// Panel layout in pixels from the bottom-left corner (chosen): times, then the icons (placed by
// their row template), then lines.
constexpr float kTimesX = 10.0f;
// Leaves 100 pixels from the start of the times column for both the times and the icons; a larger
// font or longer time text eats into the icons' space.
constexpr float kLinesX = 110.0f;
constexpr int kLogFontSize = 14;
// A dark veil over the game while the log is up (chosen).
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.8f};

// Picks the sprite factory in MakeLook, so a new shape also needs a case there or it comes out as
// a plain rectangle.
enum class Shape { Rectangle, RoundedRectangle, Ellipse, Triangle };

// One row of the icon table. A new icon takes an engine::Sprite member in CombatLog and a row
// here; a member without a row is left untouched by the panel builder.
struct Icon {
  // A pointer to a member, not to a sprite: it names which field to fill and is bound to a real
  // log only in BuildCombatLogPanel.
  engine::Sprite CombatLog::*field;
  const char* name;
  Shape shape;
  struct {
    // Channels from 0 to 255. The table uses brace initialisation, so a constant above 255 is a
    // narrowing error and fails to compile instead of wrapping.
    uint8_t r, g, b;
  } color;
};

// Procedural looks, in the colours of what they stand for.
const Icon kIcons[] = {
    {&CombatLog::acidCloudTrapTexture, "AcidCloudTrap", Shape::Rectangle, {127, 194, 65}},
    {&CombatLog::acidCloudTexture, "AcidCloud", Shape::Ellipse, {154, 214, 79}},
    {&CombatLog::archerArrowTexture, "ArcherArrow", Shape::Triangle, {198, 222, 162}},
    {&CombatLog::archerTexture, "Archer", Shape::Ellipse, {198, 222, 162}},
    {&CombatLog::archerTextureLeft, "ArcherLeft", Shape::Ellipse, {198, 222, 162}},
    {&CombatLog::axeTexture, "Axe", Shape::Triangle, {213, 189, 175}},
    {&CombatLog::coinTexture, "Coin", Shape::Ellipse, {255, 239, 88}},
    {&CombatLog::bloatTexture, "Bloat", Shape::Ellipse, {177, 28, 209}},
    {&CombatLog::conductorTexture, "Conductor", Shape::Ellipse, {124, 151, 177}},
    {&CombatLog::conductorTextureLeft, "ConductorLeft", Shape::Ellipse, {124, 151, 177}},
    {&CombatLog::creatureFlameTexture, "CreatureFlame", Shape::Triangle, {255, 125, 29}},
    {&CombatLog::doorTexture, "Door", Shape::Rectangle, {138, 90, 43}},
    {&CombatLog::emeraldDaggerTexture, "EmeraldDagger", Shape::Triangle, {151, 213, 134}},
    {&CombatLog::feelerTexture, "Feeler", Shape::Ellipse, {111, 0, 80}},
    {&CombatLog::fireMageTexture, "FireMage", Shape::Ellipse, {247, 126, 53}},
    {&CombatLog::fireMageTextureLeft, "FireMageLeft", Shape::Ellipse, {247, 126, 53}},
    {&CombatLog::fireMageFlameBallTexture, "FireMageFlameBall", Shape::Ellipse, {255, 90, 29}},
    {&CombatLog::flailKnightTexture, "FlailKnight", Shape::Ellipse, {196, 123, 85}},
    {&CombatLog::flamethrowerTexture, "Flamethrower", Shape::Rectangle, {255, 125, 29}},
    {&CombatLog::grenadeTexture, "Grenade", Shape::Ellipse, {159, 153, 142}},
    {&CombatLog::healthGlobeTexture, "HealthGlobe", Shape::Ellipse, {248, 54, 54}},
    {&CombatLog::healthPotionTexture, "HealthPotion", Shape::RoundedRectangle, {222, 77, 80}},
    {&CombatLog::heartTexture, "Heart", Shape::Ellipse, {255, 0, 0}},
    {&CombatLog::heroTexture, "Hero", Shape::RoundedRectangle, {224, 192, 144}},
    {&CombatLog::heroTextureLeft, "HeroLeft", Shape::RoundedRectangle, {224, 192, 144}},
    {&CombatLog::hydraTexture, "Hydra", Shape::Ellipse, {132, 152, 98}},
    {&CombatLog::iceWandTexture, "IceWand", Shape::Rectangle, {128, 219, 242}},
    {&CombatLog::didorTexture, "Didor", Shape::Ellipse, {90, 58, 122}},
    {&CombatLog::katanaTexture, "Katana", Shape::Rectangle, {239, 218, 154}},
    {&CombatLog::leaperTexture, "Leaper", Shape::Ellipse, {205, 221, 229}},
    {&CombatLog::leaperTextureLeft, "LeaperLeft", Shape::Ellipse, {205, 221, 229}},
    {&CombatLog::lightningTexture, "Lightning", Shape::Triangle, {255, 243, 106}},
    {&CombatLog::monsterExclaimTexture, "MonsterExclaim", Shape::Triangle, {255, 221, 0}},
    {&CombatLog::mrBiggunsTexture, "MrBigguns", Shape::Ellipse, {228, 150, 0}},
    {&CombatLog::ogreTexture, "Ogre", Shape::Ellipse, {160, 97, 218}},
    {&CombatLog::pinwheelTexture, "Pinwheel", Shape::Ellipse, {176, 176, 176}},
    {&CombatLog::plusTexture, "Plus", Shape::Rectangle, {36, 236, 46}},
    {&CombatLog::questGiverTexture, "QuestGiver", Shape::RoundedRectangle, {232, 163, 229}},
    {&CombatLog::questGiverTextureLeft, "QuestGiverLeft", Shape::RoundedRectangle, {232, 163, 229}},
    {&CombatLog::rightArrowTexture, "RightArrow", Shape::Triangle, {255, 255, 255}},
    {&CombatLog::rocketLauncherTexture, "RocketLauncher", Shape::Rectangle, {197, 192, 162}},
    {&CombatLog::shieldTexture, "Shield", Shape::RoundedRectangle, {150, 110, 50}},
    {&CombatLog::skullTexture, "Skull", Shape::Ellipse, {240, 240, 240}},
    {&CombatLog::smallKeyTexture, "SmallKey", Shape::Rectangle, {240, 229, 41}},
    {&CombatLog::soulTexture, "Soul", Shape::Ellipse, {0, 178, 214}},
    {&CombatLog::spikedClubTexture, "SpikedClub", Shape::Rectangle, {218, 188, 180}},
    {&CombatLog::spikesTexture, "Spikes", Shape::Triangle, {192, 192, 192}},
    {&CombatLog::stealthTexture, "Stealth", Shape::Ellipse, {64, 64, 96}},
    {&CombatLog::treasureChestTexture, "TreasureChest", Shape::RoundedRectangle, {176, 122, 42}},
    {&CombatLog::vsyncTerminalTexture, "VsyncTerminal", Shape::Rectangle, {48, 160, 255}},
    {&CombatLog::wallTexture, "Wall", Shape::Rectangle, {128, 128, 128}},
    {&CombatLog::waypointTexture, "Waypoint", Shape::Triangle, {64, 192, 255}},
    {&CombatLog::zaerieTexture, "Zaerie", Shape::Ellipse, {145, 152, 170}},
};

// Makes a one-by-one sprite, so icons share a size whatever their shape. The Coin row, for
// example, gives a unit ellipse filled with 255, 239, 88 and named "Coin".
engine::Sprite MakeLook(const Icon& icon) {
  const engine::Color fill = engine::Color::FromBytes(icon.color.r, icon.color.g, icon.color.b);
  const engine::Vector2 size = engine::Vector2::one();
  switch (icon.shape) {
    case Shape::Rectangle:
      return engine::Sprite::Rectangle(size, fill).Named(icon.name);
    case Shape::RoundedRectangle:
      // The corner radius is a fifth of the unit side; it would have to change along with the size
      // to keep the same look.
      return engine::Sprite::RoundedRectangle(size, 0.2f, fill).Named(icon.name);
    case Shape::Ellipse:
      return engine::Sprite::Ellipse(size, fill).Named(icon.name);
    case Shape::Triangle:
      return engine::Sprite::Triangle(size, fill).Named(icon.name);
  }
  // Reached when the shape holds a value that has no case above; it keeps every path returning a
  // sprite.
  return engine::Sprite::Rectangle(size, fill).Named(icon.name);
}

// Both columns get the same font size, corner and zero vertical offset, so their lines stand level
// as long as the two texts hold the same number of lines.
engine::ScreenText* Column(const char* name, engine::GameObject* parent, float x) {
  auto* text = engine::GameObject::Create(name, parent)->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::LowerLeft);
  text->SetAlignment(engine::TextAlignment::Left);
  // Markup inside the text is interpreted, so log lines can colour single words, and a tag-like
  // piece of plain text would be treated as markup too.
  text->SetRichText(true);
  text->SetFontSize(kLogFontSize);
  text->SetPixelOffset({x, 0.0f});
  return text;
}

}  // namespace

// Meant to run once per log: it creates new children and a new controller on each call and does
// not look for existing ones.
void BuildCombatLogPanel(CombatLog& log) {
  engine::GameObject* panel = log.gameObject();
  // The dot binds tighter than the .* operator, so icon.field is read first and then applied to
  // the log.
  for (const Icon& icon : kIcons) log.*icon.field = MakeLook(icon);

  auto* background =
      engine::GameObject::Create("Background", panel)->AddComponent<engine::ScreenTexture>();
  background->SetColor(kBackdrop);
  log.background = background;
  log.times = Column("Times", panel, kTimesX);
  log.thisGuiText = Column("Lines", panel, kLinesX);

  // Starts empty; the rows that go into it are made from the template stored on the next line.
  engine::GameObject* icons = engine::GameObject::Create("Icons", panel);
  log.iconGroupContainer = icons;
  // Needs the row template to be registered before the panel is built.
  log.iconGroupPrefab = engine::Resources::Load(templates::kCombatLogIconGroup);

  // The controller sits beside the log, so it runs while the log itself is hidden.
  engine::Transform* beside = panel->transform()->parent();
  // When the panel has no parent, the controller is created without one too, which still keeps it
  // outside the panel.
  engine::GameObject* controllerObject =
      engine::GameObject::Create("CombatLogController", beside ? beside->gameObject() : nullptr);
  // The link goes from controller to log. As the controller is no child of the panel, removing the
  // panel alone does not remove it.
  controllerObject->AddComponent<CombatLogController>()->combatLog = &log;
}

}  // namespace game
