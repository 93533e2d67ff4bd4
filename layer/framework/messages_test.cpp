/*
 * Feeds hand-built reply bodies to the flower record readers and checks the fields, the stream's
 * position afterwards and how a body that ends early is reported. The cases separate a gift that
 * merely lacks its last strings, which is kept, from one cut inside a number, which is dropped.
 */
#include "layer/framework/messages.h"

#include "host/net/stream.h"

#include <gtest/gtest.h>

namespace {

// The bodies start at the record itself, since the readers expect the sub-action to have been read
// already.
ZUDataTransStream streamOf(const BodyBuilder& b) { return ZUDataTransStream(1150, b.bytes()); }

// The values differ from one another, so two fields read in the wrong order show up in the
// comparison.
BodyBuilder flowerSum() {
    return BodyBuilder().u32(7).str("Ann").u32(11).u32(12).u32(300).u32(8).str("Bob").u32(99).u32(9).str("Cy").u32(42);
}

TEST(FlowerRecords, FlowerSumReadsEveryFieldInOrder) {
    // The extra byte stands after the record; reading it back shows that the reader took neither
    // too little nor too much.
    auto s = streamOf(flowerSum().u8(0xAB));
    const stFlowerSum r = stFlowerSum::initWithStream(s);
    const stFlowerSum want{7, "Ann", 11, 12, 300, 8, "Bob", 99, 9, "Cy", 42};
    EXPECT_EQ(r, want);
    EXPECT_FALSE(s.isShort());
    EXPECT_EQ(s.readByte(), 0xABu);  // left right after the last field
}

TEST(FlowerRecords, ACutShortBodyShowsOnTheStreamWithAbsentStringsEmpty) {
    // The body ends after the first giver's name.
    auto s = streamOf(BodyBuilder().u32(7).str("Ann").u32(11).u32(12).u32(300).u32(8).str("Bob"));
    const stFlowerSum r = stFlowerSum::initWithStream(s);
    EXPECT_TRUE(s.isShort());
    EXPECT_EQ(r.szPlayerSendMax, "Bob");
    // Numbers past the end read as 0, so only isShort() tells this from a player who really has
    // none.
    EXPECT_EQ(r.nSendMaxNum, 0u);
    EXPECT_EQ(r.szPlayerGetMax, "");

    // Here nullptr selects the pointer overloads, and each must give nothing rather than a record
    // of defaults.
    EXPECT_EQ(stFlowerSum::initWithStream(nullptr), std::nullopt);
    EXPECT_EQ(stFlowerCondition::initWithStream(nullptr), std::nullopt);
    EXPECT_EQ(stSendFlowerList::initWithStream(nullptr), std::nullopt);
}

TEST(FlowerRecords, ConditionListReadsItsOffers) {
    auto s = streamOf(BodyBuilder()
                          .u8(2)
                          .u16(9).u32(501).str("Nine roses").str("+9 charm").str("90 gold").u8(1)
                          .u16(99).u32(502).str("Bouquet").str("+99 charm").str("990 gold").u8(0));
    // The offers have strings of different lengths, so the second reads correctly only if the
    // first was consumed exactly.
    const stFlowerCondition c = stFlowerCondition::initWithStream(s);
    EXPECT_EQ(c.ucAmount, 2);
    ASSERT_EQ(c.stFlowerTypes.size(), 2u);
    EXPECT_EQ(c.stFlowerTypes[0], (stFlowerType{9, 501, "Nine roses", "+9 charm", "90 gold", 1}));
    EXPECT_EQ(c.stFlowerTypes[1].usFlowerNum, 99);
    EXPECT_EQ(c.stFlowerTypes[1].ucOpenType, 0);
    EXPECT_FALSE(s.isShort());
}

TEST(FlowerRecords, ListsOfNoneAllAndCutShort) {
    // The 5 after the zero count must still be there, which shows that no element was tried.
    auto empty = streamOf(BodyBuilder().u8(0).u32(5));
    EXPECT_TRUE(stSendFlowerList::initWithStream(empty).stSendFlowers.empty());
    EXPECT_EQ(empty.readInt(), 5u);  // nothing more was read

    BodyBuilder full;
    // 255 is the most an 8-bit count can hold. The words are present but empty here, unlike the
    // absent ones below. The last gift has i = 254, so its face id is 100 + 254 = 354.
    full.u8(255);
    for (uint32_t i = 0; i < 255; ++i) full.u32(i).u32(100 + i).str("giver").str("").str("today");
    auto all = streamOf(full);
    const stSendFlowerList list = stSendFlowerList::initWithStream(all);
    ASSERT_EQ(list.stSendFlowers.size(), 255u);
    EXPECT_EQ(list.stSendFlowers[254], (stSendFlower{254, 354, "giver", "", "today"}));

    // A count of 200 with two gifts in the body, the second ending after its name: its words and
    // time are absent and read as empty, and no filler gifts follow.
    auto ends = streamOf(BodyBuilder().u8(200).u32(1).u32(2).str("A").str("w").str("t").u32(3).u32(4).str("B"));
    const stSendFlowerList part = stSendFlowerList::initWithStream(ends);
    EXPECT_EQ(part.ucAmount, 200);
    ASSERT_EQ(part.stSendFlowers.size(), 2u);
    EXPECT_EQ(part.stSendFlowers[0].szName, "A");
    EXPECT_EQ(part.stSendFlowers[1], (stSendFlower{3, 4, "B", "", ""}));
    // Missing strings don't make the stream short; the gap between 200 announced and two read is
    // reported separately by isShortOfCount().
    EXPECT_FALSE(ends.isShort());
    EXPECT_TRUE(ends.isShortOfCount()) << "two of 200: traced as short";

    // A gift cut inside its face id is dropped: the whole one only.
    auto cut = streamOf(BodyBuilder().u8(200).u32(1).u32(2).str("A").str("w").str("t").u32(3).u16(4));
    // Only two of the face id's four bytes are there, so the second gift is incomplete in a
    // required field, and this time isShort() is set.
    const stSendFlowerList whole = stSendFlowerList::initWithStream(cut);
    ASSERT_EQ(whole.stSendFlowers.size(), 1u);
    EXPECT_EQ(whole.stSendFlowers[0].szName, "A");
    EXPECT_TRUE(cut.isShort());
}

}  // namespace
