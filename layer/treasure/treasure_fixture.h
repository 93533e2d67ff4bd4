// The tests' treasures: a host with the framework's dialogs and tips and the four treasure modules
// loaded, a hero of level 90 with 5 tallies, and ways to send the server's treasure replies, open
// the boards and read the requests sent as plain numbers.
#pragma once

#include "app/driver.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/treasure/mystical.h"
#include "layer/treasure/mystical_rob.h"
#include "layer/treasure/tian_bao.h"
#include "layer/treasure/treasure.h"
#include "layer/treasure/treasure_board.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

class TreasureTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "treasure", "Mystical",
                     "MysticalRob", "TianBao"});
        hero().setID(1);
        hero().setLevel(90);
        hero().setHufu(5);
        host.traceLog().clear();
    }
    virtual int clientVersion() const { return 400; }

    Hero& hero() { return host.hero(); }
    MysticalBoard& mystical() { return *layerModule<MysticalBoard>(); }
    MysticalRob& rob() { return *layerModule<MysticalRob>(); }
    TreasureBoard& board() { return *layerModule<TreasureBoard>(); }
    TianBaoBoard& tianBao() { return *layerModule<TianBaoBoard>(); }


    // The server's secret-treasure reply (message type 1820) and treasure reply (1703).
    void mibao(const BodyBuilder& body) { reply(1820, body); }
    void treasureReply(const BodyBuilder& body) { reply(1703, body); }
    // Secret treasure: the made record (sub-action 0) and the fragment counts (6), layer by layer.
    void made(uint32_t layer, uint32_t flags) { mibao(BodyBuilder().u16(0).u8(layer).u32(flags)); }
    void chips(const std::vector<std::pair<uint32_t, uint32_t>>& counts) {
        BodyBuilder b;
        b.u16(6).u8(static_cast<uint32_t>(counts.size()));
        for (auto [layer, count] : counts) b.u8(layer).u32(count);
        mibao(b);
    }
    // The treasure-making board's state (sub-action 1) and the heavenly board's (4).
    void treasureShow(uint32_t layer, uint32_t flags) { treasureReply(BodyBuilder().u16(1).u8(layer).u32(flags)); }
    void skyShow(uint32_t layer, uint32_t flags) { treasureReply(BodyBuilder().u16(4).u8(layer).u32(flags)); }

    void openMystical() { run([] { Mystical::showTreasureWnd(); }); }
    void openTreasure() { run([] { treasure::showTreasureWnd(); }); }
    void openTianBao() { run([] { TianBao::showTreasureWnd(); }); }
    // A window of a tag pushed on top, as another module would.
    void pushWindow(int tag) { pushWindowOf(tag); }

    // The requests sent so far as plain numbers ("1820 u16:4 u8:3 u8:0"), then forgotten.
    Texts sentNumbers() {
        Texts out;
        for (const auto& r : sent()) out.push_back(driver::describeRequest(nullptr, r));
        host.senderState().clearSent();
        return out;
    }
    std::string confirmation() const { return text("888889"); }

    // The file of the image at a path, from the resource root ("" when there is none).
    std::string imageAt(const std::string& path) const {
        auto image = std::dynamic_pointer_cast<ZUImage>(node(path));
        if (!image) return "";
        const std::string root = defaultResourceDir() + "/";
        const std::string& file = image->getFile();
        return file.starts_with(root) ? file.substr(root.size()) : file;
    }
    std::shared_ptr<ZUButton> buttonOn(const std::string& path) const {
        return std::dynamic_pointer_cast<ZUButton>(node(path));
    }
    bool grey(const std::string& path) const {
        auto b = buttonOn(path);
        return b && b->getButtonType() == ZUButton::EnumBtnTypeAsh;
    }
    bool shown(const std::string& path) const {
        auto n = node(path);
        return n && n->getIsVisible();
    }
    // The connector tags of a board window that stand, in order.
    std::vector<int> connectors(int wndTag) const {
        std::vector<int> out;
        for (int line = 1; line <= 7; ++line)
            for (int j = 0; j <= 3; ++j) {
                const int tag = 100 + 10 * line + j;
                if (node(std::to_string(wndTag) + "-" + std::to_string(tag))) out.push_back(tag);
            }
        return out;
    }
    // The lit line heads (tags 4 to 10) of a board window.
    std::vector<int> litHeads(int wndTag) const {
        std::vector<int> out;
        for (int tag = 4; tag <= 10; ++tag)
            if (imageAt(std::to_string(wndTag) + "-" + std::to_string(tag)) == "gem/new00808.png") out.push_back(tag);
        return out;
    }
};
