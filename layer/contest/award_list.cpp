// The contests' award list window 6067 (modules WarlordsFighter1 for the window and
// WarlordsFighter2 for a row), filled by the championship (module numberOne2, labelled by placing)
// or by the warlords' contest (labelled by rank range).
//
// Window 6067: 2 background, 3 and 4 tabs, 5 panel (5-1 heading, 5-6 list box). A row: 2 tier
// text, 3-7 award slots, 8 claim button, 9 separator.
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/game/table_parser.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_windows.h"
#include "layer/contest/number_one.h"
#include "layer/contest/warlords.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/window_parts.h"


namespace {

// List box 6 inside panel 5; both contests fill the same list through this path.
constexpr TagPath kList{"5-6"};
constexpr const char* kTabCurrent = "kernal/multi-page-large-current.pn";
constexpr const char* kTabOther = "kernal/multi-page-large-other.pn";
constexpr int kCountLabelTag = 1012;
// The older championship award window shares its tag with the bracket window.
constexpr int kOldAwardWndTag = 4434;

// The window's own module: its close hook empties the warlords' award tiers, whichever contest
// opened it.
class WarlordsFighter1Module : public Module {
public:
    void load() override {}
    void releaseControl() { WarlordsFighter_ClearPvpWarInfo(); }
};
// Has nothing to load; the row that goes with this name is built by WarlordsFighter2::initControl.
class WarlordsFighter2Module : public Module {
public:
    void load() override {}
};
// Holds the championship's two award screens, the shared window 6067 and the older 4434. Rows in
// both send their slot clicks to onShowTipBtnClick, which looks the award up again in the
// championship's held list.
class numberOne2 : public Module {
public:
    void load() override {
        // The older award window is offered by name, shown for the championship's award list held.
        if (Host* host = Host::current())
            host->registerEntry("numberOne2_showNumberOne2WndOld", [] { numberOne2_showNumberOne2WndOld(numberOne_getPkGameAwardInfo()); });
    }
    void onShowTipBtnClick(int tag);
    // Uses the same builder as the warlords' contest, so a layout change there shows in both
    // contests.
    std::shared_ptr<ZUWindow> initControl() { return WarlordsFighter1::initControl(); }
    std::shared_ptr<ZUWindow> initOldControl();
    // The older window's close drops the championship's award list.
    void releaseOldControl() { numberOne_setPkGameAwardInfo(); }
    Screen m_screen{kAwardListWndTag};
    Screen m_oldScreen{kOldAwardWndTag};
};
// The row of the older award window.
class numberOne3 : public Module {
public:
    void load() override {}
};

// The icon of an award code for the championship's rows, or nothing.
std::optional<std::string> numberOne2_getAwardImage(uint32_t type) {
    std::optional<uint32_t> icon;
    if (type < 1000) {
        icon = GlobalFunction_getIsSpeciaItem(type).icon;
    } else if (TableParser* tables = TableParser::getSingleton()) {
        if (const auto* item = tables->getItemInfoByKey(type)) icon = item->icon;
    }
    if (!icon) return std::nullopt;
    const std::string& p = RES("item/" + std::to_string(*icon) + ".jp");
    if (p.empty()) return std::nullopt;
    return p;
}

// From 10000 up: the count in ten-thousands with at most four decimals (no trailing zeros) and
// the unit text.
std::string championshipCountText(uint32_t count, const std::string& unit) {
    // For 12500 the whole part is "1", the rest 2500 becomes "25", and the result is "1.25" plus
    // the unit. Exactly 10000 gives "1" plus the unit, with no point.
    if (count < 10000) return std::to_string(count);
    std::string t = std::to_string(count / 10000);
    uint32_t rest = count % 10000;
    if (rest) {
        // Adding 10000 before cutting the first digit keeps the leading zeros: a rest of 50
        // becomes "10050", then "0050", then "005". The rest is not zero here, so the trimming
        // loop stops at a digit before the string runs out.
        std::string decimals = std::to_string(10000 + rest).substr(1);
        while (decimals.back() == '0') decimals.pop_back();
        t += '.' + decimals;
    }
    return t + unit;
}

// The icons and unit text of one list's slots, each resolved once.
class SlotLooks {
public:
    // A failed lookup is remembered too, as an empty optional, so an unknown code is not searched
    // for again. The returned reference points into the vector and may dangle after the next call
    // with a new code, so use it before asking for another.
    const std::optional<std::string>& icon(uint32_t type) {
        for (const auto& [code, path] : m_icons)
            if (code == type) return path;
        m_icons.emplace_back(type, numberOne2_getAwardImage(type));
        return m_icons.back().second;
    }
    // Fetched on first use, so a list without a resolved award never asks for the text.
    const std::string& unit() {
        if (!m_unit) m_unit = L("str0285");
        return *m_unit;
    }

private:
    std::vector<std::pair<uint32_t, std::optional<std::string>>> m_icons;
    std::optional<std::string> m_unit;
};

// Anchored at its right edge, 4 in from the slot's right side, so longer counts grow to the left.
// The label is returned because fillAwards places it anew.
std::shared_ptr<ZULabel> countLabel(ZUButton& slot, const std::string& text) {
    auto label = newLabel(text, 10);
    label->setAnchorPoint({1, 0});
    label->setPosition(slot.getContentSize().width - SX(4), SY(4));
    slot.addChild(label, 1, kCountLabelTag);
    return label;
}

// Returns null for a code outside the table; the callers then leave the row's label with the text
// it was built with.
const char* placingText(uint32_t rankType) {
    struct Placing {
        uint32_t code;
        const char* key;
    };
    static constexpr Placing kPlacings[] = {{1, "str3561"},   {2, "str3562"},   {4, "str3563"},    {8, "str3564"},
                                            {16, "str3565"},  {100, "str3566"}, {1000, "str3567"}};
    for (const Placing& p : kPlacings)
        if (p.code == rankType) return p.key;
    return nullptr;
}

// A championship claim button: live (nine-slice, claims) or greyed without a handler.
void setClaim(ZUButton& claim, bool live) {
    if (live) {
        claim.setButtonType(ZUButton::EnumBtnType9Atlas);
        claim.luaSetSelectorOnClicked([](int) { numberOne_getAwardInfoMsg(); });
    } else {
        claim.setButtonType(ZUButton::EnumBtnTypeAsh);
        claim.setTouchForce(true);
    }
}

// A window without the list box simply drops the row.
void addRow(ZUWindow& wnd, const std::shared_ptr<ZUDragNode>& row) {
    if (auto list = at<ZUListBox>(&wnd, kList)) list->addItem(row);
}

}  // namespace

