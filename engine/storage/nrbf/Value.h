#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/Primitives.h"

namespace engine::nrbf {

class Object;
class Array;
class NodeArena;

// Objects, arrays and texts are shared by the values that hold them, and counted by hand:
// the values of one record are made, read and let go on one thread (the main thread, or the
// writer thread for a record it makes), so the count needs no atomic operations. Only their
// classes are shared between threads, through shared_ptr, and never changed once made.
class SharedNode {
 public:
  SharedNode(const SharedNode&) = delete;
  SharedNode& operator=(const SharedNode&) = delete;

 protected:
  SharedNode() = default;
  ~SharedNode() = default;

 private:
  friend class Value;
  friend class Object;
  friend class Array;
  size_t refs_ = 0;
  // Where the node's memory came from; null for the ordinary heap.
  NodeArena* arena_ = nullptr;
};

// Which primitive type a C++ type stands for.
template <class T>
struct PrimitiveOf;
template <>
struct PrimitiveOf<bool> {
  static constexpr PrimitiveType type = PrimitiveType::Boolean;
};
template <>
struct PrimitiveOf<uint8_t> {
  static constexpr PrimitiveType type = PrimitiveType::Byte;
};
template <>
struct PrimitiveOf<int8_t> {
  static constexpr PrimitiveType type = PrimitiveType::SByte;
};
template <>
struct PrimitiveOf<int16_t> {
  static constexpr PrimitiveType type = PrimitiveType::Int16;
};
template <>
struct PrimitiveOf<uint16_t> {
  static constexpr PrimitiveType type = PrimitiveType::UInt16;
};
template <>
struct PrimitiveOf<int32_t> {
  static constexpr PrimitiveType type = PrimitiveType::Int32;
};
template <>
struct PrimitiveOf<uint32_t> {
  static constexpr PrimitiveType type = PrimitiveType::UInt32;
};
template <>
struct PrimitiveOf<int64_t> {
  static constexpr PrimitiveType type = PrimitiveType::Int64;
};
template <>
struct PrimitiveOf<uint64_t> {
  static constexpr PrimitiveType type = PrimitiveType::UInt64;
};
template <>
struct PrimitiveOf<float> {
  static constexpr PrimitiveType type = PrimitiveType::Single;
};
template <>
struct PrimitiveOf<double> {
  static constexpr PrimitiveType type = PrimitiveType::Double;
};
template <>
struct PrimitiveOf<char32_t> {
  static constexpr PrimitiveType type = PrimitiveType::Char;
};
template <>
struct PrimitiveOf<DateTime> {
  static constexpr PrimitiveType type = PrimitiveType::DateTime;
};
template <>
struct PrimitiveOf<TimeSpan> {
  static constexpr PrimitiveType type = PrimitiveType::TimeSpan;
};
template <>
struct PrimitiveOf<Decimal> {
  static constexpr PrimitiveType type = PrimitiveType::Decimal;
};

template <class T>
concept PrimitiveValue = requires {
  PrimitiveOf<T>::type;
};

// The text of a string or decimal value, shared like objects are.
class TextNode : public SharedNode {
 public:
  const std::string& text() const { return text_; }

 private:
  friend class Value;
  explicit TextNode(std::string text) : text_(std::move(text)) {}
  ~TextNode() = default;

  std::string text_;
};

// One value of a stream: null, a primitive, a string (distinct from null, may be empty), an
// object of a class or an array. Objects, arrays and texts are shared, so copying a Value is
// cheap and two members may hold the same object, as in the stream. Objects and arrays are
// made by Object::Make and Array::Make.
class Value {
 public:
  enum class Kind : uint8_t { Null, Primitive, String, Object, Array };

  Value() = default;
  Value(const Value& other)
      : kind_(other.kind_),
        type_(other.type_),
        dateKind_(other.dateKind_),
        bits_(other.bits_),
        node_(other.node_) {
    if (node_) ++node_->refs_;
  }
  Value(Value&& other) noexcept
      : kind_(other.kind_),
        type_(other.type_),
        dateKind_(other.dateKind_),
        bits_(other.bits_),
        node_(other.node_) {
    other.kind_ = Kind::Null;
    other.node_ = nullptr;
  }
  Value& operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    // The old node goes last: it may be what owns `other`.
    SharedNode* old = node_;
    const Kind oldKind = kind_;
    kind_ = other.kind_;
    type_ = other.type_;
    dateKind_ = other.dateKind_;
    bits_ = other.bits_;
    node_ = other.node_;
    other.kind_ = Kind::Null;
    other.node_ = nullptr;
    if (old && --old->refs_ == 0) Destroy(oldKind, old);
    return *this;
  }
  ~Value() {
    if (node_ && --node_->refs_ == 0) Destroy(kind_, node_);
  }

