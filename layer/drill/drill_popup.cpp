// The drill ground's occupant popup 12003: one occupant of a seat with portrait, name, level,
// guild and field grade, and the buttons to view the player or to challenge for the seat.
// Tag paths: drill_ground.h. The view button is built as 11 and the challenge button as 12; every
// fill, a refill of the open popup too, re-tags them (player id, seat + 16), so the module holds
// them from the build rather than finding them by their first paths.
#include "host/kit/layout.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill_ground.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/global_define.h"
#include "layer/framework/window_parts.h"
#include "layer/player/player.h"

LAYER_MODULE(yanwu3);

namespace {

yanwu3* module() { return layerModule<yanwu3>(); }

constexpr int kFirstFigure = 36, kFirstSeatButton = 16, kCommonMark = 3;
constexpr int kGreyButton = 3;
constexpr int kViewTag = 11, kChallengeTag = 12;
constexpr TagPath kPanel{"2"};
constexpr TagPath kPortrait{"2-3"};
constexpr double kWidth = 260, kHeight = 150;

std::shared_ptr<ZUButton> titledButton(int tag, double x) {
    auto b = newButton(ZUButton::EnumBtnType9Atlas);
    b->setTitle("title");
    b->setContentSize({SX(70), SY(24)});
    b->setAnchorPoint({0.5, 0.5});
    b->setPosition(SX(x), SY(20));
    b->setTag(tag);
    return b;
}

}  // namespace

void yanuw3_init(int tag, styanwu1Info& list, int gradeMark) {
    if (auto* m = module()) m->init(tag, list, gradeMark);
}

std::shared_ptr<ZUWindow> yanwu3::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(kWidth + 20), SY(kHeight + 20)});
    wnd->setTag(kDrillOccupantWndTag);
    const ZUSize screen = WIN_SIZE();
    wnd->setAnchorPoint({0.5, 0.5});
    wnd->setPosition(screen.width / 2, screen.height / 2);
    auto panel = newPanel(2, kWidth, kHeight, ZUDragNode::EnumFrameTypeListNormal);
    panel->setPosition(SX(10), SY(10));
    wnd->addChild(panel, 0, 2);
    auto portrait = makeNode<ZUImage>();
    portrait->setImage("faceicon/311003.jp");
    portrait->setAnchorPoint({0.5, 0.5});
    portrait->setPosition(SX(40), SY(100));
    panel->addChild(portrait, 0, 3);
    const std::pair<int, const char*> captions[] = {{4, "str21057"}, {6, "str21058"}, {8, "str21059"}, {10, "str21060"}};
    const int values[] = {5, 7, 9, 13};
    for (size_t i = 0; i < 4; ++i) {
        const double y = 130 - 22 * static_cast<double>(i);
        addLabel(*panel, L(captions[i].second), 12, SX(85), SY(y), color_white, captions[i].first)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        addLabel(*panel, " ", 12, SX(150), SY(y), color_white, values[i])->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    }
    auto view = titledButton(kViewTag, 70), challenge = titledButton(kChallengeTag, 190);
    panel->addChild(view, 1, kViewTag);
    panel->addChild(challenge, 1, kChallengeTag);
    m_view = view;
    m_challenge = challenge;
    return wnd;
}

void yanwu3::init(int tag, const styanwu1Info& list, int mark) {
    const int seat = tag - kFirstFigure;
    for (const styanwu1Attr& row : list.stYanWuPlayerInfo) {
        // A vacated row (id 1) keeps its seat until an add moves it away: it opens the popup too.
        if (static_cast<int64_t>(row.nPosition) != seat) continue;
        if (!m_screen.isOpen()) {
            if (!m_screen.open<&yanwu3::initControl, &yanwu3::releaseControl>()) return;
            if (auto wnd = m_screen.window()) wnd->setFrameVisibled(false);
        }
        if (auto view = m_view.get()) {
            view->setTitle(L("str0129"));
            view->setTag(static_cast<int>(row.idPlayer));
            view->luaSetSelectorOnClicked(on<&yanwu3::getInfo>());
        }
        if (const char* picture = drillPortraitOf(row.ucClan))
            if (auto image = m_screen.at<ZUImage>(kPortrait); image && !RES(picture).empty()) image->setKeptImage(RES(picture));
        if (auto challenge = m_challenge.get()) {
            challenge->setTitle(L("str21056"));
            challenge->setTag(seat + kFirstSeatButton);
            challenge->luaSetSelectorOnClicked(on<&yanwu3::challenge>());
            if (mark == kCommonMark) challenge->setButtonType(kGreyButton);
        }
        auto panel = m_screen.at<ZUNode>(kPanel);
        if (!panel) continue;
        setLabel(panel, 4, L("str21057"));
        setLabel(panel, 6, L("str21058"));
        setLabel(panel, 8, L("str21059"));
        setLabel(panel, 10, L("str21060"));
        setLabel(panel, 5, row.szName);
        setLabel(panel, 7, std::to_string(row.usLevel));
        setLabel(panel, 9, row.szTribeName.empty() ? L("str5001") : row.szTribeName);
        if (const char* grade = drillGradeName(row.nType)) setLabel(panel, 13, L(grade));
    }
}

void yanwu3::getInfo(int tag) { ViewPlayInfo_sendData(static_cast<uint32_t>(tag), 0, ""); }
void yanwu3::challenge(int tag) { yanwu1_zdclick(tag); }
