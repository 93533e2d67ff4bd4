// The reward hall's achievement page: _MSG_ACHIEVEMENT_EX lists and updates kept in mAchieveInfo,
// one row per entry in list 11003-4, and the claim. The loading of both award pages (the reply
// handlers and the host's title refresh) and the row parts they share stand here too.
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/progress_bar.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_module.h"
#include "layer/gift/hall_pages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace GetPrice {
namespace {

constexpr int kHallTag = 11003;
// Versions below this get a notice from SendGetAchieve in place of the request: 339 is refused,
// 340 passes.
constexpr int kMinVersion = 340;
constexpr TagPath kTitleList{hall::kTitleListTag}, kAchieveList{hall::kAchieveListTag};  // below the hall
constexpr double kRowW = 450, kRowH = 64, kBarW = 160, kButtonW = 70, kButtonH = 35;
// Children of a row; the row's button carries its entry's id and is added first, so that its id
// finds it whatever number it is.
constexpr int kBackTag = 1, kPlateTag = 2, kConditionTag = 3, kBarTag = 4, kProgressTag = 5;
// Children of the claim button.
constexpr int kAmountTag = 1, kRewardIconTag = 2, kItemIconTag = 3;

// One decoded update. applyUpdate finds the listed row by idGroup, and idAchieve plays no part in
// that search. When next is present, it is the record that takes the row's place.
struct AchieveUpdate {
    uint32_t idAchieve = 0, idGroup = 0, nCompletedNum = 0;
    uint8_t ucFlag = 0;
    std::optional<AchieveInfo> next;
};

// Takes the group's old row out and puts the new entry on top or at the end. On top go an update
// with state 1 and a claimed one (2) whose next record is complete; other known states go to the
// end. For example, state 2 with a next record at 9 of 9 lands on top with ucFlag 1, and one at 1
// of 9 lands at the end with ucFlag 0.
void applyUpdate(AchieveEntries& list, AchieveUpdate& u) {
    const auto at = list.rowOfGroup(u.idGroup);  // the group's entry, which the update replaces
    AchieveInfo entry;
    bool nextComplete = false;
    if (u.next) {
        entry = std::move(*u.next);
        nextComplete = entry.nCompletedNum >= entry.nTotalNum;
        // A record carries no state, so it is derived from the record's own progress; the update's
        // ucFlag speaks of the entry being replaced.
        entry.ucFlag = nextComplete ? 1 : 0;
    } else {
        // With neither a listed row nor a next record there is nothing to show, and the list stays
        // as it was.
        if (!at) return;
        AchieveInfo& held = list[*at];
        if (u.ucFlag > 2) {  // an unknown state keeps the entry's place
            held.ucFlag = u.ucFlag;
            held.nCompletedNum = u.nCompletedNum;
            return;
        }
        // The list's slot is left with moved-from texts here, so the path from this point must
        // reach the erase.
        entry = std::move(held);  // its row is taken out below
        entry.ucFlag = u.ucFlag;
        entry.nCompletedNum = u.nCompletedNum;
    }
    if (u.ucFlag > 2) return;  // a next record of an unknown state is dropped
    // Erase before inserting: an insertion on top would shift the place held in `at`, and an entry
    // that keeps its id would still count as listed.
    if (at) list.erase(*at);
    list.putNew(std::move(entry), u.ucFlag == 1 || (u.ucFlag == 2 && u.next && nextComplete));
}

// Reads in wire order. The achievement's id comes before the group's here, while
// AchieveInfo::initWithStream reads the group first; swapping the two would still decode, but
// applyUpdate would then search for the wrong group. A non-zero last byte means that a full record
// follows.
AchieveUpdate readUpdate(ZUDataTransStream& s) {
    AchieveUpdate u;
    u.idAchieve = s.readInt();
    u.idGroup = s.readInt();
    u.ucFlag = static_cast<uint8_t>(s.readByte());
    u.nCompletedNum = s.readInt();
    if (s.readByte() != 0) u.next = AchieveInfo::initWithStream(s);
    return u;
}

void sendAchieve(uint32_t sub, bool wait) { Request(_MSG_ACHIEVEMENT_EX, sub).send(wait); }

// The reward of a claim button: the first currency that is not 0, else the item's icon.
void putReward(ZUButton& button, const AchieveInfo& a) {
    struct Currency {
        uint32_t amount;
        const char* icon;
    };
    // The order of this table is the priority: with 50 nEmoney and 100 nMoney the button shows 50
    // and nothing of the nMoney.
    const Currency currencies[] = {{a.nEmoney, "img/2001008.pn"}, {a.nMoney, "img/2001001.pn"}, {a.nExp, "img/2001002.pn"},
                                   {a.nGodExp, "img/2001006.pn"}};
    for (const Currency& c : currencies) {
        if (c.amount == 0) continue;
        // createAchieveNode gives a claimed button a title, so the amount and its icon stay off.
        // The item part below has no such check and draws its icon in every state.
        if (a.ucFlag == 2) return;
        // The right-anchored amount ends at 31 (70 / 2 - 4) and the left-anchored icon starts at
        // 35, so a longer amount grows to the left, away from the icon.
        auto amount = addLabel(button, std::to_string(c.amount), 12, kButtonW / 2 - 4, kButtonH / 2, color_white, kAmountTag);
        amount->setAnchorPoint({1, 0.5});
        if (auto icon = NewImageNode(c.icon)) {
            icon->setScale(0.8);
            icon->setAnchorPoint({0, 0.5});
            icon->setPosition(SX(kButtonW / 2), SY(kButtonH / 2));
            button.addChild(icon, 1, kRewardIconTag);
        }
        return;
    }
    if (a.idPrizeItem == 0) return;
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(a.idPrizeItem) : nullptr;
    const std::string path = item && item->id != 0 ? "item/" + std::to_string(item->icon) + ".jp" : "img/ItemTemp.pn";
    if (auto icon = NewImageNode(path)) {
        icon->setScale(0.4);
        icon->setAnchorPoint(ANCHOR_CENTER);
        icon->setPosition(SX(kButtonW / 2), SY(kButtonH / 2));
        button.addChild(icon, 1, kItemIconTag);
    }
}

}  // namespace

