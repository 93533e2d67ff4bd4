// A window is a Screen: the one type a module holds for each window it owns.
//
// A Screen knows its window's tag and, while the window stands, weak handles on its controller
// and window. It owns the one notion of "open" (the controller stands on the running scene's
// navigation stack), the guarded push, the close hook, typed lookups below the window by a tag
// path fixed in code, and binding a control to a member function of the module:
//
//     Screen m_screen{kSoulSweepWndTag};
//     if (!m_screen.open<&SoulSweep::initControl, &SoulSweep::releaseControl>()) return;
//     m_screen.bind<&SoulSweep::onClickStart>(kStart);
//     if (auto edit = m_screen.at<ZUEdit>(kCount)) ...
//     m_screen.close();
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
#include "layer/framework/timer.h"

#include <deque>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Node kinds of the kit that lookups name in their traces, and the host's argument stream.
class ActionNode;
class AutoScrollNode;
class BagNode;
class BtnMainInterface;
class DragButton;
class ParsedNode;
class TipWindow;
class VerbatimDisplay;
class ZUDataTransStream;
class ZUForm;
class ZUPageHint;
class ZUProgressBar;
class ZUScrollBox;
class ZUText;
class ZUWindowPoint;

namespace screen_detail {

template <class>
struct MemberOf;
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...)> {
    using Class = T;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...) const> {
    using Class = T;
    using Result = R;
    using Args = std::tuple<A...>;
};

// Fn can take the first N of the handler's arguments A.
template <auto Fn, class T, class Given, class Idx>
struct TakesLeading;
template <auto Fn, class T, class Given, size_t... I>
struct TakesLeading<Fn, T, Given, std::index_sequence<I...>>
    : std::is_invocable<decltype(Fn), T*, std::tuple_element_t<I, Given>...> {};

// The kind a lookup wanted, as a trace names it.
template <class T>
const char* kindName() {
    if constexpr (std::is_same_v<T, ZUButton>) return "ZUButton";
    else if constexpr (std::is_same_v<T, ZULabel>) return "ZULabel";
    else if constexpr (std::is_same_v<T, ZUImage>) return "ZUImage";
    else if constexpr (std::is_same_v<T, ZUEdit>) return "ZUEdit";
    else if constexpr (std::is_same_v<T, ZUTextBox>) return "ZUTextBox";
    else if constexpr (std::is_same_v<T, ZUListBox>) return "ZUListBox";
    else if constexpr (std::is_same_v<T, ZUDragNode>) return "ZUDragNode";
    else if constexpr (std::is_same_v<T, ZUMultiPage>) return "ZUMultiPage";
    else if constexpr (std::is_same_v<T, ZUPageScrollBox>) return "ZUPageScrollBox";
    else if constexpr (std::is_same_v<T, ZUAnimationNode>) return "ZUAnimationNode";
    else if constexpr (std::is_same_v<T, ZUCheckBox>) return "ZUCheckBox";
    else if constexpr (std::is_same_v<T, ZURadioGroup>) return "ZURadioGroup";
    else if constexpr (std::is_same_v<T, ZUTableBox>) return "ZUTableBox";
    else if constexpr (std::is_same_v<T, ZUTable>) return "ZUTable";
    else if constexpr (std::is_same_v<T, CountDownNode>) return "CountDownNode";
    else if constexpr (std::is_same_v<T, ZUWindowPoint>) return "ZUWindowPoint";
    else if constexpr (std::is_same_v<T, ZUScrollBox>) return "ZUScrollBox";
    else if constexpr (std::is_same_v<T, ZUProgressBar>) return "ZUProgressBar";
    else if constexpr (std::is_same_v<T, ZUPageHint>) return "ZUPageHint";
    else if constexpr (std::is_same_v<T, ZUForm>) return "ZUForm";
    else if constexpr (std::is_same_v<T, ZUText>) return "ZUText";
    else if constexpr (std::is_same_v<T, VerbatimDisplay>) return "VerbatimDisplay";
    else if constexpr (std::is_same_v<T, AutoScrollNode>) return "AutoScrollNode";
    else if constexpr (std::is_same_v<T, ActionNode>) return "ActionNode";
    else if constexpr (std::is_same_v<T, ParsedNode>) return "ParsedNode";
    else if constexpr (std::is_same_v<T, BagNode>) return "BagNode";
    else if constexpr (std::is_same_v<T, DragButton>) return "DragButton";
    else if constexpr (std::is_same_v<T, BtnMainInterface>) return "BtnMainInterface";
    else if constexpr (std::is_same_v<T, TipWindow>) return "TipWindow";
    else if constexpr (std::is_same_v<T, ZUWindow>) return "ZUWindow";
    else if constexpr (std::is_same_v<T, ZUNode>) return "node";
    else return "node of the wanted kind";
}

