/*
 * Tests entries for blank text and puts a yes-or-no question before an action.
 */
#include "layer/framework/forms.h"

#include "layer/framework/dialogs.h"

#include <algorithm>
#include <utility>

bool isBlankEntry(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

bool askYesNo(const std::string& text, std::function<void()> onYes) {
    return luashowConfirmationWindow(text, WIN_YES_NO, [onYes = std::move(onYes)](int pressed) {
        // 1 is yes; an empty onYes is skipped.
        if (pressed == 1 && onYes) onYes();
    });
}
