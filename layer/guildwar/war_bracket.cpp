// The guild war's one reply handler (module `armyGroupFight3`, the only handler of _MSG_SYNWAR)
// and the bracket window 4223 it paints: sixteen guild slots down both edges (101-116, odd tags
// left), a box for every match (301-315, each holding its caption label 10 x box), the line
// segments that light as a guild wins (1001-1007 and 15 as drawn, 1101-1107 mirrored top to
// bottom, 1201-1208 left to right, 1301-1307 turned by 180 degrees), the emblem, the count-down
// (7-888), the two status lines (6 top, 3 bottom) and Enter (2).
//
// Requests: _MSG_SYNWAR 18 (bet box, u32 guild), 14 (report box, u8 round, u32 guild), 11 (Enter),
// 17 (the window closed, no indicator), 20 (the campaign report); _MSG_TRIBE 57 and 58 (a slot's
// guild, u32 id each, one indicator after both).
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/node.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/guildwar.h"
#include "layer/guildwar/war_records.h"
#include "layer/lottery/lottery.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Shows the guild tournament as a bracket and answers clicks on its matches. show builds the
// window and turns its line segments. A pair-info reply is parsed by readWarPairInfo and reaches
// paint through showArmyFightReport; paint drops it when the window is closed, so the window has
// to open first. paintGuild records each guild in m_allArmyMsg, and sentArmyFightState then sets
// the boxes, the status lines and Enter. A click on a box goes through guildOf, which names the
// match by one of the recorded guilds.
constexpr int kBracketWndTag = 4223;
constexpr int kBackgroundTag = 1, kDarkTag = 10, kEnterTag = 2, kBottomLineTag = 3, kTitleTag = 4, kEmblemTag = 5;
constexpr int kTopLineTag = 6, kClockPanelTag = 7, kCaptionTag = 8, kClockTag = 888;
constexpr int kFirstSlotTag = 100, kSlots = 16, kFirstBox = 301, kFinalBox = 315;
[[maybe_unused]] constexpr int kSlotNameTag = 2, kSlotHighlightTag = 1, kSlotTouchTag = 3;
// Sixteen guilds need four rounds, 16 to 8 to 4 to 2 to 1, so this is also the length of each
// slot's path.
constexpr int kMaxWins = 4;

// What a box offers: a bet on its match, the report of its match, or a caption without a click
// handler.
enum BoxState { kBet = 0, kReport = 1, kPreparation = 2 };

// The segments of each slot's path, for wins 1 to 4 (slot 1 first).
constexpr std::array<std::array<int, kMaxWins>, kSlots> kPaths{{
    {1001, 1005, 1007, 15}, {1201, 1205, 1207, 1208}, {1101, 1005, 1007, 15}, {1301, 1205, 1207, 1208},
    {1002, 1105, 1007, 15}, {1202, 1305, 1207, 1208}, {1102, 1105, 1007, 15}, {1302, 1305, 1207, 1208},
    {1003, 1006, 1107, 15}, {1203, 1206, 1307, 1208}, {1103, 1006, 1107, 15}, {1303, 1206, 1307, 1208},
    {1004, 1106, 1107, 15}, {1204, 1306, 1307, 1208}, {1104, 1106, 1107, 15}, {1304, 1306, 1307, 1208},
}};
// Pictures of the segments by level (win 1 to 4), plain and lit.
constexpr std::array<const char*, kMaxWins> kSegmentImage{"tribe/new00816.pn", "tribe/new00818.pn", "tribe/new00820.pn",
                                                           "tribe/new00822.pn"};
// Indexed like the plain pictures, by win minus 1, so both tables have to keep the same order.
constexpr std::array<const char*, kMaxWins> kLitImage{"tribe/new00817.png", "tribe/new00819.png", "tribe/new00821.png",
                                                       "tribe/new00823.png"};
constexpr const char* kHighlightImage = "tribe/new00830.png";

