#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace engine {

// The folder every durable file of the game lives in: overrideDir when given (the --data
// switch, tests), else $ASHCRONDEL_DATA, else $XDG_DATA_HOME/ashcrondel, else
// ~/.local/share/ashcrondel. The folder is created (with its parents) when missing; a folder
// that cannot be created is logged and its path answered all the same, so the first write
// reports the reason.
std::string ResolvePersistentDataPath(const std::string& overrideDir);

// Whole-file reads and writes. A write goes to a temporary file in the target's folder, is
// flushed and synced, then renamed over the target, so a crash or a full disk leaves either
// the old file or the new one, never half of either. Errors come back with the system's
// description.
class Files {
 public:
  static StorageResult<void> WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  static StorageResult<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static StorageResult<void> WriteAllText(const std::string& path, std::string_view text);
  static StorageResult<std::string> ReadAllText(const std::string& path);

  // True when a regular file (or a link to one) is at the path.
  static bool Exists(const std::string& path);
  // True when anything at all is at the path: a file, a folder, a dangling link.
  static bool AnythingAt(const std::string& path);
  // Answers true when a file was deleted, false when there was none.
  static StorageResult<bool> Delete(const std::string& path);
  // Damaged files are kept beside the original, the newest as <path>.damaged, older ones as
  // .damaged.1 and .damaged.2; a fourth pushes the oldest out. Both answer the copy's path.
  static constexpr int kDamagedCopiesKept = 3;
  static std::string DamagedCopyPath(const std::string& path, int age);
  static StorageResult<std::string> KeepDamagedCopy(const std::string& path,
                                                    std::span<const uint8_t> bytes);
  static StorageResult<std::string> MoveAsideAsDamaged(const std::string& path);

  // Removes the temporary files that a crash in the middle of a write left in the folder
  // (".<name>.tmp-XXXXXX"), each logged. Run at start-up, before anything is read or written.
  static void RemoveLeftoverTemporaryFiles(const std::string& folder);
};

}  // namespace engine
