// The mailbox's compose page: the receiver, the fixed title and the text of a new mail, the
// window raised while the player types, and the send action with its refusals.
#include "host/kit/dialogs.h"
#include "host/kit/motion.h"
#include "layer/framework/base_package.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/friend/mail_screen.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kGuildReceiverKey = "str8039";
constexpr const char* kNewTitleKey = "str3275";
constexpr double kTypingRise = 110;  // design units, while the text is typed
constexpr double kTitleRise = 50;
constexpr double kMoveSeconds = 0.2;
constexpr int kRefusalDisplay = 3;  // the display argument of the form's refusals

MailScreen* module() { return layerModule<MailScreen>(); }


std::shared_ptr<ZUEdit> newField(int tag, int maxChars, double x, double y) {
    auto field = ZUEdit::edit();
    field->setMaxCharCount(maxChars);
    field->setContentSize({SX(200), SY(24)});
    field->setPosition(SX(x), SY(y));
    field->setTag(tag);
    return field;
}

// A line feed, or a text the character check refuses, is not typed into the mail.
bool refusedText(const std::string& text) { return text == "\n" || !luaCheckCharIsLegitimacy(text); }

// The form's three entries as typed ("" for one that is not there).
struct Form {
    std::shared_ptr<ZUEdit> receiver, title;
    std::shared_ptr<ZUTextBox> content;
};
Form formOf(const NodePtr& compose) {
    if (!compose) return {};
    return {find<ZUEdit>(compose, kReceiverTag),
            find<ZUEdit>(compose, kTitleTag),
            find<ZUTextBox>(compose, kContentTag)};
}

}  // namespace

// Rebuilds the compose page from nothing, so whatever was typed is lost. Clearing first matters
// because formOf finds the entries by tag, and leftovers would carry the same tags. guildMode()
// and m_isReply are read while building and must be set before the call.
void MailScreen::showSendMailContent(const NodePtr& compose) {
    if (!compose) return;
    compose->removeAllChildrenWithCleanup();
    addLabel(*compose, L("str8021"), 12, 20, 240);
    auto receiver = newField(kReceiverTag, kReceiverMaxChars, 80, 230);
    if (guildMode()) {
        receiver->setContentText(L(kGuildReceiverKey));
        receiver->setIsTouchEnabled(false);
    }
    compose->addChild(receiver);
    // An empty optional equals neither true nor false, so the contact picker is left out only in
    // guild mode or when m_isReply holds true.
    if (!guildMode() && m_isReply != true) {
        auto pick = newImageTitledButton("img/new00416.png", on<&MailScreen::friendButtonAction>());
        pick->setPosition(SX(300), SY(228));
        compose->addChild(pick);
    }
    addLabel(*compose, L("str8019"), 12, 20, 200);
    auto title = newField(kTitleTag, kTitleMaxChars, 80, 190);
    title->setContentText(L(kNewTitleKey));
    title->setIsTouchEnabled(false);
    title->luaSetSelectorOnBeginInput([](int) {
        if (auto* m = module()) m->raiseWindow(kTitleRise);
    });
    title->luaSetSelectorOnInsertText([](int, int, const std::string& text) {
        if (auto* m = module()) m->raiseWindow(kTitleRise);
        return refusedText(text);  // an edit drops a text its handler answers true for
    });
    title->luaSetSelectorOnEndInput(on<&MailScreen::resetWindowPosition>());
    compose->addChild(title);
    addLabel(*compose, L("str8022"), 12, 20, 160);
    addLabel(*compose, L("str3323"), 8, 80, 160, getColorGreen());
    auto content = ZUTextBox::boxWithWidthHeight(SX(360), SY(90));
    content->setTag(kContentTag);
    content->setPosition(SX(80), SY(60));
    content->setInputEnabled(true);
    content->setMaxCharCount(kContentMaxChars);
    content->luaSetSelectorOnBeginInput(on<&MailScreen::contentEditTouchAction>());
    content->luaSetSelectorOnInsertChar(on<&MailScreen::contentEditInsertAction>());
    content->luaSetSelectorOnEndInput(on<&MailScreen::resetWindowPosition>());
    compose->addChild(content);
    auto send = newImageTitledButton("img/new00411.png", on<&MailScreen::sendMailButtonAction>());
    send->setPosition(SX(280), SY(15));
    compose->addChild(send);
    auto back = newImageTitledButton("img/new00080.png", on<&MailScreen::returnButtonAction>());
    back->setPosition(SX(370), SY(15));
    compose->addChild(back);
}

