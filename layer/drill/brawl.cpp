// The brawl window 2027 (module `daluandou`): the player's six figures and the three best win
// streaks on both pages, the player's own fight reports with the wait count-down on the first
// page and everybody's reports on the second. The arena hub re-posts the brawl's _MSG_ARENA
// replies as sub-messages; this module subscribes to them.
//
// Layout 2027: multipage 1 with pages 1 and 2, each holding 9999 (the hero's face frame),
// labels 101-106, streak pictures 3-5, names 6-8, win counts 9-11, panels 20 and 30, list 31.
// Package 2027 nodes: 3 the personal row (faces 20 and 21, result picture 12, view button 30),
// 4 the everybody row (divider 10).
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill.h"
#include "layer/framework/base_package.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shows the brawl in window 2027 from the replies the arena hub re-posts, and sends back requests
// to view a fight and to leave. The start reply opens the window; the other handlers look up their
// nodes in it and do nothing when these are not there. Report handlers read the whole body first
// and then build rows, or refill the top one, through fillOutcome. One timer and one count serve
// every waiting fight, so the newest wait replaces the one before. Closing the window ends the
// count-down and tells the server.
constexpr int kBrawlWndTag = 2027;
constexpr int kPersonalRowNode = 3, kEverybodyRowNode = 4;
// Both lists are held to this length by insertAtTop, the personal one and everybody's.
constexpr int kRowsKept = 20;
// The value TimeCount rests at while no fight is waited for; a new wait overwrites it before the
// timer starts.
constexpr int kIdleCount = 25;
constexpr int kFaceFrameTag = 9999, kHeroFaceTag = 1;
// Tags of the two texts fillOutcome may add to a row. They let recUpdate remove the old text and
// let onTimer find the label to rewrite.
constexpr int kResultTextTag = 1024, kWaitLabelTag = 1023;
constexpr int kStreakSlots = 3;
constexpr const char* kTitle = "img/titile21.png";
constexpr TagPath kPages{"1"};
constexpr TagPath kPersonalList{"1-1-31"};
constexpr TagPath kEverybodyList{"1-2-31"};
constexpr TagPath kPanels[] = {"1-1-20", "1-1-30", "1-2-20", "1-2-30"};

// One fight as the server sends it. The player is shown on the left face 20 and the target on face
// 21. A wait other than 0 means the fight is still to come, and the flag and the amounts are then
// not shown.
struct PersonalReport {
    uint32_t idPlayer = 0, facePlayer = 0;
    std::string szPlayerName;
    uint32_t idTarget = 0, faceTarget = 0;
    std::string szTargetName;
    uint32_t dwWaitTime = 0, idBattle = 0;
    uint8_t ucAtkWinFlag = 0;
    uint32_t nWinMoney = 0, nWinReputation = 0, nWinStopContinue = 0, nFailMoney = 0, nFailReputation = 0;
};

// The reads follow the order of the fields in the body; moving one shifts every value behind it.
PersonalReport readReport(ZUDataTransStream& s) {
    PersonalReport r;
    r.idPlayer = s.readInt();
    r.facePlayer = s.readInt();
    readAbsentText(s, r.szPlayerName);
    r.idTarget = s.readInt();
    r.faceTarget = s.readInt();
    readAbsentText(s, r.szTargetName);
    r.dwWaitTime = s.readInt();
    r.idBattle = s.readInt();
    r.ucAtkWinFlag = static_cast<uint8_t>(s.readByte());
    r.nWinMoney = s.readInt();
    r.nWinReputation = s.readInt();
    r.nWinStopContinue = s.readInt();
    r.nFailMoney = s.readInt();
    r.nFailReputation = s.readInt();
    return r;
}

// The count and the whole reports before any cut.
std::vector<PersonalReport> readReports(ZUDataTransStream& s) {
    std::vector<PersonalReport> out;
    // When even the count is cut off, the result is an empty list, so the callers' loops do
    // nothing.
    const uint32_t n = s.readByte();
    if (!s.isShort()) readRecords(s, n, out, readReport);
    return out;
}

struct Streak {
    std::string name;
    uint32_t wins = 0;
};

