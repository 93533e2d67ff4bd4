// The drill field window 50051: the nine seats with their occupants, the grade stars and head
// count, the common field's join button, the last fights, the rules and the ways out. The arena
// hub calls the globals below in the order of each reply; the held list is the hub's and is
// changed here in place when occupants come and go.
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill_ground.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/global_define.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"

#include <array>

// Seats are tied to widgets by arithmetic on tags: a seat number from 1 to 9 plus a base gives its
// pad, button, figure and two labels. showWnd builds the window with blank seats, showpeo and
// show_new fill them from the list, xing draws the stars and the count, and zdbutton binds the
// buttons and rearranges the common field. An arrival goes through del_owe and then addpeop, a
// departure through del_peo; rows that lose their seat are marked, not erased. The seat helpers
// look the window up afresh on each call and do nothing when it is gone.
LAYER_MODULE(yanwu1);

namespace {

// May give null, so each global below tests it and drops the call when there is no module.
yanwu1* module() { return layerModule<yanwu1>(); }

constexpr uint32_t kSeats = 9;
// Written into idPlayer in place of a real id when a seat is emptied; the row itself stays in the
// list.
constexpr uint32_t kVacated = 1;
// Marks run from 3 to 6: the common field has no stars, and marks 4 to 6 are graded fields with
// one to three.
constexpr int kCommonMark = 3;
// Added to the seat number. Seat 3 has pad 6, seat button 19, figure 39, level label 50 and name
// label 51. The figures end at 45 and the labels start at 46, so a tenth seat would make the
// ranges collide.
constexpr int kFirstSeatButton = 16, kFirstFigure = 36, kFirstPad = 3, kLabelBase = 44;
constexpr int kFightsPanelTag = 5454, kFightsListTag = 3331;
constexpr int kStarTags[] = {9991, 9992, 9993};
constexpr int kGradedCountTag = 9891, kCommonCountTag = 9890;
constexpr int kCloseButtonTag = 100;
constexpr TagPath kBackground{"2"};
constexpr TagPath kRules{"27"};
constexpr TagPath kStripCaption{"13-26"};
constexpr TagPath kSeatTimeCaption{"28"};
constexpr TagPath kAttemptsCaption{"29"};
// The pad of seat 1 (3 + 1).
constexpr TagPath kCentrePad{"4"};
// The seat button of seat 2 (16 + 2), which the common field reuses as its join button.
constexpr TagPath kJoinButton{"18"};
constexpr TagPath kFightsPanel{"5454"};
constexpr double kFigureWidth = 44, kFigureHeight = 64, kFightsWidth = 92, kFightsHeight = 190, kFightRowHeight = 40;
constexpr double kStarsTop = 272, kStarsLeft = 200, kStarStep = 22;
constexpr const char* kSmallPad = "yanwu/new00856.png";
constexpr const char* kJoinPicture = "yanwu/new00908.png";
constexpr const char* kStarPicture = "jade/new00738.png";

struct Seat {
    double x, y;  // the pad's centre, design units
};
// Seat 1 in the centre, seats 2 to 9 around it from the upper left, down, along and up.
constexpr std::array<Seat, kSeats> kSeatPlaces{{{240, 150},
                                                {170, 215},
                                                {150, 160},
                                                {170, 105},
                                                {215, 75},
                                                {265, 75},
                                                {310, 105},
                                                {330, 160},
                                                {310, 215}}};
constexpr double kCommonDrop = 25;  // the common field's seat 1 stands this much lower

// Rejects 0 and the multiplied positions that del_owe writes, so such rows touch no widget.
bool isSeat(uint32_t seat) { return seat >= 1 && seat <= kSeats; }

uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

int lookfaceOf(uint8_t clan) {
    // The looks do not follow clan order: clan 2 takes 141010 while clan 3 takes 121010. Any clan
    // outside 1 to 5 gives 0.
    switch (clan) {
        case 1: return 111010;
        case 2: return 141010;
        case 3: return 121010;
        case 4: return 131010;
        case 5: return 151010;
        default: return 0;
    }
}

double figureScale(uint32_t seat, int mark) {
    const std::string app = getAppName();
    const bool small = app.find("VORM_ANDR960x540") != std::string::npos || app.find("VORM_ANDR800x480") != std::string::npos;
    // Seat 1 is drawn larger on graded fields; on the common field it has the same scale as the
    // others.
    const bool centre = seat == 1 && mark != kCommonMark;
    if (small) return centre ? 0.55 : 0.35;
    return centre ? 0.7 : 0.5;
}

std::shared_ptr<ZUButton> pictureButton(const char* picture, double w, double h) {
    auto b = newButton();
    // A picture that does not resolve leaves the button without a background, but it still gets
    // its size and anchor and can be placed and bound.
    if (const std::string& resolved = RES(picture); !resolved.empty()) b->setBackgroundImage(resolved);
    b->setContentSize({SX(w), SY(h)});
    b->setAnchorPoint({0.5, 0.5});
    return b;
}

std::shared_ptr<ZUButton> captionedButton(const std::string& caption, int tag, double x, double y) {
    auto b = newButton(ZUButton::EnumBtnType9Atlas);
    if (const std::string& resolved = RES("kernal/ButtonNormal.png"); !resolved.empty()) b->setBackgroundImage(resolved);
    b->setTitle(caption);
    b->setContentSize({SX(70), SY(24)});
    b->setAnchorPoint({0.5, 0.5});
    b->setPosition(SX(x), SY(y));
    b->setTag(tag);
    return b;
}

}  // namespace

