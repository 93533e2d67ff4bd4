#include "host/game/state.h"

#include "host/host.h"

#include <algorithm>

Hero* Hero::getSingleton() {
    Host* host = Host::current();
    return host ? &host->hero() : nullptr;
}

const HeroInfo* Hero::getHeroInfo() const {
    if (!m_infoPresent) return nullptr;
    m_infoView = m_info;
    m_infoView.nID = m_id;
    m_infoView.strName = m_name;
    m_infoView.ucLevel = m_level;
    m_infoView.ucVipLevel = m_vip;
    m_infoView.nTiredness = m_stamina;
    return &m_infoView;
}

MapLayer* MapLayer::getSingleton() {
    Host* host = Host::current();
    return host ? host->mapLayer() : nullptr;
}

void MapLayer::setUnlocked(uint32_t type, bool open) {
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

ItemProcessor* ItemProcessor::getSingleton() {
    Host* host = Host::current();
    return host ? &host->bag() : nullptr;
}

void ItemProcessor::removeItem(uint32_t id) {
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [id](const BagItem& i) { return i.id == id; }),
                  m_items.end());
}

const BagItem* ItemProcessor::getItem(uint32_t id) const {
    for (const auto& i : m_items)
        if (i.id == id) return &i;
    return nullptr;
}

const BagItem* ItemProcessor::getItemByPlace(int place) const {
    for (const auto& i : m_items)
        if (i.place == place) return &i;
    return nullptr;
}

const BagItem* ItemProcessor::getItemByTypeID(uint32_t idType) const {
    for (const auto& i : m_items)
        if (i.idType == idType) return &i;
    return nullptr;
}

uint32_t ItemProcessor::getItemQuantityWithTypeID(uint32_t idType) const {
    uint64_t n = 0;
    for (const auto& i : m_items)
        if (i.idType == idType) n += i.amount;
    return static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX));
}