// Null while the current layer has no hall module, so callers must test it. The state belongs to
// the module and the answer follows the current layer: fetch it in each handler and do not keep
// the pointer.
AwardPagesState* awardPages() {
    hall::GetPriceModule* m = hall::module();
    return m ? &m->m_awardPages : nullptr;
}

// Eleven numbers, then two texts, in wire order; a read out of turn shifts the meaning of what
// follows. ucFlag is not in the record and has to be set by the code that lists the entry.
AchieveInfo AchieveInfo::initWithStream(ZUDataTransStream& s) {
    AchieveInfo a;
    a.idGroup = s.readInt();
    a.idAchieve = s.readInt();
    a.idPhoto = s.readInt();
    a.idConditionType = s.readInt();
    a.nCompletedNum = s.readInt();
    a.nTotalNum = s.readInt();
    a.nEmoney = s.readInt();
    a.nMoney = s.readInt();
    a.nExp = s.readInt();
    a.nGodExp = s.readInt();
    a.idPrizeItem = s.readInt();
    readAbsentText(s, a.szConditionDesc);
    readAbsentText(s, a.szAchieveName);
    return a;
}

// ---- loading

void loadAwardPages() {
    Host* host = Host::current();
    ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
    // The registered entry doubles as the mark that loading has run: a second call returns here,
    // so neither message gets a second handler.
    if (!host || !centre || host->hasEntry("GetPriceUpDateTitleNode")) return;
    centre->luaRegistCommand([] { getAchieveMsg(); }, _MSG_ACHIEVEMENT_EX);
    centre->luaRegistCommand([] { getPriceTitleMsg(); }, _MSG_ACHIEVEMENT_TITLE);
    host->registerEntry("GetPriceUpDateTitleNode", [] { TitleInit(); });
}

// ---- requests

void SendGetAchieve() {
    if (CLIENT_VERSION() < kMinVersion) {
        showMessage(L("str9236"));
        return;
    }
    sendAchieve(ACHIEVEMENT_EX_ACTION_OPEN_VIEW, true);
}

void SendCloseAchieveWnd() { sendAchieve(ACHIEVEMENT_EX_ACTION_CLOSE_VIEW, false); }

// ---- replies

void getAchieveMsg() {
    // Comes before the checks, so that an empty or cut reply also ends the wait begun by
    // SendGetAchieve.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    PageReply<AchieveInfo, AchieveUpdate> body;
    // The whole body is decoded before the list or the shown page is touched: a reply cut in its
    // second record does not list its first one either.
    if (!readPageReply(*s, sub, body, readUpdate)) return;
    AwardPagesState* pages = awardPages();
    if (!pages) return;
    chooseTitleButton(3);
    // Taken before the part is added, so that pageRows gets the size on both sides of the change.
    const size_t listed = pages->mAchieveInfo.size();
    if (body.part) addPagePart(pages->mAchieveInfo, *body.part, sub);
    if (body.updates)
        for (AchieveUpdate& u : *body.updates) applyUpdate(pages->mAchieveInfo, u);
    showAchieveRows(pageRows(body, sub, listed, pages->mAchieveInfo.size()));
}

// ---- the page

std::shared_ptr<ZUListBox> openHallList(bool titles) {
    // Looked up at each call, because reopening the hall makes a new list box.
    return find<ZUListBox>(getCurentSceneWindow(kHallTag), titles ? kTitleList : kAchieveList);
}

