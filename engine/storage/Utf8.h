#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Length (1 to 4) of the well-formed UTF-8 sequence that starts at pos, or 0 when the bytes
// there are not one (overlong forms, surrogates and code points past U+10FFFF are not).
size_t SequenceLengthAt(std::string_view text, size_t pos);
bool IsValid(std::string_view text);

// Decodes the sequence at pos and moves pos past it; answers false on a malformed sequence.
bool Decode(std::string_view text, size_t& pos, char32_t& out);
// Appends the code point's encoding; the caller passes a scalar value (no surrogates).
void Append(std::string& out, char32_t code);

}  // namespace engine::utf8
