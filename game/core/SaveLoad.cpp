/*
 * Moves one record at a time between memory and a file, turning storage results into a bool or an
 * optional so that callers handle no error objects. Loading has two stages, reading bytes and
 * parsing them, and a damaged copy is kept only once bytes were obtained. An owner that finds
 * wrong content in a parsed record reports it separately and reaches the same copy step.
 */
#include "game/core/SaveLoad.h"

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/Writer.h"

namespace game {
namespace {

void LogReadFailure(const std::string& path, std::string_view reason) {
  engine::LogError("SaveLoad.LoadFile(): Failed to deserialize a file " + path +
                   " (Reason: " + std::string(reason) + ")");
}

// The copy is written like a save, so a crash while keeping it cannot spoil an older copy.
void KeepCopy(const std::string& path, std::span<const uint8_t> bytes) {
  // The name is fixed, so a newer damaged copy of the same file replaces the older one.
  const std::string copy = path + std::string(SaveLoad::DamagedSuffix);
  const engine::StorageResult<void> kept = engine::Files::WriteAllBytes(copy, bytes);
  if (!kept) {
    engine::LogWarning("SaveLoad: Failed to keep the damaged file " + path + " as " + copy +
                       " (Reason: " + kept.error() + ")");
    return;
  }
  engine::Log("SaveLoad: kept the damaged file " + path + " as " + copy);
}

}  // namespace

bool SaveLoad::SaveFile(const std::string& path, const engine::nrbf::Value& record) {
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::nrbf::Writer::Write(record);
  // A serialising error is carried into the write result, so one check covers both steps; in that
  // case no write is attempted and the existing file is untouched.
  const engine::StorageResult<void> written =
      bytes ? engine::Files::WriteAllBytes(path, *bytes)
            : engine::StorageResult<void>::Failure(bytes.error());
  if (!written) {
    engine::LogWarning("SaveLoad.SaveFile(): Failed to serialize object to a file " + path +
                       " (Reason: " + written.error() + ")");
    return false;
  }
  return true;
}

std::optional<engine::nrbf::Value> SaveLoad::LoadFile(const std::string& path) {
  engine::Log("SaveLoad is attempting to load file " + path);
  // A missing file is an ordinary answer and logs no error.
  if (!engine::Files::Exists(path)) return std::nullopt;
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (!bytes) {
    // Nothing was read, so there is nothing to keep; the file itself stays as it is.
    LogReadFailure(path, bytes.error());
    return std::nullopt;
  }
  engine::StorageResult<engine::nrbf::Value> root = engine::nrbf::Reader::Read(*bytes);
  if (!root) {
    LogReadFailure(path, root.error());
    KeepCopy(path, *bytes);
    return std::nullopt;
  }
  return std::move(root).value();
}

bool SaveLoad::DeleteFile(const std::string& path) {
  if (!engine::Files::Exists(path)) return false;
  const engine::StorageResult<bool> deleted = engine::Files::Delete(path);
  if (!deleted) {
    engine::LogWarning("Save.DeleteFile(): Failed to delete file " + path +
                       " (Reason: " + deleted.error() + ")");
    return false;
  }
  // False here means that the call succeeded without deleting a file, which is not logged as a
  // failure.
  return *deleted;
}

void SaveLoad::ReportDamagedFile(const std::string& path, std::string_view reason) {
  LogReadFailure(path, reason);
  // The caller passes just the path, so the bytes are read again for the copy.
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (!bytes) {
    engine::LogWarning("SaveLoad: Failed to keep the damaged file " + path +
                       " (Reason: " + bytes.error() + ")");
    return;
  }
  KeepCopy(path, *bytes);
}

}  // namespace game
