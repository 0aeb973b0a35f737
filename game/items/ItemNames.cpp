/*
 * Loads a word list in Awake and joins two words drawn from it into a name. With no list loaded,
 * the name comes out empty.
 */
#include "game/items/ItemNames.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/math/Random.h"
#include "engine/scene/Resources.h"

namespace game {

void ItemNames::Awake() {
  if (inputFile.empty()) return;
  const engine::TextAsset asset = engine::Resources::LoadText(inputFile);
  if (!asset.ok()) return;
  std::istringstream lines(asset.text);
  std::string word;
  while (std::getline(lines, word, '\n')) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Compared after lowering, so "Iron" and "iron" leave one entry. An empty line is kept as a
    // word too, which is why the name draw counts non-empty ones.
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  }
}

std::string ItemNames::CreateWordForItem() const {
  const auto nonEmpty =
      std::count_if(words.begin(), words.end(), [](const std::string& w) { return !w.empty(); });
  // The second draw needs a word other than the first: without two, it would never end.
  if (nonEmpty < 2) return {};
  auto draw = [this] {
    return words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
  };
  const std::string first = draw();
  std::string second;
  // Redraws until the word is non-empty and differs from the first: with "ember" drawn from
  // "ember" and "frost", only "frost" ends the loop.
  do {
    second = draw();
  } while (second.empty() || second == first);
  std::string name = first + second;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace game