// Rows of the slot columns, top down, and the boxes' lower-left corners.
constexpr std::array<double, 8> kSlotRowY{260, 225, 190, 155, 120, 85, 50, 15};
struct BoxPlace {
    int box;
    double x, y;
};
// Odd boxes stand in the left half and even ones in the right. The final box is missing here
// because it is larger; initControl adds it by itself.
constexpr std::array<BoxPlace, 14> kBoxPlaces{{
    {301, 85, 243}, {303, 85, 173}, {305, 85, 103}, {307, 85, 33},
    {302, 355, 242}, {304, 355, 173}, {306, 355, 103}, {308, 355, 33},
    {309, 130, 207}, {311, 130, 67}, {310, 310, 207}, {312, 310, 67},
    {313, 166, 137}, {314, 274, 137},
}};

// The level (1 to 4) a segment tag belongs to.
int levelOf(int segment) {
    // These two have to be caught first: by their last two digits, 15 and 8, they would come out
    // as level 3 below.
    if (segment == 15 || segment == 1208) return 4;
    const int n = segment % 100;
    // Numbers 1 to 4 are level 1, 5 and 6 level 2, 7 level 3: 1206 gives 6 and so level 2.
    return n <= 4 ? 1 : n <= 6 ? 2 : 3;
}

void orient(ZUImage& image, int segment) {
    // The hundreds choose the turn: 1103 gives 11 and is flipped top to bottom, while 1003 (10)
    // and 15 (0) stay as drawn.
    const int quarter = segment / 100;
    if (quarter == 11) image.setFlipY(true);
    else if (quarter == 12) image.setFlipX(true);
    else if (quarter == 13) image.setTransform(ZUTRANS_ROT180);
}

// Where a segment stands: beside its slot (level 1), its first-round box (2), its quarter-final
// box (3) or the centre (4).
ZUPoint segmentPlace(int segment) {
    if (segment == 15) return {205, 150};
    if (segment == 1208) return {255, 150};
    const int quarter = segment / 100, n = segment % 100, level = levelOf(segment);
    const bool right = quarter == 12 || quarter == 13;
    const bool lower = quarter == 11 || quarter == 13;
    const double x1 = right ? 375 : 75, x2 = right ? 340 : 125, x3 = right ? 300 : 160;
    // 1102 has n = 2 and is a lower one, so it takes row 2 * 1 + 1 = 3 at y 155 + 5 = 160, beside
    // slot 7, whose path starts with it.
    if (level == 1) return {x1, kSlotRowY[static_cast<size_t>(2 * (n - 1) + (lower ? 1 : 0))] + 5};
    if (level == 2) {
        // 1005 and 1205 serve the top match of their half, 1105 and 1305 the second, and so on.
        const int match = 2 * (n - 5) + (lower ? 1 : 0);
        // First-round boxes lie about 70 apart: 1006 is match 2, and 243 - 140 = 103 is the y of
        // box 305.
        return {x2, 243 - 70.0 * match};
    }
    // The heights match the quarter-final boxes: 1007 lies at 207 like box 309, 1107 at 67 like
    // box 311.
    return {x3, lower ? 67.0 : 207.0};
}

// Both the building and the turning of segments walk this list. It holds 1 + 3 * 7 + 8 = 30 tags;
// the 1200 group has its own loop because of its eighth segment.
std::vector<int> allSegments() {
    std::vector<int> out{15};
    for (int q : {1000, 1100, 1300}) for (int n = 1; n <= 7; ++n) out.push_back(q + n);
    for (int n = 1; n <= 8; ++n) out.push_back(1200 + n);
    return out;
}

// The round index a report request names for a box button's tag.
uint32_t roundOfButton(int tag) {
    // First-round buttons carry a slot number instead of the box's, so 1 to 16 mean round 0. Box
    // 310 gives 1, box 314 gives 2 and the final box falls through to 3.
    if (tag >= 1 && tag <= kSlots) return 0;
    if (tag >= 309 && tag <= 312) return 1;
    if (tag == 313 || tag == 314) return 2;
    return 3;
}

// The tag of a box's button: a first-round box's upper slot, else the box itself.
int buttonTagOf(int box) {
    if (box > 308) return box;
    // Odd boxes lead to left slots and even ones to right slots: 303 gives 606 - 601 = 5, 304
    // gives 608 - 602 = 6. Slots 5 and 7 meet in box 303, so slot 5 stands for that match.
    return box % 2 == 1 ? 2 * box - 601 : 2 * box - 602;
}

