// Stand-ins for operations of subsystems that are not built yet (each listed in layer/PENDING.md).
// A stand-in does the least its callers rely on and leaves one line in the host's trace,
//     pending: open_MailScreen()        pending: DayKit_sendData(42)
// so that tests and layerhost runs see what the layer asked for, in order.
//
// A stand-in that gives a value gives the answer a test set for exactly that call (setAnswer) or
// its neutral value. Answers and stores belong to the running layer, so each test starts clean.
#pragma once

#include "layer/framework/layer.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pending {

// ---- how arguments are written in a call's text
inline std::string arg(bool v) { return v ? "true" : "false"; }
inline std::string arg(std::string_view v) { return "\"" + std::string(v) + "\""; }
inline std::string arg(const char* v) { return arg(std::string_view(v)); }
inline std::string arg(const std::string& v) { return arg(std::string_view(v)); }
template <class T>
    requires std::is_integral_v<T>
std::string arg(T v) {
    return std::to_string(v);
}
template <class T>
std::string arg(const std::optional<T>& v) {
    return v ? arg(*v) : std::string("nil");
}

// "name(a, b)"
std::string callText(std::string_view name, std::initializer_list<std::string> args);

// Traces the call and gives the answer set for it, if any.
std::optional<GlobalValue> record(std::string_view name, std::initializer_list<std::string> args);

template <class... A>
std::optional<GlobalValue> called(std::string_view name, const A&... args) {
    return record(name, {arg(args)...});
}

// The answer a stand-in gives for the call with this text ("isGuideCanStart(1001)").
void setAnswer(const std::string& callText, GlobalValue value);

// Readers of an answer, with the stand-in's neutral value when none (or one of another kind) was set.
bool answerBool(const std::optional<GlobalValue>& a, bool otherwise);
int64_t answerInt(const std::optional<GlobalValue>& a, int64_t otherwise);
std::optional<int64_t> answerOptInt(const std::optional<GlobalValue>& a);
std::optional<std::string> answerOptText(const std::optional<GlobalValue>& a);

// The calls traced so far by the current host, oldest first, as "name(args)".
std::vector<std::string> calls();

// An object a stand-in keeps for the running layer (a table its subsystem would own), made empty
// on first use; tests fill it to play the neighbour. Without a layer, one shared object.
template <class T>
T& store(const std::string& name) {
    const std::string slot = "pending.store:" + name;
    Layer* layer = Layer::current();
    if (!layer) {
        static T shared;
        return shared;
    }
    if (auto existing = layer->function<std::shared_ptr<T>()>(slot)) return *existing();
    auto made = std::make_shared<T>();
    layer->setFunction<std::shared_ptr<T>()>(slot, [made] { return made; });
    return *made;
}

}  // namespace pending
