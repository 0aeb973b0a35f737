/*
 * Turns the loosely typed argument of a call by name into the type a handler takes, and finds
 * handlers by name. The wrappers that Method builds call ConvertMessageArg first; when it answers
 * false they report the mismatch and skip the handler. An empty argument bypasses the conversion,
 * and the handler gets a default value.
 */
#include "engine/core/MethodTable.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
bool Take(const MessageArg& arg, T& out) {
  if (const T* v = std::get_if<T>(&arg)) {
    out = *v;
    return true;
  }
  return false;
}

}  // namespace

bool ConvertMessageArg(const MessageArg& arg, bool& out) {
  return Take(arg, out);
}

bool ConvertMessageArg(const MessageArg& arg, int& out) {
  // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2. A bool is not taken as a number.
  if (const float* f = std::get_if<float>(&arg)) {
    out = static_cast<int>(*f);
    return true;
  }
  return Take(arg, out);
}

bool ConvertMessageArg(const MessageArg& arg, float& out) {
  if (const int* i = std::get_if<int>(&arg)) {
    out = static_cast<float>(*i);
    return true;
  }
  return Take(arg, out);
}

bool ConvertMessageArg(const MessageArg& arg, std::string& out) {
  return Take(arg, out);
}
bool ConvertMessageArg(const MessageArg& arg, std::vector<int>& out) {
  return Take(arg, out);
}
bool ConvertMessageArg(const MessageArg& arg, std::vector<float>& out) {
  return Take(arg, out);
}
bool ConvertMessageArg(const MessageArg& arg, std::vector<std::string>& out) {
  return Take(arg, out);
}

void ReportMessageArgMismatch(std::string_view method) {
  LogError("Method " + std::string(method) + " was called with an argument of the wrong type.");
}

MethodTable::MethodTable(const MethodTable& base, std::initializer_list<MethodEntry> entries)
    : entries_(entries) {
  // The derived class's entries come first, so a name it redefines wins.
  entries_.insert(entries_.end(), base.entries_.begin(), base.entries_.end());
}

const MethodEntry* MethodTable::Find(std::string_view name) const {
  for (const MethodEntry& e : entries_) {
    // The pointer leads into this table's own vector, so it holds only while the table lives.
    if (e.name == name) return &e;
  }
  return nullptr;
}

const MethodTable& MethodTable::Empty() {
  static const MethodTable empty;
  return empty;
}

}  // namespace engine
