#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Linear RGBA with components 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // "#rrggbb", "#rrggbbaa" or "rrggbb"; none for anything else.
  static std::optional<Color> FromHex(std::string_view hex);
  // Colour names rich text understands ("red", "white", "orange" ...); none when unknown.
  static std::optional<Color> FromName(std::string_view name);
  static Color Lerp(Color a, Color b, float t);

  // "rrggbb" in lower case, the form the game writes into colour tags.
  std::string ToHex() const;
  uint8_t r8() const;
  uint8_t g8() const;
  uint8_t b8() const;
  uint8_t a8() const;

  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color& o) const;
  bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace engine
