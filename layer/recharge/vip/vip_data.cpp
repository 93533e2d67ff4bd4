/*
 * Answers questions about VIP levels from constant tables and from two values of the hero, its VIP
 * level and its award-flag word. Lookups by level first hold the level to the table's range, so a
 * caller may pass a level beyond it. The claim functions scan the flag word, one bit per level,
 * and the module's claim goes out for the level that scan finds. keepExp must run before
 * neededExp, which subtracts the experience it stored.
 */
#include "layer/recharge/vip/vip_data.h"

#include "host/game/state.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"

#include <algorithm>

LAYER_MODULE(VIPBase);

namespace {

// Indexed by the level itself, with 0 for level 0: level 4 begins at 1000.
constexpr std::array<uint32_t, kVipTopLevel + 1> kVipExp{0,     50,     200,    400,    1000,   2000,  5000,
                                                         10000, 20000, 50000, 100000, 200000, 500000, 1000000};

constexpr VipGiftEntry money(uint32_t n) { return {VipGiftKind::Money, 0, n}; }
constexpr VipGiftEntry stamina() { return {VipGiftKind::Stamina, 0, 1}; }
constexpr VipGiftEntry merit(uint32_t n) { return {VipGiftKind::WarMerit, 0, n}; }
constexpr VipGiftEntry item(uint32_t type, uint32_t n) { return {VipGiftKind::Item, type, n}; }

// The six equipment-mark materials, in the bags' order.
constexpr std::array<uint32_t, 6> kMaterials{3801500000u, 3801200000u, 3801400000u,
                                             3801600000u, 3801300000u, 3801100000u};

// Slots 2 and 3 (money, stamina), then the level's own entries from slot 4 on.
constexpr VipGiftBag bag(uint32_t gold, std::initializer_list<VipGiftEntry> rest, size_t materials = 0,
                         uint32_t each = 0) {
    // Entries left over keep kind None and show as empty slots. The fullest bag, level 11, takes 2
    // + 4 + 6 = 12 places. One entry more would index past the array, which the constant
    // evaluation of kBags rejects at build time.
    VipGiftBag b{};
    b[0] = money(gold);
    b[1] = stamina();
    size_t i = 2;
    for (const VipGiftEntry& e : rest) b[i++] = e;
    for (size_t k = 0; k < materials; ++k) b[i++] = item(kMaterials[k], each);
    return b;
}

// Row level - 1 is the level's bag. The trailing pair adds the first materials of kMaterials: `4,
// 100` in level 7 gives four of them, 100 each.
constexpr std::array<VipGiftBag, kVipTopLevel> kBags{
    bag(500000, {item(1999000010u, 1)}),
    bag(1000000, {item(3900110001u, 1)}),
    bag(1500000, {item(3900110002u, 1), merit(50000)}),
    bag(2000000, {item(3900110003u, 1), merit(50000), item(3801600000u, 20)}),
    bag(2500000, {item(3900110004u, 1), merit(100000), item(3801400000u, 40), item(3801600000u, 40)}),
    bag(3000000, {item(3900110005u, 1), merit(100000), item(3801200000u, 80), item(3801400000u, 80),
                  item(3801600000u, 80)}),
    bag(3500000, {item(3900110006u, 1), merit(100000)}, 4, 100),
    bag(4000000, {item(3900110007u, 1), merit(100000)}, 5, 150),
    bag(4500000, {item(3900110008u, 1), merit(100000)}, 6, 150),
    bag(5000000, {item(3900110008u, 1), item(3900130008u, 1), merit(100000)}, 6, 200),
    bag(5500000, {item(3900110008u, 1), item(3900130008u, 1), item(3900120008u, 1), merit(100000)}, 6, 200),
    bag(6000000, {item(3900110009u, 1), merit(100000)}, 6, 250),
    bag(10000000, {item(3900110010u, 1), merit(200000)}, 6, 300),
};

// Level n owns bit n - 1, so 0b101 means levels 1 and 3 are claimed. The range check keeps the
// shift within the 32-bit word; a level outside 1 to 32 counts as unclaimed.
bool claimed(uint32_t flags, int level) { return level >= 1 && level <= 32 && (flags & (1u << (level - 1))) != 0; }

}  // namespace

int vipPageLevel(std::optional<int> level) { return std::clamp(level.value_or(1), 1, kVipTopLevel); }

uint32_t vipThreshold(int level) { return kVipExp[static_cast<size_t>(std::clamp(level, 0, kVipTopLevel))]; }

std::string vipPrivilegeKey(int level) { return "str61" + std::to_string(28 + vipPageLevel(level)); }

const VipGiftBag& vipGiftBag(int level) { return kBags[static_cast<size_t>(vipPageLevel(level) - 1)]; }

uint32_t vipGiftTipAmount(VipGiftKind kind, int page) {
    page = vipPageLevel(page);
    const bool top = page == kVipTopLevel;
    switch (kind) {
        case VipGiftKind::Money: return top ? 10000000u : static_cast<uint32_t>(page) * 500000u;
        case VipGiftKind::Stamina: return top ? 100u : 20u;
        case VipGiftKind::WarMerit: return top ? 200000u : page <= 4 ? 50000u : 100000u;
        default: return 0;
    }
}

std::optional<int> getRewardIndex() {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return std::nullopt;
    const uint32_t flags = hero->getdwAwardFlag();
    for (int level = 1; level <= hero->getVipLevel(); ++level)
        if (!claimed(flags, level)) return level;
    return std::nullopt;
}

// The hero's level is not compared here, so a level not yet reached also gives 1; setVIPGiftBag
// tests that first.
std::optional<int> getStateByIndex(std::optional<int> level) {
    const Hero* hero = Hero::getSingleton();
    if (!level || !hero || claimed(hero->getdwAwardFlag(), *level)) return std::nullopt;
    return 1;
}

void VIPBase::keepExp(uint32_t dwExp, uint32_t dwMaxExp) {
    m_maxVipExp = dwMaxExp;
    m_curVipExp = std::min(dwExp, dwMaxExp);
}

// The result is signed and 64 bits wide, so a level already passed gives a negative number instead
// of wrapping.
int64_t VIPBase::neededExp(int level) const {
    const Hero* hero = Hero::getSingleton();
    const int heroLevel = hero ? hero->getVipLevel() : 0;
    if (level == heroLevel + 1) return m_maxVipExp - m_curVipExp;
    return int64_t{vipThreshold(level)} - m_curVipExp;
}

bool VIPBase::isReceive() const { return getRewardIndex().has_value(); }

void VIPBase::onReceive(int) {
    if (const std::optional<int> level = getRewardIndex()) sendClaim(*level);
}

// The flag word is left as it is, so getRewardIndex keeps naming this level until the host changes
// the flags.
bool VIPBase::sendClaim(int level) {
    Request claim(_MSG_USERINFO, USERINFO_VIPGIFT_AWARD);
    if (!claim) return false;
    claim.u8(static_cast<uint32_t>(level)).send(false);
    return true;
}
