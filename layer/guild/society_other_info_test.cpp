// Another guild's window 8013, fed by the guild hub's replies 57 and 58.
#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/guild/guild.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Feeds hand-built guild replies to the layer and reads the result from the node tree by tag path.
// The hero's level is set before the layer starts.
class OtherGuildTest : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setLevel(40);
        startLayer();
    }
    // Only the guild id and its name vary; the remaining fields are fixed filler in the order the
    // head is read.
    void info(uint32_t guild, const std::string& name) {
        BodyBuilder b;
        b.u16(57).u32(guild).u16(6).str(name).str("Boss").u16(20).u16(30).u32(4).u32(1).u32(2).str("N").str("Intro").u32(3);
        reply(_MSG_TRIBE, b);
    }
    // Member i gets id 100 + i, name "M" + i and post i % 5, so a row's expected values follow
    // from its number. The count is written as one byte, which is why 260 members are sent as two
    // replies.
    void members(uint32_t guild, uint32_t first, uint32_t count, const std::string& login = "online str3285") {
        BodyBuilder b;
        b.u16(58).u32(guild).u8(count);
        for (uint32_t i = first; i < first + count; ++i)
            b.u32(100 + i).str("M" + std::to_string(i)).u16(30).u8(i % 5).u32(9).u8(1).u32(2).u32(150).str(login);
        reply(_MSG_TRIBE, b);
    }
    // Gives -1 when the list node does not exist, which sets that case apart from a list with no
    // rows.
    int rows() {
        auto list = ZUTypeCast::castNodeToListBox(node("8013-801302-1001"));
        return list ? list->itemCount() : -1;
    }
};

TEST_F(OtherGuildTest, FiftySevenOpensFiftyEightAddsRowsAndAnotherGuildStartsAfresh) {
    info(77, "Tigers");
    EXPECT_EQ(stackTags(), std::vector<int>{8013});
    EXPECT_EQ(titlePicture(8013), "img/new00379.png") << "the window's title";
    EXPECT_EQ(rows(), -1);  // no headers, no list before the members
    members(77, 1, 200);
    members(77, 201, 60);
    EXPECT_EQ(rows(), 260);
    EXPECT_EQ(text("8013-801302-1001-1-3"), L("str8081"));  // post 1
    EXPECT_EQ(text("8013-801302-1001-4-3"), L("str8080"));  // post 4
    EXPECT_EQ(text("8013-801302-1001-5-3"), L("str8080"));  // post 0
    info(78, "Wolves");  // another guild: its members start afresh
    members(78, 1, 2);
    EXPECT_EQ(rows(), 2);
}

// The default login text counts as online and "3 days" does not, so the two rows must differ in
// the colour of the name.
TEST_F(OtherGuildTest, RowsAreYellowOnlineAndTheMenuCallsItsServices) {
    info(77, "Tigers");
    members(77, 1, 1);
    members(77, 2, 1, "3 days");
    auto colourOf = [&](int row) {
        auto label = ZUTypeCast::castNodeToLabel(node("8013-801302-1001-" + std::to_string(row) + "-1"));
        EXPECT_TRUE(label) << "no name in row " << row;
        return label ? label->getColor() : ZUColor{};
    };
    EXPECT_EQ(colourOf(1), (ZUColor{255, 252, 0, 255}));
    EXPECT_NE(colourOf(2), (ZUColor{255, 252, 0, 255}));
    // Reading the sent requests also empties the record, so the later check sees only what the
    // menu sends.
    sentNumbers();
    // Index 1 is the second row, member 2, hence id 102 in the challenge request below.
    select("8013-801302-1001", 1);
    EXPECT_EQ(text("9990-3"), L("str8093"));
    press("9990-3");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:98 u32:102"});
    // A second pick must replace the first: the chat goes to M1, not to the member challenged
    // before.
    select("8013-801302-1001", 0);
    press("9990-2");
    EXPECT_EQ(ChatProcessor::getSingleton()->talkedTo(), Texts{"M1"});
}

}  // namespace