  static Value Null() { return Value(); }

  template <PrimitiveValue T>
  static Value Of(const T& value);
  static Value Of(std::string text);
  static Value Of(const char* text) { return Of(std::string(text)); }
  // An empty optional is a null string.
  static Value Of(const std::optional<std::string>& text);
  // A char is neither a byte nor a text; say which one is meant.
  static Value Of(char) = delete;
  // A string whose text lives in `arena` (the reader's).
  static Value OfText(std::string_view text, NodeArena* arena);

  Kind kind() const { return kind_; }
  // The primitive's type; Null for any other kind.
  PrimitiveType primitiveType() const { return type_; }
  bool IsNull() const { return kind_ == Kind::Null; }

  // The primitive when it has exactly T's type, else nullopt (no conversions: the stream
  // says what each member is, and a record that reads a wrong type has a wrong schema).
  template <PrimitiveValue T>
  std::optional<T> As() const;
  const std::string* AsString() const {
    return kind_ == Kind::String ? &static_cast<const TextNode*>(node_)->text() : nullptr;
  }
  const Object* AsObject() const;
  const Array* AsArray() const;
  // The same, to fill in place: for code that builds values (the reader, the tool).
  Object* MutableObject();
  Array* MutableArray();

  // The primitive's value as a 64-bit word: integers two's complement, floats as their bits,
  // DateTime and TimeSpan as their ticks, Char as its code point; a DateTime's kind is in
  // As<DateTime>().
  uint64_t bits() const { return bits_; }
  // The text of a string or a Decimal; empty for anything else.
  const std::string& text() const;

  // "null", "Int32", "String", "object of SavedHero", "array of Int32": for error messages.
  std::string Describe() const;

  // Deep comparison: primitives by their exact bits (NaN equals NaN, 0 differs from -0),
  // objects and arrays by content, not identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  friend class Object;
  friend class Array;

  static Value Primitive(PrimitiveType type, uint64_t bits);
  static Value Text(Kind kind, PrimitiveType type, std::string text);
  // Takes a new node (no holder yet) as this value's.
  static Value Adopt(Kind kind, SharedNode* node);
  // Frees a node whose last holder let go.
  static void Destroy(Kind kind, SharedNode* node);

  Kind kind_ = Kind::Null;
  PrimitiveType type_ = PrimitiveType::Null;
  DateTimeKind dateKind_ = DateTimeKind::Unspecified;
  uint64_t bits_ = 0;
  SharedNode* node_ = nullptr;  // the object, array or text
};

template <PrimitiveValue T>
Value Value::Of(const T& value) {
  constexpr PrimitiveType type = PrimitiveOf<T>::type;
  if constexpr (std::is_same_v<T, DateTime>) {
    Value v = Primitive(type, static_cast<uint64_t>(value.ticks));
    v.dateKind_ = value.kind;
    return v;
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return Primitive(type, static_cast<uint64_t>(value.ticks));
  } else if constexpr (std::is_same_v<T, Decimal>) {
    return Text(Kind::Primitive, type, value.text);
  } else if constexpr (std::is_same_v<T, float>) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Primitive(type, bits);
  } else if constexpr (std::is_same_v<T, double>) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Primitive(type, bits);
  } else if constexpr (std::is_signed_v<T>) {
    return Primitive(type, static_cast<uint64_t>(static_cast<int64_t>(value)));
  } else {
    return Primitive(type, static_cast<uint64_t>(value));
  }
}

template <PrimitiveValue T>
std::optional<T> Value::As() const {
  if (kind_ != Kind::Primitive || type_ != PrimitiveOf<T>::type) return std::nullopt;
  if constexpr (std::is_same_v<T, DateTime>) {
    return DateTime{static_cast<int64_t>(bits_), dateKind_};
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return TimeSpan{static_cast<int64_t>(bits_)};
  } else if constexpr (std::is_same_v<T, Decimal>) {
    return Decimal{text()};
  } else if constexpr (std::is_same_v<T, float>) {
    const uint32_t bits = static_cast<uint32_t>(bits_);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  } else if constexpr (std::is_same_v<T, double>) {
    double value;
    std::memcpy(&value, &bits_, sizeof value);
    return value;
  } else {
    return static_cast<T>(bits_);
  }
}

}  // namespace engine::nrbf
