#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/Value.h"

namespace game {

// The storage layer of the save files: one record per file, written whole as one MS-NRBF
// stream. Every failure is logged here, once, with the file's path and the reason, and comes
// back as a plain answer.
class SaveLoad {
 public:
  SaveLoad() = delete;

  // The infix that marks a file of the current generation.
  static constexpr std::string_view FileExtension = "curgen";
  // What a damaged file's kept copy adds to its name.
  static constexpr std::string_view DamagedSuffix = ".damaged";

  // Creates the file or replaces its content with the record, all at once: a failed write
  // leaves the old file as it was. True on success.
  static bool SaveFile(const std::string& path, const engine::nrbf::Value& record);
  // The record in the file; none when there is no file or it cannot be read.
  static std::optional<engine::nrbf::Value> LoadFile(const std::string& path);
  // True when a file was deleted.
  static bool DeleteFile(const std::string& path);

  // For a file that was read but does not hold what it should: logs the failure and keeps a
  // copy beside it as <path>.damaged, so that the owner's next write does not lose it.
  static void ReportDamagedFile(const std::string& path, std::string_view reason);
};

}  // namespace game
