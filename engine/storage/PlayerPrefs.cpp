/*
 * Gives game code static access to saved preferences by passing each call to the one store bound
 * at the time. With no store bound, writes and deletes do nothing, reads answer the default, and
 * HasKey and Save answer false. Nothing is buffered here, so a value set before Bind is not
 * carried over to the store.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

// The one store the engine has bound; owned by the engine.
PrefsStore* boundStore = nullptr;

}  // namespace

// Only the pointer is kept, so the store must outlive its binding; binding null returns to the
// unbound behaviour.
void PlayerPrefs::Bind(PrefsStore* store) {
  boundStore = store;
}
PrefsStore* PlayerPrefs::Bound() {
  return boundStore;
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
  if (boundStore) boundStore->SetInt(key, value);
}
int32_t PlayerPrefs::GetInt(const std::string& key) {
  return GetInt(key, 0);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  return boundStore ? boundStore->GetInt(key, defaultValue) : defaultValue;
}

// Limits given while no store is bound are dropped, so they have to be set after Bind.
void PlayerPrefs::ConstrainInt(const std::string& key, int32_t low, int32_t high) {
  if (boundStore) boundStore->ConstrainInt(key, low, high);
}
void PlayerPrefs::ConstrainFloat(const std::string& key, float low, float high) {
  if (boundStore) boundStore->ConstrainFloat(key, low, high);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (boundStore) boundStore->SetFloat(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key) {
  return GetFloat(key, 0.0f);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return boundStore ? boundStore->GetFloat(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (boundStore) boundStore->SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key) {
  return GetString(key, "");
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return boundStore ? boundStore->GetString(key, defaultValue) : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return boundStore && boundStore->HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  if (boundStore) boundStore->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  if (boundStore) boundStore->DeleteAll();
}
// False means either that no store is bound or that the store's own Save answered false; the
// caller cannot tell which.
bool PlayerPrefs::Save() {
  return boundStore && boundStore->Save();
}

}  // namespace engine