namespace {

// The first `slots` awards of a championship record into the row's slots 3 on: icon, tip, count
// and tag slot + 100 x row; an award whose icon does not resolve leaves an empty frame.
void fillAwards(ZUNode& row, const stPkGameAwardInfo& r, int rowNo, size_t slots, SlotLooks& looks) {
    // Bounded by both the record and the row: window 6067 passes 5 slots, the older window's rows
    // have 2, and further awards are not shown.
    for (size_t k = 0; k < r.mAwardType.size() && k < slots; ++k) {
        // The slot is found by its layout tag, 3 for the first award, and is given its click tag
        // further down. The lookup must come before that change, because afterwards the layout tag
        // is gone.
        auto slot = at<ZUButton>(&row, static_cast<int>(k) + 3);
        if (!slot) continue;
        const std::optional<std::string>& icon = looks.icon(r.mAwardType[k].dwAwardType);
        // Skipping here also leaves the slot without a handler, count or click tag.
        if (!icon) continue;
        slot->setTitleImage(*icon);
        slot->luaSetSelectorOnClicked(on<&numberOne2::onShowTipBtnClick>());
        auto label = countLabel(*slot, championshipCountText(r.mAwardType[k].dwNum, looks.unit()));
        label->setPosition(SX(42), SY(4));
        // The third award of the second row gets 2 + 1 + 200 = 203. onShowTipBtnClick takes that
        // apart again, so the two formulas must change together. Row numbers start at 1, which
        // keeps these tags clear of the layout tags 3 to 7.
        slot->setTag(static_cast<int>(k) + 1 + 100 * rowNo);
    }
}

}  // namespace

LAYER_MODULE_NAMED(WarlordsFighter1Module, "WarlordsFighter1");
LAYER_MODULE_NAMED(WarlordsFighter2Module, "WarlordsFighter2");
LAYER_MODULE(numberOne2);
LAYER_MODULE(numberOne3);

