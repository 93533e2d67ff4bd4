#include "layer/login/rename.h"

#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/layer.h"
#include "layer/framework/window_parts.h"
#include "layer/login/screen_parts.h"

#include <string>

LAYER_MODULE(ChangeNameWnd);

namespace {

// The texts of a rename kind.
struct RenameTexts {
    int type;
    const char* heading;      // label 8, orange
    const char* placeholder;  // the name box
    const char* hint;         // label 6, yellow
    const char* question;     // holds one string placeholder for the typed name
};
constexpr RenameTexts kRenameTexts[] = {
    {DUPNAMEACTION_PLAYER, "str9244", "str9242", "str9252", "str9254"},
    {DUPNAMEACTION_TRIBE, "str9245", "str9243", "str9253", "str9255"},
};
constexpr const char* kEmptyNameText = "str9246";
constexpr const char* kBoxPlaceholder = "请输入。。。";
constexpr int kNameMaxChars = 1000;

// Paths below the window (kRenameBoxPath ... from the UI root).
constexpr TagPath kNameBox{"5-2-7-3"};
constexpr TagPath kHeading{"5-2-8"};
constexpr TagPath kHint{"5-2-6"};
constexpr TagPath kConfirm{"5-4"};
constexpr TagPath kClose{"5-2-9"};

ChangeNameWnd* module() { return layerModule<ChangeNameWnd>(); }

const RenameTexts* textsOf(std::optional<int> type) {
    if (!type) return nullptr;
    for (const RenameTexts& t : kRenameTexts)
        if (t.type == *type) return &t;
    return nullptr;
}

// The typed name; nothing without a box, and nothing (after telling the player) when it is empty.
std::optional<std::string> typedName(const Screen& screen) {
    auto box = screen.at<ZUEdit>(kNameBox);
    if (!box) return std::nullopt;
    std::string name = box->getContentText();
    if (name.empty()) {
        showMessage(L(kEmptyNameText));
        return std::nullopt;
    }
    return name;
}

std::shared_ptr<ZUWindow> initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    auto outer = newPanel(5, 300, 166, ZUDragNode::EnumFrameTypeLine);
    outer->setAnchorPoint(ANCHOR_CENTER);
    outer->setPosition(SX(240), SY(160));
    wnd->addChild(outer);
    auto inner = newPanel(2, 280, 146, ZUDragNode::EnumFrameTypeTip2);
    inner->setPosition(SX(10), SY(10));
    outer->addChild(inner);
    auto confirm = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    confirm->setTag(4);
    confirm->setContentSize({SX(79), SY(29)});
    confirm->setTitleImage(RES("img/new00024.png"));
    confirm->setAnchorPoint({0.5, 0});
    confirm->setPosition(SX(150), SY(14));
    outer->addChild(confirm);

    auto field = newPanel(7, 207, 34, ZUDragNode::EnumFrameTypeTip3);
    field->setPosition(SX(36), SY(56));
    inner->addChild(field);
    auto box = ZUEdit::edit();
    box->setTag(3);
    box->setContentSize({SX(195), SY(24)});
    box->setPosition(SX(6), SY(5));
    box->setPlaceHolder(kBoxPlaceholder);
    box->setIsPasswordText(false);
    box->setMaxCharCount(kNameMaxChars);
    field->addChild(box);
    auto heading = newLabel("", 12);
    heading->setTag(8);
    heading->setAnchorPoint({0.5, 1});
    heading->setPosition(SX(140), SY(136));
    inner->addChild(heading);
    auto hint = newLabel("label_text", 12);
    hint->setTag(6);
    hint->setAnchorPoint({0.5, 1});
    hint->setPosition(SX(140), SY(50));
    inner->addChild(hint);
    auto close = ZUButton::button();
    close->setTag(9);
    close->setContentSize({SX(20), SY(20)});
    close->setBackgroundImage(RES("img/new00123.pn"));
    close->setTouchRectScale(4);
    close->setAnchorPoint(ANCHOR_RIGHT_TOP);
    close->setPosition(SX(280), SY(146));
    inner->addChild(close);
    return wnd;
}

}  // namespace

void ChangeNameWnd::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&ChangeNameWnd::recvUpdataNameMsg>(), _MSG_DUPNAME);
}

void ChangeNameWnd::recvUpdataNameMsg() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    removeWindowCtrlByTag(kNpcDialogWndTag);  // the quests' NPC dialog, which this module does not own
    showWindow();  // nothing when it stands
    const uint32_t type = readSubAction(*s);
    if (textsOf(static_cast<int>(type))) setWndAttr(static_cast<int>(type));
    else if (!s->isShort()) subActionNotHandled();
}

std::shared_ptr<ZUWindow> ChangeNameWnd::renameWindow() {
    auto wnd = initControl();
    wnd->setTag(kRenameWndTag);
    return wnd;
}

void ChangeNameWnd::showWindow() { m_screen.open<&ChangeNameWnd::renameWindow>(Screen::How::Frameless); }

void ChangeNameWnd::setWndAttr(int type) {
    const RenameTexts* texts = textsOf(type);
    if (!texts) return;
    m_type = type;
    setLabel(m_screen.at<ZULabel>(kHeading), L(texts->heading), color_orange);
    setLabel(m_screen.at<ZULabel>(kHint), L(texts->hint), color_yellow);
    if (auto box = m_screen.at<ZUEdit>(kNameBox)) {
        box->setPlaceHolder(L(texts->placeholder));
        box->setFontColor(color_white);
        box->setBottomColor(color_transparent);
    }
    m_screen.bind<&ChangeNameWnd::onSureChangeNameBtnClick>(kConfirm);
    m_screen.bind(kClose, closer<&ChangeNameWnd::m_screen>());
}

void ChangeNameWnd::onSureChangeNameBtnClick() {
    const std::optional<std::string> name = typedName(m_screen);
    if (!name) return;
    const RenameTexts* texts = textsOf(m_type);
    if (!texts) return;
    // The typed name only fills the text's placeholder; it is never read as a pattern.
    luashowConfirmationWindow(formatTextKey(texts->question, *name), WIN_YES_NO, [type = texts->type](int pressed) {
        if (auto* m = module()) m->sendNewName(type, pressed);
    });
}

void ChangeNameWnd::sendNewName(int type, int pressed) {
    if (pressed == 0) return;  // the window stays with the typed name
    const std::optional<std::string> name = typedName(m_screen);
    if (!name) return;
    Request(_MSG_DUPNAME, static_cast<uint32_t>(type)).str(*name).send(false);
    m_screen.close();
    SHOW_WAIT();
}
