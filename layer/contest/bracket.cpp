// The championship bracket window 4434 (module numberOne4): sixteen entrants in eight pairs, the
// lit paths of the fighters who got furthest, the stage title, a countdown and the fifteen match
// boxes that open a finished match.
//
// Window 4434: 1 background (10 its dimming), 5 emblem, 8 caption, 6 stage title, 7 countdown
// holder (888), 2 and 4 hidden, 3 blank; entrant boxes 101-116, match boxes 301-315 (labels
// 3010-3150, look buttons tagged by match), line images 1001-1007, 1101-1107, 1201-1208,
// 1301-1307 and 15.
#include "host/kit/navigation.h"
#include "layer/contest/contest.h"
#include "layer/contest/number_one.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"
#include "layer/player/player.h"

#include <array>
#include <map>

namespace {

constexpr int kBracketWndTag = 4434;

// One entrant's place: its box, where the box stands, and the four line images from that box to
// the middle, first round first.
struct Slot {
    int box;
    double x, y;
    std::array<int, 4> path;
};
// Neighbours form a pair: pair p uses entries 2p - 1 and 2p, counted from 1, so pair 1 is boxes
// 101 and 103. The first eight entries stand on the left, the others on the right. Paths merge as
// rounds go on: both places of pair 1 share 1005, and pair 2 joins them at 1007.
constexpr Slot kSlots[16] = {
    {101, 5, 260, {1001, 1005, 1007, 15}},     {103, 5, 225, {1101, 1005, 1007, 15}},
    {105, 5, 190, {1002, 1105, 1007, 15}},     {107, 5, 155, {1102, 1105, 1007, 15}},
    {109, 5, 120, {1003, 1006, 1107, 15}},     {111, 5, 85, {1103, 1006, 1107, 15}},
    {113, 5, 50, {1004, 1106, 1107, 15}},      {115, 5, 15, {1104, 1106, 1107, 15}},
    {102, 405, 260, {1201, 1205, 1207, 1208}}, {104, 405, 225, {1301, 1205, 1207, 1208}},
    {106, 405, 190, {1202, 1305, 1207, 1208}}, {108, 405, 155, {1302, 1305, 1207, 1208}},
    {110, 405, 120, {1203, 1206, 1307, 1208}}, {112, 405, 85, {1303, 1206, 1307, 1208}},
    {114, 405, 50, {1204, 1306, 1307, 1208}},  {116, 405, 15, {1304, 1306, 1307, 1208}},
};
struct Box {
    double x, y;
};
// Entry m - 1 is match box 300 + m: eight for the first round, then four, two, and the final.
constexpr Box kBoxes[15] = {{85, 243},  {85, 173},  {85, 103},  {85, 33},   {355, 242}, {355, 173}, {355, 103}, {355, 33},
                            {130, 207}, {130, 67},  {310, 207}, {310, 67},  {166, 137}, {274, 137}, {240, 120}};
struct Line {
    int tag;
    double x, y;
    int level;  // 1-4
};
constexpr Line kLines[] = {
    {1001, 60, 245, 1},  {1101, 60, 230, 1},  {1002, 60, 175, 1},  {1102, 60, 160, 1},  {1003, 60, 105, 1},
    {1103, 60, 90, 1},   {1004, 60, 35, 1},   {1104, 60, 20, 1},   {1201, 370, 245, 1}, {1301, 370, 230, 1},
    {1202, 370, 175, 1}, {1302, 370, 160, 1}, {1203, 370, 105, 1}, {1303, 369, 90, 1},  {1204, 370, 35, 1},
    {1304, 370, 20, 1},  {1005, 100, 212, 2}, {1105, 100, 178, 2}, {1006, 100, 72, 2},  {1106, 100, 38, 2},
    {1205, 324, 212, 2}, {1305, 324, 178, 2}, {1206, 324, 72, 2},  {1306, 324, 38, 2},  {1007, 150, 144, 3},
    {1107, 150, 74, 3},  {1207, 288, 144, 3}, {1307, 288, 74, 3},  {15, 176, 144, 4},   {1208, 234, 144, 4},
};
constexpr const char* kBaseImages[] = {"tribe/new00816.pn", "tribe/new00818.pn", "tribe/new00820.pn", "tribe/new00822.pn"};
constexpr const char* kLitImages[] = {"tribe/new00817.png", "tribe/new00819.png", "tribe/new00821.png", "tribe/new00823.png"};

// One drawing per level serves both halves: 10xx and 15 stay as drawn, 11xx are flipped
// vertically, 12xx horizontally, and 13xx are turned by half.
void applyTransform(ZUImage& image, int tag) {
    if (tag >= 1101 && tag <= 1107) image.setFlipY(true);
    else if (tag >= 1201 && tag <= 1208) image.setFlipX(true);
    else if (tag >= 1301 && tag <= 1307) image.setTransform(ZUTRANS_ROT180);
}

// The attacker takes the first place of the pair, slot 2p - 1, and the defender the second, 2p.
struct Pair {
    uint32_t idAtk = 0;
    std::string szAtkName;
    uint32_t idDef = 0;
    std::string szDefName;
};

// Keeps what the open window shows. showFighterInfoWnd stores the state, screenData sorts the
// records into pairs and counts, and setDataToWnd draws them. wndClose empties the optionals, so
// the next opening starts afresh.
class numberOne4 : public Module {
public:
    void load() override {}
    void showFighterInfoWnd();
    void screenData(const std::vector<struFighterInfo>& data);
    void setDataToWnd();
    void wndClose();
    void onLookPlayerBtnCilck(int tag) {
        const uint32_t id = static_cast<uint32_t>(tag);
        // The tag is the fighter's id; an unfilled place has nobody to look up, so nothing is
        // sent.
        if (id != kEmptyPlaceId) ViewPlayInfo_sendData(id, 0, "");
    }
    void lookInfo(int tag) { numberOne_sendGetFightIndexMsg(static_cast<uint32_t>(tag)); }

