/*
 * Builds and runs the wash popup, where a player locks attribute lines of a soul jade, pays to
 * reroll the others or activates the next line. A host entry reads the attribute record, builds
 * the node tree, wires its buttons, fills it and hands the root back for the host to place. Clicks
 * are told apart by node tag, so the tag arithmetic in the paths, the builder and the handlers
 * must stay in step. The four flags nIndex1 to nIndex4 are 1 for an unlocked line and 0 for a
 * locked one; their sum sets the price and decides whether a wash may be sent. Closing puts this
 * state back and redraws the jade window.
 */
#include "layer/souljade/soul_jade_wash_popup.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/souljade/soul_jade_parts.h"
#include "layer/souljade/soul_jade_replies.h"
#include "layer/souljade/soul_jade_shop.h"
#include "layer/souljade/soul_jade_wash_save.h"
#include "layer/souljade/souljade.h"

LAYER_MODULE(SoulJade5);

namespace {

SoulJade5* module() { return layerModule<SoulJade5>(); }

constexpr ZUColor kOrange{255, 128, 0, 255};
constexpr ZUColor kGrey{192, 192, 192, 255};
constexpr int kRowTags[4] = {8, 5, 6, 7};
constexpr int kTextNodeTag = 1000;

constexpr TagPath kPanel{"2"};
constexpr TagPath kHolder{"2-4"};
constexpr TagPath kCost{"2-17"};
// The same node as rowLabel(4): row tag 7, label tag 19 + 4 = 23.
constexpr TagPath kFourthLabel{"2-7-23"};
// Line `line`'s row (1-4) and what stands in it: its label, its activate button.
constexpr TagPath row(int line) { return kPanel.then(kRowTags[line - 1]); }
// `line` must be 1-4, since row() indexes the table with line - 1. Labels get tags 20-23 and
// activate buttons 24-27.
constexpr TagPath rowLabel(int line) { return row(line).then(19 + line); }
constexpr TagPath rowActivate(int line) { return row(line).then(23 + line); }
// Line `line`'s lock cell: its image, its button.
constexpr TagPath lockImage(int line) { return TagPath{2, 8 + line, 27 + line}; }
// Lock buttons get tags 32-35, from which onLockBtnClick takes the line back by subtracting 31.
constexpr TagPath lockButton(int line) { return TagPath{2, 8 + line, 31 + line}; }

int& flagOf(SoulJade5& m, int line) {
    switch (line) {
        case 1: return m.nIndex1;
        case 2: return m.nIndex2;
        case 3: return m.nIndex3;
        default: return m.nIndex4;
    }
}

}  // namespace

// The host places the popup the entry gives back, so no Screen of the layer holds it: it goes by
// its tag.
void souljade5_onCloseBtnClick() {
    auto ctrl = getCurentSceneWindowController(kSoulJadeWashPopupTag);
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (ctrl && nav) nav->removeWindowCtrl(ctrl);
}

void SoulJade5::load() {
    // The host's data object reports a currency shortfall through this selector, which leads to
    // the offer of the shop.
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&SoulJade5::onShortfall>(), LuaData_USERINFO_CURREMCY3LIMIT);
    // The host hands the attribute-info record as the fields of reply 1 after its sub-action, and
    // takes the popup's root as the answer (none without a whole record) to place it itself.
    if (Host* host = Host::current())
        host->registerEntry("SoulJade5_showSoulJadePopWnd", [](ZUDataTransStream* s) {
            tMsg_Info1 record;
            // A null stream or a cut record leaves `whole` false, and the host then gets a null
            // node as its answer.
            const bool whole = s && readInfo1(*s, record);
            auto* m = module();
            std::shared_ptr<ZUNode> root = m ? m->SoulJade5_showSoulJadePopWnd(whole ? &record : nullptr) : nullptr;
            if (LuaReCall* answer = LuaReCall::getSingleton()) answer->setNode(std::move(root));
        });
}

