/*
 * Checks the library from both ends of the wire: replies are written byte by byte or with
 * BodyBuilder and delivered to the handler, and the outcome is read from the node tree, the window
 * stack and the recorded requests. The helpers topics and detail write the two reply layouts, and
 * rows reads the captions back in the order shown. Closing the window clears the module's topics
 * and detail, and several tests rely on that for a fresh start midway.
 */
#include "layer/guide/help_library.h"

#include "host/kit/widgets.h"
#include "host/net/transport.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide_windows_test.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class HelpLibraryTest : public GuideWindowsTest {
protected:
    void SetUp() override {
        load({"HelpSystem"});
        // The divider is built only when its picture exists, and the tag lists below expect it as
        // child 3.
        addImages({"img/titile18.png", "img/img0015.png"});
    }
    static BodyBuilder topics(const std::vector<std::pair<uint32_t, std::string>>& list) {
        BodyBuilder b;
        // The count goes out as one byte, so a list here must stay within 255 topics.
        b.u8(HELP_OPEN_DATA_LIBRARY).u8(static_cast<uint32_t>(list.size()));
        for (const auto& [id, name] : list) b.u32(id).str(name);
        return b;
    }
    static BodyBuilder detail(uint32_t sub, uint32_t id, const std::string& title, const std::string& text) {
        return BodyBuilder().u8(sub).u32(id).str(title).str(text);
    }
    void help(const BodyBuilder& body) { reply(_MSG_HELP_MANUAL, body); }
    // The topic buttons' captions, row by row.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> out;
        auto list = ZUTypeCast::castNodeToListBox(node("8002-800201-1"));
        // No list box, as when the window is closed, reads as no rows; so does an empty list.
        if (!list) return out;
        for (int i = 0; i < list->itemCount(); ++i) {
            std::vector<std::string> row;
            for (const auto& b : list->getItemAtIndex(i)->getChildren()) row.push_back(b->displayText());
            out.push_back(row);
        }
        return out;
    }
    std::string topicPath(int row, int place) const {
        // Rows count from 0, but places count from 1 and across the whole list: the sixth topic is
        // row 2, place 6.
        return "8002-800201-1-" + std::to_string(row) + "-" + std::to_string(place);
    }
};

TEST_F(HelpLibraryTest, EveryBodyBothWaysStartsWithAByte) {
    host.call([] {
        sendOpenHelpSystemMsg();
        sendQueryHelpDetail_HelpSystem(0x01020304);
        sendQueryHelpAllDetail_HelpSystem(7);
    });
    const auto& sent = host.senderState().sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{HELP_OPEN_DATA_LIBRARY}));
    // Ids travel low byte first: 0x01020304 goes out as 4, 3, 2, 1.
    EXPECT_EQ(sent[1].body, (std::vector<uint8_t>{HELP_CLICK_DATA_LIBRARY, 4, 3, 2, 1}));
    EXPECT_EQ(sent[2].body, (std::vector<uint8_t>{HELP_DETAILS_DATA_LIBRARY, 7, 0, 0, 0}));
    EXPECT_TRUE(indicatorShown()) << "the detail requests wait";

    // A reply's sub-action is one byte: what follows it is the topic list.
    host.deliverReply(_MSG_HELP_MANUAL, {HELP_OPEN_DATA_LIBRARY, 1, 9, 0, 0, 0, 2, 0, 'H', 'i'});
    // The bytes read as one topic: count 1, id 9 in four bytes, length 2 in two, then the name.
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"Hi"}}));
    help(detail(HELP_CLICK_DATA_LIBRARY, 9, "Hi", "*2text"));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("8002-800202-1"), "Hi");
    EXPECT_EQ(text("8002-800202-4"), "*2text");
}

