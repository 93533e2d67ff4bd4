// Module `GiftActivity`: window 9106 with the rush purchase (panel 0: one item for 188 gold, bought
// or not as the server's reply 24 says) or the golden egg (panel 1: a claim, 27, refused by 26).
// The bought flag and the panel are cleared whenever the window goes.
#include "layer/recharge/recharge.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <optional>

namespace {

// Runs one window that shows either of two gift panels, chosen by the index held in nodeTag. The
// rush purchase starts with a request, and its reply enters ReadData, stores the bought flag and
// opens panel 0; the golden egg opens panel 1 at once. OpenWindow stores the index before the
// window is built, because InitData and the node builders read it to pick their row in kPanels.
// Clicks come back through onBtnClicked, which branches on the button tag and then on the panel.
// releaseControl empties the index and both flags, so code that runs after a close must cope with
// them being empty.
constexpr int kWndTag = 9106;
constexpr double kWidth = 400, kHeight = 240;
constexpr uint32_t kPrice = 188;
constexpr uint32_t kRushItem = 3481000197u;
constexpr uint32_t TOTAL_GIFT_REGRESSION = 3461000208u;
constexpr int kActiveLook = 1, kGreyLook = 3;
// Paths of child tags, read from the window down: "2-101" is the child tagged 101 inside the child
// tagged 2. The numbers must match the tags that CreateMainWnd and SetRightNode give to addChild,
// or the lookups find nothing and the updates are skipped.
constexpr TagPath kLeft{"1"};
constexpr TagPath kRight{"2"};
constexpr TagPath kName{"2-100"};
constexpr TagPath kItem{"2-101"};
constexpr TagPath kAction{"2-102"};

// What differs between the panels: the text key for the left side, the picture on the item button,
// the text key of the action button, and the item whose tip opens on a tap.
struct Panel {
    const char* left;
    const char* icon;
    const char* caption;
    uint32_t item;
};
// Indexed directly by nodeTag, so the order is fixed: row 0 is the rush purchase, row 1 the golden
// egg.
constexpr Panel kPanels[] = {{"str20038", "item/2005001.jp", "str20039", kRushItem},
                             {"str20042", "item/2000150.jp", "str20050", TOTAL_GIFT_REGRESSION}};

// Gives an empty string when the tables are not there or the id has no record, so callers can put
// the result straight into a label or a dialog.
std::string itemName(uint32_t id) {
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(id) : nullptr;
    return info ? L(info->name) : std::string{};
}

}  // namespace

