/*
 * Builds the panel of icon buttons that hangs under the top bar's activity button.
 * showTopBtnByActivity first merges the running operating events into the shared activity list,
 * then filters that list into pairs of entry and record, and finally makes a button per pair and
 * lays them out in rows. The merge edits the list in place, so what one opening adds is still
 * there at the next. Filtering is finished before layout starts, because the panel's size and the
 * first row's top are derived from the number of entries kept.
 */
#include "layer/hud/activity_popup.h"

#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/daily/daily.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/hud/activity_routing.h"
#include "layer/hud/hud.h"
#include "layer/hud/main_screen.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Splits entries in two: numbers from here on are looked up in the event table, lower ones in the
// unlock records.
constexpr int64_t kFirstEventKey = 10000;
constexpr int kPopupZ = 1000;
constexpr int kNoAlternativeFace = 5004;  // its byFlag 2 keeps the ordinary image
constexpr uint8_t kEntryDone = 2;          // byFlag: taken or waiting; the alternative face

// Event keys in [WONDERFULEVENT_TYPE_ELITE, WONDERFULEVENT_TYPE_MOODS_ACTIVE] are kept in the list
// but never shown.
bool inHiddenRange(int64_t entry) {
    return entry >= WONDERFULEVENT_TYPE_ELITE && entry <= WONDERFULEVENT_TYPE_MOODS_ACTIVE;
}

