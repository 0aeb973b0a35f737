#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The preference store: ints, floats and strings by key, held in memory, read from the data
// folder once by Load() and written only by Save().
//
// The file ("prefs.txt") is meant to be read by a person: one entry a line, its type, its key
// and its value, keys and strings quoted and escaped so that any text survives:
//   int "MusicVolumeLevel" 6
//   float "MobileButtonsHorizontalPercentage" 0.25
//   string "PreviousPlayerName1" "Zoë \"the bold\"\n"
// Lines starting with '#' and empty lines are ignored. The last line is "end" and a checksum
// of everything above it, so a file cut short shows; a file whose lines still read after a
// person edited them is read as it stands. Files written before the end line existed are
// read without it.
class PrefsStore {
 public:
  using Entry = std::variant<int32_t, float, std::string>;

  static constexpr const char* kFileName = "prefs.txt";
  // Where a file that could not be read is kept, beside the original.
  static constexpr const char* kDamagedSuffix = ".damaged";

  explicit PrefsStore(std::string folder);

  // Replaces the contents with the file's. A missing file gives an empty store. A damaged
  // file gives an empty store and a warning, and is moved aside to <name>.damaged (the last
  // three are kept) so that the next Save() does not destroy what a person might still want
  // to recover. A file that cannot be read, or moved aside, is held: Save() leaves it alone.
  void Load();
  // Writes every entry atomically. A failure, or a held file, is logged and answers false.
  bool Save() const;
  bool held() const { return held_; }
  // For a folder another running game holds: Save() writes nothing, without a word (the
  // engine has said so once).
  void LeaveTheFileAlone() { leftAlone_ = true; }
  // A problem with the file not yet shown to the player; empty when there is none.
  std::string TakeUntoldProblem();

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // An absent key, or a key holding another type, answers the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  // The range a stored number must lie in. A value outside it, from a damaged file or a hand
  // edit, is put back in range (an int to the nearer end; a float that is no number is
  // removed, so it reads as its default) when the range is given and at every Load, with a
  // warning naming the key; the next Save writes the mended value.
  void ConstrainInt(const std::string& key, int32_t low, int32_t high);
  void ConstrainFloat(const std::string& key, float low, float high);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::map<std::string, Entry>& entries() const { return entries_; }
  const std::string& filePath() const { return path_; }

  // The file text for a set of entries, and back; Parse answers nullopt and the reason for a
  // text it cannot read, and tells through editedByHand a file whose lines all read but
  // whose checksum is not theirs.
  static std::string Format(const std::map<std::string, Entry>& entries);
  static std::optional<std::map<std::string, Entry>> Parse(const std::string& text,
                                                           std::string* error,
                                                           bool* editedByHand = nullptr);

 private:
  void Hold(const std::string& why);
  struct Range {
    double low = 0;
    double high = 0;
    bool isFloat = false;
  };
  void Mend(const std::string& key, const Range& range);

  std::string path_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Range> ranges_;
  bool held_ = false;
  bool leftAlone_ = false;
  std::string untold_;
};

}  // namespace engine
