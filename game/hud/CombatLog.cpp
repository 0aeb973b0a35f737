/*
 * Keeps a bounded list of time-stamped events and draws it as a text column, a time column and a
 * stack of icons. Adding or editing a line changes the list first and redraws only if the log is
 * on screen; ShowCombatLog rebuilds the view from the list, so changes made while hidden are not
 * lost. Static helpers supply the colours and time format that callers use to build their lines.
 */
#include "game/hud/CombatLog.h"

#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLogIconGroup.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;
constexpr const char* kWhite = "#ffffff";

// Pads but never cuts: 7 gives "07" and 100 gives "100", so a very long run simply widens the
// hours.
std::string TwoDigits(long long n) {
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

}  // namespace

float CombatLog::RunTime() const {
  // Level time starts again when a saved run is loaded, so the hero's saved time is added. With
  // 600 s saved and 90 s played since, a line is stamped 690 s, shown as 00:11:30.
  float t = engine::Time::timeSinceLevelLoad();
  if (hero) t += hero->timeElapsedFromPreviousSavedGame;
  return t;
}

void CombatLog::RedrawIfVisible() {
  // A hidden log skips the work, since ShowCombatLog rebuilds the text anyway.
  if (gameObject()->activeInHierarchy()) UpdateGUIText();
}

CombatLogEvent* CombatLog::AddEntry(const std::string& description) {
  // The lock is tested only here, so EditLastEntry still changes the newest line of a locked log.
  if (isLocked) return nullptr;
  CombatLogEvent event;
  event.description = description;
  event.time = RunTime();
  events.push_back(std::move(event));
  // Truncating must come before the pointer is taken: erasing the oldest event shifts the others
  // down, and an earlier pointer to the new one would no longer be valid.
  TruncateEntries();
  RedrawIfVisible();
  return &events.back();
}

CombatLogEvent* CombatLog::AddEntryWithTextures(const std::string& description,
                                                const engine::Sprite& texture1,
                                                const engine::Sprite&, const engine::Sprite&) {
  CombatLogEvent* event = AddEntry(description);
  if (!event) return nullptr;
  event->texture1 = texture1;
  event->texture2.reset();
  event->texture3.reset();
  // AddEntry has already redrawn the line without its icon, so a visible log needs a second pass
  // to show it.
  RedrawIfVisible();
  return event;
}

void CombatLog::EditLastEntry(const std::string& newDescription) {
  if (events.empty()) return;
  // Only the text and time change; an icon the line already had stays with it.
  events.back().description = newDescription;
  events.back().time = RunTime();
  RedrawIfVisible();
}

void CombatLog::TruncateEntries() {
  // One removal is enough because AddEntry calls this after each single append: the 51st event
  // pushes out the first and leaves 50.
  if (events.size() > kMaxEvents) events.erase(events.begin());
}

std::optional<std::string> CombatLog::GetLastEntry() const {
  if (events.empty()) return std::nullopt;
  return events.back().description;
}

CombatLogEvent* CombatLog::GetLastEvent() {
  return events.empty() ? nullptr : &events.back();
}

std::optional<engine::Sprite> CombatLog::GetTextureFromEntityType(EntityType entityType,
                                                                  int textureType) const {
  // Only the archer, conductor, fire mage and leaper have a left-facing icon; the other kinds
  // return their single icon whatever textureType says.
  const bool left = textureType == TextureType_Left;
  switch (entityType) {
    case EntityType::Hydra:
      return hydraTexture;
    case EntityType::MrBigguns:
      return mrBiggunsTexture;
    case EntityType::Archer:
      return left ? archerTextureLeft : archerTexture;
    case EntityType::Bloat:
      return bloatTexture;
    case EntityType::Conductor:
      return left ? conductorTextureLeft : conductorTexture;
    case EntityType::Feeler:
      return feelerTexture;
    case EntityType::FlailKnight:
      return flailKnightTexture;
    case EntityType::FireMage:
      return left ? fireMageTextureLeft : fireMageTexture;
    case EntityType::Leaper:
      return left ? leaperTextureLeft : leaperTexture;
    case EntityType::Ogre:
      return ogreTexture;
    case EntityType::Zaerie:
      return zaerieTexture;
    default:
      // Items and other kinds not listed have no icon here, although many of them do have a colour
      // below.
      return std::nullopt;
  }
}