// What guildOf needs from a painted slot: the id goes into the request, and the wins tell how far
// the guild has come.
struct PaintedGuild {
    uint32_t id = 0;
    uint32_t wins = 0;
};

class armyGroupFight3 : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand(on<&armyGroupFight3::recArmyGroupFightInfo>(), _MSG_SYNWAR, 0, nullptr);
        if (Host* host = Host::current()) {
            host->registerEntry("armyGroupFight3_showArmyGroupFight3Wnd", [] { armyGroupFight3_showArmyGroupFight3Wnd(); });
            host->registerEntry("armyGroupFight3_sendLookReport", [] { armyGroupFight3_sendLookReport(); });
            host->registerEntry("armyGroupFight3_onCloseBtnClick", [] { armyGroupFight3_onCloseBtnClick(); });
        }
    }

    void recArmyGroupFightInfo() {
        // Done before anything is read, so an empty or unknown reply ends the wait too.
        CloseWaitWnd();
        ZUDataTransStream* stream = RECV();
        if (!stream) return;
        ZUDataTransStream& s = *stream;
        const uint32_t sub = s.readShort();
        if (s.isShort()) return;
        switch (sub) {
            case ACTION_TRIBEWAR_PAIR_INFO:
                // A record cut short gives none, and the bracket stays as it was painted.
                if (auto r = readWarPairInfo(s)) showArmyFightReport(*r);
                break;
            // The bet window and the match report open over the bracket that asked for them, not
            // over nothing once it has closed.
            case ACTION_TRIBEWAR_BET: {
                const auto r = readBetInfo(s);
                // answerMayOpen stands first in the condition, so it is asked for a reply that
                // could not be read as well.
                if (m_betAsked.answerMayOpen() && r) armyGroupFight4_showArmyGroupFight4Wnd(*r);
                break;
            }
            case ACTION_TRIBEWAR_WARINFO: {
                const auto r = readTribeWarInfo(s);
                if (m_reportAsked.answerMayOpen() && r) armyGroupFight1_showArmyGroupFight1Wnd(*r);
                break;
            }
            default:
                subActionNotHandled();
                break;
        }
    }

    // The fresh bracket has captions and plain lines but no guild names; those come with the next
    // pair-info reply.
    void show() {
        if (!m_screen.open<&armyGroupFight3::initControl, &armyGroupFight3::releaseControl>()) return;
        if (auto bg = m_screen.find(TagPath{kBackgroundTag})) {
            auto dark = ZUNode::node();
            dark->setContentSize(bg->getContentSize());
            dark->setBackgroundColor({0, 0, 0, 150});
            // A child of the background, so it has that picture's size and dims it, while slots
            // and boxes are children of the window itself.
            bg->addChild(dark, 0, kDarkTag);
        }
        for (int segment : allSegments())
            if (auto image = m_screen.find<ZUImage>(TagPath{segment})) orient(*image, segment);
        if (auto emblem = m_screen.find(TagPath{kEmblemTag})) emblem->setScale(1.5);
        m_builtPaths = true;
    }

    // Places are given on a 480 by 320 plane and scaled by SX and SY. The painting methods find
    // their nodes by the tags set here and skip what they do not find, so a tag changed on one
    // side only makes that part stay unpainted without an error.
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kBracketWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        auto centred = [&](const char* path, int tag, double x, double y) {
            auto image = NewImageNode(path);
            if (!image) return;
            image->setAnchorPoint(ANCHOR_CENTER);
            image->setPosition(SX(x), SY(y));
            wnd->addChild(image, 0, tag);
        };
        centred("pk/new00780.jp", kBackgroundTag, 240, 160);
        centred("tribe/new00826.pn", kTitleTag, 240, 300);
        auto top = addLabel(*wnd, L("str3235"), 12, 240, 280, std::nullopt, kTopLineTag);
        auto clock = newPanel(kClockPanelTag, 100, 40, ZUDragNode::EnumFrameTypeNone);
        clock->setFrameVisibled(false);
        clock->setPosition(SX(190), SY(235));
        wnd->addChild(clock, 0, kClockPanelTag);
        centred("tribe/new00825.pn", kEmblemTag, 240, 170);
        addLabel(*wnd, L("str3183"), 14, 240, 125, std::nullopt, kCaptionTag);
        auto enter = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        enter->setContentSize({SX(80), SY(30)});
        enter->setAnchorPoint(ANCHOR_CENTER);
        enter->setPosition(SX(240), SY(60));
        enter->setTitle(L("str3180"));
        enter->setTitleFontSize(F(15));
        wnd->addChild(enter, 1, kEnterTag);
        addLabel(*wnd, "  ", 12, 240, 25, std::nullopt, kBottomLineTag);
        for (int i = 1; i <= kSlots; ++i) {
            auto slot = newListRow(70, 20, kFirstSlotTag + i);
            // Slots 1 and 2 share the top row. Slot 6 is even, so it stands at x 405 in row (6 -
            // 1) / 2 = 2, at y 190.
            slot->setPosition(SX(i % 2 == 1 ? 5 : 405), SY(kSlotRowY[static_cast<size_t>((i - 1) / 2)]));
            wnd->addChild(slot, 1, kFirstSlotTag + i);
        }
        auto addBox = [&](int box, double w, double h, ZUPoint at) {
            auto panel = newListRow(w, h, box);
            panel->setPosition(SX(at.x), SY(at.y));
            wnd->addChild(panel, 1, box);
            // The caption's tag is ten times the box's, 3010 in box 301; sentBtnState finds the
            // label by the same rule.
            addLabel(*panel, L("str6094"), 12, w / 2, h / 2, std::nullopt, 10 * box);
        };
        for (const BoxPlace& b : kBoxPlaces) addBox(b.box, 40, 20, {b.x, b.y});
        addBox(kFinalBox, 70, 30, {205, 105});
        for (int segment : allSegments()) {
            // Levels run from 1 and the table from 0, hence the - 1.
            auto image = NewImageNode(kSegmentImage[static_cast<size_t>(levelOf(segment) - 1)]);
            if (!image) continue;
            const ZUPoint at = segmentPlace(segment);
            image->setPosition(SX(at.x), SY(at.y));
            wnd->addChild(image, 0, segment);
        }
        (void)top;
        return wnd;
    }

    void releaseControl() { wndClose(); }

    // Forgets the guilds and the champion, so a box in the next window cannot name a guild from
    // this one, and then reports the closing.
    void wndClose() {
        m_builtPaths = false;
        m_allArmyMsg.clear();
        m_firstArmyName.clear();
        armyGroupFight3_onCloseBtnClick();
    }

    void paint(const stWarPairInfo& r) {
        if (!m_screen.isOpen()) return;
        // A remaining time from 1 to 3599 gets a clock.
        if (r.dwLeaveTime > 0 && r.dwLeaveTime < 3600) {
            if (auto panel = m_screen.find(TagPath{kClockPanelTag})) {
                // The old clock goes first, or each reply would lay another one over it.
                panel->removeChildByTag(kClockTag);
                if (auto clock = newImgCountDownNodeWithTime(r.dwLeaveTime)) {
                    clock->setAnchorPoint(ANCHOR_CENTER);
                    clock->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
                    panel->addChild(clock, 0, kClockTag);
                }
            }
        }
        // readWarPairInfo reads one entry even when the amount is 0, so the list's size alone
        // would paint an entry that is not counted.
        const size_t counted = std::min<size_t>(r.ucAmount, r.stPairFill.size());
        for (size_t i = 0; i < counted; ++i) paintGuild(r.stPairFill[i], r.ucLastId);
        // Has to follow the guilds, because the final box may show m_firstArmyName, which
        // paintGuild sets.
        sentArmyFightState(r.ucWarFlag, r.ucWarPair);
    }

    void paintGuild(const stTribePair& g, uint32_t lastId) {
        m_allArmyMsg[g.ucIndex] = {g.idTribe, g.ucWinTimes};
        // Slots and paths exist for 1 to 16; any other index would reach outside kPaths below.
        if (g.ucIndex < 1 || g.ucIndex > kSlots) return;
        if (auto slot = m_screen.find(TagPath{kFirstSlotTag + static_cast<int>(g.ucIndex)})) {
            // Removes what an earlier reply put here, or names and buttons would pile up in the
            // slot.
            slot->removeAllChildrenWithCleanup();
            const ZUSize size = slot->getContentSize();
            // ucLastId is compared with guild ids, so the frame goes to the slot of the guild the
            // record names there.
            if (g.idTribe == lastId)
                if (auto frame = NewImageNode(kHighlightImage)) {
                    frame->setAnchorPoint(ANCHOR_CENTER);
                    frame->setPosition(size.width / 2, size.height / 2);
                    frame->setContentSize({size.width * 1.1, frame->getContentSize().height});
                    slot->addChild(frame, 0, kSlotHighlightTag);
                }
            auto name = newLabel(g.szTribe, 10);
            name->setAnchorPoint(ANCHOR_CENTER);
            name->setPosition(size.width / 2, size.height / 2);
            slot->addChild(name, 1, kSlotNameTag);
            auto touch = ZUButton::button();
            touch->setContentSize(size);
            // The guild's id travels as the button's tag, and checkArmyDetails casts it back to
            // get the id for its requests.
            touch->setTag(static_cast<int>(g.idTribe));
            touch->luaSetSelectorOnClicked(on<&armyGroupFight3::checkArmyDetails>());
            slot->addChild(touch, 2, static_cast<int>(g.idTribe));
        }
        const auto& path = kPaths[g.ucIndex - 1];
        // Each win lights one more segment of the slot's path: slot 3 with two wins lights 1101
        // and 1005. The cap of four keeps a larger count inside the path.
        for (uint32_t k = 1; k <= std::min<uint32_t>(g.ucWinTimes, kMaxWins); ++k) {
            const int segment = path[k - 1];
            if (auto image = m_screen.find<ZUImage>(TagPath{segment})) {
                if (const std::string& lit = RES(kLitImage[k - 1]); !lit.empty()) {
                    image->setImage(lit);
                    // The turn is set again with the new picture, so a lit 1101 is flipped like
                    // the plain one.
                    orient(*image, segment);
                }
            }
            // The fourth win is the final, so this guild is the champion.
            if (k == kMaxWins) m_firstArmyName = g.szTribe;
        }
    }

    // Works in two steps: the round sets boxes and lines from the table, then the flag may write
    // over them. The order matters, and a flag without a case, such as 2, leaves what the round
    // gave.
    void sentArmyFightState(uint32_t flag, uint32_t round) {
        auto bottom = m_screen.at<ZULabel>(TagPath{kBottomLineTag});
        auto top = m_screen.at<ZULabel>(TagPath{kTopLineTag});
        if (!bottom || !top) return;
        auto enter = m_screen.at<ZUButton>(TagPath{kEnterTag});
        if (enter) {
            // Enter turns grey and loses its handler on every paint, and flag 1 alone gives both
            // back. Otherwise it would stay usable after the state has moved on.
            enter->setButtonType(ZUButton::EnumBtnTypeAsh);
            enter->setTouchForce(true);
            enter->luaSetSelectorOnClicked({});
        }
        auto boxes = [&](int from, int to, BoxState state) {
            for (int b = from; b <= to; ++b) sentBtnState(b, L(captionOf(state)), state);
        };
        struct RoundRow {
            int reportTo;  // report boxes 301 to this (0 none)
            int betFrom, betTo;
            const char *bottomKey, *topKey;
        };
        // Indexed by round: in round 1 boxes 301 to 308 offer reports and 309 to 312 bets. The
        // last row has no bets, as its range 0 to -1 never enters the loop.
        static constexpr std::array<RoundRow, 5> kRounds{{
            {0, 301, 308, "str3193", "str3273"},
            {308, 309, 312, "str3194", "str3272"},
            {312, 313, 314, "str3195", "str3271"},
            {314, 315, 315, "str3196", "str3270"},
            {314, 0, -1, "str3197", nullptr},
        }};
        // A round of 5 or more has no row and leaves the boxes and lines to the flag.
        if (round < kRounds.size()) {
            const RoundRow& row = kRounds[round];
            if (row.reportTo) boxes(kFirstBox, row.reportTo, kReport);
            boxes(row.betFrom, row.betTo, kBet);
            bottom->setString(L(row.bottomKey));
            if (row.topKey) top->setString(L(row.topKey));
        }
        switch (flag) {
            case 0:
                // Writes over the round's row: in round 0 the bet buttons just put on 301 to 308
                // are replaced by ones without a handler.
                boxes(kFirstBox, 314, kPreparation);
                bottom->setString(L("str3192"));
                top->setString(L("str3236"));
                break;
            case 1:
                if (enter) {
                    enter->setButtonType(ZUButton::EnumBtnType9Atlas);
                    enter->setTouchForce(false);
                    enter->luaSetSelectorOnClicked(on<&armyGroupFight3::onEnterToFightBtnClick>());
                }
                bottom->setString(L("str3240"));
                // The key counts down as the round goes up: round 0 gives str3283, round 2 gives
                // str3281.
                top->setString(L("str" + std::to_string(3283 - static_cast<int64_t>(round))));
                break;
            case 3:
            case 4:
                boxes(kFirstBox, 314, kReport);
                // The champion's name becomes the caption of the final box; it is empty when no
                // painted guild has four wins.
                sentBtnState(kFinalBox, m_firstArmyName, kReport);
                bottom->setString(L(flag == 3 ? "str3276" : "str3197"));
                top->setString(L(flag == 3 ? "str3276" : "str3277"));
                break;
            default:
                break;
        }
    }

    static const char* captionOf(BoxState state) {
        return state == kBet ? "str3188" : state == kReport ? "str3191" : "str6094";
    }

    // Sets a box's caption and puts a new invisible-caption button over it, whose handler follows
    // the state. It may run twice for one box in a single paint, and the later call wins.
    void sentBtnState(int box, const std::string& caption, BoxState state) {
        auto panel = m_screen.find(TagPath{box});
        auto label = m_screen.find<ZULabel>(TagPath{box, 10 * box});
        if (!panel || !label) return;
        // The caption is set before the button is placed, since the button is centred by the
        // label's size.
        label->setString(caption);
        // The button is a child of the label, so this takes away the earlier one together with its
        // handler.
        label->removeAllChildrenWithCleanup();
        auto button = ZUButton::button();
        button->setContentSize(panel->getContentSize());
        button->setAnchorPoint(ANCHOR_CENTER);
        button->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2);
        // The ordinary boxes are only 40 by 20, so their touch area is widened; the final box is
        // 70 by 30 and keeps its own.
        if (box != kFinalBox) button->setTouchRectScale(1.5, 2);
        // The click handlers get nothing but this tag, and guildOf and roundOfButton work out the
        // match from it.
        const int tag = buttonTagOf(box);
        if (state == kBet) button->luaSetSelectorOnClicked(on<&armyGroupFight3::sentApplyForBet>());
        else if (state == kReport) button->luaSetSelectorOnClicked(on<&armyGroupFight3::sentCheckFightDetails>());
        label->addChild(button, 1, tag);
    }

    // The guild that names the match of a box button (see the bracket's pairs), or none.
    std::optional<uint32_t> guildOf(int tag) const {
        auto painted = [&](int slot) -> const PaintedGuild* {
            auto it = m_allArmyMsg.find(static_cast<uint32_t>(slot));
            return it == m_allArmyMsg.end() ? nullptr : &it->second;
        };
        if (tag >= 1 && tag <= kSlots) {
            if (const PaintedGuild* g = painted(tag)) return g->id;
            return std::nullopt;
        }
        if (tag >= 309 && tag <= 312) {
            // A pair holds the two slots whose first-round winner plays in that quarter-final: box
            // 311 looks at slots 9 and 11.
            static constexpr std::array<std::array<int, 2>, 4> kPairs{{{1, 3}, {2, 4}, {9, 11}, {10, 12}}};
            const auto& pair = kPairs[static_cast<size_t>(tag - 309)];
            const PaintedGuild* upper = painted(pair[0]);
            const PaintedGuild* lower = painted(pair[1]);
            if (!upper) return std::nullopt;
            // The one with more wins came through. With equal wins the lower slot is taken, and
            // without a lower guild the upper one.
            if (!lower || upper->wins > lower->wins) return upper->id;
            return lower->id;
        }
        for (const auto& [slot, g] : m_allArmyMsg) {
            // Three wins bring a guild to the final and two to a semi-final, 313 for odd slots and
            // 314 for even. The map is ordered, so the lowest matching slot is returned.
            const bool qualifies = tag == kFinalBox ? g.wins >= 3
                                                    : g.wins >= 2 && (slot % 2 == 1) == (tag == 313);
            if (qualifies) return g.id;
        }
        return std::nullopt;
    }

    void sentApplyForBet(int tag) {
        const auto guild = guildOf(tag);
        // Happens when no matching guild is recorded, as before the first reply; the player gets a
        // message and no request is sent.
        if (!guild) {
            showMessage(L("str3237"));
            return;
        }
        // Marked before the request goes out, because the reply handler consults this mark to
        // decide whether the window may open.
        m_betAsked.sent(m_screen);
        Request(_MSG_SYNWAR, ACTION_TRIBEWAR_BET).u32(*guild).send();
    }

    void sentCheckFightDetails(int tag) {
        const auto guild = guildOf(tag);
        if (!guild) {
            showMessage(L("str3238"));
            return;
        }
        m_reportAsked.sent(m_screen);
        // The round comes from the button's tag: box 303 has tag 5, so it sends round 0 and the
        // guild in slot 5.
        Request(_MSG_SYNWAR, ACTION_TRIBEWAR_WARINFO).u8(roundOfButton(tag)).u32(*guild).send();
    }

    void checkArmyDetails(int tag) {
        const auto id = static_cast<uint32_t>(tag);
        Request(_MSG_TRIBE, MSG_VIEW_SOCIATY_INFO2).u32(id).send(false);
        Request(_MSG_TRIBE, MSG_SOCIATY_MEMBER_LIST2).u32(id).send(false);
        openWaitWnd();
    }

    void onEnterToFightBtnClick() { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_ENTER_MAP).send(); }

