// The hero's interactions: the prompt shown while a hero stands in an interactive trigger, and
// what pressing Interact does there, both read from one table of rows.
#include "game/core/hero/Hero.h"

#include <iterator>
#include <span>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/core/audio/Audiophile.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/core/hero/HeroLookups.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/hero/ReviveBar.h"
#include "game/core/hero/RevivingAHero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/VsyncTerminal.h"
#include "game/dungeon/ElevatorButtonPanel.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/FadeOutSpriteRenderer.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/ShrinePopUp.h"
#include "game/input/ControllerSetup.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/Vibrator.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/FlagBanner.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/progression/ChallengeKeeper.h"
#include "game/progression/LevelUpStatue.h"
#include "game/progression/LevelUpVial.h"
#include "game/progression/Merchant.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/Shrine.h"
#include "game/progression/ShrineStone.h"
#include "game/progression/TreasureChest.h"
#include "game/progression/TreasureChestPopUp.h"
#include "game/progression/TreasureChestState.h"
#include "game/story/CatLady.h"
#include "game/story/Conversation.h"
#include "game/story/FinaleCC.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/GoGetLaxativeFromTownCCTrigger.h"
#include "game/story/LilWizard.h"
#include "game/story/NPC.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"

namespace game {

using namespace hero_detail;

namespace {

// Interactive triggers live on this physics layer.
constexpr int kInteractiveLayerMask = layers::Mask(layers::kInteractive);
// Nothing is offered this long after arriving through a teleport pad.
constexpr float kWaypointArrivalGrace = 0.5f;
// Strength and length that Buzz() hands to the vibrator for a press.
constexpr float kBuzzIntensity = 0.4f;
constexpr float kBuzzSeconds = 0.1f;
// Seconds the glow of a chest takes to fade once its loot has been taken.
constexpr float kUnbossedGlowFadeSeconds = 1.5f;
// Room for the pad glyph drawn over the start of the line.
constexpr const char* kGlyphRoom = "      ";
// The pad's swirl, then the black fade (0.7 s) and the sequencer's creation delay (0.3 s).
constexpr float kWaypointSwitchDelay = Waypoint::swirlDuration + 0.7f + 0.3f;

// The rows keep string IDs and come here when a prompt is built, so the lookup runs at that moment
// and not when the static table is initialised.
std::string Text(const char* stringID) {
  return LanguageManager::GetString(stringID);
}

// The kitten basket asks this for its prompt and again on the press, so the two agree.
bool ChallengeIsActive() {
  return CurrentChallengeType() != ChallengeType::None;
}

// Prefers the hero's own sequencer and falls back to the shared one. Having neither counts as
// idle, so doors and pads are still offered then.
bool SequencerIsIdle(const Hero& hero) {
  const LevelCreator* sequencer =
      hero.levelCreator ? hero.levelCreator.get() : LevelCreator::GetLevelCreator();
  return !sequencer || sequencer->state == LevelCreatorState::Idle;
}

// A missing UI or town manager reads as "not caged", so the lock prompts still work without them.
bool LadyIsCaged(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->homeTownManager && ui->homeTownManager->ladyAIsCaged;
}

bool HeroHasLaxativeForCat(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->homeTownManager && ui->homeTownManager->heroHasLaxativeForBigguns;
}

// The trigger is expected to be a direct child of the fallen hero. Returns null when there is no
// parent or the parent carries no Hero, and callers must test for that.
Hero* FallenHeroOf(const engine::GameObject& trigger) {
  const engine::Transform* parent = trigger.transform()->parent();
  return parent ? parent->gameObject()->GetComponent<Hero>() : nullptr;
}

// Uses the hierarchy state, so a bar that is active itself but sits under an inactive parent
// counts as not shown.
bool ReviveBarShown(const Hero& hero) {
  return hero.reviveBar && hero.reviveBar->gameObject()->activeInHierarchy();
}

// TalkTo() asks this to decide whether a talk is recorded as the hero's current conversation.
// Without a sequencer, a container or a room component the answer is no.
bool InAttackOfTheZaeriesRoom(const Hero& hero) {
  const LevelCreator* sequencer = hero.levelCreator.get();
  if (!sequencer || !sequencer->currentLevelContainer) return false;
  const auto* room = sequencer->currentLevelContainer->GetComponent<LevelCreatorRoom>();
  return room && room->prefab == LevelCreatorRoomPrefab::AttackOfTheZaeries;
}

// Vials a punishment bars: the prompt says so, and a press is refused with a floating line.
struct BarredVial {
  LevelUpVialType type;
  // A pointer to the query and not its result, so the table can be constexpr while the punishments
  // are asked afresh on each check.
  bool (Punishments::*barred)() const;
  const char* promptID;
  const char* refusalID;
};

// clang-format off
constexpr BarredVial kBarredVials[] = {
    {LevelUpVialType::Mystery,     &Punishments::NoPurpleLevelUpVials, "Hero_PurpleVialsNotAllowed", "Hero_NoPurpleVialsAllowed"},
    {LevelUpVialType::AttackPower, &Punishments::NoGreenLevelUpVials,  "Hero_GreenVialsNotAllowed",  "Hero_NoGreenVialsAllowed"},
    {LevelUpVialType::MaxHealth,   &Punishments::NoRedLevelUpVials,    "Hero_RedVialsNotAllowed",    "Hero_NoRedVialsAllowed"},
};
// clang-format on

const BarredVial* BarredVialOf(const Hero& hero, LevelUpVialType type) {
  // No punishments means nothing is barred, and a vial type without a rule in the table is never
  // barred. The result points into the static table, so it stays valid after the call.
  const Punishments* punishments = RunPunishments(hero);
  if (!punishments) return nullptr;
  for (const BarredVial& rule : kBarredVials) {
    if (rule.type == type && (punishments->*rule.barred)()) return &rule;
  }
  return nullptr;
}

// The loot's name in its rarity's colour, as the prompt names it.
std::string ChestLootName(const engine::GameObject& loot) {
  // Equipment comes first because only it has a rarity to colour the name with. Other items give
  // their plain name, and an object that is neither gives its object name.
  if (const auto* attributes = loot.GetComponent<EquipmentAttributes>()) {
    return "<color=" + attributes->GetRarityHex() + ">" + attributes->GetFinalName() + "</color>";
  }
  const auto* item = loot.GetComponent<InventoryItem>();
  return item ? item->GetItemName() : loot.name();
}

}  // namespace

// What the prompt shows for the object the hero stands on.
struct Hero::InteractionPrompt {
  // Show also copies the line to the canvas text when there is a single hero, while ShowPromptOnly
  // fills just the hero's own box. Hide goes through HideInteractionPrompt(), HidePromptOnly
  // switches off the box alone, and Nothing leaves whatever is on screen untouched.
  enum class Kind { Show, ShowPromptOnly, Hide, HidePromptOnly, Nothing };
  Kind kind = Kind::Nothing;
  std::string text;
  // Short text for the box's canvas label. When empty, ApplyPrompt() uses "Hero_Interact" instead.
  std::string caption;
  // When false, both the key name and the blank room for the pad glyph are dropped from the line.
  bool withPrefix = true;
  bool hideGlyph = false;

