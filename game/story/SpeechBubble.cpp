/*
 * Types a line into a screen-space bubble and keeps the frame around it as the text grows.
 * AppendText reschedules itself until the shown text is as long as the full line, while LateUpdate
 * separately lays out the pieces around the anchor's screen position. Both work on the same text
 * element: typing changes its content, and layout measures it to size everything else. The bubble
 * starts off screen and is drawn without its frame while the menu is open.
 */
#include "game/story/SpeechBubble.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/Utf8.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "game/menu/MassiveGui.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

const engine::Vector3 kOffScreen{-1.0f, -1.0f, 0.0f};

// Bytes of the character that starts at `at`; a malformed byte counts as one so that typing
// always moves on.
size_t CharacterLength(const std::string& text, size_t at) {
  const size_t n = engine::utf8::SequenceLengthAt(text, at);
  return n == 0 ? 1 : n;
}

// A missing link anywhere in the chain counts as a closed menu.
bool MenuIsOpen(const Hero* first) {
  return first && first->ui && first->ui->massiveGui && first->ui->massiveGui->IsVisible();
}

void Place(engine::ScreenTexture* piece, float x, float y) {
  if (!piece) return;
  engine::Rect r = piece->pixelInset();
  r.x = x;
  r.y = y;
  piece->SetPixelInset(r);
}

}  // namespace

const engine::MethodTable& SpeechBubble::Methods() const {
  static const engine::MethodTable table{engine::Method("AppendText", &SpeechBubble::AppendText)};
  return table;
}

void SpeechBubble::OnEnable() {
  transform()->SetPosition(kOffScreen);
  whitePadding = kWhitePadding;
  // Typing continues from the length of the shown text, so clearing it makes the line start from
  // its first character.
  if (text) text->SetText("");
}

void SpeechBubble::Start() {
  framesHidden = 0;
  hidingOffScreen = true;
  hero = Hero::GetHero();
  if (text) {
    text->SetFontSize(hero && hero->mobileButtonArea ? kTouchFontSize : kFontSize);
    text->SetWrapWidth(kMaxWidthFraction * engine::ScreenText::ScreenSize().x);
  }
}

const std::string& SpeechBubble::shownText() const {
  static const std::string kNone;
  return text ? text->text() : kNone;
}

// Compares byte counts, not contents; this works because AppendText only adds pieces of the line
// in order. An empty line is complete at once.
bool SpeechBubble::IsComplete() const {
  return shownText().size() >= words.size();
}

void SpeechBubble::AppendText() {
  if (!text) return;
  // Runs once for normal typing and loops to the end when hurried. Whole UTF-8 sequences are
  // copied: in "né" the first step takes byte 0, the second takes bytes 1 and 2 together.
  do {
    std::string shown = text->text();
    if (shown.size() < words.size()) {
      const size_t at = shown.size();
      shown += words.substr(at, CharacterLength(words, at));
      text->SetText(std::move(shown));
    }
  } while (hurryUp && !IsComplete());

  if (IsComplete()) {
    hurryUp = false;
    // The speaker stops nodding.
    const engine::Transform* mouth = spawnPoint ? spawnPoint->transform()->parent() : nullptr;
    // Disabling the talking point also straightens the neck through its OnDisable.
    if (auto* talkingPoint = mouth ? mouth->gameObject()->GetComponent<TalkingPoint>() : nullptr) {
      talkingPoint->SetEnabled(false);
    }
    return;
  }
  // Only an unfinished line books another step, so the chain ends by itself. Forty characters need
  // 39 waits, about 0.585 seconds.
  Invoke("AppendText", kTypingInterval);
}

void SpeechBubble::HideOffScreen() {
  transform()->SetPosition(kOffScreen);
}

void SpeechBubble::ShowTextures(bool shown) {
  for (const engine::Ref<engine::ScreenTexture>& piece : guiTextures) {
    if (piece) piece->SetEnabled(shown);
  }
}

void SpeechBubble::LateUpdate() {
  if (hidingOffScreen) {
    framesHidden += 1;
    // Laid out only from its second frame, so it never flashes at the screen's corner.
    if (framesHidden <= 1) {
      HideOffScreen();
      return;
    }
    hidingOffScreen = false;
  }
  if (MenuIsOpen(hero.get())) {
    // The tail's enabled flag stands for the whole set, so the textures are switched only when the
    // menu's state changes, not every frame.
    if (tail && tail->enabled()) ShowTextures(false);
    return;
  }
  UpdatePositions();
  if (tail && !tail->enabled()) ShowTextures(true);
}