// Lays out the fixed parts alone. Handlers are attached afterwards, and activate buttons, locks
// and lock buttons start hidden because what to show depends on the record.
std::shared_ptr<ZUNode> SoulJade5::initControl() {
    auto root = ZUDragNode::node();
    root->setContentSize({SX(480), SY(320)});
    root->setDragEnabled(false);
    root->setTag(18);
    auto panel = newPanel(2, 320, 230, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(SX(240), SY(160));
    root->addChild(panel, 0, 2);
    if (auto top = addRedTop(*panel, 36, {160, 230})) {
        top->addChild(newLabel(L("str3102"), 15), 0, 37);
        if (auto t = at<ZULabel>(top, 37)) t->setColor(kOrange);
    }
    addCloseIcon(*panel, 38, {292, 202}, 1);
    auto frame = newPanel(3, 80, 80, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(10), SY(110));
    panel->addChild(frame, 0, 3);
    if (auto holder = NewImageNode("img/new00002.png")) {
        holder->setContentSize({SX(40), SY(40)});
        holder->setPosition(SX(30), SY(130));
        panel->addChild(holder, 1, 4);
    }
    for (int line = 1; line <= 4; ++line) {
        const double y = 190 - 30 * line;
        auto row = newPanel(kRowTags[line - 1], 140, 26, ZUDragNode::EnumFrameTypeRound);
        row->setPosition(SX(95), SY(y));
        panel->addChild(row, 0, kRowTags[line - 1]);
        // The fourth line starts grey with its own text; fill() gives it the look of the others
        // for the types that can have it.
        auto label = newLabel(L(line < 4 ? "str3095" : "str3096"), 12);
        label->setColor(line < 4 ? kOrange : kGrey);
        label->setAnchorPoint(ANCHOR_CENTER);
        label->setPosition(SX(70), SY(13));
        row->addChild(label, 0, 19 + line);
        auto activate = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        activate->setTitle(L("str3093"));
        activate->setContentSize({SX(60), SY(22)});
        activate->setAnchorPoint(ANCHOR_CENTER);
        // The button sits at the same spot as the label, so showing one means hiding the other.
        activate->setPosition(SX(70), SY(13));
        activate->setIsVisible(false);
        row->addChild(activate, 1, 23 + line);
        auto cell = newPanel(8 + line, 26, 26, ZUDragNode::EnumFrameTypeListNormal);
        cell->setPosition(SX(240), SY(y));
        panel->addChild(cell, 0, 8 + line);
        if (auto lock = NewImageNode("img/new00148.png")) {
            lock->setAnchorPoint(ANCHOR_CENTER);
            lock->setPosition(SX(13), SY(13));
            lock->setIsVisible(false);
            cell->addChild(lock, 0, 27 + line);
        }
        auto lockBtn = newTouchArea(26, 26, 31 + line, {});
        lockBtn->setIsVisible(false);
        cell->addChild(lockBtn, 1, 31 + line);
        auto fixed = newLabel(L("str3094"), 12);
        fixed->setColor(kOrange);
        fixed->setPosition(SX(270), SY(y + 6));
        panel->addChild(fixed, 0, 12 + line);
    }
    auto cost = ZUTextBox::boxWithWidthHeight(SX(200), SY(30));
    cost->setPosition(SX(60), SY(38));
    panel->addChild(cost, 0, 17);
    // Both buttons start a wash; their tags, 1 and 19, later choose the cost type.
    for (auto [tag, key, x] : {std::tuple{1, "str3099", 30.0}, std::tuple{19, "str3098", 210.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(key));
        b->setTitleFontSize(F(15));
        b->setContentSize({SX(80), SY(28)});
        b->setPosition(SX(x), SY(6));
        panel->addChild(b, 1, tag);
    }
    return root;
}

std::shared_ptr<ZUNode> SoulJade5::SoulJade5_showSoulJadePopWnd(const tMsg_Info1* record) {
    if (!record) return nullptr;
    // Set before fill(), because the cost rule there may already need the number of lines.
    m_lineCount = record->ucAmount;
    auto root = initControl();
    for (int tag : {1, 19})
        if (auto b = at<ZUButton>(root, kPanel.then(tag))) b->luaSetSelectorOnClicked(on<&SoulJade5::onWashBtnClick>());
    for (int line = 1; line <= 4; ++line) {
        if (auto a = at<ZUButton>(root, rowActivate(line))) a->luaSetSelectorOnClicked(on<&SoulJade5::onActivateBtnClick>());
        if (NodePtr lock = find(root, lockImage(line))) lock->setIsVisible(false);  // left out without its picture
        if (auto b = at<ZUButton>(root, lockButton(line))) {
            b->luaSetSelectorOnClicked(on<&SoulJade5::onLockBtnClick>());
            b->setIsVisible(false);
        }
    }
    if (auto close = at<ZUButton>(root, kPanel.then(38))) {
        close->setMusicPath("closeWindow.mp3");
        close->setTouchRectScale(2.5);
        close->luaSetSelectorOnClicked([](int) { souljade6_close_wnd(); });
    }
    // fill() finds its nodes through this member, so it must be set first.
    m_wnd_soul5 = root;
    m_backNode = root;
    fill(*record);
    return root;
}

void SoulJade5::fill(const tMsg_Info1& record) {
    const auto root = m_wnd_soul5.get();
    for (int line = 1; line <= 4; ++line) setIsVisibled(at(root, rowActivate(line)), false);
    const int64_t level = soulJadeLevelIndex(record.idItemtype);
    // The type id is stored before the cost is worked out, as applyCostRule() derives the level
    // from it.
    openItemId = record.idItem;
    m_openItemTypeId = record.idItemtype;
    if (auto box = at<ZUTextBox>(root, kCost)) {
        box->setParserDelegate(TextParser::getSingleton());
        if (!m_curLockSumNum) {
            // The price with nothing locked, the same as applyCostRule(4): at level index 2 it is
            // (2 + 1) x 2 = 6, and the second amount is 6 x 5 = 30.
            const int64_t jade = (level + 1) * 2;
            box->setText(formatTextKey("str3100", jade, jade * 5));
        } else {
            applyCostRule(*m_curLockSumNum);
        }
    }
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItemByTypeID(record.idItemtype) : nullptr;
    NodePtr holder = find(root, kHolder);  // left out when its picture does not resolve
    // Without the bag item or the holder the fill ends here: no activate button, attribute text or
    // lock button appears.
    if (!item || !holder) return;
    if (auto icon = SoulJade_newSoulJadeImg(*item, 0)) {
        icon->setAnchorPoint(ANCHOR_CENTER);
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(icon, 0, static_cast<int>(item->getID()));
    }
    auto offer = [&](int line) {
        setIsVisibled(at(root, rowActivate(line)), true);
        setIsVisibled(at(root, rowLabel(line)), false);
    };
    // Only the line right after the existing ones can be activated: one line offers the second,
    // two offer the third.
    if (record.ucAmount == 1) offer(2);
    else if (record.ucAmount == 2) offer(3);
    // Types in this range, both ends included, can have a fourth line, offered once three exist.
    if (record.idItemtype >= ADVANCED_SOULJADE && record.idItemtype <= UPPER_SOULJADE) {
        if (auto l = at<ZULabel>(root, kFourthLabel)) {
            l->setString(L("str3095"));
            l->setColor(kOrange);
        }
        if (record.ucAmount == 3) offer(4);
    }
    m_lineCount = record.ucAmount;
    // The count comes from the record, so it is held to the line limit and to the entries really
    // present before it is used as an index.
    const int lines = std::min<int>(record.ucAmount, std::min<int>(kSoulJadeAttrLines, static_cast<int>(record.stSoul.size())));
    for (int k = 1; k <= lines; ++k) {
        const stSoulAttrInfo& a = record.stSoul[k - 1];
        const std::string text = SoulJade5_analysisSoulJade(a.nAttrType, a.nAttrData, level).first + "(" +
                                 std::to_string(a.nAttrDataMin) + "-" + std::to_string(a.nAttrDataMax) + ")";
        // Only lines that have an attribute can be locked; the sum test in onWashBtnClick() relies
        // on this.
        setIsVisibled(at(root, lockButton(k)), true);
        auto label = at<ZULabel>(root, rowLabel(k));
        if (!label) continue;
        label->setIsVisible(true);
        // The label's own text is blanked because the formatted node is drawn over it. Any node
        // from an earlier fill is removed first, so texts do not pile up.
        label->setString(" ");
        label->removeChildByTag(kTextNodeTag);
        auto node = getItemTextNode(text, 0);
        node->setAnchorPoint(ANCHOR_CENTER);
        node->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2);
        label->addChild(node, 0, kTextNodeTag);
    }
}

void SoulJade5::onLockBtnClick(int tag) {
    const int line = tag - 31;
    if (line < 1 || line > 4) return;
    // Without its lock picture a line's flag stays unchanged, so nothing gets locked that the
    // player cannot see.
    if (NodePtr lock = find(m_wnd_soul5.get(), lockImage(line))) {
        int& flag = flagOf(*this, line);
        flag = flag == 0 ? 1 : 0;
        lock->setIsVisible(flag == 0);
    }
    // Despite its name this counts the unlocked lines, including those the jade does not have yet.
    // With two lines and one of them locked it is 3.
    m_curLockSumNum = nIndex1 + nIndex2 + nIndex3 + nIndex4;
    applyCostRule(*m_curLockSumNum);
}

void SoulJade5::applyCostRule(int s) {
    auto box = at<ZUTextBox>(m_wnd_soul5.get(), kCost);
    if (!box) return;
    // Lines not yet present keep flag 1, so a sum of 4 minus the line count means that each
    // existing line is locked and nothing is left to wash. With two lines, locking both gives 2 =
    // 4 - 2.
    if (s == 4 - m_lineCount.value_or(0) || s <= 0 || s > 4) {
        box->setText(L("str3101"));
        return;
    }
    const int64_t level = m_openItemTypeId ? soulJadeLevelIndex(*m_openItemTypeId) : 0;
    // Each lock adds one (level + 1) to the price. At level index 2 no lock costs 3 x 2 = 6, one
    // lock 3 x 3 = 9 and two locks 3 x 4 = 12.
    const int64_t jade = (level + 1) * (6 - s);
    box->setText(formatTextKey("str3100", jade, jade * 5));
}

void SoulJade5::onWashBtnClick(int tag) {
    // The same test as in the cost rule stops the wash before a message is built. After a reset
    // the count is empty and the flags sum to 4, so it also stops a click then.
    if (nIndex1 + nIndex2 + nIndex3 + nIndex4 == 4 - m_lineCount.value_or(0)) {
        showMessage(L("str3101"));
        return;
    }
    SoulJadeWashMsg msg;
    msg.idItem = openItemId;
    msg.flags = soul5_seng_mark();
    msg.nCostType = tag == 19 ? 1 : 0;
    SoulJade_sendSoulJadeWash(msg);
}

void SoulJade5::onActivateBtnClick(int tag) {
    SoulJadeActivateMsg msg;
    // The server's index starts at 0: the second line's button has tag 25 and sends 1.
    msg.nIndex = static_cast<uint32_t>(tag - 24);
    msg.idItem = openItemId;
    SoulJade_sendSoulJadeActivate(msg);
}

void SoulJade5::onShortfall() {
    // Any button but 1 leaves the popup as it is. On 1 the popup closes first, and the decompose
    // tab is chosen after the shop opens, because selecting a page does nothing while the shop is
    // closed.
    luashowConfirmationWindow(L("str3111"), WIN_YES_NO, [](int button) {
        if (button != 1) return;
        souljade6_close_wnd();
        SoulJade1_showSoulJadeShopWnd();
        SoulJade1_selectPage(1);
    });
}

void SoulJade5::releaseControl() {
    m_backNode.reset();
    wndClose();
}

void SoulJade5::wndClose() {
    openItemId = 0;
    // All lines return to unlocked, and the empty sum makes the next fill start from the base
    // price. The jade window is redrawn last, after the state has been reset.
    nIndex1 = nIndex2 = nIndex3 = nIndex4 = 1;
    m_curLockSumNum.reset();
    m_lineCount.reset();
    m_openItemTypeId.reset();
    SoulJade_refreshSoulJadeWnd();
}