  // Builds a Show prompt; callers that need another kind or a filled-in placeholder change the
  // returned copy.
  static InteractionPrompt Of(const char* textID, const char* captionID = nullptr) {
    InteractionPrompt p;
    p.kind = Kind::Show;
    p.text = Text(textID);
    if (captionID) p.caption = Text(captionID);
    return p;
  }
  static InteractionPrompt Hidden() {
    InteractionPrompt p;
    p.kind = Kind::Hide;
    return p;
  }
};

// One kind of interactive object: the tag on its trigger, what the prompt offers while a hero
// stands in it (the texts as they are, or a function when the offer depends on the state), and
// what a press of Interact does there (nothing when null). Both the prompt and the press walk
// this one table, so a new kind of object is one new row.
struct Hero::InteractionRow {
  using PromptFunction = InteractionPrompt (*)(const Hero& hero, engine::GameObject& object);
  using InteractFunction = void (*)(Hero& hero, engine::Collider2D& collider);

  // Matched with CompareTag(), and the first matching row wins, so a second row with the same tag
  // would never be reached.
  const char* tag;
  // Read only when prompt is null. A row without a prompt function must set it, because
  // PromptFor() passes it straight on to the text lookup.
  const char* textID;
  const char* captionID;
  // Takes the hero as const and decides what is offered. It may still fill a pop-up, as the shrine
  // and chest rows do.
  PromptFunction prompt;
  // Must check its own conditions again, since the press does not look at what the prompt last
  // said.
  InteractFunction interact;
};

const Hero::InteractionRow Hero::kInteractionRows[] = {
    {"LevelUpVial", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject& object) {
       // A trigger without a vial component is worded as a MaxHealth vial. The press below ignores
       // such an object.
       const auto* vial = object.GetComponent<LevelUpVial>();
       const BarredVial* barred =
           BarredVialOf(hero, vial ? vial->vialType : LevelUpVialType::MaxHealth);
       return barred ? InteractionPrompt::Of(barred->promptID)
                     : InteractionPrompt::Of("Hero_Consume", "Hero_Consume");
     },
     [](Hero& hero, engine::Collider2D& collider) {
       auto* vial = collider.gameObject()->GetComponent<LevelUpVial>();
       // Only an idle vial reacts, so pressing again once its state has moved on does nothing.
       if (!vial || vial->state != LevelUpVialState::Idle) return;
       // The bar is tested before the hero is unstealthed, so a refused press costs neither the
       // stealth nor the vial.
       if (const BarredVial* barred = BarredVialOf(hero, vial->vialType)) {
         hero.Refuse();
         FloatingText::CreateFloatingText(hero.gameObject()->transform()->position(),
                                          Text(barred->refusalID), engine::Color::white(),
                                          FloatingText::PotionConsumptionFontSize, &hero);
         return;
       }
       hero.UnstealthForInteraction();
       vial->Consume(&hero);
     }},
    {"Shrine", nullptr, nullptr, &Hero::ShrinePrompt,
     [](Hero& hero, engine::Collider2D& collider) {
       auto* shrine = collider.gameObject()->GetComponent<Shrine>();
       // An activated shrine ignores further presses.
       if (shrine && !shrine->hasBeenActivated) shrine->Activate(&hero);
     }},
    {"MrBigguns", "Hero_Investigate", "Hero_Investigate", nullptr,
     [](Hero& hero, engine::Collider2D& collider) {
       hero.UnstealthForInteraction();
       if (auto* trigger = collider.gameObject()->GetComponent<GoGetLaxativeFromTownCCTrigger>()) {
         trigger->Engage(&hero);
       }
     }},
    {"FinaleTrigger", "Hero_Investigate", "Hero_Investigate", nullptr,
     [](Hero& hero, engine::Collider2D& collider) {
       hero.UnstealthForInteraction();
       // The trigger's box goes off before the scene starts, and nothing here turns it back on.
       if (auto* box = collider.gameObject()->GetComponent<engine::BoxCollider2D>()) {
         box->SetEnabled(false);
       }
       engine::GameObject* scene = engine::GameObject::FindWithTag(tags::kFinaleCC);
       if (auto* finale = scene ? scene->GetComponent<FinaleCC>() : nullptr) {
         // The scene component is enabled first and then started with the hero who pressed.
         finale->SetEnabled(true);
         finale->StartScene(&hero);
       }
     }},
    {"VsyncTerminal", nullptr, nullptr,
     [](const Hero&, engine::GameObject&) {
       // The line names the change a press would make: a stored 1 offers to disable vsync, and any
       // other value offers to enable it.
       return InteractionPrompt::Of(engine::PlayerPrefs::GetInt(PrefKeys::EnableVsync.key) == 1
                                        ? "Hero_DisableVSync"
                                        : "Hero_EnableVSync");
     },
     [](Hero& hero, engine::Collider2D& collider) {
       hero.Buzz();
       if (auto* terminal = collider.gameObject()->GetComponent<VsyncTerminal>()) {
         terminal->ToggleVsync();
       }
     }},
    {"PixelKittenBasket", nullptr, nullptr,
     [](const Hero&, engine::GameObject&) {
       if (!ChallengeIsActive()) {
         return InteractionPrompt::Of("Hero_SacrificeAKitten", "Hero_SacrificeAKitten_Caps");
       }
       InteractionPrompt p =
           InteractionPrompt::Of("Hero_CantSacrificeWithChallengeActive", "Hero_CantSacrifice");
       // This line is a notice and not an offer, so it shows neither a key name nor a pad button.
       p.withPrefix = false;
       p.hideGlyph = true;
       return p;
     },
     [](Hero& hero, engine::Collider2D& collider) {
       // The refusal comes before unstealthing, so a press during a challenge leaves the hero
       // hidden.
       if (ChallengeIsActive()) {
         hero.Refuse();
         return;
       }
       hero.UnstealthForInteraction();
       if (auto* basket = collider.gameObject()->GetComponent<PixelKittenBasket>()) {
         basket->SacrificeAKitten();
       }
     }},
    {"FlagBanner", nullptr, nullptr,
     [](const Hero&, engine::GameObject& object) {
       const engine::Transform* parent = object.transform()->parent();
       // The layer of the trigger's parent tells a dropped flag from one that is not lying free.
       // The press below tests the same layer, so a hidden prompt cannot be acted on.
       if (parent && parent->gameObject()->layer() == layers::kDroppedFlag) {
         return InteractionPrompt::Of("Hero_PickUpLadyAshcrondelFlag", "Hero_PickUp");
       }
       return InteractionPrompt::Hidden();
     },
     [](Hero& hero, engine::Collider2D& collider) {
       engine::Transform* parent = collider.transform()->parent();
       if (!parent || parent->gameObject()->layer() != layers::kDroppedFlag) return;
       auto* flag = parent->gameObject()->GetComponent<FlagBanner>();
       if (!flag) return;
       hero.UnstealthForInteraction();
       flag->PickUp(hero);
     }},
    {"Door", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject&) {
       // Doors are offered only while no level is being switched. The row has no press function,
       // so pressing Interact here does nothing through this table.
       return SequencerIsIdle(hero) ? InteractionPrompt::Of("Hero_Open", "Hero_Open")
                                    : InteractionPrompt::Hidden();
     },
     nullptr},
    {"Conversation", nullptr, nullptr, &Hero::ConversationPrompt,
     [](Hero& hero, engine::Collider2D& collider) { hero.TalkTo(*collider.gameObject()); }},
    {"ElevatorButtonPanel", "Hero_PushTheButton", "Hero_PushTheButton_Caps", nullptr,
     [](Hero& hero, engine::Collider2D& collider) {
       hero.Buzz();
       if (auto* panel = collider.gameObject()->GetComponent<ElevatorButtonPanel>()) {
         panel->Activate(&hero);
       }
     }},
    {"Waypoint", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject&) {
       const MyUI* theUi = UIOf(hero);
       const WaypointManager* pads = theUi ? theUi->waypointManager.get() : nullptr;
       // Both pads must exist, because one is the destination of the other. A hero already
       // travelling is offered nothing.
       if (SequencerIsIdle(hero) && !hero.isWaypointing && pads && pads->waypointA &&
           pads->waypointB) {
         return InteractionPrompt::Of("Hero_UseWaypoint", "Hero_UseWaypoint_Caps");
       }
       return InteractionPrompt::Hidden();
     },
     [](Hero& hero, engine::Collider2D& collider) { hero.UseWaypoint(collider); }},
    // A fallen hero is revived by holding Interact; the prompt stays up while the bar fills.
    {"DeadHero", nullptr, nullptr,
     [](const Hero&, engine::GameObject& object) {
       const Hero* fallen = FallenHeroOf(object);
       InteractionPrompt p;
       // The bar belongs to the fallen hero, not to the one standing by. While it is active the
       // prompt box is hidden, and the press below does not begin a second revival.
       if (fallen && ReviveBarShown(*fallen)) {
         p.kind = InteractionPrompt::Kind::HidePromptOnly;
         return p;
       }
       p = InteractionPrompt::Of("Hero_RevivePressAndHold", "Hero_Revive");
       // Overrides the kind set by Of(), which keeps the revive line out of the shared canvas
       // text.
       p.kind = InteractionPrompt::Kind::ShowPromptOnly;
       return p;
     },
     [](Hero& hero, engine::Collider2D& collider) {
       Hero* fallen = FallenHeroOf(*collider.gameObject());
       if (fallen && !ReviveBarShown(*fallen) && hero.revivingAHero) {
         hero.revivingAHero->BeginRevivingHero(fallen);
       }
     }},
    {"LockedBlock", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject&) {
       // Keys are looked at first: with one in hand, only the caged lady stands in the way.
       // Without a key, a flag banner in the scene changes the message from "key required" to
       // returning the flag.
       if (hero.smallKeys > 0) {
         return LadyIsCaged(hero) ? InteractionPrompt::Of("Hero_RescueLadyAshcrondelFirst",
                                                          "Hero_RescueLadyAshcrondelFirst_Caps")
                                  : InteractionPrompt::Of("Hero_Unlock", "Hero_Unlock");
       }
       if (engine::GameObject::FindWithTag(tags::kFlagBanner)) {
         return InteractionPrompt::Of("Hero_LadyAshcrondelWouldLikeHerFlagBack",
                                      "Hero_ReturnFlagToAshcrondel");
       }
       return InteractionPrompt::Of("Hero_KeyRequiredToUnlock", "Hero_KeyRequired");
     },
     [](Hero& hero, engine::Collider2D& collider) {
       hero.UnlockLockedBlock(collider.gameObject()->GetComponent<LockedBlockTrigger>());
     }},
    {"CageUnlockTrigger", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject&) {
       // Unlike the locked block, this does not test whether the lady is caged, since opening the
       // cage is what frees her.
       return hero.smallKeys > 0
                  ? InteractionPrompt::Of("Hero_Unlock", "Hero_Unlock")
                  : InteractionPrompt::Of("Hero_KeyRequiredToUnlock", "Hero_KeyRequired");
     },
     [](Hero& hero, engine::Collider2D& collider) { hero.UnlockCage(collider); }},
    {"TreasureChest", nullptr, nullptr, &Hero::TreasureChestPrompt,
     [](Hero& hero, engine::Collider2D& collider) {
       if (auto* chest = collider.gameObject()->GetComponent<TreasureChest>()) {
         hero.UseTreasureChest(*chest);
       }
     }},
    {"LevelUpStatue", nullptr, nullptr,
     [](const Hero& hero, engine::GameObject& object) {
       const auto* statue = object.GetComponent<LevelUpStatue>();
       // A busy or missing statue yields Kind::Nothing, so the prompt is left as it was.
       if (!statue || statue->isBusy) return InteractionPrompt();
       return hero.soulGroups.empty()
                  ? InteractionPrompt::Of("Hero_SoulGroupRequired", "Hero_SoulGroupRequired_Caps")
                  : InteractionPrompt::Of("Hero_ActivateStatue", "Hero_ActivateStatue_Caps");
     },
     [](Hero& hero, engine::Collider2D& collider) {
       auto* statue = collider.gameObject()->GetComponent<LevelUpStatue>();
       if (!statue || statue->isBusy) return;
       // The buzz answers every press on a free statue, including one that is refused for want of
       // a soul group.
       hero.Buzz();
       if (hero.soulGroups.empty()) {
         hero.Refuse();
         return;
       }
       statue->StartSequence(&hero);
     }},
    {"ButtonsController", nullptr, nullptr,
     [](const Hero&, engine::GameObject& object) {
       InteractionPrompt p;
       // Sets no caption, so the canvas label falls back to "Hero_Interact".
       p.kind = InteractionPrompt::Kind::ShowPromptOnly;
       // The set-up corner is a developer aid and speaks English only.
       p.text = std::string("Initialise \"") +
                (object.name() == "XboxButtonsController" ? "ABXY" : "Shapes") + "\" gamepad";
       return p;
     },
     [](Hero& hero, engine::Collider2D& collider) {
       hero.UnstealthForInteraction();
       if (auto* setup = collider.gameObject()->GetComponent<ControllerSetup>()) {
         setup->Begin(&hero);
       }
     }},
};

