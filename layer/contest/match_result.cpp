// The best-of-three result window 4433 (module numberOne1) and the row of the championship's
// elimination points list (module numberOne5).
//
// Window 4433: 1 panel (1-2 title bar, 1-3 title, 1-4 close icon, 1-5 close button, 1-6 divider,
// 1-7 attacker and 1-8 defender panels, 1-9 to 1-11 bout lines; 1-7-12 to 1-7-16 and 1-8-17 to
// 1-8-21 portrait, name, server, level and fighting power).
#include "host/kit/navigation.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_windows.h"
#include "layer/contest/number_one.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

namespace {

// Builds the match window with placeholders first and then fills it from one match record,
// reaching every part by its tag path. Control enters at numberOne1_showNumberOne1Wnd, which has
// the module's Screen open the window through initControl and then writes the bout lines and both
// sides. Whatever the record leaves undecided keeps the placeholder from the builder. The tags
// given in newMatchWindow and the paths used in the fill step have to change together. The
// points-list row stands apart and shares no state with the window.
constexpr int kMatchWndTag = 4433;

class numberOne1 : public Module {
public:
    void load() override {}
    std::shared_ptr<ZUWindow> initControl();
    // The button closers name this member rather than a window, so they hold no pointer to the
    // window themselves.
    Screen m_screen{kMatchWndTag};
};
class numberOne5 : public Module {
public:
    void load() override {}
};

// Maps 1 to 5 through a table that does not follow the file numbers: 1 gives 311004 and 3 gives
// 311001. Another index, or a path that RES answers with empty text, gives nothing, and the caller
// then leaves the portrait as it was built.
std::optional<std::string> numberOne1_getHeroFild(int index) {
    static constexpr const char* kFaces[] = {"faceicon/311004.jp", "faceicon/311003.jp", "faceicon/311001.jp",
                                             "faceicon/311002.jp", "faceicon/311005.jp"};
    if (index < 1 || index > 5) return std::nullopt;
    const std::string& p = RES(kFaces[index - 1]);
    if (p.empty()) return std::nullopt;
    return p;
}

// The label starts as two spaces, so a line that is never written shows blank.
std::shared_ptr<ZULabel> bottomLabel(ZUNode& parent, int tag, double x, double y, double font) {
    auto l = addLabel(parent, "  ", font, x, y, color_white, tag);
    l->setAnchorPoint({0.5, 0});
    return l;
}

std::shared_ptr<ZUWindow> newMatchWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kMatchWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto panel = newPanel(1, 400, 260, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setPosition(SX(40), SY(30));
    if (auto bar = addImageAt(*panel, "kernal/redtop.png", 2, {200, 245}, {400, 30})) bar->setAnchorPoint(ANCHOR_CENTER);
    bottomLabel(*panel, 3, 200, 238, 15)->setString(L("str3531"));
    auto close = ZUButton::button();
    setTitleImageIfPresent(*close, "img/new00123.png");
    close->setContentSize({SX(24), SY(24)});
    close->setPosition(SX(370), SY(232));
    panel->addChild(close, 2, 4);
    auto ok = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    setTitleImageIfPresent(*ok, "img/new00024.png");
    ok->setContentSize({SX(80), SY(28)});
    ok->setAnchorPoint({0.5, 0});
    ok->setPosition(SX(200), SY(8));
    panel->addChild(ok, 2, 5);
    if (auto div = addImageAt(*panel, "pk/new00718.pn", 6, {200, 100}, {40, 40})) div->setAnchorPoint({0.5, 0});
    // The portrait takes the tag in first and its four labels take the tags after it: 12 is
    // followed by 13 to 16, and 17 by 18 to 21. The labels step down by 22, from 73 for i = 1 to 7
    // for i = 4.
    for (auto [tag, x, first] : {std::tuple{7, 10.0, 12}, {8, 270.0, 17}}) {
        auto side = newPanel(tag, 120, 180, ZUDragNode::EnumFrameTypeTip2);
        side->setPosition(SX(x), SY(45));
        if (auto face = addImageAt(*side, "faceicon/311004.jp", first, {60, 110}, {60, 60})) face->setAnchorPoint({0.5, 0});
        for (int i = 1; i <= 4; ++i) bottomLabel(*side, first + i, 60, 95 - 22.0 * i, 12);
        panel->addChild(side, 1, tag);
    }
    for (int i = 0; i < 3; ++i) bottomLabel(*panel, 9 + i, 200, 190 - 30.0 * i, 12);
    wnd->addChild(panel, 1, 1);
    return wnd;
}

}  // namespace

