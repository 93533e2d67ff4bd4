/*
 * Checks the page arithmetic against tables of small lists and steps a PageNumbers back and on
 * between its ends. Where a table names a label, clamp() runs before label(), the order a screen
 * must keep, because label() fills in missing numbers but does not correct those out of range.
 */
#include "layer/framework/paged_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

TEST(PagedList, PagesCountEveryStartedPageAndNothingForNoEntries) {
    struct Case {
        int64_t total, perPage, pages;
    };
    // Five at 4 a page gives (5 + 3) / 4 = 2, while four gives 7 / 4 = 1. The last three cases
    // stop at the guard, which also keeps a page size of 0 from being divided by.
    const Case cases[] = {
        {0, 4, 0}, {1, 4, 1}, {3, 4, 1}, {4, 4, 1}, {5, 4, 2}, {8, 4, 2}, {9, 4, 3},
        {16, 16, 1}, {17, 16, 2}, {-1, 4, 0}, {5, 0, 0}, {5, -4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pageCountFor(c.total, c.perPage), c.pages) << c.total << " at " << c.perPage;
}

TEST(PagedList, APositionLiesOnPageOverPerPageInSlotModPerPage) {
    struct Case {
        int64_t position, perPage;
        PagePosition at;
    };
    // Position 7 at 4 a page is page 7 / 4 = 1, slot 7 % 4 = 3. The last two inputs are refused
    // with {0, 0}, the same answer as for position 0.
    const Case cases[] = {
        {0, 4, {0, 0}},   {3, 4, {0, 3}},   {4, 4, {1, 0}},   {7, 4, {1, 3}}, {8, 4, {2, 0}},
        {15, 16, {0, 15}}, {16, 16, {1, 0}}, {31, 16, {1, 15}}, {-1, 4, {0, 0}}, {5, 0, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(pagePositionOf(c.position, c.perPage), c.at) << c.position << " at " << c.perPage;
}

TEST(PagedList, ClampingBringsBothNumbersFromOneToTheLastPage) {
    struct Case {
        std::optional<int64_t> current, count;
        const char* label;
    };
    // In the last case the missing count becomes 1 first, and only then is page 2 held to it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "1/1"}, {0, 0, "1/1"}, {1, 3, "1/3"}, {3, 3, "3/3"},
        {4, 3, "3/3"},  {-2, 3, "1/3"}, {2, std::nullopt, "1/1"},
    };
    for (const Case& c : cases) {
        PageNumbers pages{c.current, c.count};
        pages.clamp();
        EXPECT_EQ(pages.label(), c.label);
    }
}

TEST(PagedList, BackAndOnStopAtTheFirstAndLastPage) {
    // The steps build on one another, so a refused step must leave the current page as it was.
    PageNumbers pages{1, 3};
    EXPECT_EQ(pages.previous(), std::nullopt) << "at the first page";
    EXPECT_EQ(pages.current, 1);
    EXPECT_EQ(pages.next(), 2);
    EXPECT_EQ(pages.next(), 3);
    EXPECT_EQ(pages.next(), std::nullopt) << "at the last page";
    EXPECT_EQ(pages.label(), "3/3");
    EXPECT_EQ(pages.previous(), 2);
    EXPECT_EQ(pages.previous(), 1);
    PageNumbers one{1, 1};
    EXPECT_EQ(one.next(), std::nullopt);
    EXPECT_EQ(one.previous(), std::nullopt);
    // With no numbers set, both directions refuse and do not start at page 1.
    PageNumbers none;
    EXPECT_EQ(none.next(), std::nullopt);
    EXPECT_EQ(none.previous(), std::nullopt);
}

TEST(PagedList, AfterARemovalTheCurrentPageFallsBackOnlyWhenItLiesBeyond) {
    struct Case {
        int64_t current, total, perPage;
        const char* label;
    };
    // From page 3 with 8 entries left, the count is 2 and the page falls to 2. With none left the
    // count is 0, and clamp() raises it to 1 for the label.
    const Case cases[] = {
        {3, 9, 4, "3/3"},  // the last page keeps its one entry
        {3, 8, 4, "2/2"},  // its last entry went: back to the page that is now the last
        {2, 8, 4, "2/2"},
        {1, 5, 4, "1/2"},
        {2, 4, 4, "1/1"},  // an exact page: one page left
        {2, 0, 4, "1/1"},  // nothing left: one page, as shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PageNumbers pages{c.current, 3};
        pages.afterRemoval(c.total, c.perPage);
        pages.clamp();
        EXPECT_EQ(pages.label(), c.label);
    }
}

}  // namespace
