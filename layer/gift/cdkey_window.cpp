// The gift code window 4431 (module `CdkeyWnd`): the player types a code and sends it as
// _MSG_CONNECT_EX B 12 str code; the host handles the answer. The gift item type handed over in
// LuaReCall picks the chest line. The invitation-code entry of the relationships reuses the layout.
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"

#include <optional>

namespace {

constexpr int kWndTag = 4431, kOuterTag = 5, kInnerTag = 2, kSendTag = 4, kChestTag = 6, kInputTag = 7, kEditTag = 3;
constexpr int kHintTag = 8, kCloseTag = 9, kChestTextTag = 10;
constexpr uint32_t ACTION_CODE_EXCHANG = 12;
constexpr int kMaxCodeLength = 30;
// Paths from the window down through the nested panels: the edit box sits in input panel 7 inside
// inner panel 2, while the chest line hangs directly on outer panel 5. They must follow the
// nesting built in initControl(), or the lookups in window() find nothing and skip their set-up.
constexpr TagPath kSend{"5-2-4"}, kChest{"5-2-6"}, kEdit{"5-2-7-3"}, kHint{"5-2-8"}, kClose{"5-2-9"}, kChestText{"5-10"};

class CdkeyWnd : public Module {
public:
    void load() override;
    void window();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() { wndClose(); }
    void wndClose() { m_itemtypeid.reset(); }
    void onSend();

    Screen m_screen{kWndTag};
    // The gift type of the current opening, set by window() and emptied when the window is
    // released.
    std::optional<uint32_t> m_itemtypeid;
};

CdkeyWnd* module() { return layerModule<CdkeyWnd>(); }

// Gives a text key, not the text. A type that is absent, zero or not listed falls to the general
// line: 3461000174, one past the last listed, gives "str3116".
const char* chestText(std::optional<uint32_t> type) {
    switch (type.value_or(0)) {
    case 3461000170u: return "str0535";
    case 3461000171u: return "str0536";
    case 3461000172u: return "str0537";
    case 3461000173u: return "str0538";
    default: return "str3116";
    }
}

}  // namespace

LAYER_MODULE_NAMED(CdkeyWnd, "CdkeyWnd");

void CdkeyWnd_Window() {
    if (auto* m = module()) m->window();
}

std::shared_ptr<ZUWindow> CdkeyWnd_initControl() {
    auto* m = module();
    return m ? m->initControl() : nullptr;
}

void CdkeyWnd::load() {
    // Registers the opener by name, so the host can call it without linking to this module.
    if (Host* host = Host::current()) host->registerEntry("CdkeyWnd_Window", [] { CdkeyWnd_Window(); });
}

void CdkeyWnd::window() {
    constexpr TagPath kRewardPopup{"5918-5932-1010-5914"};  // the main screen's reward pop-up
    if (auto popup = uiFind(kRewardPopup)) popup->removeFromParentAndCleanup();
    // The top window: the reward hall 11003 (GetPrice's), whose gift-code row calls. From the main
    // screen's reward popup the call comes with no window over the main screen, so none goes.
    POP_TOP_CTRL();
    if (LuaReCall* recall = LuaReCall::getSingleton()) {
        // Taken after the pop, because releaseControl() empties this field and a release coming
        // later would lose the type. The handed-over value is then set to zero, so the next
        // opening without a type does not show this one's chest line.
        m_itemtypeid = recall->getuID();
        recall->setuID(0);
    }
    if (!m_screen.open<&CdkeyWnd::initControl, &CdkeyWnd::releaseControl>(Screen::How::Frameless)) return;
    // Press handlers and final texts are attached here and not in initControl(), which others
    // reuse for the bare layout.
    if (auto send = m_screen.find<ZUButton>(kSend)) send->luaSetSelectorOnClicked(on<&CdkeyWnd::onSend>());
    if (auto chest = m_screen.find<ZUButton>(kChest)) {
        chest->setTitleImage(RES("item/2005001.jp"));
        chest->setBackgroundImage(RES("img/new00002.pn"));
        chest->setSelectedImage(RES("img/new00002.pn"));
        // The chest only explains itself with a message; nothing is sent.
        chest->luaSetSelectorOnClicked([](int) { showMessage(L("str3117")); });
    }
    if (auto edit = m_screen.find<ZUEdit>(kEdit)) {
        edit->setPlaceHolder(L("str0499"));
        edit->setFontColor(color_white);
        edit->setBottomColor(color_transparent);
    }
    if (auto hint = m_screen.find<ZULabel>(kHint)) {
        hint->setString(L("str0498"));
        hint->setColor(color_orange);
    }
    if (auto close = m_screen.find<ZUButton>(kClose)) {
        close->setTitleImage(RES("kernal/close-normal.pn"));
        // Closes this screen's own window, even when another window lies above it.
        close->luaSetSelectorOnClicked(closer<&CdkeyWnd::m_screen>());
    }
    if (auto text = m_screen.find<ZULabel>(kChestText)) text->setString(L(chestText(m_itemtypeid)));
}