    std::optional<std::map<int, std::array<int, 4>>> m_numberOne_fightMapTagTable;
    std::optional<std::map<int, Pair>> m_numberOne4_FighterInfo;
    std::optional<std::map<uint32_t, int>> m_numberOne4_FighterInfo_winNum;
    std::optional<uint32_t> m_numberOne4_idWiner, m_numberOne4_nBattleState;
    Screen m_screen{kBracketWndTag};
};

// The window's nodes, into an empty window.
void buildInto(ZUWindow* wnd) {
    if (auto bg = addImageAt(*wnd, "pk/new00780.jp", 1, {240, 160}, {480, 320})) bg->setAnchorPoint(ANCHOR_CENTER);
    if (auto emblem = addImageAt(*wnd, "tribe/new00825.pn", 5, {240, 165}, {60, 60})) emblem->setAnchorPoint(ANCHOR_CENTER);
    addLabel(*wnd, L("str3183"), 14, 244, 125, std::nullopt, 8)->setAnchorPoint(ANCHOR_CENTER);
    addLabel(*wnd, L("str3235"), 15, 240, 280, std::nullopt, 6)->setAnchorPoint(ANCHOR_CENTER);
    auto holder = ZUNode::node();
    holder->setContentSize({SX(100), SY(40)});
    holder->setAnchorPoint(ANCHOR_CENTER);
    holder->setPosition(SX(240), SY(250));
    wnd->addChild(holder, 1, 7);
    auto enter = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    enter->setTitle(L("str3180"));
    enter->setContentSize({SX(80), SY(30)});
    enter->setAnchorPoint(ANCHOR_CENTER);
    enter->setPosition(SX(240), SY(60));
    wnd->addChild(enter, 1, 2);
    if (auto top = addImageAt(*wnd, "tribe/new00826.pn", 4, {240, 300}, {100, 20})) top->setAnchorPoint(ANCHOR_CENTER);
    addLabel(*wnd, "  ", 12, 239.5, 25, std::nullopt, 3)->setAnchorPoint(ANCHOR_CENTER);
    for (const Slot& s : kSlots) {
        auto box = newListRow(70, s.box == 116 ? 21 : 20, s.box);
        box->setPosition(SX(s.x), SY(s.y));
        wnd->addChild(box, 1, s.box);
    }
    for (int m = 1; m <= 15; ++m) {
        const int tag = 300 + m;
        // The final's box is larger and placed by its centre at 240, 120; the other boxes are
        // placed by the position in the table as it stands.
        const bool final = m == 15;
        auto box = newListRow(final ? 70 : 40, final ? 30 : 20, tag);
        if (final) box->setAnchorPoint(ANCHOR_CENTER);
        box->setPosition(SX(kBoxes[m - 1].x), SY(kBoxes[m - 1].y));
        // The label's tag is ten times the box's, 3010 for box 301; setDataToWnd computes it the
        // same way to find the label.
        addLabel(*box, L("str6094"), 12, final ? 33 : 18, final ? 15 : 10, std::nullopt, 10 * tag)->setAnchorPoint(ANCHOR_CENTER);
        wnd->addChild(box, 1, tag);
    }
    for (const Line& l : kLines)
        if (auto image = NewImageNode(kBaseImages[l.level - 1])) {
            image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            image->setPosition(SX(l.x), SY(l.y));
            wnd->addChild(image, 0, l.tag);
        }
}

std::shared_ptr<ZUWindow> initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kBracketWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    buildInto(wnd.get());
    return wnd;
}

}  // namespace