// Scans the table from the top. Returns null for an object whose tag has no row, which callers
// treat as nothing to show and nothing to do.
const Hero::InteractionRow* Hero::InteractionRowFor(const engine::GameObject& object) {
  for (const InteractionRow& row : kInteractionRows) {
    if (object.CompareTag(row.tag)) return &row;
  }
  return nullptr;
}

// A prompt function takes precedence over the row's fixed texts. An object without a row gives
// Kind::Nothing.
Hero::InteractionPrompt Hero::PromptFor(engine::Collider2D& collider) const {
  engine::GameObject& object = *collider.gameObject();
  const InteractionRow* row = InteractionRowFor(object);
  if (!row) return InteractionPrompt();
  if (row->prompt) return row->prompt(*this, object);
  return InteractionPrompt::Of(row->textID, row->captionID);
}

// A press on an object without a row, or on a row without a press function, is silently dropped.
void Hero::InteractWith(engine::Collider2D& collider) {
  const InteractionRow* row = InteractionRowFor(*collider.gameObject());
  if (row && row->interact) row->interact(*this, collider);
}

// The prompt names the stone, and the pop-up over the shrine says what it grants.
Hero::InteractionPrompt Hero::ShrinePrompt(const Hero& hero, engine::GameObject& object) {
  auto* shrine = object.GetComponent<Shrine>();
  const ShrineStone* stone = shrine ? shrine->currentStone.get() : nullptr;
  // A shrine without a stone has nothing to name, so the prompt and the pop-up are both left
  // alone.
  if (!stone) return InteractionPrompt();
  InteractionPrompt p = InteractionPrompt::Of("Hero_ActivateShrineName", "Hero_ActivateShrine");
  const std::string name = stone->LocalisedShrineName();
  p.text = ReplaceAll(p.text, "%SHRINE_NAME%", name);
  const MyUI* theUi = UIOf(hero);
  // Building the prompt also fills the pop-up, so this runs each time the prompt is asked for and
  // must stay harmless when repeated.
  if (ShrinePopUp* popUp = theUi ? theUi->shrinePopUp.get() : nullptr) {
    popUp->shrine = shrine;
    popUp->SetText(name, stone->fontColor, 0, stone->LocalisedShrineDescription(), &object, &hero);
  }
  return p;
}