std::shared_ptr<ZUWindow> CdkeyWnd::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setContentSize(AUTO_SIZE(480, 320));
    wnd->setTag(kWndTag);
    // Centred in the 480 x 320 window: (480 - 300) / 2 = 90 and (320 - 170) / 2 = 75.
    auto outer = newPanel(kOuterTag, 300, 170, ZUDragNode::EnumFrameTypeLine);
    outer->setPosition(AUTO_POS(90, 75));
    wnd->addChild(outer, 0, kOuterTag);
    // Ends 10 units short of the outer panel at both sides and the top; the 40 units below are
    // left for the chest line.
    auto inner = newPanel(kInnerTag, 280, 120, ZUDragNode::EnumFrameTypeRound);
    inner->setPosition(AUTO_POS(10, 40));
    outer->addChild(inner, 0, kInnerTag);
    auto send = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    send->setTitleImage(RES("img/new00024.png"));
    send->setContentSize(AUTO_SIZE(80, 32));
    send->setPosition(AUTO_POS(190, 10));
    inner->addChild(send, 1, kSendTag);
    auto chest = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    chest->setTitleImage(RES("img/new00002.png"));
    chest->setContentSize(AUTO_SIZE(50, 50));
    chest->setPosition(AUTO_POS(10, 55));
    inner->addChild(chest, 1, kChestTag);
    auto input = newPanel(kInputTag, 200, 30, ZUDragNode::EnumFrameTypeListNormal);
    input->setPosition(AUTO_POS(70, 65));
    inner->addChild(input, 1, kInputTag);
    auto edit = ZUEdit::edit();
    edit->setFontSize(F(15));
    edit->setContentText("");
    edit->setMaxCharCount(kMaxCodeLength);
    // No minimum, so an empty code reaches onSend(), which answers it with its own message.
    edit->setMinCharCount(0);
    edit->setIsPasswordText(false);
    // Leaves a border of 2 units inside the 200 x 30 input panel.
    edit->setContentSize(AUTO_SIZE(196, 26));
    edit->setPosition(AUTO_POS(2, 2));
    input->addChild(edit, 1, kEditTag);
    // The text is a filler that window() replaces through the tag; a reuser of the layout has to
    // set its own.
    addLabel(*inner, L("label_text"), 12, 10, 15, color_white, kHintTag);
    auto close = ZUButton::button();
    close->setTitleImage(RES("img/new00123.pn"));
    close->setContentSize(AUTO_SIZE(30, 30));
    close->setPosition(AUTO_POS(250, 85));
    close->setTouchRectScale(4, 4);
    // One z-order above its siblings, so the close button stays on top where they overlap.
    inner->addChild(close, 2, kCloseTag);
    addLabel(*outer, L("label_text"), 12, 10, 15, color_white, kChestTextTag);
    return wnd;
}

// Sends the code exactly as typed, spaces included, so a code of two blanks goes out and only a
// truly empty one is stopped. The window stays open, so the player can correct the code and send
// again.
void CdkeyWnd::onSend() {
    auto edit = m_screen.find<ZUEdit>(kEdit);
    if (!edit) return;
    const std::string code = edit->getContentText();
    if (code.empty()) {
        showMessage(L("str0497"));
        return;
    }
    Request r(_MSG_CONNECT_EX, ACTION_CODE_EXCHANG);
    // Without a connection the method ends before the guide step and the waiting indicator, which
    // would otherwise wait for an answer to nothing.
    if (!r) return;
    r.str(code).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}
