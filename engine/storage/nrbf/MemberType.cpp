/*
 * Builds descriptions of member and element types and turns them into short text. Each factory
 * starts from a default MemberType, which means Object, and sets the fields its binary type uses,
 * leaving the rest at their defaults. The defaulted equality compares all the fields, so those
 * untouched defaults are what lets two descriptions of one type compare equal.
 */
#include "engine/storage/nrbf/MemberType.h"

#include <utility>

namespace engine::nrbf {

MemberType MemberType::Primitive(PrimitiveType type) {
  MemberType t;
  t.binary_ = BinaryType::Primitive;
  t.primitive_ = type;
  return t;
}

MemberType MemberType::String() {
  MemberType t;
  t.binary_ = BinaryType::String;
  return t;
}

MemberType MemberType::Object() {
  return MemberType();
}

MemberType MemberType::SystemClass(std::string name) {
  MemberType t;
  t.binary_ = BinaryType::SystemClass;
  t.className_ = std::move(name);
  return t;
}

MemberType MemberType::Class(std::string name, std::string library) {
  MemberType t;
  t.binary_ = BinaryType::Class;
  t.className_ = std::move(name);
  t.library_ = std::move(library);
  return t;
}

MemberType MemberType::ObjectArray() {
  MemberType t;
  t.binary_ = BinaryType::ObjectArray;
  return t;
}

MemberType MemberType::StringArray() {
  MemberType t;
  t.binary_ = BinaryType::StringArray;
  return t;
}

MemberType MemberType::PrimitiveArray(PrimitiveType type) {
  MemberType t;
  t.binary_ = BinaryType::PrimitiveArray;
  t.primitive_ = type;
  return t;
}

bool MemberType::IsArray() const {
  // Goes by the binary type alone: a SystemClass or Class does not count, whatever its name says.
  return binary_ == BinaryType::ObjectArray || binary_ == BinaryType::StringArray ||
         binary_ == BinaryType::PrimitiveArray;
}

std::string MemberType::Describe() const {
  switch (binary_) {
    case BinaryType::Primitive:
      return std::string(PrimitiveTypeName(primitive_));
    case BinaryType::String:
      return "String";
    case BinaryType::Object:
      return "Object";
    case BinaryType::SystemClass:
    case BinaryType::Class:
      // The library is left out, so classes of one name from two libraries read alike here though
      // they compare unequal.
      return "class " + className_;
    case BinaryType::ObjectArray:
      return "Object[]";
    case BinaryType::StringArray:
      return "String[]";
    case BinaryType::PrimitiveArray:
      return std::string(PrimitiveTypeName(primitive_)) + "[]";
  }
  return "?";
}

}  // namespace engine::nrbf