TEST_F(HelpLibraryTest, TopicsAreKeptOncePerIdAndALaterListOnlyAddsNewOnes) {
    help(topics({{1, "Partners"}, {2, "Mounts"}, {1, "Again"}, {3, "Wings"}, {4, "Gems"}, {5, "Guilds"}}));
    EXPECT_EQ(onStack(8002), 1);
    // The second record of id 1 is dropped and takes no place, so five topics remain and the last
    // row holds one.
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"Partners", "Mounts"}, {"Wings", "Gems"}, {"Guilds"}}));
    auto wnd = getCurentSceneWindow(8002);

    help(topics({{6, "Titles"}, {2, "Mounts twice"}}));  // open: not rebuilt, topics only added
    EXPECT_EQ(getCurentSceneWindow(8002), wnd);
    EXPECT_EQ(onStack(8002), 1);
    // Titles fills the free half of the last row, and the repeated id 2 keeps its first name.
    EXPECT_EQ(rows(),
              (std::vector<std::vector<std::string>>{{"Partners", "Mounts"}, {"Wings", "Gems"}, {"Guilds", "Titles"}}));

    press(topicPath(2, 6));  // the sixth topic: its id
    EXPECT_EQ(takeSent(), Calls{"_MSG_HELP_MANUAL u8:HELP_CLICK_DATA_LIBRARY u32:6"});

    host.call([] { removeWindowCtrlByTag(8002); });  // closing forgets the topics
    help(topics({{9, "Arena"}}));
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"Arena"}}));
}

// A topic id sent again, twice in one reply or once more in a later one, keeps its first name and
// place; the topics after it take the places left, and a press asks the id of the topic it shows.
TEST_F(HelpLibraryTest, ATopicSentAgainKeepsItsFirstNameAndPlace) {
    help(topics({{7, "Mounts"}, {8, "Wings"}, {7, "Mounts again"}, {9, "Gems"}}));
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"Mounts", "Wings"}, {"Gems"}}));
    HelpSystem& library = *layerModule<HelpSystem>();
    EXPECT_FALSE(library.isAdd(7));
    EXPECT_FALSE(library.isAdd(9));
    EXPECT_TRUE(library.isAdd(10));

    help(topics({{9, "Gems again"}, {10, "Titles"}, {7, "Mounts once more"}}));
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"Mounts", "Wings"}, {"Gems", "Titles"}}));
    for (int place : {1, 3, 4}) {
        // Places 1, 3 and 4 give rows 0, 1 and 1, and they hold the ids 7, 9 and 10.
        press(topicPath((place - 1) / 2, place));
        host.call([] { CLOSE_WAIT(); });  // as the detail's reply does
    }
    EXPECT_EQ(takeSent(), (Calls{"_MSG_HELP_MANUAL u8:HELP_CLICK_DATA_LIBRARY u32:7", "_MSG_HELP_MANUAL u8:HELP_CLICK_DATA_LIBRARY u32:9",
                                 "_MSG_HELP_MANUAL u8:HELP_CLICK_DATA_LIBRARY u32:10"}));

    host.call([] { removeWindowCtrlByTag(8002); });
    EXPECT_TRUE(library.isAdd(7)) << "the closed window's topics are forgotten";
}

