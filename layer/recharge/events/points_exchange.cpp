// Module `IntegralReward`: the points-exchange window 4100 for the recharge points (unlock type 58)
// or the spending points (60). Opening asks the event (_MSG_CALENDARACTION 44 with the unlock
// record's data); the event record and the gift list arrive as host data ids. A cell's exchange
// button sends _MSG_USERINFO USERINFO_LIMIT_ACTIVE_GIFT with the cell and the kind.
#include "layer/recharge/recharge.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"

#include <array>
#include <optional>

namespace {

constexpr int kWndTag = 4100;
constexpr int kCells = 4;
// These paths start below the window: 2 is the panel and the next number the child's tag in it.
// They must match the tags given in initControl and the 99 given to the row in WndCreate.
constexpr TagPath kClose{"2-1"};
constexpr TagPath kName{"2-6"};
constexpr TagPath kPeriod{"2-8"};
constexpr TagPath kDescription{"2-10"};
constexpr TagPath kRowHolder{"2-12"};
constexpr TagPath kRow{"2-12-99"};
constexpr TagPath kPoints{"2-13"};

struct Gift {
    uint32_t idItemType = 0;
    int32_t nCost = 0;
};

// One gift record (item type, cost, a flag the window does not use); none when cut short.
std::optional<Gift> readGift(ZUDataTransStream& s) {
    // The three fields are read in wire order, and the cut is tested once after the last read. The
    // flag byte has to be consumed too, or the next record would start one byte early.
    Gift g;
    g.idItemType = s.readInt();
    g.nCost = static_cast<int32_t>(s.readInt());
    s.readByte();
    if (s.isShort()) return std::nullopt;
    return g;
}

// The stream of the data id now being delivered, or null when there is no LuaData. The callbacks
// test it before they dereference it.
ZUDataTransStream* delivered() {
    LuaData* data = LuaData::getSingleton();
    return data ? data->getDataTransStream() : nullptr;
}

}  // namespace

// A time YYMMDDhhmm as "20" year "str3055" month "str3056" day "str3057" hour "str3058", then the
// minute and "str3059" when the minute is above 0.
std::string numToTime(int64_t n) {
    // Each step cuts off the higher digits and divides the lower ones away. For 1405011230 this
    // gives 14, then 5011230 / 1000000 = 5, 11230 / 10000 = 1, 1230 / 100 = 12 and the minute 30.
    // Numbers get no leading zero, so month 05 is written as 5.
    const int64_t year = getIntPart(static_cast<double>(n) / 100000000);
    const int64_t month = getIntPart(static_cast<double>(n % 100000000) / 1000000);
    const int64_t day = getIntPart(static_cast<double>(n % 1000000) / 10000);
    const int64_t hour = getIntPart(static_cast<double>(n % 10000) / 100);
    const int64_t minute = n % 100;
    std::string text = "20" + std::to_string(year) + L("str3055") + std::to_string(month) + L("str3056") + std::to_string(day) +
                       L("str3057") + std::to_string(hour) + L("str3058");
    if (minute > 0) text += std::to_string(minute) + L("str3059");
    return text;
}

// Keeps one window and the kind it was opened for. SendMsg opens the window and asks for the
// event; the two host callbacks later fill in the event record and the gift list, in separate
// handlers that do not rely on each other. The gift list binds the cells' buttons, and these read
// the kind and item types kept here, so both must last as long as the window is shown.
class IntegralReward : public Module {
public:
    void load() override {
        if (LuaData* data = LuaData::getSingleton()) {
            // The callback looks the module up again on each delivery instead of holding a pointer
            // to it, so a delivery without the module does nothing.
            data->luaSetSelectorOnRecvData([] {
                if (auto* m = layerModule<IntegralReward>(); m && delivered()) m->ShowWndMsgInfo(*delivered());
            }, LuaData_MSG_TOP_UP_INTEGRAL);
            data->luaSetSelectorOnRecvData([] {
                if (auto* m = layerModule<IntegralReward>(); m && delivered()) m->ShowRewardMsgInfo(*delivered());
            }, LuaData_USERINFO_LIMIT_ACTIVE_GIFT);
        }
    }

