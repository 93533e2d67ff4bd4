/*
 * Feeds JSON rows to the table parser, reads them back by key, and checks the lines the host
 * traces about what it dropped or overrode. Rows come in two ways: as text handed straight to
 * loadTable, or as files below a directory that loadResourcePack takes as its root. The fixture's
 * host carries the state a test works on, its rows and its trace log, so a test that compares the
 * whole log clears it first. Lookups return pointers, null for an unknown key, which is why
 * ASSERT_NE stands before a row is dereferenced.
 */
#include "host/game/table_parser.h"

#include "host/host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so rows loaded in one test are gone in the next
// and the tests can run in any order.
class Tables : public ::testing::Test {
protected:
    // Constructing the host makes it the current one, and hostTrace writes to the current host's
    // log, so the log read below is filled without further setup.
    Host host;
    TableParser& tables() { return *TableParser::getSingleton(); }
    // Picks the trace lines about table files. Lines on other subjects, such as those starting
    // with "connection: ", are passed over, so an empty result says nothing about the rest of the
    // log.
    std::vector<std::string> leftOut() {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the very start, which makes it a prefix test: a
        // line that mentions "tables/" further in does not count.
        for (const auto& line : host.traceLog())
            if (line.rfind("tables/", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(Tables, ARowTakesItsFieldsByNameAndLeavesTheOthersAtTheirDefaults) {
    // The id 3900110001 is above 2147483647, the largest signed 32-bit value, so keys have to stay
    // unsigned. "colour" is a field the record does not take.
    ASSERT_TRUE(tables().loadTable("item", R"([
        {"id": 3900110001, "name": "Ruby Lv1", "icon": 77, "need_level": -3, "colour": "red",
         "effects": [{"name": "Attack", "param": 120, "growth": 12}, {"name": "Crit", "newName": "Critical"}]},
        {"id": 5}
    ])"));
    const ItemInfoRecord* ruby = tables().getItemInfoByKey(3900110001u);
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(ruby->name, "Ruby Lv1");
    EXPECT_EQ(ruby->icon, 77u);
    EXPECT_EQ(ruby->need_level, -3);
    // The row gives no price, so the field keeps its default of 0.
    EXPECT_EQ(ruby->price, 0u);
    // A wrong count has to end the test here, because the next lines index into effects.
    ASSERT_EQ(ruby->effects.size(), 2u);
    EXPECT_EQ(ruby->effects[0].param, 120);
    EXPECT_EQ(ruby->effects[0].growth, 12);
    EXPECT_EQ(ruby->effects[1].newName, "Critical");
    // A row with nothing but an id is still a row: it is found, with its name empty.
    const ItemInfoRecord* bare = tables().getItemInfoByKey(5);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->name, "");
    EXPECT_EQ(tables().getItemInfoByKey(6), nullptr);
    // Neither the unknown "colour" nor the fields missing from row 5 are worth a trace line; only
    // a value of the wrong kind or a bad id is.
    EXPECT_TRUE(leftOut().empty());
}

TEST_F(Tables, MountRangesAndSuitsAreKeyedByTheirIds) {
    ASSERT_TRUE(tables().loadTable("mount_attr_range",
                                   R"([{"id": 104111, "green_min": 5, "blue_min": 10, "purple_min": 15, "yellow_min": 20}])"));
    ASSERT_TRUE(tables().loadTable("suit", R"([{"id": 12, "itemtype1": 2510120104, "attr2": 4211, "data2": -3}])"));
    const MountsAttrRangeRecord* range = tables().getMountsAttrRangeByKey(104111);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->blue_min, 10);
    EXPECT_EQ(range->yellow_min, 20);
    const SuitRecord* suit = tables().getSuitKey(12);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->itemtype1, 2510120104u);
    EXPECT_EQ(suit->data2, -3);
    // A suit field that the row leaves out reads as 0, so here absent and zero look the same,
    // unlike the optional fields of equip_addition.
    EXPECT_EQ(suit->itemtype6, 0u);
    EXPECT_EQ(tables().getSuitKey(13), nullptr);
}

TEST_F(Tables, UnsetSuitAttributesStayUnset) {
    ASSERT_TRUE(tables().loadTable("equip_addition",
                                   R"([{"id": 6000003, "addition_type_1": 4110, "addition_param_1": -5, "addition_type_2": null}])"));
    const EquipAdditionRecord* suit = tables().getEquipAdditionByKey(6000003);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->addition_type_1, 4110u);
    EXPECT_EQ(suit->addition_param_1, -5);
    // An explicit null reads just like a field that is not there: both leave the optional empty
    // instead of holding 0. Code using these fields must ask has_value first.
    EXPECT_FALSE(suit->addition_type_2.has_value());
    EXPECT_FALSE(suit->addition_param_4.has_value());
}