// One trace line for a lookup that found nothing of the wanted kind ("node 7: no ZULabel at 1-40").
void traceMissBelow(const ZUNode& from, const TagPath& path, const char* kind);
void traceMissBelow(const ZUNode& from, int tag, const char* kind);

// What a builder built: a method of a module called on the running layer's instance (null while
// the module is not loaded), a method of another class called on the object given first, or a
// static or free function called as it is.
template <class Fn>
constexpr bool isModuleMethod() {
    if constexpr (std::is_member_function_pointer_v<Fn>) return std::is_base_of_v<Module, typename MemberOf<Fn>::Class>;
    else return false;
}
template <auto Build, class... A>
auto build(A&&... args) {
    using Fn = decltype(Build);
    if constexpr (isModuleMethod<Fn>()) {
        using T = typename MemberOf<Fn>::Class;
        using Built = std::invoke_result_t<decltype(Build), T*, A&&...>;
        T* m = layerModule<T>();
        return m ? (m->*Build)(std::forward<A>(args)...) : Built{};
    } else {
        return std::invoke(Build, std::forward<A>(args)...);
    }
}

// A method the host may call by name: one that reads the call's argument stream takes it first.
template <class Args>
struct FirstIsStream : std::false_type {};
template <class A0, class... A>
struct FirstIsStream<std::tuple<A0, A...>> : std::is_same<A0, ZUDataTransStream*> {};
template <auto Fn>
constexpr bool kTakesStream = FirstIsStream<typename MemberOf<decltype(Fn)>::Args>::value;

}  // namespace screen_detail

// The one handler adaptor: on<&Module::method>() is a handler of any kind the host takes (a
// press, a page or an item selected, a drag end, a call, a reply stream, a timer), calling the
// method on the running layer's instance of its module with the leading arguments it takes:
//
//     button->luaSetSelectorOnClicked(on<&Mall::onClickBuy>());      // onClickBuy() or (int tag)
//     tabs->luaSetSelectorOnPageSelected(on<&Mall::choosePage>());   // (int tag, int page)
//     list->luaSetSelectorOnItemSelected(on<&Mall::pickRow>());      // (int list, int item, int index)
//
// While the module is not loaded the handler does nothing (and answers a handler that must
// answer with the value-initialised result). It keeps no pointer to the instance.
// A method that a module inherits from a base several modules share names the module as well,
// since the method's own class is the base: on<&QuizScreens::onClickBet, ChampionQuiz>().
template <auto Fn, class M = typename screen_detail::MemberOf<decltype(Fn)>::Class>
struct OnMember {
    using Traits = screen_detail::MemberOf<decltype(Fn)>;
    using Module = M;
    static_assert(std::is_base_of_v<typename Traits::Class, M>, "the module does not have the method");
    using Result = typename Traits::Result;
    static constexpr size_t kTaken = std::tuple_size_v<typename Traits::Args>;

    template <class... A>
        requires(sizeof...(A) >= kTaken &&
                 screen_detail::TakesLeading<Fn, Module, std::tuple<A&&...>, std::make_index_sequence<kTaken>>::value)
    Result operator()(A&&... args) const {
        Module* m = layerModule<Module>();
        if (!m) {
            if constexpr (std::is_void_v<Result>) return;
            else return Result{};
        }
        return call(m, std::forward_as_tuple(std::forward<A>(args)...), std::make_index_sequence<kTaken>{});
    }

private:
    template <class Tuple, size_t... I>
    static Result call(Module* m, Tuple&& given, std::index_sequence<I...>) {
        return (m->*Fn)(std::get<I>(std::forward<Tuple>(given))...);
    }
};

template <auto Fn, class M = typename screen_detail::MemberOf<decltype(Fn)>::Class>
constexpr OnMember<Fn, M> on() {
    return {};
}

// A function the host calls by name (Host::registerEntry), calling the method on the running
// layer's instance of its module: with the call's argument stream when the method takes a
// ZUDataTransStream* first, else with nothing.
//
//     host->registerEntry("Mall_show", entry<&Mall::show>());             // show()
//     host->registerEntry("Mall_recvList", entry<&Mall::recvList>());     // recvList(ZUDataTransStream*)
template <auto Fn>
auto entry() {
    if constexpr (screen_detail::kTakesStream<Fn>) return std::function<void(ZUDataTransStream*)>(on<Fn>());
    else return std::function<void()>(on<Fn>());
}

