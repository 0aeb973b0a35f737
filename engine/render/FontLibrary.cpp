/*
 * Turns font names and keys into open SDL_ttf fonts, and measures text with them. FaceFor maps a
 * name to a face index; a key with that index goes to Open, which has PathFor choose the file and
 * emulated style, shares one FileFont per such pair and records the size in open_. Get, Hold,
 * LineSkip and Ascent go through Open, which stamps the entry with the current frame; AdvanceFrame
 * later closes entries by that stamp. Width and FaceForCodepoint answer from their caches first
 * and look for a font only on a miss.
 */
#include "engine/render/FontLibrary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/",
    "/usr/share/fonts/opentype/noto/",   "/usr/share/fonts/truetype/noto/",
    "/usr/share/fonts/opentype/",
};
const char* const kFontExtensions[] = {".ttf", ".otf", ".ttc", ""};
const char* const kCjkCandidates[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};
constexpr const char* kDefaultFaceName = "DejaVuSans";

// Caches above these sizes are simply dropped and refilled (chosen).
constexpr size_t kMaxCachedWidths = 8192;
constexpr size_t kMaxCachedCoverage = 16384;
// A font or a width not asked for in this many frames is closed or forgotten (chosen: ten
// seconds at 60 Hz, so a fight keeps its damage numbers' sizes open, while a size no text
// uses any more costs nothing; reopening a font costs about 0.2 ms).
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kSweepEvery = 60;

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The first existing file among stem+suffix for each suffix, or "".
std::string FirstExisting(const std::string& stemPath, std::initializer_list<const char*> suffixes,
                          const std::string& extension) {
  for (const char* s : suffixes) {
    std::string p = stemPath + s + extension;
    if (Exists(p)) return p;
  }
  return "";
}

}  // namespace

bool FontKey::operator<(const FontKey& o) const {
  // The face is compared first, so one face's sizes lie side by side in open_; CoverageProbe walks
  // them from a lower bound and relies on it.
  return std::tie(face, size, bold, italic) < std::tie(o.face, o.size, o.bold, o.italic);
}

size_t FontLibrary::WidthKeyHash::operator()(const WidthKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  // Times four leaves the two lowest bits of the size part free for the styles: size 16 in bold
  // adds 64 + 2 = 66.
  size_t f = static_cast<size_t>(k.font.face) * 1000003u + static_cast<size_t>(k.font.size) * 4u +
             (k.font.bold ? 2u : 0u) + (k.font.italic ? 1u : 0u);
  return h ^ (f + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

FontLibrary::FontLibrary() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) LogError(std::string("Text fonts unavailable: ") + TTF_GetError());

  // Added before any other face, so its index is 0, which is kDefaultFace. The regular path is
  // taken unchecked: face 0 then exists even without the file, and Open deals with a font that
  // does not open.
  Face dejavu;
  dejavu.name = kDefaultFaceName;
  std::string stem = std::string(kFontDirs[0]) + kDefaultFaceName;
  dejavu.regular = stem + ".ttf";
  dejavu.bold = FirstExisting(stem, {"-Bold"}, ".ttf");
  dejavu.italic = FirstExisting(stem, {"-Oblique"}, ".ttf");
  dejavu.boldItalic = FirstExisting(stem, {"-BoldOblique"}, ".ttf");
  AddFace(std::move(dejavu));

  for (const char* candidate : kCjkCandidates) {
    if (!Exists(candidate)) continue;
    Face cjk;
    cjk.name = "NotoSansCJK";
    cjk.regular = candidate;
    std::string bold = candidate;
    size_t at = bold.find("Regular");
    if (at != std::string::npos) bold.replace(at, 7, "Bold");
    if (Exists(bold)) cjk.bold = bold;
    cjkFace_ = AddFace(std::move(cjk));
    break;
  }
}

// The order matters: fonts close while SDL_ttf is still running, and the mappings go last because
// an open font reads from them.
FontLibrary::~FontLibrary() {
  while (!open_.empty()) Close(open_.begin());
  if (ttfReady_) TTF_Quit();
  for (auto& [path, file] : mapped_) {
    if (file.data) munmap(const_cast<void*>(file.data), file.size);
  }
}

const FontLibrary::MappedFile& FontLibrary::Mapped(const std::string& path) {
  // The entry goes in before the file is tried, so a file that cannot be mapped leaves an empty
  // one and is not tried again. The references handed out stay good as the table grows, since
  // unordered_map does not move its elements.
  auto [it, added] = mapped_.try_emplace(path);
  if (!added) return it->second;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return it->second;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) it->second = MappedFile{data, static_cast<size_t>(st.st_size)};
  }
  close(fd);
  return it->second;
}

void FontLibrary::Close(std::map<FontKey, OpenFont>::iterator it) {
  // The last size using the shared font closes it. The entry in files_ is found by address because
  // OpenFont keeps no FileKey; std::map nodes stay where they are, so the pointer still matches.
  if (FileFont* file = it->second.file; file && --file->users == 0) {
    TTF_CloseFont(file->font);
    std::erase_if(files_, [file](const auto& entry) { return &entry.second == file; });
  }
  open_.erase(it);
}