std::shared_ptr<ZUWindow> numberOne1::initControl() { return newMatchWindow(); }

LAYER_MODULE(numberOne1);
LAYER_MODULE(numberOne5);

void numberOne1_showNumberOne1Wnd(const strMsg_Info7* data) {
    auto* m = layerModule<numberOne1>();
    // The open call stands last in the condition because it has an effect: a missing record or an
    // empty player list returns before any window appears.
    if (!m || !data || data->mPlayerInfo.empty() || !m->m_screen.open<&numberOne1::initControl>(Screen::How::Popup)) return;
    auto wnd = m->m_screen.window();
    if (auto close = m->m_screen.at<ZUButton>("1-4")) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(closer<&numberOne1::m_screen>());
        close->setTouchRectScale(4.0, 4.0);
    }
    m->m_screen.bind("1-5", closer<&numberOne1::m_screen>());
    const struPlayerInfo& p = data->mPlayerInfo.front();
    // Bouts won by the attacker less those won by the defender: attacker, defender, attacker gives
    // 1 - 1 + 1 = 1. Above 0 the defender is dimmed, below 0 the attacker, and at 0 neither.
    int tally = 0;
    const uint32_t winners[] = {data->idWiner1, data->idWiner2, data->idWiner3};
    static constexpr const char* kBoutKeys[] = {"str3532", "str3533", "str3534"};
    for (int i = 0; i < 3; ++i) {
        auto label = m->m_screen.at<ZULabel>(TagPath{1, 9 + i});
        if (winners[i] == p.idAtk) {
            if (label) label->setString(formatTextKey(kBoutKeys[i], p.szAtkName));
            ++tally;
        } else if (winners[i] == p.idDef) {
            if (label) label->setString(formatTextKey(kBoutKeys[i], p.szDefName));
            --tally;
        }
    }
    struct Side {
        int panel, first;
        uint8_t clan;
        // A reference into the record, which must stay alive until both sides are filled.
        const std::string& name;
        uint32_t server, level, strength;
        bool dimmed;
    };
    const Side sides[] = {{7, 12, p.ucAtkClan, p.szAtkName, p.serverIdAtk, p.nAtklevel, p.dwAtkStrength, tally < 0},
                          {8, 17, p.ucDefClan, p.szDefName, p.serverIdDef, p.nDeflevel, p.dwDefStrength, tally > 0}};
    for (const Side& side : sides) {
        if (auto face = m->m_screen.at<ZUImage>(TagPath{1, side.panel, side.first}))
            if (auto path = numberOne1_getHeroFild(side.clan)) {
                face->setImage(*path);
                if (side.dimmed) {
                    // The veil is a child of the portrait and takes its size after setImage, so it
                    // covers the image now shown. A side whose clan has no portrait path gets no
                    // veil, even when it lost.
                    auto dim = ZUNode::node();
                    dim->setContentSize(face->getContentSize());
                    dim->setAnchorPoint(ANCHOR_CENTER);
                    dim->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
                    dim->setBackgroundColor({0, 0, 0, 150});
                    face->addChild(dim, 1, 10);
                }
            }
        const std::string texts[] = {side.name, numberOne_getSeverName(side.server) + L("strny034"),
                                     L("str3263") + std::to_string(side.level), L("str30156") + std::to_string(side.strength)};
        // The order of texts is the order of the label tags: for the defender, i = 2 is the level
        // and lands on 17 + 1 + 2 = 20.
        for (int i = 0; i < 4; ++i)
            if (auto label = m->m_screen.at<ZULabel>(TagPath{1, side.panel, side.first + 1 + i})) label->setString(texts[i]);
    }
}

std::shared_ptr<ZUNode> numberOne5_initControl() {
    auto row = ZUDragNode::node();
    row->setFrameVisibled(false);
    row->setDragEnabled(false);
    row->setContentSize({SX(280), SY(20)});
    for (auto [tag, x, key] : {std::tuple{5, 20.0, "str3005"}, {2, 90.0, "str3570"}, {3, 170.0, "str3006"}, {4, 225.0, "str9271"}})
        addLabel(*row, L(key), 12, x, 10, color_white, tag)->setAnchorPoint({0, 0.5});
    return row;
}
