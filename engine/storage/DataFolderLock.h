#pragma once

#include <string>

namespace engine {

// Marks the data folder as one live game's: an advisory lock on "<folder>/.lock", held until
// the lock is let go (at the engine's end, or when the process dies). A second game on the
// same folder does not get it; it must not write there, since its saves and its start-up
// clean-up of temporary files would race the first game's saves.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another live game holds the folder. A folder where no lock file can be made
  // (read-only, missing) counts as held: nothing else can be written there either, and each
  // write says why.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace engine