TEST_F(Tables, TheFateGridTablesTakeTheirRows) {
    ASSERT_TRUE(tables().loadTable("eud_lev_exp", R"([{"id": 6003, "exp": 960}])"));
    ASSERT_TRUE(tables().loadTable("special_goods", R"([{"id": 2, "type": 405, "cost": 300, "itemtype_id": 1811010010}])"));
    // The two lookups on the same key are separate calls; this one guards the dereference in the
    // next.
    ASSERT_NE(tables().getEudLevExp(6003), nullptr);
    EXPECT_EQ(tables().getEudLevExp(6003)->exp, 960u);
    EXPECT_EQ(tables().getEudLevExp(6004), nullptr);
    const SpecialGoodsRecord* good = tables().getSpecialGoods(2);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->type, 405u);
    EXPECT_EQ(good->cost, 300u);
    EXPECT_EQ(good->itemtype_id, 1811010010u);
    EXPECT_EQ(tables().getSpecialGoods(1), nullptr);
}

TEST_F(Tables, TheSmeltingMaterialsAreKeyedByItemType) {
    ASSERT_TRUE(tables().loadTable("smeltmaterial", R"([{"id": 3000007, "itemtype_id": 3000007, "addenergy": 30}])"));
    const SmeltmaterialRecord* m = tables().getSmeltmaterialByKey(3000007);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->itemtype_id, 3000007u);
    EXPECT_EQ(m->addenergy, 30u);
    EXPECT_EQ(tables().getSmeltmaterialByKey(3000008), nullptr);
}

TEST_F(Tables, TheSkillTablesTakeTheirRecordsByTheSkillId) {
    ASSERT_TRUE(tables().loadTable("magic_type", R"([{"id": 101021, "position": 2, "type": 101005, "use_mp": 30,
        "cool_down": 4000, "costTime": 800, "level": 21, "name": "Thunder", "description": "*2Strikes", "faction_photo": 1021}])"));
    // The study row has id 101022 while the skill row has 101021, so a lookup that went to the
    // wrong table would come back null.
    ASSERT_TRUE(tables().loadTable("magic_study", R"([{"id": 101022, "money": 5000, "godexp": 30, "need_level": -1}])"));
    const MagicTypeRecord* skill = tables().getMagicTypeByKey(101021);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->position, 2);
    EXPECT_EQ(skill->type, 101005u);
    EXPECT_EQ(skill->use_mp, 30);
    EXPECT_EQ(skill->cool_down, 4000);
    EXPECT_EQ(skill->costTime, 800);
    EXPECT_EQ(skill->level, 21);
    EXPECT_EQ(skill->name, "Thunder");
    EXPECT_EQ(skill->description, "*2Strikes");
    EXPECT_EQ(skill->faction_photo, 1021u);
    const MagicStudyRecord* study = tables().getMagicStudyByKey(101022);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->money, 5000u);
    EXPECT_EQ(study->godexp, 30u);
    EXPECT_EQ(study->need_level, -1);
    // 101021 was loaded into magic_type only; the two tables do not share their keys.
    EXPECT_EQ(tables().getMagicStudyByKey(101021), nullptr);
    tables().setMagicType(7, MagicTypeRecord{42, 3});  // a test's row under a key of its own
    // The key passed to setMagicType decides where the row is kept, not the record's own id: the
    // record with id 42 is found under 7.
    EXPECT_EQ(tables().getMagicTypeByKey(7)->id, 42u);
    EXPECT_TRUE(leftOut().empty());
}

