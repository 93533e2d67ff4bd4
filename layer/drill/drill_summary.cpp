// The drill ground's summary window 50050: the four fields with their head counts, the hero's
// portrait on his own field, the rules, and the field buttons that ask for a field.
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill_ground.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/global_define.h"
#include "layer/framework/window_parts.h"

#include <array>

LAYER_MODULE(yanwu);

namespace {

// Can be null, so the free functions below test it before each call.
yanwu* module() { return layerModule<yanwu>(); }

constexpr int kFieldCount = 4;
constexpr int kFirstFieldButton = 3, kFirstFieldLabel = 14, kBlankLabel = 13, kRulesButton = 12;
constexpr int kCloseButtonTag = 100, kPortraitTag = 101, kHeadCountTag = 1;
constexpr double kPortraitScale = 0.7;
constexpr TagPath kRules{"12"};

// Coordinates are in unscaled units; they pass through SX and SY where they are used.
struct FieldPlace {
    const char* button;
    double x, y;  // the button's centre
};
// Fields 1 to 4, two above and two below; the name plates (8, 9 above; 11, 10 below) under them.
constexpr std::array<FieldPlace, kFieldCount> kFields{{{"yanwu/new00858.png", 130, 205},
                                                      {"yanwu/new00859.png", 350, 205},
                                                      {"yanwu/new00860.png", 130, 95},
                                                      {"yanwu/new00861.png", 350, 95}}};
constexpr std::array<int, kFieldCount> kPlateOfField{8, 9, 11, 10};
constexpr std::array<const char*, kFieldCount> kFieldNames{"str21008", "str21009", "str21010", "str21011"};
// For field 1 at (130, 205) the name starts at x 90 and y 150; its plate is centred 10 higher, at
// y 160.
constexpr double kPlateDrop = 55, kLabelLeft = 40;

}  // namespace

// Callers rely on the null. The summary then adds no portrait at all, while the occupant popup
// keeps the picture it was built with.
const char* drillPortraitOf(int kind) {
    switch (kind) {
        case 1: return "img/new00627.png";
        case 2: return "img/new00630.png";
        case 3: return "img/new00629.png";
        case 4: return "img/new00628.png";
        case 5: return "2.0/begin/new01013.png";
        default: return nullptr;
    }
}

// The lower test matters as much as the upper one: grade is unsigned, so grade 0 would otherwise
// index far past the table.
const char* drillGradeName(uint32_t grade) { return grade >= 1 && grade <= 4 ? kFieldNames[grade - 1] : nullptr; }

// Only adds, never looks for a panel already there, so two calls leave two children with the same
// tag and two touches are needed to clear them.
void addDrillRulesPanel(ZUWindow& wnd) {
    auto panel = FrameWindow::frameWnd();
    panel->setTag(kDrillRulesPanelTag);
    panel->setFrameVisibled(false);
    panel->setCloseBtnVisible(false);
    auto rules = getItemTextNode(L("str21061"), 0, F(12));
    const ZUSize size{SX(300), SY(200)};
    panel->setContentSize(size);
    panel->setAnchorPoint({0.5, 0.5});
    const ZUSize area = wnd.getContentSize();
    panel->setPosition(area.width / 2, area.height / 2);
    if (rules) {
        rules->setAnchorPoint({0.5, 0.5});
        rules->setPosition(size.width / 2, size.height / 2);
        panel->addChild(rules);
    }
    // The touch area becomes a child of the panel, so a strong pointer in its handler would make
    // the panel own itself and never be freed.
    std::weak_ptr<FrameWindow> held = panel;
    auto touch = newTouchArea(300, 200, kDrillRulesPanelTag, [held](int) {
        if (auto p = held.lock()) p->removeFromParentAndCleanup(true);
    });
    panel->addChild(touch, 1);
    // The depth of 1000 keeps the panel above the field buttons, plates and portrait.
    wnd.addChild(panel, 1000, kDrillRulesPanelTag);
}

// ---- the globals

void yanwu_init() { Request(_MSG_ARENA, ARENASCRITP_YANWU_INFO).send(); }
void yanwu_showWnd(const styanwuInfo& summary) {
    if (auto* m = module()) m->showWnd(summary);
}
void yanwu_close_wnd() {
    if (auto* m = module()) m->closeWnd();
}

void yanwu::load() {
    LAYER_NAME_IN(ARENASCRITP_YANWU_INFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_PLAYERINFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_PLAYERINFO_END, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_ADD, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_DEL, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_SEIZE_POSITION, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_CHALLENGE, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_OPEN_VIEW, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_CLOSE_VIEW, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_GETAWARD, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_LATELYINFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_AWARDINFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_YANWU_SPEEDUP, _MSG_ARENA);
    // Without a current host the two entries are not registered; the rest of the load does not
    // depend on it.
    if (Host* host = Host::current()) {
        host->registerEntry("yanwu_init", [] { yanwu_init(); });
        host->registerEntry("yanwu_close_wnd", [] { yanwu_close_wnd(); });
    }
}

