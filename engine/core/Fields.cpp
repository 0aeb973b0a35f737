/*
 * Gathers one component's dump values into the JSON object held by Impl. Each Add stores its value
 * under the given name, and a name added twice keeps only the later value. JSON types stay in this
 * source, so headers that use Fields need not include the library.
 */
#include "engine/core/Fields.h"

#include "engine/core/FieldsImpl.h"

namespace engine {

Fields::Fields() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Fields::~Fields() = default;

void Fields::Add(std::string_view name, bool v) {
  impl_->json[std::string(name)] = v;
}
void Fields::Add(std::string_view name, int v) {
  impl_->json[std::string(name)] = v;
}
void Fields::Add(std::string_view name, long long v) {
  impl_->json[std::string(name)] = v;
}
void Fields::Add(std::string_view name, float v) {
  impl_->json[std::string(name)] = v;
}
void Fields::Add(std::string_view name, double v) {
  impl_->json[std::string(name)] = v;
}
// A null pointer is stored as an empty string, since building a std::string from null is
// undefined.
void Fields::Add(std::string_view name, const char* v) {
  impl_->json[std::string(name)] = std::string(v ? v : "");
}
void Fields::Add(std::string_view name, std::string_view v) {
  impl_->json[std::string(name)] = std::string(v);
}
// The brace list becomes a JSON array, so x = 1 and y = 2 give a two-element array in that order.
void Fields::Add(std::string_view name, Vector2 v) {
  impl_->json[std::string(name)] = {v.x, v.y};
}
void Fields::Add(std::string_view name, Vector3 v) {
  impl_->json[std::string(name)] = {v.x, v.y, v.z};
}
void Fields::Add(std::string_view name, const std::vector<int>& v) {
  impl_->json[std::string(name)] = v;
}
void Fields::Add(std::string_view name, const std::vector<std::string>& v) {
  impl_->json[std::string(name)] = v;
}

}  // namespace engine
