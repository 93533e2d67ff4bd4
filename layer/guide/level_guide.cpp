#include "layer/guide/level_guide.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/guide/guide_windows.h"
#include "layer/guide/spree_guide.h"
#include "layer/quest/quest.h"

#include <algorithm>
#include <memory>

LAYER_MODULE(LevelFunGuide);

namespace {

namespace gw = guide_windows;

// Design sizes of window 5945.
constexpr double kWndW = 420, kWndH = 270;
constexpr double kPanelW = 400, kPanelH = 210;
constexpr double kBoxW = 390, kBoxH = 180;
constexpr double kCardW = 120, kCardH = 170;
constexpr int kDescribePerLine = 7;  // characters of a description line
constexpr int kCardButtonZ = 10;     // the button covers the card's contents

using stGuideByLev = LevelFunGuide::stGuideByLev;
using stLevelUpGuide = LevelFunGuide::stLevelUpGuide;

LevelFunGuide* module() { return layerModule<LevelFunGuide>(); }

// Where a card stands: its page (from 1) and its place on the page from the left (from 0), or
// centred when it is the last card and alone on its page.
struct CardPlace {
    int page = 1;
    int slot = 0;
};
constexpr int kCentredSlot = -1;

// The first n - n mod 3 entries three to a page; one more page holds a last entry alone, centred,
// or the last two side by side.
std::vector<CardPlace> cardPlaces(int n) {
    std::vector<CardPlace> out;
    const int full = n - n % kLevelGuideCardsPerPage;
    for (int i = 0; i < full; ++i) out.push_back({i / kLevelGuideCardsPerPage + 1, i % kLevelGuideCardsPerPage});
    const int nextPage = full / kLevelGuideCardsPerPage + 1;
    if (n % kLevelGuideCardsPerPage == 1) out.push_back({nextPage, kCentredSlot});
    for (int i = 0; n % kLevelGuideCardsPerPage == 2 && i < 2; ++i) out.push_back({nextPage, i});
    return out;
}

// The x of a card's left edge on its page.
double cardX(int slot) {
    if (slot == kCentredSlot) return (kBoxW - kCardW) / 2;
    const double gap = (kBoxW - kLevelGuideCardsPerPage * kCardW) / (kLevelGuideCardsPerPage + 1);
    return gap + slot * (kCardW + gap);
}

void onFunClicked(int tag) {
    // The window stays until the server's answer closes it.
    Request(_MSG_USER_GUID, GUID_OPEN_HELP_WINDOW).u16(static_cast<uint32_t>(tag)).send(false);
}

std::shared_ptr<ZUDragNode> createFunNode(const stGuideByLev& entry, int slot) {
    auto card = newPanel(slot == kCentredSlot ? 1 : slot + 1, kCardW, kCardH, ZUDragNode::EnumFrameTypeListNormal);
    auto button = ZUButton::button();
    button->setTag(entry.usFlag);
    button->setContentSize(card->getContentSize());
    button->luaSetSelectorOnClicked(onFunClicked);
    card->addChild(button, kCardButtonZ);  // first, so that the flag's path finds the button
    gw::addImage(*card, gw::functionImage(entry.nPhoto, ".png"), 1, kCardW / 2, 125);
    auto name = newLabel("-" + entry.szName + "-", 12);
    name->setTag(2);
    name->setAnchorPoint(ANCHOR_CENTER);
    name->setPosition(SX(kCardW / 2), SY(82));
    card->addChild(name);
    auto describe = ParsedNode::getParsedNode(getStringLine(entry.szDescribe, kDescribePerLine), 0, F(11));
    describe->setTag(3);
    describe->setAnchorPoint({0.5, 1});
    describe->setPosition(SX(kCardW / 2), SY(70));
    card->addChild(describe);
    card->setPosition(SX(cardX(slot)), SY((kBoxH - kCardH) / 2));
    return card;
}

// Fills the window afresh with the list.
void createWindowWithData(ZUWindow& wnd, const stLevelUpGuide& data) {
    wnd.removeAllChildrenWithCleanup(true);
    if (auto title = getRealUIResourcePath("img/new00093.png")) wnd.setTitleWithImage(title->getData());
    gw::addImage(wnd, "img/new00092.png", kLevelGuideTopImageTag, kWndW / 2, kWndH - 10, {0.5, 1});
    auto panel = newPanel(kLevelGuidePanelTag, kPanelW, kPanelH, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX((kWndW - kPanelW) / 2), SY(10));
    wnd.addChild(panel);

    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxW), SY(kBoxH));
    box->setTag(kLevelGuideBoxTag);
    box->setPageSize(box->getContentSize());
    box->setScrollVertical(false);  // it pages sideways
    box->setPosition(SX((kPanelW - kBoxW) / 2), SY(20));
    panel->addChild(box);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setTag(kLevelGuideHintTag);
    hint->setBoundPageScrollBox(box);
    hint->setAnchorPoint(ANCHOR_CENTER);
    hint->setPosition(SX(kPanelW / 2), SY(10));
    panel->addChild(hint);

    const std::vector<CardPlace> places = cardPlaces(static_cast<int>(data.guideByLev.size()));
    const int pageCount = places.empty() ? 0 : places.back().page;
    const std::vector<NodePtr> pages = gw::addPages(*box, pageCount);
    for (size_t i = 0; i < places.size(); ++i)
        pages[static_cast<size_t>(places[i].page - 1)]->addChild(createFunNode(data.guideByLev[i], places[i].slot));
}

