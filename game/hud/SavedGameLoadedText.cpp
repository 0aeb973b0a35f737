/*
 * Runs a notice through showing, waiting and fading. OnEnable makes the text opaque and schedules
 * BeginFadingOut, which starts the timer that Update turns into alpha. An ordinary notice then
 * switches its object off, while the storage notice only empties its text and goes on polling for
 * news.
 */
#include "game/hud/SavedGameLoadedText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/LanguageManager.h"

namespace game {
namespace {

// Eases both ends of the fade: a quarter of the way gives 0.156, so alpha is still about 0.84.
float SmoothStep(float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void SavedGameLoadedText::Start() {
  if (!text) return;
  if (loadSteamWarningText) {
    text->SetText(LanguageManager::GetString("Warning_NotConnectedToSteam") + "\n" +
                  LanguageManager::GetString("Warning_AchievementsWillNotBeSaved") + "\n\n" +
                  LanguageManager::GetString("Warning_TryRestartingSteam") + "\n" +
                  LanguageManager::GetString("Warning_VerifyingIntegrity"));
  } else if (!loadStorageWarningText) {
    text->SetText(LanguageManager::GetString("SavedGame_Loaded"));
  }
}

void SavedGameLoadedText::OnEnable() {
  isFading = false;
  // A wait left from an earlier showing would start the fade too soon.
  CancelInvoke("BeginFadingOut");
  if (text) {
    engine::Color color = text->color();
    color.a = 1.0f;
    text->SetColor(color);
  }
  Invoke("BeginFadingOut", delayBeforeFadingOut);
}

void SavedGameLoadedText::Update() {
  if (loadStorageWarningText) {
    // This notice stays switched on and shows each problem of the storage layer once; one
    // that comes up while it shows joins the text and starts the wait again.
    std::string news = SaveLoad::TakeUntoldProblems();
    if (engine::PrefsStore* prefs = engine::PlayerPrefs::Bound()) {
      const std::string more = prefs->TakeUntoldProblem();
      if (!more.empty()) news += (news.empty() ? "" : "\n") + more;
    }
    if (!news.empty() && text) {
      // Text that is already fading counts as read and is replaced; text still waiting is kept and
      // the news goes below it.
      text->SetText(isFading || text->text().empty() ? news : text->text() + "\n" + news);
      // Called directly, as the object is already on: it stops a running fade, restores full alpha
      // and restarts the wait.
      OnEnable();
    }
  }
  if (!isFading) return;
  if (text) {
    engine::Color color = text->color();
    color.a = 1.0f - SmoothStep(ssh.GetPercentage());
    text->SetColor(color);
  }
  if (!ssh.IsDone()) return;
  isFading = false;
  // This object has to stay active, because the polling happens in its own Update. The emptied
  // text makes the next news start afresh.
  if (loadStorageWarningText) {
    if (text) text->SetText(std::string());
  } else {
    gameObject()->SetActive(false);
  }
}

void SavedGameLoadedText::BeginFadingOut() {
  ssh = SmoothStepHelperRealTime::CreateWithDuration(fadeDuration);
  isFading = true;
}

const engine::MethodTable& SavedGameLoadedText::Methods() const {
  // The string must match the one given to Invoke and CancelInvoke.
  static const engine::MethodTable table{
      engine::Method("BeginFadingOut", &SavedGameLoadedText::BeginFadingOut)};
  return table;
}

void SavedGameLoadedText::DumpFields(engine::Fields& fields) const {
  fields.Add("isFading", isFading);
  fields.Add("text", text ? text->text() : std::string());
}

}  // namespace game
