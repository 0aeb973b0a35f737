/*
 * Shows queued achievements one after another on a sliding panel. Show starts a run; UpdateUI
 * takes the front entry off the manager's queue and fills in the words and picture; Update then
 * drives the phases: slide in, hold, and either the next entry in place or the slide out. All
 * phases share the one timer, so whoever changes the phase must also set a new timer, except on
 * going hidden.
 */
#include "game/progression/LocalAchievementBanner.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/core/text/LanguageManager.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {

namespace {

// Smoothstep, flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 map to
// themselves.
float Eased(float p) {
  return p * p * (3.0f - 2.0f * p);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// The sizes of the heading, the title and the description.
constexpr int kHeadingSize = 11;
constexpr int kTitleSize = 18;
constexpr int kDescriptionSize = 14;

// The banner's words: the heading, the title and the description, each in its own size.
std::string Announcement(const std::string& heading, const std::string& title,
                         const std::string& description) {
  return "<size=" + std::to_string(kHeadingSize) + "><color=#0094b4>" + heading +
         "</color></size>\n\n\n<size=" + std::to_string(kTitleSize) + ">" + title +
         "</size>\n\n\n<size=" + std::to_string(kDescriptionSize) + "><color=#e3e3e3>" +
         description + "</color></size>";
}

}  // namespace

void LocalAchievementBanner::SetY(float y) {
  if (!rectTransform) return;
  engine::Vector2 p = rectTransform->anchoredPosition();
  p.y = y;
  rectTransform->SetAnchoredPosition(p);
}

void LocalAchievementBanner::Show() {
  if (!localAchievementManager || localAchievementManager->achievementsToShow.empty()) return;
  // In phases 0 and 1 the new entry just waits in the queue, which Update reads when the current
  // hold ends. A banner caught sliding out jumps to the hidden height and slides in afresh.
  if (phase == 2 || phase == -1) {
    SetY(kHiddenY);
    UpdateUI();
  }
}

void LocalAchievementBanner::UpdateUI() {
  if (!localAchievementManager || localAchievementManager->achievementsToShow.empty()) return;
  std::vector<LocalAchievement>& queue = localAchievementManager->achievementsToShow;
  // A copy, because the erase below invalidates references into the queue.
  const LocalAchievement next = queue.front();
  queue.erase(queue.begin());
  const std::array<std::string, 2> texts =
      LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(next.title);
  if (text) {
    text->SetText(Announcement(LanguageManager::GetString("Achievement_AchievementEarned"),
                               texts[0], texts[1]));
  }
  if (image) image->SetLook(next.sprite);
  // While showing, only the hold restarts, so the next achievement replaces the last one without
  // another slide.
  if (phase == 1) {
    ssh = SmoothStepHelperRealTime::CreateWithDuration(displayDuration);
  } else if (phase == 2 || phase == -1) {
    ssh = SmoothStepHelperRealTime::CreateWithDuration(slideDuration);
    phase = 0;
    // Undoes the deactivation made at the end of the slide out.
    gameObject()->SetActive(true);
  }
}

void LocalAchievementBanner::WarmFonts() {
  if (!text) return;
  engine::TextSettings settings;
  settings.font = text->font();
  // The text's own size spaces the empty lines between the three.
  for (int size : {kHeadingSize, kTitleSize, kDescriptionSize, text->fontSize()}) {
    settings.fontSize = size;
    // The tickets are kept as long as the banner lives; a second call adds another set.
    warmFonts_.push_back(engine::FontWarmup::Request(settings));
  }
}

void LocalAchievementBanner::Update() {
  switch (phase) {
    case 0:
      SetY(Lerp(kHiddenY, kShownY, Eased(ssh.GetPercentage())));
      if (ssh.IsDone()) {
        ssh = SmoothStepHelperRealTime::CreateWithDuration(displayDuration);
        phase = 1;
      }
      break;
    case 1:
      if (!ssh.IsDone()) break;
      if (localAchievementManager && !localAchievementManager->achievementsToShow.empty()) {
        UpdateUI();
      } else {
        ssh = SmoothStepHelperRealTime::CreateWithDuration(slideDuration);
        phase = 2;
      }
      break;
    case 2:
      SetY(Lerp(kShownY, kHiddenY, Eased(ssh.GetPercentage())));
      if (ssh.IsDone()) {
        phase = -1;
        gameObject()->SetActive(false);
      }
      break;
    default:
      break;
  }
}

void LocalAchievementBanner::DumpFields(engine::Fields& fields) const {
  fields.Add("phase", phase);
  if (rectTransform) fields.Add("y", rectTransform->anchoredPosition().y);
  if (text) fields.Add("text", text->text());
}

}  // namespace game