TEST_F(Tables, TheMakingTablesTakeTheirRows) {
    ASSERT_TRUE(tables().loadTable("formula_type", R"([{"id": 3900110002, "name": "Ruby Lv2", "production1": 3900110002,
        "material1": 3900110001, "material_num1": 3, "material6": 3101000102, "material_num6": 1, "cost_money": 500}])"));
    ASSERT_TRUE(tables().loadTable("instance_template", R"([{"id": 1010301, "nGroup": 1010300, "type": 3, "name": "Cave"}])"));
    const FormulaTypeRecord* formula = tables().getFormulaTypeByKey(3900110002);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->name, "Ruby Lv2");
    EXPECT_EQ(formula->production1, 3900110002u);
    EXPECT_EQ(formula->material1, 3900110001u);
    EXPECT_EQ(formula->material_num1, 3u);
    // The row fills materials 1 and 6 and skips those between. Material 2 staying 0 shows that
    // slots are matched by field name and are not packed together.
    EXPECT_EQ(formula->material2, 0u);
    EXPECT_EQ(formula->material6, 3101000102u);
    EXPECT_EQ(formula->material_num6, 1u);
    EXPECT_EQ(formula->cost_money, 500u);
    const InstanceTemplateRecord* stage = tables().getInstanceTemplate(1010301);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->nGroup, 1010300u);
    EXPECT_EQ(stage->type, 3u);
    EXPECT_EQ(stage->name, "Cave");
    EXPECT_EQ(tables().getInstanceTemplate(1010302), nullptr);
    EXPECT_TRUE(leftOut().empty());
}

TEST_F(Tables, TheStageTemplatesTakeTheirRowsByTheStageId) {
    ASSERT_TRUE(tables().loadTable("instance_template",
                                   R"([{"id": 3000000001, "type": 2, "nGroup": 1030100, "name": "Elite Pass"}])"));
    // 3000000001 does not fit a signed 32-bit integer either, so the stage id must stay unsigned
    // from the JSON to the lookup.
    const InstanceTemplateRecord* stage = tables().getInstanceTemplate(3000000001u);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->type, 2u);
    EXPECT_EQ(stage->nGroup, 1030100u);
    EXPECT_EQ(stage->name, "Elite Pass");
    EXPECT_EQ(tables().getInstanceTemplate(7), nullptr);
}

// One bad row costs only itself: loadTable still returns true, the good row before it stays, and a
// single line names the row and the reason.
TEST_F(Tables, ABadRowIsLeftOutAndTracedWhileTheOthersStand) {
    struct Case {
        const char* row;
        const char* why;
    };
    // The numbers probe the edges of an unsigned 32-bit field: -1 must not wrap round, 4294967296
    // is one more than the largest value, and 1.5 must not be cut to 1.
    const Case cases[] = {
        {R"({"nNeedExp": 5})", "no id"},
        {R"("a row")", "not an object"},
        {R"({"id": 2, "nNeedExp": "five"})", "field nNeedExp is not of its kind"},
        {R"({"id": 2, "nNeedExp": -1})", "field nNeedExp is not of its kind"},
        {R"({"id": 2, "nNeedExp": 4294967296})", "field nNeedExp is not of its kind"},
        {R"({"id": 2, "nAddNum": 1.5})", "field nAddNum is not of its kind"},
        {R"({"id": -2})", "field id is not of its kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        host.traceLog().clear();
        // Without this the row with id 1 from the pass before would still be there, and the checks
        // below could succeed on old data.
        tables().tallies().clear();
        // The case's row goes second in the list. Rows are counted from 0, so the trace calls it
        // row 1.
        ASSERT_TRUE(tables().loadTable("tally", std::string("[{\"id\": 1, \"nNeedExp\": 10}, ") + c.row + "]"));
        EXPECT_EQ(leftOut(), std::vector<std::string>{std::string("tables/tally.json: row 1 left out: ") + c.why});
        ASSERT_NE(tables().getTallyByKey(1), nullptr);
        EXPECT_EQ(tables().getTallyByKey(1)->nNeedExp, 10u);
        // The size shows that nothing of the bad row was kept, not even under its valid id 2.
        EXPECT_EQ(tables().tallies().size(), 1u);
    }
}

TEST_F(Tables, AnIdOrAFieldGivenTwiceIsTracedAndTheLastStands) {
    host.traceLog().clear();
    ASSERT_TRUE(tables().loadTable("tally", R"([{"id": 1, "nNeedExp": 10}, {"id": 2, "nNeedExp": 20, "nNeedExp": 25},
                                                {"id": 1, "nNeedExp": 11}])"));
    // The whole log is compared, so an extra line or another order fails too. "/1" is the place of
    // the second row, where 25 replaces 20; row 2 then repeats id 1, and its 11 replaces 10.
    EXPECT_EQ(host.traceLog(), (std::vector<std::string>{
                                   "tables/tally.json: key \"nNeedExp\" at /1 given twice; the last stands",
                                   "tables/tally.json: row 2: id 1 given twice; the last row stands",
                               }));
    EXPECT_EQ(tables().getTallyByKey(1)->nNeedExp, 11u);
    EXPECT_EQ(tables().getTallyByKey(2)->nNeedExp, 25u);
    // Three rows came in, but two share an id, so two remain.
    EXPECT_EQ(tables().tallies().size(), 2u);
    // A second file of the table sets its own rows again, no id of it twice.
    host.traceLog().clear();
    ASSERT_TRUE(tables().loadTable("tally", R"([{"id": 1, "nNeedExp": 12}])"));
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{});
}