Hero::InteractionPrompt Hero::ConversationPrompt(const Hero& hero, engine::GameObject& object) {
  // Uses the same laxative flag as TalkTo(), so the line announces what the press will do: give
  // the laxative or just talk.
  if (object.name() == "Conversation RhinoCat") {
    return HeroHasLaxativeForCat(hero)
               ? InteractionPrompt::Of("Hero_AdministerLaxative", "Hero_GiveLaxative")
               : InteractionPrompt::Of("Hero_TalkToMrBigguns", "Hero_Talk");
  }
  InteractionPrompt p = InteractionPrompt::Of("Hero_TalkToPersonName", "Hero_Talk");
  const engine::Transform* parent = object.transform()->parent();
  const NPC* npc = parent ? parent->gameObject()->GetComponent<NPC>() : nullptr;
  // Russian changes a name's ending by grammatical case, so the lookup is told to give the
  // accusative there.
  const bool accusative =
      LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian;
  // Without an NPC on the parent the name is empty, so the placeholder disappears from the line
  // and is not shown raw.
  const std::string person =
      npc ? LanguageManager::GetLocalisedNpcNameFromEnglishName(npc->npcName, accusative)
          : std::string();
  p.text = ReplaceAll(p.text, "%PERSON_NAME%", person);
  return p;
}

