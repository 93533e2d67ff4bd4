// Module `zhanJiangLing`: the privilege token window 4404. The query (_MSG_GIFTINFO 36) and the buy
// (35) are answered with the token time, which the gift-reply dispatcher hands here: the first
// reply opens the window, a later one refreshes it in place. Tag 4404 is shared with other
// features' windows; this window is found and changed only through its own controller.
#include "layer/recharge/recharge.h"

#include "host/host.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <cstdio>

namespace {

// Shows whether the player holds the token, until when, and the five benefits it brings. The token
// time is the only input: it enters through zhanJiangLing_showzhanJiangLingWnd, passes through
// show and ends in refresh, which derives the date, the button title and the state picture from
// it. The module stores no copy of the time, so the window changes only when another time is
// handed in. initControl builds the nodes with fixed tags, and the later steps find them by tag
// path, so both must change together.
constexpr int kWndTag = 4404;
constexpr double kWidth = 480, kHeight = 320;
// All paths start at the main panel, tagged 1 in the window. "1-9-13" goes on through the benefits
// panel 9 to the table box 13.
constexpr TagPath kBuy{"1-4"};
constexpr TagPath kClose{"1-5"};
constexpr TagPath kState{"1-8"};
constexpr TagPath kDate{"1-12"};
constexpr TagPath kArrowLeft{"1-9-10"};
constexpr TagPath kArrowRight{"1-9-11"};
constexpr TagPath kTable{"1-9-13"};

struct Benefit {
    const char* title;
    const char* text;
    const char* icon;
};
// One entry for each column, from left to right. The column count follows this array, but the box
// width in initControl is written as five columns, so a sixth entry needs that changed as well.
constexpr std::array<Benefit, 5> kBenefits{{{"str3442", "str3447", "2.4/cut/new01163.jpg"},
                                            {"str3443", "str3448", "2.4/cut/new01166.jpg"},
                                            {"str3444", "str3449", "2.4/cut/new01160.jpg"},
                                            {"str3445", "str3450", "2.4/cut/new01161.jpg"},
                                            {"str3446", "str3451", "2.4/cut/new01164.jpg"}}};
constexpr double kRowWidth = 80, kRowHeight = 150;

// Centres the picture on the given point. If it cannot be made no node is added, and a later
// lookup of its tag finds nothing.
void addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, int z = 0) {
    if (auto image = NewImageNode(path)) {
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(SX(x), SY(y));
        parent.addChild(image, z, tag);
    }
}

// Returns a button even when the picture is missing, because initControl adds the result without a
// check.
std::shared_ptr<ZUButton> arrow(std::string_view image, double x) {
    auto button = ZUButton::button();
    if (const std::string path = RES(image); !path.empty()) button->setBackgroundImage(path);
    button->setContentSize({SX(20), SY(20)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(x), SY(80));
    return button;
}

}  // namespace

// The token's date in the device's time zone ("2014.03.07"), or the text of "str3441" without one.
std::string zhanJiangLing_dateText(int64_t tokenTime) {
    // Zero and negative times both mean no token, the same test that refresh uses for its held
    // flag.
    if (tokenTime <= 0) return L("str3441");
    Host* host = Host::current();
    if (!host) return L("str3441");
    const Scheduler::LocalTime t = host->scheduler().localTimeOf(tokenTime);
    char text[32];
    // Month and day are padded to two digits, so a usual date takes ten characters and fits the
    // buffer with room to spare.
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", t.year, t.month, t.day);
    return text;
}

class zhanJiangLing : public Module {
public:
    void load() override {
        // The registered entry only sends the query; the window follows when the reply reaches
        // show.
        if (Host* host = Host::current()) host->registerEntry("zhanJiangLing_sendZhanJiangLingMsg", [] { zhanJiangLing_sendZhanJiangLingMsg(); });
    }

