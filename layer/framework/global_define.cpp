/*
 * Sets WIN_SIZE to the device screen size when its module loads, and holds the functions that trim
 * an entry and name a guild post. The module remembers the layer it loaded into, so that its
 * destructor can drop the values kept for it.
 */
#include "layer/framework/global_define.h"

#include "host/sys/device.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"

namespace {

class GlobalDefine : public Module {
public:
    ~GlobalDefine() override { global000_detail::forgetLayer(m_layer); }
    void load() override {
        Layer* layer = Layer::current();
        m_layer = layer;
        const ZUSize screen{static_cast<double>(getScreenWidth()), static_cast<double>(getScreenHeight())};
        global000_detail::defineWinSize(*layer, screen);
    }

private:
    const Layer* m_layer = nullptr;
};

constexpr bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

LAYER_MODULE(GlobalDefine);

std::optional<std::string> DelS(std::string_view text) {
    if (text.empty() || !isWhiteSpace(text.front()) || !isWhiteSpace(text.back())) return std::nullopt;
    // One white-space character at each end is required, so a single blank has no match.
    if (text.size() < 2) return std::nullopt;
    // Both outer characters are already spent: " a " starts with begin 1 and end 2, which leaves
    // "a".
    size_t begin = 1, end = text.size() - 1;
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// The 64-bit sum cannot overflow for any int post.
std::string gRank(int post) { return L("str607" + std::to_string(static_cast<int64_t>(post) + 4)); }
