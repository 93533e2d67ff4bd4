// The daily-quest opener (module `TaskForDay`): every way into the daily window 4409 asks the
// server for the daily quest, _MSG_ACTQUEST ACTQUEST_SEND_EVERYDAY_QUEST_INFO with no fields and
// the busy indicator; the quest hub's reply 45 or 46 opens the window.
#include "layer/quest/quest.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/module.h"

namespace {
class TaskForDay : public Module {
public:
    void load() override {}
};
}  // namespace

LAYER_MODULE(TaskForDay);

void TaskForDay_sendEverydayTask() { Request(_MSG_ACTQUEST, ACTQUEST_SEND_EVERYDAY_QUEST_INFO).send(); }
