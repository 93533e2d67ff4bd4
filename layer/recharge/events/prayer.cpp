// Module `BenedictionEmoney`: the prayer-for-gold event, window 4459. Seven tiers, prayed in order;
// a tier may be prayed once the gold recharged during the event reaches its cost. The information
// (_MSG_GIFTINFO 46) opens the window; a prayer (47) reports its award and refreshes it. When the
// event's countdown ends, the pray button sends without the client's tests.
#include "layer/recharge/recharge.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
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

#include <array>
#include <optional>

namespace {

constexpr int kWndTag = 4459;
constexpr int kTiers = 7;
// Gold that must have been recharged for each tier, in order. The index is the number of prayers
// done, so after one prayer entry 1, 588, is the cost of tier 2. m_acquireEmoneyList runs parallel
// to it and has to keep the same order and length.
constexpr std::array<int32_t, kTiers> m_usedEmoneyList{188, 588, 888, 1888, 2888, 5888, 10888};
constexpr std::array<const char*, kTiers> m_acquireEmoneyList{"218-338",   "708-1088",   "1088-1888",  "2268-3888",
                                                              "3468-5888", "7068-11888", "13068-21888"};
constexpr int kCoverTag = 10, kRulesTag = 10055, kCountDownTag = 999;
constexpr double kWidth = 480, kHeight = 320;
constexpr TagPath kActivityMenu{"5918-5932-10111-5999"};  // the main screen's activity pop-up
constexpr TagPath kPray{"1-7"};
constexpr TagPath kRange{"1-8"};
constexpr TagPath kCost{"1-13"};
constexpr TagPath kGold{"1-14"};
constexpr TagPath kEventRecharge{"1-557"};
constexpr TagPath kStrip{"1-6"};

// Gold up to 99999 as it is, above in whole ten-thousands and the unit.
std::string amountText(int64_t v) { return v > 99999 ? std::to_string(v / 10000) + L("str0285") : std::to_string(v); }

// The number comes from the server as a signed value and is used as an index into both lists, so
// negative numbers and 7 or more must be turned away first. With 6 done tier 7 is left, with 7
// done none.
bool hasTier(int32_t n) { return n >= 0 && n < kTiers; }  // tier n + 1 exists

// Gives 0 when no host is running, so the gold label can be written in any case.
int64_t heroGold() {
    Host* host = Host::current();
    return host ? host->hero().getEmoney() : 0;
}

void addImage(ZUNode& parent, std::string_view path, int tag, double x, double y) {
    // A picture that yields no node is left out, and the rest of the panel is still built.
    if (auto image = NewImageNode(path)) {
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(SX(x), SY(y));
        parent.addChild(image, 1, tag);
    }
}

void addText(ZUNode& parent, const std::string& text, int tag, double x, double y, std::optional<ZUColor> colour = {}) {
    auto label = newLabel(text, 12);
    // Without a colour the label keeps the one newLabel gave it.
    if (colour) label->setColor(*colour);
    label->setPosition(SX(x), SY(y));
    parent.addChild(label, 1, tag);
}

}  // namespace

// Keeps the last numbers the server sent and draws the window from them. recvData stores the
// numbers first and then either opens the window through showWnd or updates it through refreshWnd.
// The number of prayers done drives the display: it selects the cost, the range, the covered tiers
// and the enlarged one. A press on the pray button changes nothing here by itself; the window
// moves on when the award arrives.
class BenedictionEmoney : public Module {
public:
    void load() override {
        // Makes the opening reachable for the host under this name; it sends the request and
        // leaves the window to the reply.
        if (Host* host = Host::current())
            host->registerEntry("BenedictionEmoney_sendOpenBenedictionEmoneyWnd", [] { BenedictionEmoney_sendOpenBenedictionEmoneyWnd(); });
    }

    void recvData(ZUDataTransStream& s, uint32_t subAction) {
        if (subAction == GIFTINFO_TURNTABLE_PRAYINFO) {
            // The activity pop-up is taken away before the record is read, so it goes even when
            // the record turns out to be cut.
            if (auto menu = uiFind(kActivityMenu)) menu->removeFromParentAndCleanup(true);
            // Read in wire order into locals and stored after the cut test, so that a short record
            // leaves the earlier numbers as they were.
            const auto countDown = static_cast<int32_t>(s.readInt()), done = static_cast<int32_t>(s.readInt()),
                       pay = static_cast<int32_t>(s.readInt());
            if (s.isShort()) return;
            m_countDown = countDown;
            m_receiveNum = done;
            m_payEmoney = pay;
            showWnd();
        } else if (subAction == GIFTINFO_TURNTABLE_PRAYAWARD) {
            // An award starts with the reward where the information has the countdown, so
            // m_countDown keeps its value here.
            const auto reward = static_cast<int32_t>(s.readInt()), done = static_cast<int32_t>(s.readInt()),
                       pay = static_cast<int32_t>(s.readInt());
            if (s.isShort()) return;
            m_rewardEmoney = reward;
            m_receiveNum = done;
            m_payEmoney = pay;
            refreshWnd();
        }
    }

