/*
 * Keeps the table of module makers that static initialisers fill; the table is itself built on
 * first use, so their order across source files doesn't matter.
 */
#include "layer/framework/module.h"

#include <algorithm>

ModuleRegistry& ModuleRegistry::compiled() {
    static ModuleRegistry registry;  // the program's modules, filled before main
    return registry;
}

const std::string Module::s_noName;

void ModuleRegistry::add(const std::string& name, const ModuleMaker& maker) {
    const std::string* kept = internName(name);
    // Taken before operator[] adds a slot, so numbers start at 0. A repeated name keeps its number
    // and only its maker changes.
    const size_t number = m_made.size();
    Made& made = m_made[kept];
    if (!made.name) made = Made{kept, {}, number};
    made.maker = maker;
}

std::optional<ModuleRegistry::Entry> ModuleRegistry::entry(std::string_view name) const {
    const Made* made = m_made.find(name);
    if (!made) return std::nullopt;
    return Entry{made->name, &made->maker, made->number};
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(m_made.size());
    m_made.forEach([&](const std::string& name, const Made&) { out.push_back(name); });
    std::sort(out.begin(), out.end());
    return out;
}