// Builds only the fixed parts. Field names hold a placeholder and the buttons have no handlers
// until showWnd fills them in, so a window from here is not usable alone.
std::shared_ptr<ZUWindow> yanwu::initControl() {
    auto wnd = ZUWindow::window();
    const ZUSize size = WIN_SIZE();
    wnd->setContentSize(size);
    wnd->setTag(kDrillSummaryWndTag);
    if (auto bg = NewImageNode("yanwu/new00862.png")) {
        bg->setContentSize(size);
        wnd->addChild(bg, 0, 2);
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldPlace& f = kFields[static_cast<size_t>(i)];
        auto b = newButton();
        // A missing picture leaves the button without a background, but it is still added, so its
        // tag can be found later.
        if (const std::string& picture = RES(f.button); !picture.empty()) b->setBackgroundImage(picture);
        b->setContentSize({SX(180), SY(80)});
        b->setAnchorPoint({0.5, 0.5});
        b->setPosition(SX(f.x), SY(f.y));
        wnd->addChild(b, 1, kFirstFieldButton + i);
        if (auto plate = NewImageNode("yanwu/new00854.png")) {
            plate->setAnchorPoint({0.5, 0.5});
            plate->setPosition(SX(f.x), SY(f.y - kPlateDrop + 10));
            wnd->addChild(plate, 2, kPlateOfField[static_cast<size_t>(i)]);
        }
        auto name = addLabel(*wnd, "label_text", 12, SX(f.x - kLabelLeft), SY(f.y - kPlateDrop), color_white,
                             kFirstFieldLabel + i);
        name->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    }
    if (auto title = NewImageNode("yanwu/new00855.png")) {
        title->setAnchorPoint({0.5, 1});
        title->setPosition(size.width / 2, size.height);
        wnd->addChild(title, 2, 7);
    }
    auto help = newButton();
    if (const std::string& picture = RES("img/new00264.png"); !picture.empty()) help->setBackgroundImage(picture);
    help->setContentSize({SX(30), SY(30)});
    help->setAnchorPoint({0.5, 0.5});
    help->setPosition(SX(25), size.height - SY(25));
    wnd->addChild(help, 3, kRulesButton);
    addLabel(*wnd, " ", 12, SX(200), SY(10), color_white, kBlankLabel)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    return wnd;
}

// Entries count by position, not by the grade they carry, and those after the fourth are ignored.
// The close button, portrait and head counts are added as new children, so the filling must run
// just once for each built window. A summary already open keeps its first figures.
void yanwu::showWnd(const styanwuInfo& summary) {
    // Tested before the window opens, so a short list leaves only the message and the indexing
    // below stays in range.
    if (summary.stYanWuFieldInfo.size() < kFieldCount) {
        showMessage(L("str21145"));
        return;
    }
    if (!m_screen.open<&yanwu::initControl, &yanwu::releaseControl>(Screen::How::Frameless)) return;
    auto wnd = m_screen.window();
    const ZUSize size = wnd->getContentSize();
    auto close = newButton();
    if (const std::string& picture = RES("img/new00123.png"); !picture.empty()) close->setBackgroundImage(picture);
    close->setContentSize({SX(30), SY(30)});
    close->setAnchorPoint({0.5, 0.5});
    close->setPosition(size.width - SX(20), size.height - SY(20));
    close->setTouchRectScale(3.0);
    close->luaSetSelectorOnClicked(on<&yanwu::closeWnd>());
    wnd->addChild(close, 1000, kCloseButtonTag);
    const Hero* hero = Hero::getSingleton();
    // No hero, or a profession outside 1 to 5, means no portrait node at all.
    if (const char* portrait = hero ? drillPortraitOf(hero->getProfessionID()) : nullptr)
        if (auto image = NewImageNode(portrait)) {
            image->setScale(kPortraitScale);
            image->setAnchorPoint({0.5, 0.5});
            const uint32_t own = summary.nType;
            // An own field of 0 or above 4 still gets the portrait node, but hidden. The test also
            // guards the index own - 1.
            if (own >= 1 && own <= kFieldCount) {
                const FieldPlace& f = kFields[own - 1];
                // The portrait stands 110 left of the button's centre: x 20 for fields 1 and 3, x
                // 240 for fields 2 and 4.
                image->setPosition(SX(f.x - 110), SY(f.y));
            } else {
                image->setIsVisible(false);
            }
            wnd->addChild(image, 5, kPortraitTag);
        }
    for (int i = 0; i < kFieldCount; ++i) {
        const auto& entry = summary.stYanWuFieldInfo[static_cast<size_t>(i)];
        auto label = at<ZULabel>(wnd, kFirstFieldLabel + i);
        if (!label) continue;
        // The argument runs from 1 to 4, so the name is never null here.
        label->setString(L(drillGradeName(static_cast<uint32_t>(i + 1))));
        // The first field has its own wording after the number; the other three share one.
        auto count = newLabel(std::to_string(entry.nNum) + L(i == 0 ? "str21086" : "str21081"), 12);
        count->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        count->setPosition(SX(50), 0);
        // As a child of the name label the count is placed relative to it and is found under paths
        // such as 50050-14-1.
        label->addChild(count, 0, kHeadCountTag);
    }
    for (int i = 0; i < kFieldCount; ++i)
        if (auto b = at<ZUButton>(wnd, kFirstFieldButton + i)) {
            b->setTag(kFirstFieldButton + i);
            b->luaSetSelectorOnClicked(on<&yanwu::chooseField>());
        }
    m_screen.bind<&yanwu::explain>(kRules);
}

// Passes the raw button tag on. The third button has tag 5, which leads to a request for grade 5 -
// 2 = 3.
void yanwu::chooseField(int tag) { yanwu_chosselev(tag); }

// Closing sends no request, unlike closing the field window.
void yanwu::closeWnd() { m_screen.close(); }

// The module holds no nodes besides its screen, so there is nothing to let go.
void yanwu::releaseControl() {}

void yanwu::explain() {
    if (auto wnd = m_screen.window()) addDrillRulesPanel(*wnd);
}