    void showWnd() {
        // initControl already reads the stored numbers, which is why recvData sets them before
        // this call. When open returns false the tier strip is not painted either.
        if (!m_screen.open<&BenedictionEmoney::initControl, &BenedictionEmoney::releaseControl>(Screen::How::Frameless)) return;
        setDataToWnd(m_receiveNum.value_or(0));
    }

    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        if (!wnd) return nullptr;
        wnd->setTag(kWndTag);
        wnd->setContentSize({SX(kWidth), SY(kHeight)});
        // Prayers done, and so also the index of the next tier in both lists.
        const int32_t n = m_receiveNum.value_or(0);
        auto panel = newPanel(1, kWidth, kHeight, ZUDragNode::EnumFrameTyperedwindowstip);
        panel->setDragEnabled(false);
        auto close = newCloseButton(2, on<&BenedictionEmoney::onCloseBtnClick>());
        close->setBackgroundImage(RES("kernal/close-normal.png"));
        close->setSelectedImage(RES("kernal/close-selected.png"));
        close->setContentSize({SX(30), SY(30)});
        close->setAnchorPoint({1, 1});
        close->setPosition(SX(kWidth), SY(kHeight));
        panel->addChild(close, 3, 2);
        auto rules = ZUButton::button();
        if (const std::string p = RES("img/new00875.png"); !p.empty()) rules->setBackgroundImage(p);
        rules->setContentSize({SX(30), SY(30)});
        rules->setPosition(SX(20), SY(270));
        rules->luaSetSelectorOnClicked(on<&BenedictionEmoney::onClickHelpBtn>());
        panel->addChild(rules, 2, 3);
        addImage(*panel, "img/new00701.png", 4, 120, 200);
        addText(*panel, L("strtul00007"), 5, 260, 280, getColorGreen());
        auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, F(12));
        countDown->setPosition(SX(350), SY(280));
        // At the end of the countdown timeOver gives the pray button another click handler.
        countDown->luasetSelectorOnClose(on<&BenedictionEmoney::timeOver>());
        panel->addChild(countDown, 1, kCountDownTag);
        countDown->setTime(m_countDown.value_or(0));
        auto strip = newPanel(6, 440, 90, ZUDragNode::EnumFrameTypeNone);
        strip->setDragEnabled(false);
        strip->setPosition(SX(20), SY(110));
        addImage(*strip, "img/img0015.png", 15, 220, 50);
        const std::string background = RES("img/new00002.png"), pressed = RES("img/new00003.png");
        for (int i = 1; i <= kTiers; ++i) {
            auto tier = ZUButton::button();
            tier->setContentSize({SX(45), SY(45)});
            if (!background.empty()) tier->setBackgroundImage(background);
            if (!pressed.empty()) tier->setSelectedImage(pressed);
            tier->setAnchorPoint(ANCHOR_CENTER);
            tier->setPosition(SX(35 + (i - 1) * 62), SY(55));
            // Buttons get the tags 16 to 22 and captions 23 to 29, so the two ranges do not meet.
            // The other methods find them by the same sums, and onClickGifeBtn subtracts the 15
            // again.
            strip->addChild(tier, 1, 15 + i);
            auto caption = newLabel(formatTextKey("strtul00005", i), 10);
            caption->setAnchorPoint(ANCHOR_CENTER);
            caption->setPosition(SX(35 + (i - 1) * 62), SY(15));
            strip->addChild(caption, 1, 22 + i);
        }
        panel->addChild(strip, 1, 6);
        auto pray = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        pray->setTitle(L("strtul00002"));
        pray->setContentSize({SX(90), SY(30)});
        pray->setAnchorPoint(ANCHOR_CENTER);
        pray->setPosition(SX(400), SY(40));
        pray->luaSetSelectorOnClicked(on<&BenedictionEmoney::onClickBenediction>());
        panel->addChild(pray, 2, 7);
        auto range = ZUTextBox::boxWithWidthHeight(SX(200), SY(20));
        range->setParserDelegate(TextParser::getSingleton());
        range->setPosition(SX(20), SY(80));
        // With one prayer done this is the range of tier 2, 708-1088; with all seven done the box
        // stays empty.
        range->setText(hasTier(n) ? formatTextKey("strtul00006", m_acquireEmoneyList[static_cast<size_t>(n)]) : "");
        panel->addChild(range, 1, 8);
        addText(*panel, L("strtul00003"), 9, 20, 50);
        addText(*panel, L("strtul00004"), 10, 20, 25);
        addImage(*panel, "img/2001008.png", 11, 100, 55);
        addImage(*panel, "img/2001008.png", 12, 100, 30);
        // The cost of the next tier, or 0 when none is left. refreshWnd repeats this rule for the
        // label 13, so the two must change together.
        addText(*panel, std::to_string(hasTier(n) ? m_usedEmoneyList[static_cast<size_t>(n)] : 0), 13, 115, 50);
        addText(*panel, amountText(heroGold()), 14, 115, 25);
        if (!panel->getChildByTag(556)) addText(*panel, L("strtul00070"), 556, 200, 50);
        if (!panel->getChildByTag(557)) addText(*panel, amountText(m_payEmoney.value_or(0)), 557, 295, 50);
        if (!panel->getChildByTag(558)) addImage(*panel, "img/2001008.png", 558, 280, 55);
        wnd->addChild(panel, 0, 1);
        return wnd;
    }

    // The tier strip at the opening: done tiers covered and red, the rest yellow and pressable.
    void setDataToWnd(int32_t n) {
        const std::string gold = RES("item/2005001.jpg");
        auto strip = m_screen.find(kStrip);
        // Without the gold picture or the strip the tiers stay as initControl built them.
        if (gold.empty() || !strip) return;
        for (int i = 1; i <= kTiers; ++i) {
            auto tier = at<ZUButton>(strip, 15 + i);
            auto caption = at<ZULabel>(strip, 22 + i);
            if (!tier) continue;
            tier->setTitleImage(gold);
            // With two prayers done, tiers 1 and 2 are covered and tiers 3 to 7 get the handler
            // that tells their range.
            if (i > n) tier->luaSetSelectorOnClicked(on<&BenedictionEmoney::onClickGifeBtn>());
            else cover(*tier);
            // The next tier stands out at full size, the others are drawn at 0.8.
            tier->setScale(i == n + 1 ? 1.0 : 0.8);
            if (caption) caption->setColor(i > n ? getColorYellow() : getColorRed());
        }
    }

    static void cover(ZUButton& tier) {
        // refreshWnd calls this again for tiers that are already covered; a second translucent
        // shade would make them darker each time.
        if (tier.getChildByTag(kCoverTag)) return;
        auto shade = ZUNode::node();
        shade->setContentSize(tier.getContentSize());
        shade->setBackgroundColor({0, 0, 0, 150});
        tier.addChild(shade, 1, kCoverTag);
    }

    void refreshWnd() {
        // This is the number after the prayer, so the message names the reward just won together
        // with the tier that comes next. A reward of 900 with 6 done gives 900, 7 and 13068-21888;
        // with 7 done the other text carries the reward alone.
        const int32_t n = m_receiveNum.value_or(0);
        const std::string reward = std::to_string(m_rewardEmoney.value_or(0));
        if (hasTier(n))
            showMessage(formatTextKey("strtul00008", reward, std::to_string(n + 1), m_acquireEmoneyList[static_cast<size_t>(n)]));
        else showMessage(formatTextKey("strtul00009", reward));
        // The labels are looked up anew, so an award that arrives after the window was closed
        // still shows its message and skips the rest.
        setLabelText(kEventRecharge, amountText(m_payEmoney.value_or(0)));
        setLabelText(kCost, std::to_string(hasTier(n) ? m_usedEmoneyList[static_cast<size_t>(n)] : 0));
        setLabelText(kGold, amountText(heroGold()));
        if (auto range = m_screen.find<ZUTextBox>(kRange))
            range->setText(hasTier(n) ? formatTextKey("strtul00006", m_acquireEmoneyList[static_cast<size_t>(n)]) : "");
        auto strip = m_screen.find(kStrip);
        // The strip is part of the loop condition, so without it no tier is touched.
        for (int i = 1; strip && i <= kTiers; ++i) {
            auto tier = at<ZUButton>(strip, 15 + i);
            auto caption = at<ZULabel>(strip, 22 + i);
            if (tier) {
                if (i > n) tier->luaSetSelectorOnClicked(on<&BenedictionEmoney::onClickGifeBtn>());
                else {
                    // A tier finished just now still has the handler that tells its range; this
                    // one does nothing and takes its place.
                    tier->luaSetSelectorOnClicked(on<&BenedictionEmoney::onClickNoGifeBtn>());
                    cover(*tier);
                }
                // Just the last finished tier and the next one change size; the others keep the
                // scale they have.
                if (i == n) tier->setScale(0.8);
                if (i == n + 1) tier->setScale(1.0);
            }
            if (caption) caption->setColor(i > n ? getColorYellow() : getColorRed());
        }
    }

    void setLabelText(const TagPath& path, const std::string& text) {
        // A label that is not found is passed over.
        if (auto label = m_screen.find<ZULabel>(path)) label->setString(text);
    }

    void onClickBenediction() {
        const int32_t n = m_receiveNum.value_or(0);
        // Must come before the cost test, which uses n as an index.
        if (!hasTier(n)) {
            showMessage(L("strtul00010"));
            return;
        }
        // Reaching the cost is enough: for tier 2, 587 brings up the question and 588 sends the
        // prayer.
        if (m_payEmoney.value_or(0) < m_usedEmoneyList[static_cast<size_t>(n)]) {
            luashowConfirmationWindow(L("strtul00071"), WIN_YES_NO, [](int button) {
                // Button 1 is the yes button and leads to the recharge; any other answer just ends
                // the question.
                if (button == 1) showVIPrechargeableWnd();
            });
            return;
        }
        sendGetBenedictionEmoney();
    }
    // Static, so the countdown's handler and the free function below can send without a module
    // instance. The display is left alone until the award comes back.
    static void sendGetBenedictionEmoney() { Request(_MSG_GIFTINFO, GIFTINFO_TURNTABLE_PRAYAWARD).send(); }

    void onClickGifeBtn(int tag) {
        // Undoes the tag sum from initControl: tag 18 is tier 3, whose range is entry 2,
        // 1088-1888.
        const int tier = tag - 15;
        if (tier >= 1 && tier <= kTiers) showMessage(formatTextKey("strtul00006", m_acquireEmoneyList[static_cast<size_t>(tier - 1)]));
    }
    void onClickNoGifeBtn() {}

    void onClickHelpBtn() {
        auto wnd = m_screen.window();
        // The tag shows whether the rules are already open, so repeated clicks do not stack a
        // second frame.
        if (!wnd || wnd->getChildByTag(kRulesTag)) return;
        auto rules = FrameWindow::frameWnd();
        if (!rules) return;
        rules->setContentSize({SX(300), SY(200)});
        rules->setCloseBtnVisible(false);
        rules->setAnchorPoint(ANCHOR_CENTER);
        rules->setPosition(SX(kWidth / 2), SY(kHeight / 2));
        auto text = ZUTextBox::boxWithWidthHeight(SX(280), SY(180));
        text->setParserDelegate(TextParser::getSingleton());
        text->setText(L("strtul00012") + L("strtul00013") + L("strtul00014") + L("strtul00015"));
        text->setPosition(SX(10), SY(10));
        rules->addChild(text, 1, 1);
        // The rules are a child of the event window, so they disappear with it; order 10 puts them
        // above the panel.
        wnd->addChild(rules, 10, kRulesTag);
    }

    // The event's time is over: the pray button sends at once, the server decides.
    void timeOver() {
        // Replaces onClickBenediction, so neither the tier test nor the cost test runs any more.
        // refreshWnd does not bind this button again, so the change lasts as long as this window.
        if (auto pray = m_screen.find<ZUButton>(kPray)) pray->luaSetSelectorOnClicked([](int) { sendGetBenedictionEmoney(); });
    }

    void onCloseBtnClick() { m_screen.close(); }
    // Nothing is cleared on closing; the next information overwrites the countdown, the prayers
    // done and the gold recharged before the window is built again.
    void releaseControl() {}

    // Empty until the first message that carries them; the readers then take 0 instead.
    std::optional<int32_t> m_countDown, m_receiveNum, m_payEmoney, m_rewardEmoney;
    Screen m_screen{kWndTag};
};

LAYER_MODULE(BenedictionEmoney);

// Sends the question alone; the window opens when the information comes back through recvData.
void BenedictionEmoney_sendOpenBenedictionEmoneyWnd() { Request(_MSG_GIFTINFO, GIFTINFO_TURNTABLE_PRAYINFO).send(); }
void BenedictionEmoney_sendGetBenedictionEmoney() { BenedictionEmoney::sendGetBenedictionEmoney(); }
void BenedictionEmoney_recvBenedictionEmoneyData(ZUDataTransStream& stream, uint32_t subAction) {
    // Without the loaded module the stream is left unread.
    if (auto* m = layerModule<BenedictionEmoney>()) m->recvData(stream, subAction);
}
