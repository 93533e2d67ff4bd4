/*
 * Turns the server's help replies into a two-panel window and the player's presses into new
 * requests. processMSG_HELP_MANUAL is the hub: it reads a topic list or a detail, stores it in the
 * module and has the panel redrawn from what is stored, so the drawing methods never touch the
 * stream. A topic press or the detail button sends a request, and its answer comes back through
 * the same handler. Topics, detail and panel sizes are shared through the module and cleared on
 * closing; without the window or the sizes, the drawing methods do nothing.
 */
#include "layer/guide/help_library.h"

#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_windows.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

LAYER_MODULE(HelpSystem);

namespace {

namespace gw = guide_windows;

HelpSystem* module() { return layerModule<HelpSystem>(); }

// Design sizes: the window covers the design space; the panels stand 10 units from its bottom
// and outer side edges.
constexpr double kWndW = 480, kWndH = 320;
constexpr double kEdge = 10;
// The widths come to 187.2 and 268.8 units; with both edges of 10 they fill 476 of the 480, which
// leaves a gap of 4 between the panels.
constexpr double kTopicShare = 0.39, kDetailShare = 0.56, kHeightShare = 0.8;
constexpr double kRowH = 30;
constexpr const char* kDetailButtonText = "str8013";

// Below the window: the topic panel and the detail panel.
constexpr TagPath kTopicPanel{"800201"};
constexpr TagPath kDetailPanel{"800202"};

HelpSystem::Title readTitle(ZUDataTransStream& s) {
    HelpSystem::Title t;
    t.titleId = s.readInt();
    readAbsentText(s, t.titleName);  // the body may end before the last topic's name: empty
    return t;
}

// The records of a topic list reply (whole records only); nothing when its count is cut off.
std::optional<std::vector<HelpSystem::Title>> readTitleList(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    // A missing count differs from a count of 0, which is valid and opens the library with no
    // topics.
    if (s.isShort()) return std::nullopt;
    std::vector<HelpSystem::Title> records;
    readRecords(s, count, records, readTitle);
    return records;
}

// A topic detail; nothing when even its topic id is cut off. Absent strings read as empty texts.
std::optional<HelpSystem::TitleDetail> readTitleDetail(ZUDataTransStream& s) {
    HelpSystem::TitleDetail d;
    d.titleId = s.readInt();
    if (s.isShort()) return std::nullopt;
    d.titleName = s.readText();
    d.detail = s.readText();
    return d;
}

std::shared_ptr<ZUButton> topicButton(const HelpSystem::Title& title, int place, double width) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    // The place is the topic's position in the whole list, not in its row; titleButtonAction turns
    // it back into an index.
    button->setTag(place);
    button->setTitle(title.titleName);
    button->setTitleColor(Button_Normal_Color);
    button->setContentSize({SX(width), SY(kRowH - 4)});
    button->luaSetSelectorOnClicked(on<&HelpSystem::titleButtonAction>());
    return button;
}

}  // namespace

void HelpSystem::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] { processMSG_HELP_MANUAL(); }, _MSG_HELP_MANUAL);
}

void sendOpenHelpSystemMsg() { Request(_MSG_HELP_MANUAL, HELP_OPEN_DATA_LIBRARY).send(false); }

void sendQueryHelpDetail_HelpSystem(uint32_t titleId) {
    // The true raises the waiting indicator, which the detail branch of processMSG_HELP_MANUAL
    // takes down again.
    Request(_MSG_HELP_MANUAL, HELP_CLICK_DATA_LIBRARY).u32(titleId).send(true);
}

void sendQueryHelpAllDetail_HelpSystem(uint32_t titleId) {
    Request(_MSG_HELP_MANUAL, HELP_DETAILS_DATA_LIBRARY).u32(titleId).send(true);
}

void onClickClose_HelpSystem() {
    if (auto* m = module()) m->releaseControl();
}

// Without the geometry, showTitleList and showDetailContent return at once. A detail that arrives
// after this is stored all the same and shows at the next opening.
void HelpSystem::releaseControl() {
    m_titleList.clear();
    m_geometry.reset();
    m_currentTitleDetail.reset();
}

void processMSG_HELP_MANUAL() {
    auto* m = module();
    ZUDataTransStream* s = RECV();
    if (!m || !s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;  // no body
    switch (sub) {
        case HELP_OPEN_DATA_LIBRARY: {
            // The whole list is read first: a cut-short reply never leaves a half-built window.
            const auto records = readTitleList(*s);
            if (!records) return;
            m->open_HelpSystem();
            m->processTitleListData(std::move(*records));
            // Needed besides the drawing in open_HelpSystem: that one runs before the new records
            // join, and not at all when the window already stands.
            m->showTitleList();
            return;
        }
        case HELP_CLICK_DATA_LIBRARY:
        case HELP_DETAILS_DATA_LIBRARY: {
            const auto detail = readTitleDetail(*s);
            // Runs before the check, so that a cut-off detail also takes the indicator down
            // instead of leaving it up.
            CLOSE_WAIT();
            if (!detail) return;
            m->m_currentTitleDetail = *detail;
            m->showDetailContent();
            return;
        }
        case HELP_FIGHT_GUIDE:
            // The sub-action is already consumed, so the stream is handed on at the start of the
            // fight guide's own body.
            BattleStrengthen_process(s);
            BattleStrengthen_show();
            return;
        default:
            subActionNotHandled();
            return;
    }
}

std::shared_ptr<ZUWindow> HelpSystem::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kHelpLibraryTag);
    wnd->setContentSize({SX(kWndW), SY(kWndH)});
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto title = getRealUIResourcePath("img/titile18.png")) wnd->setTitleWithImage(title->getData());
    return wnd;
}

