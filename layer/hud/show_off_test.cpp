/*
 * Drives the picker from opener to chat token with answers made up by the tests, and checks the
 * link texts that the kept lists give back. A test usually calls an opener, feeds parts with
 * begin() and end(), reads the rows of the list, picks one with select() and looks at the chat
 * input. takeSent() hands over the requests sent since it was last called, so a leftover request
 * would spoil a later expectation. The lists live in the DisplayInterface module, so parts fed
 * early in a test still count in its later steps unless something empties their list.
 */
#include "layer/hud/show_off.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/hud/link_tokens.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Tags = std::vector<int>;

struct Entry {
    uint32_t actor, id, photo;
    std::string name;
};

// Builds the body of one part: a byte for the kind, a byte for the count, then per entry three
// 32-bit ids, the name and a fixed level text. The count byte limits a part to 255 entries. The
// order must match what InfoShow and Msg_tInfo18 read.
BodyBuilder part(int kind, const std::vector<Entry>& entries) {
    BodyBuilder b;
    b.u8(static_cast<uint32_t>(kind)).u8(static_cast<uint32_t>(entries.size()));
    for (const Entry& e : entries) b.u32(e.actor).u32(e.id).u32(e.photo).str(e.name).str("Lv 9");
    return b;
}

// The text that the harness logs for a list request, so that a test can compare it with
// takeSent().
std::string showInfo(int kind, uint32_t id) {
    return "_MSG_USERINFO u16:USERINFO_SHOW_INFO u8:" + std::to_string(kind) + " u32:" + std::to_string(id);
}

constexpr const char* kList = "7007-4-1-3";

class ShowOff : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "DisplayInterface"});
        // The host's chat window with its input field.
        auto chat = buildNodeFromJson(
            R"({"kind": "window", "children": [{"kind": "node", "tag": 21, "children": [{"kind": "edit", "tag": 7}]}]})");
        // Added under tag 9000, so that with the children 21 and 7 above the path "9000-21-7"
        // leads to the edit field.
        getRunningScene()->getUINode()->addChild(chat, 0, 9000);
    }
    void begin(int kind, const std::vector<Entry>& entries) {
        subMessage(LuaData_USERINFO_SHOW_INFO, part(kind, entries));
    }
    void end(int kind, const std::vector<Entry>& entries) {
        subMessage(LuaData_USERINFO_SHOW_END, part(kind, entries));
    }
    std::string chatText() const { return text("9000-21-7"); }
    void setChatText(const std::string& t) {
        ASSERT_TRUE(ZUTypeCast::castNodeToEdit(node("9000-21-7")));
        ZUTypeCast::castNodeToEdit(node("9000-21-7"))->setContentText(t);
    }
    // The row tags, which are the entry ids. Without an open picker the result is empty; with two
    // pickers open it is the upper one's list that is read, as the achievement test relies on.
    Tags rows() const {
        Tags out;
        if (auto list = ZUTypeCast::castNodeToListBox(node(kList)))
            for (int i = 0; i < list->itemCount(); ++i) out.push_back(list->getItemAtIndex(i)->getTag());
        return out;
    }
    Texts rowNames() const {
        Texts out;
        if (auto list = ZUTypeCast::castNodeToListBox(node(kList)))
            for (int i = 0; i < list->itemCount(); ++i)
                out.push_back(list->getItemAtIndex(i)->getChildByTag(2)->displayText());
        return out;
    }
    // Needs an open picker and an existing row, since neither the list nor the row is checked for
    // null here.
    int rowFrame(int index) const {
        auto list = ZUTypeCast::castNodeToListBox(node(kList));
        return ZUTypeCast::castNodeToDragNode(list->getItemAtIndex(index))->getFrameType();
    }
    // The link answer the host gets for an id text ("" in the text before the call).
    std::string ask(const std::string& entry, const std::string& idText) {
        // One text serves as both question and answer: the id goes in, and the entry replaces it
        // with a link when it finds the id. An id that comes back unchanged therefore means that
        // no link was made.
        host.reCall().setText(idText);
        call(entry);
        return host.reCall().getText();
    }
    size_t pickers() const {
        size_t n = 0;
        // The comparison adds 1 for a picker and 0 for any other window on the stack.
        for (int tag : stackTags()) n += tag == kShowOffWindowTag;
        return n;
    }
};

