/*
 * Shows the results of a multi-result wash and sends what the player decides about them. A reply
 * enters through the free souljade7_open: if no window stands it builds one with its lock boxes,
 * and in either case it goes on to fill, which rebuilds the current line and the result rows. The
 * handlers share m_flags for the locks, m_soul7_time for the chosen result and m_tip_mark, which
 * must be 1 before save sends. Choosing a row sets that mark; a refill or another wash clears it.
 * Saving, giving up and washing send requests and leave the window open.
 */
#include "layer/souljade/soul_jade_multi_wash.h"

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

LAYER_MODULE(SoulJade7);

namespace {

SoulJade7* module() { return layerModule<SoulJade7>(); }

constexpr ZUColor kOrange{255, 128, 0, 255};
constexpr ZUColor kHintYellow{255, 255, 38, 255};
constexpr ZUColor kDim{0, 0, 0, 180};
constexpr int kResultsFrameTag = 3321;

// Each path lists child tags from the window down: 2-3-5 is child 5 of dialog 3 in panel 2. They
// must match the tags given out in initControl.
constexpr TagPath kBack{"2"};
constexpr TagPath kDialog{"2-3"};
constexpr TagPath kIconFrame{"2-3-5"};
constexpr TagPath kClose{"2-3-6"};
constexpr TagPath kTitle{"2-3-7"};

}  // namespace

// Without the module the record is dropped. The inner call is the member of the same name, not
// this function again.
void souljade7_open(const tMsg_Info1_piliang& record) {
    if (auto* m = module()) m->souljade7_open(record);
}

void souljade7_close_wnd() {
    if (auto* m = module()) m->m_screen.close();
}

