#pragma once

#include <string>

#include "engine/storage/nrbf/Format.h"

namespace engine::nrbf {

// The declared type of a class member or of an array's elements: a binary type with its
// additional information (the primitive type, or the class name and library).
class MemberType {
 public:
  MemberType() = default;  // Object

  static MemberType Primitive(PrimitiveType type);
  static MemberType String();
  static MemberType Object();
  // A class of the runtime's library ("System.Collections.Generic.List`1[[...]]").
  static MemberType SystemClass(std::string name);
  // A class of another library, ours by default.
  static MemberType Class(std::string name, std::string library);
  static MemberType ObjectArray();
  static MemberType StringArray();
  static MemberType PrimitiveArray(PrimitiveType type);

  BinaryType binaryType() const { return binary_; }
  // For Primitive and PrimitiveArray; Null otherwise.
  PrimitiveType primitiveType() const { return primitive_; }
  // For SystemClass and Class; empty otherwise.
  const std::string& className() const { return className_; }
  // For Class; empty otherwise.
  const std::string& library() const { return library_; }

  bool IsArray() const;
  // "Int32", "String", "Object", "Int32[]", "String[]", "Object[]", "class SavedHero".
  std::string Describe() const;

  bool operator==(const MemberType&) const = default;

 private:
  BinaryType binary_ = BinaryType::Object;
  PrimitiveType primitive_ = PrimitiveType::Null;
  std::string className_;
  std::string library_;
};

}  // namespace engine::nrbf