Hero::InteractionPrompt Hero::TreasureChestPrompt(const Hero& hero, engine::GameObject& object) {
  auto* chest = object.GetComponent<TreasureChest>();
  if (!chest) return InteractionPrompt();
  switch (chest->state) {
    case TreasureChestState::Open: {
      // An open chest that has been emptied can only be closed.
      if (!chest->loot) return InteractionPrompt::Of("Hero_Close", "Hero_Close");
      // This call also fills the chest's pop-up. UseTreasureChest() asks the same question on the
      // press, so "equip" or "take" in the prompt matches what happens.
      const bool equip = hero.WouldEquipChestLoot(*chest);
      InteractionPrompt p =
          InteractionPrompt::Of(equip ? "Hero_EquipItemName" : "Hero_TakeItemName",
                                equip ? "Hero_EquipLoot" : "Hero_TakeLoot");
      p.text = ReplaceAll(p.text, "%ITEM_NAME%", ChestLootName(*chest->loot));
      return p;
    }
    case TreasureChestState::Closed:
      // The boss lock is tested first, so a chest locked by both a boss and an elite asks for the
      // boss.
      if (chest->lockedByBoss) {
        return InteractionPrompt::Of("Hero_DefeatBossToOpen", "Hero_DefeatBossToOpen_Caps");
      }
      if (chest->lockedByElite) {
        return InteractionPrompt::Of("Hero_DefeatEliteToOpen", "Hero_DefeatEliteToOpen_Caps");
      }
      return InteractionPrompt::Of("Hero_Open", "Hero_Open");
    // In any other state the chest is neither offered nor, in UseTreasureChest(), usable.
    default:
      return InteractionPrompt::Hidden();
  }
}

// Tells whether taking the loot would equip it at once. The chest must hold loot, as it is
// dereferenced unchecked; both callers test that first. With a pop-up present the call also fills
// it, and the comparison comes from its SetText(). Without one, the loot is compared directly with
// what the hero owns.
bool Hero::WouldEquipChestLoot(TreasureChest& chest) const {
  engine::GameObject& loot = *chest.loot;
  const MyUI* theUi = UIOf(*this);
  TreasureChestPopUp* popUp = theUi ? theUi->treasureChestPopUp.get() : nullptr;
  bool upgrade = false;
  if (popUp) {
    popUp->chest = &chest;
    // Only equipment can set upgrade. A consumable fills the pop-up, but its result is ignored and
    // upgrade stays false.
    if (const auto* attributes = loot.GetComponent<EquipmentAttributes>()) {
      upgrade = popUp->SetText(attributes->GetFinalName(), attributes->GetRarityColorColor(),
                               attributes->rarity, attributes->condensedDescription, &loot, this);
    } else if (const auto* potion = loot.GetComponent<Consumable>()) {
      popUp->SetText(Text(potion->stringIDForName.c_str()), engine::Color::white(), 0,
                     potion->description, &loot, this);
    }
  } else if (loot.GetComponent<EquipmentAttributes>()) {
    upgrade = HeroEquipmentText::CompareWithOwned(loot, *this) > 0;
  }
  const engine::GameObject* held = EquippedObject(*this);
  // Every condition must hold: the loot is better, is no consumable, and auto-equip is on. A
  // Weapon2 must also share its tag with the held object, so a better weapon of another tag is
  // taken and not equipped, as is any weapon when nothing is held. Other equipment skips the tag
  // test.
  return upgrade && !loot.GetComponent<Consumable>() && AutoEquipBetterLoot() &&
         (!loot.GetComponent<Weapon2>() || (held && held->CompareTag(loot.tag())));
}