LAYER_MODULE(numberOne4);

void numberOne4::showFighterInfoWnd() {
    const BracketInfo info = numberOne_getFighterInfo();
    m_numberOne4_nBattleState = info.nBattleState;
    m_numberOne4_idWiner = info.idWiner;
    // A bracket that arrives while the window stands redraws that window from fresh counts.
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (wnd) {
        // screenData adds to the counts it finds, so keeping them would count each record twice
        // and light the paths too far.
        m_numberOne4_FighterInfo.reset();
        m_numberOne4_FighterInfo_winNum.reset();
        wnd->removeAllChildrenWithCleanup();
        buildInto(wnd.get());
    } else {
        if (!m_screen.open<&initControl, &numberOne4::wndClose>()) return;
        wnd = m_screen.window();
    }
    // Tag 1 is built anew on both ways in, so the dimming layer is added once per drawing.
    if (auto bg = m_screen.find("1")) {
        auto dim = ZUNode::node();
        dim->setContentSize(bg->getContentSize());
        dim->setAnchorPoint(ANCHOR_CENTER);
        dim->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
        dim->setBackgroundColor({0, 0, 0, 150});
        bg->addChild(dim, 1, 10);
    }
    for (int hidden : {4, 2})
        if (NodePtr n = at(wnd, hidden)) n->setIsVisible(false);
    const uint32_t phase = info.nBattleState.value_or(0);
    // 17 and up, 14 to 16, 10 to 13, and anything lower each have a title. The checks run from the
    // top, so their order matters.
    const char* title = phase >= 17 ? "str3545" : phase >= 14 ? "str3544" : phase >= 10 ? "str3543" : "str3542";
    if (info.nBattleState) setLabel(wnd, 6, L(title));
    else setLabel(wnd, 6, L("str3542"));
    if (NodePtr holder = at(wnd, 7)) {
        holder->removeChildByTag(888);
        const uint32_t left = info.dwDownTime.value_or(0);
        // Shown for 1 to 3599; zero, an unset time or 3600 and more leaves the holder empty.
        if (left > 0 && left < 3600)
            if (NodePtr countdown = newImgCountDownNodeWithTime(left)) {
                countdown->setAnchorPoint(ANCHOR_CENTER);
                countdown->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
                holder->addChild(countdown, 1, 888);
            }
    }
    for (const Line& l : kLines)
        if (auto image = at<ZUImage>(wnd, l.tag)) applyTransform(*image, l.tag);
    if (NodePtr emblem = at(wnd, 5)) emblem->setScale(1.5);
    // Keyed by slot number from 1 to 16, while kSlots counts from 0. It lasts until the window
    // closes, so a redraw uses it again.
    if (!m_numberOne_fightMapTagTable) {
        m_numberOne_fightMapTagTable.emplace();
        for (int s = 1; s <= 16; ++s) (*m_numberOne_fightMapTagTable)[s] = kSlots[s - 1].path;
    }
    // A missing list becomes an empty one: the pair map then exists, and setDataToWnd still goes
    // on to the match boxes.
    screenData(info.list ? *info.list : std::vector<struFighterInfo>{});
    setDataToWnd();
}

// Records for pairs 1 to 8 name the entrants; other records add to the counts alone. A fighter's
// count is the number of records naming him, so a higher count means he got further.
void numberOne4::screenData(const std::vector<struFighterInfo>& data) {
    if (!m_numberOne4_FighterInfo) m_numberOne4_FighterInfo.emplace();
    if (!m_numberOne4_FighterInfo_winNum) m_numberOne4_FighterInfo_winNum.emplace();
    auto& counts = *m_numberOne4_FighterInfo_winNum;
    for (const struFighterInfo& r : data) {
        if (r.nPair >= 1 && r.nPair <= 8) (*m_numberOne4_FighterInfo)[static_cast<int>(r.nPair)] = {r.idAtk, r.szAtkName, r.idDef, r.szDefName};
        for (uint32_t id : {r.idAtk, r.idDef}) {
            // An empty place stays at 0 however often it is named, so it falls behind a real
            // opponent, who has at least 1.
            if (id == kEmptyPlaceId) counts[id] = 0;
            else ++counts[id];
        }
    }
}

