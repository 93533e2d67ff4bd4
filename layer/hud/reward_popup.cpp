/*
 * Answers a press on the reward button, either by handing over to GetPrice or by building a popup
 * of icon buttons. For the popup, collectEntries() gathers the group's unlock records, the gift
 * code and the download gift into one list. makeButton() gives each entry its face, count-down and
 * captions, and attach() adds it to the popup with its press handler. showTopBtn() then sets the
 * buttons in rows, the number of rows coming from a separate count of open entries. The popup is a
 * child of the reward button, so without that button none is put up.
 */
#include "layer/hud/reward_popup.h"

#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/download_gift.h"
#include "layer/hud/hud.h"
#include "layer/hud/main_screen.h"
#include "layer/hud/services.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kGuidePointerTag = 1000;  // the pointer the guide engine puts on the reward button
constexpr int kPopupZ = 1000;
constexpr int kLastHallVersion = 328;   // later versions show the reward hall instead

// ---- entries

enum class EntryKind : uint8_t { Member, GiftCode, Download };

// The record is held by value, so entries without a row in the unlock table can carry one made up
// on the spot.
struct Entry {
    EntryKind kind;
    int64_t type = 0;  // a member's unlock type
    int tag = 0;       // the download entry's tag
    UnlockInfo record;
};

// The order here is the order of the buttons: members as topBtnChildType() lists them, then the
// gift code, then the download gift.
std::vector<Entry> collectEntries(const std::optional<hud::DownloadEntry>& download) {
    std::vector<Entry> out;
    // Every member is looked at, open or not: a record with an icon makes an entry.
    for (int64_t type : topBtnChildType())
        if (const UnlockInfo* r = luaGetUnlockInfoWithType(type)) out.push_back({EntryKind::Member, type, 0, *r});
    UnlockInfo giftCode;
    giftCode.nPhoto = hud::kGiftCodePhoto;
    out.push_back({EntryKind::GiftCode, 0, 0, giftCode});
    if (download) {
        UnlockInfo r;
        r.nPhoto = download->photo;
        r.byFlag = download->byFlag;
        out.push_back({EntryKind::Download, 0, download->tag, r});
    }
    return out;
}

// ---- captions

// A caption row matches an icon or a member of the group; no text: the row gives no caption.
struct CaptionRow {
    int32_t photo;
    int64_t member;
    const char* key;
    bool itemCount = false;  // the record's idItemType followed by "/30"
};

// For byFlag 1 or a marked icon. Order counts, as the first matching row wins: a
// UNLOCK_TYPE_SOCIATY_WAR_AWARD record with icon 5013 gets "str3075" from the icon row, not
// "str3284".
constexpr CaptionRow kClaimCaptions[] = {
    {5052, 0, "str0482"}, {5001, 0, "str3044"}, {5013, 0, "str3075"},  {5022, 0, "str3073"},
    {5029, 0, "str3074"}, {5036, 0, "str3075"}, {5043, 0, "str3077"},  {5044, 0, "str3075"},
    {0, UNLOCK_TYPE_SOCIATY_WAR_AWARD, "str3284"}, {5045, 0, "str3075"}, {5032, 0, "str3044"},
    {5054, 0, "str3076"}, {5055, 0, "str3076"}, {5010, 0, "str3083"},  {5059, 0, "str3125"},
    {0, UNLOCK_TYPE_ACHIEVE_AWARD, "str20076"}, {5046, 0, "str30096"},
};
// For byFlag 2 or a marked icon.
constexpr CaptionRow kStateCaptions[] = {
    {5001, 0, nullptr}, {5013, 0, nullptr}, {5036, 0, nullptr}, {5044, 0, nullptr}, {5032, 0, nullptr},
    {5022, 0, "str6208"}, {5029, 0, "str6209"}, {5043, 0, "str3040"}, {5045, 0, "str6208"},
    {5054, 0, nullptr, true}, {5055, 0, nullptr, true}, {5059, 0, "str3124"},
    {0, UNLOCK_TYPE_ACHIEVE_AWARD, "str3129"},
};
constexpr CaptionRow kWaitingCaptions[] = {{5054, 0, "str6208"}, {5055, 0, "str6208"}};  // byFlag 3
// The row for 5061 is the one that captions the gift-code entry.
constexpr CaptionRow kIdleCaptions[] = {                                                 // byFlag 0
    {5059, 0, "str3130"}, {5057, 0, "str3129"}, {5061, 0, "str20101"}, {5046, 0, "str30096"},
    {0, UNLOCK_TYPE_SOCIATY_WAR_AWARD, "str3284"},
};
constexpr const char* kDownloadStateCaption = "str3081";
constexpr int32_t kMarkedPhotos[] = {5032, 5001};  // these always show both captions

