/*
 * Shows the results of a batch wash of one soul jade: the current attributes in the first of six
 * panels, up to five results in the others. A record comes in through soul8_init, which opens the
 * window if needed and redraws the panels. The player picks a panel, and save sends its number.
 * soul8_save_node then redraws the kept copy of the record with the chosen entry as the current
 * one, and only from then on can the line locks be changed for the next wash. The lock flags, the
 * chosen entry and the two marks carry this state between the steps.
 */
#include "layer/souljade/soul_jade_batch_wash.h"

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
#include "layer/souljade/soul_jade_wash_save.h"

LAYER_MODULE(SoulJade8);

namespace {

SoulJade8* module() { return layerModule<SoulJade8>(); }

constexpr ZUColor kTitleOrange{221, 111, 0, 255};
constexpr int kHighlight = 1;  // frame type of the chosen panel
// The first place, at the upper left, is the current attributes' panel; the results follow row by
// row.
constexpr ZUPoint kPanelAt[kSoulJadeResults] = {{0, 150}, {160, 150}, {320, 150}, {0, 20}, {160, 20}, {320, 20}};

constexpr TagPath kDialog{"2"};
constexpr TagPath kCurrent{"2-3"};
constexpr TagPath kGold{"2-9"};
constexpr TagPath kJade{"2-11"};
constexpr TagPath kWash{"2-12"};
constexpr TagPath kSave{"2-13"};
// The panel of entry j (1 the current attributes, 2-6 the results).
constexpr TagPath panelOf(int j) { return kDialog.then(j + 2); }

// The line count of a record's entries, within the four lines the window has.
int linesOf(const tMsg_mass_info& r) { return std::min(r.ucAttrAmount, kSoulJadeAttrLines); }

}  // namespace

void soul8_init(const tMsg_mass_info& record) {
    if (auto* m = module()) m->soul8_init(record);
}
void soul8_chenge_mark() {
    if (auto* m = module()) m->soul8_chenge_mark();
}
void soul8_save_node() {
    if (auto* m = module()) m->soul8_save_node();
}