    // A locked type opens nothing. The window is built before the request goes out, because
    // ShowWndMsgInfo drops a record that arrives while no window is open. Without an unlock record
    // there is no data to ask with, so the window stays at its placeholders.
    void SendMsg(int64_t unlockType) {
        if (!luaIsUnlock(unlockType)) return;
        WndCreate(unlockType);
        const UnlockInfo* record = luaGetUnlockInfoWithType(unlockType);
        if (record) Request(_MSG_CALENDARACTION, MSG_TOP_UP_INTEGRAL).u32(record->usData).send(false);
    }

    void WndCreate(int64_t unlockType) {
        // The kind is passed through open to initControlFor, and releaseControl is handed over as
        // the matching clean-up.
        if (!m_screen.open<&IntegralReward::initControlFor, &IntegralReward::releaseControl>(Screen::How::Frameless, unlockType)) {
            // Refused by the guard it built nothing; built but not pushed, it forgets what it kept.
            if (!m_screen.blocked()) m_nowUnlockType.reset();
            return;
        }
        if (auto close = m_screen.at<ZUButton>(kClose)) {
            close->setMusicPath("closeWindow.mp3");
            close->setTouchRectScale(4);
            close->luaSetSelectorOnClicked(on<&IntegralReward::onCloseBtnClick>());
        }
        if (auto holder = m_screen.at(kRowHolder)) {
            auto row = initRow();
            row->setPosition(0, 0);
            // The row is found later under the tag 99 given here, which is the last step of kRow.
            holder->addChild(row, 1, 99);
        }
        // The parser is set now, before the event record puts its text into the box.
        if (auto box = m_screen.at<ZUTextBox>(kDescription)) box->setParserDelegate(TextParser::getSingleton());
    }

