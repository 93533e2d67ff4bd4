/*
 * Finds the current host's table parser and looks up its help cards, giving null when there is
 * none.
 */
#include "host/game/table_parser.h"

#include "host/host.h"

TableParser* TableParser::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<TableParser>() : nullptr;
}

const HelpRecord* TableParser::getHelp(int32_t id) const {
    auto it = m_help.find(id);
    return it == m_help.end() ? nullptr : &it->second;
}