// A press (or any) handler that closes the window of a module's Screen, or the node of its
// Overlay, on the running layer's instance; nothing while the module is not loaded:
//     m_screen.bind(kClose, closer<&Mall::m_screen>());
template <class>
struct MemberObjectOf;
template <class T, class C>
struct MemberObjectOf<T C::*> {
    using Class = C;
};
// A Screen that modules inherit from a base they share names the module: closer<&Base::m_screen, Palace>().
template <auto Member, class M = typename MemberObjectOf<decltype(Member)>::Class>
auto closer() {
    static_assert(std::is_base_of_v<typename MemberObjectOf<decltype(Member)>::Class, M>, "the module does not have the member");
    return [](auto&&...) {
        if (M* m = layerModule<M>()) (m->*Member).close();
    };
}

// ---- typed lookups below any node
// The node of kind T at the path below `from`; null when there is none (one trace line names the
// miss) or when there is no `from` (silently: the lookup of `from` said so).
template <class T = ZUNode>
std::shared_ptr<T> at(const ZUNode* from, const TagPath& path) {
    if (!from) return nullptr;
    auto hit = ZUTypeCast::as<T>(path.findIn(from));
    if (!hit) screen_detail::traceMissBelow(*from, path, screen_detail::kindName<T>());
    return hit;
}
template <class T = ZUNode>
std::shared_ptr<T> at(const NodePtr& from, const TagPath& path) {
    return at<T>(from.get(), path);
}
// One step: the child getChildByTag finds (any tag, one below 0 too).
template <class T = ZUNode>
std::shared_ptr<T> at(const ZUNode* from, int tag) {
    if (!from) return nullptr;
    auto hit = ZUTypeCast::as<T>(from->getChildByTag(tag));
    if (!hit) screen_detail::traceMissBelow(*from, tag, screen_detail::kindName<T>());
    return hit;
}
template <class T = ZUNode>
std::shared_ptr<T> at(const NodePtr& from, int tag) {
    return at<T>(from.get(), tag);
}
// The same without the trace, for a node that may rightly be missing.
template <class T = ZUNode>
std::shared_ptr<T> find(const ZUNode* from, const TagPath& path) {
    return from ? ZUTypeCast::as<T>(path.findIn(from)) : nullptr;
}
template <class T = ZUNode>
std::shared_ptr<T> find(const NodePtr& from, const TagPath& path) {
    return find<T>(from.get(), path);
}
template <class T = ZUNode>
std::shared_ptr<T> find(const ZUNode* from, int tag) {
    return from ? ZUTypeCast::as<T>(from->getChildByTag(tag)) : nullptr;
}
template <class T = ZUNode>
std::shared_ptr<T> find(const NodePtr& from, int tag) {
    return find<T>(from.get(), tag);
}
// The child at a tag as a plain pointer, taking no reference and reading none of the child's
// memory to find it (its kind comes from its parent's record of its children): for setting what
// a refresh finds while the tree holds it. `atPlain` traces a miss as `at` does.
template <class T = ZUNode>
T* findPlain(const ZUNode& from, int tag) {
    return from.childAs<T>(tag);
}
template <class T = ZUNode>
T* atPlain(const ZUNode& from, int tag) {
    T* hit = from.childAs<T>(tag);
    if (!hit) screen_detail::traceMissBelow(from, tag, screen_detail::kindName<T>());
    return hit;
}

// ---- nodes of another module or of the host, from the running UI root
// A node that no window or overlay of the looking module holds (the main screen's controls, a
// window of another subsystem, the host's chat window, the control a guide points at), found by
// its path from the running scene's UI root as the host finds it: the newest node with the first
// tag first, then the scene's own windows. Null, silently, when there is none or it is of another
// kind: such a node may rightly be missing. A module's own windows are looked up through their
// Screen, its own nodes on the UI root through their Overlay.
template <class T = ZUNode>
std::shared_ptr<T> uiFind(const TagPath& path) {
    return ZUTypeCast::as<T>(path.find());
}
// The same with steps worked out at run time after a fixed head.
template <class T = ZUNode>
std::shared_ptr<T> uiFind(const TagPathPrefix& head, std::initializer_list<int64_t> steps) {
    return ZUTypeCast::as<T>(head.find(steps));
}
// The same for a path that is data, given as text (a guide table's step); below a node, such a
// path is base_package.h's getNewNode.
template <class T = ZUNode>
std::shared_ptr<T> uiFind(std::string_view path) {
    return ZUTypeCast::as<T>(ZUFunction::getUiNodeByIdlist(path));
}

