// The reward hall's title page: _MSG_ACHIEVEMENT_TITLE lists and updates kept in mTitlePrice, one
// row per title in list 11003-3, the claim and the wear choice, and the host's refresh.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/node.h"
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
#include "layer/gift/hall_pages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace GetPrice {
namespace {

// Below this version SendGetPriceTitle shows a message and sends no request.
constexpr int kMinVersion = 340;
constexpr int kAwardTag = 6;  // the row's award text, beside the shared parts 1 to 5

// One changed title. When next is set, that title takes the place of idTitle, and ucFlag and nNum
// are not used.
struct TitleUpdate {
    uint32_t idTitle = 0, nNum = 0;
    uint8_t ucFlag = 0;
    std::optional<TitleInfo> next;
};

void applyUpdate(TitleEntries& list, TitleUpdate& u) {
    if (u.next) {
        TitleInfo t = std::move(*u.next);
        const bool complete = t.nCompletedNum >= t.nTotalNum;
        // The state is worked out here because the stream does not carry it: 3 of 5 gives 0, a
        // complete title gives 2 when it is its own idPreTitle, and 1, claimable, otherwise.
        t.ucFlag = !complete ? 0 : t.idTitle == t.idPreTitle ? 2 : 1;
        t.ucShow = 0;
        if (const auto at = list.rowOf(u.idTitle)) list.erase(*at);
        // Taken before the call, since the title is moved away in it.
        const bool onTop = t.ucFlag != 0;
        list.putNew(std::move(t), onTop);
        return;
    }
    const auto at = list.rowOf(u.idTitle);
    // An update for a title that is not listed is dropped.
    if (!at) return;
    // Moved out before the erase, which would destroy the entry.
    TitleInfo t = std::move(list[*at]);
    list.erase(*at);
    t.ucFlag = u.ucFlag;
    t.nCompletedNum = u.nNum;
    list.put(std::move(t), true);
}

TitleUpdate readUpdate(ZUDataTransStream& s) {
    TitleUpdate u;
    u.idTitle = s.readInt();
    u.ucFlag = static_cast<uint8_t>(s.readByte());
    u.nNum = s.readInt();
    // Read all the same, so that the next byte is the one telling whether a new title follows.
    s.readInt();  // the group, not used
    if (s.readByte() != 0) u.next = TitleInfo::initWithStream(s);
    return u;
}

std::string heroTitle() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getTitle() : std::string();
}

void setButtonTitle(ZUButton& button, const char* key) {
    button.setTitle(L(key));
    button.setTitleFontSize(F(15));
    button.setTitleColor(color_white);
}

// The wear button: off when the hero wears the title, on otherwise.
void setWearTitle(ZUButton& button, TitleInfo& t, const std::string& worn) {
    // Kept in the entry as well as shown on the button: a later press reads ucShow to ask for the
    // opposite.
    t.ucShow = t.szTitleName == worn ? 1 : 0;
    setButtonTitle(button, t.ucShow == 1 ? "str6029" : "str6028");
}

}  // namespace

TitleInfo TitleInfo::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields in the message, so they must not be rearranged.
    // ucFlag and ucShow are not part of it.
    TitleInfo t;
    t.idTitle = s.readInt();
    t.idPreTitle = s.readInt();
    t.idGroup = s.readInt();
    t.idPhoto = s.readInt();
    t.idConditionType = s.readInt();
    t.nEmoney = s.readInt();
    t.nCompletedNum = s.readInt();
    t.nTotalNum = s.readInt();
    readAbsentText(s, t.szCondition);
    readAbsentText(s, t.szAward);
    readAbsentText(s, t.szTitleName);
    return t;
}

void SendGetPriceTitle() {
    if (CLIENT_VERSION() < kMinVersion) {
        showMessage(L("str9236"));
        return;
    }
    Request(_MSG_ACHIEVEMENT_TITLE, TITLE_ACTION_OPEN_TITLE_VIEW).send();
}

