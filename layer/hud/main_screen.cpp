/*
 * Loads the main screen's module, connects it to the host and supplies the helpers that its bars
 * and popups are built from. On load it fixes the activity group and layout offsets, hooks up the
 * message and data handlers and registers the entries the host calls by name. Those entries return
 * their results through LuaReCall. A row's buttons start as plain entries that buildEntries
 * derives from the unlock state. freeMainScreenData puts the changing state back while the module
 * stays loaded.
 */
#include "layer/hud/main_screen.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/text_functions.h"
#include "layer/hud/status.h"

#include <algorithm>
#include <string>

namespace {

// The answer of a host-called list getter: the count in nID (-1 when the list is absent) and the
// types joined by "_" in the text.
void answerRecordList(const UnlockRecordList& list) {
    LuaReCall* rc = LuaReCall::getSingleton();
    if (!rc) return;
    if (!list) {
        // Keeps an absent list apart from an empty one: absent gives -1, empty gives 0, and the
        // text is empty in both cases.
        rc->setnID(-1);
        rc->setText({});
        return;
    }
    std::string types;
    for (const UnlockInfo& r : *list) {
        // The separator goes before every type but the first, so types 5 and 9 give "5_9" with a
        // count of 2.
        if (!types.empty()) types += '_';
        types += std::to_string(r.usType);
    }
    rc->setnID(static_cast<int64_t>(list->size()));
    rc->setText(types);
}
}  // namespace

namespace hud {

std::vector<int64_t> activityGroupOf(int clientType) {
    std::vector<int64_t> out;
    // Keeps the table's order; only edition 1 drops the marked entry, every other client type gets
    // the whole table.
    for (const ActivityEntry& e : kTopBtnChildByActivity)
        if (!(e.notInTraditional && clientType == kTraditionalChineseEdition)) out.push_back(e.type);
    return out;
}

std::string mainButtonImage(int64_t photo, bool alternativeFace) {
    // The second face's "1" follows the number directly: photo 5002 gives
    // "MainInterfaceImg/5002.png", or "MainInterfaceImg/50021.png" for the alternative face.
    return "MainInterfaceImg/" + std::to_string(photo) + (alternativeFace ? "1.png" : ".png");
}

void hangCaption(const NodePtr& button, const std::string& text) {
    auto label = newLabel(text, 8);
    if (!button || !label) return;
    // The label's own top centre is its anchor, so at height 0 of the button it hangs wholly below
    // the button's edge.
    label->setAnchorPoint({0.5, 1});
    label->setPosition(button->getContentSize().width / 2, 0);
    button->addChild(label);
}

void hangTopBarPopup(const NodePtr& popup, const NodePtr& button) {
    if (!popup || !button) return;
    const ZUSize size = popup->getContentSize();
    // The ornament is optional: when the image does not resolve, the popup is still placed below.
    if (auto ornament = ZUImage::imageWithFile("img/new00586.png")) {
        ornament->setAnchorPoint({0.5, 0});
        // Anchored by its bottom centre SY(9) under the top edge, so the ornament overlaps the
        // popup by that much and rises above it with the rest.
        ornament->setPosition(size.width / 2, size.height - SY(9));
        popup->addChild(ornament);
    }
    popup->setAnchorPoint({0.5, 1});
    // The position is in the button's own coordinates, so it holds for a popup that is a child of
    // that button. Adding it is left to the caller.
    popup->setPosition(button->getContentSize().width / 2, 0);
}

std::shared_ptr<BtnMainInterface> makeMainButton(int64_t photo, int64_t tag, ClickHandler onPress, int seconds) {
    // A missing image gives null here, so callers must check the result before using it.
    auto b = BtnMainInterface::getMainInterfaceButton(mainButtonImage(photo), {}, seconds);
    if (!b) return nullptr;
    b->setTag(static_cast<int>(tag));
    if (onPress) b->luaSetSelectorOnClicked(std::move(onPress));
    return b;
}

std::vector<MainBtnEntry> buildEntries(const RowTable& row) {
    std::vector<MainBtnEntry> out;
    // The fixed buttons skip the unlock test. The lead goes in first so that its photo takes part
    // in the repeat check below.
    if (row.lead) out.push_back({row.lead->tag, row.lead->photo, false, false});
    for (int64_t type : row.types) {
        if (!luaIsUnlock(type)) continue;
        const UnlockInfo* rec = luaGetUnlockInfoWithType(type);
        // A type that is open but has no record, or whose record has photo 0, gets no button.
        if (!rec || rec->nPhoto == 0) continue;
        const bool repeated =
            std::any_of(out.begin(), out.end(), [rec](const MainBtnEntry& e) { return e.photo == rec->nPhoto; });
        // The first type with a photo wins: photos 11, 0, 11, 12 in open types leave two entries,
        // 11 and 12, in table order.
        if (repeated) continue;
        // The last field is the record's flag, true only for byFlag 1; placeEntryButton shows it
        // as the ring.
        out.push_back({type, rec->nPhoto, false, rec->byFlag == 1});
    }
    if (row.trail) out.push_back({row.trail->tag, row.trail->photo, false, false});
    return out;
}

void setRing(const NodePtr& node, bool show) {
    // The cast gives null for a null node or one of another class, so such a node is left alone.
    if (auto b = std::dynamic_pointer_cast<BtnMainInterface>(node)) b->setApertureVisible(show);
}

std::string clockText() {
    Host* host = Host::current();
    if (!host) return {};
    const Scheduler::LocalTime t = host->scheduler().localTime();
    // Both parts are padded to two digits, so five past nine reads "09:05". Without a host the
    // text is empty.
    return formatText("%02d:%02d", t.hour, t.minute);
}

}  // namespace hud

