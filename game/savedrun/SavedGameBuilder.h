#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/saves/OlderFileBuilder.h"
#include "game/savedrun/SavedGame.h"

namespace game {

// Receives, one message per record and field, the saved run that an importer of the older
// generation's files read, and builds the record from them. Every step is reached by name
// only; each logs what it did.
class SavedGameBuilder : public OlderFileBuilder<SavedGameBuilder> {
  ENGINE_COMPONENT(SavedGameBuilder)

 public:
  // The four values of the gear selector.
  static constexpr const char* SAVED_WEAPON = "SavedWeapon";
  static constexpr const char* SAVED_SHIELD = "SavedShield";
  static constexpr const char* SAVED_HAT = "SavedHat";
  static constexpr const char* SAVED_OUTFIT = "SavedOutfit";

  // Empty until an import has made a record.
  std::optional<SavedGame> savedGame;
  // Which of the current hero's gear lists the gear messages address.
  std::string currentFauxSavedWeaponClassType;
  // The monster whose stats the next SetMonsterStats sets.
  std::string currentMonsterNameBeingProcessed;

  const engine::MethodTable& Methods() const override;

 private:
  // The last record of each kind, or none; a message whose record does not exist is the
  // sender's mistake, logged and otherwise ignored.
  SavedHero* GetCurrentSavedHero();
  SavedConsumable* GetCurrentSavedConsumable();
  SavedWeapon* GetCurrentSavedWeapon();
  SavedShield* GetCurrentSavedShield();
  SavedHat* GetCurrentSavedHat();
  SavedOutfit* GetCurrentSavedOutfit();
  // The record the gear selector names; none for any other selector.
  SavedWeapon* GetCurrentSavedWeaponOrWhatever();
  EquipmentAttribute* GetCurrentSavedWeaponOrWhateverEquipmentAttribute();

  void CreateNewSavedGame();
  void CreateNewSavedHero();
  void CreateNewSavedConsumable();
  void CreateNewSavedWeapon();
  void CreateNewSavedShield();
  void CreateNewSavedHat();
  void CreateNewSavedOutfit();
  void CreateNewEquipmentAttributeForSavedWeaponOrWhatever();

  void SetMonsterStats(std::vector<int> healthAndDamage);

  // Appends a new record to one of the current hero's lists, and says so.
  template <class R>
  void AppendToCurrentHero(std::vector<R> SavedHero::*list, const char* record);
};

}  // namespace game
