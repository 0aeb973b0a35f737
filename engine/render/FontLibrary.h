#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/FontKey.h"

namespace engine {

// The fonts text is measured and drawn with, through SDL2_ttf. Works without a window (only
// TTF_Init), so headless runs measure exactly what the window draws. Face 0 is DejaVu Sans;
// Noto CJK, when installed, stands in for characters DejaVu lacks. A font that cannot be found
// is reported once and replaced by DejaVu Sans.
//
// Each font file (with its emulated style) is opened once, and every size of it is that one
// font set to the size when it is used: a font holds its own copy of the face's tables and
// shaping data (about 180 KB for DejaVu Sans), which a font per size would repeat for every size
// a text grows through. A size switched to measures and draws exactly as a font opened at that
// size; its glyphs are loaded again after each switch (about 0.1 ms for a short text), which the
// width cache keeps to the texts not measured before.
//
// Sizes nobody asked for in a while are closed again, and reopened when next asked for; a size
// held by a living layout (Hold) stays open, and only sizes no layout holds close for idleness.
// A file's font closes with its last open size.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static constexpr int kDefaultFace = 0;
  // Past this many open fonts the least recently used of those not held are closed at once
  // (chosen: three times what the busiest screen uses).
  static constexpr size_t kMaxOpenFonts = 64;

  // A face by name ("DejaVuSans", "DejaVuSansMono", a file name in the system font folders, or
  // a path); the default face, with a warning, when there is no such font.
  int FaceFor(std::string_view name);
  // Null only when no font can be opened at all. Set to the key's size until the next call
  // that names another size of the same file: use it at once.
  TTF_Font* Get(const FontKey& key);
  // Opens the font like Get and keeps it open while the answer (or a copy) lives. Null only when
  // no font can be opened at all.
  FontHold Hold(const FontKey& key);
  // The face that draws this character: the wanted one, else the CJK face, else none (-1).
  int FaceForCodepoint(int face, uint32_t codepoint);

  // Width in pixels of a run of UTF-8 text in one font; cached.
  int Width(const FontKey& key, std::string_view utf8);
  int LineSkip(const FontKey& key);
  int Ascent(const FontKey& key);

  bool available() const { return ttfReady_; }

  // Called once a frame, when no font is in use: closes the fonts not asked for lately and
  // forgets the widths not asked for lately.
  void AdvanceFrame();
  size_t openFonts() const { return open_.size(); }
  bool IsOpen(const FontKey& key) const { return open_.contains(key); }

 private:
  struct Face {
    std::string name;
    std::string regular;
    std::string bold;
    std::string italic;
    std::string boldItalic;
  };
  struct WidthKey {
    FontKey font;
    std::string text;
    bool operator==(const WidthKey& o) const { return font == o.font && text == o.text; }
  };
  struct WidthKeyHash {
    size_t operator()(const WidthKey& k) const;
  };

  // One font file opened in one emulated style, shared by all its open sizes.
  struct FileFont {
    TTF_Font* font = nullptr;
    // The size the font is set to now.
    int size = 0;
    // Open sizes using it.
    int users = 0;
  };
  using FileKey = std::pair<std::string, int>;

  struct OpenFont {
    // Null when even the default face cannot be opened (asked again each time, once reported).
    FileFont* file = nullptr;
    int size = 0;
    // The size's metrics, read once when it is opened.
    int lineSkip = 0;
    int ascent = 0;
    uint64_t lastUsed = 0;
    // Handed out by Hold; the size is held while anyone but this entry has a copy.
    FontHold hold;
    bool held() const { return hold.use_count() > 1; }
  };

  // The open size for the key, opened if need be; null before TTF_Init succeeded.
  OpenFont* Open(const FontKey& key);
  // The size's font, set to its size; null when no font could be opened.
  static TTF_Font* Sized(OpenFont& open);
  // A font of the face to look its glyph coverage up in.
  TTF_Font* CoverageProbe(int face);
  int AddFace(Face face);
  void Close(std::map<FontKey, OpenFont>::iterator it);
  const std::string& PathFor(const Face& face, bool bold, bool italic, int& emulatedStyle) const;

  // A font file mapped into memory once, for every size and style opened from it: opening a
  // size then reads the file's tables from memory instead of seeking and reading the file.
  struct MappedFile {
    const void* data = nullptr;
    size_t size = 0;
  };
  // The file's mapping, made on first use; empty when the file cannot be mapped.
  const MappedFile& Mapped(const std::string& path);

  bool ttfReady_ = false;
  std::unordered_map<std::string, MappedFile> mapped_;
  bool reportedNoFont_ = false;
  std::vector<Face> faces_;
  int cjkFace_ = -1;
  std::map<FileKey, FileFont> files_;
  std::map<FontKey, OpenFont> open_;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, int> faceByName_;
  std::unordered_set<std::string> reportedMissing_;
  // Font files that failed to open: their keys are served by the default face.
  std::unordered_set<std::string> unopenable_;
  struct MeasuredWidth {
    int pixels = 0;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<WidthKey, MeasuredWidth, WidthKeyHash> widths_;
  // (face << 32 | codepoint) -> the face that has the glyph, or -1.
  std::unordered_map<uint64_t, int> coverage_;
};

}  // namespace engine
