// The host's stock dialogs: the message window, the tip window and the short notice.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <string>

// Kinds of message window (host values). The plain numbers 1 and 2 that some callers pass are
// WIN_YES and WIN_YES_NO.
enum MessageWindowKind {
    WIN_NULL = 0,               // no buttons of the host's
    WIN_YES = 1,                // one confirm button
    WIN_YES_NO = 2,             // yes and no
    WIN_AUTO_CLOSE = 3,         // no buttons, closes by itself
    WIN_AUTO_CLOSE_YES = 4,
    WIN_AUTO_CLOSE_YES_NO = 5,
};

// A message window's own buttons: yes is tagged 1 and no 0, the values its handler gets. After a
// press of one of them (or the auto-close time) the window removes itself.
class MessageWindow : public ZUWindow {
public:
    static constexpr double kAutoCloseSeconds = 5.0;
    static std::shared_ptr<MessageWindow> windowWithContentType(const std::string& text, int kind);
    MessageWindow() : ZUWindow(NodeKind::MessageWindow) {}
    ~MessageWindow() override;

    const std::string& getText() const { return m_text; }
    void setText(const std::string& t) { m_text = t; }
    int getContentType() const { return m_kind; }
    void luaSetYesOrNoClicked(std::function<void(int)> h) { m_onYesNo = std::move(h); }
    void setOneButtonName(const std::string& name, double size = 0);
    void setTwoBtnName(const std::string& yes, const std::string& no);
    void setIsRemoveWindow(bool on) { m_removeOnPress = on; }
    void setAutoCloseTime(double seconds);
    // Changes the kind kept for the window (the buttons stay as built).
    void setWindowType(int kind) { m_kind = kind; }
    std::string displayText() const override { return m_text; }

private:
    void pressed(int value);
    std::string m_text;
    int m_kind = WIN_YES;
    bool m_removeOnPress = true;
    int m_timer = 0;
    std::function<void(int)> m_onYesNo;
};

// A tip: text, an optional title and buttons tagged 0, 1 ... whose press calls the return handler
// with the tag. The tip stays up; its callers remove it.
class TipWindow : public ZUWindow {
public:
    static std::shared_ptr<TipWindow> newWindow();
    TipWindow() : ZUWindow(NodeKind::TipWindow) {}
    void setText(const std::string& t, int perLine = 0) {
        m_text = t;
        m_perLine = perLine;
    }
    const std::string& getText() const { return m_text; }
    int getPerLine() const { return m_perLine; }
    // Names joined with "_", and their count; buttons are tagged 0 .. count-1.
    void setButtons(const std::string& names, int count);
    void luaSetReturnSelector(std::function<void(int)> h) { m_onReturn = std::move(h); }
    // Runs the return handler with a button's tag, as a press of that button does.
    void returnWith(int tag) {
        if (auto h = m_onReturn) h(tag);
    }
    void setTitle(const std::string& t, bool = true) { ZUWindow::setTitle(t); }
    std::string displayText() const override { return m_text; }
    // The close callback: it runs (after the closing call returns) when the tip is taken off the
    // screen, by its parent or by the tip's own close button, which a tip with a close callback
    // shows (tag kCloseButtonTag) and whose press takes the tip off its parent.
    static constexpr int kCloseButtonTag = 99999;
    void luaSetSelectorOnClose(std::function<void()> h);

private:
    std::string m_text;
    int m_perLine = 0;
    std::function<void(int)> m_onReturn;
};

// The message window of the battle screens, made and placed by the host: the stand-in puts it
// topmost on the running scene's UI root (tag 0). Null without a running scene.
std::shared_ptr<MessageWindow> luaShowMessage(const std::string& text, int kind);

// A short notice to the player; the host keeps every one (Host::messagesShown).
void showMessage(const std::string& text, int kind = 0);
// The engine's plain message box with a title (the host keeps each: Host::messageBoxesShown).
void showMessageBox(const std::string& text, const std::string& title);