MainScreen::~MainScreen() = default;

MainScreen* MainScreen::get() { return layerModule<MainScreen>(); }

void MainScreen::cancelClockTimer() { m_clock.cancel(); }

void MainScreen::cancelExpTimer() { m_expFill.cancel(); }

void MainScreen::clearExpAnimation() {
    // The timer stops before the values go, so no later tick finds them missing.
    cancelExpTimer();
    m_tmpExp.reset();
    m_tmpMaxExp.reset();
    m_moveValue.reset();
    m_upgradeMark.reset();
    m_expTicks = 0;
}

void MainScreen::load() {
    m_topBtnChildByActivity = hud::activityGroupOf(CLIENT_TYPE());
    const ZUScale scale = gUIScale();
    const ZUSize screen = getWinSize();
    leftOffset = 4 * scale.x;
    bottonOffset = 20 * scale.y;
    // Measured from the left edge like leftOffset: with a width of 960 and scale.x of 2, the left
    // offset is 8 and the right one 952.
    rightOffset = screen.width - 4 * scale.x;
    windowWidth = screen.width;
    windowHeight = screen.height;

    // The message centre and LuaData are tested separately, so when one is absent the other's
    // handlers and the rest of the load still go ahead.
    if (auto* centre = ZUMessageCenter::getSingleton()) centre->luaRegistCommand(processShowStatusMsg, _MSG_SHOWSTATUS);
    if (auto* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(IconTimes_recvData, LuaData_USERINFO_ICON_TIMES);
        data->luaSetSelectorOnRecvData(DownloadInfo, LuaData_USERINFO_SCALE_AWARD);
    }
    neighbours::define(neighbours::getMainInterface, std::function<std::shared_ptr<MainInterface>()>(getMainInterface));
    registerEntries();
}

void MainScreen::registerEntries() {
    Host* host = Host::current();
    if (!host) return;
    // The strings are the names the host calls by, so renaming a C++ function must leave its
    // string unchanged.
    host->registerEntry("MainInterface_hideBtnOnCutMap", [] { MainInterface_hideBtnOnCutMap(); });
    host->registerEntry("MainInterface_isMapCheatProson", [] {
        // The bool is answered as 1 or 0 in nID; without a LuaReCall the check is not run at all.
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(MainInterface_isMapCheatProson() ? 1 : 0);
    });
    host->registerEntry("MainInterface_DirExperienceBar", [] { MainInterface_DirExperienceBar(); });
    host->registerEntry("MainInterface_DirMaxExperienceBar", [] { MainInterface_DirMaxExperienceBar(); });
    host->registerEntry("refreshExperienceBar", [] { refreshExperienceBar(); });
    host->registerEntry("MainInterface_onDelCutWillBtnClick", [] { MainInterface_onDelCutWillBtnClick(); });
    host->registerEntry("MainInterface_updataStatus", [] { MainInterface_updataStatus(); });
    host->registerEntry("delUnlockBtn", [] { delUnlockBtn(); });
    host->registerEntry("onClickEscortRing", [] { onClickEscortRing(); });
    host->registerEntry("getGongNengBtn", [] { answerRecordList(getGongNengBtn()); });
    host->registerEntry("getTiaoZhanBtn", [] { answerRecordList(getTiaoZhanBtn()); });
    host->registerEntry("getXiuXingBtn", [] { answerRecordList(getXiuXingBtn()); });
    host->registerEntry("getSheJiaoBtn", [] { answerRecordList(getSheJiaoBtn()); });
}

void freeMainScreenData() {
    MainScreen* m = MainScreen::get();
    if (!m) return;
    m->m_showStatus.clear();
    m->m_gongNengBtn.reset();
    m->m_tiaoZhanBtn.reset();
    m->m_xiuXingBtn.reset();
    m->m_sheJiaoBtn.reset();
    m->m_topBtn.reset();
    m->m_bottomBtn1.reset();
    // These are the values the members start with: bottom bar unfolded, top flag set. The offsets
    // and the activity group stay, since load fills them and does not run again here.
    m->m_isHide = false;
    m->m_isHideTop = true;
    m->m_functionTipType = kNoFunctionTipType;
    m->cancelClockTimer();
    m->clearExpAnimation();
}

LAYER_MODULE_NAMED(MainScreen, "MainInterface");
