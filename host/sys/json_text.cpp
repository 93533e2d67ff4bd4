#include "host/sys/json_text.h"

std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's words without its own prefix ("[json.exception.parse_error.101] parse error
        // at line 1, column 9: "), and the byte where it stopped.
        std::string what = e.what();
        const size_t colon = what.find(": ");
        if (colon != std::string::npos) what = what.substr(colon + 2);
        error = what + " (at byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}