// Builds only what does not depend on a reply. The title is empty and buttons 8 to 10 have no
// text, size or handler yet; souljade7_open and fill find them by tag and supply these.
std::shared_ptr<ZUWindow> SoulJade7::initControl() {
    auto wnd = newSoulJadeWindow(kSoulJade7WndTag);
    auto back = newPanel(2, 480, 320, ZUDragNode::EnumFrameTypeNone);
    wnd->addChild(back, 0, 2);
    auto dialog = newPanel(3, 440, 290, ZUDragNode::EnumFrameTyperedwindowstip);
    dialog->setAnchorPoint(ANCHOR_CENTER);
    dialog->setPosition(SX(240), SY(160));
    back->addChild(dialog, 0, 3);
    addRedTop(*dialog, 4, {220, 290});
    if (auto frame = NewImageNode("img/new00002.png")) {
        frame->setContentSize({SX(40), SY(40)});
        frame->setPosition(SX(10), SY(225));
        dialog->addChild(frame, 0, 5);
    }
    auto close = addCloseIcon(*dialog, 6, {410, 262}, 4);
    addLabel(*dialog, "", 15, 220, 277, std::nullopt, 7);
    for (auto [tag, x] : {std::pair{8, 60.0}, std::pair{9, 185.0}, std::pair{10, 310.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setPosition(SX(x), SY(8));
        dialog->addChild(b, 1, tag);
    }
    return wnd;
}

// The lock boxes are built only when the window opens, so a reply to a further wash renews the
// results but keeps the locks the player has set.
void SoulJade7::souljade7_open(const tMsg_Info1_piliang& record) {
    if (!m_screen.isOpen()) {
        if (!m_screen.open<&SoulJade7::initControl, &SoulJade7::releaseControl>(Screen::How::Frameless)) return;
        m_screen.window()->setBackButtonVisibled(false);
        // Must come before the boxes, which take their first look from these flags; toggleLock and
        // washAgain then work on the same array.
        m_flags = soulJade_send_mark();
        NodePtr dialog = m_screen.at(kDialog);
        if (!dialog) return;
        if (auto badge = NewImageNode("img/new00544.png")) {
            badge->setScaleX(1.6);
            badge->setScaleY(1.4);
            badge->setPosition(SX(370), SY(30));
            auto l = newLabel("5" + L("str0015"), 9);
            l->setColor(color_white);
            badge->addChild(l);
            dialog->addChild(badge, 3);
        }
        // The count comes from one byte of the reply and can exceed 4. Clipping it keeps m_flags[i
        // - 1] in range; a count of 0 gives no boxes.
        const int n = std::min(record.stSoul[0].ucAmount, kSoulJadeAttrLines);
        for (int i = 1; i <= n; ++i) {
            auto box = newPanel(20 * i, 24, 20, ZUDragNode::EnumFrameTypeListNormal);
            box->setAnchorPoint(ANCHOR_CENTER);
            // Centres at x 105, 195, 285 and 375, the columns in which fill puts the current
            // attributes, 20 units lower.
            box->setPosition(SX(15 + 90 * i), SY(232));
            auto label = newLabel(L("str3094"), 10);
            label->setColor(kOrange);
            label->setIsVisible(m_flags[i - 1] == 0);
            box->addChild(label, 0, 30 * i);
            if (auto lock = NewImageNode("img/new00148.png")) {
                lock->setIsVisible(m_flags[i - 1] == 0);
                box->addChild(lock, 1, 40 * i);
            }
            box->addChild(newTouchArea(24, 20, 50 * i, on<&SoulJade7::toggleLock>()), 2, 50 * i);
            dialog->addChild(box, 2, 20 * i);
        }
        addLabel(*dialog, L("str21078"), 11, 220, 195, kHintYellow, 7777);
        addLabel(*dialog, L("str21079"), 11, 220, 45, kHintYellow, 7776);
    }
    // From here on the steps run for every reply, also when the window already stands.
    auto back = m_screen.at<ZUDragNode>(kBack);
    if (!back) return;
    back->setFrameVisibled(false);
    back->setBackgroundColor(kDim);
    // The handler captures nothing and looks the module up at the click, so it holds no pointer to
    // this object.
    if (auto close = m_screen.at<ZUButton>(kClose)) close->luaSetSelectorOnClicked([](int) { ::souljade7_close_wnd(); });
    setLabel(m_screen.at<ZULabel>(kTitle), L("str3102"));
    fill(record);
}

// Can run repeatedly on a standing window: a part is removed by tag before its successor is added,
// kept if it is already there, or just given new values. The earlier choice is dropped first
// because it referred to the previous results.
void SoulJade7::fill(const tMsg_Info1_piliang& record) {
    NodePtr dialog = m_screen.at(kDialog);
    if (!dialog) return;
    m_tip_mark = 0;
    const int64_t level = soulJadeLevelIndex(record.idItemtype);
    // The frame shows nothing from the record, so one instance serves all refills.
    if (!dialog->getChildByTag(kResultsFrameTag)) {
        auto frame = newPanel(kResultsFrameTag, 420, 160, ZUDragNode::EnumFrameTypeListNormal);
        frame->setPosition(SX(10), SY(45));
        dialog->addChild(frame, 0, kResultsFrameTag);
    }
    // The old rows (tags 222 to 226) and the current line must go before new ones take their tags;
    // otherwise two children would share a tag and chooseRow could reach a stale row.
    for (int e = 2; e <= kSoulJadeResults; ++e) dialog->removeChildByTag(220 + e);
    dialog->removeChildByTag(999);  // the current line
    auto current = ZUNode::node();
    // Entry 1 holds the jade's present attributes, entries 2 to 6 the results to choose from.
    const tMsg_Info1_PLdata& first = record.stSoul[0];
    const int firstLines = std::min<int>(kSoulJadeAttrLines, static_cast<int>(first.stPLSoul.size()));
    for (int j = 1; j <= firstLines; ++j) {
        const stSoulAttrInfo& a = first.stPLSoul[j - 1];
        auto text = getItemTextNode(SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level).first, 0);
        text->setAnchorPoint(ANCHOR_CENTER);
        text->setPosition(SX(15 + 90 * j), SY(212));
        current->addChild(text, 0, j);
    }
    dialog->addChild(current, 1, 999);
    for (int e = 2; e <= kSoulJadeResults; ++e) {
        const tMsg_Info1_PLdata& entry = record.stSoul[e - 1];
        auto row = newPanel(220 + e, 400, 28, ZUDragNode::EnumFrameTypeListSelect);
        // Entry 2 sits at y 166 and entry 6 at y 46, 28 high in steps of 30, which keeps them all
        // inside the results frame (45 to 205).
        row->setPosition(SX(20), SY(226 - 30 * e));
        // The row's frame serves as the selection mark; chooseRow turns it on.
        row->setFrameVisibled(false);
        const int lines = std::min<int>(kSoulJadeAttrLines, static_cast<int>(entry.stPLSoul.size()));
        // An entry without lines still gets its row, but no check box, so it cannot be chosen.
        if (lines > 0) {
            auto check = ZUCheckBox::box();
            check->setContentSize({SX(20), SY(20)});
            check->setPosition(SX(4), SY(4));
            check->luaSetSelectorOnButtonClicked(on<&SoulJade7::chooseRow>());
            row->addChild(check, 1, 1000 * e);
            for (int j = 1; j <= lines; ++j) {
                const stSoulAttrInfo& a = entry.stPLSoul[j - 1];
                auto [text, grade] = SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level);
                auto node = getItemTextNode(text, 0);
                node->setAnchorPoint(ANCHOR_CENTER);
                node->setPosition(SX(100 * j - 20), SY(14));
                row->addChild(node, 0, j);
                if (grade == 1)
                    if (auto marker = NewImageNode("img/img0036.png")) {
                        marker->setAnchorPoint({1, 0.5});
                        marker->setPosition(SX(100 * j - 60), SY(14));
                        row->addChild(marker, 0, 100 + j);
                    }
            }
        }
        dialog->addChild(row, 1, 220 + e);
    }
    // The requests name the jade by this id, so the buttons act on the jade of the latest reply.
    m_send_idItem = record.idItem;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    NodePtr frame = m_screen.at(kIconFrame);
    // If the bag, the item, the frame or the picture is missing, the frame keeps what it held.
    // Otherwise it is emptied first, so that icons do not pile up over refills.
    if (const BagItem* item = bag ? bag->getItem(record.idItem) : nullptr; item && frame)
        if (auto icon = SoulJade_newSoulJadeImg(*item, 3)) {
            frame->removeAllChildrenWithCleanup();
            icon->setAnchorPoint(ANCHOR_CENTER);
            icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(icon, 0, static_cast<int>(item->getID()));
            frame->setPosition(SX(6), SY(230));
        }
    const std::tuple<int, const char*, ClickHandler> buttons[] = {{8, "str21048", on<&SoulJade7::save>()},
                                                                  {9, "str21049", on<&SoulJade7::giveUp>()},
                                                                  {10, "str21047", on<&SoulJade7::washAgain>()}};
    for (const auto& [tag, key, press] : buttons)
        if (auto b = at<ZUButton>(dialog, tag)) {
            b->setTitle(L(key));
            b->setTitleFontSize(F(13));
            b->setContentSize({SX(70), SY(25)});
            b->luaSetSelectorOnClicked(press);
        }
}

