#include "layer/framework/layer.h"

#include "host/host.h"
#include "layer/framework/layer_cache.h"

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

// A registry answers for its own definitions, whether a registry of an earlier layer made the
// same ones before it, made others, or made more.
TEST(NameRegistry, ARegistryAnswersForItsOwnDefinitionsWhateverAnEarlierOneHeld) {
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
    for (int round = 0; round < 2; ++round) {  // the second round after a registry of the same names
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

// A value's first name holds however the definitions and the questions interleave.
TEST(NameRegistry, NamesAskedForBetweenDefinitionsAreTheFirstOnes) {
    NameRegistry r;
    r.define("GAMMA", 1, 7);
    ASSERT_NE(r.nameOf(1, 7), nullptr);
    EXPECT_EQ(*r.nameOf(1, 7), "GAMMA");
    EXPECT_EQ(r.nameOf(2, 7), nullptr);
    r.define("DELTA", 1, 7);
    r.define("EPSILON", 2, 7);
    r.define("ZETA", 2, 8);
    EXPECT_EQ(*r.nameOf(1, 7), "GAMMA");
    ASSERT_NE(r.nameOf(2, 7), nullptr);
    EXPECT_EQ(*r.nameOf(2, 7), "EPSILON");
    EXPECT_EQ(r.valuesIn(7), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(r.valuesIn(8), (std::vector<int64_t>{2}));
    EXPECT_EQ(r.valuesIn(9), (std::vector<int64_t>{}));
    EXPECT_EQ(r.value("DELTA"), 1);
    EXPECT_EQ(r.size(), 4u);
}

namespace {

struct FirstModule : Module {
    void load() override {}
};
struct SecondModule : Module {
    void load() override {}
};

}  // namespace

// A module is found by its class in the layer that loaded it: the last loaded of the class, none
// in a layer beside it or made later where it stood.
TEST(LayerModules, AModuleIsFoundByItsClassInItsOwnLayerOnly) {
    ModuleRegistry registry;
    registry.add<FirstModule>("first");
    registry.add<FirstModule>("again");
    registry.add<SecondModule>("second");
    Host host;
    {
        Layer layer(host, registry);
        EXPECT_EQ(layer.module<FirstModule>(), nullptr);
        ASSERT_TRUE(layer.runModule("first"));
        ASSERT_NE(layer.module<FirstModule>(), nullptr);
        EXPECT_EQ(layer.module<FirstModule>(), layer.findModule("first"));
        EXPECT_EQ(layerModule<FirstModule>(), layer.module<FirstModule>());
        ASSERT_TRUE(layer.runModule("again"));
        EXPECT_EQ(layer.module<FirstModule>(), layer.findModule("again")) << "the last loaded of the class";
        EXPECT_EQ(layer.module<SecondModule>(), nullptr);
        {
            Layer beside(host, registry);
            EXPECT_EQ(layerModule<FirstModule>(), nullptr);
            ASSERT_TRUE(beside.runModule("first"));
            EXPECT_EQ(layerModule<FirstModule>(), beside.findModule("first"));
        }
        EXPECT_EQ(layerModule<FirstModule>(), layer.findModule("again"));
    }
    Layer later(host, registry);
    EXPECT_EQ(later.module<FirstModule>(), nullptr);
    EXPECT_EQ(layerModule<FirstModule>(), nullptr);
}

// A value a LayerCache keeps is its layer's: a layer made later, at the same address or not,
// finds none, and the one beside it neither.
TEST(LayerCacheTest, AValueIsFoundInItsOwnLayerOnly) {
    static const LayerCache<int> cache;  // as the caches stand: statics that hold nothing
    Host host;
    {
        Layer first(host);
        EXPECT_EQ(cache.find(), nullptr);
        cache.set(&first, 5);
        ASSERT_NE(cache.find(), nullptr);
        EXPECT_EQ(*cache.find(), 5);
        {
            Layer beside(host);
            EXPECT_EQ(cache.find(), nullptr);
            cache.set(&beside, 6);
            EXPECT_EQ(*cache.find(), 6);
        }
        ASSERT_NE(cache.find(), nullptr);
        EXPECT_EQ(*cache.find(), 5);
        cache.forget(&first);
        EXPECT_EQ(cache.find(), nullptr);
        cache.set(&first, 7);
    }
    Layer later(host);
    EXPECT_EQ(cache.find(), nullptr);
}