// One press opens a closed chest; the next hands over the loot and closes it.
void Hero::UseTreasureChest(TreasureChest& chest) {
  switch (chest.state) {
    case TreasureChestState::Closed:
      Buzz();
      // A locked chest refuses before the hero is unstealthed and before its state changes.
      if (chest.lockedByBoss || chest.lockedByElite) {
        Refuse();
        return;
      }
      UnstealthForInteraction();
      chest.Open();
      return;
    case TreasureChestState::Open:
      break;
    default:
      return;
  }
  if (chest.loot) {
    // Worked out again at the press, because the hero's gear or the auto-equip setting may have
    // changed since the prompt was drawn.
    const bool equip = WouldEquipChestLoot(chest);
    TreasureChest::InitLootForHero(&chest, chest.loot.get(), this, equip);
    // Cleared after the hand-over, which still needs the pointer. From here on the chest counts as
    // empty, so the same loot cannot be given twice.
    chest.loot = nullptr;
    // Only a glow that is visible gets a fade component; a hidden one is left as it is.
    if (chest.unbossedGlow && chest.unbossedGlow->gameObject()->activeInHierarchy()) {
      auto* fade = chest.unbossedGlow->gameObject()->AddComponent<FadeOutSpriteRenderer>();
      fade->spriteRenderer = chest.unbossedGlow;
      fade->duration = kUnbossedGlowFadeSeconds;
    }
    if (stats) stats->itemsGainedFromChests += 1;
  }
  // Also reached when the chest was already empty, where closing is all the press does.
  chest.Close();
}

// Does nothing for a hero without a vibrator.
void Hero::Buzz() {
  if (vibrator) vibrator->AddVibration(kBuzzIntensity, kBuzzSeconds);
}

// The common "no" to a press: a sound and a screen shake. It changes no game state, so callers
// call it before spending or starting anything and then return.
void Hero::Refuse() {
  PlayEffect(keyRequiredSound.get());
  ShakeScreen();
}

// Called by the interactions that give a hidden hero away. It does nothing when the hero has no
// stealth component.
void Hero::UnstealthForInteraction() {
  if (stealthComponent) stealthComponent->Unstealth();
}

void Hero::UnlockLockedBlock(LockedBlockTrigger* trigger) {
  Buzz();
  // Matches the prompt: a key in hand is not enough while the lady is caged. Returning here also
  // keeps the count from going below zero.
  if (smallKeys <= 0 || LadyIsCaged(*this)) {
    Refuse();
    return;
  }
  smallKeys -= 1;
  // Comes after the subtraction so the display shows the new count: with 3 keys it now reads from
  // 2.
  UpdateCollectablesText();
  if (trigger) trigger->Unlock(this);
}

void Hero::UnlockCage(engine::Collider2D& trigger) {
  Buzz();
  // A refused press leaves the key count and the hero's stealth as they were.
  if (smallKeys <= 0) {
    Refuse();
    return;
  }
  smallKeys -= 1;
  UnstealthForInteraction();
  UpdateCollectablesText();
  // The trigger hangs under the caged lady.
  engine::Transform* parent = trigger.transform()->parent();
  if (auto* lady = parent ? parent->gameObject()->GetComponent<QuestGiver>() : nullptr) {
    lady->EscapeFromCage();
  }
}

// Handles one check of what the hero stands on: a press acts, otherwise the prompt is refreshed.
// Returns true when there was a trigger or an active weapon wheel to deal with, even if the press
// did nothing, and false when nothing was on offer.
bool Hero::Interact() {
  const MyUI* theUi = UIOf(*this);
  const WeaponWheel* wheel = theUi ? theUi->weaponWheel.get() : nullptr;
  // An open wheel takes over Interact from any trigger underfoot, except while the hero holds the
  // flag banner.
  const bool wheelMode = wheel && wheel->IsActive() && !EquippedIsTagged(*this, tags::kFlagBanner);

  const engine::Vector3 at = gameObject()->transform()->position();
  // The buffer is brought to full size before the query writes into it. Entries from count onwards
  // may be left over from an earlier call and must not be read.
  interactiveColliders.resize(kInteractiveColliderSlots);
  const int count = engine::Physics2D::OverlapPointNonAlloc(
      {at.x, at.y}, std::span<engine::Collider2D*>(interactiveColliders), kInteractiveLayerMask);
  // When several triggers overlap, the first one the query returns is used for both prompt and
  // press.
  engine::Collider2D* collider = count > 0 ? interactiveColliders[0] : nullptr;

  // The grace period blocks the wheel as well as triggers. A hero who arrived at 10.0 s gets
  // nothing at 10.3 s, since 0.3 is below 0.5, and is served again from 10.5 s.
  if ((!collider && !wheelMode) ||
      engine::Time::time() - timeFinishedWaypointing < kWaypointArrivalGrace) {
    if (interactionText && interactionText->gameObject()->activeSelf()) {
      interactionText->gameObject()->SetActive(false);
    }
    return false;
  }
  // The press is handled before the prompt and returns, so the prompt text is not rebuilt in that
  // call.
  if (HeroInput::GetActionDown(MimAction::Interact, this)) {
    if (!wheelMode) {
      // Dereferencing is valid because the early return above covers a null collider outside wheel
      // mode.
      InteractWith(*collider);
    } else if (WeaponWheel* shown = theUi->weaponWheel.get();
               shown->mode == WeaponWheelMode::Edit) {
      shown->ExitEditMode();
    } else {
      shown->ActivateEditMode();
    }
    return true;
  }
  ApplyPrompt(wheelMode ? WheelPrompt() : PromptFor(*collider));
  return true;
}