TTF_Font* FontLibrary::Sized(OpenFont& open) {
  FileFont* file = open.file;
  if (!file) return nullptr;
  if (file->size != open.size && TTF_SetFontSize(file->font, open.size) == 0) {
    file->size = open.size;
  }
  return file->font;
}

void FontLibrary::AdvanceFrame() {
  ++frame_;
  const bool crowded = open_.size() > kMaxOpenFonts;
  // Without crowding, sweeps run on every 60th frame: an unheld size last used at frame 30 passes
  // the 600-frame limit at 631 and goes in the sweep at 660.
  if (!crowded && frame_ % kSweepEvery != 0) return;
  std::erase_if(widths_,
                [&](const auto& entry) { return frame_ - entry.second.lastUsed > kUnusedFrames; });
  for (auto it = open_.begin(); it != open_.end();) {
    auto next = std::next(it);
    if (!it->second.held() && frame_ - it->second.lastUsed > kUnusedFrames) Close(it);
    it = next;
  }
  while (open_.size() > kMaxOpenFonts) {
    auto oldest = open_.end();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
      if (it->second.held()) continue;
      if (oldest == open_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    // Every font left is held by a living text: none can go.
    if (oldest == open_.end()) break;
    Close(oldest);
  }
}

int FontLibrary::AddFace(Face face) {
  faces_.push_back(std::move(face));
  int index = static_cast<int>(faces_.size()) - 1;
  faceByName_[faces_.back().name] = index;
  return index;
}

int FontLibrary::FaceFor(std::string_view name) {
  if (name.empty()) return kDefaultFace;
  std::string key(name);
  // Names not found are in this map too, pointing at the default face, so the folders are searched
  // once per name.
  if (auto it = faceByName_.find(key); it != faceByName_.end()) return it->second;

  std::string regular;
  std::string stem;
  std::string extension;
  if (key.find('/') != std::string::npos) {
    if (Exists(key)) {
      regular = key;
      std::filesystem::path p(key);
      extension = p.extension().string();
      stem = (p.parent_path() / p.stem()).string();
    }
  } else {
    for (const char* dir : kFontDirs) {
      for (const char* ext : kFontExtensions) {
        std::string p = std::string(dir) + key + ext;
        if (Exists(p)) {
          regular = p;
          stem = std::string(dir) + key;
          extension = ext;
          break;
        }
      }
      if (!regular.empty()) break;
    }
  }
  if (regular.empty()) {
    if (reportedMissing_.insert(key).second) {
      LogWarning("Font '" + key + "' not found: using DejaVu Sans.");
    }
    faceByName_[key] = kDefaultFace;
    return kDefaultFace;
  }
  Face face;
  face.name = key;
  face.regular = regular;
  // With no extension split off, the stem still ends in the file's own, and a style suffix would
  // land after it, as in Name.ttf-Bold; such a face gets its styles emulated.
  if (!extension.empty()) {
    face.bold = FirstExisting(stem, {"-Bold"}, extension);
    face.italic = FirstExisting(stem, {"-Oblique", "-Italic"}, extension);
    face.boldItalic = FirstExisting(stem, {"-BoldOblique", "-BoldItalic"}, extension);
  }
  return AddFace(std::move(face));
}

const std::string& FontLibrary::PathFor(const Face& face, bool bold, bool italic,
                                        int& emulatedStyle) const {
  // A real file for the exact style comes first. Bold italic without its own file slants the real
  // bold one; with no bold file either, the regular file gets both styles emulated, even if there
  // is an italic one.
  emulatedStyle = TTF_STYLE_NORMAL;
  if (bold && italic && !face.boldItalic.empty()) return face.boldItalic;
  if (bold && !italic && !face.bold.empty()) return face.bold;
  if (italic && !bold && !face.italic.empty()) return face.italic;
  if (bold && italic && !face.bold.empty()) {
    emulatedStyle = TTF_STYLE_ITALIC;
    return face.bold;
  }
  if (bold) emulatedStyle |= TTF_STYLE_BOLD;
  if (italic) emulatedStyle |= TTF_STYLE_ITALIC;
  return face.regular;
}

TTF_Font* FontLibrary::Get(const FontKey& key) {
  OpenFont* open = Open(key);
  return open ? Sized(*open) : nullptr;
}

FontHold FontLibrary::Hold(const FontKey& key) {
  OpenFont* open = Open(key);
  // The copy raises the marker's use count above one, which is what held() looks at.
  return open && open->file ? open->hold : nullptr;
}

FontLibrary::OpenFont* FontLibrary::Open(const FontKey& wanted) {
  if (!ttfReady_) return nullptr;
  FontKey key = wanted;
  if (key.face < 0 || key.face >= static_cast<int>(faces_.size())) key.face = kDefaultFace;
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }

  int emulated = TTF_STYLE_NORMAL;
  const std::string& path =
      PathFor(faces_[static_cast<size_t>(key.face)], key.bold, key.italic, emulated);
  FontKey fallback = key;
  fallback.face = kDefaultFace;
  // Open calls itself at most once: the fallback has the default face, for which neither branch
  // that does so is taken.
  if (key.face != kDefaultFace && unopenable_.contains(path)) return Open(fallback);
  FileFont* file = nullptr;
  if (auto it = files_.find({path, emulated}); it != files_.end()) {
    file = &it->second;
  } else {
    TTF_Font* font = nullptr;
    if (const MappedFile& mapped = Mapped(path); mapped.data) {
      SDL_RWops* rw = SDL_RWFromConstMem(mapped.data, static_cast<int>(mapped.size));
      // The 1 has SDL_ttf free the SDL_RWops with the font; the mapped bytes stay, for a later
      // opening.
      if (rw) font = TTF_OpenFontRW(rw, 1, key.size);
    } else {
      font = TTF_OpenFont(path.c_str(), key.size);
    }
    if (font) {
      if (emulated != TTF_STYLE_NORMAL) TTF_SetFontStyle(font, emulated);
      file = &files_[{path, emulated}];
      *file = FileFont{font, key.size, 0};
    }
  }
  if (file) {
    ++file->users;
  } else if (key.face != kDefaultFace) {
    // Not kept under this key: the default face's font is closed on its own schedule.
    unopenable_.insert(path);
    LogWarning("Font file '" + path + "' cannot be opened: using DejaVu Sans.");
    return Open(fallback);
  } else if (!reportedNoFont_) {
    reportedNoFont_ = true;
    LogError("No text font can be opened (" + path + "): texts will have no glyphs.");
  }
  OpenFont& opened = open_[key];
  // Line skip and ascent start as the key's size and stay so without a font. The new marker has
  // one owner, so the size starts out not held.
  opened = OpenFont{file, key.size, key.size, key.size, frame_, std::make_shared<const char>('\0')};
  if (TTF_Font* font = Sized(opened)) {
    opened.lineSkip = TTF_FontLineSkip(font);
    opened.ascent = TTF_FontAscent(font);
  }
  return &opened;
}

