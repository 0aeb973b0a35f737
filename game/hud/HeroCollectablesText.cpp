/*
 * Lays out a row of counts and icons on every update by walking leftwards from the right margin,
 * each position derived from the measured width of the element before it. The static text updaters
 * reach the row through the hero's ui and change only strings, so positions follow at the next
 * UpdateSizes. The objective line is separate: SetInstructionText sizes its box at once, and
 * FadeOutInstructionLater remembers the current text so that the delayed call can tell whether the
 * line has changed since.
 */
#include "game/hud/HeroCollectablesText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/NumberHelper.h"
#include "game/hud/FadeOutTextAndBackground.h"
#include "game/hud/MyUI.h"
#include "game/progression/Punisher.h"

namespace game {
namespace {

// Room on the left of the count for the soul drawn beside it.
constexpr const char* kSoulTextIndent = "      ";
constexpr float kCreationDrop = 2.0f;

// The row's gaps, in pixels, right to left.
constexpr float kRightMargin = -20.0f;
// The icon gaps have to hold the icon's own width as well, because the layout reads the widths of
// texts but not those of these icons.
constexpr float kKittenIconGap = 19.0f;
constexpr float kKeyAfterKittenGap = 17.0f;
constexpr float kPunishmentsAfterKittenGap = 16.0f;
constexpr float kPunishmentIconGap = 21.0f;
constexpr float kKeyAfterPunishmentGap = 14.0f;
constexpr float kKeyIconGap = 13.0f;
constexpr float kSoulTextGap = 17.0f;
constexpr float kSoulPictureIndent = 9.0f;
constexpr float kCoinTextGap = 11.0f;
constexpr float kCoinIconGap = 7.0f;
constexpr float kKeyBackgroundOverhang = 11.0f;

// The objective line in single player and co-op.
constexpr float kInstructionPadding = 20.0f;
constexpr engine::Vector2 kCoopInstructionOffset{20.0f, -35.0f};
constexpr float kCoopBackgroundX = 10.0f;
constexpr float kCoopBackgroundY = -43.0f;

void Drop(engine::ScreenText* text) {
  if (!text) return;
  engine::Vector2 offset = text->pixelOffset();
  offset.y -= kCreationDrop;
  text->SetPixelOffset(offset);
}

float X(const engine::ScreenText* text) {
  return text ? text->pixelOffset().x : 0.0f;
}
// A missing text counts as zero wide, so the elements to its left still get a position.
float Width(const engine::ScreenText* text) {
  return text ? text->GetScreenRect().width : 0.0f;
}

// Keeps y, so the drop applied in Awake survives the layout that runs on every update.
void SetX(engine::ScreenText* text, float x) {
  if (text) text->SetPixelOffset({x, text->pixelOffset().y});
}

void SetX(engine::ScreenTexture* texture, float x) {
  if (!texture) return;
  engine::Rect inset = texture->pixelInset();
  inset.x = x;
  texture->SetPixelInset(inset);
}

float X(const engine::ScreenTexture* texture) {
  return texture ? texture->pixelInset().x : 0.0f;
}

void Show(engine::ScreenText* text, bool shown) {
  if (text && text->gameObject()->activeSelf() != shown) text->gameObject()->SetActive(shown);
}

}  // namespace

void HeroCollectablesText::Awake() {
  hero = Hero::GetHero();
  for (engine::ScreenText* text : {smallKeyText.get(), soulText.get(), coinText.get(),
                                   punishmentsText.get(), kittenText.get()}) {
    Drop(text);
  }
}

void HeroCollectablesText::Update() {
  UpdateSizes();
}

void HeroCollectablesText::UpdateSoulText(Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->collectablesText) return;
  engine::ScreenText* text = hero->ui->collectablesText->soulText.get();
  if (!text) return;
  // The indent is part of the string, so it counts in the measured width and pushes the coins left
  // with the rest of the soul line.
  text->SetText(std::string(kSoulTextIndent) + NumberHelper::NumberFormat(hero->souls) + " / " +
                NumberHelper::NumberFormat(hero->maxSouls));
}

void HeroCollectablesText::UpdateCoinText(Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->collectablesText) return;
  if (engine::ScreenText* text = hero->ui->collectablesText->coinText.get()) {
    text->SetText(NumberHelper::NumberFormat(hero->coins));
  }
}

