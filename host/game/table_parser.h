// The host's static data tables (TableParser). Each table is a map from key to record that tests
// and scenarios fill; a lookup of a key the table lacks gives null.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A record of the help table (the loading screen's help cards).
struct HelpRecord {
    int32_t show_type = 0;  // 2: a text card without a picture
    uint32_t photoid = 0;   // picture number
    std::optional<std::string> title;
    std::optional<std::string> sub_title;
    std::optional<std::string> text;
};

class TableParser {
public:
    // Null without a host.
    static TableParser* getSingleton();

    const HelpRecord* getHelp(int32_t id) const;
    void setHelp(int32_t id, HelpRecord record) { m_help[id] = std::move(record); }

private:
    std::map<int32_t, HelpRecord> m_help;
};
