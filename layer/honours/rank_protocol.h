// Who asked the last _MSG_RANK request of a sub-action. Replies 1 and 4 come in two layouts, one
// for the rankings windows and one for the weekly list, and nothing in a reply tells them apart:
// each of the two modules reads such a reply only when it sent the last request of that
// sub-action. Before any request of it the rankings read it.
#pragma once

#include <cstdint>

enum class RankAsker : int64_t { Rankings = 1, Weekly = 2 };

// Remembers the asker of a request of the sub-action (for the running layer).
void noteRankAsker(uint32_t subAction, RankAsker asker);
// Whether a reply of the sub-action is for the asker.
bool rankReplyIsFor(uint32_t subAction, RankAsker asker);
