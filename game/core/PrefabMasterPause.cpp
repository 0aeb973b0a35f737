/*
 * Reads the menu and inventory buttons once per update and opens, steps back through or closes the
 * one large menu. Update first leaves early while something else holds the screen, then handles
 * pause, back and escape, and looks at the inventory button only if none of those was used. The
 * hero who pressed becomes the acting hero and the menu's hero, so in co-op the menu belongs to
 * whoever opened it.
 */
#include "game/core/PrefabMaster.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Time.h"
#include "game/core/ApplicationPauseHandler.h"
#include "game/core/GameInfo.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/input/CursorManager.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/story/Conversation.h"
#include "game/story/CutsceneController.h"

namespace game {
namespace {

// The co-op colour columns hold the screen while players pick.
bool PlayerColumnsShown(const MyUI& ui) {
  const PlayerColumnManager* columns = ui.playerColumnManager.get();
  return columns && !columns->columns.empty() && columns->container &&
         columns->container->activeInHierarchy();
}

}  // namespace

// Returns the first hero in list order with a press; other presses in that frame are ignored.
// Escape belongs to the first keyboard player, or to the first hero in the list when nobody uses a
// keyboard. An empty result has no hero.
PrefabMaster::MenuPress PrefabMaster::FindMenuPress() {
  MenuPress press;
  const GameInfo* info = GameInfo::global.get();
  if (!info) return press;
  Hero* keyboardPlayer = nullptr;
  for (const engine::Ref<Hero>& hero : info->heroes) {
    if (hero && hero->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard) {
      keyboardPlayer = hero.get();
      break;
    }
  }
  const bool escapeDown = engine::Input::GetKeyDown(engine::KeyCode::Escape);
  for (const engine::Ref<Hero>& ref : info->heroes) {
    Hero* hero = ref.get();
    if (!hero) continue;
    const bool escape = escapeDown && (!keyboardPlayer || hero == keyboardPlayer);
    const bool pause = HeroInput::GetActionDown(MimAction::Pause, hero);
    const bool back = HeroInput::GetActionDown(MimAction::GoBack, hero);
    if (escape || pause || back) return {hero, escape, pause, back};
  }
  return press;
}

void PrefabMaster::Update() {
  bool appPause = false;
  // The request is cleared before the early returns below, so one that arrives during a
  // conversation is used up and does not open the menu later.
  if (IS_ANDROID && pauseHandler && pauseHandler->needToPause) {
    pauseHandler->needToPause = false;
    appPause = true;
  }
  Hero* acting = actualHero.get();
  if (!acting) acting = Hero::GetHero();
  MyUI* ui = acting ? acting->ui.get() : nullptr;
  MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;
  if (!menu) return;
  // Input is ignored during a slide, so a second press cannot reverse a half-finished movement.
  if (menu->slidingUp || menu->slidingDown) return;
  if (acting->currentConversation || acting->cutsceneController) return;
  if (ui->bigBlackScreenOverlay && ui->bigBlackScreenOverlay->gameObject()->activeSelf()) return;
  const bool consoleOpen = ui->devConsole && ui->devConsole->IsOpen();
  if (consoleOpen) return;

  MenuPress press = FindMenuPress();
  // Ownership changes only while the menu is hidden; another player's press on a visible menu
  // still works it but does not take it over.
  if (press.hero && !menu->IsVisible()) {
    actualHero = press.hero;
    menu->hero = press.hero;
  }
  // On Android with the menu closed, a pause request from the app replaces the Escape key, so
  // Escape alone does not open the menu. With the menu open the key keeps its effect.
  if (IS_ANDROID && !menu->gameObject()->activeSelf()) press.escape = appPause;
  if (press.escape || press.pause || press.back) {
    if (menu->gameObject()->activeSelf()) {
      MassiveGuiCategory* current = menu->currentCategory.get();
      // Escape and back climb one category at a time and close the menu from the top. The pause
      // button alone closes it from any depth.
      if (current && current->parentCategory && (press.escape || press.back)) {
        current->parentCategory->SetAsCurrentCategory();
        if (menu->leftPanel && menu->leftPanel->backSound && VolumeManager::Global) {
          VolumeManager::Global->PlaySoundEffect(menu->leftPanel->backSound.get());
        }
      } else {
        menu->SlideDownAndResumeGame();
      }
    } else if ((press.escape || press.pause) && !PlayerColumnsShown(*ui)) {
      if (menu->mainCat) menu->mainCat->SetAsCurrentCategory();
      engine::Time::SetTimeScale(0.0f);
      menu->SlideUp();
      engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
      CursorManager::LockCursorToWindow(false);
    }
    return;
  }

  const GameInfo* info = GameInfo::global.get();
  Hero* opener = nullptr;
  // Without game info this walks an empty list, so no opener is found.
  for (const engine::Ref<Hero>& hero : info ? info->heroes : std::vector<engine::Ref<Hero>>{}) {
    if (hero && HeroInput::GetActionDown(MimAction::ShowInventory, hero.get())) {
      opener = hero.get();
      break;
    }
  }
  if (!opener) return;
  actualHero = opener;
  menu->hero = opener;
  if (!menu->gameObject()->activeSelf()) {
    OpenInventory(*menu, *opener);
  } else if (menu->currentCategory &&
             menu->currentCategory->GetRootCategory() == menu->inventoryCat.get()) {
    menu->SlideDown();
  }
}

// Sets the page and the hero before refreshing the item lists, and slides up last so that the menu
// appears already filled.
void PrefabMaster::OpenInventory(MassiveGui& menu, Hero& opener) {
  if (menu.inventoryCat) menu.inventoryCat->SetAsCurrentCategory();
  menu.hero = &opener;
  menu.UpdateWeaponItems();
  menu.UpdateOutfitItems();
  menu.UpdateShieldItems();
  menu.UpdatePotionItems();
  menu.UpdateHeadgearItems();
  MobileButtonArea* touch = opener.mobileButtonArea.get();
  if (touch && touch->youAcquiredAGarment && touch->youAcquiredAGarment->activeSelf()) {
    // Opening the inventory is what the hint asks for, so a hint on display is hidden and its flag
    // cleared.
    touch->youAcquiredAGarment->SetActive(false);
    touch->needToShowHowToOpenInventory = false;
  }
  menu.SlideUp();
}

}  // namespace game