// Builds the bare window with an empty list. The two fills hide tabs, move the panel and add rows
// afterwards, and they rely on the child tags set here.
std::shared_ptr<ZUWindow> WarlordsFighter1::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kAwardListWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (auto bg = addImageAt(*wnd, "pk/new00780.jpg", 2, {240, 160}, {480, 320})) bg->setAnchorPoint(ANCHOR_CENTER);
    // The current tab stands 2 units higher than the other, 265 against 263. The tab handler in
    // setPvpWarAward uses the same two heights.
    for (auto [tag, key, image, x] : {std::tuple{3, "str9298", kTabCurrent, 40.0}, {4, "str9299", kTabOther, 140.0}}) {
        auto tab = ZUButton::button();
        setTitleImageIfPresent(*tab, image);
        tab->setTitle(L(key));
        tab->setTitleFontSize(F(15));
        tab->setContentSize({SX(90), SY(30)});
        tab->setPosition(SX(x), SY(tag == 3 ? 265 : 263));
        wnd->addChild(tab, 1, tag);
    }
    auto panel = newPanel(5, 420, 245, ZUDragNode::EnumFrameTypeLine);
    panel->setPosition(SX(30), SY(15));
    addLabel(*panel, L("str0304"), 12, 20, 225, color_white, 1);
    // The list is 215 high in a panel of 245 and starts at 5, so it ends at 220 and leaves the
    // heading at 225 uncovered.
    auto list = ZUListBox::boxWithWidthHeight(SX(410), SY(215));
    list->setPosition(SX(5), SY(5));
    panel->addChild(list, 1, 6);
    wnd->addChild(panel, 1, 5);
    return wnd;
}

namespace {

// A row with its looks resolved by the caller (once for a whole list).
std::shared_ptr<ZUDragNode> buildRow(const std::string& slotFrame, const std::string& claimTitle) {
    auto row = ZUDragNode::node();
    row->setFrameType(ZUDragNode::EnumFrameTypeRound);
    row->setFrameVisibled(false);
    row->setDragEnabled(false);
    row->setContentSize({SX(400), SY(54)});
    addLabel(*row, "1", 12, 40, 27, color_white, 2)->setAnchorPoint(ANCHOR_CENTER);
    for (int k = 0; k < 5; ++k) {
        auto slot = ZUButton::button();
        if (!slotFrame.empty()) slot->setBackgroundImage(slotFrame);
        slot->setContentSize({SX(46), SY(46)});
        slot->setAnchorPoint({0, 0.5});
        // The slots start at 80, 130, 180, 230 and 280. The last one, 46 wide, ends at 326, just
        // short of the claim button at 330.
        slot->setPosition(SX(80 + 50.0 * k), SY(27));
        row->addChild(slot, 1, 3 + k);
    }
    auto claim = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    claim->setTitle(claimTitle);
    claim->setTitleFontSize(F(15));
    claim->setContentSize({SX(70), SY(28)});
    claim->setAnchorPoint({0, 0.5});
    claim->setPosition(SX(330), SY(27));
    row->addChild(claim, 1, 8);
    // The separator is 80 wide; the fills stretch it by 5 to 400, the width of the row.
    if (auto sep = addImageAt(*row, "img/img0015.png", 9, {200, 0}, {80, 2})) sep->setAnchorPoint({0.5, 0});
    return row;
}

// Builds the rows of one list with the looks resolved once.
struct RowMaker {
    const std::string& slotFrame = RES("img/new00002.pn");
    std::string claimTitle = L("str6193");
    std::shared_ptr<ZUDragNode> operator()() const { return buildRow(slotFrame, claimTitle); }
};

}  // namespace

// Resolves the looks for a single row; to build a list, keep one RowMaker for the loop instead.
std::shared_ptr<ZUDragNode> WarlordsFighter2::initControl() { return RowMaker{}(); }

// ---- the championship's fill

void numberOne2_showNumberOne2Wnd(const std::vector<stPkGameAwardInfo>* data) {
    auto* m = layerModule<numberOne2>();
    if (!m || !data || !m->m_screen.open<&numberOne2::initControl, &WarlordsFighter1Module::releaseControl>()) return;
    auto wnd = m->m_screen.window();
    // This contest uses neither tab, so both are hidden and the panel moves up from 15 to 20.
    for (int tab : {3, 4})
        if (NodePtr t = at(wnd, tab)) t->setIsVisible(false);
    if (NodePtr panel = at(wnd, 5)) panel->setPosition(SX(30), SY(20));
    int rowNo = 0;
    const RowMaker makeRow;
    SlotLooks looks;
    for (const stPkGameAwardInfo& r : *data) {
        // Counts from 1 and goes into the slot tags. A click is resolved against the list
        // numberOne_getPkGameAwardInfo returns, not against data, so the rows must stand in the
        // same order as that list.
        ++rowNo;
        auto row = makeRow();
        if (const char* key = placingText(r.nRankType)) setLabel(row, 2, L(key));
        if (auto claim = at<ZUButton>(row, 8)) setClaim(*claim, r.ucAwardFlag == 1);
        if (NodePtr sep = at(row, 9)) sep->setScaleX(5.0);
        fillAwards(*row, r, rowNo, 5, looks);
        addRow(*wnd, row);
    }
}

