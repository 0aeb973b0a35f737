/*
 * Stops the program when a Ref is dereferenced without a live target, after naming the handle's
 * type on stderr.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {

std::string Readable(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free has to release it; if it fails, the
  // raw type name is used.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void DeadRefUsed(const std::type_info& type, const RefBlock* block) {
  const std::string what = "Ref<" + Readable(type) + ">";
  if (!block) {
    std::fprintf(stderr, "%s used while empty: it was never given an object.\n", what.c_str());
  } else {
    std::fprintf(stderr, "%s used after its object \"%s\" was destroyed.\n", what.c_str(),
                 block->lastName ? block->lastName->c_str() : "");
  }
  // abort need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
