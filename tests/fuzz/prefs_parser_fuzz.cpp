// libFuzzer target for the preferences file: no text may crash the parser, hang it or leak.
// Whatever it accepts must write back and read again to the same text, and every number it
// read must come out of the range checks inside its range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

#include "engine/storage/PrefsStore.h"

namespace {

using engine::PrefsStore;

// Ranges drawn from the text itself, so that values on both sides of them are met.
void CheckRanges(const std::map<std::string, PrefsStore::Entry>& entries, size_t seed) {
  PrefsStore store("/nonexistent-fuzz-folder");
  for (const auto& [key, entry] : entries) {
    if (const auto* i = std::get_if<int32_t>(&entry)) store.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&entry)) store.SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&entry)) store.SetString(key, *s);
  }
  const int32_t low = static_cast<int32_t>(seed % 21) - 10;
  const int32_t high = low + static_cast<int32_t>(seed % 7);
  for (const auto& [key, entry] : entries) {
    store.ConstrainInt(key, low, high);
    store.ConstrainFloat(key, static_cast<float>(low), static_cast<float>(high));
  }
  for (const auto& [key, entry] : store.entries()) {
    if (const auto* i = std::get_if<int32_t>(&entry); i && (*i < low || *i > high)) std::abort();
    if (const auto* f = std::get_if<float>(&entry);
        f && !(*f >= static_cast<float>(low) && *f <= static_cast<float>(high))) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  bool edited = false;
  const auto parsed = PrefsStore::Parse(text, &error, &edited);
  if (!parsed) return 0;
  const std::string written = PrefsStore::Format(*parsed);
  bool editedAgain = true;
  const auto again = PrefsStore::Parse(written, &error, &editedAgain);
  // Compared as text, so that a NaN reads back as itself.
  if (!again || editedAgain || PrefsStore::Format(*again) != written) std::abort();
  CheckRanges(*parsed, size);
  return 0;
}