    // The click handlers and the table are set up only on the opening path. With the window
    // already open, refresh alone runs, so the table is not built again.
    void show(int64_t tokenTime) {
        if (m_screen.isOpen()) {
            refresh(tokenTime);
            return;
        }
        if (!m_screen.open<&zhanJiangLing::initControl, &zhanJiangLing::releaseControl>(Screen::How::Frameless)) return;
        if (auto close = m_screen.at<ZUButton>(kClose)) {
            close->setMusicPath("closeWindow.mp3");
            close->setTouchRectScale(4);
            close->luaSetSelectorOnClicked(on<&zhanJiangLing::onCloseBtnClick>());
        }
        // Five columns of 80 fill the 400 wide box exactly, so there is nothing to scroll to and
        // both arrows are hidden.
        for (const TagPath& path : {kArrowLeft, kArrowRight})
            if (auto a = m_screen.at(path)) a->setIsVisible(false);
        refresh(tokenTime);
        // The benefits do not depend on the token time, so the table is filled here once and
        // refresh leaves it alone.
        if (auto box = m_screen.at<ZUTableBox>(kTable)) creatTabel(*box);
    }

    // Safe to repeat, as it only overwrites properties of existing nodes and skips those it does
    // not find.
    void refresh(int64_t tokenTime) {
        const bool held = tokenTime > 0;
        if (auto date = m_screen.at<ZULabel>(kDate)) date->setString(zhanJiangLing_dateText(tokenTime));
        // The button has no title or handler until this runs. The handler is the same with or
        // without a token, so a holder's tap sends the buy request too; only the title differs.
        if (auto buy = m_screen.at<ZUButton>(kBuy)) {
            buy->setTitle(L(held ? "str3440" : "str3439"));
            buy->setTitleFontSize(F(15));
            buy->setTitleColor(color_orange);
            buy->luaSetSelectorOnClicked(on<&zhanJiangLing::onBuy>());
        }
        if (auto state = m_screen.at<ZUImage>(kState)) {
            const std::string path = RES(held ? "2.4/cut/new01167.png" : "2.4/cut/new01159.png");
            // An unresolved path keeps the picture that is already shown.
            if (!path.empty()) state->setImage(path);
        }
    }

