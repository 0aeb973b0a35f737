/*
 * Makes, counts, frees and compares the nodes behind Value. Text nodes are built in arena memory
 * and enter a value through Adopt, which counts the first holder; when the last holder lets go,
 * Destroy picks the cleanup by kind. Plain primitives have no node and live entirely in the
 * value's own fields.
 */
#include "engine/storage/nrbf/Value.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/NodeArena.h"
#include "engine/storage/nrbf/Object.h"

namespace engine::nrbf {

Value Value::Primitive(PrimitiveType type, uint64_t bits) {
  Value v;
  v.kind_ = Kind::Primitive;
  v.type_ = type;
  v.bits_ = bits;
  return v;
}

// Serves strings and Decimals; a Decimal is a Primitive whose value is in its node's text, with
// bits_ left at 0.
Value Value::Text(Kind kind, PrimitiveType type, std::string text) {
  NodeArena* arena = NodeArena::For(nullptr);
  TextNode* node = new (NodeArena::Take(arena, sizeof(TextNode))) TextNode(std::move(text));
  node->arena_ = arena;
  Value v = Adopt(kind, node);
  v.type_ = type;
  return v;
}

Value Value::Of(std::string text) {
  return Text(Kind::String, PrimitiveType::Null, std::move(text));
}

Value Value::OfText(std::string_view text, NodeArena* arena) {
  // The arena answered here, not the argument, is recorded in the node, so Destroy gives the
  // memory back where it was taken.
  arena = NodeArena::For(arena);
  void* memory = NodeArena::Take(arena, sizeof(TextNode));
  TextNode* node = new (memory) TextNode(std::string(text));
  node->arena_ = arena;
  return Adopt(Kind::String, node);
}

// Null and number values have no node, so they answer a static empty string that outlives the
// call. Otherwise the reference lasts only as long as the node.
const std::string& Value::text() const {
  static const std::string kNoText;
  return node_ && (kind_ == Kind::String || kind_ == Kind::Primitive)
             ? static_cast<const TextNode*>(node_)->text()
             : kNoText;
}

Value Value::Of(const std::optional<std::string>& text) {
  return text ? Of(*text) : Value();
}

Value Value::Adopt(Kind kind, SharedNode* node) {
  Value v;
  v.kind_ = kind;
  v.node_ = node;
  // A new node starts at 0, so this makes v its only holder. Returning v moves it or builds it in
  // place, leaving the count at 1.
  ++node->refs_;
  return v;
}

// SharedNode has no virtual destructor, so the kind must be the one the node was adopted with, or
// the cast picks the wrong type.
void Value::Destroy(Kind kind, SharedNode* node) {
  if (kind == Kind::Object) {
    Object::Destroy(static_cast<Object*>(node));
  } else if (kind == Kind::Array) {
    Array::Destroy(static_cast<Array*>(node));
  } else {
    TextNode* text = static_cast<TextNode*>(node);
    // Read before the destructor runs, because the field is part of the node being destroyed.
    NodeArena* arena = text->arena_;
    text->~TextNode();
    NodeArena::Give(arena, text);
  }
}

const Object* Value::AsObject() const {
  return kind_ == Kind::Object ? static_cast<const Object*>(node_) : nullptr;
}

const Array* Value::AsArray() const {
  return kind_ == Kind::Array ? static_cast<const Array*>(node_) : nullptr;
}

// The node is not copied first, so a change made through it shows in every value that shares the
// object.
Object* Value::MutableObject() {
  return kind_ == Kind::Object ? static_cast<Object*>(node_) : nullptr;
}

Array* Value::MutableArray() {
  return kind_ == Kind::Array ? static_cast<Array*>(node_) : nullptr;
}

std::string Value::Describe() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Primitive:
      return std::string(PrimitiveTypeName(type_));
    case Kind::String:
      return "String";
    case Kind::Object:
      return "object of " + AsObject()->className();
    case Kind::Array:
      return "array of " + AsArray()->elementType().Describe();
  }
  return "?";
}

bool operator==(const Value& a, const Value& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case Value::Kind::Null:
      return true;
    case Value::Kind::Primitive:
      // Decimals differ only in their text, so "1.0" and "1.00" are unequal. Two dates with the
      // same ticks but different kinds are unequal too.
      return a.type_ == b.type_ && a.bits_ == b.bits_ && a.dateKind_ == b.dateKind_ &&
             a.text() == b.text();
    case Value::Kind::String:
      return a.text() == b.text();
    case Value::Kind::Object: {
      const Object* x = a.AsObject();
      const Object* y = b.AsObject();
      // A shared object equals itself without a walk through its members.
      if (x == y) return true;
      // Comparing class addresses first skips the content check for objects that share a
      // ClassInfo. The member values then compare through this same operator, level by level.
      return x->isValueType() == y->isValueType() &&
             (&x->info() == &y->info() || x->info() == y->info()) &&
             std::equal(x->values().begin(), x->values().end(), y->values().begin(),
                        y->values().end());
    }
    case Value::Kind::Array: {
      const Array* x = a.AsArray();
      const Array* y = b.AsArray();
      // The element type counts even without elements: an empty Int32 array differs from an empty
      // String array.
      return x == y || (x->elementType() == y->elementType() &&
                        std::equal(x->elements().begin(), x->elements().end(),
                                   y->elements().begin(), y->elements().end()));
    }
  }
  return false;
}

}  // namespace engine::nrbf
