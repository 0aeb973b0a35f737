#pragma once

#include <memory>

namespace engine {

// One opened font: a face at a pixel size and style. Kept apart from FontLibrary so that the
// text layouts which name a font do not bring the font rasteriser's headers along.
struct FontKey {
  int face = 0;
  int size = 16;
  bool bold = false;
  bool italic = false;

  bool operator==(const FontKey& o) const {
    return face == o.face && size == o.size && bold == o.bold && italic == o.italic;
  }
  bool operator<(const FontKey& o) const;
};

// While any copy of it lives, the font it came from (FontLibrary::Hold) stays open however long
// nobody asks for it. It only marks the font: it outlives the library harmlessly.
using FontHold = std::shared_ptr<const void>;

}  // namespace engine
