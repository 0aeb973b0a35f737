#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/FontKey.h"

namespace engine {

// The fonts text is measured and drawn with, through SDL2_ttf. Works without a window (only
// TTF_Init), so headless runs measure exactly what the window draws. Face 0 is DejaVu Sans;
// Noto CJK, when installed, stands in for characters DejaVu lacks. A font that cannot be found
// is reported once and replaced by DejaVu Sans.
//
// Every size of a face is a font of its own, and each holds its own copy of the face's tables
// and shaping data (about 180 KB for DejaVu Sans): a damage number growing from 1 to 17 pixels
// opens seventeen. Fonts nobody asked for in a while are therefore closed again, and reopened,
// measuring exactly as before, when next asked for. Reopening is cheap, but the first text
// measured on a fresh font builds its shaping tables again (about 1 M instructions): so a font
// held by a living layout (Hold) stays open, and only fonts no layout holds close for idleness.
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
  // Null only when no font can be opened at all. Valid until the next AdvanceFrame.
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

  struct OpenFont {
    // Null when even the default face cannot be opened (asked again each time, once reported).
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
    // Handed out by Hold; the font is held while anyone but this entry has a copy.
    FontHold hold;
    bool held() const { return hold.use_count() > 1; }
  };

  // The open font for the key, opened if need be; null before TTF_Init succeeded.
  OpenFont* Open(const FontKey& key);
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