bool listed(const std::vector<int64_t>& list, int64_t entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// An entry's record: its operating event (keys from 10000) or its unlock record; copied, so that
// what the features' caption functions do while the popup is built cannot reach it.
std::optional<UnlockInfo> entryRecord(int64_t entry, const ActivityTipTable& events) {
    // There is no fallback to the unlock records: an event key that has left the table has no
    // record, so a key still listed after its event ended gets no button.
    if (entry >= kFirstEventKey) {
        auto it = events.find(entry);
        if (it == events.end()) return std::nullopt;
        return it->second;
    }
    const UnlockInfo* r = luaGetUnlockInfoWithType(entry);
    if (!r) return std::nullopt;
    return *r;
}

// The record of an entry that gets a button; nothing for one that does not.
std::optional<UnlockInfo> shownRecord(int64_t entry, const ActivityTipTable& events) {
    if (inHiddenRange(entry)) return std::nullopt;
    // A record alone does not make an entry run. An ordinary entry must be unlocked; an event key
    // may instead be present in the event table.
    const bool running = luaIsUnlock(entry) || (entry >= kFirstEventKey && events.count(entry) != 0);
    if (!running) return std::nullopt;
    auto record = entryRecord(entry, events);
    // Picture number 0 means the entry has no icon. It has to be dropped here, not at button
    // making, because the panel is sized by the records returned.
    if (!record || record->nPhoto == 0) return std::nullopt;
    return record;
}

// ---- captions

enum class By : uint8_t { Entry, Photo };

// One row of a caption table, matched by entry or by picture number. A row with neither key nor
// text still counts as a match: the recharge-return row in the status table yields an empty
// caption and keeps the picture rows below it from applying.
struct Caption {
    By by;
    int64_t value;
    const char* key;            // a text key, or
    std::string (*text)();      // a caption the feature composes; neither: an empty caption
};

// The text is looked up when a button is made, so the tables hold only keys and function pointers
// and can be constants.
std::string captionText(const Caption& c) {
    if (c.key) return L(c.key);
    return c.text ? c.text() : std::string();
}

// The first matching row wins, so table order is priority. In the name table the entry rows stand
// above the picture rows: a recharge-return entry with picture 5027 gets "str9198", not "str3131".
// The result points into the table, or is null when no row matches.
template <size_t N>
const Caption* firstCaption(const Caption (&table)[N], int64_t entry, int32_t photo) {
    for (const Caption& c : table)
        if ((c.by == By::Entry && c.value == entry) || (c.by == By::Photo && c.value == photo)) return &c;
    return nullptr;
}

// Shown under an entry whose byFlag is 2.
constexpr Caption kStatusCaptions[] = {
    {By::Entry, UNLOCK_TYPE_RECHARGE_RETURN, nullptr, nullptr},
    {By::Photo, 5022, "str6208", nullptr},
    {By::Photo, 5029, "str6209", nullptr},
    {By::Photo, 5010, "str6208", nullptr},
    {By::Photo, 5028, nullptr, NewFairy_GetMainInterfaceTitle},
};

// Consulted whatever the entry's state, so an entry with byFlag 2 can carry a status caption and a
// name together.
constexpr Caption kNameCaptions[] = {
    {By::Entry, UNLOCK_TYPE_LOGIN_AWARD, "str20011", nullptr},
    {By::Entry, UNLOCK_TYPE_LOTTERY_DRAW, "str20016", nullptr},
    {By::Entry, UNLOCK_TYPE_24HOURS_GIVE_WING, "str20020", nullptr},
    {By::Entry, UNLOCK_TYPE_MEET_FAIRY, nullptr, NewFairy_GetMainInterfaceTitle},
    {By::Entry, UNLOCK_TYPE_RUSH_TO_PURCHASE, nullptr, GiftActivity_GetDayByMoneyString},
    {By::Entry, UNLOCK_TYPE_GRAND_TOTAL_RECHARGE, "str20049", nullptr},
    {By::Entry, UNLOCK_TYPE_THANKSGIVINGDAY, "str20078", nullptr},
    {By::Entry, UNLOCK_TYPE_VIP_PERFERENCE_SHOP, "str20099", nullptr},
    {By::Entry, UNLOCK_TYPE_WING_SHOP, "str30119", nullptr},
    {By::Entry, UNLOCK_TYPE_CHIBI_TREASURE, "str30147", nullptr},
    {By::Entry, UNLOCK_TYPE_BORROW_ARROW_EX, "str21257", nullptr},
    {By::Entry, S_WONDERFULEVENT_TYPE_ARMYGROUP + kFirstEventKey, "str3367", nullptr},
    {By::Entry, UNLOCK_TYPE_FIRSTRUSHED_GIFT, "strpem0019", nullptr},
    {By::Entry, 10083, "str3569", nullptr},
    {By::Entry, 10084, "strtul00011", nullptr},
    {By::Entry, UNLOCK_TYPE_RECHARGE_RETURN, "str9198", nullptr},
    {By::Photo, 5027, "str3131", nullptr},
    {By::Photo, 5037, "str3169", nullptr},
};

// An operating event's caption by its kind: the kind-th "_"-piece of "str6290", when there is one.
std::optional<std::string> eventKindCaption(const UnlockInfo& record) {
    if (record.usType < kFirstEventKey) return std::nullopt;
    const std::optional<int> kind = ActivityAll_getActivetyType(record.usType);
    // Kinds count from 1; this check also makes the unsigned casts below harmless, since 0 or less
    // never reaches them.
    if (!kind || *kind < 1) return std::nullopt;
    const std::vector<std::string> pieces = Split(L("str6290"), "_");
    // With three pieces, kind 3 takes index 2, while kind 4 gets no caption instead of reading
    // past the end.
    if (static_cast<size_t>(*kind) > pieces.size()) return std::nullopt;
    return pieces[static_cast<size_t>(*kind) - 1];
}

// Returns null when the kit gives no button, which the caller must skip. The status caption is
// hung before the name, and that is the order in which the captions stand among the button's
// children.
std::shared_ptr<BtnMainInterface> makeButton(int64_t entry, const UnlockInfo& record) {
    // With byFlag 2, picture 5022 switches to its alternative image, while 5004 stays on the
    // ordinary one.
    const bool alternativeFace = record.byFlag == kEntryDone && record.nPhoto != kNoAlternativeFace;
    auto button = BtnMainInterface::getMainInterfaceButton(hud::mainButtonImage(record.nPhoto, alternativeFace), {},
                                                           countDownSeconds(record.dwTimeCountDown));
    if (!button) return nullptr;
    if (record.byFlag == kEntryDone)
        if (const Caption* c = firstCaption(kStatusCaptions, entry, record.nPhoto))
            hud::hangCaption(button, captionText(*c));
    // Stays unset when no table row and no kind applies, and then no name is hung; a matching row
    // with empty text would still hang one.
    std::optional<std::string> name;
    if (const Caption* c = firstCaption(kNameCaptions, entry, record.nPhoto)) name = captionText(*c);
    // Comes after the table lookup so that a kind caption replaces the table's name.
    if (auto byKind = eventKindCaption(record)) name = byKind;
    if (name) hud::hangCaption(button, *name);
    // The tag is what the click handler receives and passes to the routing, so it must remain the
    // entry's own number.
    button->setTag(static_cast<int>(entry));
    button->luaSetSelectorOnClicked([](int tag) { onActivityBtnClick(tag); });
    return button;
}

// The operating events join the activity list; the private-activity entry stands first exactly
// while some event other than the borrow-arrows one runs.
void mergeEvents(std::vector<int64_t>& list, const ActivityTipTable& events) {
    bool anyEvent = false;
    for (const auto& [key, event] : events) {
        // Skipped before the flag is set: this event is not appended, and running alone it does
        // not keep the private-activity entry.
        if (key == WONDERFULEVENT_TYPE_BORROW_ARROWS) continue;
        // Set before the listing test, so an event that is not appended, such as the explain one,
        // still brings the private-activity entry.
        anyEvent = true;
        // Listed once: an event key inside the hidden range is not appended again at every opening.
        if (key != WONDERFULEVENT_TYPE_EXPLAIN && !listed(list, key)) list.push_back(key);
    }
    const bool hasPrivate = listed(list, UNLOCK_TYPE_PRIVATE_ACTIVITY);
    // Removal goes by value, as another entry may stand in front. When events run and the entry is
    // already listed, it stays where it is.
    if (!anyEvent && hasPrivate)
        list.erase(std::remove(list.begin(), list.end(), int64_t{UNLOCK_TYPE_PRIVATE_ACTIVITY}), list.end());
    else if (anyEvent && !hasPrivate)
        list.insert(list.begin(), UNLOCK_TYPE_PRIVATE_ACTIVITY);
}

}  // namespace