// ---- the globals the hub calls

void yanwu1_showWnd() {
    if (auto* m = module()) m->showWnd();
}
void yanwu1_showpeo(styanwu1Info& list, int gradeMark) {
    if (auto* m = module()) m->showpeo(list, gradeMark);
}
void yanwu1_show_new(styanwu1Info& list) {
    if (auto* m = module()) m->show_new(list);
}
void yanwu1_xing(styanwu1Info& list, int gradeMark) {
    if (auto* m = module()) m->xing(list, gradeMark);
}
void yanwu1_zdbutton(int gradeMark) {
    if (auto* m = module()) m->zdbutton(gradeMark);
}
void yanwu1_del_owe(const styanwu1add_NumInfo& added, styanwu1Info& list) {
    if (auto* m = module()) m->del_owe(added, list);
}
void yanwu1_addpeop(const styanwu1add_NumInfo& added, styanwu1Info& list, int gradeMark) {
    if (auto* m = module()) m->addpeop(added, list, gradeMark);
}
void yanwu1_del_peo(const styanwu1delInfo& freed, styanwu1Info& list) {
    if (auto* m = module()) m->del_peo(freed, list);
}
void yanwu1_news(const styanwu1newscountInfo& news) {
    if (auto* m = module()) m->news(news);
}
void yanwu1_close_wnd() {
    if (auto* m = module()) m->closeWnd();
}

void yanwu1::load() {
    // Makes the close function callable by name through the host, in addition to the direct C++
    // call.
    if (Host* host = Host::current()) host->registerEntry("yanwu1_close_wnd", [] { yanwu1_close_wnd(); });
}

// ---- building