class GiftActivity : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) {
            host->registerEntry("GiftActivity_ShowDayByMoneyWnd", [] { GiftActivity_ShowDayByMoneyWnd(); });
            host->registerEntry("GiftActivity_ShowGoldenEggWnd", [] { GiftActivity_ShowGoldenEggWnd(); });
        }
    }

    // The panel must be 0 or 1, since it indexes kPanels unchecked. It is stored before open and
    // InitData, which depend on it. When open returns false the nodes are not filled here.
    void OpenWindow(int panel) {
        nodeTag = panel;
        if (!m_screen.open<&GiftActivity::CreateMainWnd, &GiftActivity::releaseControl>(Screen::How::Frameless)) return;
        InitData();
    }

    // Builds only the frame and two empty side panels; their content comes from InitData after the
    // window is open. Returns null when no window can be made.
    std::shared_ptr<ZUWindow> CreateMainWnd() {
        auto wnd = ZUWindow::window();
        if (!wnd) return nullptr;
        wnd->setTag(kWndTag);
        wnd->setContentSize({SX(kWidth), SY(kHeight)});
        auto frame = newPanel(0, kWidth, kHeight, ZUDragNode::EnumFrameTyperedwindowstip);
        frame->setDragEnabled(false);
        wnd->addChild(frame, 0, 0);
        // The close button is made only when both of its pictures resolve. Its size of 30 is drawn
        // at scale 0.7, about 21, so the touch area is enlarged to keep it easy to hit.
        if (!RES("kernal/close-normal.pn").empty() && !RES("kernal/close-selected.pn").empty()) {
            auto close = newCloseButton(0, on<&GiftActivity::onCloseWnd>());
            close->setContentSize({SX(30), SY(30)});
            close->setScale(0.7);
            close->setTouchRectScale(4);
            close->setAnchorPoint({1, 1});
            close->setPosition(SX(kWidth), SY(kHeight));
            wnd->addChild(close, 3, 0);
        }
        if (auto top = NewImageNode("kernal/redTop.pn")) {
            top->setAnchorPoint(ANCHOR_CENTER);
            top->setPosition(SX(kWidth / 2), SY(kHeight - 10));
            if (auto title = NewImageNode("img/new00703.pn")) {
                title->setAnchorPoint(ANCHOR_CENTER);
                const ZUSize s = top->getContentSize();
                title->setPosition(s.width / 2, s.height / 2);
                top->addChild(title, 1, 0);
            }
            // The banner is attached only if the title picture can be made too, so it does not
            // appear without its title.
            if (NewImageNode("img/new00703.pn")) wnd->addChild(top, 2, 0);
        }
        // In the 400 wide window the left panel covers x 10 to 190 and the right one 200 to 390,
        // which leaves gaps of 10.
        auto left = newPanel(1, 180, 190, 0);
        left->setPosition(SX(10), SY(15));
        wnd->addChild(left, 1, 1);
        auto right = newPanel(2, 190, 190, 0);
        right->setPosition(SX(200), SY(15));
        wnd->addChild(right, 1, 2);
        return wnd;
    }

    void InitData() {
        SetLeftNode();
        SetRightNode();
        UpdateData();
    }

    // Clears the side panel before adding the text, so a repeated call does not stack texts.
    void SetLeftNode() {
        auto left = m_screen.at(kLeft);
        if (!left || !nodeTag) return;
        left->removeAllChildrenWithCleanup(true);
        auto text = getItemTextNode(L(kPanels[*nodeTag].left), 0, F(10));
        text->setPerWidthAndHeight(0, 18);
        text->setAnchorPoint(ANCHOR_CENTER);
        const ZUSize s = left->getContentSize();
        text->setPosition(s.width / 2, s.height / 2);
        left->addChild(text, 1, 51);
    }

    // Creates the name label (100), the item button (101) and the action button (102). They stay
    // without name, icon and caption until UpdateData finds them by tag, so it has to run
    // afterwards.
    void SetRightNode() {
        auto right = m_screen.at(kRight);
        if (!right || !nodeTag) return;
        auto name = newLabel("", 12);
        name->setColor(color_orange);
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(SX(95), SY(175));
        right->addChild(name, 1, 100);
        auto item = ZUButton::button();
        item->setContentSize({SX(45), SY(45)});
        if (const std::string b = RES("img/new00002.pn"), p = RES("img/new00003.pn"); !b.empty() && !p.empty()) {
            item->setBackgroundImage(b);
            item->setSelectedImage(p);
        }
        item->setAnchorPoint(ANCHOR_CENTER);
        // The rush item moves left to x 40 to make room for the price block that starts at x 70;
        // the egg sits at 95, the middle of the 190 wide panel.
        item->setPosition(SX(*nodeTag == 0 ? 40 : 95), SY(115));
        item->luaSetSelectorOnClicked(on<&GiftActivity::onBtnClicked>());
        right->addChild(item, 1, 101);
        auto action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        action->setContentSize({SX(90), SY(30)});
        action->setButtonType(kActiveLook);
        action->setAnchorPoint(ANCHOR_CENTER);
        action->setPosition(SX(95), SY(25));
        action->luaSetSelectorOnClicked(on<&GiftActivity::onBtnClicked>());
        right->addChild(action, 1, 102);
        if (*nodeTag == 0) right->addChild(CreateRightNode(), 1, 0);
    }

    // The two price lines: the old price 500 and the rush price 188.
    static NodePtr CreateRightNode() {
        auto block = ZUNode::node();
        block->setContentSize({SX(110), SY(50)});
        block->setPosition(SX(70), SY(90));
        struct Line {
            int tag;
            const char* caption;
            const char* price;
            ZUColor colour;
            double y;
        };
        // Each line uses three tags from its base: 1, 2, 3 for caption, gold picture and price,
        // then 4, 5, 6. The "188" here is plain text, not taken from kPrice, so a new price must
        // be set in both places.
        for (const Line& line : {Line{1, "str20000", "500", colorLightYellow(), 35}, Line{4, "str20001", "188", color_yellow, 10}}) {
            auto caption = newLabel(L(line.caption), 15);
            caption->setColor(line.colour);
            caption->setPosition(SX(0), SY(line.y));
            block->addChild(caption, 1, line.tag);
            if (auto gold = NewImageNode("img/2001008.pn")) {
                gold->setPosition(SX(50), SY(line.y));
                block->addChild(gold, 1, line.tag + 1);
            }
            auto price = newLabel(line.price, 15);
            price->setColor(line.colour);
            price->setPosition(SX(70), SY(line.y));
            block->addChild(price, 1, line.tag + 2);
        }
        return block;
    }

    // Redraws what depends on the panel and the flag without rebuilding nodes, so it may be called
    // repeatedly. A part that is not found is skipped.
    void UpdateData() {
        if (!nodeTag) return;
        const Panel& panel = kPanels[*nodeTag];
        if (auto name = m_screen.at<ZULabel>(kName)) name->setString(*nodeTag == 0 ? itemName(kRushItem) : L("str20049"));
        if (auto item = m_screen.at<ZUButton>(kItem))
            if (const std::string icon = RES(panel.icon); !icon.empty()) item->setTitleImage(icon);
        if (auto action = m_screen.at<ZUButton>(kAction)) {
            // No flag yet counts as not bought, which leaves the button active. Once bought, it
            // turns grey and stops taking touches.
            const bool bought = m_bIsBuy.value_or(false);
            action->setTitle(L(*nodeTag == 0 && bought ? "str6209" : panel.caption));
            action->setButtonType(bought ? kGreyLook : kActiveLook);
            action->setIsTouchEnabled(!bought);
        }
    }

    // Both buttons share this handler; tag 101 shows the item tip and 102 acts for the current
    // panel.
    void onBtnClicked(int tag) {
        if (!nodeTag) return;
        if (tag == 101) {
            showTip(kPanels[*nodeTag].item);
            return;
        }
        if (tag != 102) return;
        // Closing empties nodeTag, so the branch has to return right after it.
        if (*nodeTag == 1) {
            Request(_MSG_GIFTINFO, GIFTINFO_GETTOTAL_RECHARGE).send(false);
            onCloseWnd();
            return;
        }
        if (bIsBuy.value_or(false)) return;
        Host* host = Host::current();
        // A first check against the hero's own balance: 187 leads to the offer to recharge,
        // exactly 188 goes on to the purchase question. Without a host it also takes the recharge
        // path.
        if (!host || host->hero().getEmoney() < kPrice) {
            luashowConfirmationWindow(L("str0439"), WIN_YES_NO, [](int button) {
                if (button == 1) showVIPrechargeableWnd();
            });
            return;
        }
        luashowConfirmationWindowPoint(formatTextKey("str20040", kPrice, itemName(kRushItem)), "*6" + L("str20041"), "",
                                       WIN_YES_NO, [](int button) {
                                           if (button == 1) Request(_MSG_GIFTINFO, GIFTINFO_GETRUSH_TO_PURCHASE).send();
                                       });
    }

    void ReadData(ZUDataTransStream& s, uint32_t subAction) {
        if (subAction == GIFTINFO_GETTOTAL_RECHARGE_FAIL) {
            luashowConfirmationWindowPoint(L("str20053"), L("str20054"), L("str20030"), WIN_NULL, [](int) {
                showVIPrechargeableWnd();
                closePointDialog();
            }, [](int) { closePointDialog(); }, 1);
            return;
        }
        if (subAction != GIFTINFO_RUSH_TO_PURCHASE) return;
        const uint32_t flag = s.readByte();
        // A reply too short to hold the flag is dropped before any state changes or a window
        // opens.
        if (s.isShort()) return;
        // The two flags are set and cleared together: bIsBuy serves the click check and the entry
        // text, m_bIsBuy the drawing.
        m_bIsBuy = bIsBuy = flag != 0;
        OpenWindow(0);
        // InitData has already drawn the flag if the window was opened just now; this call covers
        // the case where OpenWindow returned early.
        UpdateData();
        Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_RUSH_TO_PURCHASE).send();
    }

    void onCloseWnd() { m_screen.close(); }
    // However the window goes, the panel and the bought flag go with it.
    void releaseControl() {
        nodeTag.reset();
        bIsBuy.reset();
        m_bIsBuy.reset();
    }

    std::optional<int> nodeTag;
    std::optional<bool> bIsBuy, m_bIsBuy;
    Screen m_screen{kWndTag};
};

LAYER_MODULE(GiftActivity);

// Only asks; the window opens in ReadData when the reply arrives, because the bought state must be
// known first.
void GiftActivity_ShowDayByMoneyWnd() { Request(_MSG_GIFTINFO, GIFTINFO_RUSH_TO_PURCHASE).send(); }
void GiftActivity_ShowGoldenEggWnd() {
    auto* m = layerModule<GiftActivity>();
    if (!m) return;
    m->OpenWindow(1);
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_GRAND_TOTAL_RECHARGE).send(false);
}
// An empty flag reads as not bought, so after the window has closed this gives "str20051" again.
std::string GiftActivity_GetDayByMoneyString() {
    const auto* m = layerModule<GiftActivity>();
    return L(m && m->bIsBuy.value_or(false) ? "str6209" : "str20051");
}
std::string GiftActivity_GetGoldenEggString() { return L("str20049"); }
void GiftActivity_ReadData(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = layerModule<GiftActivity>()) m->ReadData(stream, subAction);
}
