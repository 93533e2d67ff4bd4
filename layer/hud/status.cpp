// The main screen's reply handlers: the hero's status records, the badge counters and the
// download-gift flag.
#include "layer/hud/status.h"

#include "host/net/message_center.h"
#include "layer/framework/game_values.h"
#include "layer/framework/base_package.h"
#include "layer/framework/parted_list.h"
#include "layer/gift/gift.h"
#include "layer/hud/main_screen.h"

#include <algorithm>
#include <string>

namespace {

// Badge kinds and the button each marks (an unlock type or the reward button).
struct BadgeButton {
    // Matches the nType of a counter in m_showIconStatus.
    int64_t kind;
    int64_t button;
};
constexpr BadgeButton kBadgeButtons[] = {
    {1, UNLOCK_TYPE_TYPE8}, {2, UNLOCK_TYPE_TYPE6}, {3, UNLOCK_TYPE_TYPE9}, {4, MAINBTN_REWARD}};

std::string textOf(const ZUStringPtr& s) { return s ? std::string(s->getData()) : std::string(); }

// Adds, replaces or removes one record, with nStatus as its key, so the list holds an id at most
// once. Replacing keeps the place in the list: with 7 and 8 listed, a new 7 still stands before 8.
void applyStatus(MainScreen& m, const stShowStatus& record) {
    auto& list = m.m_showStatus;
    auto same = std::find_if(list.begin(), list.end(), [&](const stShowStatus& s) { return s.nStatus == record.nStatus; });
    if (record.ucDelFlag == 0) {
        if (same != list.end()) *same = record;
        else list.push_back(record);
        return;
    }
    if (same != list.end()) list.erase(same);
    // The icon is removed even when the list held no such record. The row may not be on screen,
    // hence the check.
    if (NodePtr row = getNodeByIdlistAndParent(std::to_string(hud::TAG_STATUS_ROW)))
        row->removeChildByTag(static_cast<int>(record.nStatus));
}

}  // namespace

// The reads follow the order of the fields in the message and must not be rearranged. A null
// stream gives a default record, and an absent string becomes an empty one through textOf.
stShowStatus stShowStatus::initWithStream(ZUDataTransStream* s) {
    stShowStatus r;
    if (!s) return r;
    r.nStatus = s->readInt();
    r.ucDelFlag = static_cast<uint8_t>(s->readByte());
    r.nPhoto = s->readInt();
    r.ucPosition = static_cast<uint8_t>(s->readByte());
    r.szName = textOf(s->readString());
    r.szDescribe = textOf(s->readString());
    r.szParam = textOf(s->readString());
    r.nRemainSec = s->readInt();
    return r;
}

void processShowStatusMsg() {
    MainScreen* m = MainScreen::get();
    ZUDataTransStream* s = RECV();
    if (!m || !s) return;
    readLead(*s);  // the user id: the records are the hero's own
    const uint32_t count = s->readByte();
    std::vector<stShowStatus> records;
    // The count, at most 255, is only what the message promises. A record cut short is not added,
    // so applyStatus sees whole records only.
    readRecords(*s, count, records, [](ZUDataTransStream& in) { return stShowStatus::initWithStream(&in); });
    for (const stShowStatus& r : records) applyStatus(*m, r);
}

const std::vector<stShowStatus>& MainInterface_getShowStatus() {
    // Gives callers a valid reference to an empty list when there is no main screen. Otherwise
    // they get the live list, which changes with the next status message.
    static const std::vector<stShowStatus> none;
    MainScreen* m = MainScreen::get();
    return m ? m->m_showStatus : none;
}

// ---- badge counters

void IconTimes_recvData() {
    MainScreen* m = MainScreen::get();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!m || !s) return;
    const int64_t kind = s->readInt();
    const int32_t amount = s->readSignedInt();
    // Checked before anything is stored, so a message cut short leaves counters and badges as they
    // were.
    if (s->isShort()) return;
    // One counter per kind, wherever it stands in the list.
    auto& counters = m->m_showIconStatus;
    auto it = std::find_if(counters.begin(), counters.end(), [kind](const auto& c) { return c.nType == kind; });
    if (it != counters.end()) it->nAmount = amount;
    else counters.push_back({kind, amount});
    // Redraws the badge of every listed kind, not just the one received. Kinds without a counter
    // and buttons not on screen are skipped; an amount of 0 takes the badge away.
    for (const BadgeButton& b : kBadgeButtons) {
        auto button = MainInterface_getMainBtn(b.button);
        auto amountOf = getIconTimes(b.kind);
        if (button && amountOf) SmallshowBtn(button, *amountOf);
    }
}

// Nothing means that no counter was received for the kind, which differs from a counter of 0:
// callers leave the badge alone in the first case and clear it in the second.
std::optional<int32_t> getIconTimes(int64_t kind) {
    MainScreen* m = MainScreen::get();
    if (!m) return std::nullopt;
    for (const auto& c : m->m_showIconStatus)
        if (c.nType == kind) return c.nAmount;
    return std::nullopt;
}

void InitshowIconStatus() {
    if (MainScreen* m = MainScreen::get()) m->m_showIconStatus.clear();
}

// ---- the download-gift flag

void DownloadInfo() {
    // Comes before the checks, so the wait window closes even when the message is short or the
    // main screen is gone.
    CloseWaitWnd();
    MainScreen* m = MainScreen::get();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!m || !s) return;
    const uint32_t flag = s->readByte();
    if (s->isShort()) return;
    m->downloadInfoFlg = static_cast<int>(flag);
    // Must follow the store above, as the window can ask for the flag through
    // getDownLoadFlgForGetPriceWnd.
    GetPrice::refreshWnd();
}

int getDownLoadFlgForGetPriceWnd() {
    MainScreen* m = MainScreen::get();
    // Without a main screen the answer is -1, which matches neither of the flag values 0 and 1
    // that mark a due gift.
    return m ? m->downloadInfoFlg : -1;
}

std::optional<int> getDownLoadInfoForGetPriceWnd() { return std::nullopt; }