TEST_F(HelpLibraryTest, OnlyADetailWithATopicIdHasTheDetailButton) {
    host.text().set("str8013", "More");
    help(topics({}));
    // A count of 0 is a whole reply: the window opens, with no rows.
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{}));
    EXPECT_EQ(tagsAt("8002-800202"), (std::vector<int>{})) << "blank before any detail";

    help(detail(HELP_CLICK_DATA_LIBRARY, 0, "About", "plain"));
    // Without the button the tags skip 2; the divider and the text keep theirs.
    EXPECT_EQ(tagsAt("8002-800202"), (std::vector<int>{1, 3, 4}));

    help(detail(HELP_CLICK_DATA_LIBRARY, 42, "Mounts", "short"));
    EXPECT_EQ(tagsAt("8002-800202"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(text("8002-800202-2"), "More");
    auto box = ZUTypeCast::castNodeToTextbox(node("8002-800202-4"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getParserDelegate(), TextParser::getSingleton()) << "rendered as rich text";
    press("8002-800202-2");
    EXPECT_EQ(takeSent(), Calls{"_MSG_HELP_MANUAL u8:HELP_DETAILS_DATA_LIBRARY u32:42"});

    help(detail(HELP_DETAILS_DATA_LIBRARY, 0, "Mounts", "long"));  // the fuller text has no further one
    EXPECT_EQ(text("8002-800202-4"), "long");
    EXPECT_FALSE(node("8002-800202-2"));
}

TEST_F(HelpLibraryTest, ADetailThatArrivesWhileClosedShowsAtTheNextOpening) {
    // No window stands, so the detail is only stored; the opening below draws it.
    help(detail(HELP_CLICK_DATA_LIBRARY, 3, "Late", "text"));
    EXPECT_EQ(onStack(8002), 0);
    help(topics({{3, "Late"}}));
    EXPECT_EQ(text("8002-800202-1"), "Late");
}

TEST_F(HelpLibraryTest, TheFightGuideGoesToTheGrowStrongerWindow) {
    loadModules({"BattleStrengthen1", "BattleStrengthen"});
    // Raised by hand, so that the check below shows the reply taking it down.
    host.call([] { SHOW_WAIT(); });
    help(BodyBuilder().u8(HELP_FIGHT_GUIDE).u32(1).u8(1).u32(7).str("Skills").u32(5009));
    EXPECT_EQ(onStack(1040), 1) << "the grow-stronger window opens";
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(onStack(8002), 0);
    help(BodyBuilder().u8(HELP_FIGHT_GUIDE).u32(0));
    EXPECT_EQ(onStack(1040), 1) << "an open window is not opened twice";
}

TEST_F(HelpLibraryTest, CutShortOrUnknownRepliesNeverLeaveAHalfWindow) {
    const std::vector<uint8_t> list = topics({{1, "Partners"}, {2, "Mounts"}}).bytes();
    // The body is 28 bytes: sub-action and count, a first topic of 14 and a second of 12. Each
    // prefix, from empty to whole, goes in as a reply of its own.
    for (size_t len = 0; len <= list.size(); ++len) {
        SCOPED_TRACE(len);
        host.deliverReply(_MSG_HELP_MANUAL, std::vector<uint8_t>(list.begin(), list.begin() + static_cast<long>(len)));
        if (len < 2) {
            EXPECT_EQ(onStack(8002), 0) << "no count, no window";
            continue;
        }
        // A topic: id 4, "Partners" 2 + 8, then id 4, "Mounts" 2 + 6. A body that ends where a
        // name begins (6, 20) keeps that topic with the name absent; one cut inside is dropped.
        const size_t whole = len == 20 || len == list.size() ? 2 : len == 6 || len >= 2 + 14 ? 1 : 0;
        // Both topics fit in one row, so the first row's size is the number of topics; an empty
        // list has no first row to ask.
        EXPECT_EQ(rows().empty() ? 0 : rows().front().size(), whole);
        // Closing forgets the topics, so each length starts from an empty library.
        host.call([] { removeWindowCtrlByTag(8002); });
    }
    help(topics({{1, "Partners"}}));
    SHOW_WAIT();
    // Two of the id's four bytes are there, so the detail is dropped, yet the indicator still goes
    // down.
    host.deliverReply(_MSG_HELP_MANUAL, {HELP_CLICK_DATA_LIBRARY, 5, 0});  // the topic id cut short
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(tagsAt("8002-800202"), (std::vector<int>{}));
    help(BodyBuilder().u8(HELP_CLICK_DATA_LIBRARY).u32(5));  // the strings missing: empty texts
    EXPECT_EQ(text("8002-800202-1"), "");
    // An unknown sub-action leaves the library alone: the window from before still stands.
    help(BodyBuilder().u8(99).u32(1));
    EXPECT_EQ(onStack(8002), 1);
}

}  // namespace
