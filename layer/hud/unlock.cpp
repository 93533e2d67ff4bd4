// The unlock gate, the rings and the new-function mark, the list groups and the build order of the
// main screen.
#include "host/game/lookface.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/hud/activity_prompts.h"
#include "layer/hud/main_screen.h"
#include "layer/gift/gift.h"
#include "layer/event/event.h"
#include "layer/friend/friend.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// The host's unlock types are unsigned 32-bit.
std::optional<uint32_t> hostType(std::optional<int64_t> type) {
    // Absent, negative and too large types all become nullopt, which callers treat as locked.
    // Without the range check the cast would wrap: -1 would turn into 4294967295 and be asked for
    // as a real type.
    if (!type || *type < 0 || *type > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(*type);
}

// The mark goes whichever type it names, so switching off the ring of one function also ends the
// mark of another.
void clearMarkWhenOff(bool show) {
    if (show) return;
    if (MainScreen* m = MainScreen::get()) m->m_functionTipType = kNoFunctionTipType;
}

// The fixed leading steps of the paths a ring is looked for at, parsed once: the main screen is
// rebuilt whole on every change, and each rebuild sets some forty rings.
struct RingPaths {
    std::vector<TagPathPrefix> buttons;  // hud::kButtonPaths, in order
    TagPathPrefix topBar{"5932-"}, bottomBar{"5933-"}, bottomList{"5933-5914-"}, groupList{"5913-2-"};
    RingPaths() {
        // Entry i must stay the parsed form of hud::kButtonPaths[i], because setLightEfficiency
        // finds a button by one and compares the text of the other.
        for (std::string_view prefix : hud::kButtonPaths) buttons.emplace_back(prefix);
    }
};
const RingPaths& ringPaths() {
    static const RingPaths paths;
    return paths;
}

// No button of the type on the bars: the ring of its list group's button and of its line in the
// group's list, when they exist.
void lightGroupOf(int64_t type, bool show) {
    // Sites 1 and 2 have their button on the top bar, later sites on the bottom bar. The button's
    // tag is 1001 + site, so site 3 is looked for as 5933-1004.
    const int site = getInWhichSite(type);
    if (site == 0) return;
    auto mi = getMainInterface();
    const RingPaths& paths = ringPaths();
    NodePtr group, entry;
    if (site <= 2) {
        group = paths.topBar.findIn(mi.get(), {1001 + site});
        entry = uiFind(paths.groupList, {type, 1});  // the group's list, on the UI root
    } else {
        group = paths.bottomBar.findIn(mi.get(), {1001 + site});
        entry = paths.bottomList.findIn(mi.get(), {type});
    }
    // Without the group's button nothing is lit or cleared, and the new-function mark stays as it
    // was.
    if (!group) return;
    hud::setRing(group, show);
    clearMarkWhenOff(show);
    if (!entry) return;
    hud::setRing(entry, show);
    clearMarkWhenOff(show);
}

const UnlockRecordList kNoList;

// Without a main screen this refers to the constant absent list, so the getters below can return a
// reference at all times.
const UnlockRecordList& listOf(UnlockRecordList MainScreen::*member) {
    MainScreen* m = MainScreen::get();
    return m ? m->*member : kNoList;
}

}  // namespace

bool luaIsUnlock(std::optional<int64_t> type) {
    const auto t = hostType(type);
    MapLayer* map = MapLayer::getSingleton();
    return t && map && map->isUnlock(*t);
}

const UnlockInfo* luaGetUnlockInfoWithType(std::optional<int64_t> type) {
    const auto t = hostType(type);
    MapLayer* map = MapLayer::getSingleton();
    return t && map ? map->getUnlockInfoWithType(*t) : nullptr;
}

std::shared_ptr<MainInterface> getMainInterface() {
    // GameScene is asked only while a map layer exists; otherwise callers get null and have to
    // stop there.
    if (!MapLayer::getSingleton()) return nullptr;
    return GameScene::getMainInterface();
}

NodePtr getNodeByIdlistAndParent(std::string_view path, const NodePtr& parent) {
    // A null parent means the path starts at the main interface.
    return getNewNode(parent ? parent : getMainInterface(), path);
}

void setLightEfficiency(std::optional<int64_t> type, bool show) {
    if (!type) return;
    // Unread mail overrules a request to switch the friends' ring off; it goes dark only once the
    // count is 0.
    if (*type == UNLOCK_TYPE_FRIEND && NewFriend_getMailScreenNum().value_or(0) > 0) show = true;
    auto mi = getMainInterface();
    if (!mi) return;
    const RingPaths& paths = ringPaths();
    // The first path that holds a button of this type wins and the search ends, so a second button
    // of the same type further on keeps its state. The list groups are tried only when no path
    // matches.
    for (size_t i = 0; i < paths.buttons.size(); ++i) {
        NodePtr button = paths.buttons[i].findIn(mi.get(), {*type});
        if (!button) continue;
        if (hud::kButtonPaths[i] == "5932-" && *type == hud::kRingAnimationType) {
            // The plain ring goes off even when show is true, since the animation takes its place.
            hud::setRing(button, false);
            setAniEfficiency(button, hud::kRingAnimation, show);
        } else {
            hud::setRing(button, show);
        }
        clearMarkWhenOff(show);
        return;
    }
    lightGroupOf(*type, show);
}