std::shared_ptr<ZUWindow> yanwu1::initControl() {
    auto wnd = ZUWindow::window();
    const ZUSize size = WIN_SIZE();
    wnd->setContentSize(size);
    wnd->setTag(kDrillFieldWndTag);
    if (auto bg = NewImageNode("yanwu/new00863.png")) {
        bg->setContentSize(size);
        wnd->addChild(bg, 0, 2);
    }
    if (auto title = NewImageNode("yanwu/new00855.png")) {
        title->setAnchorPoint({0.5, 1});
        title->setPosition(size.width / 2, size.height);
        wnd->addChild(title, 2, 3);
    }
    // Everything of a seat is placed from its pad centre. For seat 3 at (150, 160) the figure's
    // foot is at y 165, its top at 229, and the labels sit just above at 232.
    for (uint32_t s = 1; s <= kSeats; ++s) {
        const Seat& at = kSeatPlaces[s - 1];
        const int tag = static_cast<int>(s);
        if (auto pad = NewImageNode(s == 1 ? "yanwu/new00857.png" : kSmallPad)) {
            pad->setAnchorPoint({0.5, 0.5});
            pad->setPosition(SX(at.x), SY(at.y));
            wnd->addChild(pad, 1, kFirstPad + tag);
        }
        auto seat = pictureButton("yanwu/new00864.png", 40, 18);
        seat->setPosition(SX(at.x), SY(at.y));
        wnd->addChild(seat, 2, kFirstSeatButton + tag);
        auto figure = newButton();
        // Starts blank; drawFigure later hangs the animation on this button as a child and binds
        // the click.
        figure->setTitle(" ");
        figure->setContentSize({SX(kFigureWidth), SY(kFigureHeight)});
        figure->setAnchorPoint({0.5, 0});
        figure->setPosition(SX(at.x), SY(at.y + 5));
        wnd->addChild(figure, 3, kFirstFigure + tag);
        // The level ends 2 units left of the seat's centre and the name starts 2 units right of
        // it, so the pair stays centred on the gap whatever the length of either text.
        auto level = addLabel(*wnd, " ", 10, SX(at.x - 2), SY(at.y + kFigureHeight + 8), color_white, kLabelBase + 2 * tag);
        level->setAnchorPoint({1, 0});
        auto name = addLabel(*wnd, " ", 10, SX(at.x + 2), SY(at.y + kFigureHeight + 8), color_white, kLabelBase + 2 * tag + 1);
        name->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    }
    // The reward side, down the left.
    auto strip = newPanel(13, 100, 110, ZUDragNode::EnumFrameTypeNone);
    strip->setPosition(SX(5), SY(85));
    wnd->addChild(strip, 2, 13);
    addLabel(*strip, "label_text", 12, SX(5), SY(90), color_white, 26)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*strip, "label_text", 12, SX(5), SY(70), color_white, 30)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    // Three blank lines with tags 31 to 33, at heights 50, 30 and 10 inside the strip.
    for (int i = 0; i < 3; ++i)
        addLabel(*strip, " ", 12, SX(5), SY(50 - 20 * i), color_white, 31 + i)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->addChild(captionedButton(L("str21017"), 14, 50, 60), 3, 14);
    wnd->addChild(captionedButton(L("str21018"), 15, 50, 30), 3, 15);
    auto rules = pictureButton("img/new00264.png", 30, 30);
    rules->setPosition(size.width - SX(70), size.height - SY(20));
    wnd->addChild(rules, 3, 27);
    addLabel(*wnd, "label_text", 12, SX(8), SY(290), color_white, 28)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*wnd, "", 12, SX(8), SY(272), color_white, 34)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*wnd, "label_text", 12, SX(8), SY(250), color_white, 29)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*wnd, " ", 12, SX(8), SY(232), color_white, 35)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    return wnd;
}

void yanwu1::showWnd() {
    // The panel and the close button below are added by hand, so they must be skipped when open
    // reports false.
    if (!m_screen.open<&yanwu1::initControl, &yanwu1::releaseControl>(Screen::How::Frameless)) return;
    auto wnd = m_screen.window();
    const ZUSize size = wnd->getContentSize();
    auto fights = newPanel(kFightsPanelTag, kFightsWidth, kFightsHeight, ZUDragNode::EnumFrameTypeLine);
    fights->setPosition(size.width - SX(kFightsWidth + 4), SY(50));
    fights->setIsVisible(true);
    wnd->addChild(fights, 2, kFightsPanelTag);
    // The close button is a child of the background and takes its corner from the background's
    // size, not the window's.
    if (auto bg = m_screen.find<ZUNode>(kBackground)) {
        auto close = pictureButton("img/new00123.png", 30, 30);
        const ZUSize area = bg->getContentSize();
        close->setPosition(area.width - SX(15), area.height - SY(15));
        close->setTouchRectScale(2.0, 4.0);
        close->luaSetSelectorOnClicked(on<&yanwu1::closeWnd>());
        bg->addChild(close, 10, kCloseButtonTag);
    }
    setLabel(m_screen.find<ZUNode>(kStripCaption), L("str21013"));
    setLabel(m_screen.find<ZUNode>(kSeatTimeCaption), L("str21014"));
    setLabel(m_screen.find<ZUNode>(kAttemptsCaption), L("str21015"));
    m_screen.bind<&yanwu1::explain>(kRules);
}

// ---- occupants

void yanwu1::drawFigure(ZUButton& button, const styanwu1Attr& row, int mark) {
    // Clears the old animation first, so drawing a seat again replaces its figure instead of
    // stacking a second one.
    button.removeAllChildrenWithCleanup(true);
    LookfaceParser* looks = LookfaceParser::getSingleton();
    auto figure = looks ? looks->getAnimationByLookfaceAndIndex(lookfaceOf(row.ucClan), dirAction_Stand) : nullptr;
    // Without an animation the seat stays empty and no click is bound here.
    if (!figure) return;
    // The frame is anchored at the foot, so the position below says where the figure stands,
    // whatever its scale.
    figure->setFrameAnchor(ZUAnimationNode::EnumFrameAnchorFoot);
    figure->setScale(figureScale(row.nPosition, mark));
    const ZUSize size = button.getContentSize();
    figure->setPosition(size.width / 2, size.height / 2);
    button.addChild(figure);
    button.luaSetSelectorOnClicked(on<&yanwu1::figurePressed>());
}

