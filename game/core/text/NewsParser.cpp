/*
 * Adds a fixed table of tips to the game menu as news rows. Init stores the hero and hands each
 * table entry to CreateNewsItemFromPartialStringID, which reaches the menu through that hero,
 * looks up the tip's texts and creates its row. The unread count is refreshed once, after the
 * whole table has been added.
 */
#include "game/core/text/NewsParser.h"

#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"

namespace game {
namespace {

// The tips in the order the menu lists them, with the id that marks each one read.
constexpr struct {
  const char* partialId;
  const char* newsId;
} kTips[] = {
    {"Dungeon", "DungeonTip.226"},
    {"Waypoint", "WaypointTip.226"},
    {"ItemRarities", "ItemRaritiesTip.226"},
    {"WeaponWheel", "WeaponWheelTip.310"},
    {"AutoEquip", "AutoEquipTip.311"},
    {"Axe", "AxeTip.226"},
    {"EmeraldDagger", "EmeraldDaggerTip.226"},
    {"Flamethrower", "FlamethrowerTip.226"},
    {"Grenades", "GrenadeTip.226"},
    {"IceWand", "IceWandTip.226"},
    {"Katana", "KatanaTip.226"},
    {"RocketLauncher", "RocketLauncherTip.226"},
    {"SpikedClub", "SpikedClubTip.312"},
    {"Healing", "HealingTip.226"},
    {"Archer", "ArcherTip.226"},
    {"Bloat", "BloatTip.330"},
    {"Conductor", "ConductorTip.226"},
    {"Feeler", "FeelerTip.323"},
    {"FireMage", "FireMageTip.226"},
    {"FlailKnight", "FlailKnightTip.226"},
    {"Leaper", "LeaperTip.226"},
    {"Ogre", "OgreTip.226"},
    {"Zaerie", "ZaerieTip.226"},
    {"Souls", "SoulTip.226"},
    {"Shield", "ShieldTip.1"},
    {"OgreStuns", "OgreTip.1"},
    {"Elites", "EliteTip.226"},
    {"Kittens", "SacrificialKittensTip.226"},
    {"Punishments", "PunsisherTip.226"},
    {"CTF", "CTFTip.226"},
    {"TimeFlux", "TimeFluxTip.226"},
    {"DoubleTrouble", "DoubleTroubleTip.226"},
    {"Didor", "DidorTip.226"},
    {"HydraLair", "HydraTip.226"},
    {"AttackOfTheZaeries", "AttackOfTheZaeriesTip.226"},
    {"Decals", "DecalsAndBodyPartsTip.303"},
};

}  // namespace

void NewsParser::Init(Hero* newHero) {
  // Set before the loop, because the row builder finds the menu through this field and takes no
  // hero of its own.
  hero = newHero;
  newsHasBeenStarted = true;
  for (const auto& tip : kTips) CreateNewsItemFromPartialStringID(tip.partialId, tip.newsId);
  if (MassiveGui* menu = MenuOf(newHero)) {
    menu->UpdateUnreadNewsCount();
  }
  SetEnabled(false);
}

void NewsParser::CreateNewsItemFromPartialStringID(const std::string& partialId,
                                                   const std::string& newsId) {
  MassiveGui* menu = MenuOf(hero.get());
  // Without a menu, a left panel or a news category the tip is skipped silently.
  if (!menu || !menu->leftPanel || !menu->newsCat) return;
  // The partial ID "Axe" gives the keys "Tip_Axe_Title" and "Tip_Axe_Description".
  const std::string id = "Tip_" + partialId;
  const std::string title = LanguageManager::GetString(id + "_Title");
  const std::string description =
      ReplaceAll(LanguageManager::GetString(id + "_Description"), "%NEWLINE%", "\n");
  // The title is used twice: plain as the row's label, and enlarged and coloured as the heading of
  // the body text, with a blank line below it.
  MassiveGuiPanelItem* row = menu->leftPanel->CreateItem(
      title, "#ffffff", "<size=24><color=#ffd200>" + title + "</color></size>\n\n" + description,
      nullptr, menu->newsCat.get(), nullptr);
  // The row gets its id after creation but before Init refreshes the unread count.
  if (row) row->newsUpdateId = newsId;
}

}  // namespace game