void setNewFunctionType(std::optional<int64_t> type, bool show) {
    // The mark is written before the ring is set. With show false, a button that is found clears
    // it again at once; a type without any button keeps it.
    if (MainScreen* m = MainScreen::get()) m->m_functionTipType = type.value_or(kNoFunctionTipType);
    setLightEfficiency(type, show);
}

int64_t getFunctionTipType() {
    MainScreen* m = MainScreen::get();
    return m ? m->m_functionTipType : kNoFunctionTipType;
}

void setAniEfficiency(const NodePtr& node, std::optional<int> animationId, bool show) {
    if (!node) return;
    // Every child goes, not only an earlier animation, and this also happens when show is false.
    // Without an animation id the children are left alone.
    if (animationId) node->removeAllChildrenWithCleanup();
    if (!show || !animationId) return;
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto animation = parser ? parser->getAnimationByIndex(*animationId, *animationId) : nullptr;
    if (!animation) return;
    const ZUSize size = node->getContentSize();
    const double drop = *animationId == hud::kLowRingAnimation ? SY(10) : 0;
    animation->setAnchorPoint({0.5, 0.5});
    animation->setPosition(size.width / 2, size.height / 2 - drop);
    node->addChild(animation);
}

// Sites count from 1, so that 0 can mean the type is in no list group.
int getInWhichSite(int64_t type) {
    for (size_t i = 0; i < hud::kListGroups.size(); ++i)
        for (int64_t t : hud::kListGroups[i])
            if (t == type) return static_cast<int>(i) + 1;
    return 0;
}

void showUnlockMainBtn() {
    auto mi = getMainInterface();
    if (!mi) return;
    // The toggle and the chat are built once and then kept; the calls below run on every rebuild.
    if (!mi->getChildByTag(hud::TAG_FOLD_TOGGLE)) hud::buildFoldToggleAndChat(mi);
    MainInterface_showClock();
    showRightMainBtn();
    showTopMainBtn();
    showBottomMainBtn();
    showCurrencyInfo();
    showExperienceBar();
    activityVisibleAnimation();
    showLeftMainBtn();
}

void updateUnlockBtns() {
    if (MainScreen* m = MainScreen::get()) {
        // Must follow the order of hud::kListGroups, since entry i receives the records of group
        // i; a group added there needs its list here too.
        UnlockRecordList* lists[] = {&m->m_gongNengBtn, &m->m_tiaoZhanBtn, &m->m_xiuXingBtn, &m->m_sheJiaoBtn};
        for (size_t i = 0; i < hud::kListGroups.size(); ++i) {
            // Assigned even when no member is open: the list is then present but empty, which
            // differs from the absent list before the first update.
            std::vector<UnlockInfo> records;
            for (int64_t type : hud::kListGroups[i]) {
                if (!luaIsUnlock(type)) continue;
                if (const UnlockInfo* rec = luaGetUnlockInfoWithType(type)) records.push_back(*rec);
            }
            *lists[i] = std::move(records);
        }
    }
    showUnlockMainBtn();
    restartAllBeginnerGuide();
    ActivityAll_updateTipData();
}

void delUnlockBtn() {
    if (MapLayer* map = MapLayer::getSingleton()) {
        const int type = static_cast<int>(map->getDelType());
        // The type doubles as the button's tag, so the button can be taken off whichever of the
        // three bars holds it before the rebuild.
        for (int bar : {hud::TAG_TOP_BAR, hud::TAG_BOTTOM_BAR, hud::TAG_RIGHT_BAR})
            if (NodePtr node = getNodeByIdlistAndParent(std::to_string(bar))) node->removeChildByTag(type);
        updateUnlockBtns();
        ActivityAll_delUpdateTipDataWithType(map->getDelType());
    }
    // Outside the branch on purpose of order: the award window is refreshed after the unlock state
    // is handled, and also when there is no map layer.
    GetPriceRefreshForC();
}

const UnlockRecordList& getGongNengBtn() { return listOf(&MainScreen::m_gongNengBtn); }
const UnlockRecordList& getTiaoZhanBtn() { return listOf(&MainScreen::m_tiaoZhanBtn); }
const UnlockRecordList& getXiuXingBtn() { return listOf(&MainScreen::m_xiuXingBtn); }
const UnlockRecordList& getSheJiaoBtn() { return listOf(&MainScreen::m_sheJiaoBtn); }

std::span<const int64_t> topBtnChildType() { return hud::kTopBtnChildType; }

std::vector<int64_t>& topBtnChildByActivity() {
    if (MainScreen* m = MainScreen::get()) return m->m_topBtnChildByActivity;
    static std::vector<int64_t> none;
    // Without a main screen callers get a scratch vector, emptied on each call, so whatever was
    // added to it earlier does not show up again.
    none.clear();
    return none;
}
