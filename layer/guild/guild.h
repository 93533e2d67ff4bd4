// Guild: what other subsystems call. Until the guild screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <optional>
#include <string>

// Opens the guild window 8012 unless it is open.
void open_SocietyScreen();

// ---- called by the workshop's star page and the daily window's liveness page
// Asks the guild activities (the guild hub's reply then closes the top window and opens the guild
// activity window 4421).
void SocietyMainLayer_activityButtonAction();

// ---- called by the main screen
// True when the guild button should be lit.
bool getBrightFlagForTribe();

// ---- called by the grow-stronger window
// Asks the army-training state (_MSG_TRIBE MSG_SOCIATY_MORALE_TRAIN, busy indicator) after
// closing the top window; the guild's reply opens the training window 4413.
void ArmyTraining_sendData();

// ---- the guild's digit drawing, used by the challenge panel
// A node showing the whole number in digits cut from the strip: digit d is the cell at x = d x
// `x`, `width` by `height`, the digits one cell width apart from left to right; null for an absent
// or negative number or a strip that does not resolve.
NodePtr getIamgeNum(std::optional<double> number, const std::string& imagePath, double x, double width, double height);

// Joins the guild's abyss-treasure campaign (_MSG_TRIBE 35 with campaign kind 3, busy indicator)
// and pops the top window.
void clickto_onClickActivityBtnTwo();