// The first matching row settles the answer even when it has no key, so a null key stops the
// search without a caption. With itemCount set, an idItemType of 7 gives "7/30".
template <size_t N>
std::optional<std::string> firstCaption(const CaptionRow (&table)[N], const Entry& e) {
    for (const CaptionRow& row : table) {
        // A 0 marks a column the row doesn't use. The kind check keeps the gift-code and download
        // entries, whose type is 0, out of the member match.
        const bool matches = (row.photo != 0 && row.photo == e.record.nPhoto) ||
                             (row.member != 0 && e.kind == EntryKind::Member && row.member == e.type);
        if (!matches) continue;
        if (row.itemCount) return std::to_string(e.record.idItemType) + "/30";
        if (!row.key) return std::nullopt;
        return L(row.key);
    }
    return std::nullopt;
}

// A marked icon opens both lookups whatever its byFlag. The state rows for 5001 and 5032 have no
// key, so the claim caption is the one that appears.
bool marked(int32_t photo) {
    for (int32_t p : kMarkedPhotos)
        if (p == photo) return true;
    return false;
}

std::optional<std::string> claimCaption(const Entry& e) {
    if (e.record.byFlag != 1 && !marked(e.record.nPhoto)) return std::nullopt;
    return firstCaption(kClaimCaptions, e);
}

// An unmarked entry with byFlag 1 falls through to nullopt, which leaves it the claim caption
// alone. Icon 5022 thus reads "str3073" at byFlag 1 and "str6208" at byFlag 2.
std::optional<std::string> stateCaption(const Entry& e) {
    if (e.record.byFlag == 2 || marked(e.record.nPhoto)) {
        // The download gift's icon 5010 has no row in kStateCaptions, so its caption is given
        // before the table is searched.
        if (e.kind == EntryKind::Download) return L(kDownloadStateCaption);
        return firstCaption(kStateCaptions, e);
    }
    if (e.record.byFlag == 3) return firstCaption(kWaitingCaptions, e);
    if (e.record.byFlag == 0) return firstCaption(kIdleCaptions, e);
    return std::nullopt;
}

// ---- buttons

std::shared_ptr<BtnMainInterface> makeButton(const Entry& e) {
    // At byFlag 2 or 3 the button takes the other picture of its icon, for 5022 the file
    // 50221.png.
    const bool alternativeFace = e.record.byFlag == 2 || e.record.byFlag == 3;
    auto button = BtnMainInterface::getMainInterfaceButton(hud::mainButtonImage(e.record.nPhoto, alternativeFace), {},
                                                           countDownSeconds(e.record.dwTimeCountDown));
    if (!button) return nullptr;
    if (auto c = claimCaption(e)) hud::hangCaption(button, *c);
    if (auto c = stateCaption(e)) hud::hangCaption(button, *c);
    return button;
}

// Adds the button to the popup with its tag and press, then lights its ring when due.
void attach(const NodePtr& popup, const std::shared_ptr<BtnMainInterface>& button, const Entry& e) {
    switch (e.kind) {
        case EntryKind::Download:
            popup->addChild(button, 0, e.tag);
            // The tag given to addChild() comes back as the handler's argument, so it tells
            // sendDownloadAward() which stage was pressed and whether it is due.
            button->luaSetSelectorOnClicked([](int tag) { sendDownloadAward(tag); });
            if (e.record.byFlag == 1) setLightEfficiency(e.tag, true);
            return;
        case EntryKind::GiftCode:
            // Added without a tag; its handler needs none.
            popup->addChild(button);
            button->luaSetSelectorOnClicked([](int) { CdkeyWnd_Window(); });
            return;
        case EntryKind::Member:
            popup->addChild(button, 0, static_cast<int>(e.type));
            button->luaSetSelectorOnClicked([](int tag) { onMainBtnClick(tag); });
            if (e.record.byFlag == 1) {
                // The ring is found by unlock type, and the second top row is searched before the
                // popup. A member that stands in both is lit in the row, not here.
                setLightEfficiency(e.type, true);
                // A due guild gift is claimed at once.
                if (e.type == UNLOCK_TYPE_TRIBE_GIFT) button->luaSetSelectorOnClicked([](int) { sendTribeGift(); });
            } else if (e.record.byFlag == 0 && e.record.nPhoto == 5059) {
                // This icon is lit at byFlag 0 too, unlike the others.
                setLightEfficiency(e.type, true);
            }
            return;
    }
}