TEST_F(ShowOff, EachOpenerAsksForItsKind) {
    const struct {
        const char* entry;
        int kind;
    } cases[] = {{"showDisplayPartnerWnd", SHOW_KIND_PARTNER},
                 {"showDisplayTitleWnd", SHOW_KIND_TITLE},
                 {"showDisplayAchievementWnd", SHOW_KIND_ACHIEVEMENT_TYPE}};
    for (const auto& c : cases) {
        call(c.entry);
        // The openers send id 0, as they ask for a whole list; a nonzero id appears only when the
        // achievements of one category are wanted.
        EXPECT_EQ(takeSent(), Texts{showInfo(c.kind, 0)}) << c.entry;
        EXPECT_TRUE(indicatorShown());
        // Closed by hand as no answer comes, so that the next round sees only the indicator its
        // own opener shows.
        ZUActivityIndicator::close();
    }
}

TEST_F(ShowOff, ThePartsOfAnAnswerAreListedInOrderOfArrival) {
    call("showDisplayTitleWnd");
    host.resources().addVirtualFile("Skill/501.png");
    begin(SHOW_KIND_TITLE, {{0, 11, 501, "Brave"}, {0, 12, 502, "Wise"}});
    EXPECT_TRUE(stackTags().empty()) << "the picker waits for the last part";
    // Here the last part travels as a whole _MSG_USERINFO message, with the 16-bit sub-type ahead
    // of the kind, the count 1 and the entry 13, so the route from message to handler is covered
    // too.
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SHOW_END).u8(SHOW_KIND_TITLE).u8(1).u32(0).u32(13).u32(503)
                             .str("Swift").str(""));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), Tags{kShowOffWindowTag});
    EXPECT_EQ(text("7007-4-2"), L("str0087"));
    EXPECT_EQ(rows(), (Tags{11, 12, 13}));
    EXPECT_EQ(rowNames(), (Texts{"Brave", "Wise", "Swift"}));
    EXPECT_EQ(rowFrame(0), ZUDragNode::EnumFrameTypeListNormal);
    // A title's picture is its skill image, left out when the pack lacks it.
    auto picture = [&](int index) {
        return ZUTypeCast::castNodeToImage(
                   ZUTypeCast::castNodeToListBox(node(kList))->getItemAtIndex(index)->getChildByTag(1))
            ->getFile();
    };
    EXPECT_NE(picture(0).find("Skill/501.png"), std::string::npos);
    // Only Skill/501.png was added to the resources, so title 12 with photo 502 has a row and a
    // name but no picture file.
    EXPECT_EQ(picture(1), "");

    auto wnd = getCurentSceneWindow(kShowOffWindowTag);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_EQ(wnd->getBackgroundColor(), colorWindowRedBG());
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(node("7007-4")));
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(node("7007-4"))->getFrameType(), ZUDragNode::EnumFrameTypeLine);
    // Once pushed, it closes on an outside touch and shows no close button.
    EXPECT_TRUE(wnd->getAutoCloseOnTouchSpace());
    EXPECT_FALSE(wnd->getCloseButtonVisibled());
}

