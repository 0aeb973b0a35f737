/*
 * Builds the text, pictures and layout that describe the selected row of the current category.
 * UpdateDetails drives the work: it hides the optional parts, takes the text from DetailsOf, lets
 * ShowColumns replace it for the statistics and traits rows, then places the pictures and wraps
 * the text beside them. It also stores the hero it is given, which DetailsOf and ShowColumns read.
 * OnEnable picks the column shifts for the language, so it has to run before a two-column row is
 * laid out.
 */
#include "game/menu/MassiveGuiPanelRight.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NumberHelper.h"
#include "game/core/text/StringManager.h"
#include "game/core/text/StringReplace.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "game/menu/MassiveGuiPanelItemVars.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {
namespace {

// Where the detail text starts inside the panel's background, in pixels.
constexpr float kTextLeft = 18.0f;
constexpr float kTextTop = 21.0f;
constexpr float kTextRightMargin = 18.0f;
// The item picture's place beside the text.
constexpr float kPictureLeft = 20.0f - 12.0f;
// Comes to -10, the difference between the picture's left margin (8) and the text's (18), so the
// text starts exactly at the picture's right edge. A picture 64 wide covers 8 to 72, and the text
// moves to 18 + 64 - 10 = 72.
constexpr float kPictureGap = 2.0f - 12.0f;
constexpr float kPictureTextDrop = 5.0f;
// The achievement picture's room left of the text.
constexpr float kAchievementShift = 107.0f;
// Comes off the wrap width in addition to the shift. On a background 400 wide a plain row wraps at
// 400 - 18 - 18 = 364, an achievement at 400 - 125 - 18 - 100 = 157.
constexpr float kAchievementNarrower = 100.0f;
// The two-column layouts.
constexpr float kColumnLineSpacing = 1.25f;
// Pixels from the labels to the values before the language's own shift is added: Spanish traits,
// for example, stand at 165 + 105 = 270.
constexpr int kStatsBaseOffset = 190;
constexpr int kTraitsBaseOffset = 165;
// The last rows of both columns show only on screens taller than this.
constexpr int kTallScreen = 600;
constexpr float kAboutLineSpacing = 1.6f;
// The row's own spacing counts only above this.
constexpr float kOwnSpacingAbove = 0.5f;
// A completion time below this means not earned.
constexpr double kEarnedAfter = 1.0;

constexpr std::array<const char*, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

// Without a language manager the answer is English, so date formats and column shifts still have a
// defined choice.
Language CurrentLanguage() {
  return LanguageManager::Global ? LanguageManager::Global->currentLanguage : Language::English;
}

std::string OnOff(bool on) {
  return on ? "<color=#05cb00>" + T("PanelRight_On") + "</color>"
            : "<color=#cb0000>" + T("PanelRight_Off") + "</color>";
}

// " - [ ■■■■■■■■■■ ] +" with the squares above the level drawn black.
std::string VolumeBar(int level) {
  // Level 3 leaves the first three squares in the text's own color and blackens the rest. The bar
  // has the same number of squares at each level, so the closing bracket keeps its place. The
  // leading line breaks set it apart from the detail text it is appended to.
  std::string bar = "\n\n - [ ";
  for (int i = 0; i < VolumeManager::kMaxLevel; ++i) {
    bar += i < level ? "\u25a0" : "<color=#000000>\u25a0</color>";
  }
  return bar + " ] +";
}

std::string IsoDate(double unixSeconds) {
  const engine::DateTime d = LocalAchievementManager::GetDateTimeFromUnixTimestamp(unixSeconds);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// "05 MARCH 2027": the English form of a challenge's completion date.
std::string LongEnglishDate(double unixSeconds) {
  const engine::DateTime d = LocalAchievementManager::GetDateTimeFromUnixTimestamp(unixSeconds);
  char text[40];
  // The clamp keeps the array index within 0 to 11 whatever the conversion returns: month 3 gives
  // index 2, MARCH, and month 0 would give JANUARY.
  const size_t month = static_cast<size_t>(std::clamp(d.month, 1, 12) - 1);
  std::snprintf(text, sizeof text, "%02d %s %04d", d.day, kMonthNames[month], d.year);
  return text;
}

// {0}, {1} ... replaced by the arguments in order.
std::string Format(std::string pattern, const std::vector<std::string>& args) {
  // Each pass works on the result of the one before, so a "{1}" that came in with argument 0 is
  // replaced as well.
  for (size_t i = 0; i < args.size(); ++i) {
    pattern = ReplaceAll(pattern, "{" + std::to_string(i) + "}", args[i]);
  }
  return pattern;
}

// Accepts the text only if all of it is one whole number that fits an int. "45" and "-5" parse,
// while "45px", "4.5", "+5" and " 5" give the fallback, because from_chars takes no plus sign or
// leading space and the end must be reached.
int ParseOffset(const std::string& text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// One line of a two-column layout. An empty label and value make a blank line in both columns,
// which keeps them level.
struct Column {
  std::string label;
  std::string value;
};

std::vector<Column> Statistics(const HeroStats& s) {
  auto n = [](int v) { return NumberHelper::NumberFormat(v); };
  std::vector<Column> rows = {
      {T("PanelRight_AttacksBlocked"), n(s.shieldBlocks)},
      {T("PanelRight_AttacksPerformed"), n(s.attacksPerformed)},
      {T("PanelRight_ChestsOpened"), n(s.treasureChestsOpened)},
      {T("PanelRight_CoinsEarned"), n(s.coinsEarned)},
      {T("PanelRight_CoinsSpent"), n(s.coinsSpent)},
      {T("PanelRight_DamageDealt"), n(s.damageDealt)},
      {T("PanelRight_DamageReceived"), n(s.damageTaken)},
      {T("PanelRight_EnemiesSlain"), n(s.enemiesSlain)},
      {T("PanelRight_JumpsPerformed"), n(s.jumps)},
  };
  // At a height of exactly 600 the list stays at 9 rows; from 601 it has 14.
  if (engine::ScreenElement::ScreenSize().y > kTallScreen) {
    rows.push_back({T("PanelRight_HealthRecovered"), n(s.healthRecovered)});
    rows.push_back({T("PanelRight_ItemsFromChests"), n(s.itemsGainedFromChests)});
    rows.push_back({T("PanelRight_ItemsPurchased"), n(s.itemsPurchased)});
    rows.push_back({T("PanelRight_ItemsSold"), n(s.itemsSold)});
    rows.push_back({T("PanelRight_SoulsAcquired"), n(s.soulsEarned)});
  }
  return rows;
}

// Adds the hero's own bonus and the one from gear for each trait, so a critical chance of 5 with 3
// from gear reads "+8%". Maximum health is shown as the hero holds it, with nothing added.
std::vector<Column> Traits(const Hero& h) {
  const Passives& p = h.passives;
  auto plus = [](int v) { return "+" + std::to_string(v); };
  std::vector<Column> rows = {
      {T("PanelRight_MaxHealth"), std::to_string(h.maxHealth)},
      {T("PanelRight_BaseDamage"), plus(h.baseDamage + p.gear_baseDamage)},
      {T("PanelRight_CoinFind"), plus(p.extraCoins + p.gear_extraCoins)},
      {T("PanelRight_CritChance"), plus(p.critChance + p.gear_critChance) + "%"},
      {T("PanelRight_HealthFind"),
       plus(p.extraHealthDropChance + p.gear_extraHealthDropChance) + "%"},
      {T("PanelRight_HealthRegen"), plus(p.healthRegen + p.gear_healthRegen)},
      {T("PanelRight_StunDurations"),
       "-" + std::to_string(p.reducedStunDuration + p.gear_reducedStunDuration) + "%"},
      {T("PanelRight_HealthOnKill"), plus(p.healthOnKill + p.gear_healthOnKill)},
  };
  if (engine::ScreenElement::ScreenSize().y > kTallScreen) {
    // Counts towards each of the four resistances below: 4 physical, 2 from gear and a resist-all
    // total of 3 show as 9.
    const int all = p.resistAll + p.gear_resistAll;
    rows.push_back({"", ""});
    rows.push_back({T("PanelRight_PhysicalResist"),
                    std::to_string(p.physicalResistance + p.gear_physicalResistance + all)});
    rows.push_back({T("PanelRight_AcidResist"),
                    std::to_string(p.acidResistance + p.gear_acidResistance + all)});
    rows.push_back({T("PanelRight_FireResist"),
                    std::to_string(p.fireResistance + p.gear_fireResistance + all)});
    rows.push_back({T("PanelRight_LightningResist"),
                    std::to_string(p.lightningResistance + p.gear_lightningResistance + all)});
  }
  return rows;
}

// Ignores an unset reference and calls SetActive only when the state really changes, so callers
// can use it freely on optional parts.
void Show(const engine::Ref<engine::ScreenText>& t, bool on) {
  if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::ScreenTexture>& t, bool on) {
  if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}

}  // namespace

// The language is read here and not again in UpdateDetails, so the shifts are those of the
// language in use when the panel was enabled.
void MassiveGuiPanelRight::OnEnable() {
  switch (CurrentLanguage()) {
    case Language::Spanish:
      statsOffset = 10;
      traitsOffset = 105;
      break;
    case Language::French:
      traitsOffset = 45;
      break;
    case Language::PortugueseBrazil:
      statsOffset = 65;
      traitsOffset = 95;
      break;
    case Language::Japanese:
      statsOffset = 25;
      traitsOffset = 15;
      break;
    case Language::German:
      statsOffset = 85;
      traitsOffset = 65;
      break;
    case Language::Turkish:
      statsOffset = 55;
      traitsOffset = 25;
      break;
    case Language::Italian:
      traitsOffset = 80;
      break;
    case Language::Finnish:
      traitsOffset = 85;
      break;
    case Language::Korean:
      statsOffset = 130;
      traitsOffset = 15;
      break;
    case Language::Russian:
      // A translation whose offsets are not whole numbers keeps the columns unshifted.
      statsOffset = ParseOffset(T("Russian_StatsOffsetInteger"), 0);
      traitsOffset = ParseOffset(T("Russian_TraitsOffsetInteger"), 0);
      break;
    case Language::Slovenian:
      statsOffset = 50;
      traitsOffset = 100;
      break;
    default:
      statsOffset = 0;
      traitsOffset = 0;
      break;
  }
}

// The first match wins. Rows with a live value are tested first, by action or by being the very
// row object the menu points to, then achievements, then challenges; anything else shows its plain
// detail text. The tests by object need the menu, and the volume bars need the volume manager too;
// without them the row falls through to the later cases.
std::string MassiveGuiPanelRight::DetailsOf(const MassiveGuiPanelItem& row) const {
  const MassiveGui* menu = massiveGui.get();
  const VolumeManager* volume = VolumeManager::Global.get();
  if (row.action == MassiveGuiPanelItemAction::ToggleLockCursorToWindow) {
    const SettingsManager* settings = SettingsManager::Global.get();
    return T("LockCursorToWindow") + ": " +
           OnOff(settings && settings->savedSettings.lockCursorToWindow);
  }
  if (row.action == MassiveGuiPanelItemAction::MobileCoop_EditPlayerName) {
    // Player index 0 is shown as 1, and so is a panel with no hero.
    return ReplaceAll(T("MobileCoop_EditName_Description"), "%NUMBER%",
                      std::to_string(hero ? hero->PlayerIndex() + 1 : 1));
  }
  if (menu && &row == menu->upDownNavigatesWeaponWheelPanelItem.get()) {
    const bool wheel =
        engine::PlayerPrefs::GetInt(PrefKeys::UpDownNavigatesWeaponWheel.key) == PrefKeys::On;
    return T("PanelRight_WhenPressingUpDownToSwitchItems") + "\n<color=#00deff>" +
           T(wheel ? "PanelRight_UseWeaponWheelItemOrder"
                   : "PanelRight_UseDefaultInventoryItemOrder") +
           "</color>";
  }
  if (menu && &row == menu->autoSelectControllerInputPanelItem.get()) {
    return T("PanelRight_DuringSingleplayerGameAutoSelectInputDevice") + " " +
           OnOff(AutomaticDeviceSelectionManager::SettingValue() == PrefKeys::On);
  }
  if (menu && volume && &row == menu->musicPanelItem.get()) {
    return row.detailText + VolumeBar(volume->musicLevel);
  }
  if (menu && volume && &row == menu->soundEffectsPanelItem.get()) {
    return row.detailText + VolumeBar(volume->sfxLevel);
  }
  if (row.localAchievementIndex >= 0) return AchievementText(row.localAchievementIndex);
  if (row.challenge.type != ChallengeType::None) return ChallengeText(row);
  return row.detailText;
}

// Returns an empty text when there is no manager or the index is past the end. A negative index is
// not checked for here, so the caller must rule it out, as DetailsOf does.
std::string MassiveGuiPanelRight::AchievementText(int localAchievementIndex) {
  const LocalAchievementManager* manager = LocalAchievementManager::Get();
  if (!manager || localAchievementIndex >= static_cast<int>(manager->achievements.size())) {
    return {};
  }
  const LocalAchievement& a = manager->achievements[static_cast<size_t>(localAchievementIndex)];
  // The stored title is the lookup key, so changing it also changes which localized strings are
  // found.
  const auto strings = LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(a.title);
  const std::string when =
      a.timeAchieved >= kEarnedAfter
          ? "<color=#0094b4>" +
                ReplaceAll(T("PanelRight_EarnedOnDATE"), "%DATE%", IsoDate(a.timeAchieved)) +
                "</color>"
          : "<color=#a47400>" + T("PanelRight_NotYetEarned") + "</color>";
  // The status line is argument 1 and sits between the two localized strings, so strings[1] fills
  // {2}, not {1}.
  return Format(
      "<size=20>{0}</size>\n\n<size=12>{1}</size>\n\n<size=16><color=#e3e3e3>{2}</color></size>",
      {strings[0], when, strings[1]});
}

std::string MassiveGuiPanelRight::ChallengeText(const MassiveGuiPanelItem& row) {
  const Challenge& c = row.challenge;
  auto challengeText = [](const char* id) {
    return ReplaceAll(T(id), "%CHALLENGE%", StringManager::Challenge());
  };
  std::string done;
  // Both branches leave their color tag open; it is closed where the text is put into the final
  // layout.
  if (c.timeAchieved >= kEarnedAfter) {
    const std::string date = CurrentLanguage() == Language::English
                                 ? LongEnglishDate(c.timeAchieved)
                                 : IsoDate(c.timeAchieved);
    done = "<color=#0094b4>" + ReplaceAll(T("PanelRight_CompletedOnDATE"), "%DATE%", date);
  } else {
    done = "<color=#a47400>" + T("PanelRight_NotYetCompleted");
  }
  // Two color tags are nested: the inner one closes after the heading, while the outer one and the
  // size stay open for the sentences that follow.
  std::string warning = "\n<size=15><color=#7c7570><color=#d2671a>" +
                        T("MassiveGui_Warning_Caps_Colon") + " </color>" +
                        challengeText("PanelRight_SelectingThisChallengeWillBeginANewGame") + " " +
                        challengeText("PanelRight_AchievementsWillNotBeEarnedDuringChallenge");
  // The extra sentence has to be added before the closing tags below to share the warning's size
  // and color.
  if (engine::GameObject::FindWithTag(tags::kIsSteam) ||
      engine::GameObject::FindWithTag(tags::kIsIos)) {
    warning += " " + challengeText("PanelRight_LeaderboardSubmissionsWillBeRestricted");
  }
  warning += "</color></size>";
  return Format("{0}\n\n{1}\n\n{2}\n\n{3}\n\n{4}",
                {"<size=28><color=" + c.titleHexColor + ">" + c.title + "</color></size>",
                 "<size=14>" + T("PanelRight_HighestRoomReached") + " <color=" + c.titleHexColor +
                     ">" + std::to_string(c.highestRoomReached) + "</color></size>",
                 "<size=12>" + done + "</color></size>", c.description, warning});
}

// Replaces the details text with a column of labels and puts the values in text2, both with one
// line per row so that they stay level. With no hero or no stats the columns hold no rows, and
// without text2 only the labels appear.
void MassiveGuiPanelRight::ShowColumns(const MassiveGuiPanelItem& row, bool traits) {
  const Hero* h = hero.get();
  std::vector<Column> rows;
  if (traits && h) rows = Traits(*h);
  if (!traits && h && h->stats) rows = Statistics(*h->stats);
  std::string labels = row.detailText + "\n";
  // Statistics values begin on the third line, level with labels under a one-line detail text.
  // Traits values begin on the fourth, which fits a two-line detail text, except in Korean.
  std::string values = traits && CurrentLanguage() != Language::Korean ? "\n\n" : "\n";
  for (const Column& c : rows) {
    labels += c.label.empty() ? "\n" : "\n    " + c.label + ":";
    values += "\n" + c.value;
  }
  details->SetText(labels);
  details->SetLineSpacing(kColumnLineSpacing);
  if (!text2) return;
  Show(text2, true);
  text2->SetText(values);
  text2->SetLineSpacing(kColumnLineSpacing);
  const int offset = traits ? kTraitsBaseOffset + traitsOffset : kStatsBaseOffset + statsOffset;
  // Measured from the current offset of the details text, so UpdateDetails must set that before
  // calling here.
  text2->SetPixelOffset(details->pixelOffset() + engine::Vector2{static_cast<float>(offset), 0});
}

// Does nothing, not even store the hero, unless both the text and the background are set. A null
// hero is allowed and leads to the fallbacks in DetailsOf and ShowColumns.
void MassiveGuiPanelRight::UpdateDetails(Hero* newHero) {
  if (!details || !background) return;
  hero = newHero;
  const MassiveGui* menu = massiveGui.get();
  const MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  const MassiveGuiPanelItem* row = category ? category->selectedItem.get() : nullptr;
  const engine::Rect b = background->pixelInset();
  // The y axis points up: the text hangs from the top edge, and a picture's y is its top minus its
  // height.
  engine::Vector2 at{b.x + kTextLeft, b.y + b.height - kTextTop};
  // Everything optional is hidden first and shown again only by the row that needs it. Whether
  // text2 is active later decides if the text wraps, so one left over from a statistics row would
  // stop the next row from wrapping.
  Show(picture, false);
  Show(text2, false);
  Show(canvasImage, false);
  float wrapLeft = at.x;
  float narrower = 0.0f;
  if (!row) {
    details->SetText(T("PanelRight_ThisCategoryIsEmpty"));
    details->SetLineSpacing(MassiveGuiPanelItem::kDefaultLineSpacing);
  } else {
    details->SetPixelOffset(at);
    details->SetText(DetailsOf(*row));
    float spacing = MassiveGuiPanelItem::kDefaultLineSpacing;
    if (menu && row == menu->aboutPanelItem.get()) {
      spacing = kAboutLineSpacing;
    } else if (row->descriptionLineSpacing > kOwnSpacingAbove) {
      spacing = row->descriptionLineSpacing;
    }
    details->SetLineSpacing(spacing);
    if (text2) text2->SetLineSpacing(spacing);
    if (menu && row == menu->statsPanelItem.get()) ShowColumns(*row, false);
    if (menu && row == menu->traitsPanelItem.get()) ShowColumns(*row, true);

    if (row->localAchievementIndex >= 0 && canvasImage) {
      const LocalAchievementManager* manager = LocalAchievementManager::Get();
      const auto index = static_cast<size_t>(row->localAchievementIndex);
      // An index outside the list leaves the picture hidden and the text at full width.
      if (manager && index < manager->achievements.size()) {
        canvasImage->SetLook(manager->achievements[index].sprite);
        engine::Rect r = canvasImage->pixelInset();
        r.x = at.x;
        r.y = at.y - r.height;
        canvasImage->SetPixelInset(r);
        Show(canvasImage, true);
        at.x += kAchievementShift;
        narrower = kAchievementNarrower;
      }
    }

    const engine::GameObject* item = row->correspondingGameObject.get();
    const auto* vars = item ? item->GetComponent<MassiveGuiPanelItemVars>() : nullptr;
    if (vars && picture && MassiveGui::HasPicture(vars->iconTexture)) {
      picture->SetLook(vars->iconTexture);
      engine::Rect r = picture->pixelInset();
      r.x = b.x + kPictureLeft;
      r.y = at.y - r.height;
      picture->SetPixelInset(r);
      Show(picture, true);
      at.x += r.width + kPictureGap;
      at.y -= kPictureTextDrop;
    }

    // Wider line spacings start the text a little higher, so that its first line keeps its
    // place.
    const float ls = details->lineSpacing();
    // Compares exact values, so a spacing not listed gets no nudge. The column and about-row
    // spacings are repeated here as literals; changing those constants means changing these too.
    const float nudge = ls == 1.25f ? 5.0f : ls == 1.4f ? 7.0f : ls == 1.6f ? 12.0f : 0.0f;
    at.y += nudge;
    // Moves the values up with the labels to keep the rows level. ShowColumns sets this offset
    // afresh each time, so nudges made while text2 is hidden do not add up on screen.
    if (text2) text2->SetPixelOffset(text2->pixelOffset() + engine::Vector2{0.0f, nudge});
    wrapLeft = at.x;
  }
  details->SetPixelOffset(at);
  // Zero is the width that means no wrapping, so for ordinary text the floor of 1 keeps a very
  // narrow background from switching wrapping off.
  const bool columns = text2 && text2->gameObject()->activeSelf();
  // A two-column layout is placed by its offsets, not wrapped.
  details->SetWrapWidth(
      columns ? 0.0f : std::max(1.0f, b.width - (wrapLeft - b.x) - kTextRightMargin - narrower));
}

void MassiveGuiPanelRight::DumpFields(engine::Fields& f) const {
  f.Add("text", details ? details->text() : std::string());
  // Hidden text2 may still hold the values of an earlier row, so it is reported as empty.
  f.Add("text2", text2 && text2->gameObject()->activeSelf() ? text2->text() : std::string());
  f.Add("picture", picture && picture->gameObject()->activeSelf());
  f.Add("statsOffset", statsOffset);
  f.Add("traitsOffset", traitsOffset);
}

}  // namespace game
