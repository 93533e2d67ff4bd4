// The reward popup under the top bar's reward button (1010). Until it is built, showTopBtn is a
// stand-in (hud/pending.cpp, listed in layer/PENDING.md).
#pragma once

// The reward button's action: the reward hall, or up to client version 328 the popup 5914.
void showTopBtn();
