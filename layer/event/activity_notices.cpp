// The notices of single events (module `ActivityAll1`), on the notice layout (480 x 320, panel 1
// of 472 x 280 with the close button 2, title bar 3, title 10, captions 4, 5, 11, 6, values 8, 7,
// 12 and the text box 9): the new-server gift 6015 with its claim button (_MSG_GIFTINFO 48, busy
// indicator), the recharge return gift 6015 and the thanksgiving notice 9108; the last two send
// the highlight report of their entry when they open.
#include "layer/event/activity_all.h"
#include "layer/event/event.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <memory>
#include <optional>

namespace {

constexpr int kNewServerWndTag = 6015, kThanksWndTag = 9108;
constexpr TagPath kCloseBtn{"1-2"};
constexpr TagPath kText{"1-9"};
constexpr TagPath kTitle{"1-10"};
constexpr TagPath kValue7{"1-7"};
constexpr TagPath kValue8{"1-8"};
constexpr TagPath kValue12{"1-12"};

// Each show method goes through open(), which builds the layout by way of initControlFor() and
// initControl(), and fills in its own texts afterwards. When open() returns null the method must
// stop, because the window that stands may belong to another notice.
class ActivityAll1 : public Module {
public:
    void load() override {}

    // Builds what the notices have in common. The texts set here are defaults: the show methods
    // overwrite some of the values by tag, so a value that a method does not set keeps the text
    // from this table.
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = newOperatingEventsLayout();
        auto panel = at(wnd, 1);
        struct Line {
            int tag;
            const char* key;
            double x, y;
        };
        // Captions stand at x 30 and values at x 110, in rows 25 apart from 240 down to 165.
        // Caption 6 has no value label beside it; the text box added next starts at the same x as
        // the values.
        for (const Line& l : {Line{4, "str3048", 30, 240}, Line{8, "str9198", 110, 240}, Line{5, "str3049", 30, 215},
                              Line{7, "str6284", 110, 215}, Line{11, "str6282", 30, 190}, Line{12, "str6283", 110, 190},
                              Line{6, "str3066", 30, 165}})
            addLabel(*panel, L(l.key), 12, l.x, l.y, std::nullopt, l.tag);
        auto text = ZUTextBox::boxWithWidthHeight(SX(330), SY(176));
        text->setFontSize(F(12));
        text->setPosition(SX(110), SY(10));
        panel->addChild(text, 0, 9);
        m_textBox = text;
        m_closeBtn = at<ZUButton>(wnd.get(), kCloseBtn);
        return wnd;
    }
    void releaseControl() {
        m_closeBtn.reset();
        m_textBox.reset();
    }

    // The layout under the tag; the highlight report of the entry, when there is one, goes out first.
    std::shared_ptr<ZUWindow> initControlFor(int tag, std::optional<uint32_t> reported) {
        // This runs only when a window is really being built, so a call turned away because the
        // tag is taken sends no report.
        if (reported) Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(*reported).send(false);
        auto wnd = initControl();
        wnd->setTag(tag);
        return wnd;
    }
    // Pushes the layout under the tag unless a window of the tag stands, with its close button
    // calling `onClose`; the Screen or null.
    Screen* open(Screen& screen, ClickHandler onClose, std::optional<uint32_t> reported = std::nullopt) {
        // The tag and the report number are passed on to initControlFor(). If the open is refused,
        // `onClose` is dropped and the standing window keeps the handler it was given.
        if (!screen.open<&ActivityAll1::initControlFor, &ActivityAll1::releaseControl>(Screen::How::Push, screen.tag(), reported))
            return nullptr;
        dressOperatingEventsWindow(screen, std::move(onClose));
        return &screen;
    }
    void setText(Screen& screen, const std::string& text) {
        if (auto box = screen.at<ZUTextBox>(kText)) {
            // The parser is attached first, so that setText() already works with it.
            box->setParserDelegate(getTextParser());
            box->setText(text);
        }
    }

