/*
 * Finds the current host's game state and assembles the hero's record on request.
 */
#include "host/game/state.h"

#include "host/host.h"


Hero* Hero::getSingleton() {
    Host* host = Host::current();
    return host ? &host->hero() : nullptr;
}

const HeroInfo* Hero::getHeroInfo() const {
    if (!m_infoPresent) return nullptr;
    // Copied first, so the Hero's own fields below win over the same fields in m_info.
    m_infoView = m_info;
    m_infoView.nID = m_id;
    m_infoView.strName = m_name;
    m_infoView.ucLevel = m_level;
    m_infoView.ucVipLevel = m_vip;
    m_infoView.nTiredness = m_stamina;
    // Each call refills this one view, so a pointer kept from before sees the new values.
    return &m_infoView;
}

MapLayer* MapLayer::getSingleton() {
    Host* host = Host::current();
    return host ? host->mapLayer() : nullptr;
}

void MapLayer::setUnlocked(uint32_t type, bool open) {
    // Closing erases the key because isUnlock tests only for its presence; a stored false would
    // read as open.
    if (open) m_open[type] = true;
    else m_open.erase(type);
}

const UnlockInfo* MapLayer::getUnlockInfoWithType(uint32_t type) const {
    auto it = m_records.find(type);
    return it == m_records.end() ? nullptr : &it->second;
}

GameCommonMsgRecive* GameCommonMsgRecive::getSingleton() {
    Host* host = Host::current();
    return host ? &host->mapInfo() : nullptr;
}
