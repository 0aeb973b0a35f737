/*
 * Turns a draw list into lines of text that can be compared for exact equality. RecordDrawList
 * writes one line for the list itself, then dispatches each item to the Record overload for its
 * type, which streams the fields into a Line and takes the finished string. Field order and the
 * leading word are the whole format, so records compare meaningfully only when the same code wrote
 * both. FirstDifference then walks two such records side by side.
 */
#include "engine/testing/DrawListRecord.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace engine::testing {
namespace {

class Line {
 public:
  explicit Line(const char* kind) : text_(kind) {}

  // Hex bits, so that -0, NaNs and the last place all tell.
  Line& operator<<(float v) {
    char hex[16];
    // The bit pattern is printed, not the value: 1.0f gives " 3f800000", while 0.0f and -0.0f give
    // " 00000000" and " 80000000" and so differ.
    std::snprintf(hex, sizeof hex, " %08x", std::bit_cast<uint32_t>(v));
    text_ += hex;
    return *this;
  }
  Line& operator<<(int v) {
    text_ += ' ' + std::to_string(v);
    return *this;
  }
  Line& operator<<(bool v) {
    text_ += v ? " y" : " n";
    return *this;
  }
  Line& operator<<(const Color& c) { return *this << c.r << c.g << c.b << c.a; }
  Line& operator<<(const void* p) {
    char at[32];
    // An address identifies the object, not its content, so two separately built layouts of the
    // same text give different lines.
    std::snprintf(at, sizeof at, " @%p", p);
    text_ += at;
    return *this;
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Record(const DrawFill& f) {
  return (Line("fill") << f.x << f.y << f.w << f.h << f.color).take();
}

std::string Record(const DrawClip& c) {
  return (Line("clip") << c.enabled << c.x << c.y << c.w << c.h).take();
}

std::string Record(const DrawShape& s) {
  Line line("shape");
  // The point count goes before the points, as their number varies from shape to shape.
  line << static_cast<int>(s.shape) << s.x << s.y << s.w << s.h << s.centerX << s.centerY << s.angle
       << s.flipX << s.flipY << s.fill << s.outline << s.outlinePx << s.radiusPx
       << static_cast<int>(s.points.size());
  for (const Vector2& p : s.points) line << p.x << p.y;
  return line.take();
}

std::string Record(const DrawParticles& p) {
  Line line("particles");
  line << p.round << static_cast<int>(p.dots.size());
  for (const DrawParticles::Dot& d : p.dots) line << d.x << d.y << d.size << d.color;
  return line.take();
}

std::string Record(const DrawStrip& s) {
  Line line("strip");
  line << static_cast<int>(s.vertices.size());
  for (const DrawStrip::Vertex& v : s.vertices) line << v.x << v.y << v.color;
  line << static_cast<int>(s.indices.size());
  for (int i : s.indices) line << i;
  return line.take();
}

std::string Record(const DrawText& t) {
  return (Line("text") << static_cast<const void*>(t.layout.get()) << t.x << t.y << t.color
                       << t.shadow << t.shadowColor << t.shadowDx << t.shadowDy
                       << static_cast<const void*>(t.quadMaterial.get())
                       << static_cast<const void*>(t.quadLabel.get()))
      .take();
}

}  // namespace

std::vector<std::string> RecordDrawList(const DrawList& list) {
  std::vector<std::string> lines;
  lines.reserve(list.items.size() + 1);
  lines.push_back((Line("list") << list.width << list.height << list.backdrop).take());
  for (const DrawItem& item : list.items) {
    // The generic lambda lets overload resolution pick the Record for the held alternative, so a
    // new item type needs its own overload.
    lines.push_back(std::visit([](const auto& drawn) { return Record(drawn); }, item));
  }
  return lines;
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string none = "(none)";
    const std::string& x = i < a.size() ? a[i] : none;
    const std::string& y = i < b.size() ? b[i] : none;
    if (x != y) return "line " + std::to_string(i) + ": " + x + " | " + y;
  }
  return "";
}

}  // namespace engine::testing