std::shared_ptr<ZUWindow> newLevelGuideWindow(const stLevelUpGuide& data) {
    auto wnd = ZUWindow::window();
    wnd->setTag(kLevelGuideWndTag);
    wnd->setContentSize({SX(kWndW), SY(kWndH)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(SCREEN_CENTER());
    createWindowWithData(*wnd, data);
    return wnd;
}

}  // namespace

void LevelFunGuide::load() {}

LevelFunGuide::stGuideByLev LevelFunGuide::stGuideByLev::initWithStream(ZUDataTransStream& s) {
    stGuideByLev r;
    r.usFlag = static_cast<uint16_t>(s.readShort());
    r.szName = s.readText();
    r.nPhoto = s.readInt();
    readAbsentText(s, r.szDescribe);  // the body may end before the last entry's text: empty
    return r;
}

std::optional<LevelFunGuide::stLevelUpGuide> LevelFunGuide::stLevelUpGuide::initWithStream(ZUDataTransStream& s) {
    const uint32_t amount = s.readShort();
    if (s.isShort()) return std::nullopt;
    stLevelUpGuide r;
    readRecords(s, std::min<uint32_t>(amount, kLevelGuideMaxEntries), r.guideByLev);
    return r;
}

void LevelFunGuide_ProcessorLevelUpGuideMsg(ZUDataTransStream& stream) {
    LevelFunGuide* m = module();
    if (!m) return;
    // The whole list is read before anything is shown, so a cut-short reply builds no half window.
    const std::optional<stLevelUpGuide> data = stLevelUpGuide::initWithStream(stream);
    if (!data) return;
    if (auto open = m->m_screen.window()) {
        createWindowWithData(*open, *data);
        return;
    }
    if (!getCurentSceneNavigationController()) return;
    m->m_screen.open<&newLevelGuideWindow>(Screen::How::Push, *data);
}

void LevelFunGuide_ProcessorLevelUpOpenWndMsg(ZUDataTransStream& stream) {
    LevelFunGuide* m = module();
    if (!m) return;
    m->m_screen.close();
    const uint32_t index = stream.readShort();
    stream.readInt();  // nData1 and nData2 carry nothing the client reads
    stream.readInt();
    if (index == USERGUIDLEV_TASK_BRANCH) createTaskWnd();
}
