// The reward hall's award list: the award kinds by picture, the gathering of the award types'
// unlock infos with the gift-code and download entries, their order (bright entries first, each
// part by its own priorities) and the list's assembly with the two gift panels.
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_module.h"
#include "layer/hud/hud.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <array>

namespace hall {

namespace {

// Builds the reward hall's award list. A refresh goes through GetPriceRefreshForC to the module's
// init, which gathers the unlocked award types, adds the entries the hall makes itself, has
// reorderData sort them into mPriceInfo and then turns that vector into rows. The kind table
// drives both the sorting and the texts: load resolves its strings once in table order, and
// kindIndex finds them again by position. The download entry also leaves its button tag in the
// module.
constexpr const char* kEightBlanks = "        ";

// The award kinds, by picture; a higher priority stands higher in its part of the list.
constexpr std::array<AwardKind, 19> kAwardKinds = {{
    {kPicStamina, "str30044", "str30044", "str30045", 11, 17},
    {kPicRecharge, "str30033", "str30041", "str30045", 7, 11},
    {kPicDaily, "str30000", "str30040", "str30040", 4, 8},
    {kPicSevenDay, "str30002", "str30041", "str30042", 18, 5},
    {kPicGoodDeed, "str30005", "str30041", "str30042", 15, 3},
    {kPicOnline, "str30001", "str30040", "str30040", 12, 18},
    {kPicVip, "str30032", "str30041", "str30041", 6, 10},
    {kPicArena, "str30003", "str30040", "str30042", 20, 7},
    {kPicSalary, "str30000", "str30040", "str30040", 21, 9},
    {kPicFirstCharge, kEightBlanks, kEightBlanks, kEightBlanks, 0, 0},
    {kPicPopularity, "str30008", "str30040", "str30041", 14, 14},
    {kPicFriendship, "str30009", "str30040", "str30041", 13, 13},
    {kPicDownload, "str30006", "str30040", "str30043", 8, 12},
    {kPicSignIn, "str30004", "str30041", "str30041", 16, 4},
    {kPicGiftCode, "str30011", "str30041", "str30041", 5, 2},
    {kPicAchieve, "str30034", "str30040", "str30041", 10, 16},
    {kPicGuild, "str30096", "str30040", "str30189", 9, 15},
    {kPicGuildWar, "str3284", "str30040", "str30042", 19, 6},
    {kPicLevel, "str36524", "str36525", "str36525", 22, 19},
}};

// m_topBtnChildType: the award types of the hall, in gathering order.
constexpr std::array<uint32_t, 15> kTopBtnChildType = {
    UNLOCK_TYPE_MOODS_GIFT,  UNLOCK_TYPE_FRIENDS_GIFT,  UNLOCK_TYPE_TIRNED_AWARD, UNLOCK_TYPE_TYPE1,
    UNLOCK_TYPE_VIP_GIFT,    UNLOCK_TYPE_ARENA_GIFT,    UNLOCK_TYPE_ADDUP_ONLINE_GIFT,
    UNLOCK_TYPE_RECHARGE_GIFT, UNLOCK_TYPE_TYPE2,       UNLOCK_TYPE_SEVEN_GIFT,   UNLOCK_TYPE_SIGN_IN,
    UNLOCK_TYPE_ACHIEVE_AWARD, UNLOCK_TYPE_TRIBE_GIFT,  UNLOCK_TYPE_SOCIATY_WAR_AWARD, UNLOCK_TYPE_LEVGIFT};

constexpr TagPath kAwardList{kAwardListTag};  // below the hall
constexpr int kTraditionalChinese = 1;
constexpr int kInvitationVersion = 355;
// These double as the byFlag of the download entry, so a claimable one sorts among the bright
// entries (priority 8) and a waiting one among the dim (priority 12).
constexpr uint8_t kClaimable = 1, kWaiting = 2;

bool isBright(uint8_t flag) { return flag <= 1; }
bool isDim(uint8_t flag) { return flag == 2 || flag == 3; }

// A picture outside the table counts as 0 and so sinks to the end of its part instead of being
// dropped.
int brightPrio(const PriceEntry& e) {
    const AwardKind* k = awardKind(e.info.nPhoto);
    return k ? k->prio : 0;
}
int dimPrio(const PriceEntry& e) {
    const AwardKind* k = awardKind(e.info.nPhoto);
    return k ? k->blackPrio : 0;
}

PriceEntry ownEntry(int picture, uint8_t flag) {
    PriceEntry e;
    e.info.nPhoto = picture;
    e.info.byFlag = flag;
    return e;
}

}  // namespace

const AwardKind* awardKind(int picture) {
    for (const AwardKind& k : kAwardKinds)
        if (k.picture == picture) return &k;
    return nullptr;
}

// Works by pointer distance, so `kind` must be a reference into kAwardKinds, as awardKind gives; a
// copy of an element would yield a meaningless index.
size_t kindIndex(const AwardKind& kind) { return static_cast<size_t>(&kind - kAwardKinds.data()); }

GetPriceModule* module() { return layerModule<GetPriceModule>(); }

void GetPriceModule::load() {
    m_kindTexts.clear();
    m_kindTexts.reserve(kAwardKinds.size());
    // The order must stay that of the table, because texts() indexes this vector with kindIndex.
    for (const AwardKind& k : kAwardKinds) m_kindTexts.push_back({L(k.name), L(k.buttonOk), L(k.buttonNo)});
    if (Host* host = Host::current()) {
        host->registerEntry("GetPriceRefreshForC", [] { GetPriceRefreshForC(); });
        host->registerEntry("GetPrice_refreshWnd", [] { GetPrice::refreshWnd(); });
    }
    GetPrice::loadAwardPages();
}

// The award list of the newest hall standing.
std::shared_ptr<ZUListBox> GetPriceModule::awardList() const { return m_screen.find<ZUListBox>(kAwardList); }

// Below the stage's level there is no entry, at that level it waits, above it can be claimed. For
// edition 1 with flag 0, level 18 gives none, 19 gives state 2 with tag 19000, and 20 gives state
// 1 with tag 19001. Other editions have only the second stage, reached with flag 0.
std::optional<DownloadStep> downloadStepFor(int edition, int flag, int level) {
    const bool twoStages = edition == kTraditionalChinese;
    int waitTag = 0, claimTag = 0, waitLevel = 0;
    if (flag == 0 && twoStages) {
        waitTag = kDownloadTag1Wait, claimTag = kDownloadTag1, waitLevel = 19;
    } else if ((flag == 1 && twoStages) || (flag == 0 && !twoStages)) {
        waitTag = kDownloadTag2Wait, claimTag = kDownloadTag2, waitLevel = 29;
    } else {
        return std::nullopt;
    }
    if (level < waitLevel) return std::nullopt;
    if (level == waitLevel) return DownloadStep{kWaiting, waitTag};
    return DownloadStep{kClaimable, claimTag};
}

std::optional<uint8_t> GetPriceModule::downloadStep() {
    const Hero* hero = Hero::getSingleton();
    // Without a hero the level counts as 0, which is below both stages, so no entry is made.
    const std::optional<DownloadStep> step = downloadStepFor(CLIENT_TYPE(), getDownLoadFlgForGetPriceWnd(), hero ? hero->getLeval() : 0);
    if (!step) return std::nullopt;
    m_bDownPath = true;
    m_downloadTag = step->tag;
    return step->state;
}

void GetPriceModule::reorderData(std::vector<PriceEntry> entries) {
    std::vector<PriceEntry> bright, dim;
    // An entry whose flag is above 3 fits neither part and drops out of the list here.
    for (PriceEntry& e : entries) {
        if (isBright(e.info.byFlag)) bright.push_back(std::move(e));
        else if (isDim(e.info.byFlag)) dim.push_back(std::move(e));
    }
    // The stable sort keeps entries of equal priority in gathering order, so the order of
    // kTopBtnChildType settles ties.
    std::stable_sort(bright.begin(), bright.end(), [](const PriceEntry& a, const PriceEntry& b) { return brightPrio(a) > brightPrio(b); });
    std::stable_sort(dim.begin(), dim.end(), [](const PriceEntry& a, const PriceEntry& b) { return dimPrio(a) > dimPrio(b); });
    mPriceInfo = std::move(bright);
    // Dim entries follow all bright ones whatever their numbers: a bright stamina entry (11)
    // stands above a dim level entry (19).
    mPriceInfo.insert(mPriceInfo.end(), std::make_move_iterator(dim.begin()), std::make_move_iterator(dim.end()));
}

void GetPriceModule::init() {
    auto list = awardList();
    if (list) list->removeAllItems();
    mPriceInfo.clear();
    const std::optional<uint8_t> download = downloadStep();
    std::vector<PriceEntry> gathered;
    // The two extra places are for the gift-code and download entries.
    gathered.reserve(kTopBtnChildType.size() + 2);
    for (uint32_t type : kTopBtnChildType) {
        if (!luaIsUnlock(type)) continue;
        const UnlockInfo* info = luaGetUnlockInfoWithType(type);
        // A type with no info, or with picture 0, gets no entry even when it is unlocked.
        if (!info || info->nPhoto == 0) continue;
        gathered.push_back({*info, type});
    }
    gathered.push_back(ownEntry(kPicGiftCode, 0));
    if (download) gathered.push_back(ownEntry(kPicDownload, *download));
    reorderData(std::move(gathered));
    // With no list standing, mPriceInfo has still been rebuilt; just the rows are left out.
    if (!list) return;
    // An absent flag reads as 0, so the panel needs a positive value; it goes in before the loop
    // and therefore tops the list.
    if (chargeFirst_getMyCutWillGifeFlag().value_or(0) > 0)
        if (NodePtr panel = createIosGifeNode(2)) list->addItem(panel);
    const bool invitation = CLIENT_VERSION() >= kInvitationVersion && luaIsUnlock(UNLOCK_TYPE_SHARE);
    for (const PriceEntry& e : mPriceInfo) {
        // The missing tag singles out the gift-code entry made above from an award type that might
        // share its picture. The panel is added before that entry's own row and so stands directly
        // over it.
        if (invitation && e.info.nPhoto == kPicGiftCode && !e.tag)
            if (NodePtr panel = createIosGifeNode(3)) list->addItem(panel);
        // The pointer refers into mPriceInfo, so it holds until the next init or wndCloss empties
        // that vector.
        if (NodePtr row = createPriceNode(&e)) list->addItem(row);
    }
}

}  // namespace hall

LAYER_MODULE_NAMED(hall::GetPriceModule, "GetPrice");

void GetPriceRefreshForC() {
    // Refresh requests do nothing while the window is not in the current scene, whereas
    // GetPrice::init below gathers the entries regardless.
    if (!getCurentSceneWindow(hall::GETPRICE_WND_TAG)) return;
    if (auto* m = hall::module()) m->init();
}

void GetPrice::refreshWnd() { GetPriceRefreshForC(); }

void GetPrice::init() {
    if (auto* m = hall::module()) m->init();
}
