/*
 * Drives the room title through its stages: fade in, hold, fade out, gone. Show picks the texts
 * and colours, starts a timed fade and enables Update. Update applies the fade's progress until it
 * is done, then disables itself and either schedules Hide or deactivates the object. Hide starts
 * the second fade and enables Update again, with isShowing telling it which way to run. GiveWay
 * ends the sequence early.
 */
#include "game/dungeon/BigRoomText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {
namespace {

constexpr const char* kHomeRoomName = "Home";

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

template <class T>
void Fade(const engine::Ref<T>& element, engine::Color color, float fraction) {
  // The fade scales the colour's own alpha, so a background of 0.6 stands at 0.3 halfway and ends
  // at 0.6, not at 1.
  if (element) element->SetColor(WithAlpha(color, color.a * fraction));
}

}  // namespace

// Makes Hide reachable by its name, which is how Update schedules it.
const engine::MethodTable& BigRoomText::Methods() const {
  static const engine::MethodTable table{engine::Method("Hide", &BigRoomText::Hide)};
  return table;
}

void BigRoomText::Show() {
  if (!levelCreator) levelCreator = LevelCreator::GetLevelCreator();
  const LevelCreatorRoom* room = levelCreator ? levelCreator->CurrentRoom() : nullptr;
  if (!room) return;
  const int number = levelCreator->GetCurrentRoomNumber();
  const std::string title = room->roomName == kHomeRoomName
                                ? LanguageManager::GetString("Room_Home")
                                : ReplaceAll(LanguageManager::GetString("Room_RoomAndNumber"),
                                             "%NUMBER%", std::to_string(number));
  if (roomText) roomText->SetText(title);
  if (roomTextShadow) roomTextShadow->SetText(title);

  std::string line;
  bool showSubtitle = true;
  // A room with a name of its own shows it as the subtitle in the room's colours. The home room
  // and unnamed rooms fall through: number 1 gets the welcome line, the others no subtitle.
  if (!room->roomName.empty() && room->roomName != kHomeRoomName) {
    line = LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(room->roomName);
    subtitleColor = room->subtitleTextColor;
    subtitleBackgroundColor = room->subtitleBackgroundColor;
  } else if (number == 1) {
    line = LanguageManager::GetString("Room_WelcomeToTheDungeon");
    subtitleColor = engine::Color::white();
    subtitleBackgroundColor = roomTextBackgroundColor;
  } else {
    showSubtitle = false;
  }
  if (subtitle) {
    subtitle->SetText(line);
    subtitle->gameObject()->SetActive(showSubtitle);
  }
  if (subtitleShadow) subtitleShadow->SetText(line);

  // Everything is made clear before the object is activated, so the title does not appear at an
  // alpha left over from last time.
  ApplyAlpha(0.0f);
  isShowing = true;
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kShowSeconds);
  SetEnabled(true);
  gameObject()->SetActive(true);
}

void BigRoomText::Hide() {
  isShowing = false;
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kHideSeconds);
  SetEnabled(true);
}

void BigRoomText::GiveWayTo(const engine::Rect& popUp) {
  if (!gameObject()->activeSelf()) return;
  for (const engine::ScreenElement* e :
       {static_cast<const engine::ScreenElement*>(roomTextBackground.get()),
        static_cast<const engine::ScreenElement*>(roomText.get()),
        static_cast<const engine::ScreenElement*>(subtitleBackground.get())}) {
    // Overlap with any one of the three visible elements is enough, and hidden ones do not count.
    if (e && e->gameObject()->activeInHierarchy() && e->GetScreenRect().Overlaps(popUp)) {
      GiveWay();
      return;
    }
  }
}

void BigRoomText::GiveWay() {
  if (!gameObject()->activeSelf()) return;
  // A Hide still waiting from the hold would otherwise enable Update again after the title has
  // been put away.
  CancelInvoke("Hide");
  isShowing = false;
  SetEnabled(false);
  gameObject()->SetActive(false);
}

void BigRoomText::Update() {
  const float p = engine::Mathf::Clamp01(ssh.GetPercentage());
  // The curve eases at both ends: a progress of 0.25 gives about 0.16 while showing and 0.84 while
  // hiding.
  ApplyAlpha(isShowing ? engine::Mathf::SmoothStep(0.0f, 1.0f, p)
                       : engine::Mathf::SmoothStep(1.0f, 0.0f, p));
  // The alpha is applied before this test, so the last step of the fade is still drawn before
  // Update switches itself off.
  if (!ssh.IsDone()) return;
  if (isShowing) {
    Invoke("Hide", kHoldSeconds);
  } else {
    gameObject()->SetActive(false);
  }
  SetEnabled(false);
}

void BigRoomText::ApplyAlpha(float fraction) {
  Fade(roomText, roomTextColor, fraction);
  Fade(roomTextShadow, roomTextShadowColor, fraction);
  Fade(roomTextBackground, roomTextBackgroundColor, fraction);
  Fade(subtitle, subtitleColor, fraction);
  Fade(subtitleShadow, subtitleShadowColor, fraction);
  Fade(subtitleBackground, subtitleBackgroundColor, fraction);
}

}  // namespace game