void numberOne4::setDataToWnd() {
    auto wnd = m_screen.window();
    if (!wnd || !m_numberOne4_FighterInfo) return;
    auto& counts = *m_numberOne4_FighterInfo_winNum;
    auto countOf = [&counts](uint32_t id) {
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    };
    // Draws from pair 1 up to the first number missing from the map, so pairs after a gap are not
    // drawn.
    for (int p = 1; m_numberOne4_FighterInfo->count(p); ++p) {
        const Pair& pair = m_numberOne4_FighterInfo->at(p);
        const std::pair<uint32_t, const std::string*> places[2] = {{pair.idAtk, &pair.szAtkName}, {pair.idDef, &pair.szDefName}};
        for (int k = 0; k < 2; ++k) {
            // The index counts from 0: for pair 2 and k = 1 it is 3, which is box 107.
            NodePtr box = at(wnd, kSlots[2 * p - 2 + k].box);
            if (!box) continue;
            auto label = addLabel(*box, *places[k].second, 10, 35, 10);
            label->setAnchorPoint(ANCHOR_CENTER);
            label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
            // An empty place still shows the name it came with but cannot be touched.
            if (places[k].first != kEmptyPlaceId) {
                auto look = newTouchArea(68, 18, static_cast<int>(places[k].first), on<&numberOne4::onLookPlayerBtnCilck>());
                look->setContentSize({box->getContentSize().width - SX(2), box->getContentSize().height - SY(2)});
                look->setAnchorPoint(ANCHOR_CENTER);
                look->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
                look->setTag(static_cast<int>(places[k].first));
                box->addChild(look, 2, static_cast<int>(places[k].first));
            }
        }
        // One record means no win yet, so the lit length is the count less one. The overall winner
        // gets the full 4, since there is no later match to count. An empty place gives -1, which
        // lights nothing.
        auto lengthOf = [this, &countOf](uint32_t id) { return m_numberOne4_idWiner == id ? 4 : countOf(id) - 1; };
        int slot = 2 * p - 1;
        int length = lengthOf(pair.idAtk);
        // One path per pair is lit, that of the fighter with more records. On equal counts the
        // attacker's slot is used; at one record each the length is 0, unless he is the overall
        // winner.
        if (countOf(pair.idAtk) < countOf(pair.idDef)) {
            slot = 2 * p;
            length = lengthOf(pair.idDef);
        }
        const auto& path = (*m_numberOne_fightMapTagTable)[slot];
        for (int k = 1; k <= length && k <= 4; ++k) {
            const int tag = path[static_cast<size_t>(k - 1)];
            auto image = at<ZUImage>(wnd, tag);
            const std::string& lit = RES(kLitImages[k - 1]);
            // Without the lit image the line keeps its base image.
            if (!image || lit.empty()) continue;
            image->setImage(lit);
            // The lit image needs the same flip or turn as the base image, so it is applied again
            // after the change.
            applyTransform(*image, tag);
        }
    }
    const uint32_t phase = m_numberOne4_nBattleState.value_or(0);
    // Finished rounds open as a block: phase 15 opens boxes 301 to 312, and below 9 the loop does
    // not run at all.
    const int last = phase >= 21 ? 315 : phase >= 17 ? 314 : phase >= 13 ? 312 : phase >= 9 ? 308 : 0;
    for (int box = 301; box <= last; ++box) {
        NodePtr node = at(wnd, box);
        NodePtr label = node ? at(node, 10 * box) : nullptr;
        if (!label) continue;
        setLabel(label, L("str3191"));
        // Removes children from the label before the touch area goes in, so it holds one.
        label->removeAllChildrenWithCleanup();
        // The touch area hangs on the label but takes the size of the whole box. Its tag is the
        // match number, 1 for box 301, which lookInfo sends on.
        auto look = newTouchArea(0, 0, box - 300, on<&numberOne4::lookInfo>());
        look->setContentSize(node->getContentSize());
        look->setAnchorPoint(ANCHOR_CENTER);
        look->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2);
        // The smaller boxes get an enlarged touch area; the final is left at its own size.
        if (box != 315) look->setTouchRectScale(1.5, 2);
        label->addChild(look, 1, box - 300);
    }
}

// Runs as the screen's close hook. Dropping the pairs and counts here is what lets the next
// opening count from zero; the last call passes the close on.
void numberOne4::wndClose() {
    m_numberOne_fightMapTagTable.reset();
    m_numberOne4_FighterInfo.reset();
    m_numberOne4_FighterInfo_winNum.reset();
    m_numberOne4_idWiner.reset();
    m_numberOne4_nBattleState.reset();
    numberOne_fighterInfoClose();
}

// The entry for other modules; it does nothing when numberOne4 is not there.
void numberOne4_showFighterInfoWnd() {
    if (auto* m = layerModule<numberOne4>()) m->showFighterInfoWnd();
}