// An x offset is treated as a text's right edge, so subtracting the width gives its left edge.
// With no kittens or punishments and widths of 10 for keys, 50 for souls and 20 for coins: keys at
// -20, key icon at -20 - 10 - 13 = -43, souls at -60, coin count at -60 - 50 - 11 = -121 and coin
// icon at -148.
void HeroCollectablesText::UpdateSizes() {
  const Hero* h = hero.get();
  float keyX = kRightMargin;
  SetX(smallKeyText.get(), keyX);

  // Starts from the line's current state, so a line that is already visible keeps its room even
  // when the count is 0.
  bool kittensShown = kittenText && kittenText->gameObject()->activeSelf();
  if (h && h->kittensSacrificed > 0 && kittenText) {
    kittenText->SetText(std::to_string(h->kittensSacrificed));
    Show(kittenText.get(), true);
    kittensShown = true;
  }
  if (kittensShown) {
    // With the kitten count at -20 and 10 wide, its icon goes to -49 and the keys move from -20 to
    // -66.
    const float iconX = X(kittenText.get()) - Width(kittenText.get()) - kKittenIconGap;
    SetX(kittenTexture.get(), iconX);
    keyX = iconX - kKeyAfterKittenGap;
  }

  // A missing hero, ui or punisher counts as no punishments, which hides the count and leaves the
  // keys where the kittens put them.
  const Punisher* punisher = h && h->ui ? h->ui->punisher.get() : nullptr;
  const int punishments = punisher ? punisher->finalPunishments.activeCount : 0;
  if (punishments > 0 && punishmentsText) {
    punishmentsText->SetText(std::to_string(punishments));
    // Sits left of the kitten icon when that is shown, otherwise takes the right margin itself.
    // The text is set first because its width decides where the icon goes.
    SetX(punishmentsText.get(),
         kittensShown ? X(kittenTexture.get()) - kPunishmentsAfterKittenGap : kRightMargin);
    Show(punishmentsText.get(), true);
    const float iconX =
        X(punishmentsText.get()) - Width(punishmentsText.get()) - kPunishmentIconGap;
    SetX(punishmentsTexture.get(), iconX);
    keyX = iconX - kKeyAfterPunishmentGap;
  } else {
    Show(punishmentsText.get(), false);
  }
  SetX(smallKeyText.get(), keyX);

  const float keyIconX = keyX - Width(smallKeyText.get()) - kKeyIconGap;
  SetX(smallKeyTexture.get(), keyIconX);
  const float soulX = keyIconX - kSoulTextGap;
  SetX(soulText.get(), soulX);

  if (soul && soulText) {
    if (auto* picture = soul->GetComponent<engine::ScreenTexture>()) {
      // Centred on the blank start of the soul line; the picture is anchored at the same
      // corner as the text, so the offset is measured from the text's own box.
      const engine::Rect textRect = soulText->GetScreenRect();
      const engine::Rect textInset{soulX - textRect.width, 0.0f, textRect.width, textRect.height};
      engine::Rect inset = picture->pixelInset();
      // The centre lies 9 pixels in from the text's left edge. With soulX -60, a text 50 wide and
      // a picture 16 wide, the left edge is -110, the centre -101 and the picture's x -109.
      inset.x = textInset.x + kSoulPictureIndent - inset.width * 0.5f;
      inset.y = soulText->pixelOffset().y - textRect.height * 0.5f + 1.0f - inset.height * 0.5f;
      picture->SetPixelInset(inset);
    }
  }

  const float coinTextX = soulX - Width(soulText.get()) - kCoinTextGap;
  SetX(coinText.get(), coinTextX);
  const float coinIconX = coinTextX - Width(coinText.get()) - kCoinIconGap;
  SetX(coin.get(), coinIconX);

  if (smallKeyBackground) {
    engine::Rect inset = smallKeyBackground->pixelInset();
    // The width is negative because the strip runs left from its inset. A coin icon at -148 gives
    // -159, so the strip reaches 11 pixels past the icon.
    inset.width = coinIconX - kKeyBackgroundOverhang;
    smallKeyBackground->SetPixelInset(inset);
  }
}

// The string is set before the width is read, since the background is sized from the new text. A
// missing GameInfo counts as single player.
void HeroCollectablesText::SetInstructionText(const std::string& text) {
  if (!instructionsText) return;
  instructionsText->SetText(text);
  const float width = instructionsText->GetScreenRect().width;
  const GameInfo* info = GameInfo::global.get();
  const bool coop = info && info->heroes.size() > 1;
  if (!coop) {
    if (instructionsBackground) {
      engine::Rect inset = instructionsBackground->pixelInset();
      // Negative, so the box grows to the left from the right-hand corner: a text 100 wide gives
      // -120. The co-op branch uses +120 because its box grows to the right.
      inset.width = -(kInstructionPadding + width);
      instructionsBackground->SetPixelInset(inset);
    }
  } else {
    instructionsText->SetAnchor(engine::TextAnchor::LowerLeft);
    instructionsText->SetAlignment(engine::TextAlignment::Left);
    engine::Transform* t = instructionsText->transform();
    t->SetLocalPosition({0.0f, 1.0f, t->localPosition().z});
    instructionsText->SetPixelOffset(kCoopInstructionOffset);
    if (instructionsBackground) {
      engine::Transform* b = instructionsBackground->transform();
      b->SetLocalPosition({0.0f, 0.0f, b->localPosition().z});
      engine::Rect inset = instructionsBackground->pixelInset();
      inset.x = kCoopBackgroundX;
      inset.y = kCoopBackgroundY;
      inset.width = width + kInstructionPadding;
      instructionsBackground->SetPixelInset(inset);
    }
  }
  instructionsText->gameObject()->SetActive(true);
}

// Invoke and CancelInvoke take the method by name, so the string here must match the one they are
// given.
const engine::MethodTable& HeroCollectablesText::Methods() const {
  static const engine::MethodTable table{
      engine::Method("FadeOutInstruction", &HeroCollectablesText::FadeOutInstruction)};
  return table;
}

void HeroCollectablesText::FadeOutInstructionLater(float seconds) {
  if (!instructionsText) return;
  fadingInstruction_ = instructionsText->text();
  // Drops a timer that is still pending, so the newest call decides the moment: a 5 second wait
  // requested again after 3 seconds ends at 8, not at 5.
  CancelInvoke("FadeOutInstruction");
  Invoke("FadeOutInstruction", seconds);
}

void HeroCollectablesText::FadeOutInstruction() {
  const std::string hint = std::move(fadingInstruction_);
  // A moved-from string has an unspecified value, so the clear is what guarantees that no hint is
  // left waiting.
  fadingInstruction_.clear();
  // The text itself identifies the hint; if another objective has replaced it, that one is left on
  // screen.
  if (!instructionsText || instructionsText->text() != hint) return;
  FadeOutTextAndBackground::ApplyToObject(instructionsText->gameObject(), gameObject());
}

}  // namespace game
