// The guild notice and introduction window 8014 (module `SocietySetScreen`), opened by the guild
// main page's settings button for the leader, his spouse and the vice leaders with the texts the
// page holds. Confirm sends both texts (_MSG_TRIBE MSG_SOCIATY_SET_TENET with the guild id, busy
// indicator) unless both are empty, and closes the window either way. While a box takes input the
// window slides up 120 and back down afterwards, in 0.2 s each.
//
// Below window 8014: 801401 the notice box and 801402 the introduction box (each inside its
// framed panel 1 and 2), 3 confirm.
#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/motion.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"

#include <optional>
#include <string>

namespace {

constexpr int kNoticeTag = 801401, kIntroTag = 801402, kNoticePanelTag = 1, kIntroPanelTag = 2, kConfirmTag = 3;
constexpr int kMaxChars = 100;
constexpr double kSlideSeconds = 0.2, kRise = 120;
// Each path is the panel's tag followed by its box's tag, and must follow the constants above.
constexpr TagPath kNotice{"1-801401"}, kIntro{"2-801402"};

// The window's resting place, m_rest, is taken once after opening. The boxes' input events call
// raise and lower, which move the window relative to that point, and the closing hook forgets it.
// Confirm reads the boxes, sends their texts and closes.
class SocietySetScreen : public Module {
public:
    void load() override {}

    void open(const std::optional<std::string>& notice, const std::optional<std::string>& introduction);
    void close() { m_wnd.close(); }
    void onConfirm();
    // A touch on the window ends input in both boxes without asking which one had it. The end of
    // input then calls lower.
    void onTouch() {
        for (const TagPath* path : {&kNotice, &kIntro})
            if (auto box = m_wnd.find<ZUTextBox>(*path)) box->getTextControl()->detachWithIME();
    }
    // The target is counted from m_rest, not from where the window is now, so repeated calls do
    // not add up: with input begun and ten characters typed it still ends SY(120) above its rest.
    void raise() {
        if (auto wnd = m_wnd.window(); wnd && m_rest) runMoveTo(wnd, {m_rest->x, m_rest->y + SY(kRise)}, kSlideSeconds);
    }
    void lower() {
        if (auto wnd = m_wnd.window(); wnd && m_rest) runMoveTo(wnd, *m_rest, kSlideSeconds);
    }
    // Returning false refuses the inserted text. A lone line break is refused here, other unwanted
    // characters such as quotes by luaCheckCharIsLegitimacy. The window is raised even when the
    // text is refused.
    bool onInsert(int tag, int len, const std::string& text) {
        raise();
        return text != "\n" && luaCheckCharIsLegitimacy(text);
    }
    // Once m_rest is empty, raise and lower do nothing, so a late input event cannot start a slide
    // with an old position.
    void wndClose() { m_rest.reset(); }

private:
    std::shared_ptr<ZUWindow> initControl(const std::optional<std::string>& notice,
                                          const std::optional<std::string>& introduction) const;
    static std::shared_ptr<ZUTextBox> newBox(int tag);

    Screen m_wnd{kSocietySetWndTag};
    // Set only while the window is open.
    std::optional<ZUPoint> m_rest;
};

SocietySetScreen* module() { return layerModule<SocietySetScreen>(); }

// Both boxes come from here, so they share size, limit and input handling and differ only in their
// tag.
std::shared_ptr<ZUTextBox> SocietySetScreen::newBox(int tag) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(400), SY(70));
    box->setInputEnabled(true);
    box->setMaxCharCount(kMaxChars);
    box->setFontSize(12);
    box->setPosition(SX(10), SY(5));
    box->luaSetSelectorOnBeginInput(on<&SocietySetScreen::raise>());
    box->luaSetSelectorOnEndInput(on<&SocietySetScreen::lower>());
    box->luaSetSelectorOnInsertChar(on<&SocietySetScreen::onInsert>());
    box->setTag(tag);
    return box;
}

