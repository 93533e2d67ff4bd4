// Three small modules of the event hub: the offline prompt handed to the host (`offlinePrompt`),
// the activity-points window 7024 with the second handler of _MSG_ACTIVE (`Kits`), and the event
// list 12011 whose rows are still placeholders (`ownInterface`). Nothing in the layer opens the two
// windows; `ownInterface_init(byNum)` is a host entry.
#include "host/game/pay.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

#include <optional>
#include <string>

// ---- the offline prompt

class offlinePrompt : public Module {
public:
    void load() override {
        // Without LuaData no handler is registered. The handler looks the singleton up again at
        // each message instead of keeping this pointer.
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData([] {
                LuaData* d = LuaData::getSingleton();
                if (ZUDataTransStream* s = d ? d->getDataTransStream() : nullptr) offlinePromptMSG(*s);
            }, LuaData_USERINFO_OFFLINE_PROMPT);
    }
};
LAYER_MODULE(offlinePrompt);

namespace {

// Reads a count byte and that many entries of done, most and an optional text. No value means that
// the record was cut; a complete record gives a text even when it has nothing to list.
std::optional<std::string> offlinePromptText(ZUDataTransStream& s) {
    const uint32_t n = s.readByte();
    if (s.isShort()) return std::nullopt;
    std::string lines;
    for (uint32_t i = 0; i < n; ++i) {
        // Signed 64-bit values let the difference below go negative instead of wrapping: done 7 of
        // 5 gives -2, and the entry is skipped.
        const int64_t done = s.readInt();
        const int64_t most = s.readInt();
        std::optional<std::string> text;
        readAbsentText(s, text);
        // Checked before the values are used, because what a cut entry yields must not reach the
        // text.
        if (s.isShort()) return std::nullopt;
        if (!text || most - done <= 0) continue;
        // A most of 999 shows the number done, other values show what is left: 3 of 5 prints 2,
        // while 3 of 999 prints 3.
        const int64_t shown = most == 999 ? done : most - done;
        lines += *text + std::string(14, ' ') + std::to_string(shown) + L("strny013") + "\n";
    }
    // Nothing left to do and no entries at all end in the same text; the closing line strny014
    // goes only under a list.
    if (lines.empty()) return L("strny015");
    return lines + L("strny014");
}

}  // namespace

void offlinePromptMSG(ZUDataTransStream& s) {
    // A record cut short gives the host no text rather than part of one.
    const auto text = offlinePromptText(s);
    // The setter is not called then, so the host keeps whatever it held before.
    if (!text) return;
    if (ZUPay* pay = ZUPay::getSingleton()) pay->setOfflinePromptMSG(*text);
}

// ---- the activity-points window

namespace {
constexpr int kKitsWndTag = 7024;
constexpr int kOwnInterfaceWndTag = 12011;
// The list hangs under a fixed tag so that the next init can find and replace it.
constexpr int kOwnListTag = 525;
}  // namespace

class Kits : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand([] { recvKitsInfo(); }, _MSG_ACTIVE);
        if (Host* host = Host::current()) host->registerEntry("Kits.showKitsWnd", [] { Kits_showKitsWnd(); });
    }
    static std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kKitsWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        return wnd;
    }
    // The module defines no closing of its own.
    void releaseControl() {}
    void showKitsWnd() {
        // When the window does not open, no event is bound, and so no request goes out either.
        if (!m_screen.open<&Kits::initControl, &Kits::releaseControl>()) return;
        m_screen.bindEvent<&Kits::ctrlEvent>();
    }
    void ctrlEvent(int, int event) {
        // The request waits until the window has finished sliding in, and opening the window sends
        // nothing before that.
        if (event == LuaControllerEventPushEnded) Request(_MSG_ACTIVE, ACTION_ACTIVE_SHOW).send();
    }
    static void recvKitsInfo() {
        // Comes ahead of the stream check, so the waiting indicator closes even when there is
        // nothing to read.
        CLOSE_WAIT();
        ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
        ZUDataTransStream* s = centre ? centre->getDataTransStream() : nullptr;
        if (!s) return;
        // Every sub-action is the other handler's: this one only reads it.
        (void)readSubAction(*s);
        // A complete sub-action is reported as not handled whatever its value; a cut one is passed
        // over here.
        if (!s->isShort()) subActionNotHandled();
    }

    Screen m_screen{kKitsWndTag, Screen::Guard::None};
};
LAYER_MODULE(Kits);

