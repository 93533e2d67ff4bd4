/*
 * Checks the jade wash windows from reply to request: a hand-built reply goes in, and the tests
 * read back the window stack, node texts, messages and the numbers sent. SoulJadeWash prepares
 * jade 9 and the replies for window 12001, and the other fixtures derive from it to add row
 * reading, batch replies for window 12013 and multi-wash replies for window 12002. Reading the
 * sent numbers or the messages also empties them, so each expectation sees only what happened
 * since the last read.
 */
#include "layer/souljade/souljade_fixture.h"

namespace {

class SoulJadeWash : public SoulJadeTest {
protected:
    // Jade 9 has to be worn and window 4201 open before any reply; the stack checks below expect
    // 4201 at the bottom.
    void SetUp() override {
        SoulJadeTest::SetUp();
        wornJade(9, 1902000002, 71);
        open(30);
    }
    static std::string p(const std::string& tail) { return "12001-18-1-" + tail; }
    // The path to the touch button in a lock marker: row 2 gives 12001-18-1-40-100.
    static std::string marker(int r) { return p(std::to_string(20 * r) + "-" + std::to_string(50 * r)); }
    // The values rise by one from 600, so lines of one reply can be told apart.
    static std::vector<stSoulAttrInfo> lines(int n) {
        std::vector<stSoulAttrInfo> out;
        for (int i = 0; i < n; ++i) out.push_back({4111, 600 + i, 501, 1700});
        return out;
    }
    // The choosing reply. A word of 0 leaves each open row free.
    void attrs(int n, uint32_t word = 0, uint32_t type = 1902000002) {
        reply(_MSG_ITEM_SOUL, info1(9, type, lines(n), word));
    }
    // The pending reply: n current lines, n new ones, then the lock word and a balance of 80.
    // Giving it new lines is what moves the window out of the choosing state.
    void washReply(int n, uint32_t word = 0) {
        BodyBuilder b;
        b.u16(3).u32(9).u32(1902000002).u8(n).u8(n);
        for (int i = 0; i < 2 * n; ++i) b.u32(4111).u32(700).u32(501).u32(1700);
        b.u32(word).u32(80);
        reply(_MSG_ITEM_SOUL, b);
    }
};

// Two open lines give flags 1, 1, 0, 0. A wash sends them as four numbers followed by the cost
// type, 0 for the left button and 1 for the middle one, while the batch request packs them into
// the word 11.
TEST_F(SoulJadeWash, TheAttributeReplyOpensTheChoosingState) {
    attrs(2, 0);
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12001}));
    EXPECT_EQ(text(p("16")), L("str3099"));
    EXPECT_EQ(text(p("17")), L("str3098"));
    EXPECT_EQ(text(p("19")), L("str21047"));
    EXPECT_EQ(text(p("1325")), "100");
    EXPECT_EQ(soul6_send_mark(), (LockFlags{1, 1, 0, 0})) << "rows beyond the count are locked";
    press(p("16"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:3 u8:0 u32:9 u32:1 u32:1 u32:0 u32:0 u32:0"});
    press(p("17"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:3 u8:0 u32:9 u32:1 u32:1 u32:0 u32:0 u32:1"});
    press(p("19"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:11 u8:0 u32:9 u32:11"});
}

// Locking rows 2 and 4 clears the tens and the thousands digit, so 1111 becomes 101. Tapping both
// again brings the full word back.
TEST_F(SoulJadeWash, LockTogglesAndTheirWords) {
    attrs(4, 0);
    press(marker(2));
    press(marker(4));
    // Marker 40 belongs to row 2, and 60 is the label inside it.
    ASSERT_TRUE(node(p("40-60")));
    EXPECT_TRUE(node(p("40-60"))->getIsVisible()) << "a locked row shows its label";
    press(p("19"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:11 u8:0 u32:9 u32:101"});
    press(marker(2));
    press(marker(4));
    press(p("19"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:11 u8:0 u32:9 u32:1111"}) << "two taps restore a flag";
}

// With one line, rows 2 to 4 are locked by the count, so a single tap leaves no free row. Each of
// the three buttons must then show the message and send nothing.
TEST_F(SoulJadeWash, EveryRowLockedRefusesWashContinueAndBatch) {
    attrs(1, 0);
    press(marker(1));
    for (const char* b : {"16", "17", "19"}) press(p(b));
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), (Texts{L("str3101"), L("str3101"), L("str3101")}));
}

// Only one count and type pairing at a time is shown. Three lines show a button just for the
// higher types, and four lines show none.
TEST_F(SoulJadeWash, ActivateButtonsByCountAndBand) {
    struct Case {
        int count;
        uint32_t type;
        std::vector<int> shown;
    } cases[] = {{1, 1902000002, {222}}, {2, 1902000002, {223}}, {3, 1902000002, {}},
                 {3, 1903000001, {224}}, {3, 1904000000, {224}}, {3, 1910000012, {224}}, {4, 1903000001, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.type));
        // A fresh window is needed for each case, since the buttons keep their visibility when a
        // standing window is refilled.
        removeWindowCtrlByTag(12001);
        attrs(c.count, 0, c.type);
        std::vector<int> shown;
        for (int tag = 221; tag <= 224; ++tag)
            if (auto b = node(p(std::to_string(tag))); b && b->getIsVisible()) shown.push_back(tag);
        EXPECT_EQ(shown, c.shown);
    }
    removeWindowCtrlByTag(12001);
    attrs(1, 0);
    // Button 222 stands for the second line and is sent as index 1.
    press(p("222"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:2 u8:0 u32:1 u32:9"});
}

// While a result waits, the left button saves and the middle one washes again with the flags from
// the reply and the cost type of the last wash.
TEST_F(SoulJadeWash, ThePendingStateSavesOrContinuesWithItsFlags) {
    attrs(2, 0);
    press(p("17"));  // a gold wash
    // Discards the gold wash request, so the later checks see only the continue and the save.
    sentNumbers();
    // Row 1 is the lowest decimal digit, so 1110 locks it. With two lines the flags become 0, 1,
    // 0, 0, as the continue request below shows.
    washReply(2, 1110);  // line 1 locked
    EXPECT_EQ(text(p("16")), L("str21048"));
    EXPECT_EQ(text(p("17")), L("str21080"));
    press(marker(1));
    EXPECT_EQ(takeMessages(), Texts{L("str9263")}) << "the locks are fixed while a result waits";
    press(p("17"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:3 u8:0 u32:9 u32:0 u32:1 u32:0 u32:0 u32:1"}) << "the last cost type";
    press(p("16"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:6 u32:9"});
}

// What a row label shows: its own text, and the text of the marked-up node it holds ("-" when it
// holds none, "+" when it holds more than one).
struct RowShown {
    std::string label, line;
    bool operator==(const RowShown&) const = default;
};
// Lets a failed comparison print both texts of the row.
std::ostream& operator<<(std::ostream& os, const RowShown& r) { return os << '"' << r.label << "\" / \"" << r.line << '"'; }

class SoulJadeWashRows : public SoulJadeWash {
protected:
    // Keeps the label's own text apart from the node in it, so a placeholder left under a line, or
    // two lines stacked in one label, shows up as a mismatch.
    RowShown row(const std::string& boxAndLabel) {
        const NodePtr l = node(p(boxAndLabel));
        if (!l) return {"no label", ""};
        const auto& kids = l->getChildren();
        if (kids.size() > 1) return {l->displayText(), "+"};
        if (kids.empty()) return {l->displayText(), "-"};
        // A child of another kind is reported as such instead of being read as an empty line.
        auto parsed = ZUTypeCast::as<ParsedNode>(kids.front());
        return {l->displayText(), parsed ? parsed->getText() : "not marked-up text"};
    }
    // Reply 3: the current lines, then the new lines, flag word 0, balance 80.
    void wash(const std::vector<stSoulAttrInfo>& current, const std::vector<stSoulAttrInfo>& fresh) {
        BodyBuilder b;
        b.u16(3).u32(9).u32(1902000002).u8(static_cast<uint32_t>(current.size())).u8(static_cast<uint32_t>(fresh.size()));
        // Unlike washReply, the two lists may differ in length and content, so each column can be
        // checked by itself.
        for (const auto* list : {&current, &fresh})
            for (const auto& l : *list) b.u32(l.nAttrType).u32(l.nAttrData).u32(l.nAttrDataMin).u32(l.nAttrDataMax);
        b.u32(0).u32(80);
        reply(_MSG_ITEM_SOUL, b);
    }
    void expectRows(const std::vector<std::pair<std::string, RowShown>>& rows) {
        // The path goes into the failure text, since one call checks many rows.
        for (const auto& [path, shown] : rows) EXPECT_EQ(row(path), shown) << "row label " << path;
    }
};

// Covers the three things a row can show: a line, a blank, or the placeholder. In the choosing
// state the new column is blank down to the open count and keeps the placeholder below it.
TEST_F(SoulJadeWashRows, TheAttributeReplyWritesTheGradedLinesAndBlanksTheNewColumn) {
    const std::string empty = L("str3095");
    // One open attribute: physical attack 901 of 501-1700 is graded 3.
    reply(_MSG_ITEM_SOUL, info1(9, 1902000002, {{4111, 901, 501, 1700}}, 0));
    expectRows({{"7-20", {" ", "*7" + L("str5074") + "+901*a(501-1700)"}},
                {"8-21", {empty, "-"}},
                {"9-22", {empty, "-"}},
                {"10-23", {empty, "-"}},
                {"11-24", {" ", "-"}},
                {"12-25", {empty, "-"}},
                {"13-26", {empty, "-"}},
                {"14-27", {empty, "-"}}});
    // Two open rows, the second without an attribute (maximum 0): it keeps the placeholder, and
    // the new column is blank down to the open count.
    reply(_MSG_ITEM_SOUL, info1(9, 1902000002, {{4923, 850, 201, 850}, {0, 0, 0, 0}}, 0));
    expectRows({{"7-20", {" ", "*6" + L("str8131") + "+850*a(201-850)"}},
                {"8-21", {empty, "-"}},
                {"11-24", {" ", "-"}},
                {"12-25", {" ", "-"}},
                {"13-26", {empty, "-"}}});
}

// Refilling the standing window must leave nothing behind, neither a second node in a label nor an
// old result once the attribute reply returns.
TEST_F(SoulJadeWashRows, TheWashReplyWritesBothColumnsAndTheNextAttributeReplyClearsTheNewOne) {
    const std::string empty = L("str3095");
    wash({{4111, 600, 501, 1700}, {4923, 451, 201, 850}}, {{4111, 1700, 501, 1700}, {4923, 200, 0, 850}});
    ASSERT_EQ(stackTags(), (std::vector<int>{4201, 12001}));
    expectRows({{"7-20", {" ", "*8" + L("str5074") + "+600*a(501-1700)"}},
                {"8-21", {" ", "*7" + L("str8131") + "+451*a(201-850)"}},
                {"9-22", {empty, "-"}},
                {"11-24", {" ", "*6" + L("str5074") + "+1700*a(501-1700)"}},
                {"12-25", {" ", "*3" + L("str8131") + "+200*a(0-850)"}},
                {"13-26", {empty, "-"}}});
    // Another wash over it replaces the lines: each label holds one line.
    wash({{4111, 901, 501, 1700}, {4923, 451, 201, 850}}, {{4111, 500, 501, 1700}, {0, 0, 0, 0}});
    expectRows({{"7-20", {" ", "*7" + L("str5074") + "+901*a(501-1700)"}},
                {"11-24", {" ", "*3" + L("str5074") + "+500*a(501-1700)"}},
                {"12-25", {empty, "-"}}});
    // Saved: the attribute reply brings the choosing state back with an empty new column.
    reply(_MSG_ITEM_SOUL, info1(9, 1902000002, {{4111, 500, 501, 1700}, {4923, 451, 201, 850}}, 0));
    expectRows({{"7-20", {" ", "*3" + L("str5074") + "+500*a(501-1700)"}},
                {"8-21", {" ", "*7" + L("str8131") + "+451*a(201-850)"}},
                {"11-24", {" ", "-"}},
                {"12-25", {" ", "-"}},
                {"13-26", {empty, "-"}}});
}

// The entry hands its node back through LuaReCall and puts no window on the stack. The record
// starts at the item id, without the leading number that the reply bodies carry.
TEST_F(SoulJadeWash, TheHostCallsThePopupByNameWithAnAttributeRecord) {
    // The record: I item 9, I type 1902000002, B 2 lines (type, value, min, max), I lock word, I balance.
    ZUDataTransStream record(_MSG_ITEM_SOUL, BodyBuilder().u32(9).u32(1902000002).u8(2).u32(4111).u32(600).u32(501).u32(1700)
                                                 .u32(4111).u32(601).u32(501).u32(1700).u32(0).u32(100).bytes());
    ASSERT_TRUE(host.callEntry("SoulJade5_showSoulJadePopWnd", &record));
    const NodePtr root = LuaReCall::getSingleton()->getNode();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getTag(), 18);
    EXPECT_EQ(textBelow(root, "2-36-37"), "str3102") << "the popup's title";
    EXPECT_EQ(layerModule<SoulJade5>()->openItemId, 9u);
    ASSERT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-9-32", root));
    EXPECT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-9-32", root)->getIsVisible()) << "line 1's lock";
    ASSERT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-10-33", root));
    EXPECT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-10-33", root)->getIsVisible()) << "line 2's lock";
    ASSERT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-11-34", root));
    // The record has two lines, so the third lock exists but stays hidden.
    EXPECT_FALSE(ZUFunction::getUiNodeByIdlistAndParent("2-11-34", root)->getIsVisible());
    EXPECT_EQ(stackTags(), (std::vector<int>{4201})) << "placing it is the caller's";
    ASSERT_TRUE(host.callEntry("SoulJade5_showSoulJadePopWnd"));
    EXPECT_FALSE(LuaReCall::getSingleton()->getNode()) << "no record, no popup";
}

// Seven lines in the reply, four rows in the window. Markers are tagged 20 times the row, so 80 is
// the last one and 100 would be the fifth.
TEST_F(SoulJadeWash, RowsPastFourAreNotDrawn) {
    reply(_MSG_ITEM_SOUL, info1(9, 1902000002, lines(7), 0));
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12001}));
    const std::pair<const char*, const char*> captions[] = {
        {"5", "str3102"},    {"15", "str21055"},  {"16", "str3099"},   {"17", "str3098"},  {"19", "str21047"},
        {"29", "str21051"},  {"30", "str21052"},  {"221", "str3093"},  {"222", "str3093"}, {"223", "str3093"},
        {"224", "str3093"}};
    for (const auto& [tail, caption] : captions) EXPECT_EQ(text(p(tail)), caption) << tail;
    EXPECT_EQ(node(p("100")), nullptr) << "no fifth marker";
    EXPECT_NE(node(p("80")), nullptr);
}

// Accepting the prompt has to take window 12001 off the stack and open 4202 on its second page,
// index 1.
TEST_F(SoulJadeWash, AShortfallLeadsToTheShopsDecomposeTab) {
    attrs(1, 0);
    subMessage(LuaData_USERINFO_CURREMCY3LIMIT);
    EXPECT_EQ(confirmation(), L("str3111"));
    answer(1);
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 4202}));
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("4202-2"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedPageIndex(), 1);
}

class SoulJadeBatch : public SoulJadeWash {
protected:
    // A batch reply: `times` groups in use, `n` lines, group g's line i valued values[g][i].
    void batch(int times, int n, const std::vector<std::vector<int>>& values) {
        BodyBuilder b;
        b.u16(11).u8(times).u8(n).u32(9).u32(1902000002).u32(1500).u32(60);
        // Six groups are written whatever `times` says, and values not given become 0. The line
        // fields are 16 bits wide here, where the wash reply uses 32.
        for (int g = 0; g < 6; ++g)
            for (int i = 0; i < n; ++i) {
                const int v = g < static_cast<int>(values.size()) && i < static_cast<int>(values[g].size()) ? values[g][i] : 0;
                b.u16(4923).u16(static_cast<uint32_t>(v)).u16(0).u16(850);
            }
        reply(_MSG_ITEM_SOUL, b);
    }
    static std::string q(const std::string& tail) { return "12013-2-" + tail; }
};

// Follows one batch through both of its phases. Before the save the locks are fixed and a result
// must be picked; after it the results are gone, the locks can be toggled and another batch can be
// sent.
TEST_F(SoulJadeBatch, ChooseSaveThenChangeTheLocksAndWashAgain) {
    attrs(4, 0);
    press(p("19"));
    sentNumbers();
    // Group 0 is the current one, in panel 3. Group 1, in panel 4, holds 500, 100, 300 and 300
    // against 300 each, which gives one better, one worse and two equal lines.
    batch(6, 4, {{300, 300, 300, 300}, {500, 100, 300, 300}, {900, 900, 900, 900}});
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12013}));
    EXPECT_EQ(text(q("9")), "1500");
    EXPECT_EQ(text(q("11")), "60");
    EXPECT_NE(node(q("4-21")), nullptr) << "a better line is marked";
    EXPECT_EQ(node(q("4-22")), nullptr) << "a worse one is not";
    EXPECT_EQ(node(q("4-23")), nullptr) << "nor an equal one";
    press(q("3-50-51"));
    EXPECT_EQ(takeMessages(), Texts{L("str9263")});
    press(q("13"));
    EXPECT_EQ(takeMessages(), Texts{L("str21079")});
    // Panels are numbered three above their group, so panel 7 is result 4. Picking panel 6
    // afterwards replaces the choice, and the save sends 3.
    press(q("7-107"));  // result 4
    press(q("13"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:12 u8:4"});
    press(q("6-106"));  // result 3
    press(q("13"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:12 u8:3"});
    reply(_MSG_ITEM_SOUL, BodyBuilder().u16(12));
    EXPECT_EQ(node(q("6-106")), nullptr) << "after the save only the current panel is filled";
    press(q("13"));
    EXPECT_EQ(takeMessages(), Texts{L("str21259")});
    // The same tap that only gave a message before the save now locks row 2, which makes the word
    // 1101.
    press(q("3-50-51"));
    press(q("12"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:11 u8:0 u32:9 u32:1101"});
    removeWindowCtrlByTag(12013);
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:1 u32:9"}) << "closing asks for the attributes";
}

// Nine groups of six lines are asked for, and six panels of four lines must come out. The lock
// boxes run 40, 50, 60, 70, so 80 would be a fifth.
TEST_F(SoulJadeBatch, CountsAboveTheWindowAreClamped) {
    attrs(4, 0);
    batch(9, 6, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12013}));
    EXPECT_EQ(text(q("15")), "str21244") << "the amounts' caption";
    for (const auto& [tail, caption] : {std::pair{"12", "str21245"}, std::pair{"13", "str21246"}, std::pair{"20-21", "str21245"},
                                        std::pair{"3-40-42", "str21249"}})
        EXPECT_EQ(text(q(tail)), caption) << tail;
    EXPECT_NE(node(q("8-108")), nullptr) << "six panels";
    EXPECT_NE(node(q("3-70")), nullptr);
    EXPECT_EQ(node(q("3-80")), nullptr) << "four lock boxes";
    EXPECT_EQ(node(q("4-15")), nullptr) << "four lines";
    // A second reply refills the window. With one group there is nothing to pick, so saving ends
    // in the message that asks for a choice.
    batch(1, 2, {{1, 2}});
    EXPECT_EQ(node(q("4-104")), nullptr) << "one group shows only the current panel";
    press(q("13"));
    EXPECT_EQ(takeMessages(), Texts{L("str21079")});
}

// The opposite of windows 12001 and 12002, which are opened without either.
TEST_F(SoulJadeBatch, TheBatchWindowKeepsItsFrameAndCloseButton) {
    attrs(4, 0);
    batch(1, 2, {{300, 300}});
    auto wnd = getCurentSceneWindow(12013);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->getFrameVisibled());
    EXPECT_TRUE(wnd->getCloseButtonVisibled());
    EXPECT_EQ(text(q("9")), "1500");
}

class SoulJadeMulti : public SoulJadeWash {
protected:
    // Six entries: the first has its own line count, the third is always empty, and the second has
    // the low value 100 where the others have 700.
    void more(int firstLines, int resultLines) {
        BodyBuilder b;
        b.u16(8).u32(9).u32(1902000002);
        for (int e = 0; e < 6; ++e) {
            const int n = e == 0 ? firstLines : (e == 2 ? 0 : resultLines);
            b.u32(0).u8(n);
            for (int i = 0; i < n; ++i) b.u32(4111).u32(e == 1 ? 100 : 700).u32(0).u32(1700);
        }
        b.u32(0);
        reply(_MSG_ITEM_SOUL, b);
    }
    static std::string q(const std::string& tail) { return "12002-2-3-" + tail; }
};

// The multi-wash reply arrives while window 12001 has been opened, so both ways of opening are
// checked in one run.
TEST_F(SoulJadeMulti, TheWashAndMultiWashWindowsStandWithoutFrameOrCloseButton) {
    attrs(2, 0);
    auto wash = getCurentSceneWindow(12001);
    ASSERT_TRUE(wash);
    EXPECT_FALSE(wash->getFrameVisibled());
    EXPECT_FALSE(wash->getCloseButtonVisibled());
    EXPECT_EQ(text("12001-18-1-16"), L("str3099"));
    more(2, 2);
    auto multi = getCurentSceneWindow(12002);
    ASSERT_TRUE(multi);
    EXPECT_FALSE(multi->getFrameVisibled());
    EXPECT_FALSE(multi->getCloseButtonVisibled());
    EXPECT_EQ(text(q("8")), L("str21048"));
    EXPECT_EQ(text(q("10")), L("str21047"));
}

// Entry e stands in row 221 + e, so 222 is the low one, 223 the empty one and 224 is sent as index
// 3.
TEST_F(SoulJadeMulti, ChooseARowAndSaveIt) {
    more(2, 2);
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12002}));
    EXPECT_EQ(text(q("7")), "str3102") << "the window's title";
    for (const auto& [tail, caption] : {std::pair{"8", "str21048"}, std::pair{"9", "str21049"}, std::pair{"10", "str21047"},
                                        std::pair{"7777", "str21078"}})
        EXPECT_EQ(text(q(tail)), caption) << tail;
    press(q("8"));
    EXPECT_EQ(takeMessages(), Texts{L("str21079")});
    EXPECT_EQ(node(q("223-3000")), nullptr) << "an entry without lines cannot be chosen";
    EXPECT_NE(node(q("222-101")), nullptr) << "a grade-1 line is marked";
    EXPECT_EQ(node(q("224-101")), nullptr);
    press(q("224-4000"));
    press(q("8"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:9 u32:9 u32:3"});
    press(q("9"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:10 u32:9"});
    press(q("20-50"));
    press(q("10"));
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:8 u8:0 u32:9 u32:0 u32:1 u32:1 u32:1 u32:0"});
    press(q("8"));
    EXPECT_EQ(takeMessages(), Texts{L("str21079")}) << "a wash drops the choice";
}

}  // namespace
