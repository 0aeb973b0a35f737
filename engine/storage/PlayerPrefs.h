#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PrefsStore;

// The game's door to the preference store. The engine binds its store at start-up and unbinds
// it (Bind(nullptr)) at shutdown; while nothing is bound, reads answer their defaults and
// writes do nothing, so a test without an engine cannot leak preferences into another.
class PlayerPrefs {
 public:
  static void Bind(PrefsStore* store);
  static PrefsStore* Bound();

  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key);
  static int32_t GetInt(const std::string& key, int32_t defaultValue);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  // The range a stored number must lie in; see PrefsStore::ConstrainInt.
  static void ConstrainInt(const std::string& key, int32_t low, int32_t high);
  static void ConstrainFloat(const std::string& key, float low, float high);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store to disk; false when unbound or when the write failed (already logged).
  static bool Save();
};

}  // namespace engine
