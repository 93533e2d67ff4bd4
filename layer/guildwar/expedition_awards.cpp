// The expedition's explanation and award window 4420 (module `SocietyExpedition3`), one of three
// forms: the explanation, the six award slots of the first boss row, or the award pairs of boss
// rows 2 to 5 in a list. There is one window 4420 at a time.
//
// Window 4420 (360 x 260): 2 the red frame panel holding 3 the title band, 4 the title, 5 the
// content and 19 the close button. The explanation and six-slot form: 1 the explanation (in 2);
// in 5: 6 the boss line, 21 to 26 the item slots with their names 31 to 36. The list form: in 5,
// 6 the boss line and 1 the list of pair rows (2 and 4 the items, 3 and 5 their names). An item
// button that shows a picture is tagged 800 + the item's place in the list on show and shows the
// item's tip.
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/expedition.h"
#include "layer/guildwar/guildwar.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The content's own tags count from its parent: 1 is both the explanation in the panel and the
// pair list in the content, which does not clash because lookups go by path.
constexpr int kWndTag = 4420;
constexpr int kFrameTag = 2, kBandTag = 3, kTitleTag = 4, kContentTag = 5, kCloseTag = 19, kExplainTag = 1,
              kBossLineTag = 6, kListTag = 1, kTipBase = 800;
// These paths spell the tags above from the window downwards, so a changed tag or a moved child
// needs its path changed with it, or the lookup finds nothing.
constexpr TagPath kTitle{"2-4"}, kClose{"2-19"}, kContent{"2-5"}, kExplain{"2-1"}, kBossLine{"2-5-6"},
    kAwardList{"2-5-1"};

// The fixed awards of boss rows 1 to 5 (item type ids are unsigned).
std::vector<uint32_t> run(uint32_t first, uint32_t last) {
    // Both ends are included: 3903001101 to 3903001106 gives six ids. The last id must stay below
    // the largest uint32_t, or the loop would never end.
    std::vector<uint32_t> v;
    for (uint32_t id = first; id <= last; ++id) v.push_back(id);
    return v;
}
// The parts keep their order and nothing is sorted or merged, since an item's place in the result
// decides its slot or pair and its tip tag.
std::vector<uint32_t> joined(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
// Index 0 is boss row 1. The lists hold 6, 12, 18, 6 and 6 ids. Keep these lengths even, because
// the pair list shows items two by two and would leave out a last single one.
const std::array<std::vector<uint32_t>, 5>& awardTable() {
    static const std::array<std::vector<uint32_t>, 5> table{
        run(3903001101u, 3903001106u),
        joined({run(3903001107u, 3903001112u), run(3903001101u, 3903001106u)}),
        joined({run(3903001113u, 3903001118u), run(3903001107u, 3903001112u), run(3903001101u, 3903001106u)}),
        run(396171019u, 396171024u),
        run(396171025u, 396171030u),
    };
    return table;
}

// Width and height are given unscaled and scaled here, so callers must not pass them through SX or
// SY first.
std::shared_ptr<ZUTextBox> richBox(double w, double h) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setParserDelegate(TextParser::getSingleton());
    box->setInputEnabled(false);
    box->setFontSize(12);
    return box;
}

// The button comes without tag, place or handler; the builders set the first two, and showItem
// later adds picture, tip tag and handler. A background that does not resolve is left unset.
std::shared_ptr<ZUButton> slotButton() {
    auto b = ZUButton::button();
    b->setContentSize({SX(46), SY(46)});
    if (const std::string& bg = RES("img/new00002.png"); !bg.empty()) b->setBackgroundImage(bg);
    if (const std::string& pressed = RES("img/new00003.png"); !pressed.empty()) b->setSelectedImage(pressed);
    return b;
}

