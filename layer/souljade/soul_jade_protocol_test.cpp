/*
 * Feeds hand-built reply bodies to the soul-jade record readers, then pins the lock-word codec,
 * the grading of attribute lines and the level marks. BodyBuilder writes a body in wire order,
 * streamOf wraps it and a read function fills a record from it, so the builder chains also show
 * each record's layout. The grading tests run on the SoulJadeTest fixture; the others need none.
 */
#include "layer/souljade/soul_jade_protocol.h"

#include "host/net/stream.h"
#include "host/sys/text.h"
#include "layer/souljade/souljade_fixture.h"

#include <gtest/gtest.h>

namespace {

ZUDataTransStream streamOf(const BodyBuilder& b) { return ZUDataTransStream(1624, b.bytes()); }

// The count byte is 0, yet one line is taken: 4111, 700, 501, 1700. If none were taken, flagenum
// would come out as 4111 instead of 1010.
TEST(SoulJadeRecords, AReplyOneWithCountZeroReadsOneLineBeforeItsFlags) {
    BodyBuilder b;
    b.u32(9).u32(1902000003).u8(0).u32(4111).u32(700).u32(501).u32(1700).u32(1010).u32(55);
    ZUDataTransStream s = streamOf(b);
    tMsg_Info1 r;
    ASSERT_TRUE(readInfo1(s, r));
    EXPECT_EQ(r.ucAmount, 1);
    ASSERT_EQ(r.stSoul.size(), 1u);
    EXPECT_EQ(r.stSoul[0].nAttrDataMax, 1700);
    EXPECT_EQ(r.flagenum, 1010u);
    EXPECT_EQ(r.hunyunum, 55);
    EXPECT_EQ(r.ucNewAmount, 0);
    EXPECT_EQ(s.position(), 4u + 4 + 1 + 16 + 4 + 4) << "one 16-byte line was read";
}

TEST(SoulJadeRecords, AWashReplyHasBothCountsBeforeBothLists) {
    BodyBuilder b;
    b.u32(9).u32(1902000003).u8(2).u8(2);
    for (uint32_t v : {1u, 2u, 3u, 4u}) b.u32(4111).u32(v).u32(0).u32(900);
    b.u32(11).u32(7);
    ZUDataTransStream s = streamOf(b);
    tMsg_Info1 r;
    ASSERT_TRUE(readInfoTwo(s, r));
    ASSERT_EQ(r.stSoul.size(), 2u);
    ASSERT_EQ(r.stnewSoul.size(), 2u);
    EXPECT_EQ(r.stSoul[1].nAttrData, 2);
    EXPECT_EQ(r.stnewSoul[0].nAttrData, 3);
    EXPECT_EQ(r.flagenum, 11u);
    EXPECT_EQ(r.hunyunum, 7);
}

// All six groups are on the wire although ucBatchTimes is 2.
TEST(SoulJadeRecords, ABatchReplyCarriesSixGroupsOfItsLineCount) {
    BodyBuilder b;
    b.u8(2).u8(3).u32(9).u32(1903000001).u32(800).u32(90);
    // The running i is the second field, so the last line of the last group holds 5 * 3 + 2 = 17.
    for (int i = 0; i < 6 * 3; ++i) b.u16(4923).u16(static_cast<uint32_t>(i)).u16(0).u16(850);
    const size_t head = 1 + 1 + 4 * 4;
    ASSERT_EQ(b.bytes().size(), head + 144) << "six groups of three 8-byte lines";
    ZUDataTransStream s = streamOf(b);
    tMsg_mass_info r;
    ASSERT_TRUE(readMassInfo(s, r));
    EXPECT_EQ(r.ucBatchTimes, 2);
    EXPECT_EQ(r.new_stSoul[5].stPLSoul.size(), 3u);
    EXPECT_EQ(r.new_stSoul[5].stPLSoul[2].nAttrData, 17);
    EXPECT_EQ(s.remaining(), 0u);
}

// Both counts promise more than the body holds: three 16-byte lines against 4 bytes, and 6 * 200 *
// 8 = 9600 bytes against none. The readers must answer false.
TEST(SoulJadeRecords, CutRecordsReadAsShort) {
    BodyBuilder info1;
    info1.u32(9).u32(1902000003).u8(3).u32(4111);  // the lines run past the end
    ZUDataTransStream s1 = streamOf(info1);
    tMsg_Info1 r1;
    EXPECT_FALSE(readInfo1(s1, r1));
    BodyBuilder batch;
    batch.u8(6).u8(200).u32(9).u32(1).u32(0).u32(0);  // 200 lines a group that are not there
    ZUDataTransStream s2 = streamOf(batch);
    tMsg_mass_info r2;
    EXPECT_FALSE(readMassInfo(s2, r2));
}

// 1010 gives lines one to four the flags 0, 1, 0, 1. The word 0 is a case of its own and decodes
// to four ones, not four zeros.
TEST(SoulJadeRecords, LockWordsAreDecimalDigitsWithLineOneInTheUnits) {
    EXPECT_EQ(decodeLockWord(1010), (LockFlags{0, 1, 0, 1}));
    EXPECT_EQ(decodeLockWord(0), (LockFlags{1, 1, 1, 1}));
    EXPECT_EQ(decodeLockWord(11101), (LockFlags{1, 0, 1, 1})) << "digits above the thousands are ignored";
    EXPECT_EQ(encodeLockWord({1, 0, 1, 0}), 101u);
    EXPECT_EQ(encodeLockWord({1, 1, 1, 1}), 1111u);
}

class SoulJadeGrading : public SoulJadeTest {};

TEST_F(SoulJadeGrading, ValuesTakeTheGradeOfTheirFamilysThresholds) {
    struct Case {
        uint32_t type;
        int64_t value;
        int grade;
        const char* code;
    } cases[] = {
        {4923, 200, 1, "*3"}, {4923, 201, 2, "*8"}, {4923, 450, 2, "*8"}, {4923, 451, 3, "*7"},
        {4923, 849, 3, "*7"}, {4923, 850, 4, "*6"}, {4551, 16999, 3, "*7"}, {4551, 17000, 4, "*6"},
        {2011, 141, 2, "*8"}, {4111, 901, 3, "*7"},
    };
    for (const Case& c : cases) {
        auto [text, grade] = SoulJade5_analysisSoulJade(c.type, c.value, 0);
        EXPECT_EQ(grade, c.grade) << c.type << " " << c.value;
        EXPECT_EQ(text.substr(0, 2), c.code) << c.type << " " << c.value;
    }
}

TEST_F(SoulJadeGrading, TheLineIsTheCodeTheNameAPlusTheValueAndTheEnd) {
    EXPECT_EQ(SoulJade5_analysisSoulJade(4111, 0, 3), std::make_pair("*3" + L("str5074") + "+0*a", 1));
    EXPECT_EQ(SoulJade5_analysisSoulJade(4551, 17000, 5), std::make_pair("*6" + L("str5069") + "+17000*a", 4));
}

// The two failures differ in text: a level outside the table gives "0", an unknown type a single
// space. Both give grade 0.
TEST_F(SoulJadeGrading, UnknownTypesAndLevelsOutsideTheTableGiveNoGrade) {
    const int64_t index = soulJadeLevelIndex(1904000000u);
    EXPECT_EQ(index, 1000000);
    EXPECT_EQ(SoulJade5_analysisSoulJade(4923, 500, index), std::make_pair(std::string("0"), 0));
    EXPECT_EQ(SoulJade5_analysisSoulJade(4741, 500, 0), std::make_pair(std::string(" "), 0));
    EXPECT_EQ(SoulJade5_analysisSoulJade(0, 500, 0), std::make_pair(std::string(" "), 0));
    EXPECT_EQ(soulJadeLevelIndex(1910000012u), 0) << "orange jades are graded at level index 0";
    EXPECT_EQ(soulJadeLevelIndex(1902000005u), 5);
}

// The marks do not rise steadily with the type: 1910000014 has 12 and 1910000015 has 11. One step
// past a range, as with 1903000006, gives 0.
TEST(SoulJadeMarks, LevelMarksByType) {
    const std::pair<uint32_t, int> cases[] = {{1901000000u, 1}, {1902000001u, 2}, {1903000005u, 6}, {1910000010u, 7},
                                              {1910000013u, 10}, {1910000014u, 12}, {1910000015u, 11}, {1910000016u, 0},
                                              {1903000006u, 0}};
    for (auto [type, mark] : cases) EXPECT_EQ(soulJadeLevelMark(type), mark) << type;
}

}  // namespace
