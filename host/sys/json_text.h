// JSON text of the pack (tables, layouts, the text table) parsed with the parser's own words for
// what is wrong: "syntax error while parsing value - unexpected end of input; expected ']' (at
// byte 12)".
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The parsed value; nothing when the text does not parse, with `error` saying why and where.
std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error);
