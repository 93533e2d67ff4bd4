// A window is a Screen: the one type a module holds for each window it owns.
//
// A Screen knows its window's tag and, while the window stands, weak handles on its controller
// and window. It owns the one notion of "open" (the controller stands on the running scene's
// navigation stack), the guarded push, the close hook, typed lookups below the window by a tag
// path fixed in code, and binding a control to a member function of the module:
//
//     Screen m_screen{kSoulSweepWndTag};
//     if (!m_screen.open<&SoulSweep::releaseControl>(initControl())) return;
//     m_screen.bindPress<&SoulSweep::onClickStart>("3-19");
//     if (auto edit = m_screen.at<ZUEdit>("3-9")) ...
//
// The guard: open() pushes nothing while a window with the tag stands (any module's), or, for a
// window whose tag other windows share (Guard::Own), while this Screen's own window stands; a
// window that may stand several times over (Guard::None) is always pushed.
// The close hook is a member function of the module, called on the running layer's instance when
// the window closes (after the call that closed it, as the host defers close handlers); by then
// the Screen is no longer open. A lookup below a shown window that finds nothing of the wanted
// kind leaves one trace line per path while that window stands ("screen 11025: no ZULabel at
// 1-40"); below a closed window it finds nothing, silently.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/layer.h"

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace screen_detail {

template <class>
struct MemberOf;
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...)> {
    using Class = T;
};
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...) const> {
    using Class = T;
};

}  // namespace screen_detail

// A handler that calls the member function on the running layer's instance of its module
// (nothing while the module is not loaded). Fn takes nothing or the control's tag (or the
// dialog's button); the handler keeps no pointer to the instance.
template <auto Fn>
ClickHandler onPress() {
    using T = typename screen_detail::MemberOf<decltype(Fn)>::Class;
    return [](int tag) {
        T* m = layerModule<T>();
        if (!m) return;
        if constexpr (std::is_invocable_v<decltype(Fn), T*, int>) (m->*Fn)(tag);
        else (m->*Fn)();
    };
}

// A drag-end handler calling the member function (tag, screen x, screen y) likewise.
template <auto Fn>
DragEndHandler onDragEnd() {
    using T = typename screen_detail::MemberOf<decltype(Fn)>::Class;
    return [](int tag, double x, double y) {
        if (T* m = layerModule<T>()) (m->*Fn)(tag, x, y);
    };
}

// The same for a hook without arguments (a close hook, a timer).
template <auto Fn>
std::function<void()> onCall() {
    using T = typename screen_detail::MemberOf<decltype(Fn)>::Class;
    return [] {
        if (T* m = layerModule<T>()) (m->*Fn)();
    };
}

class Screen {
public:
    // How the window goes on the stack.
    enum class How {
        Push,         // pushed, with the push animation and the push-ended event
        BottomToTop,  // pushed rising from the bottom
        Add,          // added without the animation (and without a push-ended event)
        Popup,        // pushed without its back and close buttons and frame, closed by a touch outside it
        Frameless,    // pushed without its frame and close button
    };
    // What keeps a second window from opening.
    enum class Guard {
        Tag,   // any window with the tag standing
        Own,   // this Screen's own window standing (for tags that several windows share)
        None,  // nothing: each open pushes a window over any that stands, and the Screen follows the newest
    };

    explicit Screen(int tag, Guard guard = Guard::Tag) : m_tag(tag), m_guard(guard) {}

    int tag() const { return m_tag; }
    // For a module whose one window takes one of several tags: the tag of the next open (the
    // window standing keeps its own until it closes).
    void setTag(int tag) { m_tag = tag; }
    // The window stands on the running scene's navigation stack.
    bool isOpen() const;
    // open() would refuse for the guard: a window with the tag stands (Guard::Own: this one).
    bool blocked() const;
    // While open, else null.
    std::shared_ptr<ZUWindow> window() const;
    ControllerPtr controller() const;

    // Wraps the window in a controller and pushes it, keeping both handles; with a close hook
    // when one is given (it replaces the window's own). False, and nothing pushed, when blocked,
    // without a window, or without a navigation stack.
    template <auto OnClose = nullptr>
    bool open(const std::shared_ptr<ZUWindow>& wnd, How how = How::Push) {
        if constexpr (std::is_same_v<decltype(OnClose), std::nullptr_t>) return push(wnd, how, {});
        else return push(wnd, how, onCall<OnClose>());
    }
    // The same with a close hook of any kind (empty: the window keeps its own).
    bool openWith(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose) {
        return push(wnd, how, std::move(onClose));
    }