void showTopBtnByActivity() {
    auto popup = FrameWindow::frameWnd();
    auto activityButton = getNodeByIdlistAndParent(hud::kActivityButtonPath);
    // Leaves before anything is changed or any message shown. The parent is needed for the
    // reordering below.
    if (!popup || !activityButton || !activityButton->getParent()) return;
    // One popup at a time: opening it again replaces the open one.
    activityButton->removeChildByTag(hud::TAG_ACTIVITY_POPUP);
    // The popup is a child of this button, so the button itself has to be raised among its
    // siblings for the popup to stand over them.
    activityButton->getParent()->reorderChild(activityButton, kPopupZ);
    popup->setCloseBtnVisible(false);

    const ActivityTipTable& events = ActivityAll_getUpdateTipData();
    // A reference, not a copy: the merge is meant to last beyond this call.
    std::vector<int64_t>& list = topBtnChildByActivity();
    mergeEvents(list, events);

    std::vector<std::pair<int64_t, UnlockInfo>> shown;
    for (int64_t entry : list)
        if (auto record = shownRecord(entry, events)) shown.emplace_back(entry, *record);
    const int n = static_cast<int>(shown.size());
    // An earlier popup is already gone at this point, so an opening with nothing to show leaves
    // none behind. It also guarantees n is at least 1 for the row arithmetic.
    if (n == 0) {
        showMessage(L("str3000"));
        return;
    }

    const int perRow = hud::kActivityPopupPerRow;
    // Rounds up: 5 entries make 1 row, 6 make 2.
    const int rows = (n - 1) / perRow + 1;
    // Before scaling, 5 entries give 55 * 5 + 15 = 290 and 6 give 55 * 5 = 275; the heights are 50
    // + 45 = 95 and 100 + 45 = 145.
    const double width = n > perRow ? SX(55) * perRow : SX(55) * n + SX(15);
    const double height = SX(50) * rows + SX(45);
    // The tag is what the next opening uses to find and remove this popup.
    activityButton->addChild(popup, kPopupZ, hud::TAG_ACTIVITY_POPUP);
    popup->setContentSize({width, height});

    // Buttons are anchored at their top left corner, so this is the upper edge of a row, and it
    // falls as rows are added.
    double rowTop = height - SY(25);
    double x = SX(20);
    double rowHeight = 0;
    int inRow = 0;
    for (const auto& [entry, record] : shown) {
        auto button = makeButton(entry, record);
        if (!button) continue;
        // Checked before placing, so the new row starts only when a sixth button really exists.
        // The drop uses the height of the last button placed.
        if (inRow == perRow) {
            rowTop -= rowHeight + SY(10);
            x = SX(20);
            inRow = 0;
        }
        popup->addChild(button);
        if (entry == UNLOCK_TYPE_VIP_PERFERENCE_SHOP) popup->reorderChild(button, kPopupZ);
        // Called after the button is tagged and added, since it is given the entry's number and
        // not the button itself.
        if (record.usType >= kFirstEventKey || record.usType == UNLOCK_TYPE_PRIVATE_ACTIVITY)
            setLightEfficiency(entry, true);
        button->setAnchorPoint(ANCHOR_LEFT_TOP);
        button->setPosition(x, rowTop);
        const ZUSize size = button->getContentSize();
        x += size.width + SX(15);
        rowHeight = size.height;
        ++inRow;
    }

    hud::hangTopBarPopup(popup, activityButton);
}
