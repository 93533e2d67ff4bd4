#include "host/sys/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A text is kept once: the same text gives the same name wherever it comes from, another text
// another name, and a text never kept is found nowhere.
TEST(KeptNames, OneTextOneNameWhateverHoldsTheText) {
    const std::string* alpha = internName("names-test-alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(*alpha, "names-test-alpha");
    EXPECT_EQ(internName(std::string("names-test-alpha")), alpha);
    EXPECT_EQ(findName("names-test-alpha"), alpha);
    EXPECT_NE(internName("names-test-beta"), alpha);
    EXPECT_EQ(findName("names-test-never-kept"), nullptr);

    // One buffer holding one text after another (the same address each time), and a part of a
    // text at its start: each is its own name.
    std::string buffer = "names-test-gamma";
    const std::string* gamma = internName(buffer);
    buffer.replace(0, buffer.size(), "names-test-delta");
    const std::string* delta = internName(buffer);
    EXPECT_EQ(*gamma, "names-test-gamma");
    EXPECT_EQ(*delta, "names-test-delta");
    buffer.replace(0, buffer.size(), "names-test-omega");
    EXPECT_EQ(findName(buffer), nullptr);
    EXPECT_EQ(*internName(std::string_view(buffer).substr(0, 10)), "names-test");
    EXPECT_EQ(findName(std::string_view("names-test-alpha").substr(0, 10)), internName("names-test"));
}

// A map by name keeps its values in the order first added through the growths of its table,
// and finds each by any text of its name.
TEST(NameMap, ValuesByNameInTheOrderFirstAdded) {
    NameMap<int> map;
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("names-test-entry-" + std::to_string(i));
    for (int i = 0; i < 300; ++i) map[names[i]] = i;
    map[names[7]] = 1007;  // again: the value changes, not the order
    EXPECT_EQ(map.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        const int* v = map.find(std::string(names[i]));
        ASSERT_NE(v, nullptr) << names[i];
        EXPECT_EQ(*v, i == 7 ? 1007 : i);
    }
    EXPECT_EQ(map.find("names-test-entry-300"), nullptr);
    EXPECT_EQ(map.find("names-test-alpha-absent"), nullptr);
    std::vector<std::string> order;
    map.forEach([&](const std::string& name, int) { order.push_back(name); });
    EXPECT_EQ(order, names);
    map.clear();
    EXPECT_EQ(map.find(names[0]), nullptr);
    EXPECT_TRUE(map.empty());
}

// By address: two objects are two keys, whatever they hold.
TEST(AddressMap, KeysAreAddresses) {
    int a = 1, b = 1;
    AddressMap<const char*> map;
    map[&a] = "a";
    map[&b] = "b";
    ASSERT_NE(map.find(&a), nullptr);
    EXPECT_STREQ(*map.find(&a), "a");
    EXPECT_STREQ(*map.find(&b), "b");
    EXPECT_EQ(map.find(&map), nullptr);
    std::vector<const void*> keys;
    map.forEach([&](const void* key, const char*) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<const void*>{&a, &b}));
}
