// What the forms of every screen share: the test of a typed entry that holds nothing, and the
// yes-or-no confirmation in front of an action.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// True for an entry that is empty or white space only (blank, tab, line feed, carriage return,
// vertical tab, form feed), a single blank included: forms refuse it.
bool isBlankEntry(std::string_view text);

// Asks the text in the shared confirmation dialog (yes and no) and runs onYes on yes; no does
// nothing. False, and onYes never runs, when the dialog could not show (another confirmation is
// up, or no scene runs).
bool askYesNo(const std::string& text, std::function<void()> onYes);