// ---- the placeholder event list

class ownInterface : public Module {
public:
    void load() override {
        if (Host* host = Host::current())
            host->registerEntry("ownInterface_init", std::function<void(ZUDataTransStream*)>([](ZUDataTransStream* s) {
                // One byte limits the list to 255 rows, and a missing stream gives an empty list.
                ownInterface_init(s ? static_cast<int>(s->readByte()) : 0);
            }));
    }
    static std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kOwnInterfaceWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        return wnd;
    }
    void releaseControl() {}
    // Works both as opening and as refill: an open window is kept, and its list is rebuilt with
    // the new number of rows.
    void init(int rows) {
        if (!m_screen.isOpen()) {
            if (!m_screen.open<&ownInterface::initControl, &ownInterface::releaseControl>()) return;
        }
        auto wnd = m_screen.window();
        if (!wnd) return;
        // Without this the old list would stay beneath the new one under the same tag. A call with
        // 3 and then one with 2 leaves two rows, not five.
        if (NodePtr old = find(wnd, kOwnListTag)) old->removeFromParentAndCleanup(true);
        auto list = ZUListBox::boxWithWidthHeight(SX(460), SY(280));
        list->setPosition(SX(10), SY(20));
        for (int i = 1; i <= rows; ++i) list->addItem(row(i));
        wnd->addChild(list, 0, kOwnListTag);
    }
    // Buttons are tagged ten times their row number, so 10 is the button of row 1 and the other
    // rows do nothing.
    void onClickRow(int tag) {
        if (tag != 10) return;
        m_screen.close();
        cornucopia_ClickBtn();
    }

    Screen m_screen{kOwnInterfaceWndTag};

private:
    static NodePtr row(int i) {
        auto node = ZUNode::node();
        node->setTag(i);
        node->setContentSize({SX(460), SY(76)});
        auto back = NewImageNode("active/new00868.png");
        // Without its background a row stays in the list as an empty strip of the same size, with
        // no button.
        if (!back) return node;
        node->addChild(back, 0, 2);
        auto left = NewImageNode("active/new00869.png");
        auto right = NewImageNode("img/new00398.png");
        // The two pictures belong together, so one missing file leaves out both.
        if (left && right) {
            left->setPosition(SX(40), SY(38));
            back->addChild(left, 1, 3);
            right->setPosition(SX(120), SY(50));
            back->addChild(right, 1, 4);
        }
        if (auto award = NewImageNode("img/new00175.png")) {
            award->setScale(0.6);
            award->setPosition(SX(300), SY(25));
            back->addChild(award, 1, 5);
            auto caption = newLabel(L("str21044"), 12);
            award->addChild(caption, 1, 1);
        }
        auto text = newLabel(L("str21044"), 12);
        text->setPosition(SX(120), SY(20));
        back->addChild(text, 1, 6);
        auto button = newButton(1);
        button->setTitle(L("str3305"));
        button->setContentSize({SX(70), SY(45)});
        button->setPosition(SX(380), SY(15));
        // This tag is what onClickRow receives, and it also sets the button's path: row 2 has it
        // at 2-2-20 below the list.
        button->setTag(i * 10);
        button->luaSetSelectorOnClicked(on<&ownInterface::onClickRow>());
        back->addChild(button, 1, i * 10);
        return node;
    }
};
LAYER_MODULE(ownInterface);

void ownInterface_init(int byNum) {
    // Does nothing while the module is not loaded.
    if (auto* m = layerModule<ownInterface>()) m->init(byNum);
}

void Kits_showKitsWnd() {
    if (auto* m = layerModule<Kits>()) m->showKitsWnd();
}