void getPriceTitleMsg() {
    // Comes before every early return, so the waiting indicator also goes when the reply is cut
    // short.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    PageReply<TitleInfo, TitleUpdate> body;
    if (!readPageReply(*s, sub, body, readUpdate)) return;
    // These two replies end with three more numbers. They are not used, but a reply too short to
    // hold them is dropped before the kept list is touched.
    if (sub == TITLE_ACTION_USER_SHOW_TITLE_INFO || sub == TITLE_ACTION_USER_AWARD_TITLE) {
        s->readInt();  // icon
        s->readInt();  // user
        s->readInt();  // title
        if (s->isShort()) return;
    }
    AwardPagesState* pages = awardPages();
    if (!pages) return;
    chooseTitleButton(2);
    // Taken before the part is added, so that pageRows can compare the list's size before and
    // after.
    const size_t listed = pages->mTitlePrice.size();
    if (body.part) addPagePart(pages->mTitlePrice, *body.part, sub);
    if (body.updates)
        for (TitleUpdate& u : *body.updates) applyUpdate(pages->mTitlePrice, u);
    PageRows rows = pageRows(body, sub, listed, pages->mTitlePrice.size());
    // A login empties the title and achievement lists together, and the empty row set then has the
    // page built from nothing.
    if (sub == TITLE_ACTION_USER_LOGIN) {
        pages->mTitlePrice.clear();
        pages->mAchieveInfo.clear();
        rows = {};
    }
    showTitleRows(rows);
}

NodePtr createTitleNode(TitleInfo& t) {
    auto button = newButton(ZUButton::EnumBtnType9Atlas);
    button->setTag(static_cast<int>(t.idTitle));
    const std::string worn = heroTitle();
    // State 1 offers the claim, state 2 the wear choice. An unfinished title with an idPreTitle
    // falls through to the wear choice too; one without it has nothing to wear or claim, so its
    // button is hidden.
    switch (t.ucFlag) {
    case 1:
        setButtonTitle(*button, "str6124");
        break;
    case 0:
        if (t.idPreTitle == 0) {
            button->setIsVisible(false);
            break;
        }
        [[fallthrough]];
    case 2:
        setWearTitle(*button, t, worn);
        break;
    default:
        break;
    }
    // A state above 2 leaves the button without title and without handler.
    if (t.ucFlag <= 2) button->luaSetSelectorOnClicked([](int tag) { getTitleButtonClick(tag); });
    NodePtr row = newPageRow(button, t.idPhoto, {}, t.szCondition, t.nCompletedNum, t.nTotalNum);
    if (!t.szAward.empty()) addLabel(*row, t.szAward, 12, kPageRowAwardX, kPageRowAwardY, color_white, kAwardTag);
    return row;
}

void showTitleRows(PageRows rows) {
    // A row's wear button shows whether the hero wears its title: another title worn, every row
    // is built again.
    AwardPagesState* pages = awardPages();
    if (!pages) return;
    if (std::string worn = heroTitle(); worn != pages->titleRowsWorn) {
        pages->titleRowsWorn = std::move(worn);
        // An empty row set stands for the whole list, whatever the caller had picked out.
        rows = {};
    }
    refillPage(openHallList(true), pages->titleRows, pages->mTitlePrice, rows, createTitleNode);
}

void TitleInit() { showTitleRows({}); }

void getTitleButtonClick(int tag) {
    AwardPagesState* pages = awardPages();
    if (!pages) return;
    // The button carries only the title's id, and the entry is looked up at the press. A title
    // that has left the list since the row was built is ignored.
    const auto row = pages->mTitlePrice.rowOf(static_cast<uint32_t>(tag));
    if (!row) return;
    const TitleInfo& t = pages->mTitlePrice[*row];
    if (t.ucFlag > 2) return;
    // State 1 claims the title. The other states switch wearing: with ucShow 1 the request carries
    // 0 to take it off, with 0 it carries 1.
    if (t.ucFlag == 1)
        Request(_MSG_ACHIEVEMENT_TITLE, TITLE_ACTION_USER_AWARD_TITLE).u32(t.idTitle).send(false);
    else
        Request(_MSG_ACHIEVEMENT_TITLE, TITLE_ACTION_USER_SHOW_TITLE_INFO)
            .u8(t.ucShow == 0 ? 1 : 0)
            .u32(t.idTitle)
            .u32(t.idPreTitle)
            .send(false);
}

}  // namespace GetPrice