// Tag 203 means row 2, award 3. The held list may be gone or shorter than when the rows were
// built, so both numbers are checked again before they are used as indexes.
void numberOne2::onShowTipBtnClick(int tag) {
    const std::vector<stPkGameAwardInfo>* list = numberOne_getPkGameAwardInfo();
    if (!list) return;
    const int row = tag / 100, slot = tag % 100;
    if (row < 1 || static_cast<size_t>(row) > list->size() || slot < 1) return;
    const auto& awards = (*list)[static_cast<size_t>(row - 1)].mAwardType;
    if (static_cast<size_t>(slot) > awards.size()) return;
    const struAwardType& a = awards[static_cast<size_t>(slot - 1)];
    // Three ranges, tested in order: below 1000 the tip also gets the count, from 3481000000 up to
    // but not including 3482000000 the item look opens, and other codes get the plain tip. The
    // large bounds exceed a signed 32-bit int, so the comparison has to stay unsigned.
    if (a.dwAwardType < 1000) luaShowTipCpp(static_cast<int>(a.dwAwardType), a.dwNum);
    else if (a.dwAwardType >= 3481000000u && a.dwAwardType < 3482000000u) luaLookItemType(a.dwAwardType);
    else showTip(a.dwAwardType);
}

// Window 6067 whichever module opened it: the warlords' contest opens it too.
void numberOne2_onCloseBtnClick() {
    if (getCurentSceneWindowController(kAwardListWndTag)) removeWindowCtrlByTag(kAwardListWndTag);
}

// ---- the warlords' fill

std::string warlordsCountText(uint32_t count) {
    // Whole ten-thousands only, the rest is cut off: 25999 gives "2" plus the unit. Unlike the
    // championship's text, exactly 10000 is still written out in full.
    if (count <= 10000) return std::to_string(count);
    return std::to_string(count / 10000) + L("str0285");
}

std::shared_ptr<ZUWindow> WarlordsFighter::initAwardList() { return WarlordsFighter1::initControl(); }

void WarlordsFighter::showPvpWarAward() {
    if (!m_awards.open<&WarlordsFighter::initAwardList, &WarlordsFighter1Module::releaseControl>()) return;
    setPvpWarAward(*m_awards.window(), true);
}