std::shared_ptr<ZUWindow> SoulJade8::initControl() {
    auto wnd = newSoulJadeWindow(kSoulJade8WndTag);
    auto dialog = newPanel(2, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
    wnd->addChild(dialog, 0, 2);
    // Panel j has tag j + 2, so the six take 3 to 8 below the dialog, clear of the other
    // children's tags from 9 up.
    for (int j = 1; j <= kSoulJadeResults; ++j) {
        auto panel = newPanel(j + 2, 160, 128, j == 1 ? kHighlight : ZUDragNode::EnumFrameTypeRound);
        panel->setPosition(SX(kPanelAt[j - 1].x), SY(kPanelAt[j - 1].y));
        dialog->addChild(panel, 0, j + 2);
    }
    if (auto top = addRedTop(*dialog, 20, {240, 320})) {
        top->addChild(newLabel(L("str21245"), 14), 0, 21);
        if (auto t = at<ZULabel>(top, 21)) t->setColor(kTitleOrange);
    }
    addLabel(*dialog, L("str21244"), 11, 40, 8, kTitleOrange, 15);
    if (auto gold = NewImageNode("img/2001008.png")) {
        gold->setScale(0.7);
        gold->setPosition(SX(90), SY(2));
        dialog->addChild(gold, 0, 16);
    }
    // This text and the one with tag 11 only hold the place until soul8_init writes the record's
    // amounts.
    addLabel(*dialog, L("100000"), 11, 130, 8, std::nullopt, 9);
    if (auto jade = NewImageNode("jade/new00791.png")) {
        jade->setScale(0.7);
        jade->setPosition(SX(170), SY(2));
        dialog->addChild(jade, 0, 10);
    }
    addLabel(*dialog, L("1000"), 11, 210, 8, std::nullopt, 11);
    for (auto [tag, key, x] : {std::tuple{12, "str21245", 300.0}, std::tuple{13, "str21246", 390.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(key));
        b->setContentSize({SX(70), SY(22)});
        b->setPosition(SX(x), SY(0));
        dialog->addChild(b, 2, tag);
    }
    auto close = addCloseIcon(*dialog, 14, {452, 292}, 4);
    return wnd;
}

void SoulJade8::soul8_init(const tMsg_mass_info& record) {
    // If the window is already open, a further record is drawn into it; if it can't be opened, the
    // record is dropped.
    if (!m_screen.isOpen() && !m_screen.open<&SoulJade8::initControl, &SoulJade8::releaseControl>()) return;
    m_screen.bind<&SoulJade8::wash>(kWash);
    m_screen.bind<&SoulJade8::save>(kSave);
    setLabel(m_screen.at<ZULabel>(kGold), std::to_string(record.dwEmoney));
    setLabel(m_screen.at<ZULabel>(kJade), std::to_string(record.dwCurrency3));
    soul8_setnodeinfo(record);
}

void SoulJade8::soul8_chenge_mark() {
    // Makes the next record keep this window's own lock flags. The choice has to be forgotten
    // here, because soul8_setnodeinfo resets the panels' frames but not m_tip_mark; otherwise save
    // would send a number picked among older results.
    m_new_lock = 1;
    m_soul8_time = 0;
    m_tip_mark = 0;
}

// Adds to the first panel without clearing it, so both callers empty it beforehand. It also reads
// m_send_idItem and m_flags, which must already belong to the record being drawn.
void SoulJade8::drawCurrent(const tMsg_PLdata_Info1& group, int lines, int64_t level) {
    NodePtr panel = m_screen.at(kCurrent);
    if (!panel) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // If the bag no longer has the jade, only its name is left out; the attribute lines are still
    // drawn.
    if (const BagItem* item = bag ? bag->getItem(m_send_idItem) : nullptr) {
        auto name = newLabel(L("str21252") + item->getName() + L("str21253") + L("str21248"), 13);
        const uint32_t t = item->getIdType();
        const int mark = soulJadeQualityMark(t);
        name->setColor(mark == 1 ? color_skyBlue : mark == 2 ? color_purple : mark == 4 ? color_yellow : color_green);
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(SX(80), SY(107));
        panel->addChild(name, 1);
    }
    // Measures a sample label so that all lock boxes stand in one column, whatever the width of
    // each line's text.
    const double labelHalf = getNodeWidth(newLabel(L("str21247"), 12)).value_or(0) / 2;
    for (int i = 1; i <= lines && i <= static_cast<int>(group.stPLSoul.size()); ++i) {
        const stSoulAttrInfo& a = group.stPLSoul[i - 1];
        const double y = 64 + 44 - 21 * i;
        auto text = getItemTextNode(SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level).first, 0);
        text->setAnchorPoint(ANCHOR_CENTER);
        text->setPosition(SX(80), SY(y));
        panel->addChild(text, 1, 10 + i);
        if (auto divider = NewImageNode("2.3/piliang/new01139.pn")) {
            divider->setAnchorPoint(ANCHOR_CENTER);
            divider->setPosition(SX(80), SY(y - 10));
            panel->addChild(divider, 0);
        }
        auto box = newPanel(30 + 10 * i, 20, 18, ZUDragNode::EnumFrameTypeListNormal);
        box->setAnchorPoint(ANCHOR_CENTER);
        box->setPosition(SX(80) - labelHalf - SX(25), SY(y + 1));
        auto label = newLabel(L("str21249"), 10);
        // Flag 0 shows the label and the lock picture, flag 1 hides both.
        label->setIsVisible(m_flags[i - 1] == 0);
        box->addChild(label, 0, 32 + 10 * i);
        if (auto lock = NewImageNode("img/new00148.png")) {
            lock->setIsVisible(m_flags[i - 1] == 0);
            box->addChild(lock, 1, 33 + 10 * i);
        }
        box->addChild(newTouchArea(20, 18, 31 + 10 * i, on<&SoulJade8::toggleLock>()), 2, 31 + 10 * i);
        panel->addChild(box, 2, 30 + 10 * i);
    }
}

void SoulJade8::soul8_setnodeinfo(const tMsg_mass_info& record) {
    m_nosave_mark = 0;
    // All six panels are emptied, even if the new record has fewer entries, so no older result
    // stays visible or can be chosen.
    for (int j = 1; j <= kSoulJadeResults; ++j)
        if (auto panel = m_screen.at<ZUDragNode>(panelOf(j))) {
            panel->removeAllChildrenWithCleanup();
            panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
        }
    // Kept because soul8_save_node gets no record of its own and draws the saved entry from this
    // copy.
    save_tmp = record;
    const int64_t level = soulJadeLevelIndex(record.idItemType);
    // The first record after opening takes over the locks set elsewhere. Once soul8_chenge_mark
    // has run, the flags toggled in this window stay in force until it closes.
    if (m_new_lock == 0) m_flags = soul6_send_mark();
    m_send_idItem = record.idItem;
    const int lines = linesOf(record);
    // Six panels: a count above six shows the six the record carries.
    const int entries = std::min(record.ucBatchTimes, kSoulJadeResults);
    for (int j = 1; j <= entries; ++j) {
        // The count includes the current attributes: a count of 4 draws them and three results,
        // headed 1 to 3.
        if (j == 1) {
            drawCurrent(record.new_stSoul[0], lines, level);
            continue;
        }
        NodePtr panel = m_screen.at(panelOf(j));
        if (!panel) continue;
        auto chooser = newTouchArea(160, 128, 102 + j, on<&SoulJade8::choose>());
        panel->addChild(chooser, 0, 102 + j);
        const tMsg_PLdata_Info1& group = record.new_stSoul[j - 1];
        const tMsg_PLdata_Info1& current = record.new_stSoul[0];
        for (int i = 1; i <= lines && i <= static_cast<int>(group.stPLSoul.size()); ++i) {
            const stSoulAttrInfo& a = group.stPLSoul[i - 1];
            const double y = 64 + 44 - 21 * i;
            auto [text, grade] = SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level);
            const int currentGrade = i <= static_cast<int>(current.stPLSoul.size())
                                         ? SoulJade5_analysisSoulJade(current.stPLSoul[i - 1].nAttrType, current.stPLSoul[i - 1].nAttrData, level).second
                                         : 0;
            auto node = getItemTextNode(text, 0);
            node->setAnchorPoint(ANCHOR_CENTER);
            node->setPosition(SX(80), SY(y));
            panel->addChild(node, 1, 10 + i);
            // Each line is compared with the same line of the current attributes. A higher grade
            // gets a marker at the right end of its text; a line the current entry lacks counts as
            // grade 0.
            if (grade > currentGrade)
                if (auto marker = NewImageNode("2.3/piliang/new01140.pn")) {
                    marker->setAnchorPoint({0, 0.5});
                    marker->setPosition(SX(80) + getNodeWidth(node).value_or(0) / 2, SY(y));
                    panel->addChild(marker, 1, 20 + i);
                }
            if (auto divider = NewImageNode("2.3/piliang/new01139.pn")) {
                divider->setAnchorPoint(ANCHOR_CENTER);
                divider->setPosition(SX(80), SY(y - 10));
                panel->addChild(divider, 0);
            }
        }
        auto heading = newLabel(L("str21250") + std::to_string(j - 1), 12);
        heading->setAnchorPoint(ANCHOR_CENTER);
        heading->setPosition(SX(80), SY(128 - 21));
        panel->addChild(heading, 1, 30);
        if (auto left = NewImageNode("2.3/piliang/new01144.pn")) {
            left->setAnchorPoint({1, 0.5});
            left->setPosition(SX(80) - getNodeWidth(heading).value_or(0) / 2, SY(107));
            panel->addChild(left, 1);
        }
        if (auto right = NewImageNode("2.3/piliang/new01143.pn")) {
            right->setAnchorPoint({0, 0.5});
            right->setPosition(SX(80) + getNodeWidth(heading).value_or(0) / 2, SY(107));
            panel->addChild(right, 1);
        }
    }
}

