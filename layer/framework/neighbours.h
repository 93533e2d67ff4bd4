// Calls from the framework into feature subsystems. The framework sits below every feature and
// includes none of them, so each such function is a typed slot in the layer's table of globals:
// the subsystem that defines the function sets the slot when its module loads (define), and the
// framework calls through it (call), getting the least its callers rely on while nothing is set.
//
//     neighbours::define(neighbours::callShowAreaMap, [] { ... });   // in the main interface's load()
//     neighbours::call(neighbours::callShowAreaMap);                  // in the framework
#pragma once

#include "layer/framework/layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class MainInterface;

namespace neighbours {

template <class Sig>
struct Slot {
    const char* name;
};

// ---- main interface
// Opens the area map whose display the area-detail reply put off.
inline constexpr Slot<void()> callShowAreaMap{"callShowAreaMap"};
// The type byte of the map-open notice held for the new-map tip; nothing when none is held.
inline constexpr Slot<std::optional<int>()> getNewMapOpenType{"getNewMapOpenType"};
// True while a function-unlock tip waits to show or shows.
inline constexpr Slot<bool()> getIsShowNewFunAnimation{"getIsShowNewFunAnimation"};
inline constexpr Slot<void()> show_NewMapOpenTip{"show_NewMapOpenTip"};
// The host's main-interface node of the running game scene; null off a map scene.
inline constexpr Slot<std::shared_ptr<MainInterface>()> getMainInterface{"getMainInterface"};

// ---- guides
// Ends the pointer guide of the flag, when it runs.
inline constexpr Slot<void(int)> GuidePoint_EndGuide{"GuidePoint_EndGuide"};

// ---- windows that close through the shared close body
// `onClickClose`: a global that several modules define, the last loaded standing (the recast window
// clears its state; the treasure boards pop the top window and mark the secret-treasure window
// shown). The windows that take it as their close callback call it through this slot; a module's
// own close runs its own body directly.
inline constexpr Slot<void()> onClickClose{"onClickClose"};

// ---- guild battles
// Shows the guild-battle report that arrived during the battle.
inline constexpr Slot<void()> AfterBattleReport{"AfterBattleReport"};

// ---- gifts
// Writes an item's name under the item last touched in the award popup, if any.
inline constexpr Slot<void(const std::string&)> NewPriceWnd_showItemInfoName{"NewPriceWnd_showItemInfoName"};

template <class R, class... A>
void define(const Slot<R(A...)>& slot, std::function<R(A...)> fn) {
    if (Layer* layer = Layer::current()) layer->setFunction<R(A...)>(slot.name, std::move(fn));
}

template <class R, class... A>
std::function<R(A...)> find(const Slot<R(A...)>& slot) {
    Layer* layer = Layer::current();
    return layer ? layer->function<R(A...)>(slot.name) : std::function<R(A...)>{};
}

// Calls a slot without a result; nothing while it is not set.
template <class... A, class... Args>
void call(const Slot<void(A...)>& slot, Args&&... args) {
    if (auto fn = find(slot)) fn(std::forward<Args>(args)...);
}

// Calls a slot with a result; `fallback` while it is not set.
template <class R, class... A, class... Args>
R callOr(const Slot<R(A...)>& slot, R fallback, Args&&... args) {
    if (auto fn = find(slot)) return fn(std::forward<Args>(args)...);
    return fallback;
}

}  // namespace neighbours