void yanwu1::showpeo(const styanwu1Info& list, int mark) {
    const auto& rows = list.stYanWuPlayerInfo;
    auto wnd = m_screen.window();
    if (rows.empty() || !wnd) return;
    // At most nine rows are read, even if the list has grown longer.
    for (size_t i = 0; i < rows.size() && i < kSeats; ++i) {
        const styanwu1Attr& row = rows[i];
        if (row.nPosition == 0) continue;
        // A nonzero position beyond 9 falls back to list order: the row at index 4 with position
        // 12 is drawn on seat 5. Position 0 has already been skipped.
        const int place = isSeat(row.nPosition) ? static_cast<int>(row.nPosition) : static_cast<int>(i + 1);
        if (auto b = at<ZUButton>(wnd, kFirstFigure + place)) drawFigure(*b, row, mark);
    }
}

void yanwu1::setSeatLabels(uint32_t seat, const std::string& level, const std::string& name) {
    auto wnd = m_screen.window();
    // Callers may pass a row's position unchecked; one that is not a seat is ignored, as is a call
    // after the window has closed.
    if (!wnd || !isSeat(seat)) return;
    const int s = static_cast<int>(seat);
    setLabel(*wnd, kLabelBase + 2 * s, level);
    setLabel(*wnd, kLabelBase + 2 * s + 1, name);
}

void yanwu1::colourSeatLabels(uint32_t seat, ZUColor colour) {
    auto wnd = m_screen.window();
    if (!wnd || !isSeat(seat)) return;
    const int s = static_cast<int>(seat);
    for (int tag : {kLabelBase + 2 * s, kLabelBase + 2 * s + 1})
        if (auto label = at<ZULabel>(wnd, tag)) label->setColor(colour);
}

void yanwu1::show_new(const styanwu1Info& list) {
    const uint32_t me = heroId();
    const auto& rows = list.stYanWuPlayerInfo;
    // Unlike showpeo this has no fallback to list order: a row whose position is not 1 to 9 gets
    // no labels.
    for (size_t i = 0; i < rows.size() && i < kSeats; ++i) {
        const styanwu1Attr& row = rows[i];
        if (!isSeat(row.nPosition)) continue;
        setSeatLabels(row.nPosition, "Lv" + std::to_string(row.usLevel), row.szName);
        // The hero's own level and name are green; addpeop restores the same rule after a move.
        if (row.idPlayer == me) colourSeatLabels(row.nPosition, getColorGreen());
    }
}

void yanwu1::xing(const styanwu1Info& list, int mark) {
    auto wnd = m_screen.window();
    // The upper limit also protects kStarTags, which has three entries: mark 6 gives three stars,
    // and a higher mark would index past the end.
    if (!wnd || RES(kStarPicture).empty() || mark < kCommonMark || mark > kCommonMark + 3) return;
    // Occupied seats only: a vacated row (id 1) or a row moved off the seats holds none.
    size_t occupied = 0;
    for (const styanwu1Attr& row : list.stYanWuPlayerInfo)
        if (row.idPlayer != kVacated && isSeat(row.nPosition)) ++occupied;
    // All stars and both count labels go before anything is drawn, so a repeated call or a changed
    // mark leaves no leftovers.
    for (int tag : kStarTags) wnd->removeChildByTag(tag, true);
    wnd->removeChildByTag(kCommonCountTag, true);
    wnd->removeChildByTag(kGradedCountTag, true);
    // For mark 5 this is 2: stars at x 200 and 222, then the count label at 244. The common field
    // has no stars and puts its count at 200.
    const int stars = mark - kCommonMark;
    for (int i = 0; i < stars; ++i)
        if (auto star = NewImageNode(kStarPicture)) {
            star->setAnchorPoint({0.5, 0.5});
            star->setPosition(SX(kStarsLeft + kStarStep * i), SY(kStarsTop));
            wnd->addChild(star, 4, kStarTags[i]);
        }
    const double x = SX(kStarsLeft + kStarStep * stars);
    // The common field shows the head count sent with the reply, while graded fields show the
    // occupied seats counted above.
    if (mark == kCommonMark)
        addLabel(*wnd, std::to_string(list.nPlayerNum) + L("str21086"), 12, x, SY(kStarsTop), color_white, kCommonCountTag);
    else
        addLabel(*wnd, std::to_string(occupied) + L("str21081"), 12, x, SY(kStarsTop), color_white, kGradedCountTag);
}