// Fills a window that is already built from m_stPvpWarAwardInfo. Without tiers it returns before
// touching the tabs or the list. With touch false the claim buttons stay disabled, whatever the
// tiers' flags say.
void WarlordsFighter::setPvpWarAward(ZUWindow& win, bool touch) {
    if (m_stPvpWarAwardInfo.empty()) return;
    if (auto tab = at<ZUButton>(&win, 3))
        tab->luaSetSelectorOnClicked([](int) {
            // The handler captures nothing and looks up the module and its window at the click, so
            // it holds no pointer that could outlive the window.
            auto* m = layerModule<WarlordsFighter>();
            auto wnd = m ? m->m_awards.window() : nullptr;
            if (!wnd) return;
            auto chosen = at<ZUButton>(wnd, 3);
            auto other = at<ZUButton>(wnd, 4);
            // Height and image change together: when the image cannot be set, the tab stays where
            // it is. The x position is kept.
            if (chosen && setTitleImageIfPresent(*chosen, kTabCurrent)) chosen->setPosition(chosen->getPosition().x, SY(265));
            if (other && setTitleImageIfPresent(*other, kTabOther)) other->setPosition(other->getPosition().x, SY(263));
        });
    if (NodePtr weekly = at(&win, 4)) weekly->setIsVisible(false);
    auto list = at<ZUListBox>(&win, kList);
    if (!list) return;
    // Emptied first, so filling the same window again does not double the rows.
    list->removeAllItems();
    int tier = 0;
    const RowMaker makeRow;
    for (const stPvpWarAwardInfo& t : m_stPvpWarAwardInfo) {
        ++tier;
        auto row = makeRow();
        // Ranks 1 to 1 give "1", ranks 2 to 4 give "2-4".
        setLabel(row, 2,
                 t.nMinRank == t.nMaxRank ? std::to_string(t.nMaxRank) : std::to_string(t.nMinRank) + "-" + std::to_string(t.nMaxRank));
        if (auto claim = at<ZUButton>(row, 8)) {
            // The handler below is attached in either case; it is the touch setting that keeps a
            // button that is not live from claiming.
            const bool live = t.ucAwardFlag == 1 && touch;
            claim->setButtonType(live ? 1 : 3);
            claim->setIsTouchEnabled(live);
            claim->luaSetSelectorOnClicked([](int) { WarlordsFighter_sendPvpWar_Get_Award(); });
        }
        // Switches the five slots off first; the loop below turns on those that receive an award.
        // It must run before that loop, which replaces the layout tags used here.
        for (int k = 3; k <= 7; ++k)
            if (auto slot = at<ZUButton>(row, k)) slot->setIsTouchEnabled(false);
        for (size_t j = 0; j < t.stAwardInfoEx.size() && j < 5; ++j) {
            const stAwardInfo& a = t.stAwardInfoEx[j];
            auto slot = at<ZUButton>(row, static_cast<int>(j) + 3);
            if (!slot) continue;
            // The third award of the second tier gets 2 * 1000 + 2 + 1 = 2003, which showAwardTip
            // takes apart. The factor differs from the championship's 100, so the two handlers
            // cannot be exchanged.
            slot->setTag(tier * 1000 + static_cast<int>(j) + 1);
            slot->setIsTouchEnabled(true);
            slot->luaSetSelectorOnClicked(on<&WarlordsFighter::showAwardTip>());
            // Clears what the slot holds before the count label is added below.
            slot->removeAllChildrenWithCleanup();
            std::optional<uint32_t> icon;
            const SpecialAward special = GlobalFunction_getIsSpeciaItem(a.dwAwardType);
            // Special codes win over the item table, and code 0 is not looked up in it. Without an
            // icon the slot still keeps its count and its tip, unlike in the championship's rows.
            if (special.special) icon = special.icon;
            else if (TableParser* tables = TableParser::getSingleton(); tables && a.dwAwardType != 0)
                if (const auto* item = tables->getItemInfoByKey(a.dwAwardType)) icon = item->icon;
            if (icon)
                if (const std::string& p = RES("item/" + std::to_string(*icon) + ".jp"); !p.empty()) slot->setTitleImage(p);
            countLabel(*slot, warlordsCountText(a.nNum));
        }
        // A tier without awards keeps its separator at the built width.
        if (!t.stAwardInfoEx.empty())
            if (NodePtr sep = at(row, 9)) sep->setScaleX(5.0);
        list->addItem(row);
    }
}

// Tag 2003 means tier 2, award 3. The tiers may have changed since the rows were built, and the
// close hook empties them, so both numbers are checked against the current data.
void WarlordsFighter::showAwardTip(int tag) {
    const int tier = tag / 1000, award = tag % 1000;
    if (tier < 1 || static_cast<size_t>(tier) > m_stPvpWarAwardInfo.size() || award < 1) return;
    const auto& awards = m_stPvpWarAwardInfo[static_cast<size_t>(tier - 1)].stAwardInfoEx;
    if (static_cast<size_t>(award) > awards.size()) return;
    const stAwardInfo& a = awards[static_cast<size_t>(award - 1)];
    // Special items get the tip that takes the count. The choice rests on the lookup's special
    // flag, not on a code range as in the championship's handler.
    if (GlobalFunction_getIsSpeciaItem(a.dwAwardType).special) luaShowTipCpp(static_cast<int>(a.dwAwardType), a.nNum);
    else showTip(a.dwAwardType);
}

// ---- the older championship award window 4434 (offered by name; no screen opens it)
//
// Window 4434: 2 panel (2-3 close, 2-4 heading, 2-5 list box); a row: 2 placing, 3 and 4 award
// slots, 5 note, 6 claim button, 7 separator.