void SpeechBubble::UpdatePositions() {
  engine::Camera* camera = engine::Camera::main();
  // These parts are required for measuring; the edges and corners are optional and are skipped one
  // by one when absent.
  if (!text || !spawnPoint || !camera || !tail || !bot || !white) return;
  const engine::Vector3 seen = camera->WorldToScreenPoint(spawnPoint->transform()->position());
  const engine::Vector2 s = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
  const float pad = static_cast<float>(whitePadding);
  const engine::Rect tailRect = tail->pixelInset();
  // The inset's height may carry either sign, while the sums below need a plain distance.
  const float botHeight = std::fabs(bot->pixelInset().height);
  // The pieces' rectangles are measured from the object's place: it goes to the origin (and
  // the bubble shows) before anything is measured, so that the first shown frame is whole.
  if (transform()->position() != engine::Vector3::zero() && !text->text().empty()) {
    transform()->SetPosition(engine::Vector3::zero());
  }

  // Leaves room under the text for the tail, the padding and the bottom edge. With s at (100.2,
  // 200), a 20 by 16 tail, pad 10 and edge 8, the offset is (116, 234).
  text->SetPixelOffset({std::ceil(s.x + 0.75f * tailRect.width),
                        std::ceil(s.y + tailRect.height + pad + botHeight)});
  // Measured after the move, so that the frame never trails its text by a frame.
  const engine::Rect t = text->GetScreenRect();
  // A text rectangle at (116, 234) sized 80 by 20 with pad 10 gives a body at (106, 224) sized 100
  // by 43.
  white->SetPixelInset({std::ceil(t.xMin() - pad), std::ceil(t.yMin() - pad), t.width + 2.0f * pad,
                        t.height + 2.0f * pad + kBodyExtraHeight});
  // Read back after the body is set, because every edge and corner below is placed from this
  // rectangle.
  const engine::Rect w = white->GetScreenRect();

  // A negative width or height means that the piece keeps its own; kKeep is passed for that.
  auto stretch = [](engine::ScreenTexture* piece, float x, float y, float width, float height) {
    if (!piece) return;
    engine::Rect r = piece->pixelInset();
    r.x = std::ceil(x);
    r.y = std::ceil(y);
    if (width >= 0.0f) r.width = width;
    if (height >= 0.0f) r.height = height;
    piece->SetPixelInset(r);
  };
  constexpr float kKeep = -1.0f;
  stretch(right.get(), w.xMax(), w.yMin(), kKeep, w.height);
  stretch(left.get(), w.xMin(), w.yMin(), kKeep, w.height);
  stretch(bot.get(), w.xMin(), w.yMin() - botHeight, w.width, kKeep);
  // The top edge takes the bottom edge's height: both are drawn from the same piece.
  stretch(top.get(), w.xMin(), w.yMax() + botHeight, w.width, kKeep);
  stretch(topRight.get(), w.xMax(), w.yMax(), kKeep, kKeep);
  stretch(botRight.get(), w.xMax(), w.yMin(), kKeep, kKeep);
  stretch(botLeft.get(), w.xMin(), w.yMin(), kKeep, kKeep);
  stretch(topLeft.get(), w.xMin(), w.yMax(), kKeep, kKeep);

  // Placed last, since it needs the body's new inset: a body bottom at 224 puts the tail at 208.
  Place(tail.get(), std::ceil(s.x), white->pixelInset().y - kTailDrop);
}

void SpeechBubble::OnDestroy() {
  // The anchor hangs under the speaker, not the bubble, so it has to be removed here.
  if (spawnPoint) engine::Object::Destroy(spawnPoint.get());
}

void SpeechBubble::DumpFields(engine::Fields& fields) const {
  fields.Add("words", words);
  fields.Add("text", shownText());
  fields.Add("hurryUp", hurryUp);
  fields.Add("framesHidden", framesHidden);
  if (white) {
    const engine::Rect r = white->GetScreenRect();
    fields.Add("screenRect",
               std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                static_cast<int>(r.width), static_cast<int>(r.height)});
  }
}

}  // namespace game