// A full bar is 500: 2 of 5 gives 200, and 12 of 10 is held at 500. Multiplying by 500.0 first
// keeps the division out of integers, and a total of 0 gives an empty bar.
double progressBarValue(uint32_t completed, uint32_t total) {
    if (total == 0) return 0;
    return 500.0 * std::min(completed, total) / total;
}

NodePtr newPageRow(const std::shared_ptr<ZUButton>& button, uint32_t idPhoto, const std::string& plateTitle,
                   const std::string& condition, uint32_t completed, uint32_t total) {
    auto row = NewDragNode();
    row->setDragEnabled(false);
    row->setContentSize({SX(kRowW), SY(kRowH)});
    if (button) {
        button->setContentSize({SX(kButtonW), SY(kButtonH)});
        button->setAnchorPoint({1, 0.5});
        button->setPosition(SX(kRowW - 6), SY(kRowH / 2));
        row->addChild(button, 2);  // first, keeping its tag (the entry's id)
    }
    addImageAt(*row, "active/new00868.pn", kBackTag, {0, 0}, {kRowW, kRowH});
    auto plate = newButton(ZUButton::EnumBtnTypeNormalImg);
    // For idPhoto 511 the path asked for is 2.0/name/new0511.pn. An empty answer from RES leaves
    // the plate without a picture but still in its place.
    if (const std::string& image = RES("2.0/name/new0" + std::to_string(idPhoto) + ".pn"); !image.empty())
        plate->setBackgroundImage(image);
    if (!plateTitle.empty()) {
        plate->setTitle(plateTitle);
        plate->setTitleFontSize(F(13));
        plate->setTitleColor(color_white);
    }
    plate->setContentSize({SX(110), SY(40)});
    plate->setAnchorPoint({0, 0.5});
    plate->setPosition(SX(6), SY(kRowH / 2));
    row->addChild(plate, 1, kPlateTag);
    auto text = ZUTextBox::boxWithWidthHeight(SX(130), SY(kRowH - 8));
    text->setScrollVertical(false);
    text->setInputEnabled(false);
    text->setFontSize(F(11));
    text->setText(condition);
    text->setPosition(SX(122), SY(4));
    row->addChild(text, 1, kConditionTag);
    const uint32_t shown = std::min(completed, total);
    auto bar = ZUProgressBar::barWithType(ZUProgressBar::EnumProgressBarTypeBlue);
    bar->setContentSize({SX(kBarW), SY(12)});
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition(SX(256), SY(kRowH / 2));
    bar->setValue(progressBarValue(completed, total));
    row->addChild(bar, 1, kBarTag);
    // The bar starts at 256 and is 160 wide, so 336 is its middle, where the label is centred.
    auto label = addLabel(*row, std::to_string(shown) + "/" + std::to_string(total), 12, 256 + kBarW / 2, kRowH / 2, color_white,
                          kProgressTag);
    label->setAnchorPoint(ANCHOR_CENTER);
    return row;
}

// State 0 keeps the button disabled, 1 makes it claimable, and 2 shows the claimed title. A
// claimed button stays touchable, and getAchieveButtonClick ignores its press.
NodePtr createAchieveNode(const AchieveInfo& a) {
    auto button = newButton(ZUButton::EnumBtnType9Atlas);
    button->setTag(static_cast<int>(a.idAchieve));
    button->setIsTouchEnabled(false);
    button->setButtonType(3);
    button->luaSetSelectorOnClicked([](int tag) { getAchieveButtonClick(tag); });
    putReward(*button, a);
    if (a.ucFlag == 1) {
        button->setIsTouchEnabled(true);
        button->setButtonType(1);
    } else if (a.ucFlag == 2) {
        button->setTitle(L("str30252"));
        button->setTitleFontSize(F(13));
        button->setTitleColor(color_orange);
        button->setIsTouchEnabled(true);
    }
    return newPageRow(button, a.idPhoto, a.szAchieveName, a.szConditionDesc, a.nCompletedNum, a.nTotalNum);
}

void showAchieveRows(PageRows rows) {
    if (AwardPagesState* pages = awardPages()) refillPage(openHallList(false), pages->achieveRows, pages->mAchieveInfo, rows, createAchieveNode);
}

void GetAchieveInit() { showAchieveRows({}); }

// Looks the entry up by id at the press, since its row may have moved or gone since the button was
// made. Nothing changes locally on a claim: the entry stays claimable until an update arrives, so
// a second press sends the request again.
void getAchieveButtonClick(int tag) {
    AwardPagesState* pages = awardPages();
    if (!pages) return;
    const auto row = pages->mAchieveInfo.rowOf(static_cast<uint32_t>(tag));
    if (!row) return;
    const AchieveInfo& a = pages->mAchieveInfo[*row];
    if (a.ucFlag == 1) Request(_MSG_ACHIEVEMENT_EX, ACHIEVEMENT_EX_ACTION_USER_AWARD).u32(a.idAchieve).send(false);
}

}  // namespace GetPrice
