#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/MemberType.h"

namespace engine::nrbf {

struct MemberInfo {
  std::string name;
  MemberType type;

  bool operator==(const MemberInfo&) const = default;
};

// What a class record says about its class: its name, its library and its members in order.
// Objects of one class share one ClassInfo, as the stream shares one class record.
struct ClassInfo {
  std::string name;
  // The library's full name; empty for a class of the runtime's own library.
  std::string library;
  std::vector<MemberInfo> members;

  bool IsSystem() const { return library.empty(); }
  // Index of the first member with this name, or -1.
  int IndexOf(std::string_view member) const;

  bool operator==(const ClassInfo&) const = default;
};

// A class of our library, to build once and share: for records written many times in one
// stream (a save's items and their attributes), objects made with Object::Make from one
// ClassInfo skip describing the class again for each object.
std::shared_ptr<const ClassInfo> MakeClass(std::string name, std::vector<MemberInfo> members,
                                           std::string library = std::string(kGameLibrary));

}  // namespace engine::nrbf