// An award press picks the id list into m_awardData, opens one of the forms through push and fills
// it by tag path. The item buttons carry places in that same list, so a tip press needs nothing
// but the button's tag. The explanation uses the six-slot form with its content hidden and leaves
// the id list alone.
class SocietyExpedition3 : public Module {
public:
    void load() override {
        // The entry calls the free function, which looks the module up at the time of the call, so
        // no module pointer is held by the host.
        if (Host* host = Host::current())
            host->registerEntry("SocietyExpedition_onClickExplainBtn", [] { SocietyExpedition_onClickExplainBtn(); });
    }

    void onClickExplainBtn();
    void onClickAwardBtn(int tag);
    void onCloseBtnClick() { m_wnd.close(); }
    void onShowTipBtnClick(int tag) {
        // Places count from 1: tag 818 gives place 18 and reads index 17. The checks turn away a
        // press when no list is held or the place lies outside it.
        const int pos = tag - kTipBase;
        if (m_awardData && pos >= 1 && static_cast<size_t>(pos) <= m_awardData->size())
            showTip((*m_awardData)[static_cast<size_t>(pos - 1)]);
    }

private:
    std::shared_ptr<ZUWindow> frame() const;
    std::shared_ptr<ZUWindow> initControl3() const;
    std::shared_ptr<ZUWindow> initControl10() const;
    NodePtr initControl11() const;
    // Opens the window Build makes, with its close button bound.
    template <auto Build>
    bool push();
    void showSlots(const stShowMSItem* boss);
    void showAwardWnd(const stShowMSItem& boss);
    // The item's picture on the button, tagged for its tip: false when no picture resolves.
    bool showItem(ZUButton& button, const ItemInfoRecord& item, size_t pos) const;

    Screen m_wnd{kWndTag};
    // Item ids of the last award press, empty before the first one and after a press on a row
    // without awards. Closing the window does not clear it.
    std::optional<std::vector<uint32_t>> m_awardData;
};

// May be null, so both free functions at the end of the file test it before the call.
SocietyExpedition3* module() { return layerModule<SocietyExpedition3>(); }

// Builds what both forms share. The content starts at 10 and is 215 high, so it ends at 225, where
// the title band begins. Title and boss line stay empty here and are filled after the window has
// opened.
std::shared_ptr<ZUWindow> SocietyExpedition3::frame() const {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWndTag);
    wnd->setContentSize({SX(360), SY(260)});
    wnd->setPosition(SX(60), SY(30));
    auto panel = newPanel(kFrameTag, 360, 260, ZUDragNode::EnumFrameTyperedwindowstip);
    wnd->addChild(panel, 0, kFrameTag);
    addImageAt(*panel, "kernal/redtop.png", kBandTag, {0, 225}, {360, 35});
    auto title = addLabel(*panel, "", 13, 180, 242, std::nullopt, kTitleTag);
    title->setAnchorPoint({0.5, 0.5});
    auto content = ZUNode::node();
    content->setContentSize({SX(340), SY(215)});
    content->setPosition(SX(10), SY(10));
    panel->addChild(content, 0, kContentTag);
    // Both forms with content carry the boss line above it.
    auto line = richBox(300, 40);
    line->setPosition(SX(20), SY(170));
    content->addChild(line, 0, kBossLineTag);
    auto close = ZUButton::button();
    if (const std::string& img = RES("img/new00123.png"); !img.empty()) close->setBackgroundImage(img);
    close->setTouchRectScale(4);
    close->setPosition(SX(345), SY(245));
    // Order 1 puts the button above its siblings, which are added with order 0.
    panel->addChild(close, 1, kCloseTag);
    return wnd;
}

// The explanation hangs on the panel and the slots on the content, so hiding one of the two turns
// this form into the other.
std::shared_ptr<ZUWindow> SocietyExpedition3::initControl3() const {
    auto wnd = frame();
    NodePtr panel = wnd->getChildByTag(kFrameTag);
    NodePtr content = panel->getChildByTag(kContentTag);
    for (int k = 1; k <= 6; ++k) {
        const int col = (k - 1) % 2, line = (k - 1) / 2;
        auto b = slotButton();
        b->setPosition(SX(20 + 170 * col), SY(120 - 55 * line));
        content->addChild(b, 0, 20 + k);
        addLabel(*content, "", 12, 75 + 170 * col, 143 - 55 * line, std::nullopt, 30 + k);
    }
    auto explain = richBox(330, 210);
    explain->setPosition(SX(15), SY(10));
    panel->addChild(explain, 0, kExplainTag);
    return wnd;
}

