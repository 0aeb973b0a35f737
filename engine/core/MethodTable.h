#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Message.h"

namespace engine {

class Behaviour;

// Converts a message argument to a handler's parameter type. Answers false (and leaves out
// unchanged) when the kinds don't match; numbers convert between int and float.
bool ConvertMessageArg(const MessageArg& arg, bool& out);
bool ConvertMessageArg(const MessageArg& arg, int& out);
bool ConvertMessageArg(const MessageArg& arg, float& out);
bool ConvertMessageArg(const MessageArg& arg, std::string& out);
bool ConvertMessageArg(const MessageArg& arg, std::vector<int>& out);
bool ConvertMessageArg(const MessageArg& arg, std::vector<float>& out);
bool ConvertMessageArg(const MessageArg& arg, std::vector<std::string>& out);
void ReportMessageArgMismatch(std::string_view method);

struct MethodEntry {
  std::string name;
  std::function<void(Behaviour&, const MessageArg&)> call;
};

// The methods one behaviour class lets the game call by name (Invoke, SendMessage).
// A class's table may extend its base class's table.
class MethodTable {
 public:
  MethodTable() = default;
  MethodTable(std::initializer_list<MethodEntry> entries) : entries_(entries) {}
  // For a table built from rows of data.
  explicit MethodTable(std::vector<MethodEntry> entries) : entries_(std::move(entries)) {}
  MethodTable(const MethodTable& base, std::initializer_list<MethodEntry> entries);

  const MethodEntry* Find(std::string_view name) const;
  static const MethodTable& Empty();

 private:
  std::vector<MethodEntry> entries_;
};

// Method("TurnOffStun", &HeroIsStunned::TurnOffStun): a table entry for a member function
// taking nothing or one message argument.
template <class T>
MethodEntry Method(std::string name, void (T::*fn)()) {
  return {std::move(name), [fn](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*fn)(); }};
}

template <class T, class A>
MethodEntry Method(std::string name, void (T::*fn)(A)) {
  using Arg = std::remove_cv_t<std::remove_reference_t<A>>;
  return {name, [fn, name](Behaviour& b, const MessageArg& arg) {
            Arg value{};
            if (!std::holds_alternative<std::monostate>(arg) && !ConvertMessageArg(arg, value)) {
              ReportMessageArgMismatch(name);
              return;
            }
            (static_cast<T&>(b).*fn)(value);
          }};
}

}  // namespace engine
