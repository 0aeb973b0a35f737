/*
 * Builds the rows of the menu's left panel, pages them and writes their labels. CreateItem appends
 * a row to a category; UpdateItemPositions then places the current category's rows, shows the
 * selected row's page and fills in live state. The layout also records in selectedLabelCut_
 * whether the selected label was cut, and Update uses that to scroll the label, raising
 * tickerShift and running the layout again. A layout can be repeated because it starts from each
 * row's textOrig.
 */
#include "game/menu/MassiveGuiPanelLeft.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageInfoClass.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/FontSizeHelper.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/input/MobileButtonArea.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelItemVars.h"
#include "game/menu/MassiveGuiSettings.h"

namespace game {
namespace {

using Action = MassiveGuiPanelItemAction;

// Row layout inside the panel, in pixels.
constexpr float kRowInset = 7.0f;
constexpr float kRowWidthInset = 14.0f;
constexpr float kRowGap = 5.0f;
constexpr float kLabelX = 16.0f;
constexpr float kLabelY = 21.0f;
constexpr float kPageDotsY = 17.0f;
// What a page keeps free below its rows for the page dots, and above them.
constexpr float kPageReserve = 55.25f + 15.0f;
constexpr float kCutMargin = 7.0f;
// Counts the dots too, so cutting stops at one letter and three dots: "abcde" becomes "abcd...",
// "abc...", "ab..." and at last "a...".
constexpr int kShortestCut = 5;
// The game's smallest text, in screen pixels.
constexpr int kSmallestLabelPixels = 10;
// The comparison marks' size: this build runs on neither of the two desktops that draw them
// larger.
constexpr const char* kComparisonMarkSize = "13";

std::string TickedIf(bool on, const std::string& label) {
  return on ? TickedLabel(label) : label;
}

// Halves go to the even neighbour.
float RoundEven(float v) {
  return std::nearbyint(v);
}

// Characters are whole UTF-8 sequences, so a cut never splits a symbol.
size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted, so a three-byte star counts as
  // one.
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
void DropLastCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Counts characters, not bytes; a count beyond the end gives an empty string.
std::string WithoutFirstCharacters(const std::string& s, int count) {
  size_t at = 0;
  for (int dropped = 0; dropped < count && at < s.size(); ++dropped) {
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  }
  return s.substr(at);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void SetLabel(MassiveGuiPanelItem& row, const std::string& s) {
  if (row.text) row.text->SetText(s);
}

std::string Label(const MassiveGuiPanelItem& row) {
  return row.text ? row.text->text() : "";
}

void SetOffset(engine::ScreenText* t, engine::Vector2 at) {
  if (t) t->SetPixelOffset(at);
}

// The mark of the worn item, after the stars when it has any.
void MarkWorn(MassiveGuiPanelItem& row, const MassiveGui& menu, std::string& text,
              std::string& shadow) {
  if (row.stars > 0) {
    text += " ";
    shadow += " ";
  }
  const std::string equipped = LanguageManager::GetString("PanelLeft_Equipped");
  text += "<size=12><color=" + menu.equippedColor + ">[" + equipped + "]</color></size>";
  shadow += "<size=12>[" + equipped + "]</size>";
}

int ValueOf(const engine::GameObject* go) {
  const auto* attributes = go ? go->GetComponent<EquipmentAttributes>() : nullptr;
  return attributes ? attributes->GetValueOfChosenItemComparisonEquipmentAttributeType() : 0;
}

// Against one reference; a tie becomes the dash's 2.
int AgainstWorn(const engine::GameObject* worn, int itemValue) {
  int highest = 0;
  const int v =
      HeroEquipmentText::GetBetterOrWorseIndicatorValue(highest, ValueOf(worn), itemValue, 0);
  return v == 0 ? 2 : v;
}

// The row's comparison with what the hero owns or wears: 1 better, -1 worse, 2 as good, 0 no
// comparison, -10 compared but not shown on this kind of row. Sets worn for the piece worn.
int CompareWithHero(const MassiveGuiPanelItem& row, const Hero& hero, bool& worn) {
  worn = false;
  const engine::GameObject* go = row.correspondingGameObject.get();
  const int mine = ValueOf(go);
  const Inventory* inventory = hero.inventory.get();
  const InventoryItem* equipped = inventory ? inventory->equippedItem.get() : nullptr;
  int value = 0;
  // Objects are compared by identity: the equipped item is reported as worn instead of being
  // measured against itself.
  if (go->GetComponent<InventoryItem>() && equipped && equipped->gameObject() == go) {
    worn = true;
    return 0;
  }
  if (go->GetComponent<Weapon2>()) {
    const bool equipRow = row.action == MassiveGuiPanelItemAction::Equip;
    const bool sameKind = equipped && equipped->gameObject()->tag() == go->tag();
    const engine::GameObject* reference = nullptr;
    int ties = 0;
    // An Equip row measures against the equipped weapon when both have the same tag. Otherwise the
    // reference is the best owned weapon of the row's tag.
    if (equipRow && sameKind) {
      reference = equipped->gameObject();
    } else if (inventory) {
      int best = 0;
      for (const engine::Ref<InventoryItem>& item : inventory->items) {
        if (!item || item->gameObject()->tag() != go->tag()) continue;
        const int v = ValueOf(item->gameObject());
        if (!reference || v > best) {
          reference = item->gameObject();
          best = v;
        }
      }
      for (const engine::Ref<InventoryItem>& item : inventory->items) {
        if (item && item->gameObject()->tag() == go->tag() && ValueOf(item->gameObject()) == best) {
          ++ties;
        }
      }
    }
    int highest = 0;
    // With no weapon of the kind to compare with, the row's weapon counts as better.
    value = reference ? HeroEquipmentText::GetBetterOrWorseIndicatorValue(
                            highest, ValueOf(reference), mine, 0)
                      : 1;
    // An Equip row for another kind of weapon than the equipped one shows no comparison, whatever
    // the inventory search gave.
    if (equipRow && !sameKind) value = -10;
    // A tie becomes a dash only when at least two owned weapons share the best value. On a Sell
    // row the reference can be the row's own weapon, and a single best weapon then stays at 0 with
    // no mark.
    if (ties >= 2 && value == 0) value = 2;
  } else if (go->GetComponent<InventoryItem>()) {
    return 0;
  } else if (go->GetComponent<Shield>() || go->GetComponent<Hat>() || go->GetComponent<Outfit>()) {
    const engine::GameObject* piece = nullptr;
    if (go->GetComponent<Shield>()) piece = hero.shield ? hero.shield->gameObject() : nullptr;
    if (go->GetComponent<Hat>()) piece = hero.hat ? hero.hat->gameObject() : nullptr;
    if (go->GetComponent<Outfit>()) piece = hero.outfit ? hero.outfit->gameObject() : nullptr;
    if (piece == go) {
      worn = true;
      return 0;
    }
    // Without a hat any headgear is an upgrade; a shield and an outfit are always worn.
    value = piece ? AgainstWorn(piece, mine) : 1;
  }
  // The kind of row decides what is shown: Purchase rows show upgrades, Sell rows show worse or
  // equal pieces, and other rows show better and worse but hide ties. A 2 is thus a dash on a Sell
  // row and becomes -10 elsewhere.
  if (row.action == MassiveGuiPanelItemAction::Purchase) {
    if (value == -1 || value == 0 || value == 2) value = -10;
  } else if (row.action == MassiveGuiPanelItemAction::Sell) {
    if (value == 1) value = -10;
  } else if (value == 2) {
    value = -10;
  }
  return value;
}

// The arrow or dash after the label and the stars.
void MarkComparison(int value, std::string& text, std::string& shadow) {
  const char* size = kComparisonMarkSize;
  const char* colour = value == 1 ? "#00af08" : value == -1 ? "#b60000" : "#e18400";
  const char* mark = value == 1 ? "\u25b2" : value == -1 ? "\u25bc" : "\u2013";
  if (value != 1 && value != -1 && value != 2) return;
  text += std::string(" <size=") + size + "><color=" + colour + ">" + mark + "</color></size>";
  shadow += std::string(" <size=") + size + ">" + mark + "</size>";
}

}  // namespace

// Makes a row under the category's object, from the template or as a bare object when there is
// none, and appends it, so rows are listed in the order of these calls. The first row of a
// category becomes its selection. A null category gives null; an empty name is logged and the row
// is still made. A bare row can lack text and background, which is why other methods test them.
MassiveGuiPanelItem* MassiveGuiPanelLeft::CreateItem(
    const std::string& itemName, const std::string& itemNameColor, const std::string& detailText,
    engine::GameObject* correspondingObject, MassiveGuiCategory* category, Hero* cgoBelongsToHero) {
  if (!category) return nullptr;
  if (itemName.empty()) {
    std::string warning = "WARNING: itemName param for CreateItem has 0 length.";
    if (correspondingObject) warning += " correspondingObject: " + correspondingObject->name();
    engine::LogWarning(warning);
  }
  engine::GameObject* rowObject = nullptr;
  if (itemPrefab) {
    rowObject = engine::Instantiate(itemPrefab.get(), category->gameObject()->transform());
    rowObject->SetName(itemName);
    engine::Vector3 local = rowObject->transform()->localPosition();
    local.y = 0.0f;
    rowObject->transform()->SetLocalPosition(local);
  } else {
    rowObject = engine::GameObject::Create(itemName, category->gameObject());
  }
  auto* item = rowObject->GetComponent<MassiveGuiPanelItem>();
  if (!item) item = rowObject->AddComponent<MassiveGuiPanelItem>();
  // Set before SetText below, which turns the stars into the row's subtext.
  item->stars = 0;
  item->localAchievementIndex = -1;
  if (correspondingObject) {
    if (const auto* attributes = correspondingObject->GetComponent<EquipmentAttributes>()) {
      item->stars = attributes->rarity;
    }
  }
  MassiveGui* menu = massiveGui ? massiveGui.get() : GetComponentInParent<MassiveGui>();
  if (item->background && menu && !menu->panelItemBackgroundRarityColors.empty()) {
    item->background->SetColor(menu->panelItemBackgroundRarityColors.front());
  }
  item->correspondingGameObject = correspondingObject;
  item->owner = cgoBelongsToHero;
  item->SetText(itemName, itemNameColor);
  item->detailText = detailText;
  category->items.emplace_back(item);
  if (category->items.size() == 1) category->SetSelectedItem(item);
  if (correspondingObject) {
    const auto* vars = correspondingObject->GetComponent<MassiveGuiPanelItemVars>();
    // An active icon also makes UpdateItemPositions shift the label to the right, so the icon is
    // switched on here only with a picture.
    if (vars && MassiveGui::HasPicture(vars->iconTexture)) {
      item->iconTexture = vars->iconTexture;
      if (item->icon) {
        item->icon->SetLook(vars->iconTexture);
        item->icon->gameObject()->SetActive(true);
      }
    }
  }
  return item;
}

// Fits the label inside the row's background, first by font size, then by dropping characters. It
// measures the text on screen, so the label must already be set and placed and the row switched
// on. Only the main text is cut here; UpdateItemPositions copies the result to the shadow.
void MassiveGuiPanelLeft::CutToWidth(MassiveGuiPanelItem& row) {
  if (!row.text || !row.background) return;
  std::string label = row.text->text();
  const float limit = row.background->GetScreenRect().xMax() - kCutMargin;
  // A long label first takes a smaller font, down to the smallest that still reads, and is
  // cut only when even that is too wide.
  const int smallest = engine::ScreenElement::FontSizeDrawnAtLeast(kSmallestLabelPixels);
  for (int size = row.text->fontSize();
       size > smallest && row.text->GetScreenRect().xMax() > limit;) {
    --size;
    row.text->SetFontSize(size);
    if (row.textShadow) row.textShadow->SetFontSize(size);
  }
  while (row.text->GetScreenRect().xMax() > limit && CharacterCount(label) >= kShortestCut) {
    // Dropping four takes the three dots and one more letter, so each round gets one letter
    // shorter.
    if (EndsWith(label, "...")) {
      for (int i = 0; i < 4; ++i) DropLastCharacter(label);
    } else {
      DropLastCharacter(label);
    }
    label += "...";
    row.text->SetText(label);
  }
}

// Runs after the page's rows have been cut, as CutToWidth decides the sizes; it lowers sizes and
// does not raise them. Labels at 20, 17 and 20 all end at 17.
void MassiveGuiPanelLeft::MatchShownLabelSizes(const MassiveGuiCategory& category, int page) {
  // One page reads as one list: every label takes the size of the one that shrank most.
  int size = 0;
  for (const engine::Ref<MassiveGuiPanelItem>& ref : category.items) {
    const MassiveGuiPanelItem* row = ref.get();
    if (!row || row->page != page || !row->text) continue;
    if (size == 0 || row->text->fontSize() < size) size = row->text->fontSize();
  }
  for (const engine::Ref<MassiveGuiPanelItem>& ref : category.items) {
    MassiveGuiPanelItem* row = ref.get();
    if (!row || row->page != page) continue;
    for (engine::ScreenText* t : {row->text.get(), row->textShadow.get()}) {
      if (t && t->fontSize() > size) t->SetFontSize(size);
    }
  }
}

// Returns the label with its current state, such as the tick on the active resolution or language,
// worked out anew at each layout. The cases are tried in order and the first match wins. Several
// of them ignore the given label and rebuild the text in full, so the result can be wider than a
// label that was already cut.
std::string MassiveGuiPanelLeft::LiveLabel(const MassiveGuiPanelItem& row,
                                           const std::string& label) const {
  const MassiveGui* menu = massiveGui.get();
  const Hero* hero = menu ? menu->hero.get() : nullptr;
  if (const MassiveGuiSetting* setting = FindMassiveGuiSetting(row.action)) {
    return SettingLabel(*setting, row, hero, label);
  }
  if (row.challenge.type != ChallengeType::None) {
    return TickedIf(
        row.challenge.timeAchieved > 1.0,
        row.challenge.title + " [" + std::to_string(row.challenge.highestRoomReached) + "]");
  }
  if (row.useMobileScreenSize) {
    const int w = static_cast<int>(RoundEven(row.mobileScreenSize.x));
    const int h = static_cast<int>(RoundEven(row.mobileScreenSize.y));
    return TickedIf(w == engine::Screen::width() && h == engine::Screen::height(),
                    std::to_string(w) + " \u00d7 " + std::to_string(h));
  }
  if (row.action == Action::SetResolution) {
    return TickedIf(engine::Screen::width() == row.resolution.width &&
                        engine::Screen::height() == row.resolution.height,
                    row.resolutionString);
  }
  if (row.action == Action::SetLanguage) {
    const LanguageManager* languages = LanguageManager::Global.get();
    if (!languages) return label;
    auto it = languages->dictionary_languageEnums_languageInfoClasses.find(row.languageToUse);
    if (it == languages->dictionary_languageEnums_languageInfoClasses.end()) return label;
    return row.languageToUse == languages->currentLanguage ? TickedLabel(it->second.nativeString)
                                                           : it->second.GetFancyDualString();
  }
  return label;
}

// Makes two passes over the current category's rows. The first gives each row a page and a place,
// with its label at full size; the second switches rows on or off by page and writes the shown
// texts. A row must be on before its label is measured, so cutting belongs to the second pass.
void MassiveGuiPanelLeft::UpdateItemPositions() {
  MassiveGui* menu = massiveGui.get();
  MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  if (!category || !background) return;
  const engine::Rect P = background->pixelInset();
  if (pageIndicator) pageIndicator->SetPixelOffset({P.x + P.width * 0.5f, P.y + kPageDotsY});

  const int labelSize = FontSizeHelper::defaultFontSize * FontSizeHelper::fontScale;
  // k counts the rows placed on the current page, p is that page, and N is the limit k must exceed
  // to close it; -1 means not known yet.
  int k = 0;
  int p = 0;
  bool limitKnown = false;
  int N = -1;
  for (const engine::Ref<MassiveGuiPanelItem>& ref : category->items) {
    MassiveGuiPanelItem* row = ref.get();
    if (!row) continue;
    row->page = p;
    for (engine::ScreenText* t : {row->text.get(), row->textShadow.get()}) {
      if (!t) continue;
      // Undoes the cut, the markup and the smaller font left by the previous layout.
      t->SetText(row->textOrig);
      if (t->fontSize() != labelSize) t->SetFontSize(labelSize);
    }
    ++k;
    engine::Vector2 label{P.x + kRowInset + kLabelX, P.y + P.height - kRowInset};
    if (row->background) {
      engine::Rect b = row->background->pixelInset();
      const float h = b.height;
      b.width = RoundEven(P.width - 10.0f - 4.0f);
      b.x = P.x + 5.0f + 2.0f;
      b.height = RoundEven(h);
      // Rows stack down from the panel's top: with a height of 30 the step is 35, so the first
      // row's lower edge lies 37 below the top and the second's 72. The step uses this row's own
      // height, so the rows of a page are expected to be equally tall.
      b.y = P.y + P.height - static_cast<float>(k) * std::trunc(h + kRowGap) - 2.0f;
      row->background->SetPixelInset(b);
      if (!limitKnown) {
        // Worked out from the first row with a background. A 643 pixel panel and 30 pixel rows
        // give (643 - 70.25) / 32 - 1, about 16.9, so N is 16 and the page closes after its 17th
        // row.
        N = static_cast<int>(std::floor((P.height - kPageReserve) / (b.height + 2.0f) - 1.0f));
        limitKnown = N != -1;
      }
      label = {b.x + kLabelX, b.y + kLabelY};
    }
    if (row->icon && row->icon->gameObject()->activeSelf() && row->background) {
      label += engine::Vector2{20.0f, 3.0f};
      const engine::Rect b = row->background->pixelInset();
      engine::Rect i = row->icon->pixelInset();
      i.x = b.x + 3.0f;
      i.y = b.y + 6.0f;
      row->icon->SetPixelInset(i);
      if (row->iconShadow) {
        engine::Rect s = row->iconShadow->pixelInset();
        s.x = i.x - 10.0f;
        s.y = i.y - 10.0f;
        row->iconShadow->SetPixelInset(s);
      }
    }
    const float spacing = row->textLineSpacing;
    // Equipment rows can carry a line of stars under the name, so their label starts higher. The
    // comparison is exact and relies on rows using these very values; a new spacing needs its own
    // case here.
    if (spacing == 0.8f || spacing == 0.95f) {
      if (row->action != Action::ReturnToParentMenu) label.y += 11.0f;
    } else if (spacing == 1.05f) {
      label.y += row->correspondingGameObject ? 12.0f : 1.0f;
    }
    SetOffset(row->text.get(), label);
    SetOffset(row->textShadow.get(), label + engine::Vector2{1.0f, -2.0f});
    // A page opened after the last row does no harm, as the page count below comes from the last
    // row's own page.
    if (k > N) {
      ++p;
      k = 0;
    }
  }

  // Cleared before the return below, so no dots linger when nothing is selected.
  if (pageIndicator) pageIndicator->SetText("");
  MassiveGuiPanelItem* selected = category->selectedItem.get();
  if (!selected) return;
  const int shownPage = selected->page;
  for (const engine::Ref<MassiveGuiPanelItem>& ref : category->items) {
    MassiveGuiPanelItem* row = ref.get();
    if (!row) continue;
    if (row->page != shownPage) {
      row->gameObject()->SetActive(false);
      continue;
    }
    // Labels are laid out while their row is on, so that they can be measured.
    row->gameObject()->SetActive(true);
    // The plain label is cut first because LiveLabel may build on the shown text; what LiveLabel
    // adds can overflow again, hence the second cut.
    SetLabel(*row, row->textOrig);
    CutToWidth(*row);
    const bool ticking = row == selected && tickerShift > 0;
    const std::string whole = LiveLabel(*row, row->textOrig);
    // While scrolling, "Hello world" at shift 3 becomes "...lo world"; its right end is then cut
    // as usual.
    const std::string uncut = ticking ? "..." + WithoutFirstCharacters(whole, tickerShift) : whole;
    SetLabel(*row, ticking ? uncut : LiveLabel(*row, Label(*row)));
    CutToWidth(*row);
    // Compared before colour tags are added, since those would make the two differ. A smaller font
    // alone does not count as a cut.
    if (row == selected) selectedLabelCut_ = Label(*row) != uncut;

    std::string text = Label(*row);
    std::string shadow = text;
    for (const char* colour : {"<color=#05cb00>", "<color=#cb0000>", "<color=#ff00cc>"}) {
      shadow = ReplaceAll(shadow, colour, "<color=#000000>");
    }
    if (!row->textColor.empty()) text = "<color=" + row->textColor + ">" + text + "</color>";
    // The part in brackets turns white. A label cut short before its bracket has none, and then no
    // closing tag may be added.
    if (row->challenge.type != ChallengeType::None && text.find('[') != std::string::npos) {
      text = ReplaceAll(text, "[", "<color=#ffffff>[") + "</color>";
    }
    if (!row->subtextString.empty()) {
      text += "\n<size=12><color=#fcff00>" + row->subtextString + "</color></size>";
      shadow += "\n<size=12>" + row->subtextString + "</size>";
    }
    shadow = ReplaceAll(shadow, "<color=#00af08>\u25b2</color>", "\u25b2");
    shadow = ReplaceAll(shadow, "<color=#b60000>\u25bc</color>", "\u25bc");
    // Reset so that a row without a comparison keeps no old value.
    row->betterOrWorseValue = 0;
    if (row->correspondingGameObject && menu->hero) {
      bool worn = false;
      row->betterOrWorseValue = CompareWithHero(*row, *menu->hero, worn);
      MarkComparison(row->betterOrWorseValue, text, shadow);
      if (worn) MarkWorn(*row, *menu, text, shadow);
    }
    if (row->text) row->text->SetText(text);
    if (row->textShadow) row->textShadow->SetText(shadow);
  }
  MatchShownLabelSizes(*category, shownPage);

  const int pages =
      category->items.empty() || !category->items.back() ? 1 : category->items.back()->page + 1;
  if (pages >= 2 && pageIndicator) {
    std::string dots;
    for (int i = 0; i < pages; ++i)
      dots += i == shownPage ? "\u2022 " : "<color=#545454>\u2022</color> ";
    pageIndicator->SetText(dots);
  }
}

// Scrolls a selected label that was cut. It holds at first, drops one leading character per step
// until the end fits, holds there, then returns to the start and repeats; a label that fits is
// left alone. A new selection resets the scroll and starts the first hold again.
void MassiveGuiPanelLeft::Update() {
  const MassiveGui* menu = massiveGui.get();
  const MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  MassiveGuiPanelItem* selected = category ? category->selectedItem.get() : nullptr;
  const float now = engine::Time::unscaledTime();
  if (selected != tickerRow_.get()) {
    tickerRow_ = selected;
    tickerNextStep_ = now + kTickerHoldSeconds;
    if (tickerShift > 0) {
      tickerShift = 0;
      UpdateItemPositions();
    }
    return;
  }
  if (!selected || now < tickerNextStep_) return;
  if (selectedLabelCut_) {
    ++tickerShift;
    UpdateItemPositions();
    // UpdateItemPositions has just refreshed selectedLabelCut_, so this asks whether the label's
    // end has come into view: if not, the next step follows, and if so, the end hold begins.
    tickerNextStep_ = now + (selectedLabelCut_ ? kTickerStepSeconds : kTickerEndHoldSeconds);
  } else if (tickerShift > 0) {
    tickerShift = 0;
    UpdateItemPositions();
    tickerNextStep_ = now + kTickerHoldSeconds;
  }
}

void MassiveGuiPanelLeft::DumpFields(engine::Fields& f) const {
  f.Add("tickerShift", tickerShift);
  f.Add("pageDots", pageIndicator ? pageIndicator->text() : std::string());
  if (background) {
    const engine::Rect r = background->pixelInset();
    f.Add("rect", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                   static_cast<int>(r.width), static_cast<int>(r.height)});
  }
}

}  // namespace game