void HelpSystem::open_HelpSystem() {
    // The open window stays as it is.
    if (!m_screen.open<&HelpSystem::initControl, &HelpSystem::releaseControl>(Screen::How::Push)) return;
    auto wnd = m_screen.window();

    m_geometry = Geometry{kWndW * kTopicShare, kWndW * kDetailShare, kWndH * kHeightShare};
    constexpr int kFrame = ZUDragNode::EnumFrameTypeRound;
    auto topics = newPanel(kHelpTopicPanelTag, m_geometry->topicW, m_geometry->height, kFrame);
    topics->setPosition(SX(kEdge), SY(kEdge));
    wnd->addChild(topics);
    auto details = newPanel(kHelpDetailPanelTag, m_geometry->detailW, m_geometry->height, kFrame);
    details->setPosition(SX(kWndW - kEdge - m_geometry->detailW), SY(kEdge));
    wnd->addChild(details);
    showTitleList();
    showDetailContent();
    // The library guide's last step points at the library entry: it ends here.
    showGuideStep(GUIDE_TYPE_LIBRARY, -1);
}

void HelpSystem::processTitleListData(std::vector<Title> records) {
    // Taken before the reply's records join, since afterwards the size no longer tells the held
    // topics from the new ones. Holding 7, 8, 9 and receiving 9, 10, 7 leaves 7, 8, 9, 10.
    const size_t before = m_titleList.size();
    m_titleList.part(std::move(records));
    m_titleList.keepEarlier(before);
}

bool HelpSystem::isAdd(uint32_t titleId) { return !m_titleList.holds(titleId); }

void HelpSystem::showTitleList() {
    NodePtr panel = m_screen.at(kTopicPanel);
    if (!panel || !m_geometry) return;
    // Each call rebuilds the list from all topics held, so a second reply does not add a second
    // list box.
    panel->removeAllChildrenWithCleanup(true);
    const double listW = m_geometry->topicW * 0.9, listH = m_geometry->height * 0.9;
    auto list = ZUListBox::boxWithWidthHeight(SX(listW), SY(listH));
    list->setTag(kHelpTopicListTag);
    list->setPosition(SX((m_geometry->topicW - listW) / 2), SY((m_geometry->height - listH) / 2));
    panel->addChild(list);
    const std::vector<Title>& titles = m_titleList.records();
    // Two topics a row: with five, i takes 0, 2 and 4, and the min keeps the last row at one
    // button.
    for (size_t i = 0; i < titles.size(); i += 2) {
        auto row = ZUNode::node();
        row->setContentSize({SX(listW), SY(kRowH)});
        for (size_t k = i; k < std::min(i + 2, titles.size()); ++k) {
            // With listW at 168.48 a button is 80.24 wide and stands at 2 or 86.24, so 2 units
            // stay free at both ends and 4 between.
            auto button = topicButton(titles[k], static_cast<int>(k) + 1, listW / 2 - 4);
            button->setPosition(SX(k == i ? 2 : listW / 2 + 2), SY(2));
            row->addChild(button);
        }
        list->addItem(row);
    }
}

void HelpSystem::showDetailContent() {
    NodePtr panel = m_screen.at(kDetailPanel);
    if (!panel || !m_geometry) return;
    panel->removeAllChildrenWithCleanup(true);
    if (!m_currentTitleDetail) return;
    const TitleDetail& d = *m_currentTitleDetail;
    const double w = m_geometry->detailW, h = m_geometry->height;
    auto title = newLabel(d.titleName, 14);
    title->setTag(kHelpTitleTag);
    title->setAnchorPoint(ANCHOR_CENTER);
    title->setPosition(SX(w / 2), SY(h - 18));
    panel->addChild(title);
    if (d.titleId != 0) {
        auto more = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        more->setTag(kHelpDetailButtonTag);
        more->setContentSize(SmallButton_Size);
        more->setTitle(L(kDetailButtonText));
        more->setTitleColor(Button_Normal_Color);
        // The anchor is the middle of the right edge, so the button ends 6 units from the panel's
        // side whatever its width.
        more->setAnchorPoint({1, 0.5});
        more->setPosition(SX(w - 6), SY(h - 18));
        more->luaSetSelectorOnClicked(on<&HelpSystem::showAllDetailAction>());
        panel->addChild(more);
    }
    gw::addImage(*panel, "img/img0015.png", kHelpDividerTag, w / 2, h - 34);
    auto text = ZUTextBox::boxWithWidthHeight(SX(w * 0.9), SY(h * 0.74));
    text->setTag(kHelpTextTag);
    text->setParserDelegate(TextParser::getSingleton());
    text->setText(d.detail);
    text->setPosition(SX(w * 0.05), SY(6));
    panel->addChild(text);
}

void HelpSystem::titleButtonAction(int tag) {
    // Checked first because tag - 1 indexes the list: a tag of 0 would wrap to a huge index, and
    // one past the size would read beyond the records.
    if (tag < 1 || static_cast<size_t>(tag) > m_titleList.size()) return;
    sendQueryHelpDetail_HelpSystem(m_titleList[static_cast<size_t>(tag) - 1].titleId);
}

void HelpSystem::showAllDetailAction() {
    // Mirrors the condition for building the button, and keeps the dereference below from touching
    // an empty optional.
    if (!m_currentTitleDetail || m_currentTitleDetail->titleId == 0) return;
    sendQueryHelpAllDetail_HelpSystem(m_currentTitleDetail->titleId);
}