std::shared_ptr<ZUWindow> SocietyExpedition3::initControl10() const {
    auto wnd = frame();
    NodePtr content = wnd->getChildByTag(kFrameTag)->getChildByTag(kContentTag);
    // The list is 165 high from the content's bottom, which leaves the boss line, placed at 170,
    // free above it.
    auto list = ZUListBox::boxWithWidthHeight(SX(300), SY(165));
    list->setPosition(SX(20), SY(0));
    content->addChild(list, 0, kListTag);
    return wnd;
}

// One row for two items. The left item gets button tag 2 and name tag 3, the right one 4 and 5;
// showAwardWnd relies on these numbers.
NodePtr SocietyExpedition3::initControl11() const {
    auto row = newPanel(1, 300, 62, ZUDragNode::EnumFrameTypeNone);
    for (int k : {0, 1}) {
        auto b = slotButton();
        b->setPosition(SX(10 + 150 * k), SY(8));
        row->addChild(b, 0, 2 + 2 * k);
        addLabel(*row, "", 12, 62 + 150 * k, 31, std::nullopt, 3 + 2 * k);
    }
    return row;
}

template <auto Build>
bool SocietyExpedition3::push() {
    // The window must be open before the close button can be reached by its path.
    if (!m_wnd.open<Build>(Screen::How::Frameless)) return false;
    if (auto close = m_wnd.at<ZUButton>(kClose)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&SocietyExpedition3::onCloseBtnClick>());
    }
    return true;
}

void SocietyExpedition3::onClickExplainBtn() {
    if (!push<&SocietyExpedition3::initControl3>()) return;
    // Hides the empty slots and the boss line, which this form does not fill.
    if (NodePtr content = m_wnd.at(kContent)) content->setIsVisible(false);
    setLabel(m_wnd.at(kTitle), L("str0517"), color_yellow);
    if (auto box = m_wnd.at<ZUTextBox>(kExplain)) {
        std::string t;
        // The texts are joined in this order without separators, so any line breaks must come from
        // the texts themselves.
        for (const char* key : {"str3499", "str3500", "str3501", "str3502", "str3503", "str3504", "str3505", "str3506",
                                "str3515"})
            t += L(key);
        box->setText(t);
    }
}

bool SocietyExpedition3::showItem(ZUButton& button, const ItemInfoRecord& item, size_t pos) const {
    std::string face = RES("item/" + std::to_string(item.icon) + ".jpg");
    if (face.empty()) face = RES("img/ItemTemp.png");
    if (face.empty()) return false;
    button.setTitleImage(face);
    // The new tag replaces the one the builder gave: slot 6 changes from 26 to 806. Callers must
    // therefore find the button by its old tag before this call.
    button.setTag(kTipBase + static_cast<int>(pos));
    button.luaSetSelectorOnClicked(on<&SocietyExpedition3::onShowTipBtnClick>());
    return true;
}

void SocietyExpedition3::onClickAwardBtn(int tag) {
    // Leaving before the list is replaced keeps the ids behind the buttons of a standing window
    // unchanged.
    if (m_wnd.blocked()) return;
    // Row buttons are tagged from 10001, so tag 10003 is row 3.
    const long index = long{tag} - 10000;
    const stShowMSItem* boss = nullptr;
    if (SocietyExpedition_hasBossList()) {
        // Cleared first, so a row outside 1 to 5 does not leave the ids of an earlier press
        // behind.
        m_awardData.reset();
        if (index >= 1 && index <= 5) m_awardData = awardTable()[static_cast<size_t>(index - 1)];
        if (index >= 1) boss = SocietyExpedition_bossAt(static_cast<size_t>(index));
    }
    if (!SocietyExpedition_hasBossList() || index < 1 || index > 5) return;
    // Row 1 opens even without its boss and then leaves the boss line empty; rows 2 to 5 need the
    // boss and open nothing when it is null.
    if (index == 1) showSlots(boss);
    else if (boss) showAwardWnd(*boss);
}