private:
    Screen m_screen{kBracketWndTag};
    AnswerInFlight m_betAsked, m_reportAsked;  // a match's bet and report, asked by its buttons
    bool m_builtPaths = false;
    // Keyed by slot. It is kept from one reply to the next, each writing over the slots it names,
    // and is emptied when the window closes.
    std::map<uint32_t, PaintedGuild> m_allArmyMsg;
    std::string m_firstArmyName;
};

LAYER_MODULE(armyGroupFight3);

}  // namespace

void armyGroupFight3_showArmyGroupFight3Wnd() {
    if (auto* m = layerModule<armyGroupFight3>()) m->show();
}

void armyGroupFight3_sendLookReport() { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_WARVIEW).send(); }

// Also called from wndClose, so closing the bracket sends this request.
void armyGroupFight3_onCloseBtnClick() { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_CLOSE_WINDOW).send(false); }

void showArmyFightReport(const stWarPairInfo& record) {
    if (auto* m = layerModule<armyGroupFight3>()) m->paint(record);
}

// ---------------------------------------------------------------- the records

std::optional<stWarPairInfo> readWarPairInfo(ZUDataTransStream& s) {
    stWarPairInfo r;
    r.ucLastId = s.readInt();
    r.ucWarFlag = s.readByte();
    r.ucWarPair = s.readByte();
    r.dwLeaveTime = s.readInt();
    r.ucAmount = s.readByte();
    // One check covers the whole head, and it comes before the amount is used to size the list.
    if (s.isShort()) return std::nullopt;
    // At least one entry is read even when the amount is 0, so a body that ends after its head is
    // dropped as short.
    const uint32_t entries = std::max<uint32_t>(r.ucAmount, 1);
    r.stPairFill.reserve(entries);
    for (uint32_t i = 0; i < entries; ++i) {
        stTribePair p;
        p.ucIndex = s.readByte();
        p.idTribe = s.readInt();
        readAbsentText(s, p.szTribe);
        p.ucWinTimes = s.readByte();
        // One incomplete entry rejects the whole record, so the bracket is not painted from part
        // of a reply.
        if (s.isShort()) return std::nullopt;
        r.stPairFill.push_back(std::move(p));
    }
    return r;
}
