// Routing of the activity popup's buttons: operating events (keys 10000 and above, and 109,
// which stands for event 10029) and the unlock types of timed features go to their screen or
// request here; what the routing does not finish goes on to the dispatcher (onMainBtnClick).
#pragma once

#include <cstdint>

// The press handler of every button of the activity popup; the tag is the button's unlock type
// or event key.
void onActivityBtnClick(int64_t tag);