namespace {

// Builds the frame with its own close button and an empty list; the opener wires the button and
// adds the rows.
std::shared_ptr<ZUWindow> oldAwardWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kOldAwardWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto panel = newPanel(2, 340, 220, ZUDragNode::EnumFrameTypeLine);
    panel->setPosition(SX(80), SY(40));
    auto close = ZUButton::button();
    // An empty path means the image is not set, and the button keeps the look it was made with.
    if (const std::string& p = RES("kernal/close-normal.png"); !p.empty()) close->setBackgroundImage(p);
    if (const std::string& p = RES("kernal/close-selected.png"); !p.empty()) close->setSelectedImage(p);
    close->setContentSize({SX(30), SY(30)});
    // A 30 by 30 button at 304, 184 leaves 6 to the right and top edges of the 340 by 220 panel.
    close->setPosition(SX(304), SY(184));
    panel->addChild(close, 1, 3);
    addLabel(*panel, L("str0304"), 12, 40, 180, color_white, 4)->setAnchorPoint({0.5, 0});
    auto list = ZUListBox::boxWithWidthHeight(SX(320), SY(135));
    list->setPosition(SX(10), SY(20));
    panel->addChild(list, 1, 5);
    wnd->addChild(panel, 1, 2);
    return wnd;
}

// Two award slots, tagged 3 and 4 as in the newer rows, so fillAwards can serve both. The claim
// button has tag 6 here, not 8.
std::shared_ptr<ZUDragNode> oldAwardRow() {
    auto row = ZUDragNode::node();
    row->setFrameVisibled(false);
    row->setDragEnabled(false);
    row->setContentSize({SX(320), SY(55)});
    addLabel(*row, "  ", 12, 30, 30, color_white, 2)->setAnchorPoint(ANCHOR_CENTER);
    for (auto [tag, x] : {std::pair{3, 80.0}, {4, 130.0}}) {
        auto slot = ZUButton::button();
        if (const std::string& p = RES("img/new00002.png"); !p.empty()) slot->setBackgroundImage(p);
        if (const std::string& p = RES("img/new00003.png"); !p.empty()) slot->setSelectedImage(p);
        slot->setContentSize({SX(46), SY(46)});
        slot->setAnchorPoint(ANCHOR_CENTER);
        slot->setPosition(SX(x), SY(30));
        row->addChild(slot, 1, tag);
    }
    auto note = ZUTextBox::boxWithWidthHeight(SX(70), SY(25));
    note->setFontSize(F(12));
    note->setPosition(SX(160), SY(15));
    row->addChild(note, 1, 5);
    auto claim = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    claim->setTitle(L("str6193"));
    claim->setTitleFontSize(F(12));
    claim->setContentSize({SX(70), SY(28)});
    claim->setAnchorPoint(ANCHOR_CENTER);
    claim->setPosition(SX(280), SY(30));
    row->addChild(claim, 1, 6);
    if (auto sep = addImageAt(*row, "img/new00218.png", 7, {160, 3}, {300, 2})) sep->setAnchorPoint(ANCHOR_CENTER);
    return row;
}

}  // namespace

std::shared_ptr<ZUWindow> numberOne2::initOldControl() { return oldAwardWindow(); }

// Opens the window even for a null list, which then stands empty. Closing it runs
// releaseOldControl, so the championship's list must be held anew before the next opening can show
// rows.
void numberOne2_showNumberOne2WndOld(const std::vector<stPkGameAwardInfo>* data) {
    auto* m = layerModule<numberOne2>();
    if (!m || !m->m_oldScreen.open<&numberOne2::initOldControl, &numberOne2::releaseOldControl>()) return;
    auto wnd = m->m_oldScreen.window();
    // The window's own buttons and frame are switched off because the panel brings its own close
    // button.
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    if (auto close = m->m_oldScreen.at<ZUButton>("2-3")) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(closer<&numberOne2::m_oldScreen>());
    }
    auto list = m->m_oldScreen.at<ZUListBox>("2-5");
    // Checked after the close button is wired, so a window without data can still be closed.
    if (!data || !list) return;
    SlotLooks looks;
    int rowNo = 0;
    for (const stPkGameAwardInfo& r : *data) {
        ++rowNo;
        auto row = oldAwardRow();
        if (const char* key = placingText(r.nRankType)) setLabel(row, 2, L(key));
        // The limit of 2 matches the slots oldAwardRow builds; tag 5 is the note here, not a third
        // slot.
        fillAwards(*row, r, rowNo, 2, looks);
        if (auto claim = at<ZUButton>(row, 6)) setClaim(*claim, r.ucAwardFlag == 1);
        if (auto note = at<ZUTextBox>(row, 5)) {
            note->setParserDelegate(TextParser::getSingleton());
            note->setScrollVertical(false);
            note->setText(L("str3541"));
        }
        list->addItem(row);
    }
}