TTF_Font* FontLibrary::CoverageProbe(int face) {
  // Glyph coverage does not depend on the size: any open size of the regular style will do,
  // else this one is opened.
  constexpr int kProbeSize = 16;
  for (auto it = open_.lower_bound({face, 0, false, false});
       it != open_.end() && it->first.face == face; ++it) {
    // Used at whatever size it is set to, and without a new stamp, so a coverage lookup does not
    // keep an idle size open.
    if (!it->first.bold && !it->first.italic && it->second.file) return it->second.file->font;
  }
  return Get({face, kProbeSize, false, false});
}

int FontLibrary::FaceForCodepoint(int face, uint32_t codepoint) {
  uint64_t cacheKey = (static_cast<uint64_t>(face) << 32) | codepoint;
  if (coverage_.size() > kMaxCachedCoverage) coverage_.clear();
  if (auto it = coverage_.find(cacheKey); it != coverage_.end()) return it->second;
  int result = -1;
  TTF_Font* font = CoverageProbe(face);
  if (font && TTF_GlyphIsProvided32(font, codepoint)) {
    result = face;
  } else if (cjkFace_ >= 0) {
    TTF_Font* cjk = CoverageProbe(cjkFace_);
    if (cjk && TTF_GlyphIsProvided32(cjk, codepoint)) result = cjkFace_;
  }
  // An answer of -1 is kept as well, so a character that neither face has is not looked up again
  // while the cache lasts.
  coverage_[cacheKey] = result;
  return result;
}

int FontLibrary::Width(const FontKey& key, std::string_view utf8) {
  if (utf8.empty()) return 0;
  // The copy is the cache key and also gives TTF_SizeUTF8 the closing null that a string_view need
  // not have.
  WidthKey wk{key, std::string(utf8)};
  if (auto it = widths_.find(wk); it != widths_.end()) {
    it->second.lastUsed = frame_;
    return it->second.pixels;
  }
  int w = 0;
  int h = 0;
  if (TTF_Font* font = Get(key)) {
    if (TTF_SizeUTF8(font, wk.text.c_str(), &w, &h) != 0) w = 0;
  }
  if (widths_.size() > kMaxCachedWidths) widths_.clear();
  widths_.emplace(std::move(wk), MeasuredWidth{w, frame_});
  return w;
}

int FontLibrary::LineSkip(const FontKey& key) {
  OpenFont* open = Open(key);
  // Without a font the key's size stands in, so a line still has a height to go by.
  return open && open->file ? open->lineSkip : key.size;
}

int FontLibrary::Ascent(const FontKey& key) {
  OpenFont* open = Open(key);
  return open && open->file ? open->ascent : key.size;
}

}  // namespace engine