std::string CombatLog::GetHexColorFromEntityType(EntityType entityType) {
  switch (entityType) {
    case EntityType::Hydra:
      return "#849862";
    case EntityType::MrBigguns:
      return "#e49600";
    case EntityType::Archer:
      return "#c6dea2";
    case EntityType::Bloat:
      return "#b11cd1";
    case EntityType::Conductor:
      return "#7c97b1";
    case EntityType::Feeler:
      return "#6f0050";
    case EntityType::FlailKnight:
      return "#c47b55";
    case EntityType::FireMage:
      return "#f77e35";
    case EntityType::Leaper:
      return "#cddde5";
    case EntityType::Ogre:
      return "#a061da";
    case EntityType::Zaerie:
      return "#9198aa";
    case EntityType::HealthGlobe:
      return "#f83636";
    case EntityType::HealthPotion:
      return "#de4d50";
    case EntityType::AntiStunPotion:
      return "#21a370";
    case EntityType::Axe:
      return "#d5bdaf";
    case EntityType::EmeraldDagger:
      return "#97d586";
    case EntityType::Flamethrower:
      return "#ff7d1d";
    case EntityType::Grenades:
      return "#9f998e";
    case EntityType::IceWand:
      return "#80dbf2";
    case EntityType::Katana:
      return "#efda9a";
    case EntityType::RocketLauncher:
      return "#c5c0a2";
    case EntityType::SpikedClub:
      return "#dabcb4";
    case EntityType::LadyAshcrondel:
      return "#e8a3e5";
    case EntityType::Vuvozized:
      return "#ab5d93";
    default:
      // A kind without its own colour gets white, so FormatStringWithColorTag still wraps its
      // text.
      return kWhite;
  }
}

std::string CombatLog::FormatStringWithColorTag(const std::string& s, EntityType entityType) {
  const std::string color = GetHexColorFromEntityType(entityType);
  if (color.empty()) return s;
  return "<color=" + color + ">" + s + "</color>";
}

std::string CombatLog::WrapTextWithDamageReceivedColor(const std::string& t) {
  return "<color=#d80000>" + t + "</color>";
}

std::string CombatLog::FormatTime(float seconds) {
  // Each unit is floored and taken away before the next is worked out. For 3725.5 s: 1 hour leaves
  // 125.5, 2 minutes leave 5.5, and the cast drops the fraction, giving 01:02:05.
  const auto hours = static_cast<long long>(std::floor(seconds / kSecondsPerHour));
  const float afterHours = seconds - kSecondsPerHour * static_cast<float>(hours);
  const auto minutes = static_cast<long long>(std::floor(afterHours / kSecondsPerMinute));
  const auto secs =
      static_cast<long long>(afterHours - kSecondsPerMinute * static_cast<float>(minutes));
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

void CombatLog::ShowCombatLog() {
  if (hero && hero->ui) hero->ui->HideCornerGUIs();
  if (background) {
    // The backdrop is fitted on each opening, so it follows a window resized since the last one.
    engine::Rect r = background->pixelInset();
    const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
    r.width = screen.x;
    r.height = screen.y;
    background->SetPixelInset(r);
  }
  // This calls UpdateGUIText directly because the object is not active yet and RedrawIfVisible
  // would skip it.
  UpdateGUIText();
  gameObject()->SetActive(true);
}

void CombatLog::HideCombatLog() {
  if (hero && hero->ui) hero->ui->ShowCornerGUIs();
  gameObject()->SetActive(false);
}

void CombatLog::UpdateGUIText() {
  std::string lines;
  std::string timeColumn;
  const size_t count = events.size();
  for (size_t j = 0; j < count; ++j) {
    const CombatLogEvent& event = events[j];
    lines += "\n" + event.description;
    // An empty description gets a blank time but still its line break, which keeps the two columns
    // level.
    timeColumn += event.description.empty() ? "\n" : "\n" + FormatTime(event.time);
    // Events run oldest first while icon rows count up from the bottom, so the index is reversed.
    // With 3 events, j = 0 goes to row 2 and j = 2, the newest, to row 0.
    const size_t row = count - 1 - j;
    // Events older than the icon rows can hold still get their text and time, only no icon.
    if (row >= iconGroups.size()) continue;
    CombatLogIconGroup* group = iconGroups[row].get();
    if (!group || !group->icon1) continue;
    if (event.texture1) {
      group->icon1->SetLook(*event.texture1);
      group->icon1->gameObject()->SetActive(true);
    } else {
      // Rows are reused as events move up, so an event without an icon must hide the one left by
      // an earlier event.
      group->icon1->gameObject()->SetActive(false);
    }
  }
  if (thisGuiText) thisGuiText->SetText(lines);
  if (times) times->SetText(timeColumn);
}

}  // namespace game