    // Notes the kind before building, since the points caption and the exchange request both
    // depend on it later.
    std::shared_ptr<ZUWindow> initControlFor(int64_t unlockType) {
        m_nowUnlockType = unlockType;
        return initControl();
    }
    static std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        if (!wnd) return nullptr;
        wnd->setTag(kWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        auto panel = newPanel(2, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
        panel->setDragEnabled(false);
        auto close = ZUButton::button();
        if (const std::string p = RES("img/new00123.png"); !p.empty()) close->setBackgroundImage(p);
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint({1, 1});
        // The anchor is the button's upper right corner, so this puts it flush into the corner of
        // the 480 by 320 window.
        close->setPosition(SX(480), SY(320));
        panel->addChild(close, 3, 1);
        for (auto [path, tag, y] : {std::tuple{"kernal/redtop.png", 3, 305.0}, std::tuple{"img/new00703.png", 4, 305.0}})
            if (auto image = NewImageNode(path)) {
                image->setAnchorPoint(ANCHOR_CENTER);
                image->setPosition(SX(240), SY(y));
                panel->addChild(image, 1, tag);
            }
        struct Text {
            int tag;
            const char* text;
            double x, y;
        };
        // Labels 6 and 8 start as a blank and are filled by ShowWndMsgInfo; 13 starts as a bare
        // caption and gets its number from the gift list. Tags 10 and 12 are missing here because
        // the description box and the row holder take them below.
        for (const Text& t : {Text{5, "str3048", 20, 270}, Text{6, " ", 90, 270}, Text{7, "str3049", 20, 245},
                              Text{8, " ", 90, 245}, Text{9, "str3050", 20, 220}, Text{11, "str3051", 20, 150},
                              Text{13, "str3052", 300, 270}}) {
            auto label = newLabel(L(t.text), 12);
            label->setPosition(SX(t.x), SY(t.y));
            panel->addChild(label, 1, t.tag);
        }
        auto description = ZUTextBox::boxWithWidthHeight(SX(360), SY(50));
        description->setPosition(SX(90), SY(165));
        panel->addChild(description, 1, 10);
        auto holder = ZUNode::node();
        holder->setContentSize({SX(440), SY(130)});
        holder->setPosition(SX(20), SY(10));
        panel->addChild(holder, 1, 12);
        wnd->addChild(panel, 0, 2);
        return wnd;
    }

    // The gift row: four cells of an icon slot (10k + 1), a cost label (10k + 2) and an exchange
    // button (10k + 3).
    static NodePtr initRow() {
        auto row = ZUNode::node();
        row->setContentSize({SX(440), SY(130)});
        row->setTag(1);
        for (int k = 1; k <= kCells; ++k) {
            // The cells sit in columns 110 wide, centred at 55, 165, 275 and 385 of the 440 wide
            // row.
            const double x = 55 + (k - 1) * 110;
            auto slot = ZUNode::node();
            slot->setContentSize({SX(50), SY(50)});
            slot->setAnchorPoint(ANCHOR_CENTER);
            slot->setPosition(SX(x), SY(95));
            row->addChild(slot, 1, 10 * k + 1);
            auto cost = newLabel(" ", 12);
            cost->setAnchorPoint(ANCHOR_CENTER);
            cost->setPosition(SX(x), SY(55));
            row->addChild(cost, 1, 10 * k + 2);
            // The button has no click handler yet; ShowRewardMsgInfo chooses one when it knows the
            // points and the cost.
            auto exchange = ZUButton::button();
            if (const std::string p = RES("event/new00691.png"); !p.empty()) exchange->setTitleImage(p);
            exchange->setContentSize({SX(70), SY(28)});
            exchange->setAnchorPoint(ANCHOR_CENTER);
            exchange->setPosition(SX(x), SY(20));
            // The tag carries the cell number in its tens, 33 for cell 3, and convertBtnClick gets
            // the cell back from it by dividing.
            row->addChild(exchange, 1, 10 * k + 3);
        }
        return row;
    }

    void ShowWndMsgInfo(ZUDataTransStream& s) {
        // The declarations are evaluated from left to right, so the start is read before the
        // finish, as the record has them.
        const uint32_t start = s.readInt(), finish = s.readInt();
        s.readInt();  // the points: the gift list shows them
        std::string name, describe;
        readAbsentText(s, name, " ");
        readAbsentText(s, describe, " ");
        // Tested after the whole record is read, so a cut one changes no label.
        if (s.isShort() || !m_screen.isOpen()) return;
        if (auto label = m_screen.at<ZULabel>(kName)) label->setString(name);
        if (auto label = m_screen.at<ZULabel>(kPeriod)) label->setString(numToTime(start) + "-" + numToTime(finish));
        if (auto box = m_screen.at<ZUTextBox>(kDescription)) box->setText(describe);
    }

    void ShowRewardMsgInfo(ZUDataTransStream& s) {
        const auto nData = static_cast<int32_t>(s.readInt());
        const uint32_t count = s.readByte();
        if (s.isShort()) return;
        // A count below 1 reads the one record only when one is there.
        std::vector<Gift> gifts;
        // A count of 0 still makes one pass: with bytes left it reads one record, with none left
        // it stops at once and the list stays empty.
        for (uint32_t k = 0; k < std::max<uint32_t>(count, 1); ++k) {
            if (count == 0 && s.remaining() == 0) break;
            std::optional<Gift> g = readGift(s);
            // One cut record discards the whole list, before any cell has been changed.
            if (!g) return;
            gifts.push_back(*g);
        }
        if (!m_screen.isOpen()) return;
        if (auto points = m_screen.at<ZULabel>(kPoints))
            points->setString(L(m_nowUnlockType == UNLOCK_TYPE_TYPE58 ? "str3053" : "str3052") + std::to_string(nData));
        auto row = m_screen.at(kRow);
        if (!row) return;
        const std::string background = RES("img/new00002.png"), pressed = RES("img/new00003.png");
        const TableParser* tables = TableParser::getSingleton();
        // The window has four cells, so records after the fourth are read but not shown.
        for (size_t i = 0; i < std::min<size_t>(gifts.size(), kCells); ++i) {
            const int k = static_cast<int>(i) + 1;
            const Gift& g = gifts[i];
            if (NodePtr slot = at(row, 10 * k + 1); slot && !background.empty() && !pressed.empty()) {
                // Each list empties the slot before adding its button.
                slot->removeAllChildrenWithCleanup(true);
                auto icon = ZUButton::button();
                icon->setContentSize({SX(45), SY(45)});
                icon->setBackgroundImage(background);
                icon->setSelectedImage(pressed);
                // An item type without a table entry still gets its button, just without a picture
                // on it.
                const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(g.idItemType) : nullptr;
                if (info)
                    if (const std::string t = RES("item/" + std::to_string(info->icon) + ".jpg"); !t.empty()) icon->setTitleImage(t);
                icon->setAnchorPoint(ANCHOR_CENTER);
                icon->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
                icon->luaSetSelectorOnClicked(on<&IntegralReward::checkGoods>());
                // The icon's tag is the cell number k, which checkGoods receives on a click; the
                // item type is stored one lower, at index k - 1.
                slot->addChild(icon, 1, k);
                m_limitGiftInfo[i] = g.idItemType;
            }
            // Having exactly the cost is enough: 100 points against 100 can exchange, against 101
            // they are short.
            const bool short_ = nData < g.nCost;
            if (auto cost = at<ZULabel>(row, 10 * k + 2)) {
                cost->setString(L("str3054") + std::to_string(g.nCost));
                cost->setColor(short_ ? getColorRed() : getColorOrange());
            }
            // The handler is chosen anew with each list, so a button follows the latest points.
            // Naming ClickHandler gives both branches one type.
            if (auto exchange = at<ZUButton>(row, 10 * k + 3))
                exchange->luaSetSelectorOnClicked(short_ ? ClickHandler(on<&IntegralReward::notConvert>())
                                                         : on<&IntegralReward::convertBtnClick>());
        }
    }

    void checkGoods(int k) {
        // The range test protects the array index, and an empty entry, for a cell that has
        // received no item, shows no tip.
        if (k >= 1 && k <= kCells)
            if (const std::optional<uint32_t>& id = m_limitGiftInfo[static_cast<size_t>(k - 1)]) showTip(*id);
    }
    void notConvert() { showMessage(L("str3060")); }
    void convertBtnClick(int tag) {
        // Once wndClose has cleared the kind there is nothing valid to send, so a click is
        // ignored. Otherwise tag 23 / 10 names cell 2.
        if (!m_nowUnlockType) return;
        Request(_MSG_USERINFO, USERINFO_LIMIT_ACTIVE_GIFT).u8(static_cast<uint32_t>(tag / 10)).u32(static_cast<uint32_t>(*m_nowUnlockType)).send(false);
    }
    void onCloseBtnClick() { m_screen.close(); }
    void releaseControl() { wndClose(); }
    // Forgets the kind and the item types together, so the next opening does not start with those
    // of the last window.
    void wndClose() {
        m_nowUnlockType.reset();
        m_limitGiftInfo = {};
    }

    // Empty while no kind is in use; set by initControlFor and cleared by wndClose or by a failed
    // push.
    std::optional<int64_t> m_nowUnlockType;
    std::array<std::optional<uint32_t>, kCells> m_limitGiftInfo{};
    Screen m_screen{kWndTag};
};

LAYER_MODULE(IntegralReward);

void IntegralReward_SendMsg(int64_t unlockType) {
    // Without the loaded module the call does nothing.
    if (auto* m = layerModule<IntegralReward>()) m->SendMsg(unlockType);
}
// Feeds a stream straight to the handler that the host callback also uses.
void IntegralReward_WndMsg(ZUDataTransStream& stream) {
    if (auto* m = layerModule<IntegralReward>()) m->ShowWndMsgInfo(stream);
}