// Makes the check boxes act as one group: the pressed row is selected and the others are cleared,
// so pressing a ticked box again leaves it ticked. Tag 4000 gives entry 4 and stores result 3,
// because the save request counts the results from 1 and entry 1 is the present state.
void SoulJade7::chooseRow(int tag) {
    const int e = tag / 1000;
    if (e < 2 || e > kSoulJadeResults) return;
    NodePtr dialog = m_screen.at(kDialog);
    for (int k = 2; k <= kSoulJadeResults && dialog; ++k) {
        auto row = at<ZUDragNode>(dialog, 220 + k);
        if (!row) continue;
        row->setFrameVisibled(k == e);
        if (auto check = find<ZUCheckBox>(row, 1000 * k)) check->setSelect(k == e);  // none on an entry without lines
    }
    m_soul7_time = e - 1;
    m_tip_mark = 1;
}

void SoulJade7::toggleLock(int tag) {
    const int i = tag / 50;
    if (i < 1 || i > kSoulJadeAttrLines) return;
    int& flag = m_flags[i - 1];
    flag = flag == 0 ? 1 : 0;
    NodePtr dialog = m_screen.at(kDialog);
    setIsVisibled(find(dialog, TagPath{20 * i, 30 * i}), flag == 0);
    setIsVisibled(find(dialog, TagPath{20 * i, 40 * i}), flag == 0);  // the lock picture may be missing
}

void SoulJade7::washAgain() {
    // The sum is 0 only when all four flags are locked, which would leave the wash nothing to
    // change.
    if (lockSum(m_flags) == 0) {
        showMessage(L("str3101"));
        return;
    }
    Request r(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_MORE_CHANGE_ATTR);
    r.u8(0).u32(m_send_idItem);
    for (int f : m_flags) r.u32(static_cast<uint32_t>(f));
    r.u32(0).send();
    // The choice lapses as soon as the request is out, not when the reply comes. The row still
    // looks ticked until fill rebuilds it, but save already refuses.
    m_tip_mark = 0;
}

// m_soul7_time starts at 0 and keeps its last value after a refill, so m_tip_mark alone tells
// whether it holds a valid choice.
void SoulJade7::save() {
    if (m_tip_mark != 1) {
        showMessage(L("str21079"));
        return;
    }
    Request(_MSG_ITEM_SOUL, ENUM_ITEM_SOUL_SAVE_MORE_ATTR).u32(m_send_idItem).u32(static_cast<uint32_t>(m_soul7_time)).send();
}

void SoulJade7::giveUp() { Request(_MSG_ITEM_SOUL, ENUM_ITEM_SOUL_MORE_CANCEL).u32(m_send_idItem).send(); }