std::shared_ptr<ZUWindow> SocietySetScreen::initControl(const std::optional<std::string>& notice,
                                                        const std::optional<std::string>& introduction) const {
    auto wnd = ZUWindow::window();
    wnd->setTag(kSocietySetWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string& title = RES("img/new00449.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->luaSetSelectorOnTouch(on<&SocietySetScreen::onTouch>());
    addLabel(*wnd, L("str8087"), 13, 40, 265);
    auto noticePanel = newPanel(kNoticePanelTag, 420, 80, ZUDragNode::EnumFrameTypeListNormal);
    noticePanel->setPosition(SX(30), SY(175));
    wnd->addChild(noticePanel, 0, kNoticePanelTag);
    addLabel(*wnd, L("str8088"), 13, 40, 155);
    auto introPanel = newPanel(kIntroPanelTag, 420, 80, ZUDragNode::EnumFrameTypeListNormal);
    introPanel->setPosition(SX(30), SY(65));
    wnd->addChild(introPanel, 0, kIntroPanelTag);
    auto noticeBox = newBox(kNoticeTag);
    // Without a text the box is left untouched and so starts empty; the same holds for the
    // introduction below.
    if (notice) noticeBox->setText(*notice);
    noticePanel->addChild(noticeBox, 0, kNoticeTag);
    auto introBox = newBox(kIntroTag);
    if (introduction) introBox->setText(*introduction);
    introPanel->addChild(introBox, 0, kIntroTag);
    // The confirm picture depends on two other pictures being present, not on its own. If either
    // is missing, the button is made with an empty picture path.
    const bool titled = !RES("kernal/multi-page-large-other.png").empty() && !RES("kernal/multi-page-large-current.png").empty();
    auto confirm = newImageTitledButton(titled ? "img/new00381.png" : "", on<&SocietySetScreen::onConfirm>(), kConfirmTag);
    confirm->setContentSize({SX(90), SY(30)});
    confirm->setPosition(SX(195), SY(20));
    wnd->addChild(confirm, 0, kConfirmTag);
    return wnd;
}

// The screen's open gives false when no new window was made, as when it is already showing.
// Returning then keeps what the user has typed and the resting place already taken.
void SocietySetScreen::open(const std::optional<std::string>& notice, const std::optional<std::string>& introduction) {
    if (!m_wnd.open<&SocietySetScreen::initControl, &SocietySetScreen::wndClose>(Screen::How::Push, notice, introduction))
        return;
    // Taken after opening, because the window's height on the screen is known only then. The x is
    // the middle of the screen, not the window's own x at this moment.
    m_rest = ZUPoint{getWinSize().width / 2, m_wnd.window()->getPosition().y};
}

// The texts are copied out before the window closes, since the boxes belong to it. A box that is
// not found counts as empty.
void SocietySetScreen::onConfirm() {
    auto notice = m_wnd.find<ZUTextBox>(kNotice);
    auto intro = m_wnd.find<ZUTextBox>(kIntro);
    const std::string n = notice ? notice->getText() : std::string();
    const std::string i = intro ? intro->getText() : std::string();
    if (!n.empty() || !i.empty()) {
        const Hero* hero = Hero::getSingleton();
        // Both texts go out even if one is empty: "" and "Us" are sent as they are, the notice
        // always first. Without a hero the guild id is 0.
        Request(_MSG_TRIBE, MSG_SOCIATY_SET_TENET).u32(hero ? static_cast<uint32_t>(hero->getIdTribe()) : 0).str(n).str(i).send();
    }
    m_wnd.close();
}

}  // namespace

// Does nothing when the module is not there, as does the closing function below.
void open_SocietySetScreen(const std::optional<std::string>& notice, const std::optional<std::string>& introduction) {
    if (auto* m = module()) m->open(notice, introduction);
}
void close_SocietySetScreen() {
    if (auto* m = module()) m->close();
}

LAYER_MODULE(SocietySetScreen);