void yanwu1::zdbutton(int mark) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (auto b = at<ZUButton>(wnd, 14)) b->luaSetSelectorOnClicked(on<&yanwu1::getcoin>());
    if (auto b = at<ZUButton>(wnd, 15)) b->luaSetSelectorOnClicked(on<&yanwu1::addtime>());
    for (int s = 1; s <= static_cast<int>(kSeats); ++s)
        if (auto b = at<ZUButton>(wnd, kFirstSeatButton + s)) {
            b->luaSetSelectorOnClicked(on<&yanwu1::seatPressed>());
            // Hides all nine on the common field; the second one is shown again below as the join
            // button.
            if (mark == kCommonMark) b->setIsVisible(false);
        }
    // From here on only the common field is rearranged. The labels are lowered relative to where
    // they stand, so this part expects to run once per opened window; the button and the figure
    // get absolute positions.
    if (mark != kCommonMark) return;
    const Seat& centre = kSeatPlaces[0];
    for (int tag : {kLabelBase + 2, kLabelBase + 3})
        if (auto label = at(wnd, tag)) label->setPosition(label->getPosition().x, label->getPosition().y - SY(kCommonDrop));
    if (auto pad = m_screen.find<ZUImage>(kCentrePad); pad && !RES(kSmallPad).empty()) pad->setKeptImage(RES(kSmallPad));
    if (auto join = m_screen.find<ZUButton>(kJoinButton); join && !RES(kJoinPicture).empty()) {
        join->setIsVisible(true);
        // With the centre at (240, 150) and a drop of 25, the button lands at (240, 100).
        join->setPosition(SX(centre.x), SY(centre.y - 2 * kCommonDrop));
        join->setBackgroundImage(RES(kJoinPicture));
        // Replaces the seat handler bound in the loop, so a press joins the field instead of
        // asking for seat 2.
        join->luaSetSelectorOnClicked(on<&yanwu1::joinPressed>());
    }
    // The foot moves from y 155 to 130, the same 25 units as the labels.
    if (auto figure = at(wnd, kFirstFigure + 1)) figure->setPosition(SX(centre.x), SY(centre.y + 5 - kCommonDrop));
}

// Passes the raw widget tag, 17 to 25, not the seat number.
void yanwu1::seatPressed(int tag) { yanwu1_zdclick(tag); }
// Takes no tag, because this button's own tag is that of seat 2.
void yanwu1::joinPressed() { yanwu1pt_zd(); }
// Passes the raw tag, 37 to 45; the popup takes 36 off, so 41 means seat 5.
void yanwu1::figurePressed(int tag) { yanwu_hero_show(tag); }

void yanwu1::clearSeat(uint32_t seat) {
    auto wnd = m_screen.window();
    if (!wnd || !isSeat(seat)) return;
    if (auto figure = at(wnd, kFirstFigure + static_cast<int>(seat))) figure->removeAllChildrenWithCleanup(true);
    // A single space blanks a label, the same text the labels are built with.
    setSeatLabels(seat, " ", " ");
}

// Must run before addpeop. It empties the seat the newcomer leaves and the seat being taken; run
// afterwards, it would wipe the figure just drawn and mark the newcomer's own row as vacated.
void yanwu1::del_owe(const styanwu1add_NumInfo& added, styanwu1Info& list) {
    if (list.stYanWuPlayerInfo.empty() || added.stYanWuPlayerInfo.empty()) return;
    const styanwu1Attr& r = added.stYanWuPlayerInfo.front();
    for (styanwu1Attr& row : list.stYanWuPlayerInfo) {
        // The mover's row keeps its old position here; addpeop finds it by id and writes the new
        // one.
        if (row.idPlayer == r.idPlayer) clearSeat(row.nPosition);
        if (row.nType == r.nType && row.nPosition == r.nPosition) {
            clearSeat(row.nPosition);
            row.idPlayer = kVacated;
            // Takes the displaced row off the seats: 1 becomes 20 and 9 becomes 180, all failing
            // isSeat. The row then no longer claims the seat or counts in xing.
            row.nPosition *= 20;
        }
    }
}

