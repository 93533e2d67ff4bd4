// Page arithmetic of the screens that show a long list one page at a time: a mailbox of mails, a
// grid of contact cells, a ranking list. Pages are counted from 1; a list of nothing still shows
// as one page (1/1). Positions within a list are counted from 0, and position p lies on page
// p / perPage (from 0, as a page's tag in its box) in slot p % perPage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Pages needed for `total` entries at `perPage` a page, rounded up; 0 for no entries or no page
// size (the page label still shows one page, see PageNumbers).
constexpr int64_t pageCountFor(int64_t total, int64_t perPage) {
    if (total <= 0 || perPage <= 0) return 0;
    return (total + perPage - 1) / perPage;
}

// Where a position of a paged grid lies.
struct PagePosition {
    int64_t page = 0;  // from 0
    int64_t slot = 0;  // from 0, within the page
    bool operator==(const PagePosition&) const = default;
};
constexpr PagePosition pagePositionOf(int64_t position, int64_t perPage) {
    if (perPage <= 0 || position < 0) return {};
    return {position / perPage, position % perPage};
}

// The page shown and the number of pages of a paged list, both from 1 once shown; nothing before.
struct PageNumbers {
    std::optional<int64_t> current;
    std::optional<int64_t> count;

    // Brings both into range, as they must be before the page label shows them: each at least 1,
    // the current page at most the page count.
    void clamp() {
        if (!current || *current < 1) current = 1;
        if (!count || *count < 1) count = 1;
        if (*current > *count) current = count;
    }
    // The page label, "current/count" (clamp first).
    std::string label() const {
        return std::to_string(current.value_or(1)) + "/" + std::to_string(count.value_or(1));
    }
    // After entries went, the page count for the total left; the current page falls back to the
    // last page when it lies beyond, or to 1 when at most one page is left.
    void afterRemoval(int64_t total, int64_t perPage) {
        count = pageCountFor(total, perPage);
        if (*count > 1) {
            if (current && *current > *count) current = count;
        } else {
            current = 1;
        }
    }
    // One page back or on: the new page, or nothing at the first or last page (nothing changes then).
    std::optional<int64_t> previous() {
        if (!current || *current - 1 <= 0) return std::nullopt;
        return current = *current - 1;
    }
    std::optional<int64_t> next() {
        if (!current || !count || *current + 1 > *count) return std::nullopt;
        return current = *current + 1;
    }
    void reset() {
        current.reset();
        count.reset();
    }
};