// Call only in wheel mode: the UI and its wheel are dereferenced without a test, and Interact()
// has already checked both.
Hero::InteractionPrompt Hero::WheelPrompt() const {
  const MyUI* theUi = UIOf(*this);
  const WeaponWheel& wheel = *theUi->weaponWheel;
  if (wheel.mode == WeaponWheelMode::Edit) {
    return InteractionPrompt::Of("Hero_FinishEditingSlotAssignment", "Hero_FinishEditing");
  }
  const InventoryItem* item = inventory ? inventory->equippedItem.get() : nullptr;
  // The cat item has its own wording of the line; everything else, including an empty hand, uses
  // the "your item" one.
  const bool cat = item && item->inventoryItemType == InventoryItemType::MrBigguns;
  InteractionPrompt prompt = InteractionPrompt::Of(
      cat ? "Hero_AssignItemToANewSlot" : "Hero_AssignYourItemToANewSlot", "Hero_AssignItemToSlot");
  const EquipmentAttributes* attributes =
      item ? item->GetComponent<EquipmentAttributes>() : nullptr;
  // An item without attributes is coloured as rarity 1. With no item the name between the colour
  // tags is empty.
  const std::string name =
      "<color=" +
      EquipmentAttributes::GetRarityHexColorFromInt(attributes ? attributes->rarity : 1) + ">" +
      (item ? item->GetItemName() : std::string()) + "</color>";
  prompt.text = ReplaceAll(prompt.text, "%ITEM_NAME%", name);
  return prompt;
}

// Puts a prompt on screen for this hero. It runs again while the hero stays in place, so it must
// give the same picture when repeated with the same prompt.
void Hero::ApplyPrompt(const InteractionPrompt& prompt) {
  using Kind = InteractionPrompt::Kind;
  if (prompt.kind == Kind::Nothing || !interactionText) return;
  InteractionText& box = *interactionText;
  if (prompt.kind == Kind::Hide) {
    HideInteractionPrompt();
    return;
  }
  if (prompt.kind == Kind::HidePromptOnly) {
    box.gameObject()->SetActive(false);
    return;
  }

  // Touch counts as keyboard here because neither shows a pad button.
  const bool keyboardPrompt = GetPlayerInputType() == LocalCoopSetupInputType::Keyboard ||
                              mobileInputType == MobileInputType::Touch;
  std::string prefix;
  if (keyboardPrompt) {
    // With an on-screen button area no key is named and the prefix stays empty. Otherwise a
    // binding displayed as E puts a coloured [E] and a space before the text.
    if (!mobileButtonArea) {
      const HeroInputOption* interact = input.Binding(MimAction::Interact);
      prefix = "<color=#ffd800>[" + (interact ? interact->GetDisplayName(this) : std::string()) +
               "]</color> ";
    }
  } else {
    prefix = kGlyphRoom;
  }
  // Cleared after both branches, so it removes the key name and the glyph room alike.
  if (!prompt.withPrefix) prefix.clear();

  // Must be read before the box is activated further down, or it would always be true.
  const bool wasShown = box.gameObject()->activeSelf();
  if (box.controllerButton) {
    engine::GameObject* glyph = box.controllerButton->gameObject();
    if (keyboardPrompt || prompt.hideGlyph) {
      glyph->SetActive(false);
    } else if (!glyph->activeSelf() || !wasShown) {
      // The button's material is refreshed only when the glyph or the box was hidden, not on every
      // pass while both stay visible.
      box.UpdateButtonMaterial(this);
      glyph->SetActive(true);
    }
  }
  if (box.canvasText) {
    box.canvasText->SetText(prompt.caption.empty() ? Text("Hero_Interact") : prompt.caption);
  }

  const std::string line = prefix + prompt.text;
  if (box.thisGuiText) box.thisGuiText->SetText(line);
  box.gameObject()->SetActive(true);
  // Comes after the new line has been set, so the background can be sized to it.
  box.UpdateBackgroundWidth();
  const MyUI* theUi = UIOf(*this);
  // The canvas text is one object shared through the UI, so it is used only with at most one hero;
  // with more, their lines would overwrite each other.
  if (prompt.kind == Kind::Show && HeroCount() <= 1 && theUi && theUi->canvasInteractionText) {
    if (auto* text = theUi->canvasInteractionText->GetComponentInChildren<engine::UIText>(true)) {
      text->SetText(line);
    }
    theUi->canvasInteractionText->SetActive(true);
  }
}