// The two leading numbers are not shown but must be read, or the name would be taken from the
// wrong place.
Streak readStreak(ZUDataTransStream& s) {
    Streak r;
    s.readInt();
    s.readInt();
    readAbsentText(s, r.name);
    r.wins = s.readInt();
    return r;
}

// The stream belongs to the reply being handled, so each handler reads it during its own call and
// keeps no pointer to it.
ZUDataTransStream* body() {
    LuaData* data = LuaData::getSingleton();
    return data ? data->getDataTransStream() : nullptr;
}

// A face id without a picture leaves the image that the node already has.
void setFace(const NodePtr& picture, uint32_t faceId) {
    auto image = ZUTypeCast::as<ZUImage>(picture);
    if (!image) return;
    if (auto path = getFaceImagePath(faceId)) image->setImage(*path);
}

void markLoser(const NodePtr& face) {
    if (!face) return;
    if (auto mark = NewImageNode("img/img2062.png")) face->addChild(mark);
}

// Inserts the row at the top and drops the oldest past the kept count.
void insertAtTop(ZUListBox& list, const NodePtr& row) {
    // The newest row is always index 0. With 20 rows in the list the new one makes 21, and index
    // 20, the oldest, is removed.
    list.insertItemAtIndex(row, 0);
    while (list.itemCount() > kRowsKept) list.removeItemAtIndex(kRowsKept);
}

}  // namespace

// Handles the brawl's replies and holds its count-down. m_countDown and TimeCount belong together:
// a wait sets the count and starts the timer, and stopTimer resets both. On a close, endWinCtrl
// resets the count while the timer goes with the window.
class daluandou : public Module {
public:
    void load() override;
    void openWnd();
    std::shared_ptr<ZUWindow> initControl() { return getUIEdit_Node(kBrawlWndTag); }
    void recStart();
    void recSPVPMaxWin3();
    void recPVPBATTLERESULT();
    void recUpdate();
    void recCLOSEWND();
    void recAllText();
    void onTimer();
    void onClickLookBattle(int tag);
    void endWinCtrl();

    Timer m_countDown;  // the count-down of the fight waited for, owned by the window
    // Wide enough for any wait the server gives (a 32-bit count of seconds) less one.
    int64_t TimeCount = kIdleCount;
    Screen m_screen{kBrawlWndTag};

private:
    std::vector<NodePtr> pages() const;
    void clearLastShow();
    // anyOtherFlagLoses decides what a flag other than 0 and 1 means: with true it is shown as a
    // defeat, with false the row gets no result at all.
    void fillOutcome(ZUNode& row, const PersonalReport& r, bool anyOtherFlagLoses);
    void stopTimer();
};

LAYER_MODULE(daluandou);

namespace {
daluandou* module() { return layerModule<daluandou>(); }
}  // namespace

void openDaLuanDouWnd() {
    if (auto* m = module()) m->openWnd();
}

void daluandou::load() {
    if (LuaData* data = LuaData::getSingleton()) {
        // Results, the end of the results and an added result share one handler, because each
        // brings reports that become new rows. The update has its own, since it changes a row that
        // is already there.
        data->luaSetSelectorOnRecvData(on<&daluandou::recStart>(), LuaData_ARENASCRITP_PVPBATTLE_INFO);
        data->luaSetSelectorOnRecvData(on<&daluandou::recSPVPMaxWin3>(), LuaData_ARENASCRITP_PVPBATTLE_MAXWIN);
        data->luaSetSelectorOnRecvData(on<&daluandou::recPVPBATTLERESULT>(), LuaData_ARENASCRITP_PVPBATTLE_RESULT);
        data->luaSetSelectorOnRecvData(on<&daluandou::recPVPBATTLERESULT>(), LuaData_ARENASCRITP_PVPBATTLE_RESULT_END);
        data->luaSetSelectorOnRecvData(on<&daluandou::recUpdate>(), LuaData_ARENASCRITP_PVPBATTLE_UPDATE_RESULT);
        data->luaSetSelectorOnRecvData(on<&daluandou::recPVPBATTLERESULT>(), LuaData_ARENASCRITP_PVPBATTLE_ADD_RESULT);
        data->luaSetSelectorOnRecvData(on<&daluandou::recCLOSEWND>(), LuaData_ARENASCRITP_PVPBATTLE_GAME_OVER);
        data->luaSetSelectorOnRecvData(on<&daluandou::recAllText>(), LuaData_ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT);
    }
    if (Host* host = Host::current()) host->registerEntry("openDaLuanDouWnd", [] { openDaLuanDouWnd(); });
}