// ---- binding a control to a module's method
// Sets the handler a control of this kind reports with: the press of a button (a check box, a
// drag button), the end of input of an edit or text box, the page chosen of a multi-page, the item
// chosen of a list box or radio group.
template <class Control, class Handler>
void bindControl(Control& c, Handler h) {
    if constexpr (requires { c.luaSetSelectorOnPageSelected(h); }) c.luaSetSelectorOnPageSelected(h);
    else if constexpr (requires { c.luaSetSelectorOnItemSelected(h); }) c.luaSetSelectorOnItemSelected(h);
    else if constexpr (requires { c.luaSetSelectorOnEndInput(h); }) c.luaSetSelectorOnEndInput(h);
    else if constexpr (requires { c.luaSetSelectorOnClicked(h); }) c.luaSetSelectorOnClicked(h);
    else static_assert(sizeof(Control) == 0, "a control that reports nothing to bind");
}
// Binds the control of the kind given at the path below `from` to a member function of the
// module; false when it is not there (traced, as at() traces).
template <auto Fn, class Control = ZUButton, class From>
bool bind(const From& from, const TagPath& path) {
    auto c = at<Control>(from, path);
    if (c) bindControl(*c, on<Fn>());
    return static_cast<bool>(c);
}
// The same with a handler of another kind (a closer, a framework handler). Named apart from
// bind<>: a call of an unqualified bind(node, path, handler) would find std::bind as well, by
// the node's type, and take it.
template <class Control = ZUButton, class From, class Handler>
bool bindAt(const From& from, const TagPath& path, Handler handler) {
    auto c = at<Control>(from, path);
    if (c) bindControl(*c, std::move(handler));
    return static_cast<bool>(c);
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

    // Builds the window with Build, given the arguments after `how`, only when the guard lets it
    // open, then wraps it in a controller and pushes it the way asked, keeping both handles; with
    // the close hook OnClose (a method of the module) when one is given, which replaces the
    // window's own:
    //     m_screen.open<&Mall::initControl, &Mall::releaseControl>(Screen::How::Popup, page);
    // Build is a method of a module (called on the running layer's instance), a method of another
    // class (the object comes first among the arguments) or a static or free function. False, and nothing built, when blocked or while the module is not loaded; false,
    // and nothing pushed, without a window or a navigation stack.
    template <auto Build, auto OnClose = nullptr, class... A>
    bool open(How how = How::Push, A&&... args) {
        if (blocked()) return false;
        return openBuilt<OnClose>(screen_detail::build<Build>(std::forward<A>(args)...), how);
    }
    // The same for a window built before: for the framework's own pushes and windows the host
    // made. Where the module builds the window itself, open<Build> is the form: it builds nothing
    // that the guard would refuse.
    template <auto OnClose = nullptr>
    bool openBuilt(const std::shared_ptr<ZUWindow>& wnd, How how = How::Push) {
        if constexpr (std::is_same_v<decltype(OnClose), std::nullptr_t>) return push(wnd, how, {});
        else return push(wnd, how, on<OnClose>());
    }
    // The one way a controller goes on the running scene's navigation stack; the framework's
    // PUSH_CTRL, ADD_CTRL and addWindowScreen, which take a controller or window made elsewhere and
    // keep no handle, go through it too. False without a controller or a navigation stack.
    static bool place(const ControllerPtr& ctrl, How how);
    // The builder form with a close hook of any kind (empty: the window keeps its own), for a hook
    // that is no method of the module (a slot's body, a hook that knows which of its kinds closed).
    template <auto Build, class... A>
    bool openWith(How how, std::function<void()> onClose, A&&... args) {
        if (blocked()) return false;
        return push(screen_detail::build<Build>(std::forward<A>(args)...), how, std::move(onClose));
    }
    // The same for a window built before.
    bool openBuiltWith(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose) {
        return push(wnd, how, std::move(onClose));
    }

    // The node of kind T at the path below the open window; null when closed or not there.
    template <class T = ZUNode>
    std::shared_ptr<T> at(const TagPath& path) const {
        auto wnd = window();
        if (!wnd) return nullptr;
        auto hit = ::find<T>(wnd.get(), path);
        if (!hit) traceMiss(path, screen_detail::kindName<T>());
        return hit;
    }
    // The same without the trace: for a node that may rightly be missing (one built only on a tab's
    // first showing, a picture left out when it does not resolve).
    template <class T = ZUNode>
    std::shared_ptr<T> find(const TagPath& path) const {
        return ::find<T>(window(), path);
    }
    // The window itself (the path of no steps) when open.
    std::shared_ptr<ZUWindow> at() const { return window(); }

    // Binds the control of the kind given at the path (a button by default: its press; an edit
    // its end of input, a multi-page its page, a list box its item) to a member function of the
    // module; false when it is not there.
    template <auto Fn, class Control = ZUButton>
    bool bind(const TagPath& path) const {
        return bind<Control>(path, on<Fn>());
    }
    // The same with a handler of another kind (a closer, a framework handler).
    template <class Control = ZUButton, class Handler>
    bool bind(const TagPath& path, Handler handler) const {
        auto c = at<Control>(path);
        if (c) bindControl(*c, std::move(handler));
        return static_cast<bool>(c);
    }
    // Binds the controller's events (window tag, event) to a member function of the module.
    template <auto Fn>
    void bindEvent() const {
        if (ControllerPtr c = controller()) c->luaSetSelectorOnEvent(on<Fn>());
    }

    // ---- timers the open window owns: cancelled when it closes (at once when the Screen set its
    // close hook, else at what would have been their next firing). False, and nothing started,
    // while the window is not open.
    // Fn every `seconds` (0: once a frame).
    template <auto Fn>
    bool every(Timer& timer, double seconds) {
        return startOwned(timer, on<Fn>(), seconds, false);
    }
    // Fn once, after `seconds`.
    template <auto Fn>
    bool after(Timer& timer, double seconds) {
        return startOwned(timer, on<Fn>(), seconds, true);
    }
    // The same for a callback of any kind.
    bool every(Timer& timer, std::function<void()> fn, double seconds) {
        return startOwned(timer, std::move(fn), seconds, false);
    }
    bool after(Timer& timer, std::function<void()> fn, double seconds) {
        return startOwned(timer, std::move(fn), seconds, true);
    }

    // Takes the window off the stack (its close hook then runs); nothing when it is not open.
    void close();
    // Forgets the handles, leaving the window where it is.
    void forget();

private:
    using OwnedTimers = std::vector<std::weak_ptr<Timer::Entry>>;

    bool push(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose);
    bool startOwned(Timer& timer, std::function<void()> fn, double seconds, bool once);
    void traceMiss(const TagPath& path, const char* kind) const;

    int m_tag;
    Guard m_guard;
    std::weak_ptr<ZUWindowController> m_ctrl;
    // The timers of the window now open, shared with its close hook.
    std::shared_ptr<OwnedTimers> m_timers = std::make_shared<OwnedTimers>();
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

// A node on the running scene's UI root that is not a stacked window (a pop-up, a veil, an
// animation), held the way a Screen holds its window: the same guard (a child with the tag
// standing on the UI root; Guard::Own: this overlay's own node), open, close and forget, and
// typed lookups below the node.
//
//     Overlay m_picker{kPickerTag};
//     if (!m_picker.open<&Mall::buildPicker>(Max_Int)) return;  // built only when it can open
//     m_picker.close();
class Overlay {
public:
    explicit Overlay(int tag, Screen::Guard guard = Screen::Guard::Tag) : m_tag(tag), m_guard(guard) {}

    int tag() const { return m_tag; }
    // Its node stands on the running scene's UI root.
    bool isOpen() const;
    // open() would refuse for the guard.
    bool blocked() const;
    // While open, else null.
    NodePtr node() const;

    // Adds the node to the running UI root under the tag, at the z order given. False, and
    // nothing added, when blocked, without a node or without a running UI root.
    bool open(const NodePtr& node, int z = 0);
    // Builds the node with Build (a method of the module, or a static or free function, given the
    // arguments after z) only when the guard lets it open, then adds it as above.
    template <auto Build, class... A>
    bool open(int z = 0, A&&... args) {
        if (blocked()) return false;
        return open(screen_detail::build<Build>(std::forward<A>(args)...), z);
    }

    template <class T = ZUNode>
    std::shared_ptr<T> at(const TagPath& path) const {
        return ::at<T>(node(), path);
    }
    template <class T = ZUNode>
    std::shared_ptr<T> find(const TagPath& path) const {
        return ::find<T>(node(), path);
    }

    // Takes over a node already standing on the running UI root (one the host put up itself),
    // whatever the guard: false, and nothing held, when it does not stand there.
    bool hold(const NodePtr& node);
    // Takes the node off the UI root, with clean-up; nothing when it is not open.
    void close();
    // Forgets the handle, leaving the node where it is.
    void forget() { m_node.reset(); }

private:
    int m_tag;
    Screen::Guard m_guard;
    std::weak_ptr<ZUNode> m_node;
};
