/*
 * Builds message windows and tips out of tagged child buttons, and records short notices on the
 * current host. A press reaches its window through a weak pointer. A message window's buttons go
 * through pressed, which may take the window down before it tells the handler, while a tip's
 * numbered buttons call the return handler and leave the tip up. The auto-close timer is a
 * scheduler entry whose id is kept in m_timer, where 0 means none is pending.
 */
#include "host/kit/dialogs.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/scheduler.h"

namespace {
// Keeps empty pieces: "a__b" gives "a", "" and "b", and an empty string gives one empty name.
std::vector<std::string> splitNames(const std::string& names) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t us = names.find('_', start);
        out.push_back(names.substr(start, us == std::string::npos ? std::string::npos : us - start));
        if (us == std::string::npos) break;
        start = us + 1;
    }
    return out;
}

std::shared_ptr<ZUButton> addButton(ZUNode& parent, int tag, const std::string& title, std::function<void()> fn) {
    auto b = ZUButton::button();
    b->setTitle(title);
    b->luaSetSelectorOnClicked([fn = std::move(fn)](int) { fn(); });
    parent.addChild(b, 1, tag);
    return b;
}
}  // namespace

std::shared_ptr<MessageWindow> MessageWindow::windowWithContentType(const std::string& text, int kind) {
    auto w = makeNode<MessageWindow>();
    w->m_text = text;
    w->m_kind = kind;
    // The window owns its buttons, so a strong pointer in their handlers would form a cycle and
    // keep the window from being freed.
    std::weak_ptr<MessageWindow> weak = w;
    const bool yes = kind == WIN_YES || kind == WIN_YES_NO || kind == WIN_AUTO_CLOSE_YES || kind == WIN_AUTO_CLOSE_YES_NO;
    const bool no = kind == WIN_YES_NO || kind == WIN_AUTO_CLOSE_YES_NO;
    if (yes) addButton(*w, 1, "OK", [weak] { if (auto s = weak.lock()) s->pressed(1); });
    if (no) addButton(*w, 0, "Cancel", [weak] { if (auto s = weak.lock()) s->pressed(0); });
    if (kind == WIN_AUTO_CLOSE || kind == WIN_AUTO_CLOSE_YES || kind == WIN_AUTO_CLOSE_YES_NO)
        w->setAutoCloseTime(kAutoCloseSeconds);
    return w;
}

MessageWindow::~MessageWindow() {
    if (m_timer) {
        if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_timer);
    }
}

void MessageWindow::setOneButtonName(const std::string& name, double) {
    if (auto b = ZUTypeCast::castNodeToButton(getChildByTag(1))) b->setTitle(name);
}

void MessageWindow::setTwoBtnName(const std::string& yes, const std::string& no) {
    if (auto b = ZUTypeCast::castNodeToButton(getChildByTag(1))) b->setTitle(yes);
    if (auto b = ZUTypeCast::castNodeToButton(getChildByTag(0))) b->setTitle(no);
}

void MessageWindow::setAutoCloseTime(double seconds) {
    Host* host = Host::current();
    if (!host) return;
    // A second call restarts the countdown; left in place, the older entry would still close the
    // window at its own time.
    if (m_timer) host->scheduler().unscheduleScriptEntry(m_timer);
    std::weak_ptr<ZUNode> weak = weak_from_this();
    m_timer = host->scheduler().scheduleScriptFunc(
        [weak] {
            if (auto s = weak.lock()) {
                // The id is cleared before the removal, so the destructor, which may run when s
                // goes, does not unschedule the entry that is running now.
                static_cast<MessageWindow*>(s.get())->m_timer = 0;
                s->removeFromParentAndCleanup(true);
            }
        },
        seconds, false, true);
}

void MessageWindow::pressed(int value) {
    // The parent may hold the last reference, so this one keeps the window alive through the
    // removal and the handler. The handler is copied because it may set another one while it runs.
    auto keep = shared_from_this();
    auto h = m_onYesNo;
    if (m_removeOnPress) removeFromParentAndCleanup(true);
    if (h) h(value);
}

std::shared_ptr<TipWindow> TipWindow::newWindow() { return makeNode<TipWindow>(); }

void TipWindow::setButtons(const std::string& names, int count) {
    auto list = splitNames(names);
    for (int i = 0; i < count; ++i) {
        // Frees the tag first, so a second call replaces a button instead of stacking two under
        // one tag.
        removeChildByTag(i);
        // Missing names give empty titles: "a_b" with a count of 3 makes "a", "b" and "".
        const std::string title = i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
        std::weak_ptr<ZUNode> weak = weak_from_this();
        addButton(*this, i, title, [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            // Read at press time, so the return handler may be set after the buttons are made.
            auto h = static_cast<TipWindow*>(s.get())->m_onReturn;
            if (h) h(i);
        });
    }
}

void TipWindow::luaSetSelectorOnClose(std::function<void()> h) {
    ZUWindow::luaSetSelectorOnClose(std::move(h));
    // A later call replaces the callback but must not add a second close button.
    if (getChildByTag(kCloseButtonTag)) return;
    std::weak_ptr<ZUNode> weak = weak_from_this();
    addButton(*this, kCloseButtonTag, "X", [weak] {
        if (auto s = weak.lock()) s->removeFromParentAndCleanup(true);
    });
}

std::shared_ptr<MessageWindow> luaShowMessage(const std::string& text, int kind) {
    auto* scene = getRunningScene();
    // Checked before the window is built, so no auto-close timer starts without a scene.
    if (!scene) return nullptr;
    auto w = MessageWindow::windowWithContentType(text, kind);
    scene->getUINode()->addChild(w, 2147483647, 0);
    return w;
}

void showMessage(const std::string& text, int) {
    if (Host* host = Host::current()) host->messagesShown().push_back(text);
}

void showMessageBox(const std::string& text, const std::string& title) {
    // The pair is stored title first, the reverse of the parameters.
    if (Host* host = Host::current()) host->messageBoxesShown().emplace_back(title, text);
}
