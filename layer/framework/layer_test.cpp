#include "layer/framework/layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

void defineFour(NameRegistry& r, const char* third) {
    r.define("MSG_FIRST", 1, 7);
    r.define("MSG_SECOND", 2, 7);
    r.define(third, 3, 7);
    r.define("FOURTH", 4);
}

}  // namespace

// A registry answers for its own definitions, whether a registry kept from an earlier layer made
// the same ones before it, made others, or made more.
TEST(NameRegistry, ARegistryAnswersForItsOwnDefinitionsWhateverAKeptOneHeld) {
    {
        NameRegistry earlier;
        defineFour(earlier, "MSG_THIRD");
        ASSERT_NE(earlier.nameOf(3, 7), nullptr);
    }
    NameRegistry same;
    defineFour(same, "MSG_THIRD");
    ASSERT_NE(same.nameOf(3, 7), nullptr);
    EXPECT_EQ(*same.nameOf(3, 7), "MSG_THIRD");
    EXPECT_EQ(same.value("FOURTH"), 4);
    EXPECT_EQ(same.size(), 4u);
    EXPECT_EQ(same.valuesIn(7), (std::vector<int64_t>{1, 2, 3}));
    same.define("FIFTH", 5);  // one more than the kept one held
    EXPECT_EQ(same.value("FIFTH"), 5);
    EXPECT_EQ(same.size(), 5u);

    NameRegistry other;
    defineFour(other, "MSG_OTHER");
    ASSERT_NE(other.nameOf(3, 7), nullptr);
    EXPECT_EQ(*other.nameOf(3, 7), "MSG_OTHER");
    EXPECT_EQ(other.value("MSG_THIRD"), std::nullopt);
    EXPECT_EQ(other.value("MSG_FIRST"), 1);
    EXPECT_EQ(other.value("FIFTH"), std::nullopt);

    NameRegistry partway;
    partway.define("MSG_FIRST", 1, 7);
    EXPECT_EQ(partway.value("MSG_SECOND"), std::nullopt) << "only what it defined itself";
    EXPECT_EQ(partway.valuesIn(7), (std::vector<int64_t>{1}));
    partway.define("MSG_SECOND", 22, 7);
    EXPECT_EQ(partway.value("MSG_SECOND"), 22);
}

// A name defined again takes its new value; the first name defined for a value stays its name.
TEST(NameRegistry, ANameDefinedAgainTakesItsNewValueAndAValueKeepsItsFirstName) {
    for (int round = 0; round < 2; ++round) {  // the second round follows the registry kept by the first
        NameRegistry r;
        r.define("ALPHA", 1);
        r.define("BETA", 1);
        r.define("ALPHA", 2);
        EXPECT_EQ(r.value("ALPHA"), 2) << round;
        ASSERT_NE(r.nameOf(1, 0), nullptr);
        EXPECT_EQ(*r.nameOf(1, 0), "ALPHA") << round;
        ASSERT_NE(r.nameOf(2, 0), nullptr);
        EXPECT_EQ(*r.nameOf(2, 0), "ALPHA") << round;
        EXPECT_EQ(r.size(), 2u) << round;
    }
}
