// Guild: what other subsystems call (the guild window, the activities, the guild button's light,
// morale training and the guild's digit drawing). What the guild's own windows share among
// themselves is in society.h.
#pragma once

#include "host/kit/node.h"

#include <optional>
#include <string>

// Opens the guild window 8012 unless it is open: for a player without a guild the other guilds
// and the creation page, for a member his guild's main page, the activities and the other guilds.
void open_SocietyScreen();
// The host's entry: opens the guild window and, for a guild member, asks the guild skills.
void SocietyControllScreen_Open();

// ---- called by the workshop's star page and the daily window's liveness page
// Asks the guild activities (the guild hub's reply then closes the top window and opens the guild
// activity window 4421).
void SocietyMainLayer_activityButtonAction();
// Joins the abyss treasure (take part in campaign 3), then closes the top window.
void clickto_onClickActivityBtnTwo();
// Redraws the information panel of the guild main page (the host's entry).
void societyMain_refreshInfo();

// ---- called by the main screen
// True from a guild activity's begin to its end: the guild button is lit.
bool getBrightFlagForTribe();

// ---- called by the grow-stronger window and the guild skills page
// Without a tag (or with one that is no training mode): closes the top window and asks the
// army-training state (_MSG_TRIBE MSG_SOCIATY_MORALE_TRAIN, busy indicator); the reply opens the
// training window 4413. With 10005, 10006 or 10007 it trains in that mode. While no training is
// left it only shows "str0462".
void ArmyTraining_sendData(std::optional<int> tag = std::nullopt);

// ---- the guild's digit drawing, used by the challenge panel
// A node showing the whole number in digits cut from the strip: digit d is the cell at x = d x
// `x`, `width` by `height`, the digits one cell width apart from left to right; null for an absent
// or negative number or a strip that does not resolve.
NodePtr getIamgeNum(std::optional<double> number, const std::string& imagePath, double x, double width, double height);

// Joins the guild's abyss-treasure campaign (_MSG_TRIBE 35 with campaign kind 3, busy indicator)
// and pops the top window.
void clickto_onClickActivityBtnTwo();
