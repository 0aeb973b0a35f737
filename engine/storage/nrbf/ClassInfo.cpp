/*
 * Finds a class's members by a linear scan and builds the shared, read-only description of a
 * class.
 */
#include "engine/storage/nrbf/ClassInfo.h"

#include <utility>

namespace engine::nrbf {

int ClassInfo::IndexOf(std::string_view member) const {
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const ClassInfo> MakeClass(std::string name, std::vector<MemberInfo> members,
                                           std::string library) {
  // Filled in while still mutable; the conversion on return makes it const for the caller.
  auto info = std::make_shared<ClassInfo>();
  info->name = std::move(name);
  info->library = std::move(library);
  info->members = std::move(members);
  return info;
}

}  // namespace engine::nrbf
