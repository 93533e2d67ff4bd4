// The expedition tests' fixture: a guild member (hero 500 of guild 77, post 4) on client version
// 400 with the whole module list loaded, the expedition window opened on an empty boss list with
// one of its auction tabs, and the list box a test reads.
#pragma once

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <memory>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

class ExpeditionFixture : public LayerTest {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.hero().setID(500);
        host.hero().setIdTribe(77);
        host.hero().setRank(4);
        host.settings().loadAni = 175 + clientVersion();
        startLayer();
    }
    // The last part of an empty boss list opens window 4419; then the auction tab `tab` (1 the
    // lots, 2 the own bids) asks its list, as `asked` says.
    void openAuctionTab(int tab, const std::string& asked) {
        reply(_MSG_TRIBE, BodyBuilder().u16(88).u32(300).u32(40).u16(0));
        ASSERT_TRUE(node("4419"));
        page("4419-1", tab);
        ASSERT_EQ(sentNumbers(), Texts{asked});
    }
    // The list box at the path, and how many rows it shows (-1 without one).
    std::shared_ptr<ZUListBox> listAt(const std::string& path) const { return ZUTypeCast::castNodeToListBox(node(path)); }
    int shownAt(const std::string& path) const {
        auto l = listAt(path);
        return l ? l->itemCount() : -1;
    }
};
