// Daily activity and minigames: what other subsystems call (the daily kit's list request, the
// minigame chooser, the fairy, the good deeds and the world quiz).
#pragma once

#include <optional>
#include <string>

// Closes the minigame chooser and opens the meet-the-fairy window 9104.
void NewFairy_OpenNewFairyWnd();
// The daily-liveness action of a tag (42 asks the list).
void DayKit_sendData(int tag);
// With no tag (or 10020) asks the good-deeds state.
void GoodDeed_sendData(std::optional<int> tag = std::nullopt);
// Opens the minigame chooser window 9007, or refills the open one.
void sanlogin_qql();
// Closes the minigame chooser window 9007 when it is open.
void sanlogin_del();
// The fairy entry's caption.
std::string NewFairy_GetMainInterfaceTitle();

namespace AnswerGuess {
// Joins the world quiz (_MSG_USERINFO USERINFO_JION_WORLD_EVENT, kind 4, choice 1, no busy
// indicator); the quiz window 4001 opens on the first quiz message after it.
void showAnswerGuessWnd();
}  // namespace AnswerGuess