void SoulJade8::choose(int tag) {
    // Tag 106 gives j = 4: the fourth panel is highlighted and m_soul8_time becomes 3, the index
    // of its entry in the record. Panel 1 has no touch area, as the current attributes are no
    // choice.
    const int j = tag - 102;
    if (j < 2 || j > kSoulJadeResults) return;
    for (int k = 1; k <= kSoulJadeResults; ++k)
        if (auto panel = m_screen.at<ZUDragNode>(panelOf(k)))
            panel->setFrameType(k == j ? kHighlight : ZUDragNode::EnumFrameTypeRound);
    m_tip_mark = 1;
    m_soul8_time = j - 1;
}

void SoulJade8::toggleLock(int tag) {
    // Reverses the touch area's tag: 61 gives (61 - 31) / 10 = 3.
    const int i = (tag - 31) / 10;
    if (i < 1 || i > kSoulJadeAttrLines) return;
    // While unsaved results are shown the locks are fixed, and a tap only brings a message.
    if (m_nosave_mark != 1) {
        showMessage(L("str9263"));
        return;
    }
    int& flag = m_flags[i - 1];
    flag = flag == 0 ? 1 : 0;
    NodePtr current = m_screen.at(kCurrent);
    setIsVisibled(find(current, TagPath{30 + 10 * i, 32 + 10 * i}), flag == 0);
    setIsVisibled(find(current, TagPath{30 + 10 * i, 33 + 10 * i}), flag == 0);  // the lock picture may be missing
}

