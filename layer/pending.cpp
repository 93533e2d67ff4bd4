/*
 * Turns a call into a text such as "isGuideCanStart(1001)" and uses it both as a trace line and as
 * the key of an answer. setAnswer stores the answer among the current layer's globals, record
 * traces the call and looks it up there, and the readers unpack it or fall back.
 */
#include "layer/pending.h"

#include "host/host.h"

#include <variant>

namespace pending {

namespace {
constexpr std::string_view kTracePrefix = "pending: ";
const std::string kAnswerPrefix = "pending.answer:";
}  // namespace

std::string callText(std::string_view name, std::initializer_list<std::string> args) {
    std::string text(name);
    text += '(';
    bool first = true;
    for (const std::string& a : args) {
        if (!first) text += ", ";
        text += a;
        first = false;
    }
    text += ')';
    return text;
}

// The trace is written before the layer is looked up, so a call made without a layer still shows
// in calls(). An empty variant counts as no answer.
std::optional<GlobalValue> record(std::string_view name, std::initializer_list<std::string> args) {
    const std::string text = callText(name, args);
    hostTrace(std::string(kTracePrefix) + text);
    Layer* layer = Layer::current();
    if (!layer) return std::nullopt;
    const GlobalValue* v = layer->global(kAnswerPrefix + text);
    if (!v || std::holds_alternative<std::monostate>(*v)) return std::nullopt;
    return *v;
}

void setAnswer(const std::string& text, GlobalValue value) {
    // Without a current layer the value is dropped.
    if (Layer* layer = Layer::current()) layer->setGlobal(kAnswerPrefix + text, std::move(value));
}

// Kinds aren't converted: an integer 1 gives `otherwise`, not true.
bool answerBool(const std::optional<GlobalValue>& a, bool otherwise) {
    if (a)
        if (const bool* b = std::get_if<bool>(&*a)) return *b;
    return otherwise;
}

int64_t answerInt(const std::optional<GlobalValue>& a, int64_t otherwise) { return answerOptInt(a).value_or(otherwise); }

std::optional<int64_t> answerOptInt(const std::optional<GlobalValue>& a) {
    if (a)
        if (const int64_t* n = std::get_if<int64_t>(&*a)) return *n;
    return std::nullopt;
}

std::optional<std::string> answerOptText(const std::optional<GlobalValue>& a) {
    if (a)
        if (const std::string* s = std::get_if<std::string>(&*a)) return *s;
    return std::nullopt;
}

std::vector<std::string> calls() {
    std::vector<std::string> out;
    Host* host = Host::current();
    if (!host) return out;
    for (const std::string& line : host->traceLog())
        if (line.starts_with(kTracePrefix)) out.push_back(line.substr(kTracePrefix.size()));
    return out;
}

}  // namespace pending