TEST_F(Tables, AFileThatIsNoListIsLeftOutWholeAndSaysWhy) {
    // This good row is the witness: each failed load below must leave its nAddNum at 9.
    ASSERT_TRUE(tables().loadTable("tally", R"([{"id": 1, "nAddNum": 9}])"));
    struct Case {
        const char* text;
        const char* why;
    };
    // Byte positions count from 1. The second text is 9 bytes long, so its missing end is reported
    // at byte 10; in the third, the stray x is byte 11; the empty text already fails at byte 1.
    const Case cases[] = {
        {R"({"id": 1})", "tables/tally.json is not a list of rows"},
        {"[{\"id\": 1", "tables/tally.json does not parse: syntax error while parsing object - unexpected end of input; "
                         "expected '}' (at byte 10)"},
        {"[{\"id\": 1}x]", "tables/tally.json does not parse: syntax error while parsing array - invalid literal; "
                            "last read: '1}x'; expected ']' (at byte 11)"},
        {"", "tables/tally.json does not parse: syntax error while parsing value - unexpected end of input; expected "
             "'[', '{', or a literal (at byte 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.traceLog().clear();
        EXPECT_FALSE(tables().loadTable("tally", c.text));
        EXPECT_EQ(host.traceLog(), std::vector<std::string>{c.why});
        EXPECT_EQ(tables().getTallyByKey(1)->nAddNum, 9u);
    }
    // An unknown table name is refused even though its text is a valid, empty list.
    EXPECT_FALSE(tables().loadTable("no_such_table", "[]"));
}

TEST_F(Tables, ThePackLoadsItsTableFilesAndAMissingOneLeavesItsTableEmpty) {
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("tables_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the pack is loaded.
    std::ofstream(dir / "tables" / "equipment_star.json")
        << R"([{"id": 20013, "star": 2, "parts": 3, "leveltype": 10, "level": 140, "money": 150000,
                "itemtypeid": 3810000001, "num": 4, "attrtype_1": 4113, "attrdata_1": 3000, "attrtype_2": 4213, "attrdata_2": -20}])";
    ASSERT_TRUE(host.loadResourcePack(dir.string()));
    const EquipmentStarRecord* row = tables().getEquipmentStarByKey(20013);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->money, 150000u);
    EXPECT_EQ(row->itemtypeid, 3810000001u);
    EXPECT_EQ(row->attrdata_2, -20);
    // The directory holds no file for the items, which leaves that table empty and, as the next
    // check shows, is not traced as a table error.
    EXPECT_EQ(tables().items().size(), 0u);
    EXPECT_TRUE(leftOut().empty());
    std::filesystem::remove_all(dir);
}