    // Builds the whole tree in its state without a token: the date label starts with "str3441" and
    // the state picture with the one for no token. Returns null when no window can be made.
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        if (!wnd) return nullptr;
        wnd->setTag(kWndTag);
        wnd->setContentSize({SX(kWidth), SY(kHeight)});
        auto panel = newPanel(1, kWidth, kHeight, ZUDragNode::EnumFrameTyperedwindowstip);
        panel->setDragEnabled(false);
        if (auto top = NewImageNode("kernal/redtop.png")) {
            top->setAnchorPoint(ANCHOR_CENTER);
            top->setPosition(SX(kWidth / 2), SY(kHeight - 15));
            auto title = newLabel(L("str3438"), 15);
            title->setAnchorPoint(ANCHOR_CENTER);
            top->addChild(title, 1, 3);
            panel->addChild(top, 1, 2);
        }
        auto buy = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        buy->setContentSize({SX(90), SY(30)});
        buy->setAnchorPoint(ANCHOR_CENTER);
        buy->setPosition(SX(400), SY(30));
        panel->addChild(buy, 2, 4);
        auto close = ZUButton::button();
        if (const std::string path = RES("img/new00123.png"); !path.empty()) close->setBackgroundImage(path);
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint({1, 1});
        close->setPosition(SX(kWidth), SY(kHeight));
        panel->addChild(close, 3, 5);
        // Three pictures in one row at height 250. Only the last, tag 8, is changed later, by
        // refresh.
        addImage(*panel, "2.4/cut/new01162.png", 6, 90, 250);
        addImage(*panel, "2.4/cut/new01165.png", 7, 250, 250);
        addImage(*panel, "2.4/cut/new01159.png", 8, 400, 250);
        auto date = newLabel(L("str3441"), 15);
        date->setAnchorPoint(ANCHOR_CENTER);
        date->setPosition(SX(400), SY(210));
        panel->addChild(date, 1, 12);
        auto benefits = newPanel(9, 440, 160, ZUDragNode::EnumFrameTypeTip3);
        benefits->setDragEnabled(false);
        benefits->setPosition(SX(20), SY(45));
        benefits->addChild(arrow("img/new00048.png", 10), 1, 10);
        benefits->addChild(arrow("img/new00047.png", 430), 1, 11);
        // The box is 400 wide and starts at x 20 of the 440 wide panel, so it ends at 420 and
        // leaves a strip of 20 on both sides for the arrows at 10 and 430.
        auto table = ZUTableBox::boxWithWidthHeight(SX(kRowWidth * 5), SY(kRowHeight));
        table->setPosition(SX(20), SY(5));
        benefits->addChild(table, 1, 13);
        panel->addChild(benefits, 1, 9);
        wnd->addChild(panel, 0, 1);
        return wnd;
    }

    // The table of one row and five columns, each cell holding one benefit row.
    static void creatTabel(ZUTableBox& box) {
        // Empties the box first, so a second call replaces the table instead of adding another.
        box.removeAllTables();
        auto table = ZUTable::tableWithRowsAndColumns(1, static_cast<int>(kBenefits.size()));
        // The sizes are set before reflashData, and the cells are fetched after it; keep this
        // order when changing the table.
        for (int c = 0; c < table->getColumns(); ++c) table->setNodeWidthForColumn(c, SX(kRowWidth));
        table->setNodeHeightForRow(0, SY(kRowHeight));
        table->reflashData();
        for (int c = 0; c < table->getColumns(); ++c) {
            NodePtr cell = table->cellForRowAndColumn(0, c);
            if (!cell) continue;
            // The holder sits at the middle of the cell, at 40 and 75. The benefit node is centred
            // on its own anchor and has no position set, so it covers the cell from edge to edge.
            auto holder = ZUNode::node();
            holder->setAnchorPoint(ANCHOR_CENTER);
            holder->setPosition(SX(kRowWidth / 2), SY(kRowHeight / 2));
            holder->addChild(newDrgNode(static_cast<size_t>(c)), 1, 1);
            cell->addChild(holder, 1, 1);
        }
        box.addTable(table);
    }

    // One benefit row: the frame with its icon (tag 20), the title and the description.
    static NodePtr newDrgNode(size_t row) {
        // The row indexes kBenefits unchecked and must stay below its size; creatTabel ensures
        // this by taking its columns from the same array.
        auto node = ZUNode::node();
        node->setContentSize({SX(kRowWidth), SY(kRowHeight)});
        node->setAnchorPoint(ANCHOR_CENTER);
        const Benefit& b = kBenefits[row];
        if (auto frame = NewImageNode("img/new00002.png")) {
            frame->setAnchorPoint(ANCHOR_CENTER);
            frame->setPosition(SX(kRowWidth / 2), SY(115));
            if (auto icon = NewImageNode(b.icon)) {
                icon->setAnchorPoint(ANCHOR_CENTER);
                const ZUSize s = frame->getContentSize();
                icon->setPosition(s.width / 2, s.height / 2);
                frame->addChild(icon, 1, 20);
            }
            node->addChild(frame, 1, 2);
        }
        auto title = newLabel(L(b.title), 12);
        title->setColor(color_orange);
        title->setAnchorPoint(ANCHOR_CENTER);
        title->setPosition(SX(kRowWidth / 2), SY(80));
        node->addChild(title, 1, 3);
        // The text is 74 wide and starts at x 3, which leaves a margin of 3 on both sides. Its
        // height of 70 ends below the title, which is centred at 80.
        auto text = ZUTextBox::boxWithWidthHeight(SX(kRowWidth - 6), SY(70));
        text->setFontSize(F(10));
        text->setText(L(b.text));
        text->setPosition(SX(3), SY(0));
        node->addChild(text, 1, 4);
        return node;
    }

    // Screen::open takes a release method, but this module keeps nothing besides the screen, so
    // there is nothing to clear.
    void releaseControl() {}
    void onCloseBtnClick() { m_screen.close(); }
    void onBuy() { zhanJiangLing_sendBuyZhanJiangLingMsg(); }

    Screen m_screen{kWndTag, Screen::Guard::Own};
};

LAYER_MODULE(zhanJiangLing);

void zhanJiangLing_sendZhanJiangLingMsg() { Request(_MSG_GIFTINFO, GIFTINFO_SEND_NEWCUTWILLINFO).send(); }
// Sends the request and leaves the window as it is; the new state shows when a token time comes
// back through show.
void zhanJiangLing_sendBuyZhanJiangLingMsg() { Request(_MSG_GIFTINFO, GIFTINFO_BUY_NEWCUTWILL).send(); }
// Does nothing when the module is not registered.
void zhanJiangLing_showzhanJiangLingWnd(int64_t tokenTime) {
    if (auto* m = layerModule<zhanJiangLing>()) m->show(tokenTime);
}
