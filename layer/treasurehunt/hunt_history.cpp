/*
 * Takes the two kinds of hunt news from the server and shows them as a history box and as a
 * two-line ticker on the hunt page. History parts gather in one list until an empty part arrives,
 * which opens the box. Ticker entries wait in a queue that a timer drains into the list one line
 * at a time. Both lists live in the module, not in the widgets, so releaseHistory has to empty
 * them when the hub closes.
 */
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/treasurehunt/hunt.h"

namespace {

constexpr int kHistoryBoxTag = 555, kTickerTag = 350;
constexpr uint32_t kTickerCap = 25;
constexpr double kTickerSeconds = 2, kLineHeight = 14;
constexpr TagPath kHuntWnd{"11002"};

// "str30179" with the finder and the find, in a marked-up line that takes no touches.
NodePtr newsLine(const stWorldEntry& e, double width) {
    auto line = ZUTextBox::boxWithWidthHeight(AUTO_W(width), AUTO_H(kLineHeight));
    line->setParserDelegate(TextParser::getSingleton());
    line->setText(formatTextKey("str30179", e.szName, e.szItemName));
    line->setInputEnabled(false);
    return line;
}

// A part of the history or of the ticker: the count and its entries, or none when cut.
std::optional<std::vector<stWorldEntry>> readWorldInfo(ZUDataTransStream& s) {
    const uint32_t n = s.readShort();
    // The count must be known to be whole before it sets how many records are read.
    if (s.isShort()) return std::nullopt;
    std::vector<stWorldEntry> out;
    readRecords(s, n, out);
    if (s.isShort()) return std::nullopt;
    return out;
}

}  // namespace

stWorldEntry stWorldEntry::initWithStream(ZUDataTransStream& s) {
    stWorldEntry e;
    readAbsentText(s, e.szName);
    readAbsentText(s, e.szItemName);
    return e;
}

void TreasureHunt1::recvMsg(ZUDataTransStream& s, uint32_t sub) {
    if (auto* m = layerModule<TreasureHunt1Module>()) m->recvMsg(s, sub);
    else CLOSE_WAIT();
}

void TreasureHunt1Module::onClikcHistoryBtn() {
    // Without this the new answer's parts would be appended to the entries of the press before.
    m_worldInfo.clear();
    Request(_MSG_COPYAWARD, EVENTAWARD_TREASURE_WORLD_MSG).send();
}

void TreasureHunt1Module::recvMsg(ZUDataTransStream& s, uint32_t sub) {
    CLOSE_WAIT();
    if (sub != EVENTAWARD_TREASURE_WORLD_MSG && sub != EVENTAWARD_TREASURE_WORLD_TIP) return;
    std::optional<std::vector<stWorldEntry>> part = readWorldInfo(s);
    if (!part) return;
    if (sub == EVENTAWARD_TREASURE_WORLD_MSG) {
        // The closing part has no entries: the gathered history shows then.
        if (part->empty()) showHistory();
        m_worldInfo.insert(m_worldInfo.end(), part->begin(), part->end());
        return;
    }
    // A part is taken whole or dropped whole: with 20 entries waiting, 5 more are queued and 6
    // more are discarded.
    if (m_scrollInfo.size() + part->size() > kTickerCap) return;
    m_scrollInfo.insert(m_scrollInfo.end(), part->begin(), part->end());
    showWorldMsg();
}

void TreasureHunt1Module::showHistory() {
    NodePtr wnd = uiFind(kHuntWnd);
    // A box that already stands is kept, so a second closing part doesn't stack another over it.
    if (!wnd || wnd->getChildByTag(kHistoryBoxTag) || m_worldInfo.empty()) return;
    auto box = TipWindow::newWindow();
    box->setContentSize(AUTO_SIZE(320, 270));
    auto panel = newPanel(1, 300, 260, ZUDragNode::EnumFrameTypeLine);
    panel->setPosition(AUTO_POS(10, 5));
    auto list = ZUListBox::boxWithWidthHeight(AUTO_W(290), AUTO_H(250));
    list->setPosition(AUTO_POS(5, 5));
    // Walks backwards, so the entry received last stands at the top.
    for (auto e = m_worldInfo.rbegin(); e != m_worldInfo.rend(); ++e) list->addItem(newsLine(*e, 290));
    panel->addChild(list, 0, 2);
    box->addChild(panel, 0, 1);
    wnd->addChild(box, 20, kHistoryBoxTag);
}

void TreasureHunt1Module::showWorldMsg() {
    NodePtr root = getHuntPage();
    auto list = root ? find<ZUListBox>(root, kTickerTag) : nullptr;
    // With no page the entries stay queued, and a later ticker part received with the page up
    // starts them.
    if (!list) return;
    after<&TreasureHunt1Module::delayTimeShow>(m_scrollTimer, kTickerSeconds);
    // The first two lines appear at once; the rest wait for the timer.
    while (list->itemCount() < 2 && !m_scrollInfo.empty()) {
        list->addItem(newsLine(m_scrollInfo.front(), 270));
        m_scrollInfo.pop_front();
    }
}

void TreasureHunt1Module::delayTimeShow() {
    m_scrollTimer.cancel();
    NodePtr root = getHuntPage();
    auto list = root ? find<ZUListBox>(root, kTickerTag) : nullptr;
    if (!list) return;
    // The tick after the last queued line clears the ticker and sets no further timer;
    // showWorldMsg starts it again.
    if (m_scrollInfo.empty()) {
        list->removeAllItems();
        return;
    }
    list->addItem(newsLine(m_scrollInfo.front(), 270));
    m_scrollInfo.pop_front();
    // Keeps the newest two lines in view: 5 lines scroll by (5 - 2) * 14 = 42.
    if (const int lines = list->itemCount(); lines > 2) list->setOffset({0, AUTO_H((lines - 2) * kLineHeight)});
    after<&TreasureHunt1Module::delayTimeShow>(m_scrollTimer, kTickerSeconds);
}

void TreasureHunt1Module::releaseHistory() {
    m_worldInfo.clear();
    m_scrollInfo.clear();
}
