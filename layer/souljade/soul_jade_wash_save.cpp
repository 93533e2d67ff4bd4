/*
 * Shows one jade's current and freshly washed attributes side by side and turns the player's taps
 * into item-soul requests. Each fill runs through refreshsouljade6, which takes the jade's id, the
 * lock flags and the lines, then picks one of two states. With no new lines the locks can be
 * toggled and a wash started; with new lines the locks are fixed and the result is saved or washed
 * again. The senders use the id and flags left by the last fill, so a record has to be shown
 * first. They redraw nothing themselves: the window changes with the next record.
 */
#include "layer/souljade/soul_jade_wash_save.h"

#include "host/game/bag.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/souljade/soul_jade_parts.h"
#include "layer/souljade/soul_jade_replies.h"

#include <utility>

LAYER_MODULE(SoulJade6);

namespace {

// May be null; the free functions below test for that before they touch the module.
SoulJade6* module() { return layerModule<SoulJade6>(); }

constexpr int kBackdropTag = 18, kPanelTag = 1, kHolderTag = 3, kCloseTag = 6, kHintTag = 15;
constexpr int kBtnLeft = 16, kBtnMiddle = 17, kBtnRight = 19, kCountTag = 1325;
constexpr ZUColor kDim{0, 0, 0, 180};

constexpr TagPath kBackdrop{"18"};
constexpr TagPath kPanel{"18-1"};
constexpr TagPath kHolder = kPanel.then(kHolderTag);
constexpr TagPath kClose = kPanel.then(kCloseTag);
constexpr TagPath kHint = kPanel.then(kHintTag);
constexpr TagPath kCount = kPanel.then(kCountTag);
constexpr TagPath kCurrentHeading{"18-1-29"};
constexpr TagPath kNewHeading{"18-1-30"};
// The label of box `box` (current 7-10 holding labels 20-23, new 11-14 holding 24-27), a path
// from the window: look it up through the Screen, not below the panel.
constexpr TagPath boxLabel(int box, int label) { return kPanel.then({box, label}); }

// Comes without title or handler: each fill sets both, since what the left and middle buttons do
// depends on whether a result is waiting.
std::shared_ptr<ZUButton> actionButton(ZUNode& panel, int tag, double x) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setContentSize({SX(70), SY(25)});
    b->setPosition(SX(x), SY(8));
    panel.addChild(b, 1, tag);
    return b;
}

}  // namespace

void souljade6_open(const tMsg_Info1& record) {
    if (auto* m = module()) m->souljade6_open(&record, 1);
}

void souljade6_close_wnd() {
    if (auto* m = module()) m->m_screen.close();
}

// A flag of 1 is a free row and 0 a locked one. Without a module the answer is four free rows.
LockFlags soul6_send_mark() {
    auto* m = module();
    return m ? m->m_flags : LockFlags{1, 1, 1, 1};
}

