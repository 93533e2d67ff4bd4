// Titles, achievements, talents and rankings: what other subsystems call. Until these screens are
// built the bodies are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

// Asks the offline-training state; the reply opens the training panel.
void AutomaticGrinding_sendAutomaticGrindingInfo();
// Opens the rankings.
void RankInt_sendData();
// Removes the online-training panel (child 70001 of the scene's UI root) and forgets its times.
void closeOnlineLevWnd();

// ---- called by the main screen
// Marks the automatic-training button while training runs.
void AutomaticGrinding_Mark(const NodePtr& button);