// The hosts on one pack share the rows of its table files; what one host sets or clears stays its
// own, and a file changed below the root is read again.
TEST_F(Tables, RowsSetOrClearedOnOneHostLeaveTheRowsOfTheOthersOnThePack) {
    const auto dir = std::filesystem::temp_directory_path() / ("tables_shared_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
    std::ofstream(dir / "tables" / "tally.json") << R"([{"id": 1, "nNeedExp": 10}, {"id": 2, "nNeedExp": 20}])";
    std::ofstream(dir / "tables" / "suit.json") << R"([{"id": 12, "attr2": 4211}])";
    Host first, second, third;  // the pack is shared from the second host on
    for (Host* h : {&first, &second, &third}) ASSERT_TRUE(h->loadResourcePack(dir.string()));
    // Several hosts stand at once here, so each parser is taken from its own host and not through
    // the fixture's singleton.
    TableParser& mine = second.facility<TableParser>();
    TableParser& theirs = third.facility<TableParser>();
    // Replaces the file's row 1, whose nNeedExp was 10, while the next line adds row 3. With the
    // untouched row 2 this host counts three rows; the other still counts two.
    mine.tallies().set(TallyRecord{1, 99, 0, 0});
    mine.tallies().set(TallyRecord{3, 30, 0, 0});
    ASSERT_NE(mine.getTallyByKey(1), nullptr);
    EXPECT_EQ(mine.getTallyByKey(1)->nNeedExp, 99u);
    EXPECT_EQ(mine.tallies().size(), 3u);
    ASSERT_NE(theirs.getTallyByKey(1), nullptr);
    EXPECT_EQ(theirs.getTallyByKey(1)->nNeedExp, 10u);
    EXPECT_EQ(theirs.getTallyByKey(3), nullptr);
    EXPECT_EQ(theirs.tallies().size(), 2u);
    // Clearing must empty only this host's view: row 2 is gone here but still reads 20 on the
    // other host.
    theirs.tallies().clear();
    EXPECT_EQ(theirs.getTallyByKey(2), nullptr);
    ASSERT_NE(mine.getTallyByKey(2), nullptr);
    EXPECT_EQ(mine.getTallyByKey(2)->nNeedExp, 20u);
    // Read again, the pack's rows come over the host's own of their keys, as a file read now would.
    EXPECT_EQ(mine.loadAll(), 3u);
    EXPECT_EQ(mine.getTallyByKey(1)->nNeedExp, 10u);
    // The files have no row 3, so reading them again does not touch the one this host set: loading
    // merges by key and does not empty the table first.
    EXPECT_EQ(mine.getTallyByKey(3)->nNeedExp, 30u);

    // The new text is exactly as long as the old, so the change cannot be told by file size. This
    // parser has not been asked for a suit before the next line, and must then see 4212.
    std::ofstream(dir / "tables" / "suit.json") << R"([{"id": 12, "attr2": 4212}])";
    ASSERT_NE(theirs.getSuitKey(12), nullptr);
    EXPECT_EQ(theirs.getSuitKey(12)->attr2, 4212u) << "a table is read when first asked for, as the file stands then";
    std::filesystem::remove_all(dir);
}

TEST_F(Tables, TheShippedTablesReadWithoutALeftOutRow) {
    ASSERT_TRUE(host.loadResourcePack(LAYER_DEFAULT_RESOURCES));
    EXPECT_TRUE(leftOut().empty());
    // Only a count above zero is asked for, so the shipped data can grow or shrink without a
    // change here, while a table that comes out empty fails.
    EXPECT_GT(tables().items().size(), 0u);
    EXPECT_GT(tables().stars().size(), 0u);
    EXPECT_GT(tables().tallies().size(), 0u);
    EXPECT_GT(tables().additions().size(), 0u);
    EXPECT_GT(tables().levelExps().size(), 0u);
    EXPECT_GT(tables().specialGoods().size(), 0u);
    EXPECT_GT(tables().instanceTemplates().size(), 0u);
    EXPECT_GT(tables().magicTypes().size(), 0u);
    EXPECT_GT(tables().magicStudies().size(), 0u);
    EXPECT_GT(tables().formulas().size(), 0u);
    EXPECT_GT(tables().instanceTemplates().size(), 0u);
}

}  // namespace