// Moves the window to a height counted from m_initPoint, not from where it stands, so repeated
// calls during typing do not push it ever higher. With a start at y 20 and a scaled rise of 110,
// the first and the tenth call both aim at 130. The stored m_moveUpHeight also tells
// resetWindowPosition that there is a raise to undo.
void MailScreen::raiseWindow(double designHeight) {
    m_moveUpHeight = SY(designHeight);
    auto wnd = m_screen.window();
    if (!m_initPoint || !wnd) return;
    runMoveTo(wnd, {m_initPoint->x, m_initPoint->y + *m_moveUpHeight}, kMoveSeconds);
}

void MailScreen::contentEditTouchAction() { raiseWindow(kTypingRise); }

// The answer is the reverse of the title handler's: here true accepts the text and false drops it.
// A line feed gives false, though the window is raised all the same.
bool MailScreen::contentEditInsertAction(int, int, const std::string& text) {
    raiseWindow(kTypingRise);
    return !refusedText(text);
}

// Runs when input ends in the title or the content, and does nothing unless a raise came before.
// Clearing m_moveUpHeight keeps a second call from starting the move again.
void MailScreen::resetWindowPosition() {
    auto wnd = m_screen.window();
    if (!m_moveUpHeight || !m_initPoint || !wnd) return;
    runMoveTo(wnd, *m_initPoint, kMoveSeconds);
    m_moveUpHeight.reset();
}

// Ends keyboard input for whichever entries are on the page. The content box takes its input
// through an inner text control, hence the longer path.
void MailScreen::onWindowTouched() {
    Form form = formOf(m_screen.at(kMailComposePage));
    if (form.receiver) form.receiver->detachWithIME();
    if (form.title) form.title->detachWithIME();
    if (form.content) form.content->getTextControl()->detachWithIME();
}

void MailScreen::friendButtonAction() { NewFriends_MailOpenNewFriendsWnd(); }

// Reads all three entries, then checks receiver, title and content in that order and stops at the
// first blank one, so a single message appears and nothing is sent. Receiver "Bob" with a title
// and two blanks as content ends with "str8028". An entry that is not found reads as "" and is
// refused the same way.
void MailScreen::sendMailButtonAction() {
    if (!isOpen()) return;
    Form form = formOf(m_screen.at(kMailComposePage));
    const std::string receiver = form.receiver ? form.receiver->getContentText() : std::string();
    const std::string title = form.title ? form.title->getContentText() : std::string();
    const std::string content = form.content ? form.content->getText() : std::string();
    // An entry of white space alone (a single blank too) is refused like an empty one.
    for (const auto& [entry, refusal] : {std::pair{&receiver, "str8026"}, std::pair{&title, "str8027"},
                                         std::pair{&content, "str8028"}}) {
        if (isBlankEntry(*entry)) {
            showMessage(L(refusal), kRefusalDisplay);
            return;
        }
    }
    // As typed: the server judges the receiver.
    sendMailMsg(mailInfo{receiver, title, content, 0, static_cast<uint32_t>(guildMode() ? kGuildMailType : 0)});
}

// Puts the form back to its starting state for the next mail. The isOpen test covers a result that
// comes after the window was closed.
void MailScreen::processSendSuccess() {
    if (!isOpen()) return;
    Form form = formOf(m_screen.at(kMailComposePage));
    if (form.receiver) form.receiver->setContentText(guildMode() ? L(kGuildReceiverKey) : std::string());
    if (form.title) {
        form.title->setContentText(L(kNewTitleKey));
        form.title->setIsTouchEnabled(false);
    }
    if (form.content) form.content->setText("");
    // An unset value does not equal false, so the compose page then stays in front. The reset
    // keeps the next send there too, unless the flag is set again.
    if (m_isReply == false) {  // an answer was sent: back to the inbox
        if (auto t = m_screen.at<ZUMultiPage>(kMailTabs)) t->selectPageWithIndex(kInboxPageTag);
        m_isReply.reset();
    }
}