void SoulJade8::wash() {
    // With a lock sum of 0 the wash is refused here and no request is sent.
    if (lockSum(m_flags) == 0) {
        showMessage(L("str3101"));
        return;
    }
    Request(_MSG_ITEM_SOUL, ENUM_ITEM_SOUL_BATCH).u8(0).u32(m_send_idItem).u32(encodeLockWord(m_flags)).send();
}

void SoulJade8::save() {
    // Without a choice nothing is sent; the message depends on whether results are still waiting
    // or one was already saved.
    if (m_tip_mark == 1) {
        Request(_MSG_ITEM_SOUL, ENUM_ITEM_SOUL_BATCH_SAVE).u8(static_cast<uint32_t>(m_soul8_time)).send();
        return;
    }
    showMessage(L(m_nosave_mark == 0 ? "str21079" : "str21259"));
}

void SoulJade8::soul8_save_node() {
    // Opens the locks for toggling and drops the choice, so a second press on save sends nothing.
    // m_soul8_time stays, as it still names the entry to draw below.
    m_nosave_mark = 1;
    m_tip_mark = 0;
    for (int j = 1; j <= kSoulJadeResults; ++j)
        if (auto panel = m_screen.at<ZUDragNode>(panelOf(j))) {
            panel->removeAllChildrenWithCleanup();
            panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
        }
    auto current = m_screen.at<ZUDragNode>(kCurrent);
    if (!current) return;
    current->setFrameType(kHighlight);
    if (!save_tmp) return;
    // Entry 0 is the current attributes, so without any choice the panel shows them unchanged.
    const int entry = std::clamp(m_soul8_time, 0, kSoulJadeResults - 1);
    drawCurrent(save_tmp->new_stSoul[entry], linesOf(*save_tmp), soulJadeLevelIndex(save_tmp->idItemType));
}

void SoulJade8::releaseControl() {
    // Clearing m_new_lock lets the next opening fetch the locks from outside again. The request
    // then sent is the one a ring slot's wash button sends, for the jade just washed.
    m_tip_mark = 0;
    m_new_lock = 0;
    SoulJade_sendSoulJadeOpen(m_send_idItem);
}