// Builds the fixed parts only. The activate buttons are added right after the open, and the lock
// markers are made by each fill because they depend on the record.
std::shared_ptr<ZUWindow> SoulJade6::initControl() {
    auto wnd = newSoulJadeWindow(kSoulJade6WndTag);
    auto backdrop = newPanel(kBackdropTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    wnd->addChild(backdrop, 0, kBackdropTag);
    auto panel = newPanel(kPanelTag, 400, 280, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(SX(240), SY(160));
    backdrop->addChild(panel, 0, kPanelTag);
    auto frame = newPanel(2, 50, 50, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(15), SY(195));
    panel->addChild(frame, 0, 2);
    if (auto holder = NewImageNode("img/new00002.png")) {
        holder->setContentSize({SX(40), SY(40)});
        holder->setPosition(SX(20), SY(200));
        panel->addChild(holder, 1, kHolderTag);
        m_backImg = holder;
    }
    addRedTop(*panel, 4, {200, 280});
    addLabel(*panel, L("str3102"), 15, 200, 266, std::nullopt, 5);
    auto close = addCloseIcon(*panel, kCloseTag, {372, 252}, 4);
    m_closeBtn = close;
    for (int r = 1; r <= 4; ++r) {
        const double y = 190 - 32 * r;
        // Row 1 gets box 7 with label 20 and box 11 with label 24 at y 158; row 4 gets box 10 with
        // label 23 and box 14 with label 27 at y 62.
        for (auto [box, label, x] : {std::tuple{6 + r, 19 + r, 70.0}, std::tuple{10 + r, 23 + r, 230.0}}) {
            auto b = newPanel(box, 150, 26, ZUDragNode::EnumFrameTypeRound);
            b->setPosition(SX(x), SY(y));
            panel->addChild(b, 0, box);
            auto l = newLabel(L("str3095"), 12);
            l->setAnchorPoint(ANCHOR_CENTER);
            l->setPosition(SX(75), SY(13));
            b->addChild(l, 0, label);
        }
    }
    addLabel(*panel, L("str21055"), 11, 200, 45, std::nullopt, kHintTag);
    for (auto [tag, x] : {std::pair{kBtnLeft, 40.0}, std::pair{kBtnMiddle, 165.0}, std::pair{kBtnRight, 290.0}}) actionButton(*panel, tag, x);
    addLabel(*panel, L("str21051"), 12, 145, 200, std::nullopt, 29);
    addLabel(*panel, L("str21052"), 12, 305, 200, std::nullopt, 30);
    if (auto icon = NewImageNode("jade/new00791.png")) {
        icon->setScale(0.7);
        icon->setPosition(SX(300), SY(225));
        panel->addChild(icon, 0, 1324);
    }
    // Stands only until a fill brings a count that is not negative.
    addLabel(*panel, L("1234"), 12, 330, 230, std::nullopt, kCountTag);
    return wnd;
}

// Handed to the screen's open together with initControl. It drops the node references but keeps
// the jade id, the flags and the text nodes.
void SoulJade6::releaseControl() {
    m_backImg.reset();
    m_backNode.reset();
    m_closeBtn.reset();
}

// The panel is hidden, not removed, so that a later souljade6_open can show it again.
void SoulJade6::souljade6_openNode(const NodePtr& node) {
    NodePtr backdrop = m_screen.at(kBackdrop);
    if (!backdrop || !node) return;
    setIsVisibled(m_screen.at(kPanel), false);
    backdrop->addChild(node);
}

// Builds the window only when it is not standing yet; a second record refills the one that stands.
// A null record, mode 0 or a failed open returns before anything is drawn.
void SoulJade6::souljade6_open(const tMsg_Info1* record, int mode) {
    if (!record) return;
    if (mode == 0) return;  // no caller hands a node in place of a record
    if (!m_screen.isOpen()) {
        if (!m_screen.open<&SoulJade6::initControl, &SoulJade6::releaseControl>(Screen::How::Frameless)) return;
        m_screen.window()->setBackButtonVisibled(false);
        if (NodePtr panel = m_screen.at(kPanel)) {
            for (int r = 1; r <= 4; ++r) {
                auto a = ZUButton::button(ZUButton::EnumBtnType9Atlas);
                a->setTitle(L("str3093"));
                a->setContentSize({SX(60), SY(22)});
                a->setPosition(SX(115), SY(190 - 32 * r + 2));
                // Starts hidden; the fill shows the one that fits the line count.
                a->setIsVisible(false);
                a->luaSetSelectorOnClicked(on<&SoulJade6::SoulJade_sendSoulJade6Activate>());
                panel->addChild(a, 3, 220 + r);
            }
        }
    }
    auto backdrop = m_screen.at<ZUDragNode>(kBackdrop);
    if (!backdrop) return;
    backdrop->setFrameVisibled(false);
    backdrop->setBackgroundColor(kDim);
    m_backNode = backdrop;
    // Needed after souljade6_openNode, which hides the panel.
    setIsVisibled(m_screen.at(kPanel), true);
    refreshsouljade6(*record);
}

// The order matters: labels are reset first, then the flags are taken and the rows drawn with
// them, then the rows past the count are locked. The lock handlers are bound last, because they go
// on markers made by this same fill.
void SoulJade6::refreshsouljade6(const tMsg_Info1& record) {
    NodePtr panel = m_screen.at(kPanel);
    if (!panel) return;
    panel->setBackgroundColor(kDim);
    if (auto close = m_screen.at<ZUButton>(kClose)) close->luaSetSelectorOnClicked([](int) { ::souljade6_close_wnd(); });
    setLabel(m_screen.at<ZULabel>(kCurrentHeading), L("str21051"));
    setLabel(m_screen.at<ZULabel>(kNewHeading), L("str21052"));
    // Labels 20-23 stand in boxes 7-10, labels 24-27 in boxes 11-14.
    for (int tag = 20; tag <= 27; ++tag)
        if (auto l = m_screen.at<ZULabel>(boxLabel(tag - 13, tag))) {
            // Without this a row the new record leaves empty would go on showing the line of the
            // fill before.
            l->removeAllChildrenWithCleanup();
            l->setString(L("str3095"));
        }
    setLabel(m_screen.at<ZULabel>(kHint), L("str21055"));
    if (record.hunyunum >= 0) setLabel(m_screen.at<ZULabel>(kCount), std::to_string(record.hunyunum));
    // The activate buttons 221-224, made at the open.
    auto activate = [&](int tag) { return at<ZUButton>(panel, tag); };
    const int count = record.ucAmount;
    // The buttons keep their visibility between fills, so each count also hides the button that
    // the count below it showed: going from one line to two hides 222 and shows 223.
    switch (count) {
        case 1: setIsVisibled(activate(222), true); break;
        case 2:
            setIsVisibled(activate(222), false);
            setIsVisibled(activate(223), true);
            break;
        case 3: setIsVisibled(activate(223), false); break;
        case 4: setIsVisibled(activate(224), false); break;
        default: break;
    }
    // The fourth line is offered for certain type ranges only: with three lines, type 1903000001
    // gets button 224 and type 1902000002 gets none.
    const uint32_t t = record.idItemtype;
    if (count == 3 && ((t >= ADVANCED_SOULJADE && t <= UPPER_SOULJADE) || t > ORANGE_SOULJADE_BASE))
        setIsVisibled(activate(224), true);

    // The senders put this id into their requests, so they act on the jade filled last.
    m_send_idItem = record.idItem;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (const BagItem* item = bag ? bag->getItem(record.idItem) : nullptr)
        if (NodePtr holder = m_screen.at(kHolder))
            if (auto icon = SoulJade_newSoulJadeImg(*item, 3, count)) {
                // The old picture goes only once a new one is built; a jade that is not in the bag
                // leaves the holder as it was.
                holder->removeAllChildrenWithCleanup();
                icon->setAnchorPoint(ANCHOR_CENTER);
                icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
                holder->addChild(icon, 0, static_cast<int>(item->getID()));
            }
    const int64_t level = soulJadeLevelIndex(t);
    m_infoNodes.clear();  // the text nodes of this fill's current rows
    // Replaces whatever the player toggled since the last fill.
    m_flags = soulJade_send_mark();
    const LockFlags drawn = m_flags;
    auto place = [&](const stSoulAttrInfo& a, int labelTag, int boxTag) {
        const std::string text = SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level).first + "(" +
                                 std::to_string(a.nAttrDataMin) + "-" + std::to_string(a.nAttrDataMax) + ")";
        auto node = getItemTextNode(text, 0);
        // Kept even when the row has no attribute, so the list has one node for each current row
        // drawn, in row order.
        if (labelTag < 24) m_infoNodes.push_back(node);
        // A maximum of 0 means the row holds no attribute, and its label keeps the placeholder set
        // above.
        if (a.nAttrDataMax == 0) return;
        auto label = m_screen.at<ZULabel>(boxLabel(boxTag, labelTag));
        if (!label) return;
        label->setString(" ");
        label->removeAllChildrenWithCleanup();
        node->setAnchorPoint(ANCHOR_CENTER);
        label->addChild(node);
    };
    // The window has four rows: a longer list is drawn up to the fourth.
    const int rows = std::min({count, kSoulJadeAttrLines, static_cast<int>(record.stSoul.size())});
    for (int r = 1; r <= rows; ++r) {
        place(record.stSoul[r - 1], 19 + r, 6 + r);
        // Markers are rebuilt by each fill. The old one must go first, or two would share a tag
        // and lookups by path could find the stale one.
        panel->removeChildByTag(20 * r);
        auto marker = newPanel(20 * r, 24, 24, ZUDragNode::EnumFrameTypeListNormal);
        marker->setPosition(SX(40), SY(190 - 32 * r + 1));
        auto label = newLabel(L("str3094"), 10);
        label->setAnchorPoint(ANCHOR_CENTER);
        label->setPosition(SX(12), SY(12));
        label->setIsVisible(drawn[r - 1] == 0);
        marker->addChild(label, 0, 30 * r);
        if (auto lock = NewImageNode("img/new00148.png")) {
            lock->setAnchorPoint(ANCHOR_CENTER);
            lock->setPosition(SX(12), SY(12));
            lock->setIsVisible(drawn[r - 1] == 0);
            marker->addChild(lock, 1, 40 * r);
        }
        // The default press only shows a message. It stays in force while a result waits; the
        // choosing state puts choose_lock in its place further down.
        marker->addChild(newTouchArea(24, 24, 50 * r, [](int) { showMessage(L("str9263")); }), 2, 50 * r);
        panel->addChild(marker, 2, 20 * r);
    }
    const int newRows = std::min({record.ucNewAmount, kSoulJadeAttrLines, static_cast<int>(record.stnewSoul.size())});
    for (int r = 1; r <= newRows; ++r) place(record.stnewSoul[r - 1], 23 + r, 10 + r);
    if (record.ucNewAmount != 0) {
        // Row 1 is not tested. The first closed row hides its own marker and those after it: a
        // second new line with maximum 0 hides markers 40, 60 and 80.
        for (int r = 2; r <= 4; ++r) {
            // A list that ends before row r counts as a row not open.
            const bool closed = r > static_cast<int>(record.stnewSoul.size()) || record.stnewSoul[r - 1].nAttrDataMax == 0;
            if (!closed) continue;
            for (int k = r; k <= 4; ++k) setIsVisibled(find(panel, 20 * k), false);  // markers stand for drawn rows only
            break;
        }
    }
    // Rows the jade has not opened count as locked, so guardFreeRow looks at open rows only. Two
    // lines with no locks give 1, 1, 0, 0.
    for (int r = count + 1; r <= 4; ++r) m_flags[r - 1] = 0;

    auto setButton = [&](int tag, const char* key, ClickHandler press) {
        auto b = at<ZUButton>(panel, tag);
        if (!b) return;
        b->setTitle(L(key));
        b->setTitleFontSize(F(13));
        b->setContentSize({SX(70), SY(25)});
        b->setButtonType(1);
        b->luaSetSelectorOnClicked(std::move(press));
    };
    // No new lines means nothing waits to be saved: this is the choosing state.
    if (record.ucNewAmount == 0) {
        setButton(kBtnLeft, "str3099", on<&SoulJade6::SoulJade6_sendWash>());
        setButton(kBtnMiddle, "str3098", on<&SoulJade6::SoulJade6_sendWashemoney>());
        setButton(kBtnRight, "str21047", on<&SoulJade6::souljade6_choose_piliang>());
        // Blanks the new column down to the open count, so two lines empty boxes 11 and 12 while
        // 13 and 14 keep the placeholder.
        for (int r = 1; r <= std::min(count, 4); ++r) {
            if (auto l = m_screen.at<ZULabel>(boxLabel(10 + r, 23 + r))) {
                l->setString(" ");
                l->removeAllChildrenWithCleanup();
            }
            if (auto b = find<ZUButton>(panel, TagPath{20 * r, 50 * r}))  // a row past the list has no marker
                b->luaSetSelectorOnClicked(on<&SoulJade6::choose_lock>());
        }
    } else {
        setButton(kBtnLeft, "str21048", on<&SoulJade6::choose_seve>());
        setButton(kBtnMiddle, "str21080", on<&SoulJade6::SoulJade6_sendWashcontinue>());
        setButton(kBtnRight, "str21047", on<&SoulJade6::souljade6_choose_piliang>());
    }
}

// The touch button's tag is 50 times its row, so 100 means row 2. If the picture or the label is
// missing the flag stays as it is, which keeps the flags in step with what is drawn.
void SoulJade6::choose_lock(int tag) {
    const int r = tag / 50;
    if (r < 1 || r > 4) return;
    NodePtr panel = m_screen.at(kPanel);
    // The lock picture is left out when it does not resolve.
    NodePtr image = find(panel, TagPath{20 * r, 40 * r});
    NodePtr label = find(panel, TagPath{20 * r, 30 * r});
    if (!image || !label) return;
    int& flag = m_flags[r - 1];
    flag = flag == 0 ? 1 : 0;
    image->setIsVisible(flag == 0);
    label->setIsVisible(flag == 0);
}

// Refuses with a message when no flag is 1. A jade with one line has 0 for rows 2 to 4 already, so
// locking that line is enough to be refused.
bool SoulJade6::guardFreeRow() const {
    if (lockSum(m_flags) > 0) return true;
    showMessage(L("str3101"));
    return false;
}

// The cost type is remembered for SoulJade6_sendWashcontinue, and only after the guard, so a
// refused wash does not change it.
void SoulJade6::SoulJade6_sendWash() {
    if (!guardFreeRow()) return;
    m_flage_wash = 0;
    SoulJade_sendSoulJadeWash({0, m_send_idItem, m_flags, 0});
}

void SoulJade6::SoulJade6_sendWashemoney() {
    if (!guardFreeRow()) return;
    m_flage_wash = 1;
    SoulJade_sendSoulJadeWash({0, m_send_idItem, m_flags, 1});
}

// Repeats the wash with the cost type of the last one started here: after a gold wash it sends 1
// again.
void SoulJade6::SoulJade6_sendWashcontinue() {
    if (!guardFreeRow()) return;
    SoulJade_sendSoulJadeWash({0, m_send_idItem, m_flags, m_flage_wash});
}

void SoulJade6::choose_seve() { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_SAVE_ATTR).u32(m_send_idItem).send(); }

void SoulJade6::SoulJade6_sendCancel() { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_CANCEL).u32(m_send_idItem).send(); }

// Packs the flags into one decimal word instead of four numbers, row 1 in the lowest digit: 1, 0,
// 1, 0 becomes 101.
void SoulJade6::souljade6_choose_piliang() {
    if (!guardFreeRow()) return;
    Request(_MSG_ITEM_SOUL, ENUM_ITEM_SOUL_BATCH).u8(0).u32(m_send_idItem).u32(encodeLockWord(m_flags)).send();
}

// The request carries a row index from zero, so button 222 asks for index 1, the second line.
void SoulJade6::SoulJade_sendSoulJade6Activate(int tag) { SoulJade_sendSoulJadeActivate({0, static_cast<uint32_t>(tag - 221), m_send_idItem}); }

void SoulJade6::souljade6_close_wnd1(int button) {
    if (button == 1) ::souljade6_close_wnd();
}

// Forgets the jade and frees the rows, but leaves the remembered cost type alone.
void SoulJade6::souljade6_del_mark() {
    m_send_idItem = 0;
    m_flags = {1, 1, 1, 1};
}