// Expects m_awardData to be set, as onClickAwardBtn does for row 1 just before the call.
void SocietyExpedition3::showSlots(const stShowMSItem* boss) {
    if (!push<&SocietyExpedition3::initControl3>()) return;
    if (NodePtr explain = m_wnd.at(kExplain)) explain->setIsVisible(false);
    setLabel(m_wnd.at(kTitle), L("str3226"), color_yellow);
    // The grade is the last decimal digit of the type: 13 gives 3, which puts "*8" before the
    // name.
    if (boss)
        if (auto line = m_wnd.at<ZUTextBox>(kBossLine))
            line->setText(SocietyExpedition_setColour(boss->dwBossType % 10) + boss->szBossName + L("str3507"));
    NodePtr content = m_wnd.at(kContent);
    const TableParser* table = TableParser::getSingleton();
    if (!content || !table) return;
    for (size_t i = 1; i <= 6 && i <= m_awardData->size(); ++i) {
        const ItemInfoRecord* item = table->getItemInfoByKey((*m_awardData)[i - 1]);
        // An unknown item leaves its slot blank; the later items stay in their own slots.
        if (!item) continue;
        const int k = static_cast<int>(i);
        if (auto b = find<ZUButton>(content, 20 + k)) showItem(*b, *item, i);
        setLabel(content, 30 + k, L(item->name));
    }
}

// Reads m_awardData without a test, so it too may be called only after the list has been chosen.
void SocietyExpedition3::showAwardWnd(const stShowMSItem& boss) {
    if (!push<&SocietyExpedition3::initControl10>()) return;
    setLabel(m_wnd.at(kTitle), L("str3226"), color_yellow);
    if (auto line = m_wnd.at<ZUTextBox>(kBossLine))
        line->setText(SocietyExpedition_setColour(boss.dwBossType % 10) + boss.szBossName +
                      L(boss.dwBossType % 10 == 3 ? "str3529" : "str3516"));
    auto list = m_wnd.at<ZUListBox>(kAwardList);
    const TableParser* table = TableParser::getSingleton();
    if (!list || !table) return;
    const std::vector<uint32_t>& items = *m_awardData;
    // Pair j takes indices 2j - 2 and 2j - 1: pair 1 reads 0 and 1, pair 9 of an 18-item list
    // reads 16 and 17.
    for (size_t j = 1; 2 * j <= items.size(); ++j) {
        const ItemInfoRecord* left = table->getItemInfoByKey(items[2 * j - 2]);
        const ItemInfoRecord* right = table->getItemInfoByKey(items[2 * j - 1]);
        // One unknown item drops the whole pair. The tip places come from j and not from the row
        // number, so the rows after a dropped pair still show the right tips.
        if (!left || !right) continue;
        NodePtr row = initControl11();
        if (auto b = find<ZUButton>(row, 2)) showItem(*b, *left, 2 * j - 1);
        setLabel(row, 3, L(left->name));
        if (auto b = find<ZUButton>(row, 4)) showItem(*b, *right, 2 * j);
        setLabel(row, 5, L(right->name));
        list->addItem(row);
    }
}

}  // namespace

void SocietyExpedition_onClickExplainBtn() {
    if (auto* m = module()) m->onClickExplainBtn();
}
void SocietyExpedition_onClickAwardBtn(int tag) {
    if (auto* m = module()) m->onClickAwardBtn(tag);
}

LAYER_MODULE(SocietyExpedition3);
