// A reply of a type the layer handles, with a sub-action none of the type's handlers takes: the
// host says so in one trace line, however many handlers the type has.
#include "host/net/message_center.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class UnknownSubActions : public LayerTest {};

TEST_F(UnknownSubActions, TheLargestSubActionOfEachHandledTypeLeavesOneLine) {
    startLayer();
    struct Case {
        uint16_t type;
        std::vector<uint8_t> body;  // the sub-action at the largest value of its width
        const char* trace;          // the one line, or none
    };
    const std::vector<Case> cases = {
        {1015, {0xFF}, "reply type 1015 sub-action 255: not handled"},
        {1019, {0xFF, 0xFF}, "reply type 1019 sub-action 65535: not handled"},
        {1021, {0xFF, 0xFF}, "reply type 1021 sub-action 65535: not handled"},
        {1023, {0xFF, 0xFF}, "reply type 1023 sub-action 65535: not handled"},
        {1026, {0xFF}, "reply type 1026 sub-action 255: not handled"},
        {1032, {0xFF, 0xFF}, "reply type 1032 sub-action 65535: short (2 bytes)"}, // the item record is read before its sub-action is looked at
        {1037, {0xFF}, "reply type 1037 sub-action 255: short (1 bytes)"}, // every sub-action is a help card: the short one
        {1062, {0xFF, 0xFF}, "reply type 1062 sub-action 65535: not handled"},
        {1090, {0xFF, 0xFF}, "reply type 1090 sub-action 65535: not handled"},
        {1150, {0xFF, 0xFF}, "reply type 1150 sub-action 65535: not handled"},
        {1151, {0xFF}, "reply type 1151 sub-action 255: not handled"},
        {1161, {0xFF, 0xFF}, "reply type 1161 sub-action 65535: not handled"},
        {1170, {0xFF, 0xFF}, "reply type 1170 sub-action 65535: not handled"},
        {1176, {0xFF, 0xFF}, "reply type 1176 sub-action 65535: not handled"},
        {1182, {0xFF, 0xFF}, "reply type 1182 sub-action 65535: not handled"},
        {1185, {0xFF, 0xFF}, "reply type 1185 sub-action 65535: not handled"},
        {1303, {0xFF, 0xFF}, "reply type 1303 sub-action 65535: not handled"},
        {1500, {0xFF, 0xFF}, "reply type 1500 sub-action 65535: not handled"},
        {1508, {0xFF}, "reply type 1508 sub-action 255: not handled"},
        {1521, {0xFF, 0xFF}, "reply type 1521 sub-action 65535: not handled"},
        {1530, {0xFF, 0xFF}, "reply type 1530 sub-action 65535: not handled"},
        {1531, {0xFF}, "reply type 1531 sub-action 255: not handled"},
        {1533, {0xFF}, "reply type 1533 sub-action 255: not handled"},
        {1609, {0xFF, 0xFF}, "reply type 1609 sub-action 65535: not handled"},
        {1613, {0xFF, 0xFF}, "reply type 1613 sub-action 65535: not handled"},
        {1615, {0xFF}, "reply type 1615 sub-action 255: not handled"},
        {1620, {0xFF, 0xFF}, "reply type 1620 sub-action 65535: not handled"},
        {1621, {0xFF, 0xFF}, "reply type 1621 sub-action 65535: not handled"},
        {1622, {0xFF, 0xFF}, "reply type 1622 sub-action 65535: not handled"},
        {1624, {0xFF, 0xFF}, "reply type 1624 sub-action 65535: not handled"},
        {1625, {0xFF, 0xFF}, "reply type 1625 sub-action 65535: not handled"},
        {1626, {0xFF, 0xFF}, "reply type 1626 sub-action 65535: not handled"},
        {1627, {0xFF, 0xFF}, "reply type 1627 sub-action 65535: not handled"},
        {1703, {0xFF, 0xFF}, "reply type 1703 sub-action 65535: not handled"},
        {1704, {0xFF, 0xFF}, "reply type 1704 sub-action 65535: not handled"},
        {1705, {0xFF, 0xFF}, "reply type 1705 sub-action 65535: not handled"},
        {1706, {0xFF, 0xFF}, "reply type 1706 sub-action 65535: not handled"},
        {1707, {0xFF, 0xFF}, "reply type 1707 sub-action 65535: not handled"},
        {1801, {0xFF, 0xFF}, nullptr}, // every sub-action shows the achievement page
        {1802, {0xFF, 0xFF}, nullptr}, // every sub-action shows the title page
        {1804, {0xFF, 0xFF}, "reply type 1804 sub-action 65535: not handled"},
        {1805, {0xFF, 0xFF}, "reply type 1805 sub-action 65535: not handled"},
        {1809, {0xFF, 0xFF}, "reply type 1809 sub-action 65535: not handled"},
        {1810, {0xFF, 0xFF}, "reply type 1810 sub-action 65535: not handled"},
        {1813, {0xFF, 0xFF}, "reply type 1813 sub-action 65535: not handled"},
        {1814, {0xFF, 0xFF}, "reply type 1814 sub-action 65535: not handled"},
        {1816, {7, 0, 0, 0, 0xFF, 0xFF}, "reply type 1816 sub-action 65535: not handled"},
        {1817, {0xFF, 0xFF}, nullptr}, // every reply only takes the busy indicator down
        {1819, {0xFF, 0xFF}, "reply type 1819 sub-action 65535: not handled"},
        {1820, {0xFF, 0xFF}, "reply type 1820 sub-action 65535: not handled"},
        {1822, {0xFF, 0xFF}, "reply type 1822 sub-action 65535: not handled"},
        {1823, {0xFF, 0xFF}, "reply type 1823 sub-action 65535: not handled"},
        {1826, {0xFF}, "reply type 1826 sub-action 255: not handled"},
        {1827, {0xFF, 0xFF}, "reply type 1827 sub-action 65535: not handled"},
        {1828, {0xFF, 0xFF}, "reply type 1828 sub-action 65535: not handled"},
        {1829, {0xFF, 0xFF}, "reply type 1829 sub-action 65535: not handled"},
    };
    // Every type with handlers is in the table, besides the two whose replies have no sub-action
    // (_MSG_SHOWSTATUS 1824, _MSG_SHOW_DIALOG 1825).
    std::vector<uint32_t> types;
    for (const Case& c : cases) types.push_back(c.type);
    types.push_back(1824);
    types.push_back(1825);
    std::sort(types.begin(), types.end());
    EXPECT_EQ(host.messageCenter()->registeredTypes(), types);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        host.traceLog().clear();
        host.deliverReply(c.type, c.body);
        EXPECT_EQ(host.traceLog(), c.trace ? std::vector<std::string>{c.trace} : std::vector<std::string>{});
    }
}

}  // namespace
