/*
 * Checks the attribute lookups through tables of ids and expected results, against a host that
 * knows only a handful of texts. The fixture gives each of those keys its own name in angle
 * brackets, so an expected value shows whether a text was found or the bare key came back. The
 * functions take no host argument, so the fixture keeps one alive for the length of each test.
 */
#include "layer/framework/attributes.h"

#include "host/host.h"
#include "host/sys/text.h"

#include <gtest/gtest.h>

namespace {

class AttributesTest : public ::testing::Test {
protected:
    AttributesTest() {
        for (const char* key : {"str8131", "str9143", "str3354", "str0404", "str0388", "str9316", "strtul00020"})
            host.text().set(key, std::string("<") + key + ">");
    }
    // Built before the constructor body runs, which already writes texts into it; googletest makes
    // a new fixture, and so a new host, for each test.
    Host host;
};

TEST_F(AttributesTest, ShortNamesOnlyForExactIds) {
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4923), "<str8131>");
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4111), "<str9143>");
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4963), "str8125");  // a key without text stays the key
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4921), std::nullopt);
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4112), std::nullopt);
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(4971), std::nullopt);  // a family without a short name
    EXPECT_EQ(GlobalFunction_getAttributeNameByTypeId(0), std::nullopt);
}

TEST_F(AttributesTest, FamilyNames) {
    struct Case {
        int64_t typeId;
        std::string hunter;
        std::string padded;
    };
    // 4921 and 4923 share family 492 and so both names. -4111 / 10 is -411, which is no family.
    const Case cases[] = {
        {4921, "<str3354>", "<str0404>"},
        {4923, "<str3354>", "<str0404>"},
        {4115, "<str0388>", "<str0388>"},
        {4791, "str30335", "<str9316> "},  // two-character names are padded with a blank
        {4751, "str30338", "str9319 "},
        {4891, "<strtul00020>", ""},  // elite-weapon families have no padded name
        {4901, "strtul00040", ""},
        {9999, "", ""},
        {-4111, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalFunction_getAttributeNameByTypeIdOfHunter(c.typeId), c.hunter) << c.typeId;
        EXPECT_EQ(NewGlobalFunction_getAttributeNameByTypeIdOfHunter(c.typeId), c.padded) << c.typeId;
    }
}

TEST_F(AttributesTest, CombatPowerWorth) {
    struct Case {
        int64_t typeId;
        double value;
        double worth;
    };
    // The worth is linear in the value and not clamped: 4571 counts 2.5 a point, so -2 gives -5.
    const Case cases[] = {
        {4551, 1000, 100}, {4551, 3, 0.3},  {4781, 3, 60},  {9999, 5, 0},     {2021, 3, 4.32},
        {4923, 2, 10},     {4211, 3, 4.5},  {2011, 2, 13},  {4811, 1, 20},    {4791, 2, 20},
        {4891, 7, 14},     {4965, 1, 3},    {4111, 0, 0},   {4571, -2, -5},
    };
    // Compares within a few units in the last place, since a product such as 3 x 0.1 is not
    // exactly 0.3 in binary.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GlobalFunction_getAttributeGetZhanLi(c.typeId, c.value), c.worth) << c.typeId << " " << c.value;
}

}  // namespace