    // The node of kind T at the path below the open window; null when closed or not there.
    template <class T = ZUNode>
    std::shared_ptr<T> at(const TagPath& path) const {
        auto wnd = window();
        if (!wnd) return nullptr;
        auto hit = ZUTypeCast::as<T>(path.findIn(wnd.get()));
        if (!hit) traceMiss(path, kindName<T>());
        return hit;
    }
    // The same without the trace: for a node that may rightly be missing (one built only on a tab's
    // first showing, a picture left out when it does not resolve).
    template <class T = ZUNode>
    std::shared_ptr<T> find(const TagPath& path) const {
        auto wnd = window();
        return wnd ? ZUTypeCast::as<T>(path.findIn(wnd.get())) : nullptr;
    }
    // The window itself (the path of no steps) when open.
    std::shared_ptr<ZUWindow> at() const { return window(); }

    // Binds the control at the path (a button, or the node kind given) to a member function of
    // the module; false when it is not there.
    template <auto Fn, class Control = ZUButton>
    bool bindPress(const TagPath& path) const {
        auto c = at<Control>(path);
        if (c) c->luaSetSelectorOnClicked(onPress<Fn>());
        return static_cast<bool>(c);
    }
    // Binds the end of input of the edit (or text box) at the path.
    template <auto Fn, class Control = ZUEdit>
    bool bindEndInput(const TagPath& path) const {
        auto c = at<Control>(path);
        if (c) c->luaSetSelectorOnEndInput(onPress<Fn>());
        return static_cast<bool>(c);
    }
    // Binds the controller's events (window tag, event) to a member function of the module.
    template <auto Fn>
    void bindEvent() const {
        using T = typename screen_detail::MemberOf<decltype(Fn)>::Class;
        if (ControllerPtr c = controller())
            c->luaSetSelectorOnEvent([](int tag, int event) {
                if (T* m = layerModule<T>()) (m->*Fn)(tag, event);
            });
    }

    // Takes the window off the stack (its close hook then runs); nothing when it is not open.
    void close();
    // Forgets the handles, leaving the window where it is.
    void forget();

private:
    bool push(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose);
    void traceMiss(const TagPath& path, const char* kind) const;
    template <class T>
    static const char* kindName();

    int m_tag;
    Guard m_guard;
    std::weak_ptr<ZUWindowController> m_ctrl;
    // Paths whose miss is traced while the window now open stands.
    mutable std::vector<TagPath> m_missed;
};

// A request sent from a window whose answer opens a window over it (the list a button asks for,
// shown in a window of its own). The window that asked may close while the request is in flight;
// the answer must then open nothing, or its window would stand alone over a screen that is gone.
// A reply of the same kind that the server sends unasked still opens.
//
//     m_gradesAsked.sent(m_main);                 // where the request goes out (or the asker's tag)
//     if (!m_gradesAsked.answerMayOpen()) return;  // on the answer, once read, before it opens
class AnswerInFlight {
public:
    // The request goes out from the window of `asker` (or the window standing with the tag). With
    // no such window standing, its answer is taken as one unasked.
    void sent(const Screen& asker) { push(asker.controller()); }
    void sent(int askerTag) { push(getCurentSceneWindowController(askerTag)); }
    // For one answer (or a reply of its kind), in the order the requests went: false when the
    // window that asked has closed since (a window of its tag opened again is another window).
    bool answerMayOpen();

private:
    void push(const ControllerPtr& asker);
    std::deque<std::weak_ptr<ZUWindowController>> m_askers;  // oldest first
};

template <class T>
const char* Screen::kindName() {
    if constexpr (std::is_same_v<T, ZUButton>) return "ZUButton";
    else if constexpr (std::is_same_v<T, ZULabel>) return "ZULabel";
    else if constexpr (std::is_same_v<T, ZUImage>) return "ZUImage";
    else if constexpr (std::is_same_v<T, ZUEdit>) return "ZUEdit";
    else if constexpr (std::is_same_v<T, ZUTextBox>) return "ZUTextBox";
    else if constexpr (std::is_same_v<T, ZUListBox>) return "ZUListBox";
    else if constexpr (std::is_same_v<T, ZUDragNode>) return "ZUDragNode";
    else if constexpr (std::is_same_v<T, ZUNode>) return "node";
    else return "node of the wanted kind";
}