// Gives both pages or none. With the window closed the list is empty, so loops over it do nothing
// and callers need no check of their own.
std::vector<NodePtr> daluandou::pages() const {
    auto multi = m_screen.find<ZUMultiPage>(kPages);
    if (!multi) return {};
    auto first = multi->getPageWithTag(1), second = multi->getPageWithTag(2);
    if (!first || !second) return {};
    return {first, second};
}

void daluandou::openWnd() {
    // Everything below is done only for a window opened just now. A start reply that arrives while
    // the window is up stops here, so the streaks already shown are not hidden again.
    if (!m_screen.open<&daluandou::initControl, &daluandou::endWinCtrl>()) return;
    auto wnd = m_screen.window();
    if (const std::string& title = RES(kTitle); !title.empty()) wnd->setTitleWithImage(title);
    for (const TagPath& path : kPanels)
        if (auto panel = m_screen.find<ZUDragNode>(path)) {
            panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
            panel->setFrameVisibled(true);
        }
    clearLastShow();
}

void daluandou::clearLastShow() {
    // Each slot has a picture, a name and a win count, three tags apart: slot 0 is 3, 6 and 9, and
    // slot 2 is 5, 8 and 11. They stay hidden until recSPVPMaxWin3 has a streak to put in them.
    for (const NodePtr& page : pages())
        for (int i = 0; i < kStreakSlots; ++i)
            for (int tag : {3 + i, 6 + i, 9 + i})
                if (auto c = at(page, tag)) c->setIsVisible(false);
}

void daluandou::recStart() {
    ZUDataTransStream* s = body();
    if (!s) return;
    // Seven numbers come in and the first is not shown. All are read and checked before the window
    // opens, so a cut reply opens nothing.
    std::array<uint32_t, 7> f{};
    for (uint32_t& v : f) v = s->readInt();
    if (s->isShort()) return;
    openWnd();
    // The pairs stand in the order of the values in the body, not of the label tags: the second
    // figure goes to 103 and the third to 102.
    const std::pair<int, const char*> labels[] = {{101, "str2022"}, {103, "str2024"}, {102, "str2023"},
                                                  {104, "str2025"}, {105, "str2026"}, {106, "str2027"}};
    const Hero* hero = Hero::getSingleton();
    for (const NodePtr& page : pages()) {
        // The face is added only when the frame has none under its tag, because a repeated start
        // reply passes over the same frames again.
        if (auto frame = at(page, kFaceFrameTag); frame && !frame->getChildByTag(kHeroFaceTag) && hero)
            if (auto face = getFaceImg(hero->getFaceIconID())) {
                face->setAnchorPoint({0.5, 0.5});
                face->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                frame->addChild(face, 0, kHeroFaceTag);
            }
        for (size_t i = 0; i < 6; ++i) setLabel(page, labels[i].first, L(labels[i].second) + std::to_string(f[i + 1]));
    }
}

void daluandou::recSPVPMaxWin3() {
    ZUDataTransStream* s = body();
    const auto shown = pages();
    if (!s || shown.empty()) return;
    // Three slots: the rest of the list is read past, never shown.
    std::vector<Streak> streaks;
    const uint32_t n = s->readByte();
    if (s->isShort()) return;
    readRecords(*s, n, streaks, readStreak);
    // The loop ends at the shorter of the list and the three slots. One record fills slot 0 and
    // leaves the others as they are; of four records the last is not shown.
    for (size_t i = 0; i < streaks.size() && i < kStreakSlots; ++i) {
        const int slot = static_cast<int>(i);
        for (const NodePtr& page : shown) {
            if (auto picture = at(page, 3 + slot)) picture->setIsVisible(true);
            if (auto name = at(page, 6 + slot)) {
                setLabel(name, streaks[i].name, colorOrange());
                name->setIsVisible(true);
            }
            if (auto wins = at(page, 9 + slot)) {
                setLabel(wins, std::to_string(streaks[i].wins) + L("str2021"), colorPurple());
                wins->setIsVisible(true);
            }
        }
    }
}

