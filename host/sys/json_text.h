// JSON text of the pack (tables, layouts, the text table) parsed with the parser's own words for
// what is wrong: "syntax error while parsing value - unexpected end of input; expected ']' (at
// byte 12)".
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A key that an object of the text gives twice. The parsed value holds the last one's value, as
// the parser has always kept it.
struct DuplicateJsonKey {
    std::string object;  // the object's place as a JSON pointer ("" the top, "/window/children/2")
    std::string key;
};

// The parsed value; nothing when the text does not parse, with `error` saying why and where.
// With `duplicates`, every key given twice in an object is added to it, in text order.
std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error,
                                            std::vector<DuplicateJsonKey>* duplicates = nullptr);

// "<file>: key "K" given twice; the last stands", with " at <object>" for a key below the top.
std::string duplicateKeyLine(const std::string& file, const DuplicateJsonKey& d);
