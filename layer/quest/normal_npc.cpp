// The NPC dialogs of the story characters (modules `NormalNpc_1010100` to `NormalNpc_1010500`,
// one a group of characters): the host calls NormalNpc_10k0j by name when the player talks to a
// character, and the function defines that character's dialog: its line, the quest manager's
// active quests, one option ("str1000", 0, 0, 0, 0), the end. The host then shows the dialog
// (window 5501) and handles the choice.
#include "host/game/quest_manager.h"
#include "host/host.h"
#include "layer/framework/game_values.h"
#include "layer/framework/module.h"

#include <span>
#include <string>

namespace {

struct NpcLine {
    const char* function;
    const char* line;
};

constexpr NpcLine kGroup1[] = {{"NormalNpc_10101", "str1001"}, {"NormalNpc_10102", "str1002"},
                               {"NormalNpc_10103", "str1003"}, {"NormalNpc_10104", "str1004"},
                               {"NormalNpc_10105", "str1005"}};
constexpr NpcLine kGroup2[] = {{"NormalNpc_10201", "str1008"}, {"NormalNpc_10202", "str1009"},
                               {"NormalNpc_10203", "str1010"}, {"NormalNpc_10204", "str1011"},
                               {"NormalNpc_10205", "str1012"}, {"NormalNpc_10206", "str1013"}};
constexpr NpcLine kGroup3[] = {{"NormalNpc_10301", "str1014"}, {"NormalNpc_10302", "str1015"},
                               {"NormalNpc_10303", "str1016"}};
constexpr NpcLine kGroup4[] = {{"NormalNpc_10401", "str1017"}, {"NormalNpc_10402", "str1018"},
                               {"NormalNpc_10403", "str1019"}, {"NormalNpc_10404", "str1020"},
                               {"NormalNpc_10405", "str1021"}};
constexpr NpcLine kGroup5[] = {{"NormalNpc_10501", "str1022"}, {"NormalNpc_10502", "str1023"},
                               {"NormalNpc_10503", "str1024"}, {"NormalNpc_10504", "str1025"},
                               {"NormalNpc_10505", "str1026"}, {"NormalNpc_10506", "str1027"},
                               {"NormalNpc_10507", "str1028"}};

// The dialog of one character, in the fixed order: the text, the quests, the option, the end.
void defineNpcDialog(const char* lineKey) {
    SysDialogText(L(lineKey));
    if (CActQuestMgr* quests = CActQuestMgr::getSingleton()) quests->ActiveQuestShow();
    SysDialogOption(L("str1000"), 0, 0, 0, 0);
    SysDialogEnd();
}

template <const auto& Group>
class NormalNpcGroup : public Module {
public:
    void load() override {
        Host* host = Host::current();
        if (!host) return;
        for (const NpcLine& npc : std::span(Group)) {
            const char* line = npc.line;
            host->registerEntry(npc.function, [line] { defineNpcDialog(line); });
        }
    }
};

using NormalNpc_1010100 = NormalNpcGroup<kGroup1>;
using NormalNpc_1010200 = NormalNpcGroup<kGroup2>;
using NormalNpc_1010300 = NormalNpcGroup<kGroup3>;
using NormalNpc_1010400 = NormalNpcGroup<kGroup4>;
using NormalNpc_1010500 = NormalNpcGroup<kGroup5>;

}  // namespace

LAYER_MODULE(NormalNpc_1010100);
LAYER_MODULE(NormalNpc_1010200);
LAYER_MODULE(NormalNpc_1010300);
LAYER_MODULE(NormalNpc_1010400);
LAYER_MODULE(NormalNpc_1010500);
