// Module `DayChargeFirst`: the daily first-charge window 4423. sendGiftMSG asks the event's tiers
// (_MSG_EVENTAWARD 1, kind 21); the event tiers' list end opens the window with the first tier's
// threshold and the featured item. Every opening pushes a new window; its recharge button leads to
// the recharge entry and leaves it open.
#include "layer/recharge/recharge.h"

#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

namespace {

// The same number as kChargeFirstWndTag, so both windows carry one tag.
constexpr int kWndTag = 4423;
// Sent as a single byte, and equal to the event type that recvDataInfoEnd compares with before it
// opens this window.
constexpr uint32_t kDailyFirstChargeKind = 21;
constexpr double kWidth = 300, kHeight = 230;
constexpr TagPath kClose{"1-10006"};
constexpr TagPath kRecharge{"1-10013"};
constexpr TagPath kDescription{"1-10011"};

// Lives in the unnamed namespace, so it does not clash with the function of the same name in
// charge_first.cpp.
void addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, int z = 0) {
    if (auto image = NewImageNode(path)) {
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(SX(x), SY(y));
        parent.addChild(image, z, tag);
    }
}

}  // namespace

class DayChargeFirstModule : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) host->registerEntry("DayChargeFirst.sendGiftMSG", [] { DayChargeFirst::sendGiftMSG(); });
    }
    // Both values travel through open into initControl, which builds everything that depends on
    // them. Only the handlers and the fixed description text are set afterwards, and not at all if
    // the screen does not open.
    void showWnd(int64_t threshold, uint32_t itemType) {
        if (!m_screen.open<&DayChargeFirstModule::initControl, &DayChargeFirstModule::releaseControl>(Screen::How::Frameless,
                                                                                                     threshold, itemType))
            return;
        if (auto close = m_screen.at<ZUButton>(kClose)) {
            close->setMusicPath("closeWindow.mp3");
            close->luaSetSelectorOnClicked(on<&DayChargeFirstModule::onClickClose>());
            close->setTouchRectScale(4);
        }
        m_screen.bind<&DayChargeFirstModule::onClickeCharge>(kRecharge);
        if (auto text = m_screen.at<ZUTextBox>(kDescription)) text->setText(L("strdov00047"));
    }
    std::shared_ptr<ZUWindow> initControl(int64_t threshold, uint32_t itemType) {
        auto wnd = ZUWindow::window();
        if (!wnd) return nullptr;
        // Stored only once the window exists, so a failed creation leaves ItemID alone.
        // onClickShowItem reads it later, when the award is pressed.
        ItemID = itemType;
        wnd->setTag(kWndTag);
        wnd->setContentSize({SX(kWidth), SY(kHeight)});
        auto panel = newPanel(1, kWidth, kHeight, ZUDragNode::EnumFrameTypeRound);
        panel->setDragEnabled(false);
        // Drawn at z -1, behind the panel's other children.
        addImage(*panel, "2.4/first/new01155.pn", 0, kWidth / 2, kHeight / 2, -1);
        if (auto close = ZUButton::button()) {
            close->setBackgroundImage(RES("img/new00123.png"));
            close->setContentSize({SX(24), SY(24)});
            close->setAnchorPoint({1, 1});
            close->setPosition(SX(kWidth), SY(kHeight));
            panel->addChild(close, 2, 10006);
        }
        addImage(*panel, "2.4/first/new01158.pn", 10008, kWidth / 2, 200);
        // A nested panel with its own tag 100, placed inside the main one; the award, its name and
        // the description are children of the main panel, not of this frame.
        auto frame = newPanel(100, 180, 90, ZUDragNode::EnumFrameTypeLine);
        frame->setDragEnabled(false);
        frame->setPosition(SX(110), SY(50));
        panel->addChild(frame, 0, 100);
        addImage(*panel, "2.4/first/new01157.pn", 10010, 70, 160);
        addImage(*panel, "img/new00701.png", 10012, 60, 90);
        auto recharge = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        recharge->setContentSize({SX(80), SY(30)});
        recharge->setTitle(L("str30250"));
        recharge->setTitleFontSize(F(15));
        recharge->setAnchorPoint(ANCHOR_CENTER);
        recharge->setPosition(SX(kWidth / 2), SY(25));
        panel->addChild(recharge, 1, 10013);
        auto award = ZUButton::button();
        award->setContentSize({SX(45), SY(45)});
        // An empty path is not passed on, so the button simply stays without that picture.
        if (const std::string b = RES("img/new00002.pn"); !b.empty()) award->setBackgroundImage(b);
        if (const std::string p = RES("img/new00003.pn"); !p.empty()) award->setSelectedImage(p);
        award->setPosition(SX(120), SY(95));
        // The icon is the same for every item type; only the name below depends on itemType.
        // Without the icon the button gets no click handler either, so pressing it shows nothing.
        if (const std::string icon = RES("item/2005001.jpg"); !icon.empty()) {
            award->setTitleImage(icon);
            award->luaSetSelectorOnClicked(on<&DayChargeFirstModule::onClickShowItem>());
        }
        panel->addChild(award, 1, 10014);
        auto text = ZUTextBox::boxWithWidthHeight(SX(110), SY(60));
        text->setParserDelegate(TextParser::getSingleton());
        text->setFontSize(F(14));
        text->setPosition(SX(175), SY(60));
        panel->addChild(text, 1, 10011);
        const TableParser* tables = TableParser::getSingleton();
        // Without tables, or for an item they do not list, the window opens without a name label.
        if (const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(itemType) : nullptr) {
            auto name = newLabel(L(info->name), 12);
            name->setColor(color_orange);
            name->setPosition(SX(120), SY(65));
            panel->addChild(name, 1, 0);
        }
        // The caller in the event tiers passes a 32-bit value, which a double holds exactly, so no
        // digit is lost in the cast. If no node comes back, the threshold is left out and the
        // window still opens.
        if (NodePtr digits = getImageNumber(static_cast<double>(threshold), "img/new00532.png", SX(20), SY(24))) {
            digits->setScale(1.2);
            digits->setPosition(SX(150), SY(160));
            panel->addChild(digits, 1, 10021);
        }
        // Tag 1 is the first part of the three tag paths above.
        wnd->addChild(panel, 0, 1);
        return wnd;
    }
    // Handed to open as the counterpart of initControl; it clears the one value initControl
    // stored.
    void releaseControl() { wndCloss(); }
    void wndCloss() { ItemID.reset(); }
    // Does nothing once ItemID has been reset.
    void onClickShowItem() {
        if (ItemID) luaLookItemType(*ItemID);
    }
    void onClickeCharge() { showVIPrechargeableWnd(); }
    void onClickClose() { m_screen.close(); }

    // Set by initControl and emptied by wndCloss. Being optional, it needs no item id reserved to
    // mean "none".
    std::optional<uint32_t> ItemID;
    Screen m_screen{kWndTag, Screen::Guard::None};
};

// Stands below the class because it names the type, which is defined in this file and not in a
// header.
LAYER_MODULE_NAMED(DayChargeFirstModule, "DayChargeFirst");

void DayChargeFirst::sendGiftMSG() { Request(_MSG_EVENTAWARD, EVENTAWARD_QUERY).u8(kDailyFirstChargeKind).send(); }

// Both values are needed. The item type is missing when no award read so far had a non-zero item
// id, and then no window opens.
void DayChargeFirst::showWnd(std::optional<int64_t> threshold, std::optional<uint32_t> itemType) {
    if (!threshold || !itemType) return;
    if (auto* m = layerModule<DayChargeFirstModule>()) m->showWnd(*threshold, *itemType);
}