// Adds to the row either the wait or the result, centred a little to the right. The wait is tested
// first, so the flag of a fight not yet fought is never read. A row without picture 12 gets
// nothing. The caller must have removed earlier texts, as this only adds.
void daluandou::fillOutcome(ZUNode& row, const PersonalReport& r, bool anyOtherFlagLoses) {
    auto picture = at<ZUImage>(&row, 12);
    if (!picture) return;
    const ZUSize size = row.getContentSize();
    const ZUPoint centre{size.width / 2 + SX(20), size.height / 2};
    if (r.dwWaitTime != 0) {
        auto wait = newLabel(L("str2014") + std::to_string(r.dwWaitTime) + L("str2020"), 12);
        wait->setAnchorPoint({0.5, 0.5});
        wait->setPosition(centre.x, centre.y);
        row.addChild(wait, 1, kWaitLabelTag);
        return;
    }
    std::string text;
    // The flag is seen from the player's side: 1 marks the target's face 21 as the loser, a defeat
    // marks the player's own face 20. The text names the target in both cases.
    if (r.ucAtkWinFlag == 1) {
        if (const std::string& won = RES("img/img2064.png"); !won.empty()) picture->setKeptImage(won);
        markLoser(at(&row, 21));
        // The two reputation amounts are added in 64 bits, so that large values do not wrap. With
        // 7 and 3 the text shows 10.
        text = L("str2015") + r.szTargetName + L("str2016") + std::to_string(r.nWinMoney) + L("str2017") +
               std::to_string(uint64_t{r.nWinReputation} + r.nWinStopContinue) + L("str2018");
    } else if (r.ucAtkWinFlag == 0 || anyOtherFlagLoses) {
        if (const std::string& lost = RES("img/img2061.png"); !lost.empty()) picture->setKeptImage(lost);
        markLoser(at(&row, 20));
        text = L("str2019") + r.szTargetName + L("str2016") + std::to_string(r.nFailMoney) + L("str2017") +
               std::to_string(r.nFailReputation) + L("str2018");
    } else {
        return;
    }
    if (auto result = getItemTextNode(text, 0, F(12))) {
        result->setAnchorPoint({0.5, 0.5});
        result->setPosition(centre.x, centre.y);
        row.addChild(result, 1, kResultTextTag);
    }
}

// Makes a row for each report and puts it on top, so the last report read ends up first. A missing
// row template or view button ends the loop, and the rows inserted before it stay.
void daluandou::recPVPBATTLERESULT() {
    ZUDataTransStream* s = body();
    auto list = m_screen.find<ZUListBox>(kPersonalList);
    if (!s || !list) return;
    const std::vector<PersonalReport> reports = readReports(*s);
    for (const PersonalReport& r : reports) {
        auto row = getUIEdit_File_Node(kBrawlWndTag, kPersonalRowNode);
        if (!row) return;
        setFrameType(row, ZUDragNode::EnumFrameTypeRound);
        setFrameVisibled(row, true);
        setFace(at(row, 20), r.facePlayer);
        setFace(at(row, 21), r.faceTarget);
        auto view = at<ZUButton>(row, 30);
        if (!view) return;
        // The battle's id becomes the button's tag. The click handler gets the id back that way,
        // and recUpdate uses it to tell whether the top row shows the same battle.
        view->setTag(static_cast<int>(r.idBattle));
        view->luaSetSelectorOnClicked(on<&daluandou::onClickLookBattle>());
        view->setIsVisible(true);
        fillOutcome(*row, r, false);
        // A waiting fight cannot be viewed yet, so its button is hidden. The test for picture 12
        // matches the condition under which fillOutcome adds a wait label.
        if (r.dwWaitTime != 0 && row->getChildByTag(12)) {
            view->setIsVisible(false);
            // The newest wait takes over the count, and a timer already running is kept, so two
            // waits never make two timers. With a wait of 10 the label first shows 10 and the
            // count is 9; the first tick lowers it to 8 and shows that.
            TimeCount = int64_t{r.dwWaitTime} - 1;
            if (!m_countDown.running()) m_screen.every<&daluandou::onTimer>(m_countDown, 1.0);
        }
        insertAtTop(*list, row);
    }
}