    void showNewSeverWnd() {
        // No report number is passed, so this notice opens without a highlight report, unlike the
        // other two.
        if (!open(m_notice, on<&ActivityAll1::onNewSeverWndCloseBtnClick>())) return;
        setText(m_notice, L("str9368"));
        auto wnd = m_notice.window();
        setLabel(wnd, kValue7, L("str9369"));
        setLabel(wnd, kValue8, L("strpem0019"));
        setLabel(wnd, kValue12, L("str9370"));
        auto claim = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        claim->setContentSize({SX(72), SY(26)});
        claim->setTitle(L("str6193"));
        claim->setTitleFontSize(F(15));
        claim->setTitleColor(color_orange);
        claim->setAnchorPoint({0.5, 0});
        // The anchor is the middle of the lower edge, so x 240 centres the button on the 480 wide
        // layout: 72 wide, it reaches from 204 to 276.
        claim->setPosition(SX(240), SY(28));
        claim->luaSetSelectorOnClicked(on<&ActivityAll1::onNewSeverWndBtnClick>());
        // The button is a child of the window and not of panel 1, so its path is the window's tag
        // followed directly by this one.
        wnd->addChild(claim, 2, static_cast<int>(UNLOCK_TYPE_FIRSTRUSHED_GIFT));
    }
    void showReturnGiftWnd() {
        if (!open(m_notice, on<&ActivityAll1::onCloseReturnGiftBtnClick>(), UNLOCK_TYPE_RECHARGE_RETURN)) return;
        setText(m_notice, L("str9199"));
        // The title picture is replaced only when a path for the image is found; otherwise the
        // layout's own title stays.
        if (auto title = m_notice.find<ZUImage>(kTitle))
            if (const std::string image = RES("img/new00119.png"); !image.empty()) title->setImage(image);
    }
    void showShanksWnd() {
        if (!open(m_thanks, on<&ActivityAll1::onCloseThansBtnClick>(), UNLOCK_TYPE_THANKSGIVINGDAY)) return;
        auto wnd = m_thanks.window();
        setLabel(wnd, kValue8, L("str20078"));
        setLabel(wnd, kValue7, L("str20079"));
        setText(m_thanks, L("str20080") + L("str20081") + L("str20082") + L("str20083"));
    }

    void onNewSeverWndCloseBtnClick() { m_notice.close(); }
    void onCloseReturnGiftBtnClick() { m_notice.close(); }
    void onCloseThansBtnClick() { m_thanks.close(); }
    // Sends the request and closes at once, without waiting for the answer. The first-recharge
    // claim in the detail window sends the same request but leaves its window open.
    void onNewSeverWndBtnClick() {
        Request(_MSG_GIFTINFO, GIFTINFO_FIRST_RECHARGEGIFE).send();
        m_notice.close();
    }

    // Weak references, since the window owns both nodes; they do not keep a closed window's parts
    // alive.
    std::weak_ptr<ZUButton> m_closeBtn;
    std::weak_ptr<ZUTextBox> m_textBox;
    // Shared by the new-server gift and the return gift, so at most one of the two can stand at a
    // time. The thanksgiving notice has its own screen and can open beside either.
    Screen m_notice{kNewServerWndTag};
    Screen m_thanks{kThanksWndTag};
};

// Can give null, so the public functions below check it and do nothing when there is no module.
ActivityAll1* module() { return layerModule<ActivityAll1>(); }

}  // namespace

LAYER_MODULE(ActivityAll1);

void ActivityAll_showNewSeverWnd() {
    if (auto* m = module()) m->showNewSeverWnd();
}
void ActivityAll_showReturnGiftWnd() {
    if (auto* m = module()) m->showReturnGiftWnd();
}
void ActivityAll_ShowShanksWnd() {
    if (auto* m = module()) m->showShanksWnd();
}
