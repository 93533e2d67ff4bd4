#include "host/game/partners.h"

#include "host/game/state.h"
#include "host/host.h"

#include <algorithm>

bool FormationInfo::place(uint32_t idRole, std::optional<int> at) {
    if (at && (*at < 0 || *at >= kPlaces)) return false;
    remove(idRole);
    if (!at) {
        auto empty = std::find_if(posInfo.begin(), posInfo.end(), [](const Place& p) { return p.idRole == 0; });
        if (empty == posInfo.end()) return false;
        at = static_cast<int>(empty - posInfo.begin());
    }
    posInfo[static_cast<size_t>(*at)].idRole = idRole;
    recount();
    return true;
}

void FormationInfo::remove(uint32_t idRole) {
    for (auto& p : posInfo)
        if (p.idRole == idRole) p = Place{};
    recount();
}

bool FormationInfo::holds(uint32_t idRole) const {
    return idRole != 0 && std::any_of(posInfo.begin(), posInfo.end(), [&](const Place& p) { return p.idRole == idRole; });
}

void FormationInfo::recount() {
    nPlayer_num = static_cast<int>(std::count_if(posInfo.begin(), posInfo.end(), [](const Place& p) { return p.idRole != 0; }));
}

bool isParterFighter(uint32_t partnerId) {
    Host* host = Host::current();
    // The line-up is the hero's, kept also while no map is shown.
    return host && host->mapLayerState().getFormationInfo()->holds(partnerId);
}

const PartnerInfo* Hero::getPartnerWithPos(int pos) const {
    return pos >= 0 && pos < partnerSize() ? &m_partners[static_cast<size_t>(pos)] : nullptr;
}

const PartnerInfo* Hero::getPartner(uint32_t id) const {
    for (const auto& p : m_partners)
        if (p.nID == id) return &p;
    return nullptr;
}

void Hero::addPartner(const PartnerInfo& partner) {
    for (auto& p : m_partners)
        if (p.nID == partner.nID) {
            p = partner;
            return;
        }
    m_partners.push_back(partner);
}

// The stand-in's name colours by level: white to 39, green to 59, sky blue to 79, purple to 99,
// orange from 100.
Hero::NameColor Hero::getNameColor(int level) const {
    if (level < 40) return {255, 255, 255, 255};
    if (level < 60) return {60, 255, 0, 255};
    if (level < 80) return {0, 252, 255, 255};
    if (level < 100) return {228, 0, 255, 255};
    return {255, 132, 0, 255};
}
