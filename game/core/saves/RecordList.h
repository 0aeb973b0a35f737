#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Value.h"

namespace game {

// The member type of a record of our library, and the list class of such records: for a
// record's class built once (engine::nrbf::MakeClass) and the lists it holds.
inline engine::nrbf::MemberType RecordType(std::string_view className) {
  return engine::nrbf::MemberType::Class(std::string(className),
                                         std::string(engine::nrbf::kGameLibrary));
}
inline engine::nrbf::ListClass RecordListClass(std::string_view className) {
  return engine::nrbf::ListClass(RecordType(className));
}

// A list of saved records (each with its ToValue beside its class), in the runtime's list
// shape, so that peers reading our files see the list class they would have written.
template <class T>
engine::nrbf::Value RecordList(std::string_view className, const std::vector<T>& items) {
  namespace nrbf = engine::nrbf;
  return nrbf::MakeList(RecordListClass(className), items,
                        [](const T& item) { return ToValue(item); });
}

// The same with the list class built once by the caller, for lists made many times a save.
template <class T>
engine::nrbf::Value RecordList(const engine::nrbf::ListClass& list, const std::vector<T>& items) {
  return engine::nrbf::MakeList(list, items, [](const T& item) { return ToValue(item); });
}

// Reads such a list back, each entry through its class's ReadFields.
template <class T>
engine::nrbf::FieldReader& ReadRecordList(engine::nrbf::FieldReader& in, std::string_view member,
                                          std::vector<T>& out) {
  return in.ReadList(member, out,
                     [](engine::nrbf::FieldReader& entry, T& item) { ReadFields(entry, item); });
}

}  // namespace game