void daluandou::recUpdate() {
    ZUDataTransStream* s = body();
    auto list = m_screen.find<ZUListBox>(kPersonalList);
    if (!s || !list) return;
    const std::vector<PersonalReport> reports = readReports(*s);
    for (const PersonalReport& r : reports) {
        // The report always goes to the top row, whatever its battle, so with several reports the
        // last one is what remains. An empty list ends the update.
        auto row = list->getItemAtIndex(0);
        if (!row) return;
        // Both texts are removed before the refill; otherwise the new one would be drawn over the
        // old.
        row->removeChildByTag(kResultTextTag, true);
        row->removeChildByTag(kWaitLabelTag, true);
        setFrameType(row, ZUDragNode::EnumFrameTypeRound);
        setFrameVisibled(row, true);
        setFace(at(row, 20), r.facePlayer);
        setFace(at(row, 21), r.faceTarget);
        // The button appears only when the row was made for this same battle, because the lookup
        // goes by the id in its tag.
        if (auto view = find(row, static_cast<int>(r.idBattle))) view->setIsVisible(true);
        // With true here, a flag other than 0 and 1 is shown as a defeat, where a new row would
        // have no result text.
        fillOutcome(*row, r, true);
    }
}

void daluandou::onTimer() {
    auto list = m_screen.find<ZUListBox>(kPersonalList);
    auto top = list ? list->getItemAtIndex(0) : nullptr;
    if (!top) return;
    --TimeCount;
    // Only the top row's label is rewritten. When an update has already replaced that label by a
    // result, the count simply runs on to its end with nothing to show.
    if (auto wait = find(top, kWaitLabelTag)) setLabel(wait, L("str2014") + std::to_string(TimeCount) + L("str5123"));
    if (TimeCount <= 0) stopTimer();
}

// The count goes back to its resting value together with the timer, so the next wait starts from a
// known state.
void daluandou::stopTimer() {
    m_countDown.cancel();
    TimeCount = kIdleCount;
}

void daluandou::recAllText() {
    ZUDataTransStream* s = body();
    auto row = getUIEdit_File_Node(kBrawlWndTag, kEverybodyRowNode);
    if (!s || !row) return;
    if (auto divider = at(row, 10)) divider->setScaleX(3.2 * UI_SCALE().x);
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (const std::string& title = RES(kTitle); !title.empty()) wnd->setTitleWithImage(title);
    std::string text;
    readAbsentText(*s, text);
    // A cut text inserts no row. The row built above is not yet in any list at this point.
    if (s->isShort()) return;
    auto list = m_screen.find<ZUListBox>(kEverybodyList);
    if (!list) return;
    if (auto report = getItemTextNode(text, 0, F(12))) {
        report->setAnchorPoint({0.5, 0.5});
        // The anchor is the middle of the text, so half its width is added to put its left edge
        // SX(15) from the row's left side, whatever its length.
        report->setPosition(report->getContentSize().width / 2 + SX(15), row->getContentSize().height / 2);
        row->addChild(report);
    }
    insertAtTop(*list, row);
}

// Game over closes the brawl's own window: its close sends the close request and ends the
// count-down.
void daluandou::recCLOSEWND() { m_screen.close(); }

// Every close of the window, by the player, by game over or by another module's removal, tells
// the server once and stops the count-down with it.
void daluandou::endWinCtrl() {
    Request(_MSG_ARENA, ARENASCRITP_PVPBATTLE_CLOSE_WND).send(false);
    TimeCount = kIdleCount;
}

void daluandou::onClickLookBattle(int tag) {
    // The tag is the battle id that went through an int, and the cast turns it back into the
    // unsigned number: an id of 4294967295 is held as -1 and sent as 4294967295 again.
    Request(_MSG_ARENA, ARENASCRITP_PVPBATTLE_VIEW).u32(static_cast<uint32_t>(tag)).send(false);
}