TEST_F(ShowOff, APickAppendsItsTokenToTheChatInputAndClosesThePicker) {
    const struct {
        const char* opener;
        int kind;
        const char* heading;
        std::string token;
    } cases[] = {{"showDisplayPartnerWnd", SHOW_KIND_PARTNER, "str5096", "m77"},
                 {"showDisplayTitleWnd", SHOW_KIND_TITLE, "str0087", "k77"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        setChatText("look: ");
        call(c.opener);
        // Both entries have actor 5 while their ids differ, so the token "m77" can only come from
        // the entry id of the second row.
        end(c.kind, {{5, 76, 10001, "A"}, {5, 77, 10002, "B"}});
        EXPECT_EQ(text("7007-4-2"), L(c.heading));
        select(kList, 1);
        EXPECT_EQ(chatText(), "look: " + c.token);
        EXPECT_TRUE(stackTags().empty());
        EXPECT_EQ(DisplayInterface::get()->m_displayMsg.nowID, 77u);
        takeSent();
    }
}

TEST_F(ShowOff, APartnersFaceIsFittedIntoItsRowPicture) {
    call("showDisplayPartnerWnd");
    // Photo 10001 has a face picture and 999 has none, which gives one row with a child in its
    // image node and one row without.
    end(SHOW_KIND_PARTNER, {{5, 76, 10001, "A"}, {5, 77, 999, "no face"}});
    auto list = ZUTypeCast::castNodeToListBox(node(kList));
    ASSERT_TRUE(list->getItemAtIndex(0));
    auto image = list->getItemAtIndex(0)->getChildByTag(1);
    ASSERT_EQ(image->getChildrenCount(), 1u);
    auto face = ZUTypeCast::castNodeToImage(image->getChildren()[0]);
    EXPECT_NE(face->getFile().find("faceicon/10001.jpg"), std::string::npos);
    EXPECT_EQ(face->getAnchorPoint(), (ZUPoint{0.5, 0.5}));
    EXPECT_EQ(face->getPosition(), (ZUPoint{18, 18}));
    ASSERT_TRUE(list->getItemAtIndex(1));
    ASSERT_TRUE(list->getItemAtIndex(1)->getChildByTag(1));
    EXPECT_EQ(list->getItemAtIndex(1)->getChildByTag(1)->getChildrenCount(), 0u);
}

TEST_F(ShowOff, AchievementsArePickedByCategoryThenAchievement) {
    call("showDisplayAchievementWnd");
    // Drops the opener's request, so that the check after the pick sees the category request
    // alone.
    takeSent();
    end(SHOW_KIND_ACHIEVEMENT_TYPE, {{0, 1, 3001, "Battles"}, {0, 2, 3002, "Wealth"}});
    EXPECT_EQ(text("7007-4-2"), L("str0083"));
    select(kList, 1);
    // Picking a category inserts nothing; it sends a new request with the category's id, here 2
    // from the second row.
    EXPECT_EQ(takeSent(), Texts{showInfo(SHOW_KIND_ACHIEVEMENT, 2)});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(pickers(), 1u) << "the category picker stays";
    EXPECT_EQ(rowFrame(1), ZUDragNode::EnumFrameTypeListSelect);

    // The answer comes in two parts: both are listed, in a second picker over the first.
    begin(SHOW_KIND_ACHIEVEMENT, {{0, 201, 1, "Rich"}});
    // Only this last part opens the second picker, yet the row of the part before it must be
    // listed too, because the picker shows the kept list and not just the part that opened it.
    end(SHOW_KIND_ACHIEVEMENT, {{0, 202, 2, "Richer"}});
    EXPECT_EQ(pickers(), 2u);
    EXPECT_EQ(rows(), (Tags{201, 202}));
    // The achievements have taken the place of the categories in the kept list, so id 201 now
    // resolves to a link.
    EXPECT_EQ(ask("achievementAnalytic", "201"), "#(2,1032003,,201)*4Rich");
    select(kList, 1);
    EXPECT_EQ(chatText(), "l202");
    // The pick closes the upper picker only; the categories below are in view again.
    EXPECT_EQ(pickers(), 1u);

    // The category picker still opens categories, and touching another category gives its
    // own achievements, not the earlier ones piled up.
    EXPECT_EQ(rows(), (Tags{1, 2}));
    select(kList, 0);
    EXPECT_EQ(takeSent(), Texts{showInfo(SHOW_KIND_ACHIEVEMENT, 1)});
    // Still the token of the earlier achievement, as a category pick leaves the chat input alone.
    EXPECT_EQ(chatText(), "l202");
    EXPECT_EQ(rowFrame(1), ZUDragNode::EnumFrameTypeListNormal) << "the earlier pick lets go";
    EXPECT_EQ(rowFrame(0), ZUDragNode::EnumFrameTypeListSelect);
    end(SHOW_KIND_ACHIEVEMENT, {{0, 101, 1, "Brave"}});
    EXPECT_EQ(rows(), Tags{101});
    // The first part of the new answer emptied the achievement list, so 201 is no longer known and
    // comes back as it was.
    EXPECT_EQ(ask("achievementAnalytic", "201"), "201");
}

TEST_F(ShowOff, LinkAnswersCarryIconCodeActorIdAndName) {
    // No opener was called: parts are kept whether or not they were asked for. Each of the three
    // kinds gets its own id, so a lookup in the wrong list would show.
    end(SHOW_KIND_PARTNER, {{900001, 31, 10001, "Zhao Yun"}});
    end(SHOW_KIND_TITLE, {{0, 41, 1, "Hero"}});
    end(SHOW_KIND_ACHIEVEMENT_TYPE, {{0, 51, 1, "Battles"}});
    // The partner link carries the actor id 900001 in its third field; title and achievement links
    // leave that field empty, hence the two commas in a row.
    EXPECT_EQ(ask("partnerAnalytic", "31"), "#(1,1032002,900001,31)*4Zhao Yun");
    EXPECT_EQ(ask("titleAnalytic", "41"), "#(3,1032004,,41)*4Hero");
    EXPECT_EQ(ask("achievementAnalytic", "51"), "#(2,1032003,,51)*4Battles");
    // Ids a kind does not hold, and texts that are no id, are left as they were.
    EXPECT_EQ(ask("titleAnalytic", "31"), "31");
    // The text starts with the held id 31, so this fails if the digits are read and the rest is
    // ignored.
    EXPECT_EQ(ask("partnerAnalytic", "31x"), "31x");
    EXPECT_EQ(ask("partnerAnalytic", ""), "");
}

TEST_F(ShowOff, ATokenRoundTripsThroughItsLinkAnswer) {
    call("showDisplayPartnerWnd");
    // Partner ids run past the largest int.
    end(SHOW_KIND_PARTNER, {{900001, 31, 10001, "Zhao Yun"}, {900002, 3999999999u, 10002, "Ma Chao"}});
    select(kList, 1);
    const std::string token = chatText();
    // The id must stay unsigned on its way from the row to the token: taken as a signed 32-bit
    // int, 3999999999 would print as -294967296.
    EXPECT_EQ(token, "m3999999999");
    EXPECT_TRUE(stackTags().empty());
    // Cutting the leading letter off the token leaves the plain id that the link answer expects.
    EXPECT_EQ(ask("partnerAnalytic", token.substr(1)), "#(1,1032002,900002,3999999999)*4Ma Chao");
}

TEST_F(ShowOff, ANameCannotBreakItsLink) {
    end(SHOW_KIND_TITLE, {{0, 41, 1, "#(1,1032002,7,7)*1fake_line"}});
    const std::string link = ask("titleAnalytic", "41");
    // The link's own head ends in "*4"; the name follows with its #, brackets, star and underscore
    // taken out, so "#(1,1032002,7,7)*1fake_line" becomes "1,1032002,7,71fakeline" and cannot
    // start a second link.
    EXPECT_EQ(link, "#(3,1032004,,41)*41,1032002,7,71fakeline");
    // Commas are kept, as the name stands after the closing bracket, where they separate nothing.
    EXPECT_EQ(stripLinkMarkup("a_b*c#d(e)f,g"), "abcdef,g");
}

TEST_F(ShowOff, AskingForAKindEmptiesOnlyItsList) {
    end(SHOW_KIND_PARTNER, {{1, 31, 1, "P"}});
    end(SHOW_KIND_TITLE, {{0, 41, 1, "T"}});
    end(SHOW_KIND_ACHIEVEMENT_TYPE, {{0, 51, 1, "A"}});
    call("showDisplayTitleWnd");
    // The opener empties the title list at once, before any answer, so the id is already unknown
    // here while the other two lists still answer.
    EXPECT_EQ(ask("titleAnalytic", "41"), "41");
    EXPECT_EQ(ask("partnerAnalytic", "31"), "#(1,1032002,1,31)*4P");
    EXPECT_EQ(ask("achievementAnalytic", "51"), "#(2,1032003,,51)*4A");
    // A later part holding the same id gives the answer.
    begin(SHOW_KIND_TITLE, {{0, 41, 1, "Old"}});
    // Both parts hold id 41 and both are kept, so the lookup must prefer the later part to give
    // "New".
    end(SHOW_KIND_TITLE, {{0, 41, 1, "New"}});
    EXPECT_EQ(ask("titleAnalytic", "41"), "#(3,1032004,,41)*4New");
}

TEST_F(ShowOff, WithoutTheChatInputAPickOnlyClosesThePicker) {
    // With the window gone the input path finds nothing; the pick must still go through and close
    // the picker.
    getRunningScene()->getUINode()->removeChildByTag(9000);
    end(SHOW_KIND_TITLE, {{0, 41, 1, "T"}});
    select(kList, 0);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(ShowOff, CutShortPartsKeepTheWholeEntriesOnly) {
    end(SHOW_KIND_TITLE, {{0, 41, 1, "Kept"}});
    // Both names have three letters, so the two entries are equally long: 12 bytes of ids, 5 of
    // name and 6 of level text make 23, and the whole body is 2 + 2 * 23 = 48 bytes.
    const std::vector<uint8_t> full = part(SHOW_KIND_TITLE, {{0, 42, 1, "One"}, {0, 43, 1, "Two"}}).bytes();
    const size_t header = 2, oneEntry = (full.size() - header) / 2;
    for (size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        // Empties the title list, so that each length starts with entry 41 alone and nothing is
        // left from the round before.
        call("showDisplayTitleWnd");
        end(SHOW_KIND_TITLE, {{0, 41, 1, "Kept"}});
        // The end() above has closed the indicator; it is shown again so that the check below
        // proves that the cut part closes it as well.
        ZUActivityIndicator::show();
        while (getCurentSceneNavigationController()->topWindowController()) removeWindowCtrlByTag(kShowOffWindowTag);
        // Delivers the first n bytes only, running from an empty body to one byte short of the
        // full one.
        host.deliverSubMessage(LuaData_USERINFO_SHOW_END, std::vector<uint8_t>(full.begin(), full.begin() + n));
        EXPECT_FALSE(indicatorShown());
        if (n < header) {
            EXPECT_TRUE(stackTags().empty()) << "no kind, no picker";
            EXPECT_EQ(ask("titleAnalytic", "41"), "#(3,1032004,,41)*4Kept") << "the kept list stays";
            continue;
        }
        // An entry whose body ends where its name or level text begins is kept (the texts absent).
        const size_t numbers = 12, name = 2 + 3;  // three ids; "One" and "Two"
        // With the first entry starting at byte 2, it is kept at n = 14, at n = 19 and from n = 25
        // on. The second starts at 25 and is kept at 37 and 42 only, since the full 48 are not
        // reached.
        const auto kept = [&](size_t first) { return n >= first + oneEntry || n == first + numbers || n == first + numbers + name; };
        Tags expected{41};
        if (kept(header)) expected.push_back(42);
        if (kept(header + oneEntry)) expected.push_back(43);
        EXPECT_EQ(rows(), expected);
    }
}

}  // namespace