void yanwu1::addpeop(const styanwu1add_NumInfo& added, styanwu1Info& list, int mark) {
    if (added.stYanWuPlayerInfo.empty()) return;
    const styanwu1Attr r = added.stYanWuPlayerInfo.front();
    const uint32_t me = heroId();
    auto& rows = list.stYanWuPlayerInfo;
    // While the hero is listed in this field, an arrival that belongs to another field kind is
    // ignored.
    for (const styanwu1Attr& row : rows)
        if (row.idPlayer == me && row.nType != r.nType) return;
    // All seats go back to white first, as the hero may have moved and the old seat would
    // otherwise stay green.
    for (uint32_t s = 1; s <= kSeats; ++s) colourSeatLabels(s, color_white);
    auto wnd = m_screen.window();
    auto button = wnd && isSeat(r.nPosition)
                      ? at<ZUButton>(wnd, kFirstFigure + static_cast<int>(r.nPosition))
                      : nullptr;
    // With the window closed or a position off the seats, the list is left unchanged too.
    if (!button) return;
    button->setIsVisible(true);
    button->setTouchForce(true);
    drawFigure(*button, r, mark);
    setSeatLabels(r.nPosition, "Lv" + std::to_string(r.usLevel), r.szName);
    bool listed = false;
    for (styanwu1Attr& row : rows)
        if (row.idPlayer == r.idPlayer) {
            // A known player gets a new position only; level, name and the rest of the row stay as
            // first received.
            row.nPosition = r.nPosition;
            listed = true;
            break;
        }
    // A newcomer is appended, and vacated rows are not reused.
    if (!listed) rows.push_back(r);
    for (size_t i = 0; i < rows.size() && i < kSeats; ++i)
        if (rows[i].idPlayer == me) colourSeatLabels(rows[i].nPosition, getColorGreen());
}

void yanwu1::del_peo(const styanwu1delInfo& freed, styanwu1Info& list) {
    for (styanwu1Attr& row : list.stYanWuPlayerInfo)
        if (row.nPosition == freed.nPosition) {
            clearSeat(row.nPosition);
            row.idPlayer = kVacated;
        }
}

// ---- last fights

void yanwu1::news(const styanwu1newscountInfo& fights) {
    auto panel = m_screen.find<ZUNode>(kFightsPanel);
    if (!panel) return;
    // Each reply carries the whole list, so the existing box is emptied and refilled rather than
    // extended.
    auto list = find<ZUListBox>(panel, kFightsListTag);  // made with the first list
    if (list) {
        list->removeAllItems();
    } else {
        list = ZUListBox::boxWithWidthHeight(SX(kFightsWidth), SY(kFightsHeight));
        panel->addChild(list, 1, kFightsListTag);
    }
    const std::string challenged = L("str21084"), against = L("str21085"), won = L("str0532"), lost = L("str0533");
    for (const styanwu1newsInfo& f : fights.stnewsInfo) {
        auto row = newListRow(kFightsWidth, kFightRowHeight);
        row->setFrameVisibled(false);
        auto text = ZUTextBox::boxWithWidthHeight(SX(kFightsWidth), SY(kFightRowHeight));
        text->setParserDelegate(getTextParser());
        text->setInputEnabled(false);
        text->setScrollVertical(false);
        // The marks around the target's name are left for the text parser set above. Any win flag
        // other than 1 reads as lost.
        text->setText(f.szPastTime + ", " + challenged + "*6" + f.szTargetName + "*0" + against + ", " +
                      (f.ucWinFlag == 1 ? won : lost));
        row->addChild(text);
        list->addItem(row);
    }
}

// ---- rules and closing

void yanwu1::explain() {
    if (auto wnd = m_screen.window()) addDrillRulesPanel(*wnd);
}

void yanwu1::releaseControl() {
    stopTick();
    // The occupant popup shows a seat of this field: it goes with the field, however the field
    // closes (its button, its name, a map change, the drill ground's end), or its challenge would
    // ask for a seat of a field the hero has left.
    if (auto* popup = layerModule<yanwu3>()) popup->m_screen.close();
    // The request and the fresh summary depend on this mark; without it the window closes without
    // sending either.
    if (Activities_Ppted_mark()) {
        Request(_MSG_ARENA, ARENASCRITP_YANWU_CLOSE_VIEW).send();
        yanwu_init();
    }
}

// The close callback sends the close-view request and asks for the summary; the button only
// takes the window away, so that each goes out once.
void yanwu1::closeWnd() {
    m_screen.close();
    stopTick();  // also when called by name with the window gone
}
