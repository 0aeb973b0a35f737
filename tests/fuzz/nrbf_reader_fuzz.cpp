// libFuzzer target for the save files: no input may crash the format's reader or the game's
// record readers, hang them or leak. Whatever the reader accepts must write back and read
// again to the same tree, and every record kind is built from it as the game would build it
// from a file: read, held to its ranges, then written again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/Writer.h"
#include "game/core/saves/RecordRangeCheck.h"
#include "game/core/saves/RecordRanges.h"
#include "game/core/saves/SavedSettings.h"
#include "game/input/HeroInput.h"
#include "game/progression/HighScoreList.h"
#include "game/progression/SavedChallenges.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/savedrun/SavedGame.h"

namespace {

// A few names the game knows, so that records naming them pass and the rest of the checks run.
bool KnowsItem(game::GameSaver::ItemList, const std::optional<std::string>& name) {
  return name && (*name == "Axe" || *name == "HealthPotion" || *name == "DefaultShield" ||
                  *name == "MercenaryHelm" || *name == "TreasureHunterOutfit");
}

bool KnowsChallenge(game::ChallengeType type) {
  const int value = static_cast<int>(type);
  return value == 0 || (value > 100 && value < 400);
}

// What the game's file loader does with a stream: check the class, read the fields, hold them
// to their ranges, and on success the owner writes the record again at its next save.
template <class R>
void BuildRecord(const engine::nrbf::Value& root, std::string_view className) {
  engine::nrbf::FieldReader in(root, std::string(className));
  R record;
  if (in.ExpectClass(className).ok()) ReadFields(in, record);
  if (!in.ok()) return;
  game::RecordRangeCheck check("fuzzed." + std::string(className));
  CheckRanges(check, record, game::RecordNames{&KnowsItem, &KnowsChallenge});
  if (!check.ok()) return;
  const auto bytes = engine::nrbf::Writer::Write(ToValue(record));
  if (!bytes.ok()) std::abort();  // a record the game kept must be one it can write
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace engine::nrbf;
  const auto root = Reader::Read(std::span<const uint8_t>(data, size));
  if (!root.ok()) return 0;
  BuildRecord<game::SavedGame>(*root, "SavedGame");
  BuildRecord<game::SavedChallenges>(*root, "SavedChallenges");
  BuildRecord<game::SavedLocalAchievements>(*root, "SavedLocalAchievements");
  BuildRecord<game::HighScoreList>(*root, "HighScoreList");
  BuildRecord<game::SavedSettings>(*root, "SavedSettings");
  BuildRecord<game::HeroInput>(*root, "HeroInput");
  // The writer may refuse what no writer of ours would make (a class without a name, two
  // layouts under one class name); what it writes must read back the same.
  const auto bytes = Writer::Write(*root);
  if (!bytes.ok()) return 0;
  const auto again = Reader::Read(*bytes);
  if (!again.ok() || !(*again == *root)) std::abort();
  return 0;
}
