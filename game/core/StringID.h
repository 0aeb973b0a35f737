/*
 * Gives compile-time names to the keys under which displayed text is looked up. The constants are
 * grouped by the word before the first underscore, mostly a screen, a character or a feature, and
 * endings such as _Caps, _Dots and _Colon make separate keys rather than formatting applied to
 * another key. Nothing here runs or holds state: a constant is handed to the lookup as a plain C
 * string, and its characters are what identify the text. The compiler checks the identifier where
 * it is used but not that the literal matches it, so a rename has to change both sides here and
 * the key in the language files.
 */
#pragma once

// Every string ID the game names, each equal to its own name, so that code says
// LanguageManager::GetString(StringID::Hero_Interact) and a typo fails to compile.
// The language files hold one text per ID.
namespace game::StringID {

// inline gives each constant one definition however many source files include this header, and
// constexpr makes the pointer itself constant. Compare IDs by their characters, not by address: an
// equal literal written elsewhere may sit at another address.
inline constexpr const char* TitleScreen_VersionNumber = "TitleScreen_VersionNumber";

// The first word is the group and the rest is the name within it, hence the doubled word. The
// _Dots form below is a key of its own, so changing the text of one leaves the other as it was.
inline constexpr const char* Language_Language = "Language_Language";
inline constexpr const char* Language_Language_Dots = "Language_Language_Dots";
inline constexpr const char* Language_ChangeTheLanguage = "Language_ChangeTheLanguage";
// The plain and _Caps forms are two keys. Upper case is not derived from the plain text here, so a
// change of wording has to be made under both.
inline constexpr const char* Language_ChangeLanguage = "Language_ChangeLanguage";
inline constexpr const char* Language_ChangeLanguage_Caps = "Language_ChangeLanguage_Caps";
// Where the name and the literal do not fit on one line, the literal moves to the next. The two
// halves still have to change together, and a search for the whole definition on one line will
// miss it.
inline constexpr const char* Language_PlayAshcrondelInLanguage =
    "Language_PlayAshcrondelInLanguage";
// TranslatorName stands in the key as plain letters. The lookup needs the key exactly as written,
// so a real name must never be put into the ID itself.
inline constexpr const char* Language_TranslatedByTranslatorName =
    "Language_TranslatedByTranslatorName";
// The restart wording is split over several keys: this sentence, the short and long forms of the
// apply action, the warning about progress, and the later Language_RestartToFullyApply. A change
// in how restarting works touches all of them.
inline constexpr const char* Language_YouWillNeedToRestartAshcrondelToApply =
    "Language_YouWillNeedToRestartAshcrondelToApply";
inline constexpr const char* Language_ApplyAndRestart = "Language_ApplyAndRestart";
inline constexpr const char* Language_ApplyTheSelectedLanguageAndRestart =
    "Language_ApplyTheSelectedLanguageAndRestart";
inline constexpr const char* Language_AnyUnsavedProgressWillBeLost =
    "Language_AnyUnsavedProgressWillBeLost";
inline constexpr const char* Language_LanguageSet = "Language_LanguageSet";
inline constexpr const char* Language_RestartToFullyApply = "Language_RestartToFullyApply";
// One key for each of 28 language names, down to Language_Latin. They are separate constants
// without an index and not in alphabetical order, so code that wants to walk through the languages
// has to keep its own list, and a language added here does not join that list by itself.
inline constexpr const char* Language_English = "Language_English";
inline constexpr const char* Language_Spanish = "Language_Spanish";
inline constexpr const char* Language_French = "Language_French";
// Brazilian Portuguese and Language_Portuguese further down are two entries, so a search for the
// shorter name finds both.
inline constexpr const char* Language_PortugueseBrazil = "Language_PortugueseBrazil";
inline constexpr const char* Language_Japanese = "Language_Japanese";
inline constexpr const char* Language_German = "Language_German";
inline constexpr const char* Language_Turkish = "Language_Turkish";
inline constexpr const char* Language_Italian = "Language_Italian";
inline constexpr const char* Language_Dutch = "Language_Dutch";
inline constexpr const char* Language_Danish = "Language_Danish";
inline constexpr const char* Language_Finnish = "Language_Finnish";
inline constexpr const char* Language_Bulgarian = "Language_Bulgarian";
inline constexpr const char* Language_Czech = "Language_Czech";
inline constexpr const char* Language_Greek = "Language_Greek";
inline constexpr const char* Language_Hungarian = "Language_Hungarian";
inline constexpr const char* Language_Korean = "Language_Korean";
inline constexpr const char* Language_Norwegian = "Language_Norwegian";
inline constexpr const char* Language_Polish = "Language_Polish";
inline constexpr const char* Language_Portuguese = "Language_Portuguese";
inline constexpr const char* Language_Russian = "Language_Russian";
inline constexpr const char* Language_Romanian = "Language_Romanian";
inline constexpr const char* Language_Swedish = "Language_Swedish";
// Chinese exists only as the Simplified and Traditional entries; there is no plain
// Language_Chinese to fall back on.
inline constexpr const char* Language_ChineseSimplified = "Language_ChineseSimplified";
inline constexpr const char* Language_ChineseTraditional = "Language_ChineseTraditional";
inline constexpr const char* Language_Thai = "Language_Thai";
inline constexpr const char* Language_Ukrainian = "Language_Ukrainian";
inline constexpr const char* Language_Slovenian = "Language_Slovenian";
inline constexpr const char* Language_Latin = "Language_Latin";
inline constexpr const char* Language_TranslationMayNotBeAccurate =
    "Language_TranslationMayNotBeAccurate";

// Two keys for the same character that differ only in the last word, Challenges or Conquests. The
// caller has to pick the one that fits; the same pair of words returns in StringManager_Challenge
// and StringManager_Conquest.
inline constexpr const char* Character_SamuelKeeperOfChallenges =
    "Character_SamuelKeeperOfChallenges";
inline constexpr const char* Character_SamuelKeeperOfConquests =
    "Character_SamuelKeeperOfConquests";
// The name of a speaker and the prefix of the lines spoken do not always match:
// Character_ThePunisher goes with Punisher_, Character_WanderingMerchant with Merchant_,
// Character_OldManZuvive with Zuvive_ and Character_TirelessGuard with Guard_. Do not build one
// from the other.
inline constexpr const char* Character_LadyAshcrondel = "Character_LadyAshcrondel";
inline constexpr const char* Character_ThePunisher = "Character_ThePunisher";
inline constexpr const char* Character_WanderingMerchant = "Character_WanderingMerchant";
inline constexpr const char* Character_OldManZuvive = "Character_OldManZuvive";
inline constexpr const char* Character_Dozevezer = "Character_Dozevezer";
inline constexpr const char* Character_MrBigguns = "Character_MrBigguns";
inline constexpr const char* Character_TirelessGuard = "Character_TirelessGuard";
// A key apart from Character_LadyAshcrondel, just as the Apparition_ lines are a group apart from
// the Ashcrondel_ lines.
inline constexpr const char* Character_ApparitionOfAshcrondel = "Character_ApparitionOfAshcrondel";
inline constexpr const char* Character_Vuvozized = "Character_Vuvozized";
// The nine names from Archer to FlailKnight, Zaerie and Ogre among them, are spelled the same way
// in the Challenge_ and Tip_ groups, each with a title and a description there. A renamed enemy
// therefore touches three groups.
inline constexpr const char* Character_Archer = "Character_Archer";
inline constexpr const char* Character_Leaper = "Character_Leaper";
inline constexpr const char* Character_Zaerie = "Character_Zaerie";
inline constexpr const char* Character_Ogre = "Character_Ogre";
inline constexpr const char* Character_Bloat = "Character_Bloat";
inline constexpr const char* Character_Feeler = "Character_Feeler";
inline constexpr const char* Character_Conductor = "Character_Conductor";
inline constexpr const char* Character_FireMage = "Character_FireMage";
inline constexpr const char* Character_FlailKnight = "Character_FlailKnight";
// Didor and Hydra have no Challenge_ entries, and their tips are named Tip_Didor and
// Tip_HydraLair, so the pattern of the nine names above does not carry over to them.
inline constexpr const char* Character_Didor = "Character_Didor";
inline constexpr const char* Character_Hydra = "Character_Hydra";

// Seven rarity names. They are strings, so their order here gives them no rank: comparing two of
// them says nothing about which is the better item, and a ranking has to come from somewhere else.
inline constexpr const char* Rarity_Basic = "Rarity_Basic";
inline constexpr const char* Rarity_Uncommon = "Rarity_Uncommon";
inline constexpr const char* Rarity_Fabled = "Rarity_Fabled";
inline constexpr const char* Rarity_Rare = "Rarity_Rare";
// Legendary, Mythical and Otherworldly also appear in the names of twelve achievements, four for
// each of the three, so a renamed rarity affects those texts as well.
inline constexpr const char* Rarity_Legendary = "Rarity_Legendary";
inline constexpr const char* Rarity_Mythical = "Rarity_Mythical";
inline constexpr const char* Rarity_Otherworldly = "Rarity_Otherworldly";
// Not an eighth rarity: the name joins a rarity and an item type. A list of rarities has to leave
// it out.
inline constexpr const char* Rarity_RarityItemType = "Rarity_RarityItemType";

// Five item types in the singular. The inventory screens use plural keys of their own, such as
// MassiveGui_Weapons, and Consumable has a second key in Potion_Consumable.
inline constexpr const char* ItemType_Weapon = "ItemType_Weapon";
inline constexpr const char* ItemType_Consumable = "ItemType_Consumable";
inline constexpr const char* ItemType_Shield = "ItemType_Shield";
inline constexpr const char* ItemType_Headgear = "ItemType_Headgear";
inline constexpr const char* ItemType_Outfit = "ItemType_Outfit";

// The X belongs to the key. It stays an X in the lookup whichever player is meant; a key with a
// number in its place would match nothing in this list.
inline constexpr const char* Hero_EditControlsForPlayerX = "Hero_EditControlsForPlayerX";
inline constexpr const char* Hero_EditTheKeyboardMappingsForPlayerX =
    "Hero_EditTheKeyboardMappingsForPlayerX";
// The _Action form is a third wording beside the title and the sentence above it.
// MassiveGui_EditControlsForPlayerX is yet another key, so editing the text of one screen does not
// change the other.
inline constexpr const char* Hero_EditControlsForPlayerX_Action =
    "Hero_EditControlsForPlayerX_Action";
inline constexpr const char* Hero_EditControls = "Hero_EditControls";
// The key names a version, but no version number is held here. Raising the version of the game
// needs no change to this constant.
inline constexpr const char* Hero_WelcomeToAshcrondelVersionX = "Hero_WelcomeToAshcrondelVersionX";
inline constexpr const char* Hero_PleaseEnjoyYourStay = "Hero_PleaseEnjoyYourStay";
// Named apart from Combat_FeelerTongueLickedYouForXDamage, which covers the same tongue with
// another verb. Check which of the two a caller uses before changing either text.
inline constexpr const char* Hero_FeelerTongueConstrictedYouForXDamage =
    "Hero_FeelerTongueConstrictedYouForXDamage";
// One key per vial colour. Hero_RedVialsNotAllowed and its two companions further down hold the
// same words in another order and are different keys, so mixing them up compiles without
// complaint.
inline constexpr const char* Hero_NoRedVialsAllowed = "Hero_NoRedVialsAllowed";
inline constexpr const char* Hero_NoGreenVialsAllowed = "Hero_NoGreenVialsAllowed";
inline constexpr const char* Hero_NoPurpleVialsAllowed = "Hero_NoPurpleVialsAllowed";
// The same action has its own key in three groups: this one, EditControls_Interact and
// Touchscreen_Interact. A new wording has to be given to each place where it should show.
inline constexpr const char* Hero_Interact = "Hero_Interact";
// Three assignment keys that differ by a few words: a new slot, your item to a new slot, and a
// slot. The WeaponWheel_ group has further ones that mention the item name.
inline constexpr const char* Hero_AssignItemToANewSlot = "Hero_AssignItemToANewSlot";
inline constexpr const char* Hero_AssignYourItemToANewSlot = "Hero_AssignYourItemToANewSlot";
inline constexpr const char* Hero_AssignItemToSlot = "Hero_AssignItemToSlot";
// A long and a short form of the same action. Both are looked up separately, so neither is cut
// from the other.
inline constexpr const char* Hero_FinishEditingSlotAssignment = "Hero_FinishEditingSlotAssignment";
inline constexpr const char* Hero_FinishEditing = "Hero_FinishEditing";
// One form has room in its name for the name of a shrine and the other has not. The caller chooses
// according to whether it has a name to show.
inline constexpr const char* Hero_ActivateShrineName = "Hero_ActivateShrineName";
inline constexpr const char* Hero_ActivateShrine = "Hero_ActivateShrine";
// The two statue keys, for activating and for the required souls, both return below with _Caps.
// The four have to be kept in step by hand.
inline constexpr const char* Hero_ActivateStatue = "Hero_ActivateStatue";
inline constexpr const char* Hero_SoulGroupRequired = "Hero_SoulGroupRequired";
inline constexpr const char* Hero_ActivateStatue_Caps = "Hero_ActivateStatue_Caps";
inline constexpr const char* Hero_SoulGroupRequired_Caps = "Hero_SoulGroupRequired_Caps";
// Long and short form again: the first mentions pressing and holding, the second only the action.
// If the input for reviving changes, the first is the text affected.
inline constexpr const char* Hero_RevivePressAndHold = "Hero_RevivePressAndHold";
inline constexpr const char* Hero_Revive = "Hero_Revive";
// The long key gives the reason, an active challenge, while Hero_CantSacrifice gives only the
// refusal.
inline constexpr const char* Hero_CantSacrificeWithChallengeActive =
    "Hero_CantSacrificeWithChallengeActive";
inline constexpr const char* Hero_CantSacrifice = "Hero_CantSacrifice";
inline constexpr const char* Hero_SacrificeAKitten = "Hero_SacrificeAKitten";
inline constexpr const char* Hero_SacrificeAKitten_Caps = "Hero_SacrificeAKitten_Caps";
// A fixed key cannot follow the current setting, so switching off and switching on each have their
// own, and the caller picks by state. The VSync_ group holds the messages about the result.
inline constexpr const char* Hero_DisableVSync = "Hero_DisableVSync";
inline constexpr const char* Hero_EnableVSync = "Hero_EnableVSync";
inline constexpr const char* Hero_Unlock = "Hero_Unlock";
// The longer key says what the key is needed for, the shorter only that one is needed. The message
// after a door is opened is in another group, as Combat_YouUsedAKeyAndUnlockedTheDoor.
inline constexpr const char* Hero_KeyRequiredToUnlock = "Hero_KeyRequiredToUnlock";
inline constexpr const char* Hero_KeyRequired = "Hero_KeyRequired";
inline constexpr const char* Hero_Investigate = "Hero_Investigate";
inline constexpr const char* Hero_PushTheButton = "Hero_PushTheButton";
inline constexpr const char* Hero_PushTheButton_Caps = "Hero_PushTheButton_Caps";
// Not the same keys as Hero_NoRedVialsAllowed and its companions above. All six have to be
// considered when a vial colour is renamed.
inline constexpr const char* Hero_RedVialsNotAllowed = "Hero_RedVialsNotAllowed";
inline constexpr const char* Hero_GreenVialsNotAllowed = "Hero_GreenVialsNotAllowed";
inline constexpr const char* Hero_PurpleVialsNotAllowed = "Hero_PurpleVialsNotAllowed";
// The act of consuming also has Touchscreen_Consume, while ItemType_Consumable and
// Potion_Consumable name the kind of item.
inline constexpr const char* Hero_Consume = "Hero_Consume";
inline constexpr const char* Hero_AdministerLaxative = "Hero_AdministerLaxative";
inline constexpr const char* Hero_GiveLaxative = "Hero_GiveLaxative";
// Three levels of detail: a key for one particular character, a bare verb, and a form that
// mentions a person's name. PersonName is part of the key and stays as it is.
inline constexpr const char* Hero_TalkToMrBigguns = "Hero_TalkToMrBigguns";
inline constexpr const char* Hero_Talk = "Hero_Talk";
inline constexpr const char* Hero_TalkToPersonName = "Hero_TalkToPersonName";
// Boss and elite each have a plain and a _Caps key, so a change to how such doors open concerns
// four texts.
inline constexpr const char* Hero_DefeatBossToOpen = "Hero_DefeatBossToOpen";
inline constexpr const char* Hero_DefeatBossToOpen_Caps = "Hero_DefeatBossToOpen_Caps";
inline constexpr const char* Hero_DefeatEliteToOpen = "Hero_DefeatEliteToOpen";
inline constexpr const char* Hero_DefeatEliteToOpen_Caps = "Hero_DefeatEliteToOpen_Caps";
inline constexpr const char* Hero_Open = "Hero_Open";
inline constexpr const char* Hero_Close = "Hero_Close";
// Equip and Take each come in two forms, one that mentions the item's name and one that speaks
// only of loot. That makes four keys for one kind of prompt.
inline constexpr const char* Hero_EquipItemName = "Hero_EquipItemName";
inline constexpr const char* Hero_TakeItemName = "Hero_TakeItemName";
inline constexpr const char* Hero_EquipLoot = "Hero_EquipLoot";
inline constexpr const char* Hero_TakeLoot = "Hero_TakeLoot";
// The prompt for a waypoint. The message for having used one is Waypoint_YouUsedAWaypoint, far
// below in a group of its own.
inline constexpr const char* Hero_UseWaypoint = "Hero_UseWaypoint";
inline constexpr const char* Hero_UseWaypoint_Caps = "Hero_UseWaypoint_Caps";
// Plain and _Caps forms of the condition that the rescue comes first; both need the same edit if
// that condition changes.
inline constexpr const char* Hero_RescueLadyAshcrondelFirst = "Hero_RescueLadyAshcrondelFirst";
inline constexpr const char* Hero_RescueLadyAshcrondelFirst_Caps =
    "Hero_RescueLadyAshcrondelFirst_Caps";
// The flag has separate keys for the request, the return and the picking up. The thanks after its
// return sit with the character as Ashcrondel_YouveRetrievedMyCursedFlag.
inline constexpr const char* Hero_LadyAshcrondelWouldLikeHerFlagBack =
    "Hero_LadyAshcrondelWouldLikeHerFlagBack";
inline constexpr const char* Hero_ReturnFlagToAshcrondel = "Hero_ReturnFlagToAshcrondel";
inline constexpr const char* Hero_PickUpLadyAshcrondelFlag = "Hero_PickUpLadyAshcrondelFlag";
inline constexpr const char* Hero_PickUp = "Hero_PickUp";
// A key apart from Warning_YourHealthIsLow and Warning_PlayerNameHealthIsLow, which are full
// sentences about the same condition.
inline constexpr const char* Hero_LowHealth = "Hero_LowHealth";

// Endings can be stacked, here _Caps and then _Dots. The order counts: a key with the same endings
// the other way round would be a different one, and no constant with it exists.
inline constexpr const char* MassiveGui_TipsAndTricks_Caps_Dots =
    "MassiveGui_TipsAndTricks_Caps_Dots";
// Number is part of the key, in the same way as the X in other names; the count itself is not held
// here.
inline constexpr const char* MassiveGui_NumberNew = "MassiveGui_NumberNew";
inline constexpr const char* MassiveGui_Controls = "MassiveGui_Controls";
// The menu entry, the sentence that explains it and the title of the page it leads to are separate
// keys. That is the usual pattern in this group, so a new menu entry needs several constants, not
// one.
inline constexpr const char* MassiveGui_EditControls_Dots = "MassiveGui_EditControls_Dots";
inline constexpr const char* MassiveGui_EditTheKeyboardMappingsForAPlayer =
    "MassiveGui_EditTheKeyboardMappingsForAPlayer";
// The _Dots form and the plain form stand side by side, and a third, with _Caps_Dots, comes much
// later among the input device keys.
inline constexpr const char* MassiveGui_ChooseAPlayer_Dots = "MassiveGui_ChooseAPlayer_Dots";
inline constexpr const char* MassiveGui_ChooseAPlayer = "MassiveGui_ChooseAPlayer";
// Here the _Caps form comes before the plain one. Order within a group follows no rule to rely on,
// so search by name before adding a key that may already be there.
inline constexpr const char* MassiveGui_EditControlsForPlayerX_Caps =
    "MassiveGui_EditControlsForPlayerX_Caps";
inline constexpr const char* MassiveGui_EditTheKeyboardMappingsForPlayerX =
    "MassiveGui_EditTheKeyboardMappingsForPlayerX";
inline constexpr const char* MassiveGui_EditControlsForPlayerX =
    "MassiveGui_EditControlsForPlayerX";
inline constexpr const char* MassiveGui_EditControls = "MassiveGui_EditControls";
inline constexpr const char* MassiveGui_DeviceType_Dots = "MassiveGui_DeviceType_Dots";
inline constexpr const char* MassiveGui_ChooseBetween = "MassiveGui_ChooseBetween";
// Three device names. Each returns further down with an ending, but not the same one: the keyboard
// has _Title, the two gamepads have _Caps. The LocalCoop_ group has its own set of device names.
inline constexpr const char* MassiveGui_KeyboardAndMouse = "MassiveGui_KeyboardAndMouse";
inline constexpr const char* MassiveGui_XboxGamepad = "MassiveGui_XboxGamepad";
inline constexpr const char* MassiveGui_PlayStationGamepad = "MassiveGui_PlayStationGamepad";
inline constexpr const char* MassiveGui_ChooseDeviceType = "MassiveGui_ChooseDeviceType";
inline constexpr const char* MassiveGui_ChooseDeviceType_Caps = "MassiveGui_ChooseDeviceType_Caps";
// Two texts for the same page, one about the buttons of a Fire game controller and one about keys
// or gamepad buttons. A caller has to choose by device or platform.
inline constexpr const char* MassiveGui_EditYourFireGameControllerButtonActions =
    "MassiveGui_EditYourFireGameControllerButtonActions";
inline constexpr const char* MassiveGui_EditYourKeyBindingsOrGamepadButtonActions =
    "MassiveGui_EditYourKeyBindingsOrGamepadButtonActions";
// _Small is one more ending with its own key. It is found on only two names here, this one and
// MassiveGui_ViewTipsAndTricks_Small.
inline constexpr const char* MassiveGui_EditControls_Small = "MassiveGui_EditControls_Small";
// Challenges and Conquests have matching sets of three: the plural noun, the start action, and the
// start action with _Caps. Whatever is added to one set is likely to be needed in the other.
inline constexpr const char* MassiveGui_Challenges = "MassiveGui_Challenges";
inline constexpr const char* MassiveGui_StartChallenge = "MassiveGui_StartChallenge";
inline constexpr const char* MassiveGui_StartChallenge_Caps = "MassiveGui_StartChallenge_Caps";
inline constexpr const char* MassiveGui_Conquests = "MassiveGui_Conquests";
inline constexpr const char* MassiveGui_StartConquest = "MassiveGui_StartConquest";
inline constexpr const char* MassiveGui_StartConquest_Caps = "MassiveGui_StartConquest_Caps";
inline constexpr const char* MassiveGui_MainMenu = "MassiveGui_MainMenu";
// A different key from MassiveGui_Options, which is declared more than a hundred lines further
// down and has no dots in its name.
inline constexpr const char* MassiveGui_Options_Dots = "MassiveGui_Options_Dots";
inline constexpr const char* MassiveGui_AdjustYourGamePreferences =
    "MassiveGui_AdjustYourGamePreferences";
inline constexpr const char* MassiveGui_EditGameOptions = "MassiveGui_EditGameOptions";
inline constexpr const char* MassiveGui_EditGameOptions_Caps = "MassiveGui_EditGameOptions_Caps";
// High scores follow the four-part pattern: title, sentence, action, and action with _Caps. The
// page title has another key, HighScores_HighScores, with the rows that belong to it.
inline constexpr const char* MassiveGui_HighScores = "MassiveGui_HighScores";
inline constexpr const char* MassiveGui_ViewTheStatsOfYourBestRuns =
    "MassiveGui_ViewTheStatsOfYourBestRuns";
inline constexpr const char* MassiveGui_ViewHighScores = "MassiveGui_ViewHighScores";
inline constexpr const char* MassiveGui_ViewHighScores_Caps = "MassiveGui_ViewHighScores_Caps";
// The word View marks the local achievements here. MassiveGui_ShowAchievements and its _Caps form
// belong next to the Game Center sentence below, so the two verbs are not interchangeable.
inline constexpr const char* MassiveGui_Achievements = "MassiveGui_Achievements";
inline constexpr const char* MassiveGui_ViewYourLocalAchievements =
    "MassiveGui_ViewYourLocalAchievements";
inline constexpr const char* MassiveGui_ViewAchievements = "MassiveGui_ViewAchievements";
inline constexpr const char* MassiveGui_ViewAchievements_Caps = "MassiveGui_ViewAchievements_Caps";
// The tutorial's menu texts only. The steps of the tutorial itself are the Tutorial_ group near
// the end.
inline constexpr const char* MassiveGui_Tutorial = "MassiveGui_Tutorial";
inline constexpr const char* MassiveGui_DisplayTutorialText = "MassiveGui_DisplayTutorialText";
inline constexpr const char* MassiveGui_DisplayTutorial = "MassiveGui_DisplayTutorial";
inline constexpr const char* MassiveGui_DisplayTutorial_Caps = "MassiveGui_DisplayTutorial_Caps";
// Leaderboards have one sentence for Game Center and one for Steam, but a single pair of action
// keys between them. A change to MassiveGui_ShowLeaderboards is therefore not tied to one service
// by its name.
inline constexpr const char* MassiveGui_Leaderboards = "MassiveGui_Leaderboards";
inline constexpr const char* MassiveGui_DisplayAshcrondelGameCenterLeaderboards =
    "MassiveGui_DisplayAshcrondelGameCenterLeaderboards";
inline constexpr const char* MassiveGui_ShowLeaderboards = "MassiveGui_ShowLeaderboards";
inline constexpr const char* MassiveGui_ShowLeaderboards_Caps = "MassiveGui_ShowLeaderboards_Caps";
inline constexpr const char* MassiveGui_DisplayAshcrondelSteamLeaderboards =
    "MassiveGui_DisplayAshcrondelSteamLeaderboards";
// Achievements have a sentence for Game Center only; there is no Steam counterpart among these
// constants as there is for leaderboards.
inline constexpr const char* MassiveGui_DisplayAshcrondelGameCenterAchievements =
    "MassiveGui_DisplayAshcrondelGameCenterAchievements";
inline constexpr const char* MassiveGui_ShowAchievements = "MassiveGui_ShowAchievements";
inline constexpr const char* MassiveGui_ShowAchievements_Caps = "MassiveGui_ShowAchievements_Caps";
// Tips have a title at the top of this group, this sentence, and three forms of the action:
// _Small, plain, and none with _Caps. The tips themselves are in the Tip_ group.
inline constexpr const char* MassiveGui_ViewGameplayTipsAndTricks =
    "MassiveGui_ViewGameplayTipsAndTricks";
// Of the two action keys for the tips this is the _Small one, and no _Caps form exists, so the
// four-part pattern of the other menu entries cannot be assumed.
inline constexpr const char* MassiveGui_ViewTipsAndTricks_Small =
    "MassiveGui_ViewTipsAndTricks_Small";
inline constexpr const char* MassiveGui_ViewTipsAndTricks = "MassiveGui_ViewTipsAndTricks";
// X and Date in these two names are part of the keys. Neither the maker's name nor the build date
// is stored here.
inline constexpr const char* MassiveGui_CreatedByX = "MassiveGui_CreatedByX";
inline constexpr const char* MassiveGui_BuiltOnDate = "MassiveGui_BuiltOnDate";
inline constexpr const char* MassiveGui_About = "MassiveGui_About";
// The _Long form and the plain form carry the same statement at two lengths. If saving ever stops
// being automatic, both are affected, and so are the sentences about loading and deletion that
// follow.
inline constexpr const char* MassiveGui_YourGameIsAutomaticallySaved_Long =
    "MassiveGui_YourGameIsAutomaticallySaved_Long";
inline constexpr const char* MassiveGui_YourGameIsAutomaticallySaved =
    "MassiveGui_YourGameIsAutomaticallySaved";
inline constexpr const char* MassiveGui_SaveGame = "MassiveGui_SaveGame";
inline constexpr const char* MassiveGui_SavingAndLoadingIsHandledAutomatically =
    "MassiveGui_SavingAndLoadingIsHandledAutomatically";
inline constexpr const char* MassiveGui_YourSaveFileIsLoadedWheneverAshcrondelStarts =
    "MassiveGui_YourSaveFileIsLoadedWheneverAshcrondelStarts";
// States a rule of the game, that dying deletes the save. The text has to follow if that rule
// changes, since nothing ties this constant to the code that saves.
inline constexpr const char* MassiveGui_YourSaveFileWillBeDeletedIfYouDie =
    "MassiveGui_YourSaveFileWillBeDeletedIfYouDie";
// Plain and _Dots forms of the same two words, looked up separately.
inline constexpr const char* MassiveGui_NewGame = "MassiveGui_NewGame";
inline constexpr const char* MassiveGui_NewGame_Dots = "MassiveGui_NewGame_Dots";
inline constexpr const char* MassiveGui_SelectWhichGameMode = "MassiveGui_SelectWhichGameMode";
// Two keys that differ by a single word, A. It is easy to pick the wrong one, and the compiler
// accepts either.
inline constexpr const char* MassiveGui_ChooseAGameType = "MassiveGui_ChooseAGameType";
inline constexpr const char* MassiveGui_ChooseGameType = "MassiveGui_ChooseGameType";
// Platform_ forms a second level below the group name. Only an Android and a desktop entry exist,
// so a further platform needs a new constant.
inline constexpr const char* MassiveGui_Platform_AndroidEnvironment =
    "MassiveGui_Platform_AndroidEnvironment";
inline constexpr const char* MassiveGui_Platform_Desktop = "MassiveGui_Platform_Desktop";
inline constexpr const char* MassiveGui_ExitAshcrondel = "MassiveGui_ExitAshcrondel";
inline constexpr const char* MassiveGui_ExitTheDungeonsAndReturn =
    "MassiveGui_ExitTheDungeonsAndReturn";
// The plain word; MassiveGui_Note_Colon below is the form with the colon. The single key that
// starts with Note_ near the end is a group of its own and unrelated to this pair by name.
inline constexpr const char* MassiveGui_Note = "MassiveGui_Note";
// Singleplayer, local co-op and keyboard co-op each have a Start key, a Create key and a Create
// key with _Caps. The middle sentences differ from mode to mode, but these three are the same in
// shape for all.
inline constexpr const char* MassiveGui_StartSingleplayerGame = "MassiveGui_StartSingleplayerGame";
inline constexpr const char* MassiveGui_CreateAGameForOnePlayer =
    "MassiveGui_CreateAGameForOnePlayer";
inline constexpr const char* MassiveGui_CreateSingleplayerGame =
    "MassiveGui_CreateSingleplayerGame";
inline constexpr const char* MassiveGui_CreateSingleplayerGame_Caps =
    "MassiveGui_CreateSingleplayerGame_Caps";
// Names two, three or four players. The version for two players only is
// MassiveGui_CreateLocalGameForTwoPlayers, the last key of this group, so both have to be looked
// at when the number of players changes.
inline constexpr const char* MassiveGui_CreateLocalGameForTwoThreeOrFourPlayers =
    "MassiveGui_CreateLocalGameForTwoThreeOrFourPlayers";
inline constexpr const char* MassiveGui_Note_Colon = "MassiveGui_Note_Colon";
// The requirements for local play are spread over several sentences with a key each: at least one
// gamepad, one person on the keyboard, one shared screen, and the allowed controller types.
inline constexpr const char* MassiveGui_AtLeastOneGamepadControllerIsRequired =
    "MassiveGui_AtLeastOneGamepadControllerIsRequired";
inline constexpr const char* MassiveGui_OnePersonCanUseAKeyboardIfNeeded =
    "MassiveGui_OnePersonCanUseAKeyboardIfNeeded";
inline constexpr const char* MassiveGui_YoullShareTheSameScreen =
    "MassiveGui_YoullShareTheSameScreen";
// One required type and up to three types are separate texts, so a caller picks the sentence
// rather than filling in a number.
inline constexpr const char* MassiveGui_OneControllerTypeIsRequired =
    "MassiveGui_OneControllerTypeIsRequired";
inline constexpr const char* MassiveGui_UpToThreeControllerTypesAndOr =
    "MassiveGui_UpToThreeControllerTypesAndOr";
inline constexpr const char* MassiveGui_StartLocalCoopGame = "MassiveGui_StartLocalCoopGame";
inline constexpr const char* MassiveGui_CreateLocalCoopGame = "MassiveGui_CreateLocalCoopGame";
inline constexpr const char* MassiveGui_CreateLocalCoopGame_Caps =
    "MassiveGui_CreateLocalCoopGame_Caps";
// The start of the keys for the mode with a keyboard only. It has its own reminder that players
// must edit their controls, which the gamepad mode does not have here.
inline constexpr const char* MassiveGui_KeyboardInputOnly = "MassiveGui_KeyboardInputOnly";
inline constexpr const char* MassiveGui_EachPlayerWillNeedToEditTheirControls =
    "MassiveGui_EachPlayerWillNeedToEditTheirControls";
inline constexpr const char* MassiveGui_StartKeyboardCoopGame = "MassiveGui_StartKeyboardCoopGame";
inline constexpr const char* MassiveGui_CreateKeyboardCoopGame =
    "MassiveGui_CreateKeyboardCoopGame";
inline constexpr const char* MassiveGui_CreateKeyboardCoopGame_Caps =
    "MassiveGui_CreateKeyboardCoopGame_Caps";
// Declared once with _Dots near the top of the group and once without here; both are in the list
// and both are distinct keys.
inline constexpr const char* MassiveGui_DeviceType = "MassiveGui_DeviceType";
// Two pieces of advice on controllers, one about before and one about during play. Each can be
// shown without the other.
inline constexpr const char* MassiveGui_PleaseEnsureYourControllerIsTurnedOn =
    "MassiveGui_PleaseEnsureYourControllerIsTurnedOn";
inline constexpr const char* MassiveGui_IfYourControllerTurnsOffDuringPlay =
    "MassiveGui_IfYourControllerTurnsOffDuringPlay";
// The keyboard and mouse heading ends in _Title where the two gamepads use _Caps. A helper that
// adds an ending to a device name would fail for one of the three.
inline constexpr const char* MassiveGui_KeyboardAndMouse_Title =
    "MassiveGui_KeyboardAndMouse_Title";
// Each device has a sentence, a Use key and a Use key with _Caps. The gamepad sentences are worded
// for pads like those of Xbox and PlayStation, as the letters like in their names show.
inline constexpr const char* MassiveGui_UseAKeyboardAndMouseToControlYourPlayer =
    "MassiveGui_UseAKeyboardAndMouseToControlYourPlayer";
inline constexpr const char* MassiveGui_UseKeyboardAndMouse = "MassiveGui_UseKeyboardAndMouse";
inline constexpr const char* MassiveGui_UseKeyboardAndMouse_Caps =
    "MassiveGui_UseKeyboardAndMouse_Caps";
inline constexpr const char* MassiveGui_XboxGamepad_Caps = "MassiveGui_XboxGamepad_Caps";
inline constexpr const char* MassiveGui_UseAnXboxlikeGameToControlYourPlayer =
    "MassiveGui_UseAnXboxlikeGameToControlYourPlayer";
inline constexpr const char* MassiveGui_UseXboxGamepad = "MassiveGui_UseXboxGamepad";
inline constexpr const char* MassiveGui_UseXboxGamepad_Caps = "MassiveGui_UseXboxGamepad_Caps";
inline constexpr const char* MassiveGui_PlayStationGamepad_Caps =
    "MassiveGui_PlayStationGamepad_Caps";
inline constexpr const char* MassiveGui_UseAPlayStationlikeGameToControlYourPlayer =
    "MassiveGui_UseAPlayStationlikeGameToControlYourPlayer";
inline constexpr const char* MassiveGui_UsePlayStationGamepad = "MassiveGui_UsePlayStationGamepad";
inline constexpr const char* MassiveGui_UsePlayStationGamepad_Caps =
    "MassiveGui_UsePlayStationGamepad_Caps";
// Video, audio, input and game options share a set of five keys: the heading with _Caps, the bare
// word, the heading with _Caps_Dots, the sentence that starts with EditThe, and the form with
// _Dots. A fifth category would need the same five.
inline constexpr const char* MassiveGui_Options = "MassiveGui_Options";
inline constexpr const char* MassiveGui_VideoOptions_Caps = "MassiveGui_VideoOptions_Caps";
inline constexpr const char* MassiveGui_Video = "MassiveGui_Video";
inline constexpr const char* MassiveGui_VideoOptions_Caps_Dots =
    "MassiveGui_VideoOptions_Caps_Dots";
inline constexpr const char* MassiveGui_EditTheVideoOptions = "MassiveGui_EditTheVideoOptions";
inline constexpr const char* MassiveGui_VideoOptions_Dots = "MassiveGui_VideoOptions_Dots";
inline constexpr const char* MassiveGui_AudioOptions_Caps = "MassiveGui_AudioOptions_Caps";
inline constexpr const char* MassiveGui_Audio = "MassiveGui_Audio";
inline constexpr const char* MassiveGui_AudioOptions_Caps_Dots =
    "MassiveGui_AudioOptions_Caps_Dots";
inline constexpr const char* MassiveGui_EditTheAudioOptions = "MassiveGui_EditTheAudioOptions";
inline constexpr const char* MassiveGui_AudioOptions_Dots = "MassiveGui_AudioOptions_Dots";
inline constexpr const char* MassiveGui_InputOptions_Caps = "MassiveGui_InputOptions_Caps";
inline constexpr const char* MassiveGui_Input = "MassiveGui_Input";
inline constexpr const char* MassiveGui_InputOptions_Caps_Dots =
    "MassiveGui_InputOptions_Caps_Dots";
inline constexpr const char* MassiveGui_EditTheInputOptions = "MassiveGui_EditTheInputOptions";
inline constexpr const char* MassiveGui_InputOptions_Dots = "MassiveGui_InputOptions_Dots";
inline constexpr const char* MassiveGui_GameOptions_Caps = "MassiveGui_GameOptions_Caps";
// The bare word for the category, like MassiveGui_Video, MassiveGui_Audio and MassiveGui_Input. It
// is the short label and not the name of the game.
inline constexpr const char* MassiveGui_Game = "MassiveGui_Game";
inline constexpr const char* MassiveGui_GameOptions_Caps_Dots = "MassiveGui_GameOptions_Caps_Dots";
inline constexpr const char* MassiveGui_EditTheGameOptions = "MassiveGui_EditTheGameOptions";
inline constexpr const char* MassiveGui_GameOptions_Dots = "MassiveGui_GameOptions_Dots";
// The label with a colon. The left panel has its own, PanelLeft_MovementType_Caps_Colon, so the
// same label on two screens comes from two keys.
inline constexpr const char* MassiveGui_MovementType_Colon = "MassiveGui_MovementType_Colon";
inline constexpr const char* MassiveGui_ChangeYourMovementInputType =
    "MassiveGui_ChangeYourMovementInputType";
// Capitals within the name, without the _Caps ending. Keys are told apart by case, so SLIDER and
// STATIC here are not the Slider and Static of the PanelLeft_ group.
inline constexpr const char* MassiveGui_SLIDER = "MassiveGui_SLIDER";
inline constexpr const char* MassiveGui_STATIC = "MassiveGui_STATIC";
// The action for changing the movement type. The results are reported by
// MassiveGui_StaticMovementEnabled_Caps and MassiveGui_SliderMovementEnabled_Caps further down.
inline constexpr const char* MassiveGui_ChangeMovementType = "MassiveGui_ChangeMovementType";
inline constexpr const char* MassiveGui_ChangeMovementType_Caps =
    "MassiveGui_ChangeMovementType_Caps";
// Button positions have a sentence that names the interact and shield buttons as examples. The
// buttons and the actions while moving them are in the Touchscreen_ group.
inline constexpr const char* MassiveGui_ButtonPositions_Caps_Dots =
    "MassiveGui_ButtonPositions_Caps_Dots";
inline constexpr const char* MassiveGui_RepositionTheInteractShieldEtcButtons =
    "MassiveGui_RepositionTheInteractShieldEtcButtons";
inline constexpr const char* MassiveGui_ButtonPositions_Dots = "MassiveGui_ButtonPositions_Dots";
inline constexpr const char* MassiveGui_EditButtonPositions_Caps =
    "MassiveGui_EditButtonPositions_Caps";
// Two ways of naming one setting: the headings and sentences say SoundEffectVolume, while the
// action keys below say SfxVolume. Searching for one spelling misses the other.
inline constexpr const char* MassiveGui_MusicVolume_Caps = "MassiveGui_MusicVolume_Caps";
inline constexpr const char* MassiveGui_AdjustTheMusicVolume = "MassiveGui_AdjustTheMusicVolume";
inline constexpr const char* MassiveGui_SoundEffectVolume_Caps =
    "MassiveGui_SoundEffectVolume_Caps";
inline constexpr const char* MassiveGui_AdjustTheSoundEffectVolume =
    "MassiveGui_AdjustTheSoundEffectVolume";
inline constexpr const char* MassiveGui_AdjustMusicVolume = "MassiveGui_AdjustMusicVolume";
inline constexpr const char* MassiveGui_AdjustMusicVolume_Caps =
    "MassiveGui_AdjustMusicVolume_Caps";
inline constexpr const char* MassiveGui_AdjustSfxVolume = "MassiveGui_AdjustSfxVolume";
inline constexpr const char* MassiveGui_AdjustSfxVolume_Caps = "MassiveGui_AdjustSfxVolume_Caps";
// The heading with dots leads the entry, and MassiveGui_ScreenResolution_Caps without dots follows
// only after the fullscreen keys, so the keys of this setting are not all next to each other.
inline constexpr const char* MassiveGui_ScreenResolution_Caps_Dots =
    "MassiveGui_ScreenResolution_Caps_Dots";
inline constexpr const char* MassiveGui_AdjustTheScreenResolution =
    "MassiveGui_AdjustTheScreenResolution";
inline constexpr const char* MassiveGui_ViewResolutions = "MassiveGui_ViewResolutions";
inline constexpr const char* MassiveGui_ViewResolutions_Caps = "MassiveGui_ViewResolutions_Caps";
// Fullscreen has a heading and a sentence but no action key of its own here. MassiveGui_Toggle
// further down is a general word that names no setting.
inline constexpr const char* MassiveGui_ToggleFullscreen_Caps = "MassiveGui_ToggleFullscreen_Caps";
inline constexpr const char* MassiveGui_SwitchBetweenFullscreenAndWindowedMode =
    "MassiveGui_SwitchBetweenFullscreenAndWindowedMode";
inline constexpr const char* MassiveGui_ScreenResolution_Caps = "MassiveGui_ScreenResolution_Caps";
// RESOLUTION in capitals marks where the name speaks of a value, as X and DATE do elsewhere. It is
// looked up exactly like this and is one key for all resolutions.
inline constexpr const char* MassiveGui_ChangeScreenResolutionToRESOLUTION =
    "MassiveGui_ChangeScreenResolutionToRESOLUTION";
inline constexpr const char* MassiveGui_ChangeResolution = "MassiveGui_ChangeResolution";
inline constexpr const char* MassiveGui_ChangeResolution_Caps = "MassiveGui_ChangeResolution_Caps";
// The setting is called TextScreenSize in the headings and actions but TextSize in one sentence,
// so look for both when changing it.
inline constexpr const char* MassiveGui_TextScreenSize_Caps = "MassiveGui_TextScreenSize_Caps";
inline constexpr const char* MassiveGui_ThisWillChangeTheTextSize =
    "MassiveGui_ThisWillChangeTheTextSize";
inline constexpr const char* MassiveGui_AdjustTheTextScreenSize =
    "MassiveGui_AdjustTheTextScreenSize";
inline constexpr const char* MassiveGui_AdjustTextScreenSize_Caps =
    "MassiveGui_AdjustTextScreenSize_Caps";
// Frame rate has the most endings of any setting here: _Caps, _Caps_Dots and _Dots on names that
// differ only by the word Set. Check the whole name, not just its beginning, before using one.
inline constexpr const char* MassiveGui_TargetFramerate_Caps = "MassiveGui_TargetFramerate_Caps";
inline constexpr const char* MassiveGui_TargetFramerate_Caps_Dots =
    "MassiveGui_TargetFramerate_Caps_Dots";
inline constexpr const char* MassiveGui_SetTheTargetFramerate = "MassiveGui_SetTheTargetFramerate";
inline constexpr const char* MassiveGui_SetTargetFramerate_Dots =
    "MassiveGui_SetTargetFramerate_Dots";
inline constexpr const char* MassiveGui_SetTargetFramerate_Caps_Dots =
    "MassiveGui_SetTargetFramerate_Caps_Dots";
// An identifier cannot begin with a digit, but after the group name it may. Here the number is a
// real part of the choice, unlike the X in other names, so another frame rate would need its own
// constants.
inline constexpr const char* MassiveGui_60FPS = "MassiveGui_60FPS";
inline constexpr const char* MassiveGui_SetTheTargetFramerateTo60FramesPerSecond =
    "MassiveGui_SetTheTargetFramerateTo60FramesPerSecond";
inline constexpr const char* MassiveGui_SetTargetFramerate = "MassiveGui_SetTargetFramerate";
inline constexpr const char* MassiveGui_SetTargetFramerate_Caps =
    "MassiveGui_SetTargetFramerate_Caps";
// The second choice beside 60. The left panel also has a key for 30,
// PanelLeft_TargetFramerate30FPS, for which this group has no button text.
inline constexpr const char* MassiveGui_MaximumFPS = "MassiveGui_MaximumFPS";
inline constexpr const char* MassiveGui_SetTheTargetFramerateToTheMaximumAmount =
    "MassiveGui_SetTheTargetFramerateToTheMaximumAmount";
// Anti-aliasing uses one set of keys with Amount in the name for all levels, where frame rate has
// a set for each choice. A new level therefore needs no new constant here.
inline constexpr const char* MassiveGui_AntiAliasing = "MassiveGui_AntiAliasing";
inline constexpr const char* MassiveGui_AntiAliasing_Dots = "MassiveGui_AntiAliasing_Dots";
inline constexpr const char* MassiveGui_SetTheAntiAliasingAmount =
    "MassiveGui_SetTheAntiAliasingAmount";
inline constexpr const char* MassiveGui_SetAntiAliasing_Dots = "MassiveGui_SetAntiAliasing_Dots";
inline constexpr const char* MassiveGui_SetAntiAliasing_Caps_Dots =
    "MassiveGui_SetAntiAliasing_Caps_Dots";
inline constexpr const char* MassiveGui_AmountAntiAliasing = "MassiveGui_AmountAntiAliasing";
// _Period marks the form as a full sentence with a stop, next to the plain and _Caps forms that
// serve as labels by their names.
inline constexpr const char* MassiveGui_UseAmountAntiAliasing_Period =
    "MassiveGui_UseAmountAntiAliasing_Period";
inline constexpr const char* MassiveGui_UseAmountAntiAliasing = "MassiveGui_UseAmountAntiAliasing";
inline constexpr const char* MassiveGui_UseAmountAntiAliasing_Caps =
    "MassiveGui_UseAmountAntiAliasing_Caps";
// The heading speaks of decals and body parts, the action only of a decal limit. Both belong to
// one setting, which the right panel explains in three more keys.
inline constexpr const char* MassiveGui_DecalsAndBodyParts_Caps =
    "MassiveGui_DecalsAndBodyParts_Caps";
inline constexpr const char* MassiveGui_AdjustMaxDecalsAndBodyParts =
    "MassiveGui_AdjustMaxDecalsAndBodyParts";
inline constexpr const char* MassiveGui_AdjustDecalLimit = "MassiveGui_AdjustDecalLimit";
inline constexpr const char* MassiveGui_AdjustDecalLimit_Caps = "MassiveGui_AdjustDecalLimit_Caps";
// Scorch marks are a setting apart from the decal limit above, with their own heading, sentence
// and toggle. The state after a toggle has its keys in MassiveGui_ScorchMarksOFF and
// MassiveGui_ScorchMarksON.
inline constexpr const char* MassiveGui_ScorchMarks_Caps = "MassiveGui_ScorchMarks_Caps";
inline constexpr const char* MassiveGui_AllowScorchMarkWallDecalsSentence =
    "MassiveGui_AllowScorchMarkWallDecalsSentence";
inline constexpr const char* MassiveGui_ToggleScorchMarks = "MassiveGui_ToggleScorchMarks";
inline constexpr const char* MassiveGui_ToggleScorchMarks_Caps =
    "MassiveGui_ToggleScorchMarks_Caps";
// Two settings share one page, and so one heading: equipping better items automatically, and the
// measure by which items are compared. The keys that follow serve one or the other.
inline constexpr const char* MassiveGui_AutoEquipAndItemComparison_Caps =
    "MassiveGui_AutoEquipAndItemComparison_Caps";
inline constexpr const char* MassiveGui_AutoEquipAndItemComparison_Caps_Dots =
    "MassiveGui_AutoEquipAndItemComparison_Caps_Dots";
inline constexpr const char* MassiveGui_ToggleAutoEquipOnOrOffAndChoose =
    "MassiveGui_ToggleAutoEquipOnOrOffAndChoose";
// A general action that names no setting, so its text must stay neutral if more than one page uses
// it.
inline constexpr const char* MassiveGui_ViewAndAdjust = "MassiveGui_ViewAndAdjust";
inline constexpr const char* MassiveGui_ViewAndAdjust_Caps = "MassiveGui_ViewAndAdjust_Caps";
inline constexpr const char* MassiveGui_ChooseWhetherOrNotToAutomaticallyEquip =
    "MassiveGui_ChooseWhetherOrNotToAutomaticallyEquip";
inline constexpr const char* MassiveGui_LootUpgradesAreComparedBy =
    "MassiveGui_LootUpgradesAreComparedBy";
// General words again: toggling and selecting are not tied by name to the equipment page on which
// they are listed.
inline constexpr const char* MassiveGui_ToggleOnOff = "MassiveGui_ToggleOnOff";
inline constexpr const char* MassiveGui_ToggleOnOff_Caps = "MassiveGui_ToggleOnOff_Caps";
inline constexpr const char* MassiveGui_Select = "MassiveGui_Select";
inline constexpr const char* MassiveGui_CompareBy_Colon = "MassiveGui_CompareBy_Colon";
// The first of the ways to compare items. Rarity and total points each have a heading and a
// sentence of their own; the single attributes after them share one sentence.
inline constexpr const char* MassiveGui_ItemRarity_Caps = "MassiveGui_ItemRarity_Caps";
inline constexpr const char* MassiveGui_CompareItemsByNumberOfStars =
    "MassiveGui_CompareItemsByNumberOfStars";
inline constexpr const char* MassiveGui_TotalAttributePoints_Caps =
    "MassiveGui_TotalAttributePoints_Caps";
inline constexpr const char* MassiveGui_CompareItemsByAttributePoints =
    "MassiveGui_CompareItemsByAttributePoints";
// One sentence for all 24 attributes listed below, with ATTRIBUTE_TYPE standing for the one
// chosen. A new attribute needs only its heading.
inline constexpr const char* MassiveGui_CompareItemsByATTRIBUTE_TYPE =
    "MassiveGui_CompareItemsByATTRIBUTE_TYPE";
// From here to MassiveGui_SpikedClubDamage_Caps each attribute exists only with _Caps. The right
// panel has plain names for twelve of its own, and not always with the same words, so the two
// lists cannot be matched by cutting off the ending.
inline constexpr const char* MassiveGui_BaseDamage_Caps = "MassiveGui_BaseDamage_Caps";
inline constexpr const char* MassiveGui_CritChance_Caps = "MassiveGui_CritChance_Caps";
inline constexpr const char* MassiveGui_MaxHealth_Caps = "MassiveGui_MaxHealth_Caps";
inline constexpr const char* MassiveGui_MovementSpeed_Caps = "MassiveGui_MovementSpeed_Caps";
// The key for all resistances stands beside one for each of acid, fire, lightning and physical.
// The right panel shortens these to AcidResist and so on, and has none for all together.
inline constexpr const char* MassiveGui_AllResistances_Caps = "MassiveGui_AllResistances_Caps";
inline constexpr const char* MassiveGui_AcidResistance_Caps = "MassiveGui_AcidResistance_Caps";
inline constexpr const char* MassiveGui_FireResistance_Caps = "MassiveGui_FireResistance_Caps";
inline constexpr const char* MassiveGui_LightningResistance_Caps =
    "MassiveGui_LightningResistance_Caps";
inline constexpr const char* MassiveGui_PhysicalResistance_Caps =
    "MassiveGui_PhysicalResistance_Caps";
inline constexpr const char* MassiveGui_ExplosionDamage_Caps = "MassiveGui_ExplosionDamage_Caps";
inline constexpr const char* MassiveGui_MeleeDamage_Caps = "MassiveGui_MeleeDamage_Caps";
inline constexpr const char* MassiveGui_HealthRegen_Caps = "MassiveGui_HealthRegen_Caps";
inline constexpr const char* MassiveGui_CoinFind_Caps = "MassiveGui_CoinFind_Caps";
inline constexpr const char* MassiveGui_HealthFind_Caps = "MassiveGui_HealthFind_Caps";
// Called ReducedStunDuration here, StunDurations in the right panel and StunDuration in the
// Passive_ group. Three spellings for one trait mean three searches.
inline constexpr const char* MassiveGui_ReducedStunDuration_Caps =
    "MassiveGui_ReducedStunDuration_Caps";
inline constexpr const char* MassiveGui_HealthOnKill_Caps = "MassiveGui_HealthOnKill_Caps";
// The last eight attributes are damage for one weapon each. A new weapon that should be a way to
// compare items needs its entry here besides its names in the Weapon_ group.
inline constexpr const char* MassiveGui_AxeDamage_Caps = "MassiveGui_AxeDamage_Caps";
inline constexpr const char* MassiveGui_EmeraldDaggerDamage_Caps =
    "MassiveGui_EmeraldDaggerDamage_Caps";
inline constexpr const char* MassiveGui_FlamethrowerDamage_Caps =
    "MassiveGui_FlamethrowerDamage_Caps";
// Grenade in the singular, as in the Challenge_ group, whereas the numbered names and the tip use
// Grenades. The prefix alone cannot be swapped to get from one to the other.
inline constexpr const char* MassiveGui_GrenadeDamage_Caps = "MassiveGui_GrenadeDamage_Caps";
inline constexpr const char* MassiveGui_IceWandDamage_Caps = "MassiveGui_IceWandDamage_Caps";
inline constexpr const char* MassiveGui_KatanaDamage_Caps = "MassiveGui_KatanaDamage_Caps";
inline constexpr const char* MassiveGui_RocketLauncherDamage_Caps =
    "MassiveGui_RocketLauncherDamage_Caps";
inline constexpr const char* MassiveGui_SpikedClubDamage_Caps = "MassiveGui_SpikedClubDamage_Caps";
// Assigning devices is a page about a given player, so its keys come in two steps: choosing the
// player, then choosing the device for that player.
inline constexpr const char* MassiveGui_InputDeviceAssignment_Caps =
    "MassiveGui_InputDeviceAssignment_Caps";
inline constexpr const char* MassiveGui_AssignInputDevices_Dots =
    "MassiveGui_AssignInputDevices_Dots";
inline constexpr const char* MassiveGui_ReassignInputDevicesForSpecificPlayers =
    "MassiveGui_ReassignInputDevicesForSpecificPlayers";
inline constexpr const char* MassiveGui_ChooseAPlayer_Caps_Dots =
    "MassiveGui_ChooseAPlayer_Caps_Dots";
// PlayerX here and PlayerXName in the next key are different marks, a number in one and also a
// name in the other. Both are literal parts of their keys.
inline constexpr const char* MassiveGui_AssignInputDeviceForPlayerX_Dots =
    "MassiveGui_AssignInputDeviceForPlayerX_Dots";
inline constexpr const char* MassiveGui_ChooseWhichInputDevicePlayerXNameWillUse =
    "MassiveGui_ChooseWhichInputDevicePlayerXNameWillUse";
inline constexpr const char* MassiveGui_AssignInputDevice_Dots =
    "MassiveGui_AssignInputDevice_Dots";
inline constexpr const char* MassiveGui_AssignInputDevice_Caps_Dots =
    "MassiveGui_AssignInputDevice_Caps_Dots";
// Headings for two input settings, the automatic choice of a device and what up and down do. Their
// explanations are in the PanelRight_ group and not next to them.
inline constexpr const char* MassiveGui_AutomaticDeviceSelection_Caps =
    "MassiveGui_AutomaticDeviceSelection_Caps";
inline constexpr const char* MassiveGui_UpDownBehaviour_Caps = "MassiveGui_UpDownBehaviour_Caps";
inline constexpr const char* MassiveGui_Toggle = "MassiveGui_Toggle";
// XInput has texts for what it does, why it may have to be disabled, and that a restart is needed.
// They are separate keys, so the advice can change without the label.
inline constexpr const char* MassiveGui_UseTheXInputAPI = "MassiveGui_UseTheXInputAPI";
inline constexpr const char* MassiveGui_RequiredForControllerVibration =
    "MassiveGui_RequiredForControllerVibration";
inline constexpr const char* MassiveGui_YouMayNeedToDisableXInput =
    "MassiveGui_YouMayNeedToDisableXInput";
inline constexpr const char* MassiveGui_EnableXInput = "MassiveGui_EnableXInput";
inline constexpr const char* MassiveGui_YouMustRestartAshcrondelAfterToggling =
    "MassiveGui_YouMustRestartAshcrondelAfterToggling";
inline constexpr const char* MassiveGui_ToggleXInput = "MassiveGui_ToggleXInput";
// Two wordings for one feature: rumble here, controller vibration in the next key. Each has a
// _Caps heading below as well, which makes four keys for the setting and one for its dependence on
// XInput.
inline constexpr const char* MassiveGui_UseRumbleFeatureIfAvailable =
    "MassiveGui_UseRumbleFeatureIfAvailable";
inline constexpr const char* MassiveGui_UseControllerVibrationIfAvailable =
    "MassiveGui_UseControllerVibrationIfAvailable";
inline constexpr const char* MassiveGui_XInputMustBeEnabled = "MassiveGui_XInputMustBeEnabled";
inline constexpr const char* MassiveGui_UseRumbleFeature_Caps = "MassiveGui_UseRumbleFeature_Caps";
inline constexpr const char* MassiveGui_AllowControllerVibration_Caps =
    "MassiveGui_AllowControllerVibration_Caps";
// Four switches, X and Y for the D-pad and for the thumbstick, each with a label and a form ending
// in _Sentence. In these names X and Y are axes and not marks for a value.
inline constexpr const char* MassiveGui_InvertDPadXAxis = "MassiveGui_InvertDPadXAxis";
inline constexpr const char* MassiveGui_InvertDPadXAxis_Sentence =
    "MassiveGui_InvertDPadXAxis_Sentence";
inline constexpr const char* MassiveGui_InvertDPadYAxis = "MassiveGui_InvertDPadYAxis";
inline constexpr const char* MassiveGui_InvertDPadYAxis_Sentence =
    "MassiveGui_InvertDPadYAxis_Sentence";
inline constexpr const char* MassiveGui_InvertThumbstickXAxis = "MassiveGui_InvertThumbstickXAxis";
inline constexpr const char* MassiveGui_InvertThumbstickXAxis_Sentence =
    "MassiveGui_InvertThumbstickXAxis_Sentence";
inline constexpr const char* MassiveGui_InvertThumbstickYAxis = "MassiveGui_InvertThumbstickYAxis";
inline constexpr const char* MassiveGui_InvertThumbstickYAxis_Sentence =
    "MassiveGui_InvertThumbstickYAxis_Sentence";
// The blood setting has one sentence for each of its two states besides the heading.
// MassiveGui_BloodENABLED and MassiveGui_BloodDISABLED report the state after a change.
inline constexpr const char* MassiveGui_AllowBlood_Caps = "MassiveGui_AllowBlood_Caps";
inline constexpr const char* MassiveGui_AllowBloodOrNot = "MassiveGui_AllowBloodOrNot";
inline constexpr const char* MassiveGui_IfEnabledBloodWillBeEmitted =
    "MassiveGui_IfEnabledBloodWillBeEmitted";
inline constexpr const char* MassiveGui_IfDisabledNoBloodWillBeEmitted =
    "MassiveGui_IfDisabledNoBloodWillBeEmitted";
inline constexpr const char* MassiveGui_ToggleBlood = "MassiveGui_ToggleBlood";
inline constexpr const char* MassiveGui_ToggleBlood_Caps = "MassiveGui_ToggleBlood_Caps";
// The heading, the warning and the action for clearing achievements. The sentence names Game
// Center, so it does not suit achievements that are kept locally.
inline constexpr const char* MassiveGui_ResetAchievements_Caps =
    "MassiveGui_ResetAchievements_Caps";
inline constexpr const char* MassiveGui_Warning_Caps_Colon = "MassiveGui_Warning_Caps_Colon";
inline constexpr const char* MassiveGui_ThisWillResetYourGameCenterAchievements =
    "MassiveGui_ThisWillResetYourGameCenterAchievements";
inline constexpr const char* MassiveGui_ResetAchievements = "MassiveGui_ResetAchievements";
inline constexpr const char* MassiveGui_Inventory = "MassiveGui_Inventory";
// Weapons, potions, shields, outfits and headgear each have four keys: the name with _Dots, and
// ViewYour with _Period, plain, and with _Caps. Adding a category means adding all four, and the
// bare name further down.
inline constexpr const char* MassiveGui_Weapons_Dots = "MassiveGui_Weapons_Dots";
inline constexpr const char* MassiveGui_ViewYourWeapons_Period =
    "MassiveGui_ViewYourWeapons_Period";
inline constexpr const char* MassiveGui_ViewYourWeapons = "MassiveGui_ViewYourWeapons";
inline constexpr const char* MassiveGui_ViewYourWeapons_Caps = "MassiveGui_ViewYourWeapons_Caps";
inline constexpr const char* MassiveGui_Potions_Dots = "MassiveGui_Potions_Dots";
inline constexpr const char* MassiveGui_ViewYourPotions_Period =
    "MassiveGui_ViewYourPotions_Period";
inline constexpr const char* MassiveGui_ViewYourPotions = "MassiveGui_ViewYourPotions";
inline constexpr const char* MassiveGui_ViewYourPotions_Caps = "MassiveGui_ViewYourPotions_Caps";
inline constexpr const char* MassiveGui_Shields_Dots = "MassiveGui_Shields_Dots";
inline constexpr const char* MassiveGui_ViewYourShields_Period =
    "MassiveGui_ViewYourShields_Period";
inline constexpr const char* MassiveGui_ViewYourShields = "MassiveGui_ViewYourShields";
inline constexpr const char* MassiveGui_ViewYourShields_Caps = "MassiveGui_ViewYourShields_Caps";
// The five categories are listed here with potions second; the bare names below put potions last.
// Nothing can be read from the position of a category in either list.
inline constexpr const char* MassiveGui_Outfits_Dots = "MassiveGui_Outfits_Dots";
inline constexpr const char* MassiveGui_ViewYourOutfits_Period =
    "MassiveGui_ViewYourOutfits_Period";
inline constexpr const char* MassiveGui_ViewYourOutfits = "MassiveGui_ViewYourOutfits";
inline constexpr const char* MassiveGui_ViewYourOutfits_Caps = "MassiveGui_ViewYourOutfits_Caps";
// Headgear is the same in singular and plural, so this category matches ItemType_Headgear where
// the others differ by an s.
inline constexpr const char* MassiveGui_Headgear_Dots = "MassiveGui_Headgear_Dots";
inline constexpr const char* MassiveGui_ViewYourHeadgear_Period =
    "MassiveGui_ViewYourHeadgear_Period";
inline constexpr const char* MassiveGui_ViewYourHeadgear = "MassiveGui_ViewYourHeadgear";
inline constexpr const char* MassiveGui_ViewYourHeadgear_Caps = "MassiveGui_ViewYourHeadgear_Caps";
// Traits and statistics are pages without the four-part pattern of the item categories; each has a
// title and one sentence.
inline constexpr const char* MassiveGui_Traits = "MassiveGui_Traits";
inline constexpr const char* MassiveGui_TheseAreYourTraits = "MassiveGui_TheseAreYourTraits";
inline constexpr const char* MassiveGui_Statistics = "MassiveGui_Statistics";
inline constexpr const char* MassiveGui_StatisticsForYourCurrentRun =
    "MassiveGui_StatisticsForYourCurrentRun";
// Bare category names with no ending. They are plural, unlike the five ItemType_ names, and say
// Potions where that group says Consumable.
inline constexpr const char* MassiveGui_Weapons = "MassiveGui_Weapons";
inline constexpr const char* MassiveGui_Shields = "MassiveGui_Shields";
inline constexpr const char* MassiveGui_Outfits = "MassiveGui_Outfits";
inline constexpr const char* MassiveGui_Headgear = "MassiveGui_Headgear";
inline constexpr const char* MassiveGui_Potions = "MassiveGui_Potions";
inline constexpr const char* MassiveGui_Equip = "MassiveGui_Equip";
// The price is marked by X and is the same key for any amount. Only the purchase heading has
// _Caps; the two selling texts are plain.
inline constexpr const char* MassiveGui_PurchaseForXCoins_Caps =
    "MassiveGui_PurchaseForXCoins_Caps";
inline constexpr const char* MassiveGui_Purchase = "MassiveGui_Purchase";
// Selling has a One form and a form without it, both as a sentence with a price and as a bare
// action. The caller decides between a single item from a stack and the item as a whole.
inline constexpr const char* MassiveGui_SellOneForXCoins = "MassiveGui_SellOneForXCoins";
inline constexpr const char* MassiveGui_SellForXCoins = "MassiveGui_SellForXCoins";
inline constexpr const char* MassiveGui_SellOne = "MassiveGui_SellOne";
inline constexpr const char* MassiveGui_Sell = "MassiveGui_Sell";
// Short words for moving through the menus. Up, Down, Left and Right exist again in the DPad_
// group, and Back in the Keyboard_ and Touchscreen_ groups, so check the group before reusing one.
inline constexpr const char* MassiveGui_Left = "MassiveGui_Left";
inline constexpr const char* MassiveGui_Right = "MassiveGui_Right";
inline constexpr const char* MassiveGui_Confirm = "MassiveGui_Confirm";
inline constexpr const char* MassiveGui_Back = "MassiveGui_Back";
inline constexpr const char* MassiveGui_Esc = "MassiveGui_Esc";
inline constexpr const char* MassiveGui_Navigate = "MassiveGui_Navigate";
inline constexpr const char* MassiveGui_Up = "MassiveGui_Up";
inline constexpr const char* MassiveGui_Down = "MassiveGui_Down";
// The state of having no controller. LocalCoop_WarningNoGamepadsDetected is the separate text for
// setting up a shared game.
inline constexpr const char* MassiveGui_NoControllerConnected = "MassiveGui_NoControllerConnected";
// From here on the keys report a result instead of naming an action. Each state of a switch has
// its own constant, so the caller must choose after the change has been made.
inline constexpr const char* MassiveGui_StaticMovementEnabled_Caps =
    "MassiveGui_StaticMovementEnabled_Caps";
inline constexpr const char* MassiveGui_SliderMovementEnabled_Caps =
    "MassiveGui_SliderMovementEnabled_Caps";
inline constexpr const char* MassiveGui_BloodDISABLED = "MassiveGui_BloodDISABLED";
inline constexpr const char* MassiveGui_BloodENABLED = "MassiveGui_BloodENABLED";
// These two use OFF and ON, while blood and XInput use DISABLED and ENABLED. The capitals are part
// of each key, and a helper that appends one pair of words would not fit them all.
inline constexpr const char* MassiveGui_ScorchMarksOFF = "MassiveGui_ScorchMarksOFF";
inline constexpr const char* MassiveGui_ScorchMarksON = "MassiveGui_ScorchMarksON";
inline constexpr const char* MassiveGui_XInputENABLED = "MassiveGui_XInputENABLED";
inline constexpr const char* MassiveGui_XInputDISABLED = "MassiveGui_XInputDISABLED";
// The general reminder to restart. MassiveGui_YouMustRestartAshcrondelAfterToggling belongs by its
// name to a switch, and the language page has its own.
inline constexpr const char* MassiveGui_RestartAshcrondelToApply =
    "MassiveGui_RestartAshcrondelToApply";
// Player number marked by X, for the step in which a player claims a controller.
// LocalCoop_PlayerXNamePleasePress is the similar key in the co-op setup.
inline constexpr const char* MassiveGui_PlayerXPressAnyButtonOnTheController =
    "MassiveGui_PlayerXPressAnyButtonOnTheController";
// One error for each of the two services. The longer explanation for Steam is in the Warning_
// group, which has none for Game Center.
inline constexpr const char* MassiveGui_ErrorNotLoggedIntoAppleGameCenter =
    "MassiveGui_ErrorNotLoggedIntoAppleGameCenter";
inline constexpr const char* MassiveGui_ErrorNotLoggedIntoSteam =
    "MassiveGui_ErrorNotLoggedIntoSteam";
// Reports the switching of a punishment. The buttons that do it are Punisher_Activate and
// Punisher_Deactivate.
inline constexpr const char* MassiveGui_PunishmentACTIVATED = "MassiveGui_PunishmentACTIVATED";
inline constexpr const char* MassiveGui_PunishmentDEACTIVATED = "MassiveGui_PunishmentDEACTIVATED";
// Weapon, shield and outfit each have a refusal to sell the only one. Headgear has none in this
// list, so code that goes through the item types must allow for the gap.
inline constexpr const char* MassiveGui_CantSellYourOnlyWeapon =
    "MassiveGui_CantSellYourOnlyWeapon";
inline constexpr const char* MassiveGui_CantSellYourOnlyShield =
    "MassiveGui_CantSellYourOnlyShield";
inline constexpr const char* MassiveGui_CantSellYourOnlyOutfit =
    "MassiveGui_CantSellYourOnlyOutfit";
inline constexpr const char* MassiveGui_TransactionComplete = "MassiveGui_TransactionComplete";
// Outfit, shield and headgear have their own message, and MassiveGui_ItemEquipped names no type.
// There is no key for a weapon.
inline constexpr const char* MassiveGui_OutfitEquipped = "MassiveGui_OutfitEquipped";
inline constexpr const char* MassiveGui_ShieldEquipped = "MassiveGui_ShieldEquipped";
inline constexpr const char* MassiveGui_HeadgearEquipped = "MassiveGui_HeadgearEquipped";
inline constexpr const char* MassiveGui_ItemEquipped = "MassiveGui_ItemEquipped";
// The refusal of healing potions has a second key, Potion_NoHealingPotionsAllowed, and the
// punishments themselves are worded in the punishment_ group. The refusal of anti-stun potions has
// only this one.
inline constexpr const char* MassiveGui_NoAntiStunPotionsAllowed =
    "MassiveGui_NoAntiStunPotionsAllowed";
inline constexpr const char* MassiveGui_NoHealingPotionsAllowed =
    "MassiveGui_NoHealingPotionsAllowed";
inline constexpr const char* MassiveGui_PurchaseComplete = "MassiveGui_PurchaseComplete";
inline constexpr const char* MassiveGui_InsufficientFunds = "MassiveGui_InsufficientFunds";
// Set apart from the other co-op texts above. It names two players, where
// MassiveGui_CreateLocalGameForTwoThreeOrFourPlayers covers up to four.
inline constexpr const char* MassiveGui_CreateLocalGameForTwoPlayers =
    "MassiveGui_CreateLocalGameForTwoPlayers";

// Texts of the left panel show a setting, where the MassiveGui_ group holds the menu entries that
// change it. A new setting usually needs keys in both.
inline constexpr const char* PanelLeft_AutoEquipBetterLoot = "PanelLeft_AutoEquipBetterLoot";
inline constexpr const char* PanelLeft_ShowFramerate = "PanelLeft_ShowFramerate";
// The frame rate limit appears here as three whole keys, for the maximum, 30 and 60. They are not
// built from a number, so a further limit needs another constant.
inline constexpr const char* PanelLeft_TargetFramerateMaximum = "PanelLeft_TargetFramerateMaximum";
inline constexpr const char* PanelLeft_TargetFramerate30FPS = "PanelLeft_TargetFramerate30FPS";
inline constexpr const char* PanelLeft_TargetFramerate60FPS = "PanelLeft_TargetFramerate60FPS";
inline constexpr const char* PanelLeft_ScorchMarks_Colon = "PanelLeft_ScorchMarks_Colon";
inline constexpr const char* PanelLeft_Blood_Colon = "PanelLeft_Blood_Colon";
// Enabled and Disabled are general words without a setting in the name; the right panel uses On
// and Off instead.
inline constexpr const char* PanelLeft_Enabled = "PanelLeft_Enabled";
inline constexpr const char* PanelLeft_Disabled = "PanelLeft_Disabled";
inline constexpr const char* PanelLeft_MovementType_Caps_Colon =
    "PanelLeft_MovementType_Caps_Colon";
// Slider and Static in mixed case are the shown values of the movement type; the forms in capitals
// belong to the MassiveGui_ group.
inline constexpr const char* PanelLeft_Slider = "PanelLeft_Slider";
inline constexpr const char* PanelLeft_Static = "PanelLeft_Static";
inline constexpr const char* PanelLeft_Equipped = "PanelLeft_Equipped";

// The words for a challenge and a conquest in the singular. The plurals are MassiveGui_Challenges
// and MassiveGui_Conquests.
inline constexpr const char* StringManager_Challenge = "StringManager_Challenge";
inline constexpr const char* StringManager_Conquest = "StringManager_Conquest";

// The general word for a shield, apart from ItemType_Shield. The names that follow are for
// particular kinds.
inline constexpr const char* Shield_Shield = "Shield_Shield";
// Each kind has one _Flavour key and then its numbered keys. For this shield these are 10, and
// then three in each ten from 20 to 72, 19 in all. There is no 11, 12 or 13, and nothing from 23
// to 29, so a number that is merely between 10 and 72 need not exist.
inline constexpr const char* Shield_VelsorShield_Flavour = "Shield_VelsorShield_Flavour";
inline constexpr const char* Shield_VelsorShield_10 = "Shield_VelsorShield_10";
inline constexpr const char* Shield_VelsorShield_20 = "Shield_VelsorShield_20";
inline constexpr const char* Shield_VelsorShield_21 = "Shield_VelsorShield_21";
inline constexpr const char* Shield_VelsorShield_22 = "Shield_VelsorShield_22";
inline constexpr const char* Shield_VelsorShield_30 = "Shield_VelsorShield_30";
inline constexpr const char* Shield_VelsorShield_31 = "Shield_VelsorShield_31";
inline constexpr const char* Shield_VelsorShield_32 = "Shield_VelsorShield_32";
inline constexpr const char* Shield_VelsorShield_40 = "Shield_VelsorShield_40";
inline constexpr const char* Shield_VelsorShield_41 = "Shield_VelsorShield_41";
inline constexpr const char* Shield_VelsorShield_42 = "Shield_VelsorShield_42";
inline constexpr const char* Shield_VelsorShield_50 = "Shield_VelsorShield_50";
inline constexpr const char* Shield_VelsorShield_51 = "Shield_VelsorShield_51";
inline constexpr const char* Shield_VelsorShield_52 = "Shield_VelsorShield_52";
inline constexpr const char* Shield_VelsorShield_60 = "Shield_VelsorShield_60";
inline constexpr const char* Shield_VelsorShield_61 = "Shield_VelsorShield_61";
inline constexpr const char* Shield_VelsorShield_62 = "Shield_VelsorShield_62";
inline constexpr const char* Shield_VelsorShield_70 = "Shield_VelsorShield_70";
inline constexpr const char* Shield_VelsorShield_71 = "Shield_VelsorShield_71";
inline constexpr const char* Shield_VelsorShield_72 = "Shield_VelsorShield_72";
// The only shield with several keys in its first ten: 10 to 13, and then 20 to 23 and so on up to
// 73, four each and 28 in all. Code written for this kind would ask for 11 to 13 in the others,
// where there are none.
inline constexpr const char* Shield_DefaultShield_Flavour = "Shield_DefaultShield_Flavour";
inline constexpr const char* Shield_DefaultShield_10 = "Shield_DefaultShield_10";
inline constexpr const char* Shield_DefaultShield_11 = "Shield_DefaultShield_11";
inline constexpr const char* Shield_DefaultShield_12 = "Shield_DefaultShield_12";
inline constexpr const char* Shield_DefaultShield_13 = "Shield_DefaultShield_13";
inline constexpr const char* Shield_DefaultShield_20 = "Shield_DefaultShield_20";
inline constexpr const char* Shield_DefaultShield_21 = "Shield_DefaultShield_21";
inline constexpr const char* Shield_DefaultShield_22 = "Shield_DefaultShield_22";
inline constexpr const char* Shield_DefaultShield_23 = "Shield_DefaultShield_23";
inline constexpr const char* Shield_DefaultShield_30 = "Shield_DefaultShield_30";
inline constexpr const char* Shield_DefaultShield_31 = "Shield_DefaultShield_31";
inline constexpr const char* Shield_DefaultShield_32 = "Shield_DefaultShield_32";
inline constexpr const char* Shield_DefaultShield_33 = "Shield_DefaultShield_33";
inline constexpr const char* Shield_DefaultShield_40 = "Shield_DefaultShield_40";
inline constexpr const char* Shield_DefaultShield_41 = "Shield_DefaultShield_41";
inline constexpr const char* Shield_DefaultShield_42 = "Shield_DefaultShield_42";
inline constexpr const char* Shield_DefaultShield_43 = "Shield_DefaultShield_43";
inline constexpr const char* Shield_DefaultShield_50 = "Shield_DefaultShield_50";
inline constexpr const char* Shield_DefaultShield_51 = "Shield_DefaultShield_51";
inline constexpr const char* Shield_DefaultShield_52 = "Shield_DefaultShield_52";
inline constexpr const char* Shield_DefaultShield_53 = "Shield_DefaultShield_53";
inline constexpr const char* Shield_DefaultShield_60 = "Shield_DefaultShield_60";
inline constexpr const char* Shield_DefaultShield_61 = "Shield_DefaultShield_61";
inline constexpr const char* Shield_DefaultShield_62 = "Shield_DefaultShield_62";
inline constexpr const char* Shield_DefaultShield_63 = "Shield_DefaultShield_63";
inline constexpr const char* Shield_DefaultShield_70 = "Shield_DefaultShield_70";
inline constexpr const char* Shield_DefaultShield_71 = "Shield_DefaultShield_71";
inline constexpr const char* Shield_DefaultShield_72 = "Shield_DefaultShield_72";
inline constexpr const char* Shield_DefaultShield_73 = "Shield_DefaultShield_73";
// A single 10, then five in each ten from 20 to 24 up to 70 to 74, 31 in all. The three shields
// end their tens at 2, 3 and 4, so the number of variants has to be known for each kind.
inline constexpr const char* Shield_GhoulhideShield_Flavour = "Shield_GhoulhideShield_Flavour";
inline constexpr const char* Shield_GhoulhideShield_10 = "Shield_GhoulhideShield_10";
inline constexpr const char* Shield_GhoulhideShield_20 = "Shield_GhoulhideShield_20";
inline constexpr const char* Shield_GhoulhideShield_21 = "Shield_GhoulhideShield_21";
inline constexpr const char* Shield_GhoulhideShield_22 = "Shield_GhoulhideShield_22";
inline constexpr const char* Shield_GhoulhideShield_23 = "Shield_GhoulhideShield_23";
inline constexpr const char* Shield_GhoulhideShield_24 = "Shield_GhoulhideShield_24";
inline constexpr const char* Shield_GhoulhideShield_30 = "Shield_GhoulhideShield_30";
inline constexpr const char* Shield_GhoulhideShield_31 = "Shield_GhoulhideShield_31";
inline constexpr const char* Shield_GhoulhideShield_32 = "Shield_GhoulhideShield_32";
inline constexpr const char* Shield_GhoulhideShield_33 = "Shield_GhoulhideShield_33";
inline constexpr const char* Shield_GhoulhideShield_34 = "Shield_GhoulhideShield_34";
inline constexpr const char* Shield_GhoulhideShield_40 = "Shield_GhoulhideShield_40";
inline constexpr const char* Shield_GhoulhideShield_41 = "Shield_GhoulhideShield_41";
inline constexpr const char* Shield_GhoulhideShield_42 = "Shield_GhoulhideShield_42";
inline constexpr const char* Shield_GhoulhideShield_43 = "Shield_GhoulhideShield_43";
inline constexpr const char* Shield_GhoulhideShield_44 = "Shield_GhoulhideShield_44";
inline constexpr const char* Shield_GhoulhideShield_50 = "Shield_GhoulhideShield_50";
inline constexpr const char* Shield_GhoulhideShield_51 = "Shield_GhoulhideShield_51";
inline constexpr const char* Shield_GhoulhideShield_52 = "Shield_GhoulhideShield_52";
inline constexpr const char* Shield_GhoulhideShield_53 = "Shield_GhoulhideShield_53";
inline constexpr const char* Shield_GhoulhideShield_54 = "Shield_GhoulhideShield_54";
inline constexpr const char* Shield_GhoulhideShield_60 = "Shield_GhoulhideShield_60";
inline constexpr const char* Shield_GhoulhideShield_61 = "Shield_GhoulhideShield_61";
inline constexpr const char* Shield_GhoulhideShield_62 = "Shield_GhoulhideShield_62";
inline constexpr const char* Shield_GhoulhideShield_63 = "Shield_GhoulhideShield_63";
inline constexpr const char* Shield_GhoulhideShield_64 = "Shield_GhoulhideShield_64";
inline constexpr const char* Shield_GhoulhideShield_70 = "Shield_GhoulhideShield_70";
inline constexpr const char* Shield_GhoulhideShield_71 = "Shield_GhoulhideShield_71";
inline constexpr const char* Shield_GhoulhideShield_72 = "Shield_GhoulhideShield_72";
inline constexpr const char* Shield_GhoulhideShield_73 = "Shield_GhoulhideShield_73";
inline constexpr const char* Shield_GhoulhideShield_74 = "Shield_GhoulhideShield_74";

// Very close to PanelRight_DuringSingleplayerGameAutoSelectInputDevice below; the two differ by
// the words Game and Which. Check the use of both before changing or dropping one.
inline constexpr const char* PanelRight_DuringSingleplayerAutoSelectWhichInputDevice =
    "PanelRight_DuringSingleplayerAutoSelectWhichInputDevice";
// The values of a switch in this panel. They are words of their own and not shared with
// PanelLeft_Enabled and PanelLeft_Disabled.
inline constexpr const char* PanelRight_On = "PanelRight_On";
inline constexpr const char* PanelRight_Off = "PanelRight_Off";
// Three texts introduce the same choice of what up and down do: this one, one for the Control Pad
// and a shorter one. The caller picks by device, while the two answers below are common to all.
inline constexpr const char* PanelRight_WhenPressingUpOrDownToQuicklySwitchItems =
    "PanelRight_WhenPressingUpOrDownToQuicklySwitchItems";
inline constexpr const char* PanelRight_WhenPressingControlPadToSwitchItems =
    "PanelRight_WhenPressingControlPadToSwitchItems";
inline constexpr const char* PanelRight_WhenPressingUpDownToSwitchItems =
    "PanelRight_WhenPressingUpDownToSwitchItems";
// The two possible orders when switching items, by weapon wheel or by inventory. They complete the
// sentences above, so their wording has to fit all three of those.
inline constexpr const char* PanelRight_UseWeaponWheelItemOrder =
    "PanelRight_UseWeaponWheelItemOrder";
inline constexpr const char* PanelRight_UseDefaultInventoryItemOrder =
    "PanelRight_UseDefaultInventoryItemOrder";
inline constexpr const char* PanelRight_DuringSingleplayerGameAutoSelectInputDevice =
    "PanelRight_DuringSingleplayerGameAutoSelectInputDevice";
// The heading for the decal limit, followed by what counts as a decal and by advice on the frame
// rate. The control for it is labelled in the MassiveGui_ group.
inline constexpr const char* PanelRight_MaxVisibleDecalsAndBodyParts_Caps_Colon =
    "PanelRight_MaxVisibleDecalsAndBodyParts_Caps_Colon";
inline constexpr const char* PanelRight_DecalsAndBodyPartsConsistOfBloodSplats =
    "PanelRight_DecalsAndBodyPartsConsistOfBloodSplats";
inline constexpr const char* PanelRight_IfYourFramerateIsStutteringTryLowering =
    "PanelRight_IfYourFramerateIsStutteringTryLowering";
// Fourteen statistics down to PanelRight_SoulsAcquired. EnemiesSlain and SoulsAcquired also exist
// in the HighScores_ and YouHaveDied_ groups, so the same label can have three texts.
inline constexpr const char* PanelRight_AttacksBlocked = "PanelRight_AttacksBlocked";
inline constexpr const char* PanelRight_AttacksPerformed = "PanelRight_AttacksPerformed";
inline constexpr const char* PanelRight_ChestsOpened = "PanelRight_ChestsOpened";
inline constexpr const char* PanelRight_CoinsEarned = "PanelRight_CoinsEarned";
inline constexpr const char* PanelRight_CoinsSpent = "PanelRight_CoinsSpent";
inline constexpr const char* PanelRight_DamageDealt = "PanelRight_DamageDealt";
inline constexpr const char* PanelRight_DamageReceived = "PanelRight_DamageReceived";
inline constexpr const char* PanelRight_EnemiesSlain = "PanelRight_EnemiesSlain";
inline constexpr const char* PanelRight_JumpsPerformed = "PanelRight_JumpsPerformed";
inline constexpr const char* PanelRight_HealthRecovered = "PanelRight_HealthRecovered";
inline constexpr const char* PanelRight_ItemsFromChests = "PanelRight_ItemsFromChests";
inline constexpr const char* PanelRight_ItemsPurchased = "PanelRight_ItemsPurchased";
inline constexpr const char* PanelRight_ItemsSold = "PanelRight_ItemsSold";
inline constexpr const char* PanelRight_SoulsAcquired = "PanelRight_SoulsAcquired";
// Twelve traits down to PanelRight_LightningResist. They correspond only in part to the comparison
// headings with _Caps, which use Resistance where these use Resist.
inline constexpr const char* PanelRight_MaxHealth = "PanelRight_MaxHealth";
inline constexpr const char* PanelRight_BaseDamage = "PanelRight_BaseDamage";
inline constexpr const char* PanelRight_CoinFind = "PanelRight_CoinFind";
inline constexpr const char* PanelRight_CritChance = "PanelRight_CritChance";
inline constexpr const char* PanelRight_HealthFind = "PanelRight_HealthFind";
inline constexpr const char* PanelRight_HealthRegen = "PanelRight_HealthRegen";
inline constexpr const char* PanelRight_StunDurations = "PanelRight_StunDurations";
inline constexpr const char* PanelRight_HealthOnKill = "PanelRight_HealthOnKill";
inline constexpr const char* PanelRight_PhysicalResist = "PanelRight_PhysicalResist";
inline constexpr const char* PanelRight_AcidResist = "PanelRight_AcidResist";
inline constexpr const char* PanelRight_FireResist = "PanelRight_FireResist";
inline constexpr const char* PanelRight_LightningResist = "PanelRight_LightningResist";
// DATE marks the place of a date in the name and is part of the key. The next key is for the case
// in which there is no date to show.
inline constexpr const char* PanelRight_EarnedOnDATE = "PanelRight_EarnedOnDATE";
inline constexpr const char* PanelRight_NotYetEarned = "PanelRight_NotYetEarned";
// Warnings about what a challenge costs: restricted leaderboards, the start of a new game, and
// limits on achievements. They describe rules kept in other code, so a changed rule needs a
// changed text.
inline constexpr const char* PanelRight_LeaderboardSubmissionsWillBeRestricted =
    "PanelRight_LeaderboardSubmissionsWillBeRestricted";
inline constexpr const char* PanelRight_SelectingThisChallengeWillBeginANewGame =
    "PanelRight_SelectingThisChallengeWillBeginANewGame";
// Two opposite cases: one achievement can still be earned, or none during the challenge. Showing
// the wrong one misleads the player, and the names are long enough to confuse.
inline constexpr const char* PanelRight_TheOnlyAchievementThatCanBeEarnedThisRun =
    "PanelRight_TheOnlyAchievementThatCanBeEarnedThisRun";
inline constexpr const char* PanelRight_AchievementsWillNotBeEarnedDuringChallenge =
    "PanelRight_AchievementsWillNotBeEarnedDuringChallenge";
inline constexpr const char* PanelRight_HighestRoomReached = "PanelRight_HighestRoomReached";
// The same pair of states as earned and not yet earned above, in the words for something
// completed. The two pairs are separate so that each can be worded for its own subject.
inline constexpr const char* PanelRight_CompletedOnDATE = "PanelRight_CompletedOnDATE";
inline constexpr const char* PanelRight_NotYetCompleted = "PanelRight_NotYetCompleted";
// A neutral text for a list without entries. It names no category, so it fits any of them.
inline constexpr const char* PanelRight_ThisCategoryIsEmpty = "PanelRight_ThisCategoryIsEmpty";

// The general form for a room and its number; the same with a colon is PanelRight-independent and
// stands further down as Room_RoomAndNumber_Colon.
inline constexpr const char* Room_RoomAndNumber = "Room_RoomAndNumber";
inline constexpr const char* Room_WelcomeToTheDungeon = "Room_WelcomeToTheDungeon";
inline constexpr const char* Room_Home = "Room_Home";
// Names of particular rooms. Other groups shorten them: CaptureTheFlag is CTF in Tip_ and
// Apparition_, and MysteriousVials is Vials in Apparition_. Only some, such as DoubleTrouble and
// TimeFlux, are spelled alike in all three.
inline constexpr const char* Room_CaptureTheFlag = "Room_CaptureTheFlag";
inline constexpr const char* Room_HydraLair = "Room_HydraLair";
inline constexpr const char* Room_DidorHideout = "Room_DidorHideout";
inline constexpr const char* Room_TheKidnapping = "Room_TheKidnapping";
inline constexpr const char* Room_SaveAshcrondel = "Room_SaveAshcrondel";
inline constexpr const char* Room_DoubleTrouble = "Room_DoubleTrouble";
inline constexpr const char* Room_TimeFlux = "Room_TimeFlux";
inline constexpr const char* Room_MysteriousVials = "Room_MysteriousVials";
inline constexpr const char* Room_AttackOfTheZaeries = "Room_AttackOfTheZaeries";
inline constexpr const char* Room_RoomAndNumber_Colon = "Room_RoomAndNumber_Colon";
// Returning home has its own text, because the general form below it mentions the name of a room.
// Entering a room for which a name is given uses the third key.
inline constexpr const char* Room_YouReturnedHome = "Room_YouReturnedHome";
inline constexpr const char* Room_YouReturnedToRoomName = "Room_YouReturnedToRoomName";
inline constexpr const char* Room_YouEnteredRoomName = "Room_YouEnteredRoomName";
// A bare word within the room group, not tied by its name to any one room.
inline constexpr const char* Room_Complete = "Room_Complete";

// The heading for any achievement. It is the only key in this group without _Title or _Description
// at its end.
inline constexpr const char* Achievement_AchievementEarned = "Achievement_AchievementEarned";
// From here on each achievement has a _Title and a _Description, 28 pairs in all. Both must be
// present: adding a title without its description compiles as long as no code names the missing
// one.
inline constexpr const char* Achievement_Room10_Title = "Achievement_Room10_Title";
inline constexpr const char* Achievement_Room10_Description = "Achievement_Room10_Description";
// The rooms go from 10 to 60 in steps of ten. The number is part of the name, so an achievement
// for room 70 would need a new pair.
inline constexpr const char* Achievement_Room20_Title = "Achievement_Room20_Title";
inline constexpr const char* Achievement_Room20_Description = "Achievement_Room20_Description";
inline constexpr const char* Achievement_Room30_Title = "Achievement_Room30_Title";
inline constexpr const char* Achievement_Room30_Description = "Achievement_Room30_Description";
inline constexpr const char* Achievement_Room40_Title = "Achievement_Room40_Title";
inline constexpr const char* Achievement_Room40_Description = "Achievement_Room40_Description";
inline constexpr const char* Achievement_Room50_Title = "Achievement_Room50_Title";
inline constexpr const char* Achievement_Room50_Description = "Achievement_Room50_Description";
inline constexpr const char* Achievement_Room60_Title = "Achievement_Room60_Title";
inline constexpr const char* Achievement_Room60_Description = "Achievement_Room60_Description";
// Grenades and the rocket launcher have a pair each for this kind of death; the other weapons have
// none.
inline constexpr const char* Achievement_DeathByGrenades_Title =
    "Achievement_DeathByGrenades_Title";
inline constexpr const char* Achievement_DeathByGrenades_Description =
    "Achievement_DeathByGrenades_Description";
inline constexpr const char* Achievement_DeathByRocketLauncher_Title =
    "Achievement_DeathByRocketLauncher_Title";
inline constexpr const char* Achievement_DeathByRocketLauncher_Description =
    "Achievement_DeathByRocketLauncher_Description";
inline constexpr const char* Achievement_StealthyBackstab_Title =
    "Achievement_StealthyBackstab_Title";
inline constexpr const char* Achievement_StealthyBackstab_Description =
    "Achievement_StealthyBackstab_Description";
// An achievement about the Hydra. The messages of that fight are in the Hydra_ group.
inline constexpr const char* Achievement_HydraSlayer_Title = "Achievement_HydraSlayer_Title";
inline constexpr const char* Achievement_HydraSlayer_Description =
    "Achievement_HydraSlayer_Description";
inline constexpr const char* Achievement_NightmareBegone_Title =
    "Achievement_NightmareBegone_Title";
inline constexpr const char* Achievement_NightmareBegone_Description =
    "Achievement_NightmareBegone_Description";
// Fetcher and Runner are two different achievements about the flag, and their names are easily
// mistaken for one another.
inline constexpr const char* Achievement_FlagFetcher_Title = "Achievement_FlagFetcher_Title";
inline constexpr const char* Achievement_FlagFetcher_Description =
    "Achievement_FlagFetcher_Description";
inline constexpr const char* Achievement_FlagRunner_Title = "Achievement_FlagRunner_Title";
inline constexpr const char* Achievement_FlagRunner_Description =
    "Achievement_FlagRunner_Description";
inline constexpr const char* Achievement_RescueLadyAshcrondel_Title =
    "Achievement_RescueLadyAshcrondel_Title";
inline constexpr const char* Achievement_RescueLadyAshcrondel_Description =
    "Achievement_RescueLadyAshcrondel_Description";
// Twelve pairs begin here: weaponry, shieldbearer, headgear and outfit for each of Legendary,
// Mythical and Otherworldly. The words are not those of the ItemType_ group, so a key cannot be
// put together from a rarity and an item type.
inline constexpr const char* Achievement_LegendaryWeaponry_Title =
    "Achievement_LegendaryWeaponry_Title";
inline constexpr const char* Achievement_LegendaryWeaponry_Description =
    "Achievement_LegendaryWeaponry_Description";
inline constexpr const char* Achievement_LegendaryShieldbearer_Title =
    "Achievement_LegendaryShieldbearer_Title";
inline constexpr const char* Achievement_LegendaryShieldbearer_Description =
    "Achievement_LegendaryShieldbearer_Description";
inline constexpr const char* Achievement_LegendaryHeadgear_Title =
    "Achievement_LegendaryHeadgear_Title";
inline constexpr const char* Achievement_LegendaryHeadgear_Description =
    "Achievement_LegendaryHeadgear_Description";
inline constexpr const char* Achievement_LegendaryOutfit_Title =
    "Achievement_LegendaryOutfit_Title";
inline constexpr const char* Achievement_LegendaryOutfit_Description =
    "Achievement_LegendaryOutfit_Description";
inline constexpr const char* Achievement_MythicalWeaponry_Title =
    "Achievement_MythicalWeaponry_Title";
inline constexpr const char* Achievement_MythicalWeaponry_Description =
    "Achievement_MythicalWeaponry_Description";
inline constexpr const char* Achievement_MythicalShieldbearer_Title =
    "Achievement_MythicalShieldbearer_Title";
inline constexpr const char* Achievement_MythicalShieldbearer_Description =
    "Achievement_MythicalShieldbearer_Description";
inline constexpr const char* Achievement_MythicalHeadgear_Title =
    "Achievement_MythicalHeadgear_Title";
inline constexpr const char* Achievement_MythicalHeadgear_Description =
    "Achievement_MythicalHeadgear_Description";
inline constexpr const char* Achievement_MythicalOutfit_Title = "Achievement_MythicalOutfit_Title";
inline constexpr const char* Achievement_MythicalOutfit_Description =
    "Achievement_MythicalOutfit_Description";
inline constexpr const char* Achievement_OtherworldlyWeaponry_Title =
    "Achievement_OtherworldlyWeaponry_Title";
inline constexpr const char* Achievement_OtherworldlyWeaponry_Description =
    "Achievement_OtherworldlyWeaponry_Description";
inline constexpr const char* Achievement_OtherworldlyShieldbearer_Title =
    "Achievement_OtherworldlyShieldbearer_Title";
inline constexpr const char* Achievement_OtherworldlyShieldbearer_Description =
    "Achievement_OtherworldlyShieldbearer_Description";
inline constexpr const char* Achievement_OtherworldlyHeadgear_Title =
    "Achievement_OtherworldlyHeadgear_Title";
inline constexpr const char* Achievement_OtherworldlyHeadgear_Description =
    "Achievement_OtherworldlyHeadgear_Description";
inline constexpr const char* Achievement_OtherworldlyOutfit_Title =
    "Achievement_OtherworldlyOutfit_Title";
inline constexpr const char* Achievement_OtherworldlyOutfit_Description =
    "Achievement_OtherworldlyOutfit_Description";
// The last two achievements stand outside the pattern of rarities above but keep the pair of title
// and description.
inline constexpr const char* Achievement_HealPlease_Title = "Achievement_HealPlease_Title";
inline constexpr const char* Achievement_HealPlease_Description =
    "Achievement_HealPlease_Description";
inline constexpr const char* Achievement_MmmTasty_Title = "Achievement_MmmTasty_Title";
inline constexpr const char* Achievement_MmmTasty_Description = "Achievement_MmmTasty_Description";

// The two potions. Each also has a _Flavour key at the end of the group, next to each other but
// not beside the names.
inline constexpr const char* Potion_HealthPotion = "Potion_HealthPotion";
inline constexpr const char* Potion_AntiStunPotion = "Potion_AntiStunPotion";
inline constexpr const char* Potion_Quantity_Colon = "Potion_Quantity_Colon";
// Amount marks the restored health. The value is not fixed in the key, in contrast to the duration
// three keys further on.
inline constexpr const char* Potion_RestoresAmountHealth = "Potion_RestoresAmountHealth";
inline constexpr const char* Potion_GivesImmunityAgainstParalysingStuns =
    "Potion_GivesImmunityAgainstParalysingStuns";
// The five minutes are written into the key and so into its meaning. If the duration of the effect
// changes, this text becomes wrong without any error, and a new key is the clearer way to change
// it.
inline constexpr const char* Potion_Lasts5Minutes = "Potion_Lasts5Minutes";
inline constexpr const char* Potion_Consumable = "Potion_Consumable";
// Repeats the words of MassiveGui_NoHealingPotionsAllowed in another group; the two texts are
// independent.
inline constexpr const char* Potion_NoHealingPotionsAllowed = "Potion_NoHealingPotionsAllowed";
// The state while health is being restored, with dots in its name. Potion_Unstunnable is the
// corresponding state for the other potion.
inline constexpr const char* Potion_RestoringHealth_Dots = "Potion_RestoringHealth_Dots";
inline constexpr const char* Potion_Unstunnable = "Potion_Unstunnable";
inline constexpr const char* Potion_AntiStunPotion_Flavour = "Potion_AntiStunPotion_Flavour";
inline constexpr const char* Potion_HealthPotion_Flavour = "Potion_HealthPotion_Flavour";

// Weapon names follow the shields: a _Flavour key and then numbered ones. The axe has the fullest
// set, 10 and then every number from 20 to 79, 61 in all. Only 11 to 19 are absent, so a range
// check from 10 to 79 is not enough even here.
inline constexpr const char* Weapon_Axe_Flavour = "Weapon_Axe_Flavour";
inline constexpr const char* Weapon_Axe_10 = "Weapon_Axe_10";
inline constexpr const char* Weapon_Axe_20 = "Weapon_Axe_20";
inline constexpr const char* Weapon_Axe_21 = "Weapon_Axe_21";
inline constexpr const char* Weapon_Axe_22 = "Weapon_Axe_22";
inline constexpr const char* Weapon_Axe_23 = "Weapon_Axe_23";
inline constexpr const char* Weapon_Axe_24 = "Weapon_Axe_24";
inline constexpr const char* Weapon_Axe_25 = "Weapon_Axe_25";
inline constexpr const char* Weapon_Axe_26 = "Weapon_Axe_26";
inline constexpr const char* Weapon_Axe_27 = "Weapon_Axe_27";
inline constexpr const char* Weapon_Axe_28 = "Weapon_Axe_28";
inline constexpr const char* Weapon_Axe_29 = "Weapon_Axe_29";
inline constexpr const char* Weapon_Axe_30 = "Weapon_Axe_30";
inline constexpr const char* Weapon_Axe_31 = "Weapon_Axe_31";
inline constexpr const char* Weapon_Axe_32 = "Weapon_Axe_32";
inline constexpr const char* Weapon_Axe_33 = "Weapon_Axe_33";
inline constexpr const char* Weapon_Axe_34 = "Weapon_Axe_34";
inline constexpr const char* Weapon_Axe_35 = "Weapon_Axe_35";
inline constexpr const char* Weapon_Axe_36 = "Weapon_Axe_36";
inline constexpr const char* Weapon_Axe_37 = "Weapon_Axe_37";
inline constexpr const char* Weapon_Axe_38 = "Weapon_Axe_38";
inline constexpr const char* Weapon_Axe_39 = "Weapon_Axe_39";
inline constexpr const char* Weapon_Axe_40 = "Weapon_Axe_40";
inline constexpr const char* Weapon_Axe_41 = "Weapon_Axe_41";
inline constexpr const char* Weapon_Axe_42 = "Weapon_Axe_42";
inline constexpr const char* Weapon_Axe_43 = "Weapon_Axe_43";
inline constexpr const char* Weapon_Axe_44 = "Weapon_Axe_44";
inline constexpr const char* Weapon_Axe_45 = "Weapon_Axe_45";
inline constexpr const char* Weapon_Axe_46 = "Weapon_Axe_46";
inline constexpr const char* Weapon_Axe_47 = "Weapon_Axe_47";
inline constexpr const char* Weapon_Axe_48 = "Weapon_Axe_48";
inline constexpr const char* Weapon_Axe_49 = "Weapon_Axe_49";
inline constexpr const char* Weapon_Axe_50 = "Weapon_Axe_50";
inline constexpr const char* Weapon_Axe_51 = "Weapon_Axe_51";
inline constexpr const char* Weapon_Axe_52 = "Weapon_Axe_52";
inline constexpr const char* Weapon_Axe_53 = "Weapon_Axe_53";
inline constexpr const char* Weapon_Axe_54 = "Weapon_Axe_54";
inline constexpr const char* Weapon_Axe_55 = "Weapon_Axe_55";
inline constexpr const char* Weapon_Axe_56 = "Weapon_Axe_56";
inline constexpr const char* Weapon_Axe_57 = "Weapon_Axe_57";
inline constexpr const char* Weapon_Axe_58 = "Weapon_Axe_58";
inline constexpr const char* Weapon_Axe_59 = "Weapon_Axe_59";
inline constexpr const char* Weapon_Axe_60 = "Weapon_Axe_60";
inline constexpr const char* Weapon_Axe_61 = "Weapon_Axe_61";
inline constexpr const char* Weapon_Axe_62 = "Weapon_Axe_62";
inline constexpr const char* Weapon_Axe_63 = "Weapon_Axe_63";
inline constexpr const char* Weapon_Axe_64 = "Weapon_Axe_64";
inline constexpr const char* Weapon_Axe_65 = "Weapon_Axe_65";
inline constexpr const char* Weapon_Axe_66 = "Weapon_Axe_66";
inline constexpr const char* Weapon_Axe_67 = "Weapon_Axe_67";
inline constexpr const char* Weapon_Axe_68 = "Weapon_Axe_68";
inline constexpr const char* Weapon_Axe_69 = "Weapon_Axe_69";
inline constexpr const char* Weapon_Axe_70 = "Weapon_Axe_70";
inline constexpr const char* Weapon_Axe_71 = "Weapon_Axe_71";
inline constexpr const char* Weapon_Axe_72 = "Weapon_Axe_72";
inline constexpr const char* Weapon_Axe_73 = "Weapon_Axe_73";
inline constexpr const char* Weapon_Axe_74 = "Weapon_Axe_74";
inline constexpr const char* Weapon_Axe_75 = "Weapon_Axe_75";
inline constexpr const char* Weapon_Axe_76 = "Weapon_Axe_76";
inline constexpr const char* Weapon_Axe_77 = "Weapon_Axe_77";
inline constexpr const char* Weapon_Axe_78 = "Weapon_Axe_78";
inline constexpr const char* Weapon_Axe_79 = "Weapon_Axe_79";
// The flavour text is under Grenades, in the plural, as are the numbered names. The single
// Weapon_Grenade below is the exception.
inline constexpr const char* Weapon_Grenades_Flavour = "Weapon_Grenades_Flavour";
// The singular, without a number. It is not a variant, so it has to be kept out of any list made
// from the numbered keys.
inline constexpr const char* Weapon_Grenade = "Weapon_Grenade";
// After 10 there are seven in each ten, 20 to 26 up to 70 to 76, which makes 43. Numbers ending in
// 7, 8 or 9 do not occur.
inline constexpr const char* Weapon_Grenades_10 = "Weapon_Grenades_10";
inline constexpr const char* Weapon_Grenades_20 = "Weapon_Grenades_20";
inline constexpr const char* Weapon_Grenades_21 = "Weapon_Grenades_21";
inline constexpr const char* Weapon_Grenades_22 = "Weapon_Grenades_22";
inline constexpr const char* Weapon_Grenades_23 = "Weapon_Grenades_23";
inline constexpr const char* Weapon_Grenades_24 = "Weapon_Grenades_24";
inline constexpr const char* Weapon_Grenades_25 = "Weapon_Grenades_25";
inline constexpr const char* Weapon_Grenades_26 = "Weapon_Grenades_26";
inline constexpr const char* Weapon_Grenades_30 = "Weapon_Grenades_30";
inline constexpr const char* Weapon_Grenades_31 = "Weapon_Grenades_31";
inline constexpr const char* Weapon_Grenades_32 = "Weapon_Grenades_32";
inline constexpr const char* Weapon_Grenades_33 = "Weapon_Grenades_33";
inline constexpr const char* Weapon_Grenades_34 = "Weapon_Grenades_34";
inline constexpr const char* Weapon_Grenades_35 = "Weapon_Grenades_35";
inline constexpr const char* Weapon_Grenades_36 = "Weapon_Grenades_36";
inline constexpr const char* Weapon_Grenades_40 = "Weapon_Grenades_40";
inline constexpr const char* Weapon_Grenades_41 = "Weapon_Grenades_41";
inline constexpr const char* Weapon_Grenades_42 = "Weapon_Grenades_42";
inline constexpr const char* Weapon_Grenades_43 = "Weapon_Grenades_43";
inline constexpr const char* Weapon_Grenades_44 = "Weapon_Grenades_44";
inline constexpr const char* Weapon_Grenades_45 = "Weapon_Grenades_45";
inline constexpr const char* Weapon_Grenades_46 = "Weapon_Grenades_46";
inline constexpr const char* Weapon_Grenades_50 = "Weapon_Grenades_50";
inline constexpr const char* Weapon_Grenades_51 = "Weapon_Grenades_51";
inline constexpr const char* Weapon_Grenades_52 = "Weapon_Grenades_52";
inline constexpr const char* Weapon_Grenades_53 = "Weapon_Grenades_53";
inline constexpr const char* Weapon_Grenades_54 = "Weapon_Grenades_54";
inline constexpr const char* Weapon_Grenades_55 = "Weapon_Grenades_55";
inline constexpr const char* Weapon_Grenades_56 = "Weapon_Grenades_56";
inline constexpr const char* Weapon_Grenades_60 = "Weapon_Grenades_60";
inline constexpr const char* Weapon_Grenades_61 = "Weapon_Grenades_61";
inline constexpr const char* Weapon_Grenades_62 = "Weapon_Grenades_62";
inline constexpr const char* Weapon_Grenades_63 = "Weapon_Grenades_63";
inline constexpr const char* Weapon_Grenades_64 = "Weapon_Grenades_64";
inline constexpr const char* Weapon_Grenades_65 = "Weapon_Grenades_65";
inline constexpr const char* Weapon_Grenades_66 = "Weapon_Grenades_66";
inline constexpr const char* Weapon_Grenades_70 = "Weapon_Grenades_70";
inline constexpr const char* Weapon_Grenades_71 = "Weapon_Grenades_71";
inline constexpr const char* Weapon_Grenades_72 = "Weapon_Grenades_72";
inline constexpr const char* Weapon_Grenades_73 = "Weapon_Grenades_73";
inline constexpr const char* Weapon_Grenades_74 = "Weapon_Grenades_74";
inline constexpr const char* Weapon_Grenades_75 = "Weapon_Grenades_75";
inline constexpr const char* Weapon_Grenades_76 = "Weapon_Grenades_76";
// The dagger has 10, then nine in each ten from 20 to 28 up to 60 to 68, but ten in the last, 70
// to 79. The total is 56, and a fixed count of nine would leave out Weapon_EmeraldDagger_79.
inline constexpr const char* Weapon_EmeraldDagger_Flavour = "Weapon_EmeraldDagger_Flavour";
inline constexpr const char* Weapon_EmeraldDagger_10 = "Weapon_EmeraldDagger_10";
inline constexpr const char* Weapon_EmeraldDagger_20 = "Weapon_EmeraldDagger_20";
inline constexpr const char* Weapon_EmeraldDagger_21 = "Weapon_EmeraldDagger_21";
inline constexpr const char* Weapon_EmeraldDagger_22 = "Weapon_EmeraldDagger_22";
inline constexpr const char* Weapon_EmeraldDagger_23 = "Weapon_EmeraldDagger_23";
inline constexpr const char* Weapon_EmeraldDagger_24 = "Weapon_EmeraldDagger_24";
inline constexpr const char* Weapon_EmeraldDagger_25 = "Weapon_EmeraldDagger_25";
inline constexpr const char* Weapon_EmeraldDagger_26 = "Weapon_EmeraldDagger_26";
inline constexpr const char* Weapon_EmeraldDagger_27 = "Weapon_EmeraldDagger_27";
inline constexpr const char* Weapon_EmeraldDagger_28 = "Weapon_EmeraldDagger_28";
inline constexpr const char* Weapon_EmeraldDagger_30 = "Weapon_EmeraldDagger_30";
inline constexpr const char* Weapon_EmeraldDagger_31 = "Weapon_EmeraldDagger_31";
inline constexpr const char* Weapon_EmeraldDagger_32 = "Weapon_EmeraldDagger_32";
inline constexpr const char* Weapon_EmeraldDagger_33 = "Weapon_EmeraldDagger_33";
inline constexpr const char* Weapon_EmeraldDagger_34 = "Weapon_EmeraldDagger_34";
inline constexpr const char* Weapon_EmeraldDagger_35 = "Weapon_EmeraldDagger_35";
inline constexpr const char* Weapon_EmeraldDagger_36 = "Weapon_EmeraldDagger_36";
inline constexpr const char* Weapon_EmeraldDagger_37 = "Weapon_EmeraldDagger_37";
inline constexpr const char* Weapon_EmeraldDagger_38 = "Weapon_EmeraldDagger_38";
inline constexpr const char* Weapon_EmeraldDagger_40 = "Weapon_EmeraldDagger_40";
inline constexpr const char* Weapon_EmeraldDagger_41 = "Weapon_EmeraldDagger_41";
inline constexpr const char* Weapon_EmeraldDagger_42 = "Weapon_EmeraldDagger_42";
inline constexpr const char* Weapon_EmeraldDagger_43 = "Weapon_EmeraldDagger_43";
inline constexpr const char* Weapon_EmeraldDagger_44 = "Weapon_EmeraldDagger_44";
inline constexpr const char* Weapon_EmeraldDagger_45 = "Weapon_EmeraldDagger_45";
inline constexpr const char* Weapon_EmeraldDagger_46 = "Weapon_EmeraldDagger_46";
inline constexpr const char* Weapon_EmeraldDagger_47 = "Weapon_EmeraldDagger_47";
inline constexpr const char* Weapon_EmeraldDagger_48 = "Weapon_EmeraldDagger_48";
inline constexpr const char* Weapon_EmeraldDagger_50 = "Weapon_EmeraldDagger_50";
inline constexpr const char* Weapon_EmeraldDagger_51 = "Weapon_EmeraldDagger_51";
inline constexpr const char* Weapon_EmeraldDagger_52 = "Weapon_EmeraldDagger_52";
inline constexpr const char* Weapon_EmeraldDagger_53 = "Weapon_EmeraldDagger_53";
inline constexpr const char* Weapon_EmeraldDagger_54 = "Weapon_EmeraldDagger_54";
inline constexpr const char* Weapon_EmeraldDagger_55 = "Weapon_EmeraldDagger_55";
inline constexpr const char* Weapon_EmeraldDagger_56 = "Weapon_EmeraldDagger_56";
inline constexpr const char* Weapon_EmeraldDagger_57 = "Weapon_EmeraldDagger_57";
inline constexpr const char* Weapon_EmeraldDagger_58 = "Weapon_EmeraldDagger_58";
inline constexpr const char* Weapon_EmeraldDagger_60 = "Weapon_EmeraldDagger_60";
inline constexpr const char* Weapon_EmeraldDagger_61 = "Weapon_EmeraldDagger_61";
inline constexpr const char* Weapon_EmeraldDagger_62 = "Weapon_EmeraldDagger_62";
inline constexpr const char* Weapon_EmeraldDagger_63 = "Weapon_EmeraldDagger_63";
inline constexpr const char* Weapon_EmeraldDagger_64 = "Weapon_EmeraldDagger_64";
inline constexpr const char* Weapon_EmeraldDagger_65 = "Weapon_EmeraldDagger_65";
inline constexpr const char* Weapon_EmeraldDagger_66 = "Weapon_EmeraldDagger_66";
inline constexpr const char* Weapon_EmeraldDagger_67 = "Weapon_EmeraldDagger_67";
inline constexpr const char* Weapon_EmeraldDagger_68 = "Weapon_EmeraldDagger_68";
inline constexpr const char* Weapon_EmeraldDagger_70 = "Weapon_EmeraldDagger_70";
inline constexpr const char* Weapon_EmeraldDagger_71 = "Weapon_EmeraldDagger_71";
inline constexpr const char* Weapon_EmeraldDagger_72 = "Weapon_EmeraldDagger_72";
inline constexpr const char* Weapon_EmeraldDagger_73 = "Weapon_EmeraldDagger_73";
inline constexpr const char* Weapon_EmeraldDagger_74 = "Weapon_EmeraldDagger_74";
inline constexpr const char* Weapon_EmeraldDagger_75 = "Weapon_EmeraldDagger_75";
inline constexpr const char* Weapon_EmeraldDagger_76 = "Weapon_EmeraldDagger_76";
inline constexpr const char* Weapon_EmeraldDagger_77 = "Weapon_EmeraldDagger_77";
inline constexpr const char* Weapon_EmeraldDagger_78 = "Weapon_EmeraldDagger_78";
// The only number ending in 9 for this weapon; 29, 39, 49, 59 and 69 have no constants.
inline constexpr const char* Weapon_EmeraldDagger_79 = "Weapon_EmeraldDagger_79";
// The flag has one numbered key and no _Flavour, unlike the other weapons here. Code that looks
// for a flavour text for every weapon has no constant to use for it.
inline constexpr const char* Weapon_Flag_10 = "Weapon_Flag_10";
// Six in each ten after the single 10: 20 to 25 up to 70 to 75, 37 in all. This is the smallest
// set among the weapons that have variants.
inline constexpr const char* Weapon_Flamethrower_Flavour = "Weapon_Flamethrower_Flavour";
inline constexpr const char* Weapon_Flamethrower_10 = "Weapon_Flamethrower_10";
inline constexpr const char* Weapon_Flamethrower_20 = "Weapon_Flamethrower_20";
inline constexpr const char* Weapon_Flamethrower_21 = "Weapon_Flamethrower_21";
inline constexpr const char* Weapon_Flamethrower_22 = "Weapon_Flamethrower_22";
inline constexpr const char* Weapon_Flamethrower_23 = "Weapon_Flamethrower_23";
inline constexpr const char* Weapon_Flamethrower_24 = "Weapon_Flamethrower_24";
inline constexpr const char* Weapon_Flamethrower_25 = "Weapon_Flamethrower_25";
inline constexpr const char* Weapon_Flamethrower_30 = "Weapon_Flamethrower_30";
inline constexpr const char* Weapon_Flamethrower_31 = "Weapon_Flamethrower_31";
inline constexpr const char* Weapon_Flamethrower_32 = "Weapon_Flamethrower_32";
inline constexpr const char* Weapon_Flamethrower_33 = "Weapon_Flamethrower_33";
inline constexpr const char* Weapon_Flamethrower_34 = "Weapon_Flamethrower_34";
inline constexpr const char* Weapon_Flamethrower_35 = "Weapon_Flamethrower_35";
inline constexpr const char* Weapon_Flamethrower_40 = "Weapon_Flamethrower_40";
inline constexpr const char* Weapon_Flamethrower_41 = "Weapon_Flamethrower_41";
inline constexpr const char* Weapon_Flamethrower_42 = "Weapon_Flamethrower_42";
inline constexpr const char* Weapon_Flamethrower_43 = "Weapon_Flamethrower_43";
inline constexpr const char* Weapon_Flamethrower_44 = "Weapon_Flamethrower_44";
inline constexpr const char* Weapon_Flamethrower_45 = "Weapon_Flamethrower_45";
inline constexpr const char* Weapon_Flamethrower_50 = "Weapon_Flamethrower_50";
inline constexpr const char* Weapon_Flamethrower_51 = "Weapon_Flamethrower_51";
inline constexpr const char* Weapon_Flamethrower_52 = "Weapon_Flamethrower_52";
inline constexpr const char* Weapon_Flamethrower_53 = "Weapon_Flamethrower_53";
inline constexpr const char* Weapon_Flamethrower_54 = "Weapon_Flamethrower_54";
inline constexpr const char* Weapon_Flamethrower_55 = "Weapon_Flamethrower_55";
inline constexpr const char* Weapon_Flamethrower_60 = "Weapon_Flamethrower_60";
inline constexpr const char* Weapon_Flamethrower_61 = "Weapon_Flamethrower_61";
inline constexpr const char* Weapon_Flamethrower_62 = "Weapon_Flamethrower_62";
inline constexpr const char* Weapon_Flamethrower_63 = "Weapon_Flamethrower_63";
inline constexpr const char* Weapon_Flamethrower_64 = "Weapon_Flamethrower_64";
inline constexpr const char* Weapon_Flamethrower_65 = "Weapon_Flamethrower_65";
inline constexpr const char* Weapon_Flamethrower_70 = "Weapon_Flamethrower_70";
inline constexpr const char* Weapon_Flamethrower_71 = "Weapon_Flamethrower_71";
inline constexpr const char* Weapon_Flamethrower_72 = "Weapon_Flamethrower_72";
inline constexpr const char* Weapon_Flamethrower_73 = "Weapon_Flamethrower_73";
inline constexpr const char* Weapon_Flamethrower_74 = "Weapon_Flamethrower_74";
inline constexpr const char* Weapon_Flamethrower_75 = "Weapon_Flamethrower_75";
// Nine in each ten, 20 to 28 up to 70 to 78, and the single 10, together 55. The rocket launcher
// and the spiked club have the same numbers.
inline constexpr const char* Weapon_IceWand_Flavour = "Weapon_IceWand_Flavour";
inline constexpr const char* Weapon_IceWand_10 = "Weapon_IceWand_10";
inline constexpr const char* Weapon_IceWand_20 = "Weapon_IceWand_20";
inline constexpr const char* Weapon_IceWand_21 = "Weapon_IceWand_21";
inline constexpr const char* Weapon_IceWand_22 = "Weapon_IceWand_22";
inline constexpr const char* Weapon_IceWand_23 = "Weapon_IceWand_23";
inline constexpr const char* Weapon_IceWand_24 = "Weapon_IceWand_24";
inline constexpr const char* Weapon_IceWand_25 = "Weapon_IceWand_25";
inline constexpr const char* Weapon_IceWand_26 = "Weapon_IceWand_26";
inline constexpr const char* Weapon_IceWand_27 = "Weapon_IceWand_27";
inline constexpr const char* Weapon_IceWand_28 = "Weapon_IceWand_28";
inline constexpr const char* Weapon_IceWand_30 = "Weapon_IceWand_30";
inline constexpr const char* Weapon_IceWand_31 = "Weapon_IceWand_31";
inline constexpr const char* Weapon_IceWand_32 = "Weapon_IceWand_32";
inline constexpr const char* Weapon_IceWand_33 = "Weapon_IceWand_33";
inline constexpr const char* Weapon_IceWand_34 = "Weapon_IceWand_34";
inline constexpr const char* Weapon_IceWand_35 = "Weapon_IceWand_35";
inline constexpr const char* Weapon_IceWand_36 = "Weapon_IceWand_36";
inline constexpr const char* Weapon_IceWand_37 = "Weapon_IceWand_37";
inline constexpr const char* Weapon_IceWand_38 = "Weapon_IceWand_38";
inline constexpr const char* Weapon_IceWand_40 = "Weapon_IceWand_40";
inline constexpr const char* Weapon_IceWand_41 = "Weapon_IceWand_41";
inline constexpr const char* Weapon_IceWand_42 = "Weapon_IceWand_42";
inline constexpr const char* Weapon_IceWand_43 = "Weapon_IceWand_43";
inline constexpr const char* Weapon_IceWand_44 = "Weapon_IceWand_44";
inline constexpr const char* Weapon_IceWand_45 = "Weapon_IceWand_45";
inline constexpr const char* Weapon_IceWand_46 = "Weapon_IceWand_46";
inline constexpr const char* Weapon_IceWand_47 = "Weapon_IceWand_47";
inline constexpr const char* Weapon_IceWand_48 = "Weapon_IceWand_48";
inline constexpr const char* Weapon_IceWand_50 = "Weapon_IceWand_50";
inline constexpr const char* Weapon_IceWand_51 = "Weapon_IceWand_51";
inline constexpr const char* Weapon_IceWand_52 = "Weapon_IceWand_52";
inline constexpr const char* Weapon_IceWand_53 = "Weapon_IceWand_53";
inline constexpr const char* Weapon_IceWand_54 = "Weapon_IceWand_54";
inline constexpr const char* Weapon_IceWand_55 = "Weapon_IceWand_55";
inline constexpr const char* Weapon_IceWand_56 = "Weapon_IceWand_56";
inline constexpr const char* Weapon_IceWand_57 = "Weapon_IceWand_57";
inline constexpr const char* Weapon_IceWand_58 = "Weapon_IceWand_58";
inline constexpr const char* Weapon_IceWand_60 = "Weapon_IceWand_60";
inline constexpr const char* Weapon_IceWand_61 = "Weapon_IceWand_61";
inline constexpr const char* Weapon_IceWand_62 = "Weapon_IceWand_62";
inline constexpr const char* Weapon_IceWand_63 = "Weapon_IceWand_63";
inline constexpr const char* Weapon_IceWand_64 = "Weapon_IceWand_64";
inline constexpr const char* Weapon_IceWand_65 = "Weapon_IceWand_65";
inline constexpr const char* Weapon_IceWand_66 = "Weapon_IceWand_66";
inline constexpr const char* Weapon_IceWand_67 = "Weapon_IceWand_67";
inline constexpr const char* Weapon_IceWand_68 = "Weapon_IceWand_68";
inline constexpr const char* Weapon_IceWand_70 = "Weapon_IceWand_70";
inline constexpr const char* Weapon_IceWand_71 = "Weapon_IceWand_71";
inline constexpr const char* Weapon_IceWand_72 = "Weapon_IceWand_72";
inline constexpr const char* Weapon_IceWand_73 = "Weapon_IceWand_73";
inline constexpr const char* Weapon_IceWand_74 = "Weapon_IceWand_74";
inline constexpr const char* Weapon_IceWand_75 = "Weapon_IceWand_75";
inline constexpr const char* Weapon_IceWand_76 = "Weapon_IceWand_76";
inline constexpr const char* Weapon_IceWand_77 = "Weapon_IceWand_77";
inline constexpr const char* Weapon_IceWand_78 = "Weapon_IceWand_78";
// Eight in each ten, 20 to 27 up to 70 to 77, and the single 10, together 49.
inline constexpr const char* Weapon_Katana_Flavour = "Weapon_Katana_Flavour";
inline constexpr const char* Weapon_Katana_10 = "Weapon_Katana_10";
inline constexpr const char* Weapon_Katana_20 = "Weapon_Katana_20";
inline constexpr const char* Weapon_Katana_21 = "Weapon_Katana_21";
inline constexpr const char* Weapon_Katana_22 = "Weapon_Katana_22";
inline constexpr const char* Weapon_Katana_23 = "Weapon_Katana_23";
inline constexpr const char* Weapon_Katana_24 = "Weapon_Katana_24";
inline constexpr const char* Weapon_Katana_25 = "Weapon_Katana_25";
inline constexpr const char* Weapon_Katana_26 = "Weapon_Katana_26";
inline constexpr const char* Weapon_Katana_27 = "Weapon_Katana_27";
inline constexpr const char* Weapon_Katana_30 = "Weapon_Katana_30";
inline constexpr const char* Weapon_Katana_31 = "Weapon_Katana_31";
inline constexpr const char* Weapon_Katana_32 = "Weapon_Katana_32";
inline constexpr const char* Weapon_Katana_33 = "Weapon_Katana_33";
inline constexpr const char* Weapon_Katana_34 = "Weapon_Katana_34";
inline constexpr const char* Weapon_Katana_35 = "Weapon_Katana_35";
inline constexpr const char* Weapon_Katana_36 = "Weapon_Katana_36";
inline constexpr const char* Weapon_Katana_37 = "Weapon_Katana_37";
inline constexpr const char* Weapon_Katana_40 = "Weapon_Katana_40";
inline constexpr const char* Weapon_Katana_41 = "Weapon_Katana_41";
inline constexpr const char* Weapon_Katana_42 = "Weapon_Katana_42";
inline constexpr const char* Weapon_Katana_43 = "Weapon_Katana_43";
inline constexpr const char* Weapon_Katana_44 = "Weapon_Katana_44";
inline constexpr const char* Weapon_Katana_45 = "Weapon_Katana_45";
inline constexpr const char* Weapon_Katana_46 = "Weapon_Katana_46";
inline constexpr const char* Weapon_Katana_47 = "Weapon_Katana_47";
inline constexpr const char* Weapon_Katana_50 = "Weapon_Katana_50";
inline constexpr const char* Weapon_Katana_51 = "Weapon_Katana_51";
inline constexpr const char* Weapon_Katana_52 = "Weapon_Katana_52";
inline constexpr const char* Weapon_Katana_53 = "Weapon_Katana_53";
inline constexpr const char* Weapon_Katana_54 = "Weapon_Katana_54";
inline constexpr const char* Weapon_Katana_55 = "Weapon_Katana_55";
inline constexpr const char* Weapon_Katana_56 = "Weapon_Katana_56";
inline constexpr const char* Weapon_Katana_57 = "Weapon_Katana_57";
inline constexpr const char* Weapon_Katana_60 = "Weapon_Katana_60";
inline constexpr const char* Weapon_Katana_61 = "Weapon_Katana_61";
inline constexpr const char* Weapon_Katana_62 = "Weapon_Katana_62";
inline constexpr const char* Weapon_Katana_63 = "Weapon_Katana_63";
inline constexpr const char* Weapon_Katana_64 = "Weapon_Katana_64";
inline constexpr const char* Weapon_Katana_65 = "Weapon_Katana_65";
inline constexpr const char* Weapon_Katana_66 = "Weapon_Katana_66";
inline constexpr const char* Weapon_Katana_67 = "Weapon_Katana_67";
inline constexpr const char* Weapon_Katana_70 = "Weapon_Katana_70";
inline constexpr const char* Weapon_Katana_71 = "Weapon_Katana_71";
inline constexpr const char* Weapon_Katana_72 = "Weapon_Katana_72";
inline constexpr const char* Weapon_Katana_73 = "Weapon_Katana_73";
inline constexpr const char* Weapon_Katana_74 = "Weapon_Katana_74";
inline constexpr const char* Weapon_Katana_75 = "Weapon_Katana_75";
inline constexpr const char* Weapon_Katana_76 = "Weapon_Katana_76";
inline constexpr const char* Weapon_Katana_77 = "Weapon_Katana_77";
// A weapon with a flavour text and the one number 10, and no further variants. The character of
// the same name has the key Character_MrBigguns, so a new name has to be given in both places.
inline constexpr const char* Weapon_MrBigguns_Flavour = "Weapon_MrBigguns_Flavour";
inline constexpr const char* Weapon_MrBigguns_10 = "Weapon_MrBigguns_10";
// The same numbers as the ice wand: 10, and 20 to 28 up to 70 to 78. Because the sets agree, a
// mistaken weapon name still gives an ID that exists, only with the text of the wrong weapon.
inline constexpr const char* Weapon_RocketLauncher_Flavour = "Weapon_RocketLauncher_Flavour";
inline constexpr const char* Weapon_RocketLauncher_10 = "Weapon_RocketLauncher_10";
inline constexpr const char* Weapon_RocketLauncher_20 = "Weapon_RocketLauncher_20";
inline constexpr const char* Weapon_RocketLauncher_21 = "Weapon_RocketLauncher_21";
inline constexpr const char* Weapon_RocketLauncher_22 = "Weapon_RocketLauncher_22";
inline constexpr const char* Weapon_RocketLauncher_23 = "Weapon_RocketLauncher_23";
inline constexpr const char* Weapon_RocketLauncher_24 = "Weapon_RocketLauncher_24";
inline constexpr const char* Weapon_RocketLauncher_25 = "Weapon_RocketLauncher_25";
inline constexpr const char* Weapon_RocketLauncher_26 = "Weapon_RocketLauncher_26";
inline constexpr const char* Weapon_RocketLauncher_27 = "Weapon_RocketLauncher_27";
inline constexpr const char* Weapon_RocketLauncher_28 = "Weapon_RocketLauncher_28";
inline constexpr const char* Weapon_RocketLauncher_30 = "Weapon_RocketLauncher_30";
inline constexpr const char* Weapon_RocketLauncher_31 = "Weapon_RocketLauncher_31";
inline constexpr const char* Weapon_RocketLauncher_32 = "Weapon_RocketLauncher_32";
inline constexpr const char* Weapon_RocketLauncher_33 = "Weapon_RocketLauncher_33";
inline constexpr const char* Weapon_RocketLauncher_34 = "Weapon_RocketLauncher_34";
inline constexpr const char* Weapon_RocketLauncher_35 = "Weapon_RocketLauncher_35";
inline constexpr const char* Weapon_RocketLauncher_36 = "Weapon_RocketLauncher_36";
inline constexpr const char* Weapon_RocketLauncher_37 = "Weapon_RocketLauncher_37";
inline constexpr const char* Weapon_RocketLauncher_38 = "Weapon_RocketLauncher_38";
inline constexpr const char* Weapon_RocketLauncher_40 = "Weapon_RocketLauncher_40";
inline constexpr const char* Weapon_RocketLauncher_41 = "Weapon_RocketLauncher_41";
inline constexpr const char* Weapon_RocketLauncher_42 = "Weapon_RocketLauncher_42";
inline constexpr const char* Weapon_RocketLauncher_43 = "Weapon_RocketLauncher_43";
inline constexpr const char* Weapon_RocketLauncher_44 = "Weapon_RocketLauncher_44";
inline constexpr const char* Weapon_RocketLauncher_45 = "Weapon_RocketLauncher_45";
inline constexpr const char* Weapon_RocketLauncher_46 = "Weapon_RocketLauncher_46";
inline constexpr const char* Weapon_RocketLauncher_47 = "Weapon_RocketLauncher_47";
inline constexpr const char* Weapon_RocketLauncher_48 = "Weapon_RocketLauncher_48";
inline constexpr const char* Weapon_RocketLauncher_50 = "Weapon_RocketLauncher_50";
inline constexpr const char* Weapon_RocketLauncher_51 = "Weapon_RocketLauncher_51";
inline constexpr const char* Weapon_RocketLauncher_52 = "Weapon_RocketLauncher_52";
inline constexpr const char* Weapon_RocketLauncher_53 = "Weapon_RocketLauncher_53";
inline constexpr const char* Weapon_RocketLauncher_54 = "Weapon_RocketLauncher_54";
inline constexpr const char* Weapon_RocketLauncher_55 = "Weapon_RocketLauncher_55";
inline constexpr const char* Weapon_RocketLauncher_56 = "Weapon_RocketLauncher_56";
inline constexpr const char* Weapon_RocketLauncher_57 = "Weapon_RocketLauncher_57";
inline constexpr const char* Weapon_RocketLauncher_58 = "Weapon_RocketLauncher_58";
inline constexpr const char* Weapon_RocketLauncher_60 = "Weapon_RocketLauncher_60";
inline constexpr const char* Weapon_RocketLauncher_61 = "Weapon_RocketLauncher_61";
inline constexpr const char* Weapon_RocketLauncher_62 = "Weapon_RocketLauncher_62";
inline constexpr const char* Weapon_RocketLauncher_63 = "Weapon_RocketLauncher_63";
inline constexpr const char* Weapon_RocketLauncher_64 = "Weapon_RocketLauncher_64";
inline constexpr const char* Weapon_RocketLauncher_65 = "Weapon_RocketLauncher_65";
inline constexpr const char* Weapon_RocketLauncher_66 = "Weapon_RocketLauncher_66";
inline constexpr const char* Weapon_RocketLauncher_67 = "Weapon_RocketLauncher_67";
inline constexpr const char* Weapon_RocketLauncher_68 = "Weapon_RocketLauncher_68";
inline constexpr const char* Weapon_RocketLauncher_70 = "Weapon_RocketLauncher_70";
inline constexpr const char* Weapon_RocketLauncher_71 = "Weapon_RocketLauncher_71";
inline constexpr const char* Weapon_RocketLauncher_72 = "Weapon_RocketLauncher_72";
inline constexpr const char* Weapon_RocketLauncher_73 = "Weapon_RocketLauncher_73";
inline constexpr const char* Weapon_RocketLauncher_74 = "Weapon_RocketLauncher_74";
inline constexpr const char* Weapon_RocketLauncher_75 = "Weapon_RocketLauncher_75";
inline constexpr const char* Weapon_RocketLauncher_76 = "Weapon_RocketLauncher_76";
inline constexpr const char* Weapon_RocketLauncher_77 = "Weapon_RocketLauncher_77";
inline constexpr const char* Weapon_RocketLauncher_78 = "Weapon_RocketLauncher_78";
// The third weapon with 55 numbers, again 10 and then those ending in 0 to 8 from 20 to 78.
inline constexpr const char* Weapon_SpikedClub_Flavour = "Weapon_SpikedClub_Flavour";
inline constexpr const char* Weapon_SpikedClub_10 = "Weapon_SpikedClub_10";
inline constexpr const char* Weapon_SpikedClub_20 = "Weapon_SpikedClub_20";
inline constexpr const char* Weapon_SpikedClub_21 = "Weapon_SpikedClub_21";
inline constexpr const char* Weapon_SpikedClub_22 = "Weapon_SpikedClub_22";
inline constexpr const char* Weapon_SpikedClub_23 = "Weapon_SpikedClub_23";
inline constexpr const char* Weapon_SpikedClub_24 = "Weapon_SpikedClub_24";
inline constexpr const char* Weapon_SpikedClub_25 = "Weapon_SpikedClub_25";
inline constexpr const char* Weapon_SpikedClub_26 = "Weapon_SpikedClub_26";
inline constexpr const char* Weapon_SpikedClub_27 = "Weapon_SpikedClub_27";
inline constexpr const char* Weapon_SpikedClub_28 = "Weapon_SpikedClub_28";
inline constexpr const char* Weapon_SpikedClub_30 = "Weapon_SpikedClub_30";
inline constexpr const char* Weapon_SpikedClub_31 = "Weapon_SpikedClub_31";
inline constexpr const char* Weapon_SpikedClub_32 = "Weapon_SpikedClub_32";
inline constexpr const char* Weapon_SpikedClub_33 = "Weapon_SpikedClub_33";
inline constexpr const char* Weapon_SpikedClub_34 = "Weapon_SpikedClub_34";
inline constexpr const char* Weapon_SpikedClub_35 = "Weapon_SpikedClub_35";
inline constexpr const char* Weapon_SpikedClub_36 = "Weapon_SpikedClub_36";
inline constexpr const char* Weapon_SpikedClub_37 = "Weapon_SpikedClub_37";
inline constexpr const char* Weapon_SpikedClub_38 = "Weapon_SpikedClub_38";
inline constexpr const char* Weapon_SpikedClub_40 = "Weapon_SpikedClub_40";
inline constexpr const char* Weapon_SpikedClub_41 = "Weapon_SpikedClub_41";
inline constexpr const char* Weapon_SpikedClub_42 = "Weapon_SpikedClub_42";
inline constexpr const char* Weapon_SpikedClub_43 = "Weapon_SpikedClub_43";
inline constexpr const char* Weapon_SpikedClub_44 = "Weapon_SpikedClub_44";
inline constexpr const char* Weapon_SpikedClub_45 = "Weapon_SpikedClub_45";
inline constexpr const char* Weapon_SpikedClub_46 = "Weapon_SpikedClub_46";
inline constexpr const char* Weapon_SpikedClub_47 = "Weapon_SpikedClub_47";
inline constexpr const char* Weapon_SpikedClub_48 = "Weapon_SpikedClub_48";
inline constexpr const char* Weapon_SpikedClub_50 = "Weapon_SpikedClub_50";
inline constexpr const char* Weapon_SpikedClub_51 = "Weapon_SpikedClub_51";
inline constexpr const char* Weapon_SpikedClub_52 = "Weapon_SpikedClub_52";
inline constexpr const char* Weapon_SpikedClub_53 = "Weapon_SpikedClub_53";
inline constexpr const char* Weapon_SpikedClub_54 = "Weapon_SpikedClub_54";
inline constexpr const char* Weapon_SpikedClub_55 = "Weapon_SpikedClub_55";
inline constexpr const char* Weapon_SpikedClub_56 = "Weapon_SpikedClub_56";
inline constexpr const char* Weapon_SpikedClub_57 = "Weapon_SpikedClub_57";
inline constexpr const char* Weapon_SpikedClub_58 = "Weapon_SpikedClub_58";
inline constexpr const char* Weapon_SpikedClub_60 = "Weapon_SpikedClub_60";
inline constexpr const char* Weapon_SpikedClub_61 = "Weapon_SpikedClub_61";
inline constexpr const char* Weapon_SpikedClub_62 = "Weapon_SpikedClub_62";
inline constexpr const char* Weapon_SpikedClub_63 = "Weapon_SpikedClub_63";
inline constexpr const char* Weapon_SpikedClub_64 = "Weapon_SpikedClub_64";
inline constexpr const char* Weapon_SpikedClub_65 = "Weapon_SpikedClub_65";
inline constexpr const char* Weapon_SpikedClub_66 = "Weapon_SpikedClub_66";
inline constexpr const char* Weapon_SpikedClub_67 = "Weapon_SpikedClub_67";
inline constexpr const char* Weapon_SpikedClub_68 = "Weapon_SpikedClub_68";
inline constexpr const char* Weapon_SpikedClub_70 = "Weapon_SpikedClub_70";
inline constexpr const char* Weapon_SpikedClub_71 = "Weapon_SpikedClub_71";
inline constexpr const char* Weapon_SpikedClub_72 = "Weapon_SpikedClub_72";
inline constexpr const char* Weapon_SpikedClub_73 = "Weapon_SpikedClub_73";
inline constexpr const char* Weapon_SpikedClub_74 = "Weapon_SpikedClub_74";
inline constexpr const char* Weapon_SpikedClub_75 = "Weapon_SpikedClub_75";
inline constexpr const char* Weapon_SpikedClub_76 = "Weapon_SpikedClub_76";
inline constexpr const char* Weapon_SpikedClub_77 = "Weapon_SpikedClub_77";
inline constexpr const char* Weapon_SpikedClub_78 = "Weapon_SpikedClub_78";

// Headgear uses the same scheme as weapons and shields. This hat has 10 and then five in each ten,
// 20 to 24 up to 70 to 74, 31 in all.
inline constexpr const char* Headgear_AdventurerHat_Flavour = "Headgear_AdventurerHat_Flavour";
inline constexpr const char* Headgear_AdventurerHat_10 = "Headgear_AdventurerHat_10";
inline constexpr const char* Headgear_AdventurerHat_20 = "Headgear_AdventurerHat_20";
inline constexpr const char* Headgear_AdventurerHat_21 = "Headgear_AdventurerHat_21";
inline constexpr const char* Headgear_AdventurerHat_22 = "Headgear_AdventurerHat_22";
inline constexpr const char* Headgear_AdventurerHat_23 = "Headgear_AdventurerHat_23";
inline constexpr const char* Headgear_AdventurerHat_24 = "Headgear_AdventurerHat_24";
inline constexpr const char* Headgear_AdventurerHat_30 = "Headgear_AdventurerHat_30";
inline constexpr const char* Headgear_AdventurerHat_31 = "Headgear_AdventurerHat_31";
inline constexpr const char* Headgear_AdventurerHat_32 = "Headgear_AdventurerHat_32";
inline constexpr const char* Headgear_AdventurerHat_33 = "Headgear_AdventurerHat_33";
inline constexpr const char* Headgear_AdventurerHat_34 = "Headgear_AdventurerHat_34";
inline constexpr const char* Headgear_AdventurerHat_40 = "Headgear_AdventurerHat_40";
inline constexpr const char* Headgear_AdventurerHat_41 = "Headgear_AdventurerHat_41";
inline constexpr const char* Headgear_AdventurerHat_42 = "Headgear_AdventurerHat_42";
inline constexpr const char* Headgear_AdventurerHat_43 = "Headgear_AdventurerHat_43";
inline constexpr const char* Headgear_AdventurerHat_44 = "Headgear_AdventurerHat_44";
inline constexpr const char* Headgear_AdventurerHat_50 = "Headgear_AdventurerHat_50";
inline constexpr const char* Headgear_AdventurerHat_51 = "Headgear_AdventurerHat_51";
inline constexpr const char* Headgear_AdventurerHat_52 = "Headgear_AdventurerHat_52";
inline constexpr const char* Headgear_AdventurerHat_53 = "Headgear_AdventurerHat_53";
inline constexpr const char* Headgear_AdventurerHat_54 = "Headgear_AdventurerHat_54";
inline constexpr const char* Headgear_AdventurerHat_60 = "Headgear_AdventurerHat_60";
inline constexpr const char* Headgear_AdventurerHat_61 = "Headgear_AdventurerHat_61";
inline constexpr const char* Headgear_AdventurerHat_62 = "Headgear_AdventurerHat_62";
inline constexpr const char* Headgear_AdventurerHat_63 = "Headgear_AdventurerHat_63";
inline constexpr const char* Headgear_AdventurerHat_64 = "Headgear_AdventurerHat_64";
inline constexpr const char* Headgear_AdventurerHat_70 = "Headgear_AdventurerHat_70";
inline constexpr const char* Headgear_AdventurerHat_71 = "Headgear_AdventurerHat_71";
inline constexpr const char* Headgear_AdventurerHat_72 = "Headgear_AdventurerHat_72";
inline constexpr const char* Headgear_AdventurerHat_73 = "Headgear_AdventurerHat_73";
inline constexpr const char* Headgear_AdventurerHat_74 = "Headgear_AdventurerHat_74";
// The same 31 numbers as the hat above. The shield and the outfit that share the word Velsor have
// 19 and 13, so the kind of item and not the family name decides how many there are.
inline constexpr const char* Headgear_VelsorHelm_Flavour = "Headgear_VelsorHelm_Flavour";
inline constexpr const char* Headgear_VelsorHelm_10 = "Headgear_VelsorHelm_10";
inline constexpr const char* Headgear_VelsorHelm_20 = "Headgear_VelsorHelm_20";
inline constexpr const char* Headgear_VelsorHelm_21 = "Headgear_VelsorHelm_21";
inline constexpr const char* Headgear_VelsorHelm_22 = "Headgear_VelsorHelm_22";
inline constexpr const char* Headgear_VelsorHelm_23 = "Headgear_VelsorHelm_23";
inline constexpr const char* Headgear_VelsorHelm_24 = "Headgear_VelsorHelm_24";
inline constexpr const char* Headgear_VelsorHelm_30 = "Headgear_VelsorHelm_30";
inline constexpr const char* Headgear_VelsorHelm_31 = "Headgear_VelsorHelm_31";
inline constexpr const char* Headgear_VelsorHelm_32 = "Headgear_VelsorHelm_32";
inline constexpr const char* Headgear_VelsorHelm_33 = "Headgear_VelsorHelm_33";
inline constexpr const char* Headgear_VelsorHelm_34 = "Headgear_VelsorHelm_34";
inline constexpr const char* Headgear_VelsorHelm_40 = "Headgear_VelsorHelm_40";
inline constexpr const char* Headgear_VelsorHelm_41 = "Headgear_VelsorHelm_41";
inline constexpr const char* Headgear_VelsorHelm_42 = "Headgear_VelsorHelm_42";
inline constexpr const char* Headgear_VelsorHelm_43 = "Headgear_VelsorHelm_43";
inline constexpr const char* Headgear_VelsorHelm_44 = "Headgear_VelsorHelm_44";
inline constexpr const char* Headgear_VelsorHelm_50 = "Headgear_VelsorHelm_50";
inline constexpr const char* Headgear_VelsorHelm_51 = "Headgear_VelsorHelm_51";
inline constexpr const char* Headgear_VelsorHelm_52 = "Headgear_VelsorHelm_52";
inline constexpr const char* Headgear_VelsorHelm_53 = "Headgear_VelsorHelm_53";
inline constexpr const char* Headgear_VelsorHelm_54 = "Headgear_VelsorHelm_54";
inline constexpr const char* Headgear_VelsorHelm_60 = "Headgear_VelsorHelm_60";
inline constexpr const char* Headgear_VelsorHelm_61 = "Headgear_VelsorHelm_61";
inline constexpr const char* Headgear_VelsorHelm_62 = "Headgear_VelsorHelm_62";
inline constexpr const char* Headgear_VelsorHelm_63 = "Headgear_VelsorHelm_63";
inline constexpr const char* Headgear_VelsorHelm_64 = "Headgear_VelsorHelm_64";
inline constexpr const char* Headgear_VelsorHelm_70 = "Headgear_VelsorHelm_70";
inline constexpr const char* Headgear_VelsorHelm_71 = "Headgear_VelsorHelm_71";
inline constexpr const char* Headgear_VelsorHelm_72 = "Headgear_VelsorHelm_72";
inline constexpr const char* Headgear_VelsorHelm_73 = "Headgear_VelsorHelm_73";
inline constexpr const char* Headgear_VelsorHelm_74 = "Headgear_VelsorHelm_74";
// Also 31 numbers. The word for this family changes with the item: GhoulhideMask here,
// Shield_GhoulhideShield, and plain Outfit_Ghoulhide.
inline constexpr const char* Headgear_GhoulhideMask_Flavour = "Headgear_GhoulhideMask_Flavour";
inline constexpr const char* Headgear_GhoulhideMask_10 = "Headgear_GhoulhideMask_10";
inline constexpr const char* Headgear_GhoulhideMask_20 = "Headgear_GhoulhideMask_20";
inline constexpr const char* Headgear_GhoulhideMask_21 = "Headgear_GhoulhideMask_21";
inline constexpr const char* Headgear_GhoulhideMask_22 = "Headgear_GhoulhideMask_22";
inline constexpr const char* Headgear_GhoulhideMask_23 = "Headgear_GhoulhideMask_23";
inline constexpr const char* Headgear_GhoulhideMask_24 = "Headgear_GhoulhideMask_24";
inline constexpr const char* Headgear_GhoulhideMask_30 = "Headgear_GhoulhideMask_30";
inline constexpr const char* Headgear_GhoulhideMask_31 = "Headgear_GhoulhideMask_31";
inline constexpr const char* Headgear_GhoulhideMask_32 = "Headgear_GhoulhideMask_32";
inline constexpr const char* Headgear_GhoulhideMask_33 = "Headgear_GhoulhideMask_33";
inline constexpr const char* Headgear_GhoulhideMask_34 = "Headgear_GhoulhideMask_34";
inline constexpr const char* Headgear_GhoulhideMask_40 = "Headgear_GhoulhideMask_40";
inline constexpr const char* Headgear_GhoulhideMask_41 = "Headgear_GhoulhideMask_41";
inline constexpr const char* Headgear_GhoulhideMask_42 = "Headgear_GhoulhideMask_42";
inline constexpr const char* Headgear_GhoulhideMask_43 = "Headgear_GhoulhideMask_43";
inline constexpr const char* Headgear_GhoulhideMask_44 = "Headgear_GhoulhideMask_44";
inline constexpr const char* Headgear_GhoulhideMask_50 = "Headgear_GhoulhideMask_50";
inline constexpr const char* Headgear_GhoulhideMask_51 = "Headgear_GhoulhideMask_51";
inline constexpr const char* Headgear_GhoulhideMask_52 = "Headgear_GhoulhideMask_52";
inline constexpr const char* Headgear_GhoulhideMask_53 = "Headgear_GhoulhideMask_53";
inline constexpr const char* Headgear_GhoulhideMask_54 = "Headgear_GhoulhideMask_54";
inline constexpr const char* Headgear_GhoulhideMask_60 = "Headgear_GhoulhideMask_60";
inline constexpr const char* Headgear_GhoulhideMask_61 = "Headgear_GhoulhideMask_61";
inline constexpr const char* Headgear_GhoulhideMask_62 = "Headgear_GhoulhideMask_62";
inline constexpr const char* Headgear_GhoulhideMask_63 = "Headgear_GhoulhideMask_63";
inline constexpr const char* Headgear_GhoulhideMask_64 = "Headgear_GhoulhideMask_64";
inline constexpr const char* Headgear_GhoulhideMask_70 = "Headgear_GhoulhideMask_70";
inline constexpr const char* Headgear_GhoulhideMask_71 = "Headgear_GhoulhideMask_71";
inline constexpr const char* Headgear_GhoulhideMask_72 = "Headgear_GhoulhideMask_72";
inline constexpr const char* Headgear_GhoulhideMask_73 = "Headgear_GhoulhideMask_73";
inline constexpr const char* Headgear_GhoulhideMask_74 = "Headgear_GhoulhideMask_74";
// Only three in each ten, 20 to 22 up to 70 to 72, and the single 10: 19 in all, against 31 for
// the other three pieces of headgear. A loop that runs to 4 would ask for names that do not exist.
inline constexpr const char* Headgear_MercenaryHelm_Flavour = "Headgear_MercenaryHelm_Flavour";
inline constexpr const char* Headgear_MercenaryHelm_10 = "Headgear_MercenaryHelm_10";
inline constexpr const char* Headgear_MercenaryHelm_20 = "Headgear_MercenaryHelm_20";
inline constexpr const char* Headgear_MercenaryHelm_21 = "Headgear_MercenaryHelm_21";
inline constexpr const char* Headgear_MercenaryHelm_22 = "Headgear_MercenaryHelm_22";
inline constexpr const char* Headgear_MercenaryHelm_30 = "Headgear_MercenaryHelm_30";
inline constexpr const char* Headgear_MercenaryHelm_31 = "Headgear_MercenaryHelm_31";
inline constexpr const char* Headgear_MercenaryHelm_32 = "Headgear_MercenaryHelm_32";
inline constexpr const char* Headgear_MercenaryHelm_40 = "Headgear_MercenaryHelm_40";
inline constexpr const char* Headgear_MercenaryHelm_41 = "Headgear_MercenaryHelm_41";
inline constexpr const char* Headgear_MercenaryHelm_42 = "Headgear_MercenaryHelm_42";
inline constexpr const char* Headgear_MercenaryHelm_50 = "Headgear_MercenaryHelm_50";
inline constexpr const char* Headgear_MercenaryHelm_51 = "Headgear_MercenaryHelm_51";
inline constexpr const char* Headgear_MercenaryHelm_52 = "Headgear_MercenaryHelm_52";
inline constexpr const char* Headgear_MercenaryHelm_60 = "Headgear_MercenaryHelm_60";
inline constexpr const char* Headgear_MercenaryHelm_61 = "Headgear_MercenaryHelm_61";
inline constexpr const char* Headgear_MercenaryHelm_62 = "Headgear_MercenaryHelm_62";
inline constexpr const char* Headgear_MercenaryHelm_70 = "Headgear_MercenaryHelm_70";
inline constexpr const char* Headgear_MercenaryHelm_71 = "Headgear_MercenaryHelm_71";
inline constexpr const char* Headgear_MercenaryHelm_72 = "Headgear_MercenaryHelm_72";

// Four in each ten from 20 to 23 up to 70 to 73, and the single 10, 25 in all. The hat of the same
// family has five in each ten.
inline constexpr const char* Outfit_AdventurerOutfit_Flavour = "Outfit_AdventurerOutfit_Flavour";
inline constexpr const char* Outfit_AdventurerOutfit_10 = "Outfit_AdventurerOutfit_10";
inline constexpr const char* Outfit_AdventurerOutfit_20 = "Outfit_AdventurerOutfit_20";
inline constexpr const char* Outfit_AdventurerOutfit_21 = "Outfit_AdventurerOutfit_21";
inline constexpr const char* Outfit_AdventurerOutfit_22 = "Outfit_AdventurerOutfit_22";
inline constexpr const char* Outfit_AdventurerOutfit_23 = "Outfit_AdventurerOutfit_23";
inline constexpr const char* Outfit_AdventurerOutfit_30 = "Outfit_AdventurerOutfit_30";
inline constexpr const char* Outfit_AdventurerOutfit_31 = "Outfit_AdventurerOutfit_31";
inline constexpr const char* Outfit_AdventurerOutfit_32 = "Outfit_AdventurerOutfit_32";
inline constexpr const char* Outfit_AdventurerOutfit_33 = "Outfit_AdventurerOutfit_33";
inline constexpr const char* Outfit_AdventurerOutfit_40 = "Outfit_AdventurerOutfit_40";
inline constexpr const char* Outfit_AdventurerOutfit_41 = "Outfit_AdventurerOutfit_41";
inline constexpr const char* Outfit_AdventurerOutfit_42 = "Outfit_AdventurerOutfit_42";
inline constexpr const char* Outfit_AdventurerOutfit_43 = "Outfit_AdventurerOutfit_43";
inline constexpr const char* Outfit_AdventurerOutfit_50 = "Outfit_AdventurerOutfit_50";
inline constexpr const char* Outfit_AdventurerOutfit_51 = "Outfit_AdventurerOutfit_51";
inline constexpr const char* Outfit_AdventurerOutfit_52 = "Outfit_AdventurerOutfit_52";
inline constexpr const char* Outfit_AdventurerOutfit_53 = "Outfit_AdventurerOutfit_53";
inline constexpr const char* Outfit_AdventurerOutfit_60 = "Outfit_AdventurerOutfit_60";
inline constexpr const char* Outfit_AdventurerOutfit_61 = "Outfit_AdventurerOutfit_61";
inline constexpr const char* Outfit_AdventurerOutfit_62 = "Outfit_AdventurerOutfit_62";
inline constexpr const char* Outfit_AdventurerOutfit_63 = "Outfit_AdventurerOutfit_63";
inline constexpr const char* Outfit_AdventurerOutfit_70 = "Outfit_AdventurerOutfit_70";
inline constexpr const char* Outfit_AdventurerOutfit_71 = "Outfit_AdventurerOutfit_71";
inline constexpr const char* Outfit_AdventurerOutfit_72 = "Outfit_AdventurerOutfit_72";
inline constexpr const char* Outfit_AdventurerOutfit_73 = "Outfit_AdventurerOutfit_73";
// The smallest set with variants in this header: 10 and then two in each ten, such as 20 and 21,
// up to 70 and 71, 13 in all.
inline constexpr const char* Outfit_VelsorOutfit_Flavour = "Outfit_VelsorOutfit_Flavour";
inline constexpr const char* Outfit_VelsorOutfit_10 = "Outfit_VelsorOutfit_10";
inline constexpr const char* Outfit_VelsorOutfit_20 = "Outfit_VelsorOutfit_20";
inline constexpr const char* Outfit_VelsorOutfit_21 = "Outfit_VelsorOutfit_21";
inline constexpr const char* Outfit_VelsorOutfit_30 = "Outfit_VelsorOutfit_30";
inline constexpr const char* Outfit_VelsorOutfit_31 = "Outfit_VelsorOutfit_31";
inline constexpr const char* Outfit_VelsorOutfit_40 = "Outfit_VelsorOutfit_40";
inline constexpr const char* Outfit_VelsorOutfit_41 = "Outfit_VelsorOutfit_41";
inline constexpr const char* Outfit_VelsorOutfit_50 = "Outfit_VelsorOutfit_50";
inline constexpr const char* Outfit_VelsorOutfit_51 = "Outfit_VelsorOutfit_51";
inline constexpr const char* Outfit_VelsorOutfit_60 = "Outfit_VelsorOutfit_60";
inline constexpr const char* Outfit_VelsorOutfit_61 = "Outfit_VelsorOutfit_61";
inline constexpr const char* Outfit_VelsorOutfit_70 = "Outfit_VelsorOutfit_70";
inline constexpr const char* Outfit_VelsorOutfit_71 = "Outfit_VelsorOutfit_71";
// No Outfit word after the family name, unlike the adventurer and Velsor names above it. The
// numbers are 10 and five in each ten up to 74, 31 in all.
inline constexpr const char* Outfit_Ghoulhide_Flavour = "Outfit_Ghoulhide_Flavour";
inline constexpr const char* Outfit_Ghoulhide_10 = "Outfit_Ghoulhide_10";
inline constexpr const char* Outfit_Ghoulhide_20 = "Outfit_Ghoulhide_20";
inline constexpr const char* Outfit_Ghoulhide_21 = "Outfit_Ghoulhide_21";
inline constexpr const char* Outfit_Ghoulhide_22 = "Outfit_Ghoulhide_22";
inline constexpr const char* Outfit_Ghoulhide_23 = "Outfit_Ghoulhide_23";
inline constexpr const char* Outfit_Ghoulhide_24 = "Outfit_Ghoulhide_24";
inline constexpr const char* Outfit_Ghoulhide_30 = "Outfit_Ghoulhide_30";
inline constexpr const char* Outfit_Ghoulhide_31 = "Outfit_Ghoulhide_31";
inline constexpr const char* Outfit_Ghoulhide_32 = "Outfit_Ghoulhide_32";
inline constexpr const char* Outfit_Ghoulhide_33 = "Outfit_Ghoulhide_33";
inline constexpr const char* Outfit_Ghoulhide_34 = "Outfit_Ghoulhide_34";
inline constexpr const char* Outfit_Ghoulhide_40 = "Outfit_Ghoulhide_40";
inline constexpr const char* Outfit_Ghoulhide_41 = "Outfit_Ghoulhide_41";
inline constexpr const char* Outfit_Ghoulhide_42 = "Outfit_Ghoulhide_42";
inline constexpr const char* Outfit_Ghoulhide_43 = "Outfit_Ghoulhide_43";
inline constexpr const char* Outfit_Ghoulhide_44 = "Outfit_Ghoulhide_44";
inline constexpr const char* Outfit_Ghoulhide_50 = "Outfit_Ghoulhide_50";
inline constexpr const char* Outfit_Ghoulhide_51 = "Outfit_Ghoulhide_51";
inline constexpr const char* Outfit_Ghoulhide_52 = "Outfit_Ghoulhide_52";
inline constexpr const char* Outfit_Ghoulhide_53 = "Outfit_Ghoulhide_53";
inline constexpr const char* Outfit_Ghoulhide_54 = "Outfit_Ghoulhide_54";
inline constexpr const char* Outfit_Ghoulhide_60 = "Outfit_Ghoulhide_60";
inline constexpr const char* Outfit_Ghoulhide_61 = "Outfit_Ghoulhide_61";
inline constexpr const char* Outfit_Ghoulhide_62 = "Outfit_Ghoulhide_62";
inline constexpr const char* Outfit_Ghoulhide_63 = "Outfit_Ghoulhide_63";
inline constexpr const char* Outfit_Ghoulhide_64 = "Outfit_Ghoulhide_64";
inline constexpr const char* Outfit_Ghoulhide_70 = "Outfit_Ghoulhide_70";
inline constexpr const char* Outfit_Ghoulhide_71 = "Outfit_Ghoulhide_71";
inline constexpr const char* Outfit_Ghoulhide_72 = "Outfit_Ghoulhide_72";
inline constexpr const char* Outfit_Ghoulhide_73 = "Outfit_Ghoulhide_73";
inline constexpr const char* Outfit_Ghoulhide_74 = "Outfit_Ghoulhide_74";
// Five in each ten and the single 10, 31 in all, whereas the helm of the same family has only
// three in each ten. Do not take the count for one from the other.
inline constexpr const char* Outfit_MercenarySuit_Flavour = "Outfit_MercenarySuit_Flavour";
inline constexpr const char* Outfit_MercenarySuit_10 = "Outfit_MercenarySuit_10";
inline constexpr const char* Outfit_MercenarySuit_20 = "Outfit_MercenarySuit_20";
inline constexpr const char* Outfit_MercenarySuit_21 = "Outfit_MercenarySuit_21";
inline constexpr const char* Outfit_MercenarySuit_22 = "Outfit_MercenarySuit_22";
inline constexpr const char* Outfit_MercenarySuit_23 = "Outfit_MercenarySuit_23";
inline constexpr const char* Outfit_MercenarySuit_24 = "Outfit_MercenarySuit_24";
inline constexpr const char* Outfit_MercenarySuit_30 = "Outfit_MercenarySuit_30";
inline constexpr const char* Outfit_MercenarySuit_31 = "Outfit_MercenarySuit_31";
inline constexpr const char* Outfit_MercenarySuit_32 = "Outfit_MercenarySuit_32";
inline constexpr const char* Outfit_MercenarySuit_33 = "Outfit_MercenarySuit_33";
inline constexpr const char* Outfit_MercenarySuit_34 = "Outfit_MercenarySuit_34";
inline constexpr const char* Outfit_MercenarySuit_40 = "Outfit_MercenarySuit_40";
inline constexpr const char* Outfit_MercenarySuit_41 = "Outfit_MercenarySuit_41";
inline constexpr const char* Outfit_MercenarySuit_42 = "Outfit_MercenarySuit_42";
inline constexpr const char* Outfit_MercenarySuit_43 = "Outfit_MercenarySuit_43";
inline constexpr const char* Outfit_MercenarySuit_44 = "Outfit_MercenarySuit_44";
inline constexpr const char* Outfit_MercenarySuit_50 = "Outfit_MercenarySuit_50";
inline constexpr const char* Outfit_MercenarySuit_51 = "Outfit_MercenarySuit_51";
inline constexpr const char* Outfit_MercenarySuit_52 = "Outfit_MercenarySuit_52";
inline constexpr const char* Outfit_MercenarySuit_53 = "Outfit_MercenarySuit_53";
inline constexpr const char* Outfit_MercenarySuit_54 = "Outfit_MercenarySuit_54";
inline constexpr const char* Outfit_MercenarySuit_60 = "Outfit_MercenarySuit_60";
inline constexpr const char* Outfit_MercenarySuit_61 = "Outfit_MercenarySuit_61";
inline constexpr const char* Outfit_MercenarySuit_62 = "Outfit_MercenarySuit_62";
inline constexpr const char* Outfit_MercenarySuit_63 = "Outfit_MercenarySuit_63";
inline constexpr const char* Outfit_MercenarySuit_64 = "Outfit_MercenarySuit_64";
inline constexpr const char* Outfit_MercenarySuit_70 = "Outfit_MercenarySuit_70";
inline constexpr const char* Outfit_MercenarySuit_71 = "Outfit_MercenarySuit_71";
inline constexpr const char* Outfit_MercenarySuit_72 = "Outfit_MercenarySuit_72";
inline constexpr const char* Outfit_MercenarySuit_73 = "Outfit_MercenarySuit_73";
inline constexpr const char* Outfit_MercenarySuit_74 = "Outfit_MercenarySuit_74";
// The only outfit with variants in its first ten: 10 to 12, then 20 to 22 up to 70 to 72, three
// each and 21 in all. It is also the one outfit without headgear or a shield of the same family
// name.
inline constexpr const char* Outfit_TreasureHunterOutfit_Flavour =
    "Outfit_TreasureHunterOutfit_Flavour";
inline constexpr const char* Outfit_TreasureHunterOutfit_10 = "Outfit_TreasureHunterOutfit_10";
inline constexpr const char* Outfit_TreasureHunterOutfit_11 = "Outfit_TreasureHunterOutfit_11";
inline constexpr const char* Outfit_TreasureHunterOutfit_12 = "Outfit_TreasureHunterOutfit_12";
inline constexpr const char* Outfit_TreasureHunterOutfit_20 = "Outfit_TreasureHunterOutfit_20";
inline constexpr const char* Outfit_TreasureHunterOutfit_21 = "Outfit_TreasureHunterOutfit_21";
inline constexpr const char* Outfit_TreasureHunterOutfit_22 = "Outfit_TreasureHunterOutfit_22";
inline constexpr const char* Outfit_TreasureHunterOutfit_30 = "Outfit_TreasureHunterOutfit_30";
inline constexpr const char* Outfit_TreasureHunterOutfit_31 = "Outfit_TreasureHunterOutfit_31";
inline constexpr const char* Outfit_TreasureHunterOutfit_32 = "Outfit_TreasureHunterOutfit_32";
inline constexpr const char* Outfit_TreasureHunterOutfit_40 = "Outfit_TreasureHunterOutfit_40";
inline constexpr const char* Outfit_TreasureHunterOutfit_41 = "Outfit_TreasureHunterOutfit_41";
inline constexpr const char* Outfit_TreasureHunterOutfit_42 = "Outfit_TreasureHunterOutfit_42";
inline constexpr const char* Outfit_TreasureHunterOutfit_50 = "Outfit_TreasureHunterOutfit_50";
inline constexpr const char* Outfit_TreasureHunterOutfit_51 = "Outfit_TreasureHunterOutfit_51";
inline constexpr const char* Outfit_TreasureHunterOutfit_52 = "Outfit_TreasureHunterOutfit_52";
inline constexpr const char* Outfit_TreasureHunterOutfit_60 = "Outfit_TreasureHunterOutfit_60";
inline constexpr const char* Outfit_TreasureHunterOutfit_61 = "Outfit_TreasureHunterOutfit_61";
inline constexpr const char* Outfit_TreasureHunterOutfit_62 = "Outfit_TreasureHunterOutfit_62";
inline constexpr const char* Outfit_TreasureHunterOutfit_70 = "Outfit_TreasureHunterOutfit_70";
inline constexpr const char* Outfit_TreasureHunterOutfit_71 = "Outfit_TreasureHunterOutfit_71";
inline constexpr const char* Outfit_TreasureHunterOutfit_72 = "Outfit_TreasureHunterOutfit_72";

// Names of three traps. The challenge for the second is Challenge_Spike_Title, without the word
// Trap, while the one for the acid trap keeps it.
inline constexpr const char* Trap_Pinwheel = "Trap_Pinwheel";
inline constexpr const char* Trap_SpikeTrap = "Trap_SpikeTrap";
inline constexpr const char* Trap_AcidTrap = "Trap_AcidTrap";

// Lower case after the group name, here and in the next two. Keys are told apart by case, so they
// have to be passed exactly like this.
inline constexpr const char* Challenge_completed = "Challenge_completed";
// Singular and plural are two keys that differ by one letter, point and points. The caller has to
// test for one point; the wrong choice still compiles and shows a text.
inline constexpr const char* Challenge_point_total = "Challenge_point_total";
inline constexpr const char* Challenge_points_total = "Challenge_points_total";
// From here on there are 24 challenges, each with a _Title and a _Description. Two belong to
// traps, nine to enemies and eight to weapons, and the last five to other conditions.
inline constexpr const char* Challenge_AcidTrap_Title = "Challenge_AcidTrap_Title";
inline constexpr const char* Challenge_AcidTrap_Description = "Challenge_AcidTrap_Description";
// Spike alone, where the trap itself is called Trap_SpikeTrap. Joining Challenge_ to the name of a
// trap works for acid but not for spikes.
inline constexpr const char* Challenge_Spike_Title = "Challenge_Spike_Title";
inline constexpr const char* Challenge_Spike_Description = "Challenge_Spike_Description";
inline constexpr const char* Challenge_Archer_Title = "Challenge_Archer_Title";
inline constexpr const char* Challenge_Archer_Description = "Challenge_Archer_Description";
inline constexpr const char* Challenge_Bloat_Title = "Challenge_Bloat_Title";
inline constexpr const char* Challenge_Bloat_Description = "Challenge_Bloat_Description";
inline constexpr const char* Challenge_Conductor_Title = "Challenge_Conductor_Title";
inline constexpr const char* Challenge_Conductor_Description = "Challenge_Conductor_Description";
inline constexpr const char* Challenge_Feeler_Title = "Challenge_Feeler_Title";
inline constexpr const char* Challenge_Feeler_Description = "Challenge_Feeler_Description";
inline constexpr const char* Challenge_FireMage_Title = "Challenge_FireMage_Title";
inline constexpr const char* Challenge_FireMage_Description = "Challenge_FireMage_Description";
inline constexpr const char* Challenge_FlailKnight_Title = "Challenge_FlailKnight_Title";
inline constexpr const char* Challenge_FlailKnight_Description =
    "Challenge_FlailKnight_Description";
inline constexpr const char* Challenge_Leaper_Title = "Challenge_Leaper_Title";
inline constexpr const char* Challenge_Leaper_Description = "Challenge_Leaper_Description";
inline constexpr const char* Challenge_Ogre_Title = "Challenge_Ogre_Title";
inline constexpr const char* Challenge_Ogre_Description = "Challenge_Ogre_Description";
inline constexpr const char* Challenge_Zaerie_Title = "Challenge_Zaerie_Title";
inline constexpr const char* Challenge_Zaerie_Description = "Challenge_Zaerie_Description";
// The eight weapons that have challenges. Their names agree with the damage headings of the
// MassiveGui_ group, Grenade in the singular included.
inline constexpr const char* Challenge_Axe_Title = "Challenge_Axe_Title";
inline constexpr const char* Challenge_Axe_Description = "Challenge_Axe_Description";
inline constexpr const char* Challenge_EmeraldDagger_Title = "Challenge_EmeraldDagger_Title";
inline constexpr const char* Challenge_EmeraldDagger_Description =
    "Challenge_EmeraldDagger_Description";
inline constexpr const char* Challenge_Flamethrower_Title = "Challenge_Flamethrower_Title";
inline constexpr const char* Challenge_Flamethrower_Description =
    "Challenge_Flamethrower_Description";
inline constexpr const char* Challenge_Grenade_Title = "Challenge_Grenade_Title";
inline constexpr const char* Challenge_Grenade_Description = "Challenge_Grenade_Description";
inline constexpr const char* Challenge_IceWand_Title = "Challenge_IceWand_Title";
inline constexpr const char* Challenge_IceWand_Description = "Challenge_IceWand_Description";
inline constexpr const char* Challenge_Katana_Title = "Challenge_Katana_Title";
inline constexpr const char* Challenge_Katana_Description = "Challenge_Katana_Description";
inline constexpr const char* Challenge_RocketLauncher_Title = "Challenge_RocketLauncher_Title";
inline constexpr const char* Challenge_RocketLauncher_Description =
    "Challenge_RocketLauncher_Description";
inline constexpr const char* Challenge_SpikedClub_Title = "Challenge_SpikedClub_Title";
inline constexpr const char* Challenge_SpikedClub_Description = "Challenge_SpikedClub_Description";
// The number is part of the name, as for the rooms in the achievements. The refusal to heal during
// this challenge has its own key, Ashcrondel_ButBecause100HealthChallenge.
inline constexpr const char* Challenge_100Health_Title = "Challenge_100Health_Title";
inline constexpr const char* Challenge_100Health_Description = "Challenge_100Health_Description";
// The last conditions are not tied to an enemy or a weapon: double speed, elites, shields and
// stuns. Tips on the same subjects use other words, such as Elites and OgreStuns.
inline constexpr const char* Challenge_DoubleSpeed_Title = "Challenge_DoubleSpeed_Title";
inline constexpr const char* Challenge_DoubleSpeed_Description =
    "Challenge_DoubleSpeed_Description";
inline constexpr const char* Challenge_Elite_Title = "Challenge_Elite_Title";
inline constexpr const char* Challenge_Elite_Description = "Challenge_Elite_Description";
inline constexpr const char* Challenge_Shield_Title = "Challenge_Shield_Title";
inline constexpr const char* Challenge_Shield_Description = "Challenge_Shield_Description";
inline constexpr const char* Challenge_Stunnable_Title = "Challenge_Stunnable_Title";
inline constexpr const char* Challenge_Stunnable_Description = "Challenge_Stunnable_Description";

// The merchant's spoken lines and the menu of the shop share this group. The lines are at both
// ends, with the menu keys between them.
inline constexpr const char* Merchant_ThankYouStranger = "Merchant_ThankYouStranger";
// Speaks of a discount. The prices are not held here, so the line is true only while the code for
// the shop grants one.
inline constexpr const char* Merchant_LetMeDiscountMyWaresForYou =
    "Merchant_LetMeDiscountMyWaresForYou";
inline constexpr const char* Merchant_ItemsForSale_Caps = "Merchant_ItemsForSale_Caps";
// Buying, selling and leaving each have a heading or short name, a sentence, an action, and the
// action with _Caps. The parts are not in the same order for each, so find them by name.
inline constexpr const char* Merchant_Buy_Dots = "Merchant_Buy_Dots";
inline constexpr const char* Merchant_BrowseTheMerchantWares = "Merchant_BrowseTheMerchantWares";
inline constexpr const char* Merchant_BrowseGoods = "Merchant_BrowseGoods";
inline constexpr const char* Merchant_BrowseGoods_Caps = "Merchant_BrowseGoods_Caps";
inline constexpr const char* Merchant_SayGoodbyeToTheMerchant = "Merchant_SayGoodbyeToTheMerchant";
inline constexpr const char* Merchant_BidFarewell = "Merchant_BidFarewell";
inline constexpr const char* Merchant_BidFarewell_Caps = "Merchant_BidFarewell_Caps";
// The heading for selling stands before its actions, and Merchant_Sell_Dots, the counterpart of
// Merchant_Buy_Dots, comes only after them.
inline constexpr const char* Merchant_SellYourStuff_Caps = "Merchant_SellYourStuff_Caps";
inline constexpr const char* Merchant_SellSomething = "Merchant_SellSomething";
inline constexpr const char* Merchant_SellSomething_Caps = "Merchant_SellSomething_Caps";
inline constexpr const char* Merchant_Sell_Dots = "Merchant_Sell_Dots";
inline constexpr const char* Merchant_SellYourItemsForCoin = "Merchant_SellYourItemsForCoin";
inline constexpr const char* Merchant_Leave = "Merchant_Leave";
inline constexpr const char* Merchant_AhACustomer = "Merchant_AhACustomer";
inline constexpr const char* Merchant_BuySomethingWillYa = "Merchant_BuySomethingWillYa";

// Three lines of the guard, the last of them a lead-in to something that follows. Its text should
// still make sense together with what is shown after it.
inline constexpr const char* Guard_ItsDangerousOutThere = "Guard_ItsDangerousOutThere";
inline constexpr const char* Guard_IHopeYouKnowHowToUseYourShield =
    "Guard_IHopeYouKnowHowToUseYourShield";
inline constexpr const char* Guard_AndRemember = "Guard_AndRemember";

// Lines of the punisher first, then the labels of the menu for punishments from
// Punisher_Punishments on.
inline constexpr const char* Punisher_DyingForAPunishmentMortal =
    "Punisher_DyingForAPunishmentMortal";
inline constexpr const char* Punisher_LetMeUpTheDifficultyForYou =
    "Punisher_LetMeUpTheDifficultyForYou";
inline constexpr const char* Punisher_MyPunishmentsAreYoursForTheKeeping =
    "Punisher_MyPunishmentsAreYoursForTheKeeping";
// States that punishments can be changed only after death. The rule itself is kept in other code,
// and this text has to follow it.
inline constexpr const char* Punisher_YouMustDieIfYouWantToChangeThem =
    "Punisher_YouMustDieIfYouWantToChangeThem";
inline constexpr const char* Punisher_YouRanOffWithoutAnyPunishments =
    "Punisher_YouRanOffWithoutAnyPunishments";
inline constexpr const char* Punisher_YouDisappointMeMortal = "Punisher_YouDisappointMeMortal";
inline constexpr const char* Punisher_IfYouChangeYourMindSeeMeAfter =
    "Punisher_IfYouChangeYourMindSeeMeAfter";
inline constexpr const char* Punisher_Punishments = "Punisher_Punishments";
// One key for each direction of the switch. The confirmation of it is in the MassiveGui_ group,
// with ACTIVATED and DEACTIVATED in capitals.
inline constexpr const char* Punisher_Deactivate = "Punisher_Deactivate";
inline constexpr const char* Punisher_Activate = "Punisher_Activate";
// Exactly one active punishment has its own key, and any other number uses the one with X. Here
// the 1 is a real number and the X a mark, though they stand in the same place.
inline constexpr const char* Punisher_1PunishmentActive = "Punisher_1PunishmentActive";
inline constexpr const char* Punisher_XPunishmentsActive = "Punisher_XPunishmentsActive";

// The only group whose prefix begins with a small letter. Its 17 names also go on in lower case,
// so a helper that capitalises the group would find none of them.
inline constexpr const char* punishment_enemiesAttackTwiceAsFast =
    "punishment_enemiesAttackTwiceAsFast";
inline constexpr const char* punishment_enemiesDealDoubleDamage =
    "punishment_enemiesDealDoubleDamage";
inline constexpr const char* punishment_healthRegenIsNulled = "punishment_healthRegenIsNulled";
inline constexpr const char* punishment_itemRaritiesForcedToBasic =
    "punishment_itemRaritiesForcedToBasic";
// The refusals shown when a forbidden potion is tried are other keys, in the MassiveGui_ and
// Potion_ groups. These name the punishment itself.
inline constexpr const char* punishment_noAntiStunPotions = "punishment_noAntiStunPotions";
inline constexpr const char* punishment_noHealingPotions = "punishment_noHealingPotions";
inline constexpr const char* punishment_noCoinsFromSlainEnemies =
    "punishment_noCoinsFromSlainEnemies";
inline constexpr const char* punishment_noHealingFromLadyAshcrondel =
    "punishment_noHealingFromLadyAshcrondel";
// Globes and hearts are separate punishments with similar names. The Combat_ group likewise keeps
// a pick-up message for each.
inline constexpr const char* punishment_noHealthGlobesFromSlainEnemies =
    "punishment_noHealthGlobesFromSlainEnemies";
inline constexpr const char* punishment_noHeartsFromSlainEnemies =
    "punishment_noHeartsFromSlainEnemies";
inline constexpr const char* punishment_noMerchants = "punishment_noMerchants";
inline constexpr const char* punishment_noTreasureChests = "punishment_noTreasureChests";
inline constexpr const char* punishment_resistancesAreNulled = "punishment_resistancesAreNulled";
inline constexpr const char* punishment_roomsContainDoubleEnemies =
    "punishment_roomsContainDoubleEnemies";
// The three colours of vials have a punishment each. The matching refusals at the vials are the
// Hero_ keys for red, green and purple.
inline constexpr const char* punishment_noRedLevelUpVials = "punishment_noRedLevelUpVials";
inline constexpr const char* punishment_noGreenLevelUpVials = "punishment_noGreenLevelUpVials";
inline constexpr const char* punishment_noPurpleLevelUpVials = "punishment_noPurpleLevelUpVials";

// The second word is usually the speaker, here Ashcrondel, Leaper or MrBigguns. It is not always
// so: some keys have Instructions in that place and two have no such word, so a speaker must not
// be read from the key.
inline constexpr const char* Cutscene_Ashcrondel_HelloHero = "Cutscene_Ashcrondel_HelloHero";
inline constexpr const char* Cutscene_Ashcrondel_ImTakingMrBiggunsForAWalk =
    "Cutscene_Ashcrondel_ImTakingMrBiggunsForAWalk";
inline constexpr const char* Cutscene_Ashcrondel_Um = "Cutscene_Ashcrondel_Um";
inline constexpr const char* Cutscene_Leaper_AhLadyAshcrondel = "Cutscene_Leaper_AhLadyAshcrondel";
inline constexpr const char* Cutscene_Leaper_ComeHereMyPretty = "Cutscene_Leaper_ComeHereMyPretty";
inline constexpr const char* Cutscene_Leaper_HaHaHa = "Cutscene_Leaper_HaHaHa";
// The longest of the Leaper's lines. The speaker's name is shown from Character_Leaper, which is
// shared with the ordinary enemy by its name.
inline constexpr const char* Cutscene_Leaper_FeelTheWrathOfTheImmobilisingCutscene =
    "Cutscene_Leaper_FeelTheWrathOfTheImmobilisingCutscene";
inline constexpr const char* Cutscene_Ashcrondel_Help = "Cutscene_Ashcrondel_Help";
inline constexpr const char* Cutscene_Ashcrondel_HelpMeHero = "Cutscene_Ashcrondel_HelpMeHero";
// Three numbered forms and a bare one, followed much further down by _DotsBoth and _Surprised.
// There is also MrBigguns_Meow outside the cutscenes, so one sound has seven keys.
inline constexpr const char* Cutscene_MrBigguns_Meow1 = "Cutscene_MrBigguns_Meow1";
inline constexpr const char* Cutscene_MrBigguns_Meow2 = "Cutscene_MrBigguns_Meow2";
inline constexpr const char* Cutscene_MrBigguns_Meow3 = "Cutscene_MrBigguns_Meow3";
inline constexpr const char* Cutscene_MrBigguns_Meow = "Cutscene_MrBigguns_Meow";
// The lines of this scene are in the order in which they make sense when read. Nothing in the
// constants enforces it: the order of showing them is up to the caller.
inline constexpr const char* Cutscene_Ashcrondel_OhHeroThereYouAre =
    "Cutscene_Ashcrondel_OhHeroThereYouAre";
inline constexpr const char* Cutscene_Ashcrondel_MrBiggunsManagedToKill =
    "Cutscene_Ashcrondel_MrBiggunsManagedToKill";
inline constexpr const char* Cutscene_Ashcrondel_ButThenMrBiggunsAte =
    "Cutscene_Ashcrondel_ButThenMrBiggunsAte";
inline constexpr const char* Cutscene_Ashcrondel_BadMrBigguns = "Cutscene_Ashcrondel_BadMrBigguns";
inline constexpr const char* Cutscene_Ashcrondel_CouldYouAsk = "Cutscene_Ashcrondel_CouldYouAsk";
inline constexpr const char* Cutscene_Ashcrondel_PleaseHurry = "Cutscene_Ashcrondel_PleaseHurry";
inline constexpr const char* Cutscene_Ashcrondel_ThisCageIsUncomfortable =
    "Cutscene_Ashcrondel_ThisCageIsUncomfortable";
// Instructions to the player and not a spoken line, although the key is built like one.
inline constexpr const char* Cutscene_Instructions_ReturnHome = "Cutscene_Instructions_ReturnHome";
// No speaker in the name, nor in the next one. Code that splits Cutscene_ keys at the second
// underscore would find none here.
inline constexpr const char* Cutscene_YouGotTheLaxative = "Cutscene_YouGotTheLaxative";
inline constexpr const char* Cutscene_HopefullyThisWillHelpMrBigguns =
    "Cutscene_HopefullyThisWillHelpMrBigguns";
inline constexpr const char* Cutscene_Instructions_GiveTheLaxtiveToMrBigguns =
    "Cutscene_Instructions_GiveTheLaxtiveToMrBigguns";
// The scene after the errand: the question, the request to give the remedy, and the remark on how
// fast it works. The errand's other half is in the Zuvive_ group.
inline constexpr const char* Cutscene_Ashcrondel_DidYouGetTheLaxative =
    "Cutscene_Ashcrondel_DidYouGetTheLaxative";
inline constexpr const char* Cutscene_Ashcrondel_GoAheadAndGiveItToHim =
    "Cutscene_Ashcrondel_GoAheadAndGiveItToHim";
inline constexpr const char* Cutscene_Ashcrondel_MazzarLaxativesCanBeFastActing =
    "Cutscene_Ashcrondel_MazzarLaxativesCanBeFastActing";
// DotsBoth is a separate ending from the _Dots used elsewhere, and appears on this key only.
inline constexpr const char* Cutscene_MrBigguns_Meow_DotsBoth = "Cutscene_MrBigguns_Meow_DotsBoth";
inline constexpr const char* Cutscene_MrBigguns_Meow_Surprised =
    "Cutscene_MrBigguns_Meow_Surprised";
inline constexpr const char* Cutscene_Ashcrondel_OhNoNotAgain = "Cutscene_Ashcrondel_OhNoNotAgain";

// Lines of the old man, whose name is under Character_OldManZuvive. The first two ask about the
// remedy, and the later ones hand it over.
inline constexpr const char* Zuvive_HaveYouGivenMyElixirToMrBiggunsYet =
    "Zuvive_HaveYouGivenMyElixirToMrBiggunsYet";
inline constexpr const char* Zuvive_NobodyLikesAConstipatedKitty =
    "Zuvive_NobodyLikesAConstipatedKitty";
// The two short lines after this one lead on from it, so they are kept as separate keys and can be
// shown one after another.
inline constexpr const char* Zuvive_MrBiggunsNeedsALaxative = "Zuvive_MrBiggunsNeedsALaxative";
inline constexpr const char* Zuvive_Again = "Zuvive_Again";
inline constexpr const char* Zuvive_WhatsHeEatenThisTime = "Zuvive_WhatsHeEatenThisTime";
inline constexpr const char* Zuvive_OhBotherNevermind = "Zuvive_OhBotherNevermind";
inline constexpr const char* Zuvive_GiveThisElixirToHim = "Zuvive_GiveThisElixirToHim";
// Three hints about demons, a cluster of souls and touching. They go together with the statue
// prompts of the Hero_ group, which mention a group of souls as a requirement.
inline constexpr const char* Zuvive_LegendSaysTheseDemonsStillThirst =
    "Zuvive_LegendSaysTheseDemonsStillThirst";
inline constexpr const char* Zuvive_IfAClusterOfSoulsStartsFollowingYou =
    "Zuvive_IfAClusterOfSoulsStartsFollowingYou";
inline constexpr const char* Zuvive_TryTouchingADemon = "Zuvive_TryTouchingADemon";

// Three greetings by time of day. The constants hold no hours, so where morning ends and evening
// begins is decided by the caller; there is none for the night.
inline constexpr const char* Samuel_GoodMorningSir = "Samuel_GoodMorningSir";
inline constexpr const char* Samuel_GoodAfternoonSir = "Samuel_GoodAfternoonSir";
inline constexpr const char* Samuel_GoodEveningSir = "Samuel_GoodEveningSir";
// Mentions a challenge only. The other title of this character, with Conquests, has no line of its
// own in this group.
inline constexpr const char* Samuel_CareToParticipateInAChallenge =
    "Samuel_CareToParticipateInAChallenge";
inline constexpr const char* Samuel_TakeYourPick = "Samuel_TakeYourPick";
inline constexpr const char* Samuel_BestOfLuck = "Samuel_BestOfLuck";

// The speaker's lines on sacrificing kittens fall into several situations: nobody to rescue, no
// kittens left, a visit by Mr Bigguns, and the offer itself.
inline constexpr const char* Dozevezer_AwwIsLadyAshcrondelNotHere =
    "Dozevezer_AwwIsLadyAshcrondelNotHere";
inline constexpr const char* Dozevezer_YouCouldAlwaysSacrificeAKittenInstead =
    "Dozevezer_YouCouldAlwaysSacrificeAKittenInstead";
// Begins with And, as it carries on from another line. Used alone it would read as half a
// sentence.
inline constexpr const char* Dozevezer_AndTheresNoMoreKittensToSacrifice =
    "Dozevezer_AndTheresNoMoreKittensToSacrifice";
inline constexpr const char* Dozevezer_SuchAPity = "Dozevezer_SuchAPity";
inline constexpr const char* Dozevezer_MrBiggunsSoGoodToSeeYou =
    "Dozevezer_MrBiggunsSoGoodToSeeYou";
inline constexpr const char* Dozevezer_YourKittensAreSafeAndSoundUpHere =
    "Dozevezer_YourKittensAreSafeAndSoundUpHere";
inline constexpr const char* Dozevezer_LifeGettingYouDown = "Dozevezer_LifeGettingYouDown";
inline constexpr const char* Dozevezer_DyingTooOften = "Dozevezer_DyingTooOften";
// A plus sign is not allowed in an identifier, so it is written out as Plus10. The gain of 10 is
// fixed in the name and has to agree with the code that grants it.
inline constexpr const char* Dozevezer_SacrificeAKittenForPlus10MaxHealth =
    "Dozevezer_SacrificeAKittenForPlus10MaxHealth";
inline constexpr const char* Dozevezer_TheMoreYouKillTheEasier =
    "Dozevezer_TheMoreYouKillTheEasier";
inline constexpr const char* Dozevezer_NoOneWillJudgeYouUpHere =
    "Dozevezer_NoOneWillJudgeYouUpHere";
// The offer has a price, and this line and the next two explain it. They belong together with the
// one that states the reward.
inline constexpr const char* Dozevezer_HoweverEachSacrificeWillDamnYou =
    "Dozevezer_HoweverEachSacrificeWillDamnYou";
inline constexpr const char* Dozevezer_KeepThisInMind = "Dozevezer_KeepThisInMind";
inline constexpr const char* Dozevezer_ForTheGreatestRewardThough =
    "Dozevezer_ForTheGreatestRewardThough";
// Four remarks for after a sacrifice. They are separate constants without numbers, so a random
// choice among them needs a list kept by the caller.
inline constexpr const char* Dozevezer_ThatFeelsBetterDoesntIt =
    "Dozevezer_ThatFeelsBetterDoesntIt";
inline constexpr const char* Dozevezer_YourSecretsSafeWithMe = "Dozevezer_YourSecretsSafeWithMe";
inline constexpr const char* Dozevezer_IllCleanTheMessUpLater = "Dozevezer_IllCleanTheMessUpLater";
inline constexpr const char* Dozevezer_KittensGoWellWithGarlic =
    "Dozevezer_KittensGoWellWithGarlic";

// The key has three parts: a room, a letter for the set, and a number within the set that starts
// at 1. Both sets for CTF have three lines. The number of lines differs between rooms, so a loop
// needs its own end for each set.
inline constexpr const char* Apparition_CTF_A_1 = "Apparition_CTF_A_1";
inline constexpr const char* Apparition_CTF_A_2 = "Apparition_CTF_A_2";
inline constexpr const char* Apparition_CTF_A_3 = "Apparition_CTF_A_3";
inline constexpr const char* Apparition_CTF_B_1 = "Apparition_CTF_B_1";
inline constexpr const char* Apparition_CTF_B_2 = "Apparition_CTF_B_2";
inline constexpr const char* Apparition_CTF_B_3 = "Apparition_CTF_B_3";
// The Hydra has two sets with four lines each, one more than the sets for CTF.
inline constexpr const char* Apparition_Hydra_A_1 = "Apparition_Hydra_A_1";
inline constexpr const char* Apparition_Hydra_A_2 = "Apparition_Hydra_A_2";
inline constexpr const char* Apparition_Hydra_A_3 = "Apparition_Hydra_A_3";
inline constexpr const char* Apparition_Hydra_A_4 = "Apparition_Hydra_A_4";
inline constexpr const char* Apparition_Hydra_B_1 = "Apparition_Hydra_B_1";
inline constexpr const char* Apparition_Hydra_B_2 = "Apparition_Hydra_B_2";
inline constexpr const char* Apparition_Hydra_B_3 = "Apparition_Hydra_B_3";
inline constexpr const char* Apparition_Hydra_B_4 = "Apparition_Hydra_B_4";
// Again two sets of four. A loop that stops at 3 because the first sets did would drop the last
// line of each.
inline constexpr const char* Apparition_Didor_A_1 = "Apparition_Didor_A_1";
inline constexpr const char* Apparition_Didor_A_2 = "Apparition_Didor_A_2";
inline constexpr const char* Apparition_Didor_A_3 = "Apparition_Didor_A_3";
inline constexpr const char* Apparition_Didor_A_4 = "Apparition_Didor_A_4";
inline constexpr const char* Apparition_Didor_B_1 = "Apparition_Didor_B_1";
inline constexpr const char* Apparition_Didor_B_2 = "Apparition_Didor_B_2";
inline constexpr const char* Apparition_Didor_B_3 = "Apparition_Didor_B_3";
inline constexpr const char* Apparition_Didor_B_4 = "Apparition_Didor_B_4";
// Two sets of three, as for CTF, and the same holds for the TimeFlux keys that follow.
inline constexpr const char* Apparition_DoubleTrouble_A_1 = "Apparition_DoubleTrouble_A_1";
inline constexpr const char* Apparition_DoubleTrouble_A_2 = "Apparition_DoubleTrouble_A_2";
inline constexpr const char* Apparition_DoubleTrouble_A_3 = "Apparition_DoubleTrouble_A_3";
inline constexpr const char* Apparition_DoubleTrouble_B_1 = "Apparition_DoubleTrouble_B_1";
inline constexpr const char* Apparition_DoubleTrouble_B_2 = "Apparition_DoubleTrouble_B_2";
inline constexpr const char* Apparition_DoubleTrouble_B_3 = "Apparition_DoubleTrouble_B_3";
inline constexpr const char* Apparition_TimeFlux_A_1 = "Apparition_TimeFlux_A_1";
inline constexpr const char* Apparition_TimeFlux_A_2 = "Apparition_TimeFlux_A_2";
inline constexpr const char* Apparition_TimeFlux_A_3 = "Apparition_TimeFlux_A_3";
inline constexpr const char* Apparition_TimeFlux_B_1 = "Apparition_TimeFlux_B_1";
inline constexpr const char* Apparition_TimeFlux_B_2 = "Apparition_TimeFlux_B_2";
inline constexpr const char* Apparition_TimeFlux_B_3 = "Apparition_TimeFlux_B_3";
// The vials are the only room with a third set, C, and their sets are unequal: three lines in A,
// but four each in B and C. Assuming that all sets of a room have the same length fails here.
inline constexpr const char* Apparition_Vials_A_1 = "Apparition_Vials_A_1";
inline constexpr const char* Apparition_Vials_A_2 = "Apparition_Vials_A_2";
inline constexpr const char* Apparition_Vials_A_3 = "Apparition_Vials_A_3";
inline constexpr const char* Apparition_Vials_B_1 = "Apparition_Vials_B_1";
inline constexpr const char* Apparition_Vials_B_2 = "Apparition_Vials_B_2";
inline constexpr const char* Apparition_Vials_B_3 = "Apparition_Vials_B_3";
inline constexpr const char* Apparition_Vials_B_4 = "Apparition_Vials_B_4";
inline constexpr const char* Apparition_Vials_C_1 = "Apparition_Vials_C_1";
inline constexpr const char* Apparition_Vials_C_2 = "Apparition_Vials_C_2";
inline constexpr const char* Apparition_Vials_C_3 = "Apparition_Vials_C_3";
inline constexpr const char* Apparition_Vials_C_4 = "Apparition_Vials_C_4";

// Five numbered lines, without the letter used in the Apparition_ keys. The numbers start at 1, so
// a zero-based index has to be raised by one.
inline constexpr const char* Ashcrondel_Cage_1 = "Ashcrondel_Cage_1";
inline constexpr const char* Ashcrondel_Cage_2 = "Ashcrondel_Cage_2";
inline constexpr const char* Ashcrondel_Cage_3 = "Ashcrondel_Cage_3";
inline constexpr const char* Ashcrondel_Cage_4 = "Ashcrondel_Cage_4";
inline constexpr const char* Ashcrondel_Cage_5 = "Ashcrondel_Cage_5";
inline constexpr const char* Ashcrondel_PleaseTakeGoodCareOfMrBigguns =
    "Ashcrondel_PleaseTakeGoodCareOfMrBigguns";
inline constexpr const char* Ashcrondel_PlentyOfKeys = "Ashcrondel_PlentyOfKeys";
// Greetings for one hero and for several. The caller decides by the number of players, and so it
// does for the two lines about injuries below.
inline constexpr const char* Ashcrondel_GreetingsHero = "Ashcrondel_GreetingsHero";
inline constexpr const char* Ashcrondel_GreetingsHeroes = "Ashcrondel_GreetingsHeroes";
inline constexpr const char* Ashcrondel_IAmLadyAshcrondel = "Ashcrondel_IAmLadyAshcrondel";
inline constexpr const char* Ashcrondel_IHaveCreatedANewDungeon =
    "Ashcrondel_IHaveCreatedANewDungeon";
inline constexpr const char* Ashcrondel_VentureOut = "Ashcrondel_VentureOut";
// Two lines can offer healing in general, and others speak of a wound that has been noticed. The
// two cases should not be mixed up, as the second supposes that health is missing.
inline constexpr const char* Ashcrondel_IfYouEverNeedAHeal = "Ashcrondel_IfYouEverNeedAHeal";
inline constexpr const char* Ashcrondel_YouLookInjured = "Ashcrondel_YouLookInjured";
inline constexpr const char* Ashcrondel_YourPartyLooksInjured = "Ashcrondel_YourPartyLooksInjured";
inline constexpr const char* Ashcrondel_IsMrBiggunsOkay = "Ashcrondel_IsMrBiggunsOkay";
// The reason and the refusal are separate keys. There are two reasons, the punisher and the
// challenge for 100 health, each followed by its own form of the refusal.
inline constexpr const char* Ashcrondel_ButThePunisherInstructedMe =
    "Ashcrondel_ButThePunisherInstructedMe";
// _Exclaim and _Period are two endings of the same words that differ by the closing mark. No third
// form without a mark exists.
inline constexpr const char* Ashcrondel_NoHealsForYou_Exclaim = "Ashcrondel_NoHealsForYou_Exclaim";
inline constexpr const char* Ashcrondel_ButBecause100HealthChallenge =
    "Ashcrondel_ButBecause100HealthChallenge";
inline constexpr const char* Ashcrondel_NoHealsForYou_Period = "Ashcrondel_NoHealsForYou_Period";
// The line for healing that is actually given, as opposed to the offer in
// Ashcrondel_LetMeKnowIfYouNeedAHeal.
inline constexpr const char* Ashcrondel_LetMeHealYourWounds = "Ashcrondel_LetMeHealYourWounds";
inline constexpr const char* Ashcrondel_HowGoesTheDungeoneering =
    "Ashcrondel_HowGoesTheDungeoneering";
inline constexpr const char* Ashcrondel_LetMeKnowIfYouNeedAHeal =
    "Ashcrondel_LetMeKnowIfYouNeedAHeal";
inline constexpr const char* Ashcrondel_YouveRetrievedMyCursedFlag =
    "Ashcrondel_YouveRetrievedMyCursedFlag";
// One soul has its own key and any other number uses the one with X. Zero would have to go to the
// second or be left out, which the caller must decide.
inline constexpr const char* Ashcrondel_InReturn1Soul = "Ashcrondel_InReturn1Soul";
inline constexpr const char* Ashcrondel_InReturnXSouls = "Ashcrondel_InReturnXSouls";
inline constexpr const char* Ashcrondel_OhLetMeHealYouAsWell = "Ashcrondel_OhLetMeHealYouAsWell";
inline constexpr const char* Ashcrondel_YoureWelcome = "Ashcrondel_YoureWelcome";

// Messages about collecting souls and what they bring. Spending them at a statue is prompted by
// the Hero_ group.
inline constexpr const char* Soul_YouCollectedASoul = "Soul_YouCollectedASoul";
inline constexpr const char* Soul_Soul = "Soul_Soul";
// Enough souls for a new level, the restored health and the way to spend them are three keys, so
// that they can be shown one by one.
inline constexpr const char* Soul_YouHaveEarnedEnoughSoulsToLevelUp =
    "Soul_YouHaveEarnedEnoughSoulsToLevelUp";
inline constexpr const char* Soul_YourHealthRestoredToFull = "Soul_YourHealthRestoredToFull";
inline constexpr const char* Soul_ToSpendYourSoulsFindAStatue = "Soul_ToSpendYourSoulsFindAStatue";
// The gains of 1 are written out in the names as Plus1. If a level were to give more, these texts
// would no longer be true and new keys would be needed.
inline constexpr const char* Soul_YouGainedPlus1MaxHealth = "Soul_YouGainedPlus1MaxHealth";
inline constexpr const char* Soul_YouGainedPlus1BaseDamage = "Soul_YouGainedPlus1BaseDamage";
// Ends in a colon by its name, as the lead-in to a list. It carries no amount of its own.
inline constexpr const char* Soul_YouGained_Colon = "Soul_YouGained_Colon";

// Vials mark the gain by X, where the souls above fix it at 1. That is why these keys can stay
// when the amount changes.
inline constexpr const char* Vial_YouGainedXMaximumHealth = "Vial_YouGainedXMaximumHealth";
// The short label, called attack power here and base damage in the Soul_ and PanelRight_ groups. A
// change of term has to look for both.
inline constexpr const char* Vial_AttackPower = "Vial_AttackPower";
inline constexpr const char* Vial_YouGainedXAttackPower = "Vial_YouGainedXAttackPower";

// Short labels such as this one alternate with full sentences about the gain. The labels are few,
// since other traits have theirs in the PanelRight_ group.
inline constexpr const char* Passive_Health = "Passive_Health";
// A and B mark the old and the new value, so this text needs two numbers where the others need
// one. They are part of the key.
inline constexpr const char* Passive_CritChanceIncreasedFromAToB =
    "Passive_CritChanceIncreasedFromAToB";
// One extra coin and several extra coins are two keys, and they differ in more than the number:
// the first says that enemies will now drop one. Check both when the drop changes.
inline constexpr const char* Passive_EnemiesWillNowDropAnExtraCoin =
    "Passive_EnemiesWillNowDropAnExtraCoin";
inline constexpr const char* Passive_EnemiesNowDropXExtraCoins =
    "Passive_EnemiesNowDropXExtraCoins";
inline constexpr const char* Passive_EnemiesNowHaveExtraHealthDropChance =
    "Passive_EnemiesNowHaveExtraHealthDropChance";
inline constexpr const char* Passive_StunDuration = "Passive_StunDuration";
// The single text covers both stun and flinch. Its X is the reduction and not the time that
// remains.
inline constexpr const char* Passive_StunAndFlinchDurationsNowXShorter =
    "Passive_StunAndFlinchDurationsNowXShorter";
// Fire, lightning and physical stand here, but acid comes only at the end of the group, after the
// key for all resistances. The set is complete although it does not look so at first.
inline constexpr const char* Passive_YourFireResistanceIncreasedByX =
    "Passive_YourFireResistanceIncreasedByX";
inline constexpr const char* Passive_YourLightningResistanceIncreasedByX =
    "Passive_YourLightningResistanceIncreasedByX";
inline constexpr const char* Passive_YourPhysicalResistanceIncreasedByX =
    "Passive_YourPhysicalResistanceIncreasedByX";
// These two say IsNow and so give the new total, while the resistances say IncreasedBy and give
// the difference. The caller must supply the kind of number the name speaks of.
inline constexpr const char* Passive_YourHealthRegenIsNowX = "Passive_YourHealthRegenIsNowX";
inline constexpr const char* Passive_YourHealthOnKillIsNowX = "Passive_YourHealthOnKillIsNowX";
inline constexpr const char* Passive_ResistAll = "Passive_ResistAll";
inline constexpr const char* Passive_AllYourResistancesIncreasedByX =
    "Passive_AllYourResistancesIncreasedByX";
inline constexpr const char* Passive_YourAcidResistanceIncreasedByX =
    "Passive_YourAcidResistanceIncreasedByX";

// Entries of the combat log, named after the log entry in the controls, mostly as whole sentences.
// The marks in the names, such as X and MonsterName, are literal parts of the keys.
inline constexpr const char* Combat_YouUsedAKeyAndUnlockedTheDoor =
    "Combat_YouUsedAKeyAndUnlockedTheDoor";
inline constexpr const char* Combat_YouSacrificedAKittenAndGained =
    "Combat_YouSacrificedAKittenAndGained";
// A long and a short form of the same event. The long one is a sentence and the short one a brief
// notice.
inline constexpr const char* Combat_MonsterNameHasBeenSlain = "Combat_MonsterNameHasBeenSlain";
inline constexpr const char* Combat_MonsterNameSlain = "Combat_MonsterNameSlain";
inline constexpr const char* Combat_MonsterNameKnockedYouAway = "Combat_MonsterNameKnockedYouAway";
// Short words beside the long sentences. Combat_YouBecameStunned and Combat_YourStunWoreOff are
// the sentences for the beginning and the end of that state.
inline constexpr const char* Combat_Stunned = "Combat_Stunned";
inline constexpr const char* Combat_Blocked = "Combat_Blocked";
// Attacks often come in pairs, one key for the blow that the shield stopped and one for the damage
// taken. The order is blocked first, then hit, for this bottle, the tongue, the blades and the
// arrow.
inline constexpr const char* Combat_YourShieldBlockedOgreStunBottle =
    "Combat_YourShieldBlockedOgreStunBottle";
inline constexpr const char* Combat_OgreStunBottleSmashedYouForXDamage =
    "Combat_OgreStunBottleSmashedYouForXDamage";
inline constexpr const char* Combat_YourShieldBlockedFeelerTongue =
    "Combat_YourShieldBlockedFeelerTongue";
inline constexpr const char* Combat_FeelerTongueLickedYouForXDamage =
    "Combat_FeelerTongueLickedYouForXDamage";
// Here the trap hits the enemy's tongue and not the player. No damage is mentioned, in contrast to
// Combat_PinwheelStruckMonsterNameForXDamage.
inline constexpr const char* Combat_PinwheelStruckMonsterNameTongue =
    "Combat_PinwheelStruckMonsterNameTongue";
// The flail has only the key for damage; no matching one for a blocked flail exists. Code that
// expects the pair for every enemy has to treat it apart.
inline constexpr const char* Combat_FlailKnightFlailSmashedYouForXDamage =
    "Combat_FlailKnightFlailSmashedYouForXDamage";
inline constexpr const char* Combat_YourShieldBlockedLeaperBlades =
    "Combat_YourShieldBlockedLeaperBlades";
inline constexpr const char* Combat_LeaperBladesLashedYouForXDamage =
    "Combat_LeaperBladesLashedYouForXDamage";
inline constexpr const char* Combat_YourShieldBlockedArcherArrow =
    "Combat_YourShieldBlockedArcherArrow";
inline constexpr const char* Combat_ArcherArrowHitYouForXDamage =
    "Combat_ArcherArrowHitYouForXDamage";
// A bare amount of health. The same shape is used for coins, in Combat_XCoins below.
inline constexpr const char* Combat_XHealth = "Combat_XHealth";
inline constexpr const char* Combat_MonsterNameSpottedYou = "Combat_MonsterNameSpottedYou";
inline constexpr const char* Combat_YouAcquiredItemName = "Combat_YouAcquiredItemName";
inline constexpr const char* Combat_MonsterNameWasBurntForXDamage =
    "Combat_MonsterNameWasBurntForXDamage";
// The short notice for a change of weapon, followed by the sentence that gives the cause. The
// sentence names an orb of Didor and so does not suit a change made by the player.
inline constexpr const char* Combat_WeaponSwitched = "Combat_WeaponSwitched";
inline constexpr const char* Combat_DidorSwapperOrbMadeYourEquipWeaponName =
    "Combat_DidorSwapperOrbMadeYourEquipWeaponName";
// Player and monster have separate keys for the same trap, because the sentences differ in their
// object. The spike trap is treated in the same way further down.
inline constexpr const char* Combat_PinwheelStruckYouForXDamage =
    "Combat_PinwheelStruckYouForXDamage";
inline constexpr const char* Combat_PinwheelStruckMonsterNameForXDamage =
    "Combat_PinwheelStruckMonsterNameForXDamage";
// Two contacts with the pinwheel that do no damage by their names. The weapon is part of each
// name, so another weapon would need its own key.
inline constexpr const char* Combat_YourGrenadeBouncedOffThePinwheel =
    "Combat_YourGrenadeBouncedOffThePinwheel";
inline constexpr const char* Combat_YourRocketLauncherHitThePinwheel =
    "Combat_YourRocketLauncherHitThePinwheel";
inline constexpr const char* Combat_YourGrenadeExplosionShreddedMonsterForXDamage =
    "Combat_YourGrenadeExplosionShreddedMonsterForXDamage";
inline constexpr const char* Combat_ConductorLightningZappedMonsterForXDamage =
    "Combat_ConductorLightningZappedMonsterForXDamage";
inline constexpr const char* Combat_YourRocketLauncherHitMonsterForXDamage =
    "Combat_YourRocketLauncherHitMonsterForXDamage";
// Blocking one's own grenade has a key here, but there is none for blocking one's own rocket,
// although a rocket can hit the player by Combat_YourRocketLauncherHitYouForXDamage.
inline constexpr const char* Combat_YourShieldBlockedYourGrenadeExplosion =
    "Combat_YourShieldBlockedYourGrenadeExplosion";
inline constexpr const char* Combat_YourShieldBlockedFireMageFlameball =
    "Combat_YourShieldBlockedFireMageFlameball";
inline constexpr const char* Combat_YourShieldBlockedConductorLightning =
    "Combat_YourShieldBlockedConductorLightning";
// Five kinds of damage to the player in a row: two explosions, a flameball, lightning and a
// rocket. The verb differs in each, so the name must be looked up and not guessed from the
// attacker.
inline constexpr const char* Combat_BloatExplosionNippedYouForXDamage =
    "Combat_BloatExplosionNippedYouForXDamage";
inline constexpr const char* Combat_YourGrenadeExplosionHitYouForXDamage =
    "Combat_YourGrenadeExplosionHitYouForXDamage";
inline constexpr const char* Combat_FireMageFlameballBlazedYouForXDamage =
    "Combat_FireMageFlameballBlazedYouForXDamage";
inline constexpr const char* Combat_ConductorLightningZappedYouForXDamage =
    "Combat_ConductorLightningZappedYouForXDamage";
inline constexpr const char* Combat_YourRocketLauncherHitYouForXDamage =
    "Combat_YourRocketLauncherHitYouForXDamage";
inline constexpr const char* Combat_SpikeTrapPuncturedYouForXDamage =
    "Combat_SpikeTrapPuncturedYouForXDamage";
inline constexpr const char* Combat_SpikeTrapPuncturedMonsterForXDamage =
    "Combat_SpikeTrapPuncturedMonsterForXDamage";
// Weapon stands for the weapon in use, and so the three forms, assaulted, shanked and sliced,
// differ by verb and not by weapon name. Which verb fits which weapon is decided outside this
// list.
inline constexpr const char* Combat_YourWeaponAssaultedMonsterForXDamage =
    "Combat_YourWeaponAssaultedMonsterForXDamage";
// Spike trap, cage and wall each have a text for a weapon that glances off. A new kind of obstacle
// would need one more.
inline constexpr const char* Combat_YourWeaponDeflectedOffASpikeTrap =
    "Combat_YourWeaponDeflectedOffASpikeTrap";
inline constexpr const char* Combat_YourWeaponDeflectedOffTheCage =
    "Combat_YourWeaponDeflectedOffTheCage";
inline constexpr const char* Combat_YourWeaponDeflectedOffAWall =
    "Combat_YourWeaponDeflectedOffAWall";
inline constexpr const char* Combat_YourWeaponShankedMonsterForXDamage =
    "Combat_YourWeaponShankedMonsterForXDamage";
inline constexpr const char* Combat_YourWeaponTeleportedYouBesideMonster =
    "Combat_YourWeaponTeleportedYouBesideMonster";
inline constexpr const char* Combat_YourWeaponSlicedMonsterForXDamage =
    "Combat_YourWeaponSlicedMonsterForXDamage";
// Four keys for coins: one and many, each as a short notice and as a sentence. The caller makes
// two choices, and the test for exactly one coin must be the same in both.
inline constexpr const char* Combat_1Coin = "Combat_1Coin";
inline constexpr const char* Combat_XCoins = "Combat_XCoins";
inline constexpr const char* Combat_YouPickedUp1Coin = "Combat_YouPickedUp1Coin";
inline constexpr const char* Combat_YouPickedUpXCoins = "Combat_YouPickedUpXCoins";
// Globe and heart are told apart, as in the punishments that remove them.
// Combat_YouRecoveredXHealthFromDrinkingHealthPotion is the third source and stands at the end of
// the group.
inline constexpr const char* Combat_YouPickedUpHealthGlobeAndRecoveredXHealth =
    "Combat_YouPickedUpHealthGlobeAndRecoveredXHealth";
// Full health is stated in words, so there is no X here; the name of the healer is the only mark.
inline constexpr const char* Combat_CharacterNameRestoredYouToFullHealth =
    "Combat_CharacterNameRestoredYouToFullHealth";
inline constexpr const char* Combat_YouPickedUpHeartAndRecoveredXHealth =
    "Combat_YouPickedUpHeartAndRecoveredXHealth";
// The short notice and the sentence for a key that is picked up. Using it on a door is the first
// entry of this group.
inline constexpr const char* Combat_Key = "Combat_Key";
inline constexpr const char* Combat_YouPickedUpAKey = "Combat_YouPickedUpAKey";
inline constexpr const char* Combat_YouActivatedTheElevator = "Combat_YouActivatedTheElevator";
// Setting off the trap and being hurt by its cloud are two events with a key each. The damage from
// the Hydra's pool has a separate text between them.
inline constexpr const char* Combat_YouTriggeredAnAcidCloudTrap =
    "Combat_YouTriggeredAnAcidCloudTrap";
inline constexpr const char* Combat_HydraCesspoolCorrodedYouForXDamage =
    "Combat_HydraCesspoolCorrodedYouForXDamage";
inline constexpr const char* Combat_AcidCloudCorrodedYouForXDamage =
    "Combat_AcidCloudCorrodedYouForXDamage";
inline constexpr const char* Combat_YouBecameStunned = "Combat_YouBecameStunned";
inline constexpr const char* Combat_YourStunWoreOff = "Combat_YourStunWoreOff";
// The buzzsaw has its pair the other way round from the earlier attacks: the hit first and the
// block second. Read the names and not the position.
inline constexpr const char* Combat_ZaerieBuzzsawCutYouForXDamage =
    "Combat_ZaerieBuzzsawCutYouForXDamage";
inline constexpr const char* Combat_YourShieldBlockedZaerieBuzzsaw =
    "Combat_YourShieldBlockedZaerieBuzzsaw";
inline constexpr const char* Combat_YouRecoveredXHealthFromDrinkingHealthPotion =
    "Combat_YouRecoveredXHealthFromDrinkingHealthPotion";

// The tutorial has a separate wording for each way of playing, so most steps exist several times.
// The start and the closing lines are worded without any device.
inline constexpr const char* Tutorial_WelcomeToAshcrondel = "Tutorial_WelcomeToAshcrondel";
// Rolling the thumb, and tapping in the next step, mark the version for a touchscreen. The
// versions for thumbstick and keys follow after the line on repeated jumps.
inline constexpr const char* Tutorial_ToMoveRollYourLeftThumbSideToSide =
    "Tutorial_ToMoveRollYourLeftThumbSideToSide";
inline constexpr const char* Tutorial_ToJumpTapJump = "Tutorial_ToJumpTapJump";
// Names no input at all, and so can serve every version of the tutorial.
inline constexpr const char* Tutorial_YouCanJumpRepeatedlyInMidAir =
    "Tutorial_YouCanJumpRepeatedlyInMidAir";
// Thumbstick here, left and right keys in the next one. Jumping has only one further form, with
// Press, which fits both.
inline constexpr const char* Tutorial_ToMoveMoveTheLeftThumbstickLeftAndRight =
    "Tutorial_ToMoveMoveTheLeftThumbstickLeftAndRight";
inline constexpr const char* Tutorial_ToMovePressLeftAndRight = "Tutorial_ToMovePressLeftAndRight";
inline constexpr const char* Tutorial_ToJumpPressJump = "Tutorial_ToJumpPressJump";
inline constexpr const char* Tutorial_BlockingEnemyAttacksIsImportant =
    "Tutorial_BlockingEnemyAttacksIsImportant";
// On a touchscreen the shield is switched on and off, while the later keys say Hold. The two texts
// describe different behaviour and not only different buttons.
inline constexpr const char* Tutorial_ToToggleYourShieldTapTheShieldButtonArea =
    "Tutorial_ToToggleYourShieldTapTheShieldButtonArea";
// Starts with Lastly, as do three more keys below. Each ends one version of the tutorial, so a
// step added after it would make the wording wrong.
inline constexpr const char* Tutorial_LastlyToAttackOrUseAnItemTapAttack =
    "Tutorial_LastlyToAttackOrUseAnItemTapAttack";
inline constexpr const char* Tutorial_ToBlockHoldBlock = "Tutorial_ToBlockHoldBlock";
inline constexpr const char* Tutorial_ToAttackOrUseAnItemPressAttack =
    "Tutorial_ToAttackOrUseAnItemPressAttack";
// The Wii U has its own sentence because of its Control Pad; apart from that ending the key is the
// same as the next one.
inline constexpr const char* Tutorial_ToQuicklySwitchPressUpAndDown_WiiUControlPad =
    "Tutorial_ToQuicklySwitchPressUpAndDown_WiiUControlPad";
inline constexpr const char* Tutorial_ToQuicklySwitchPressUpAndDown =
    "Tutorial_ToQuicklySwitchPressUpAndDown";
inline constexpr const char* Tutorial_WiiU_SelectButton = "Tutorial_WiiU_SelectButton";
// The inventory step exists with and without Lastly. Which one fits depends on whether the step
// for the weapon wheel still follows.
inline constexpr const char* Tutorial_ToViewYourEntireInventoryPressInventory =
    "Tutorial_ToViewYourEntireInventoryPressInventory";
inline constexpr const char* Tutorial_LastlyToAccessYourWeaponWheelHoldButton =
    "Tutorial_LastlyToAccessYourWeaponWheelHoldButton";
inline constexpr const char* Tutorial_LastlyToViewYourEntireInventoryPressInventory =
    "Tutorial_LastlyToViewYourEntireInventoryPressInventory";
// The last version offers a mouse button as a second way: right click to block, left click to
// attack, the wheel to switch, and the middle button for the weapon wheel.
inline constexpr const char* Tutorial_ToBlockHoldBlockOrHoldRightClick =
    "Tutorial_ToBlockHoldBlockOrHoldRightClick";
inline constexpr const char* Tutorial_ToAttackOrUseItemPressAttackOrLeftClick =
    "Tutorial_ToAttackOrUseItemPressAttackOrLeftClick";
inline constexpr const char* Tutorial_ToSwitchPressUpDownOrScrollYourMousewheel =
    "Tutorial_ToSwitchPressUpDownOrScrollYourMousewheel";
inline constexpr const char* Tutorial_LastlyToAccessWeaponWheelHoldButtonOrMiddleMouse =
    "Tutorial_LastlyToAccessWeaponWheelHoldButtonOrMiddleMouse";
// The two closing lines. They name no device and can end any version.
inline constexpr const char* Tutorial_GreatYoureAllSet = "Tutorial_GreatYoureAllSet";
inline constexpr const char* Tutorial_GoodLuck = "Tutorial_GoodLuck";

// Names for inputs that cannot be shown as one letter. Despite the prefix the group also holds
// gamepad buttons and mouse inputs, so it must not be taken as a list of keys on a keyboard.
inline constexpr const char* Keyboard_UpArrow = "Keyboard_UpArrow";
inline constexpr const char* Keyboard_DownArrow = "Keyboard_DownArrow";
inline constexpr const char* Keyboard_LeftArrow = "Keyboard_LeftArrow";
inline constexpr const char* Keyboard_RightArrow = "Keyboard_RightArrow";
inline constexpr const char* Keyboard_LeftShift = "Keyboard_LeftShift";
// The text for an action without an input. It stands in the middle of the list but is no input
// itself.
inline constexpr const char* Keyboard_NotAssigned = "Keyboard_NotAssigned";
inline constexpr const char* Keyboard_Tilde = "Keyboard_Tilde";
inline constexpr const char* Keyboard_Select = "Keyboard_Select";
inline constexpr const char* Keyboard_Back = "Keyboard_Back";
// Cross, circle, square and triangle are the face buttons of a PlayStation pad. No such names for
// the letters of an Xbox pad are listed.
inline constexpr const char* Keyboard_Cross = "Keyboard_Cross";
inline constexpr const char* Keyboard_Circle = "Keyboard_Circle";
inline constexpr const char* Keyboard_Square = "Keyboard_Square";
inline constexpr const char* Keyboard_Triangle = "Keyboard_Triangle";
// Bumper and trigger each exist for left and right. They are followed by the mouse buttons, and
// the wheel counts as three inputs: up, down and pressed.
inline constexpr const char* Keyboard_LeftBumper = "Keyboard_LeftBumper";
inline constexpr const char* Keyboard_LeftTrigger = "Keyboard_LeftTrigger";
inline constexpr const char* Keyboard_RightBumper = "Keyboard_RightBumper";
inline constexpr const char* Keyboard_RightTrigger = "Keyboard_RightTrigger";
inline constexpr const char* Keyboard_LeftClick = "Keyboard_LeftClick";
inline constexpr const char* Keyboard_RightClick = "Keyboard_RightClick";
inline constexpr const char* Keyboard_MousewheelUp = "Keyboard_MousewheelUp";
inline constexpr const char* Keyboard_MousewheelDown = "Keyboard_MousewheelDown";
inline constexpr const char* Keyboard_MousewheelButton = "Keyboard_MousewheelButton";
// Repeats EditControls_ResetToDefaults, which has its own text. Neither is an input, so it has to
// be left out like Keyboard_NotAssigned.
inline constexpr const char* Keyboard_ResetToDefaults = "Keyboard_ResetToDefaults";
inline constexpr const char* Keyboard_Space = "Keyboard_Space";

// Two short notices and two sentences for the same two states. The prompts that lead to them are
// Hero_DisableVSync and Hero_EnableVSync, in the opposite order.
inline constexpr const char* VSync_VSyncEnabled = "VSync_VSyncEnabled";
inline constexpr const char* VSync_VSyncDisabled = "VSync_VSyncDisabled";
inline constexpr const char* VSync_YouDisabledVerticalSync = "VSync_YouDisabledVerticalSync";
inline constexpr const char* VSync_YouEnabledVerticalSync = "VSync_YouEnabledVerticalSync";

// One duration for all six shrines, fixed at 60 seconds in the name. A shrine with another
// duration could not share it.
inline constexpr const char* Shrine_Lasts60Seconds = "Shrine_Lasts60Seconds";
// Each shrine has a _Name and a _Description, where achievements, challenges and tips use _Title.
// There are six pairs, down to fire.
inline constexpr const char* Shrine_Power_Name = "Shrine_Power_Name";
inline constexpr const char* Shrine_Power_Description = "Shrine_Power_Description";
inline constexpr const char* Shrine_Swiftness_Name = "Shrine_Swiftness_Name";
inline constexpr const char* Shrine_Swiftness_Description = "Shrine_Swiftness_Description";
inline constexpr const char* Shrine_Wealth_Name = "Shrine_Wealth_Name";
inline constexpr const char* Shrine_Wealth_Description = "Shrine_Wealth_Description";
// Called Regen here but HealthRegen in the ShrineExclaim_ group, and that group has DoubleDamage
// but no Power. Only swiftness, wealth, chilling and fire are spelled alike in both.
inline constexpr const char* Shrine_Regen_Name = "Shrine_Regen_Name";
inline constexpr const char* Shrine_Regen_Description = "Shrine_Regen_Description";
inline constexpr const char* Shrine_Chilling_Name = "Shrine_Chilling_Name";
inline constexpr const char* Shrine_Chilling_Description = "Shrine_Chilling_Description";
inline constexpr const char* Shrine_Fire_Name = "Shrine_Fire_Name";
inline constexpr const char* Shrine_Fire_Description = "Shrine_Fire_Description";

// Twelve actions that can be assigned, down to EditControls_DevConsole. The remaining keys are
// instructions for the page, so a list of actions has to stop there.
inline constexpr const char* EditControls_MoveLeft = "EditControls_MoveLeft";
inline constexpr const char* EditControls_MoveRight = "EditControls_MoveRight";
inline constexpr const char* EditControls_Interact = "EditControls_Interact";
inline constexpr const char* EditControls_Jump = "EditControls_Jump";
// One action with two uses: it attacks or consumes, depending on the item. The touchscreen has a
// key for each of them instead.
inline constexpr const char* EditControls_AttackConsume = "EditControls_AttackConsume";
inline constexpr const char* EditControls_ShieldBlock = "EditControls_ShieldBlock";
inline constexpr const char* EditControls_NextWeaponItem = "EditControls_NextWeaponItem";
inline constexpr const char* EditControls_PreviousWeaponItem = "EditControls_PreviousWeaponItem";
inline constexpr const char* EditControls_ShowInventory = "EditControls_ShowInventory";
inline constexpr const char* EditControls_CombatEventLog = "EditControls_CombatEventLog";
inline constexpr const char* EditControls_WeaponWheel = "EditControls_WeaponWheel";
inline constexpr const char* EditControls_DevConsole = "EditControls_DevConsole";
inline constexpr const char* EditControls_ResetToDefaults = "EditControls_ResetToDefaults";
// Changing and clearing an assignment have their own instructions, and both mention a key to
// press. That key is not fixed in the text's name.
inline constexpr const char* EditControls_ToChangeAnActionPressKey =
    "EditControls_ToChangeAnActionPressKey";
inline constexpr const char* EditControls_ToUnassignAnActionPressKey =
    "EditControls_ToUnassignAnActionPressKey";
// PlayerName here and PlayerX in the other headings for editing controls: this one speaks of a
// name and the others of a number.
inline constexpr const char* EditControls_EditControlsForPlayerName =
    "EditControls_EditControlsForPlayerName";
// Key and button are told apart, for the keyboard and for a gamepad. The caller has to know which
// of them the player is using.
inline constexpr const char* EditControls_PressAnyKey = "EditControls_PressAnyKey";
inline constexpr const char* EditControls_PressAnyButton = "EditControls_PressAnyButton";

// Warnings about players and about the connection to Steam. For low health there are two forms,
// one addressed to the player and one that names a player, as is needed when several share a
// screen.
inline constexpr const char* Warning_PlayerNameHasFallen = "Warning_PlayerNameHasFallen";
inline constexpr const char* Warning_YourHealthIsLow = "Warning_YourHealthIsLow";
inline constexpr const char* Warning_PlayerNameHealthIsLow = "Warning_PlayerNameHealthIsLow";
// Three parts of one message: the state, its result and the advice. Each is looked up by itself,
// and the menus have a shorter error of their own.
inline constexpr const char* Warning_NotConnectedToSteam = "Warning_NotConnectedToSteam";
inline constexpr const char* Warning_AchievementsWillNotBeSaved =
    "Warning_AchievementsWillNotBeSaved";
inline constexpr const char* Warning_TryRestartingSteam = "Warning_TryRestartingSteam";
inline constexpr const char* Warning_VerifyingIntegrity = "Warning_VerifyingIntegrity";

// Assigning an item has a general form with ItemName and a separate one for Mr Bigguns. The result
// is reported by one key for all, with X for the slot.
inline constexpr const char* WeaponWheel_AssignYourItemNameToASlot =
    "WeaponWheel_AssignYourItemNameToASlot";
inline constexpr const char* WeaponWheel_AssignMrBiggunsToASlot =
    "WeaponWheel_AssignMrBiggunsToASlot";
inline constexpr const char* WeaponWheel_ItemNameAssignedToSlotX =
    "WeaponWheel_ItemNameAssignedToSlotX";
// The same explanation in five versions, one for each way of playing. Their names end in the
// device and not in a style such as _Caps.
inline constexpr const char* WeaponWheel_NormalModeText_WiiU = "WeaponWheel_NormalModeText_WiiU";
inline constexpr const char* WeaponWheel_NormalModeText_TouchInput =
    "WeaponWheel_NormalModeText_TouchInput";
inline constexpr const char* WeaponWheel_NormalModeText_Keyboard =
    "WeaponWheel_NormalModeText_Keyboard";
inline constexpr const char* WeaponWheel_NormalModeText_Controller =
    "WeaponWheel_NormalModeText_Controller";
// A second keyboard version for a device that also has a touchscreen, and not a mere continuation
// of the keyboard text above. The caller must test for both together before it chooses.
inline constexpr const char* WeaponWheel_NormalModeText_Keyboard_Touchscreen =
    "WeaponWheel_NormalModeText_Keyboard_Touchscreen";

// Labels for buttons on the screen. Closing comes with and without resuming, so the text must
// agree with what the button does.
inline constexpr const char* Touchscreen_CloseAndResume = "Touchscreen_CloseAndResume";
inline constexpr const char* Touchscreen_Close = "Touchscreen_Close";
inline constexpr const char* Touchscreen_Back = "Touchscreen_Back";
inline constexpr const char* Touchscreen_Consume = "Touchscreen_Consume";
inline constexpr const char* Touchscreen_Attack = "Touchscreen_Attack";
// The shield has one button and two labels, since a tap switches it. The label names the next
// action and not the present state.
inline constexpr const char* Touchscreen_LowerShield = "Touchscreen_LowerShield";
inline constexpr const char* Touchscreen_RaiseShield = "Touchscreen_RaiseShield";
inline constexpr const char* Touchscreen_Jump = "Touchscreen_Jump";
inline constexpr const char* Touchscreen_Interact = "Touchscreen_Interact";
// The page for moving the buttons changes between testing and repositioning. Each label names the
// state to which it leads.
inline constexpr const char* Touchscreen_UnpauseAndTest = "Touchscreen_UnpauseAndTest";
inline constexpr const char* Touchscreen_PauseAndReposition = "Touchscreen_PauseAndReposition";
inline constexpr const char* Touchscreen_Apply = "Touchscreen_Apply";
inline constexpr const char* Touchscreen_ReturnHome = "Touchscreen_ReturnHome";
inline constexpr const char* Touchscreen_QuickRestart = "Touchscreen_QuickRestart";

// The title of the page and nine columns or rows for it. Seven of these names return in the
// YouHaveDied_ group; CoinsLeftover and DateAchieved do not.
inline constexpr const char* HighScores_HighScores = "HighScores_HighScores";
inline constexpr const char* HighScores_KittensSacrificed = "HighScores_KittensSacrificed";
inline constexpr const char* HighScores_RoomsCleared = "HighScores_RoomsCleared";
inline constexpr const char* HighScores_TimePlayed = "HighScores_TimePlayed";
inline constexpr const char* HighScores_EnemiesSlain = "HighScores_EnemiesSlain";
inline constexpr const char* HighScores_SoulsAcquired = "HighScores_SoulsAcquired";
inline constexpr const char* HighScores_CoinsLeftover = "HighScores_CoinsLeftover";
inline constexpr const char* HighScores_EventsCompleted = "HighScores_EventsCompleted";
inline constexpr const char* HighScores_PunishmentsActivated = "HighScores_PunishmentsActivated";
inline constexpr const char* HighScores_DateAchieved = "HighScores_DateAchieved";

// The twelve months in calendar order. They are separate constants, so a month number has to be
// turned into one of them by the caller, with care over whether the count starts at 0 or 1.
inline constexpr const char* Date_Jan = "Date_Jan";
inline constexpr const char* Date_Feb = "Date_Feb";
inline constexpr const char* Date_Mar = "Date_Mar";
inline constexpr const char* Date_Apr = "Date_Apr";
// May is the same at full length, but the other names are cut to three letters; all twelve keys
// have the same length.
inline constexpr const char* Date_May = "Date_May";
inline constexpr const char* Date_Jun = "Date_Jun";
inline constexpr const char* Date_Jul = "Date_Jul";
inline constexpr const char* Date_Aug = "Date_Aug";
inline constexpr const char* Date_Sep = "Date_Sep";
inline constexpr const char* Date_Oct = "Date_Oct";
inline constexpr const char* Date_Nov = "Date_Nov";
inline constexpr const char* Date_Dec = "Date_Dec";

// Headings for the two kinds of shared play, followed by the texts used while they are set up. The
// menu entries that lead here are in the MassiveGui_ group.
inline constexpr const char* LocalCoop_AshcrondelLocalCoopSetup =
    "LocalCoop_AshcrondelLocalCoopSetup";
inline constexpr const char* LocalCoop_AshcrondelKeyboardCoopSetup =
    "LocalCoop_AshcrondelKeyboardCoopSetup";
inline constexpr const char* LocalCoop_ReturningToTheDungeon = "LocalCoop_ReturningToTheDungeon";
// The colon leads to a number or a list of the pads found. With none found, the warning after it
// is a key of its own.
inline constexpr const char* LocalCoop_GamepadsDetected_Colon = "LocalCoop_GamepadsDetected_Colon";
inline constexpr const char* LocalCoop_WarningNoGamepadsDetected =
    "LocalCoop_WarningNoGamepadsDetected";
// The numbers are spelled out and start at two, since one player needs no shared game. There is no
// entry for one, so a count must be checked before it is turned into a key.
inline constexpr const char* LocalCoop_NumberOfPlayers_Two = "LocalCoop_NumberOfPlayers_Two";
inline constexpr const char* LocalCoop_NumberOfPlayers_Three = "LocalCoop_NumberOfPlayers_Three";
inline constexpr const char* LocalCoop_NumberOfPlayers_Four = "LocalCoop_NumberOfPlayers_Four";
// Seven device names for the setup, three of them for Nintendo systems. Keyboard alone and
// keyboard with mouse are told apart here.
inline constexpr const char* LocalCoop_WiiUGamepad = "LocalCoop_WiiUGamepad";
inline constexpr const char* LocalCoop_WiiClassicController = "LocalCoop_WiiClassicController";
inline constexpr const char* LocalCoop_WiiUProController = "LocalCoop_WiiUProController";
inline constexpr const char* LocalCoop_PlayStationGamepad = "LocalCoop_PlayStationGamepad";
inline constexpr const char* LocalCoop_XboxGamepad = "LocalCoop_XboxGamepad";
inline constexpr const char* LocalCoop_KeyboardAndMouse = "LocalCoop_KeyboardAndMouse";
inline constexpr const char* LocalCoop_Keyboard = "LocalCoop_Keyboard";
inline constexpr const char* LocalCoop_HowManyPlayers = "LocalCoop_HowManyPlayers";
// PlayerX and Name are joined in this key: X marks the number, and the name is what is asked for.
// In LocalCoop_PlayerXNameChooseYourInputType the name is already known.
inline constexpr const char* LocalCoop_PleaseEnterPlayerXName = "LocalCoop_PleaseEnterPlayerXName";
inline constexpr const char* LocalCoop_PlayerX = "LocalCoop_PlayerX";
inline constexpr const char* LocalCoop_PlayerXNameChooseYourInputType =
    "LocalCoop_PlayerXNameChooseYourInputType";
inline constexpr const char* LocalCoop_PlayerXNamePleasePress = "LocalCoop_PlayerXNamePleasePress";
inline constexpr const char* LocalCoop_Loading_Dots = "LocalCoop_Loading_Dots";

// The title and the summary at the end of a run. Its seven figures also appear in the HighScores_
// group, with texts of their own, so a change of label has to be made twice.
inline constexpr const char* YouHaveDied_YouHaveDied = "YouHaveDied_YouHaveDied";
inline constexpr const char* YouHaveDied_RoomsCleared = "YouHaveDied_RoomsCleared";
inline constexpr const char* YouHaveDied_SoulsAcquired = "YouHaveDied_SoulsAcquired";
inline constexpr const char* YouHaveDied_EnemiesSlain = "YouHaveDied_EnemiesSlain";
inline constexpr const char* YouHaveDied_EventsCompleted = "YouHaveDied_EventsCompleted";
inline constexpr const char* YouHaveDied_TimePlayed = "YouHaveDied_TimePlayed";
inline constexpr const char* YouHaveDied_KittensSacrificed = "YouHaveDied_KittensSacrificed";
inline constexpr const char* YouHaveDied_PunishmentsActivated = "YouHaveDied_PunishmentsActivated";
// One sentence for both choices: a key for the quick restart, and anything else. The name of the
// key is not part of the ID.
inline constexpr const char* YouHaveDied_PressKeyForQuickRestartOrAnythingElse =
    "YouHaveDied_PressKeyForQuickRestartOrAnythingElse";
// Minute and second each have a singular and a plural. The caller tests the two numbers
// separately: 1 minute and 30 seconds takes YouHaveDied_Minute and YouHaveDied_Seconds.
inline constexpr const char* YouHaveDied_Minute = "YouHaveDied_Minute";
inline constexpr const char* YouHaveDied_Minutes = "YouHaveDied_Minutes";
inline constexpr const char* YouHaveDied_Second = "YouHaveDied_Second";
inline constexpr const char* YouHaveDied_Seconds = "YouHaveDied_Seconds";

// Lines of a character who reports on new versions. Some suppose that a newer one is known, and
// others that the news cannot be fetched or that there is none.
inline constexpr const char* Vuvozized_ANewVersionIsAvailable = "Vuvozized_ANewVersionIsAvailable";
inline constexpr const char* Vuvozized_ButDontTellHerThat = "Vuvozized_ButDontTellHerThat";
// Two versions are spoken of: the one in use here and the released one in the next key. Both are
// marked by X, so the right number has to go to each.
inline constexpr const char* Vuvozized_YoureUsingVersionX = "Vuvozized_YoureUsingVersionX";
inline constexpr const char* Vuvozized_VersionXHasBeenReleased =
    "Vuvozized_VersionXHasBeenReleased";
inline constexpr const char* Vuvozized_AnywayPleaseVisit = "Vuvozized_AnywayPleaseVisit";
inline constexpr const char* Vuvozized_IWishThisDungeon = "Vuvozized_IWishThisDungeon";
// Speaks of poor reception, for the case in which no answer was received. The two lines after it
// belong to a feed that could be read.
inline constexpr const char* Vuvozized_CellularReceptionIsntGreat =
    "Vuvozized_CellularReceptionIsntGreat";
inline constexpr const char* Vuvozized_AccordingToMyFeed = "Vuvozized_AccordingToMyFeed";
inline constexpr const char* Vuvozized_IWillLetYouKnow = "Vuvozized_IWillLetYouKnow";

// From here on there are 36 tips, each with a _Title and a _Description. The pairs have no
// numbers, so a random tip needs a list kept elsewhere, and a new pair is not shown until it is
// added there.
inline constexpr const char* Tip_Bloat_Title = "Tip_Bloat_Title";
inline constexpr const char* Tip_Bloat_Description = "Tip_Bloat_Description";
inline constexpr const char* Tip_Feeler_Title = "Tip_Feeler_Title";
inline constexpr const char* Tip_Feeler_Description = "Tip_Feeler_Description";
inline constexpr const char* Tip_SpikedClub_Title = "Tip_SpikedClub_Title";
inline constexpr const char* Tip_SpikedClub_Description = "Tip_SpikedClub_Description";
inline constexpr const char* Tip_AutoEquip_Title = "Tip_AutoEquip_Title";
inline constexpr const char* Tip_AutoEquip_Description = "Tip_AutoEquip_Description";
inline constexpr const char* Tip_WeaponWheel_Title = "Tip_WeaponWheel_Title";
inline constexpr const char* Tip_WeaponWheel_Description = "Tip_WeaponWheel_Description";
inline constexpr const char* Tip_Decals_Title = "Tip_Decals_Title";
inline constexpr const char* Tip_Decals_Description = "Tip_Decals_Description";
inline constexpr const char* Tip_Dungeon_Title = "Tip_Dungeon_Title";
inline constexpr const char* Tip_Dungeon_Description = "Tip_Dungeon_Description";
inline constexpr const char* Tip_Waypoint_Title = "Tip_Waypoint_Title";
inline constexpr const char* Tip_Waypoint_Description = "Tip_Waypoint_Description";
// Names rarities in the plural, as other general tips do for souls, elites, kittens and
// punishments. The single names are in the Rarity_ group.
inline constexpr const char* Tip_ItemRarities_Title = "Tip_ItemRarities_Title";
inline constexpr const char* Tip_ItemRarities_Description = "Tip_ItemRarities_Description";
inline constexpr const char* Tip_Axe_Title = "Tip_Axe_Title";
inline constexpr const char* Tip_Axe_Description = "Tip_Axe_Description";
inline constexpr const char* Tip_EmeraldDagger_Title = "Tip_EmeraldDagger_Title";
inline constexpr const char* Tip_EmeraldDagger_Description = "Tip_EmeraldDagger_Description";
inline constexpr const char* Tip_Flamethrower_Title = "Tip_Flamethrower_Title";
inline constexpr const char* Tip_Flamethrower_Description = "Tip_Flamethrower_Description";
// Grenades in the plural, as in the numbered weapon names, but not as in the challenge. The other
// weapon tips use the same word as the challenges do.
inline constexpr const char* Tip_Grenades_Title = "Tip_Grenades_Title";
inline constexpr const char* Tip_Grenades_Description = "Tip_Grenades_Description";
inline constexpr const char* Tip_IceWand_Title = "Tip_IceWand_Title";
inline constexpr const char* Tip_IceWand_Description = "Tip_IceWand_Description";
inline constexpr const char* Tip_Katana_Title = "Tip_Katana_Title";
inline constexpr const char* Tip_Katana_Description = "Tip_Katana_Description";
inline constexpr const char* Tip_RocketLauncher_Title = "Tip_RocketLauncher_Title";
inline constexpr const char* Tip_RocketLauncher_Description = "Tip_RocketLauncher_Description";
inline constexpr const char* Tip_Healing_Title = "Tip_Healing_Title";
inline constexpr const char* Tip_Healing_Description = "Tip_Healing_Description";
inline constexpr const char* Tip_Archer_Title = "Tip_Archer_Title";
inline constexpr const char* Tip_Archer_Description = "Tip_Archer_Description";
inline constexpr const char* Tip_Conductor_Title = "Tip_Conductor_Title";
inline constexpr const char* Tip_Conductor_Description = "Tip_Conductor_Description";
inline constexpr const char* Tip_FireMage_Title = "Tip_FireMage_Title";
inline constexpr const char* Tip_FireMage_Description = "Tip_FireMage_Description";
inline constexpr const char* Tip_FlailKnight_Title = "Tip_FlailKnight_Title";
inline constexpr const char* Tip_FlailKnight_Description = "Tip_FlailKnight_Description";
inline constexpr const char* Tip_Leaper_Title = "Tip_Leaper_Title";
inline constexpr const char* Tip_Leaper_Description = "Tip_Leaper_Description";
inline constexpr const char* Tip_Ogre_Title = "Tip_Ogre_Title";
inline constexpr const char* Tip_Ogre_Description = "Tip_Ogre_Description";
inline constexpr const char* Tip_Zaerie_Title = "Tip_Zaerie_Title";
inline constexpr const char* Tip_Zaerie_Description = "Tip_Zaerie_Description";
inline constexpr const char* Tip_Souls_Title = "Tip_Souls_Title";
inline constexpr const char* Tip_Souls_Description = "Tip_Souls_Description";
// One tip for shields and, next to it, one for the stuns of the Ogre. That enemy has two tips,
// since Tip_Ogre_Title stands a few lines above.
inline constexpr const char* Tip_Shield_Title = "Tip_Shield_Title";
inline constexpr const char* Tip_Shield_Description = "Tip_Shield_Description";
inline constexpr const char* Tip_OgreStuns_Title = "Tip_OgreStuns_Title";
inline constexpr const char* Tip_OgreStuns_Description = "Tip_OgreStuns_Description";
inline constexpr const char* Tip_Elites_Title = "Tip_Elites_Title";
inline constexpr const char* Tip_Elites_Description = "Tip_Elites_Description";
inline constexpr const char* Tip_Kittens_Title = "Tip_Kittens_Title";
inline constexpr const char* Tip_Kittens_Description = "Tip_Kittens_Description";
inline constexpr const char* Tip_Punishments_Title = "Tip_Punishments_Title";
inline constexpr const char* Tip_Punishments_Description = "Tip_Punishments_Description";
// CTF is the short form also used in the Apparition_ keys; the room itself is called
// Room_CaptureTheFlag.
inline constexpr const char* Tip_CTF_Title = "Tip_CTF_Title";
inline constexpr const char* Tip_CTF_Description = "Tip_CTF_Description";
inline constexpr const char* Tip_TimeFlux_Title = "Tip_TimeFlux_Title";
inline constexpr const char* Tip_TimeFlux_Description = "Tip_TimeFlux_Description";
inline constexpr const char* Tip_DoubleTrouble_Title = "Tip_DoubleTrouble_Title";
inline constexpr const char* Tip_DoubleTrouble_Description = "Tip_DoubleTrouble_Description";
inline constexpr const char* Tip_Didor_Title = "Tip_Didor_Title";
inline constexpr const char* Tip_Didor_Description = "Tip_Didor_Description";
// HydraLair is the name of the room and not of the enemy, whereas the tip on Didor uses the
// enemy's name although the room is Room_DidorHideout.
inline constexpr const char* Tip_HydraLair_Title = "Tip_HydraLair_Title";
inline constexpr const char* Tip_HydraLair_Description = "Tip_HydraLair_Description";
inline constexpr const char* Tip_AttackOfTheZaeries_Title = "Tip_AttackOfTheZaeries_Title";
inline constexpr const char* Tip_AttackOfTheZaeries_Description =
    "Tip_AttackOfTheZaeries_Description";

// One key for a destroyed head and one for the death of the whole Hydra. The first can occur
// before the second, so they must not be exchanged.
inline constexpr const char* Hydra_YouDestroyedHydraHead = "Hydra_YouDestroyedHydraHead";
inline constexpr const char* Hydra_TheHydraHasBeenSlain = "Hydra_TheHydraHasBeenSlain";
// The pair of blocked and hurt, kept here and not in the Combat_ group. The damage from the pool
// is with the others, as Combat_HydraCesspoolCorrodedYouForXDamage.
inline constexpr const char* Hydra_YourShieldBlockedHydraVomit =
    "Hydra_YourShieldBlockedHydraVomit";
inline constexpr const char* Hydra_HydraVomitSingedYouForXDamage =
    "Hydra_HydraVomitSingedYouForXDamage";

// The four directions of the pad. They have their own texts, apart from the arrow keys in the
// Keyboard_ group and the plain directions in the MassiveGui_ group.
inline constexpr const char* DPad_Up = "DPad_Up";
inline constexpr const char* DPad_Down = "DPad_Down";
inline constexpr const char* DPad_Left = "DPad_Left";
inline constexpr const char* DPad_Right = "DPad_Right";

// From here on most groups have only a few keys, often named after the feature that uses them.
// Look here too before adding a key to one of the large groups.
inline constexpr const char* Intermission_YourEnemiesGrowStronger =
    "Intermission_YourEnemiesGrowStronger";

// The message after use; the prompt before it is Hero_UseWaypoint.
inline constexpr const char* Waypoint_YouUsedAWaypoint = "Waypoint_YouUsedAWaypoint";

// The beginning and the end of one state. The first name leaves out what did the cloaking, so it
// reads as a sentence without a subject.
inline constexpr const char* Stealth_CloakedYouWithStealth = "Stealth_CloakedYouWithStealth";
inline constexpr const char* Stealth_YourStealthWoreOff = "Stealth_YourStealthWoreOff";

// A log text for the trait whose value is announced by Passive_YourHealthOnKillIsNowX. This one
// names no amount.
inline constexpr const char* HealthOnKill_PassiveLetYouRecoverHealth =
    "HealthOnKill_PassiveLetYouRecoverHealth";

inline constexpr const char* SavedGame_Loaded = "SavedGame_Loaded";

// The amount is marked by X, as in the Combat_ group, though the key is kept under the name of the
// trait.
inline constexpr const char* HealthRegen_YouRegeneratedXHealth =
    "HealthRegen_YouRegeneratedXHealth";

// This weapon's hit has a key of its own, next to the general forms in the Combat_ group, because
// it speaks of chilling.
inline constexpr const char* IceWand_YourIceWandChilledMonsterNameForXDamage =
    "IceWand_YourIceWandChilledMonsterNameForXDamage";

// Blocked and hurt again, for Didor. The effect of the swapper orb is not here but in the Combat_
// group.
inline constexpr const char* Didor_YourShieldBlockedDidorGlowball =
    "Didor_YourShieldBlockedDidorGlowball";
inline constexpr const char* Didor_DidorGlowballJazzedYouForXDamage =
    "Didor_DidorGlowballJazzedYouForXDamage";

// Here the hit comes before the block, the reverse of the two keys for Didor just above.
inline constexpr const char* MrBigguns_PointySpikeThwackedYou = "MrBigguns_PointySpikeThwackedYou";
inline constexpr const char* MrBigguns_ShieldBlockedPointySpike =
    "MrBigguns_ShieldBlockedPointySpike";
// The same sound as in the cutscenes under a key for use outside them. The texts are independent.
inline constexpr const char* MrBigguns_Meow = "MrBigguns_Meow";
// The 99 is part of the name. Ashcrondel_PlentyOfKeys is the similar remark by another character.
inline constexpr const char* MrBigguns_99Keys = "MrBigguns_99Keys";

// Six exclamations, one for each shrine. Two of them, HealthRegen and DoubleDamage, are named
// after the effect, so they cannot be reached by putting the name from the Shrine_ group behind
// the prefix.
inline constexpr const char* ShrineExclaim_HealthRegen = "ShrineExclaim_HealthRegen";
inline constexpr const char* ShrineExclaim_DoubleDamage = "ShrineExclaim_DoubleDamage";
inline constexpr const char* ShrineExclaim_Swiftness = "ShrineExclaim_Swiftness";
inline constexpr const char* ShrineExclaim_Wealth = "ShrineExclaim_Wealth";
inline constexpr const char* ShrineExclaim_Chilling = "ShrineExclaim_Chilling";
inline constexpr const char* ShrineExclaim_Fire = "ShrineExclaim_Fire";

// A hit on a boss by this weapon. Ordinary monsters have
// Combat_YourRocketLauncherHitMonsterForXDamage.
inline constexpr const char* RocketLauncher_PummeledBossForXDamage =
    "RocketLauncher_PummeledBossForXDamage";

// A second group for this character beside the Ashcrondel_ and Cutscene_Ashcrondel_ ones. All
// three have to be searched for a line of hers.
inline constexpr const char* LadyAshcrondel_ThankYouHero = "LadyAshcrondel_ThankYouHero";
inline constexpr const char* LadyAshcrondel_HeDoesntUsually = "LadyAshcrondel_HeDoesntUsually";
inline constexpr const char* LadyAshcrondel_CatsHaveMultipleLives =
    "LadyAshcrondel_CatsHaveMultipleLives";
inline constexpr const char* LadyAshcrondel_ImReturningToTownNow =
    "LadyAshcrondel_ImReturningToTownNow";

// Says that choosing the language restarts the game at once, where the Language_ group speaks of
// applying and restarting. The two describe different ways of changing it.
inline constexpr const char* Note_SelectingThisLanguageWillRestartAshcrondel =
    "Note_SelectingThisLanguageWillRestartAshcrondel";

// The state during and after saving. SavedGame_Loaded, the counterpart for loading, is a group of
// its own.
inline constexpr const char* Saving_SavingData = "Saving_SavingData";
inline constexpr const char* Saving_DataSaved = "Saving_DataSaved";

// Labels of the setup page, under another prefix than the LocalCoop_ texts shown on it.
// MobileCoop_EditName is a further key for the same action.
inline constexpr const char* LocalCoopSetup_EditName = "LocalCoopSetup_EditName";
inline constexpr const char* LocalCoopSetup_Continue = "LocalCoopSetup_Continue";

// Three parts of one message about the Wii U GamePad: the state, the request and the choice to go
// on or back.
inline constexpr const char* WiiU_GamePadAppearsDisconnected = "WiiU_GamePadAppearsDisconnected";
inline constexpr const char* WiiU_PleaseReconnectGamePad = "WiiU_PleaseReconnectGamePad";
inline constexpr const char* WiiU_PressConfirmOrGoBack = "WiiU_PressConfirmOrGoBack";

// No group in front, and the plain form stands apart from it below, as LockCursorToWindow. The
// same holds for ToggleCursorLock_Caps.
inline constexpr const char* LockCursorToWindow_Caps = "LockCursorToWindow_Caps";

inline constexpr const char* ToggleCursorLock_Caps = "ToggleCursorLock_Caps";

// The message for a touchscreen in a shared game, followed by its two answers. The answers are
// opposites, so the caller must bind each label to the right action.
inline constexpr const char* MobileCoop_TouchscreenIsForSingleplayer =
    "MobileCoop_TouchscreenIsForSingleplayer";
inline constexpr const char* MobileCoop_ExitToSingleplayer = "MobileCoop_ExitToSingleplayer";
inline constexpr const char* MobileCoop_StayInLocalCoop = "MobileCoop_StayInLocalCoop";
// A short label and its explanation, the latter ending in _Description as in the paired groups,
// though the label here has no _Title.
inline constexpr const char* MobileCoop_EditName = "MobileCoop_EditName";
inline constexpr const char* MobileCoop_EditName_Description = "MobileCoop_EditName_Description";

// The remaining names have no group at all. Inside game::StringID they do not clash with other
// code, but a using directive for this namespace would bring in words as common as Resume.
inline constexpr const char* LockCursorToWindow = "LockCursorToWindow";
inline constexpr const char* ToggleCursorLock = "ToggleCursorLock";
inline constexpr const char* ReturnToJump = "ReturnToJump";
// The MFi texts cover different cases: two controllers are required, one is required, none is
// connected yet, and one has been lost. The wording fits only its own case.
inline constexpr const char* TwoMFiControllersAreRequired = "TwoMFiControllersAreRequired";
// A label and the sentence that goes with it. The touchscreen has its own text,
// Touchscreen_CloseAndResume.
inline constexpr const char* Resume = "Resume";
inline constexpr const char* ResumeTheGame = "ResumeTheGame";
inline constexpr const char* AshcrondelRequiresMFiControllerToPlay =
    "AshcrondelRequiresMFiControllerToPlay";
// Connect here and reconnect in the last key: this one is for a controller that was never there,
// the other for one that has been disconnected.
inline constexpr const char* PleaseConnectAnMFiControllerToContinue =
    "PleaseConnectAnMFiControllerToContinue";
inline constexpr const char* AnMFiControllerHasBeenDisconnected =
    "AnMFiControllerHasBeenDisconnected";
inline constexpr const char* PleaseReconnectYourMFiControllerToContinue =
    "PleaseReconnectYourMFiControllerToContinue";

}  // namespace game::StringID
