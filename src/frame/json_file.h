#pragma once

// For the few source files that read or write data; JSON goes no further than those.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace wobble {

using Json = nlohmann::json;

namespace util {

// The object or list in a text; an empty list for anything else, and for what is absurdly large or deeply nested.
Json decodeJson(std::string_view text);

// No white space, keys in byte order, at most 14 significant digits, and an empty object as an empty list.
std::string encodeJson(const Json& value);

// `decodeJson` of a resource or a full path; an empty list when the file cannot be read.
Json loadFile(const engine::Files& files, const std::string& name);

// A number, or a text that holds one.
std::optional<double> numberOf(const Json& value);

// Null when `object` is no object or lacks the key.
const Json& member(const Json& object, const std::string& key);

}  // namespace util
}  // namespace wobble