// Starts the talk attached to the trigger. The order is to claim the conversation, prepare the
// speaker according to the trigger's name, then enable the conversation, turn the heroes and
// advance it. A return on the way means that no ordinary talk begins.
void Hero::TalkTo(engine::GameObject& object) {
  auto* conversation = object.GetComponent<Conversation>();
  // A hero who is already in a conversation cannot start another one.
  if (!conversation || currentConversation) return;
  const MyUI* theUi = UIOf(*this);
  // A press in the very frame the big menu recorded its slide-down is dropped, so one press does
  // not serve both the menu and the talk.
  if (theUi && theUi->massiveGui &&
      theUi->massiveGui->slideDownFrameNumber == engine::Time::frameCount()) {
    return;
  }
  conversation->hero = this;
  // In that room the talk still runs but is not recorded on the hero, so it does not count as a
  // current conversation in the test above.
  if (!InAttackOfTheZaeriesRoom(*this)) currentConversation = conversation;
  UnstealthForInteraction();
  const engine::Transform* parentTransform = object.transform()->parent();
  engine::GameObject* speaker = parentTransform ? parentTransform->gameObject() : nullptr;
  const std::string& name = object.name();
  // The branches go by the exact object name, so renaming a trigger skips its speaker's
  // preparation. A trigger without a parent has no speaker and goes straight to the talk.
  if (speaker && name == "Conversation Audiophile") {
    if (auto* audiophile = speaker->GetComponent<Audiophile>()) audiophile->PrepareConversation();
  } else if (speaker && name == "Conversation OldMan1") {
    if (auto* oldMan = speaker->GetComponent<OldMan1>()) {
      oldMan->hasIntroducedHimself = true;
      oldMan->PrepareConversation(true);
    }
  } else if (speaker && name == "Conversation ChallengeKeeper") {
    if (auto* keeper = speaker->GetComponent<ChallengeKeeper>()) keeper->PrepareConversation(this);
  } else if (speaker && name == "Conversation Merchant") {
    if (auto* merchant = speaker->GetComponent<Merchant>()) merchant->hero = this;
  } else if (speaker && name == "Conversation QuestGiver") {
    if (auto* lady = speaker->GetComponent<QuestGiver>()) {
      // Back from her cage she plays her farewell scene instead of a talk.
      if (!lady->PrepareForTalk(this)) return;
    }
  } else if (speaker && name == "Conversation RhinoCat") {
    if (auto* cat = speaker->GetComponent<RhinoCat>()) {
      // Giving the laxative replaces the talk: the talk trigger is switched off, the recorded
      // conversation is released, and the scene starts. The function returns before the
      // conversation would be enabled.
      if (HeroHasLaxativeForCat(*this)) {
        if (auto* talk = object.GetComponent<engine::Collider2D>()) talk->SetEnabled(false);
        currentConversation = nullptr;
        if (cat->giveLaxativeToBiggunsCC) cat->giveLaxativeToBiggunsCC->StartScene(this);
        return;
      }
      cat->PrepareConversation(true);
    }
  } else if (speaker && name == "Conversation CatLady") {
    if (auto* catLady = speaker->GetComponent<CatLady>()) catLady->PrepConvo();
  } else if (speaker && name == "Conversation Wizard") {
    if (auto* wizard = speaker->GetComponent<LilWizard>()) wizard->PrepForSmallTalk();
  }
  // "Conversation QuestGiverApparition" and the rest need no preparation.
  conversation->SetEnabled(true);
  // All heroes, not just the one talking, turn towards the horizontal position of the conversation
  // object.
  const float x = object.transform()->position().x;
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      if (each && each->objectIsFlipping) each->objectIsFlipping->FlipTowardsX(x);
    }
  }
  // Comes last, when the speaker is prepared and the conversation is enabled.
  conversation->Advance();
}

// Sends the whole party through a pad. Every check comes first; after them the sequencer gets its
// target, the delayed calls are set and the heroes start to depart.
void Hero::UseWaypoint(engine::Collider2D& collider) {
  MyUI* theUi = UIOf(*this);
  WaypointManager* pads = theUi ? theUi->waypointManager.get() : nullptr;
  LevelCreator* sequencer = levelCreator.get();
  // Repeats the prompt's test of pads and sequencer, since the press does not depend on the
  // prompt.
  if (!pads || !pads->waypointA || !pads->waypointB || !SequencerIsIdle(*this)) return;
  auto* used = collider.gameObject()->GetComponent<Waypoint>();
  if (!used) return;
  // A hero on pad A leaves for pad B and its room, and the reverse. A pad that is not A is taken
  // to be B.
  const bool usedA = used == pads->waypointA.get();
  Waypoint* other = usedA ? pads->waypointB.get() : pads->waypointA.get();

  // With several heroes, all must stand in the pad and none may be travelling yet, or the press is
  // refused before anything has changed.
  if (GameInfo::global && GameInfo::global->heroes.size() > 1) {
    const auto* box = collider.gameObject()->GetComponent<engine::BoxCollider2D>();
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      if (!each) continue;
      const engine::Vector3 p = each->gameObject()->transform()->position();
      // The hero's depth is replaced by the box's own, so only x and y decide. Otherwise a hero at
      // another z would count as outside. A pad without a box counts everyone as outside.
      const bool inside = box && box->bounds().Contains({p.x, p.y, box->bounds().center.z});
      if (!inside || each->isWaypointing) {
        Refuse();
        return;
      }
    }
  }
  if (sequencer) {
    // Leaving Idle here makes SequencerIsIdle() false, which hides doors and pads and stops a
    // second departure during the switch.
    sequencer->state = LevelCreatorState::CreatingLevel;
    LevelCreatorRoom* room = usedA ? pads->roomB.get() : pads->roomA.get();
    sequencer->containerToEnable = room ? room->gameObject() : nullptr;
    sequencer->waypointHeroIsEntering = other;
    // Cleared so that the waypoint is the only entrance set for the coming room.
    sequencer->passageHeroIsEntering = nullptr;
  }
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      if (each) each->soulPassagePoint = other->gameObject();
    }
  }
  // The overlay starts when the swirl ends and the switch follows 1.0 s later (0.7 + 0.3),
  // whatever the swirl's length. Both methods are named by string, so renaming them means changing
  // these lines too.
  Invoke("ShowBigBlackOverlay", Waypoint::swirlDuration);
  Invoke("SwitchLevel", kWaypointSwitchDelay);
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      auto* travel = each ? each->GetComponent<HeroIsWaypointing>() : nullptr;
      if (!travel) continue;
      // Set before the component is enabled, so it already knows the direction when it starts.
      // Heroes without the component are skipped.
      travel->isDeparting = true;
      travel->SetEnabled(true);
    }
  }
  PlayEffect(used->departureSound.get());
}

}  // namespace game