// ---- layout

// Rows of five from the top: one row below 6 counted entries, two up to 10, else three (five,
// five and the rest).
int rowCountFor(int n) { return n < 6 ? 1 : (n <= 10 ? 2 : 3); }

// The last row takes whatever is left over. Entries that are shown but not counted can therefore
// make it longer than five: with one row, index 6 still lands in row 0.
int rowOf(int index, int rows) {
    const int perRow = hud::kRewardPopupPerRow;
    if (rows == 1 || index < perRow) return 0;
    if (rows == 2 || index < 2 * perRow) return 1;
    return 2;
}

// The y of a row's buttons; row 0 is the top row.
double rowY(int row, int rows, double buttonHeight) {
    // Rows are counted from the bottom here: of three rows, row 0 gives 2 and stands at SY(50)
    // plus two button heights.
    switch (rows - 1 - row) {
        case 0: return rows == 1 ? SY(25) : SY(20);
        case 1: return SY(35) + buttonHeight;
        default: return SY(50) + 2 * buttonHeight;
    }
}

double layoutHeight(int rows, double buttonHeight) {
    switch (rows) {
        case 1: return buttonHeight + SX(10);
        case 2: return buttonHeight + SY(40) + SY(20);
        default: return 2 * buttonHeight + SY(60) + SY(20);
    }
}

}  // namespace

void showTopBtn() {
    auto rewardButton = getNodeByIdlistAndParent(hud::kRewardButtonPath);
    // Done ahead of the version check, so the pointer goes whichever screen opens.
    if (rewardButton) rewardButton->removeChildByTag(kGuidePointerTag);
    if (CLIENT_VERSION() > kLastHallVersion) {
        GetPrice::showGetPriceWnd();
        GetPrice::init();
        return;
    }

    auto popup = FrameWindow::frameWnd();
    if (!popup || !rewardButton) return;
    rewardButton->addChild(popup, kPopupZ, hud::TAG_REWARD_POPUP);
    ZUNode* bar = rewardButton->getParent();
    if (!bar) return;
    // The popup draws over the rest of the top bar.
    bar->reorderChild(rewardButton, kPopupZ);
    popup->setCloseBtnVisible(false);
    popup->setOutSpaceClickClose(true);
    popup->luaSetReturnSelector([] { GuidePoint_topGuide(); });

    const MainScreen* m = MainScreen::get();
    // Without the module the stage is -1, for which there is no download entry.
    const auto download = hud::downloadEntryFor(CLIENT_TYPE(), m ? m->downloadInfoFlg : -1, hud::heroLevel());
    // The count starts at 1 for the gift code and takes in open members alone, while
    // collectEntries() also takes closed ones. Two open and four closed members give n = 3, so all
    // seven buttons share one row.
    int n = 1 + (download ? 1 : 0);
    for (int64_t type : topBtnChildType()) n += luaIsUnlock(type) ? 1 : 0;
    const int rows = rowCountFor(n);

    std::vector<std::shared_ptr<BtnMainInterface>> buttons;
    for (const Entry& e : collectEntries(download)) {
        // A record without an icon gets no button, though an open member of that kind was counted
        // in n.
        if (e.record.nPhoto == 0) continue;
        auto button = makeButton(e);
        if (!button) continue;
        attach(popup, button, e);
        buttons.push_back(button);
    }
    if (buttons.empty()) return;

    // The first button's height stands for all of them in the row positions and in the popup's
    // height.
    const double buttonHeight = buttons.front()->getContentSize().height;
    // One running x per row. The first button stands at SX(10) + SX(10), and each one moves the
    // next on by its own width plus SX(15).
    double running[3] = {SX(10), SX(10), SX(10)};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int row = rowOf(static_cast<int>(i), rows);
        buttons[i]->setPosition(running[row] + SX(10), rowY(row, rows, buttonHeight));
        running[row] += buttons[i]->getContentSize().width + SX(15);
    }
    // The width follows the top row. Five buttons of no width give 10 + 5 * 15 + 20 = 105 at a
    // scale of 1.
    const double width = running[0] + SX(20);
    const double height = layoutHeight(rows, buttonHeight) + SY(30);
    popup->setContentSize({width, height});
    hud::hangTopBarPopup(popup, rewardButton);
}
