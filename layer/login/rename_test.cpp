#include "layer/login/rename.h"

#include "layer/framework/dialogs.h"
#include "tests/support/startup_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RenameTest : public StartupTest {
protected:
    void loadRename() {
        host.text().set("str9254", "Call yourself %s?");
        host.text().set("str9255", "Call the guild %s?");
        load({"SharedDialogs", "ChangeNameWnd"});
    }
    void askFor(uint32_t kind) { reply(_MSG_DUPNAME, BodyBuilder().u16(kind)); }
    std::shared_ptr<ZUEdit> box() { return ZUTypeCast::castNodeToEdit(node(kRenameBoxPath)); }
    bool shown(const std::string& message) {
        const auto& all = host.messagesShown();
        return std::find(all.begin(), all.end(), message) != all.end();
    }
};

TEST_F(RenameTest, TheServersRequestClosesTheNpcDialogAndSetsTheWindowUpForItsKind) {
    loadRename();
    pushWindow(kNpcDialogWndTag);
    askFor(DUPNAMEACTION_PLAYER);
    EXPECT_EQ(stackTags(), std::vector<int>{kRenameWndTag});
    EXPECT_EQ(text(kRenameHeadingPath), "str9244");
    EXPECT_EQ(text(kRenameHintPath), "str9252");
    EXPECT_EQ(box()->getPlaceHolder(), "str9242");
    EXPECT_FALSE(box()->getIsPasswordText());

    askFor(DUPNAMEACTION_TRIBE);
    EXPECT_EQ(stackTags(), std::vector<int>{kRenameWndTag}) << "set up again, not built again";
    EXPECT_EQ(text(kRenameHeadingPath), "str9245");
    EXPECT_EQ(text(kRenameHintPath), "str9253");
    EXPECT_EQ(box()->getPlaceHolder(), "str9243") << "the guild's placeholder";
}

TEST_F(RenameTest, TheNameBoxTakesAThousandCharacters) {
    loadRename();
    askFor(DUPNAMEACTION_PLAYER);
    auto edit = ZUTypeCast::castNodeToEdit(node("6060-5-2-7-3"));
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->getIsPasswordText());
    type("6060-5-2-7-3", std::string(999, 'a'));
    EXPECT_EQ(edit->getContentText().size(), 999u);
    edit->setContentText("");
    type("6060-5-2-7-3", std::string(1000, 'b'));
    EXPECT_EQ(edit->getContentText(), std::string(1000, 'b'));
    edit->setContentText("");
    type("6060-5-2-7-3", std::string(1001, 'c'));
    EXPECT_EQ(edit->getContentText(), std::string(1000, 'c')) << "the thousand-and-first is not taken";
}

TEST_F(RenameTest, AConfirmedNameIsSentAsTypedAndTheWindowWaitsForTheServer) {
    struct Case {
        uint32_t kind;
        const char* name;
        const char* question;
        const char* sent;
    };
    const Case cases[] = {
        {DUPNAMEACTION_PLAYER, "Zhao Yun", "Call yourself Zhao Yun?", "_MSG_DUPNAME u16:DUPNAMEACTION_PLAYER str:\"Zhao Yun\""},
        {DUPNAMEACTION_TRIBE, "%s%n%d", "Call the guild %s%n%d?", "_MSG_DUPNAME u16:DUPNAMEACTION_TRIBE str:\"%s%n%d\""},
    };
    loadRename();
    for (const Case& c : cases) {
        askFor(c.kind);
        type(kRenameBoxPath, c.name);
        press(kRenameConfirmPath);
        EXPECT_EQ(text("888889"), c.question) << "the typed name only fills the placeholder";
        press("888889-1");
        EXPECT_EQ(takeSent(), std::vector<std::string>{c.sent});
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_TRUE(indicatorShown());
        askFor(c.kind);  // the server's answer closes the indicator
        EXPECT_FALSE(indicatorShown());
        host.call([] { removeWindowCtrlByTag(kRenameWndTag); });
    }
}

TEST_F(RenameTest, AnEmptyNameIsRefusedAtTheButtonAndAtTheAnswer) {
    loadRename();
    askFor(DUPNAMEACTION_PLAYER);
    press(kRenameConfirmPath);
    EXPECT_TRUE(shown("str9246"));
    EXPECT_FALSE(node("888889")) << "no question";

    host.messagesShown().clear();
    type(kRenameBoxPath, "Ma Chao");
    press(kRenameConfirmPath);
    box()->setContentText("");  // emptied behind the dialog
    press("888889-1");
    EXPECT_TRUE(shown("str9246"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{});
    EXPECT_EQ(stackTags(), std::vector<int>{kRenameWndTag});
}

TEST_F(RenameTest, AnsweringNoOrClosingSendsNothing) {
    loadRename();
    askFor(DUPNAMEACTION_PLAYER);
    type(kRenameBoxPath, "Huang Zhong");
    press(kRenameConfirmPath);
    press("888889-0");
    EXPECT_EQ(stackTags(), std::vector<int>{kRenameWndTag});
    EXPECT_EQ(box()->getContentText(), "Huang Zhong");
    press(kRenameClosePath);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(takeSent(), std::vector<std::string>{});
}

TEST_F(RenameTest, AReplyOfAnotherKindOpensTheWindowWithoutSettingItUp) {
    loadRename();
    askFor(7);
    EXPECT_EQ(stackTags(), std::vector<int>{kRenameWndTag});
    type(kRenameBoxPath, "Anyone");
    press(kRenameConfirmPath);
    EXPECT_FALSE(node("888889")) << "no kind, no question";
}

}  // namespace
