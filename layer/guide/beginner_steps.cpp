/*
 * Turns a guide type's number into the numbered steps the mask engine shows. Compile-time tables
 * hold one row per step, and a type row ties a number and a builder name to one of them. To build,
 * a type or builder lookup finds the row, the bars of the main screen are asked whether a step 1
 * must come first, and the table's rows are copied into the caller's list. Nothing is remembered
 * between builds, so a list shows the bars as they stood when it was built and has to be rebuilt
 * after a toggle.
 */
#include "layer/guide/beginner_steps.h"

#include "host/kit/guide_mask.h"
#include "layer/hud/hud.h"

namespace beginner_guide {

namespace {

constexpr int R = Right_Direction;
constexpr int L = Left_Direction;
constexpr int T = Top_Direction;
constexpr int B = Bottom_Direction;
constexpr bool M = true;  // on the main-interface mask

// A target given as child tags from the scene's UI node down. In these tables a path that begins
// with 5918, the main interface, goes with inMain true and other paths with false; keep the two in
// step, since the flag picks the mask that carries the hole.
constexpr StepRow at(int step, const char* path, int dir, bool inMain = false) {
    StepRow r;
    r.step = step;
    r.path = path;
    r.dir = dir;
    r.inMain = inMain;
    return r;
}

// A hole given as a fixed rectangle in design units of a 480 x 320 screen; the path keeps its
// default, which marks the step as not located by path. The engine centres it on wider screens: at
// 1136 x 640 and scale 2 the screen is 568 units wide, so x 435 becomes 435 + (568 - 480) / 2 =
// 479.
constexpr StepRow rect(int step, double x, double y, double w, double h, int dir, bool inMain = false) {
    StepRow r;
    r.step = step;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    r.dir = dir;
    r.inMain = inMain;
    return r;
}

// The close button at the right edge of most feature windows.
constexpr StepRow closeAt(int step) { return rect(step, 435, 275, 40, 40, R); }

constexpr StepRow kBottomBarStep = at(1, "5918-5931", R, M);  // the bottom bar's show toggle
constexpr StepRow kTopFoldStep = at(1, "5918-5932-1001", R, M);  // the top group's fold toggle

// Several types open on this button. The main mask takes one hole per origin, so while one of them
// shows its step 1 here, another one loaded later adds no hole of its own.
constexpr const char* kAssistant = "5918-5932-87";
constexpr StepRow kWorldActivityTab = rect(2, 330, 275, 80, 25, R);
constexpr const char* kNpcRowOne = "5501-200-6-6";
constexpr const char* kNpcRowTwo = "5501-200-6-5";
constexpr const char* kPracticeMenu = "5918-5933-1004";

// Four types share this table, so an edit here changes all of them.
constexpr StepRow kQuest[] = {at(1, "5918-5932-1007", T, M), at(2, kNpcRowTwo, R)};
constexpr StepRow kAutoInst[] = {at(1, "5918-5932-1007", T, M), at(2, "5917", R)};
constexpr StepRow kInst[] = {
    at(2, "5918-5934-1003", R, M), rect(3, 105, 97, 98, 112, R), rect(4, 42, 55, 132, 60, R),
    rect(5, 15, 183, 82, 82, T),   at(6, "2025-2025-30", R),     closeAt(7),
    rect(8, 436, 278, 26, 26, R),
};
constexpr StepRow kStrengthen[] = {at(2, "5918-5933-1", R, M), rect(3, 317, 29, 90, 32, R), closeAt(4)};
constexpr StepRow kTrain[] = {at(2, "5918-5933-1001", R, M), at(3, "2011-9999-5000", R),
                              at(4, "2011-9999-1009-1009-25", R), at(5, "2011-9999-1009-1009-5", R)};
constexpr StepRow kPractice[] = {at(2, kPracticeMenu, R, M), at(3, "5918-5933-5914-4", R, M),
                                 at(4, "8009-800901-1-1-1-1", R), closeAt(5)};
constexpr StepRow kMeditation[] = {at(2, "5918-5933-5", R, M)};
constexpr StepRow kBuyPower[] = {at(2, "5918-5936-1-9-1", L, M)};
constexpr StepRow kMoneySymbol[] = {at(2, "5918-5936-1-8-1", L, M)};
constexpr StepRow kSmallHelper[] = {at(1, kAssistant, R, M)};
constexpr StepRow kArena[] = {at(1, kAssistant, R, M),      kWorldActivityTab, at(3, "5201-1-3-401-1-2-2", R),
                              rect(4, 120, 40, 62, 62, R), at(5, "5920-1-1", R), closeAt(6)};
constexpr StepRow kMoreCopy[] = {at(1, kAssistant, R, M), kWorldActivityTab, at(3, "5201-1-3-401-1-7-7", R),
                                 at(4, "2036-100-5", R), at(5, "2037-1-0-0", R)};
// Step 6 is an empty hole at 1,1. It still holds its number: screens ask for steps by number, so
// dropping the row or closing the gap would make later requests show the wrong step.
constexpr StepRow kMagicBean[] = {
    at(2, "5918-5932-1002", R, M), at(3, "5913-2-79-79", R),   rect(4, 290, 50, 45, 75, R),
    at(5, "1011-5921-1", R),       rect(6, 1, 1, 0, 0, R),      at(7, "1011-10086-1", R),
    rect(8, 445, 290, 20, 20, R),
};
constexpr StepRow kCollectMoney[] = {at(2, "5918-5932-66", T, M)};
constexpr StepRow kWorldActivity[] = {at(1, kAssistant, R, M), kWorldActivityTab};
constexpr StepRow kRank[] = {at(1, "5918-5932-83", R, M)};
constexpr StepRow kHeroCopy[] = {at(2, "5918-5932-1003", R, M), at(3, "5913-2-68-68", R),
                                 rect(4, 20, 135, 82, 82, T)};
constexpr StepRow kHunt[] = {at(2, kPracticeMenu, R, M), at(3, "5918-5933-5914-15", R, M),
                             rect(4, 315, 20, 74, 30, R), at(5, "2013-1", B), at(6, "2013-23", R)};
constexpr StepRow kFlower[] = {at(2, "5918-5933-1001", R, M), at(3, "2011-9999-5001", R)};
constexpr StepRow kNormalWork[] = {at(2, "5918-5933-1005", R, M), at(3, "5918-5933-5914-11", R, M)};
// Step 1 lies far off the screen. Loading shows step 1 if there is one, else step 2, so this row
// keeps a fresh load from going straight to the NPC row of step 2.
constexpr StepRow kGetPartner[] = {rect(1, 10000, 0, 0, 0, R, M), at(2, kNpcRowOne, R), at(3, kNpcRowTwo, R),
                                   rect(4, 58, 33, 90, 32, R), closeAt(5)};
constexpr StepRow kFormation1[] = {at(2, kPracticeMenu, R, M), at(3, "5918-5933-5914-80", B, M),
                                   rect(4, 44, 75, 66, 60, B), closeAt(5)};

// The hole spans the formation area, and the hint adds a drag from 51,212 to 330,133. The hint is
// shifted and scaled like the hole: at 1136 x 640 and scale 2 the start becomes (51 + 44) * 2 =
// 190 and 212 * 2 = 424.
constexpr StepRow dragAcrossFormation() {
    StepRow r = rect(3, 0, 0, 480, 270, R);
    r.drag = DragHint{51, 212, 330, 133, 2, true};
    return r;
}
constexpr StepRow kFormation2[] = {at(2, "5918-5933-2", R, M), dragAcrossFormation(), closeAt(4)};
constexpr StepRow kFormation3[] = {at(2, "5918-5933-2", R, M), at(3, "5601-24", B), at(4, "7006-100-3-1-1", R),
                                   at(5, "7006-100-1", R), closeAt(6)};
constexpr StepRow kTalent[] = {at(2, kPracticeMenu, R, M), at(3, "5918-5933-5914-80", B, M),
                               rect(4, 106, 17, 66, 60, B), closeAt(5)};
constexpr StepRow kChangeJob[] = {rect(1, 10000, 0, 0, 0, R, M), at(2, kNpcRowOne, R), at(3, kNpcRowTwo, R),
                                  rect(4, 42, 57, 60, 26, R),     rect(5, 210, 32, 60, 26, R), at(6, "5903-2", R),
                                  closeAt(7)};
constexpr StepRow kElfGuard[] = {at(2, kPracticeMenu, R, M), at(3, "5918-5933-5914-76", B, M), at(4, "5904-0", R),
                                 closeAt(5)};
constexpr StepRow kHelpSystem[] = {at(2, "5918-5932-1002", R, M), at(3, "5913-2-85-85", R)};
constexpr StepRow kBuddhistScriptures[] = {at(1, kAssistant, R, M), kWorldActivityTab,
                                           at(3, "5201-1-3-401-1-4-4", R), at(4, "5702-3", R), at(5, "5701-5", R)};

using enum FirstStep;

// A row with BottomBar or TopFold needs a table that starts at step 2, because a step 1 in the
// table would overwrite the optional one. The reverse does not hold: magicBean, collectMoney,
// heroCopy and helpSystem start at 2 with None and never get a step 1.
constexpr TypeRow kTypes[] = {
    {GUIDE_TYPE_RECEIVE_QUEST, "startTask", None, kQuest},
    {GUIDE_TYPE_INST, "copyGuide", BottomBar, kInst},
    {GUIDE_TYPE_OVER_QUEST, "overTask", None, kQuest},
    {GUIDE_TYPE_RECEIVE_MAINQUEST, "startMainTask", None, kQuest},
    {GUIDE_TYPE_AUTOINST, "autoCopyGuide", None, kAutoInst},
    {GUIDE_TYPE_OVER_MAINQUEST, "overMainTask", None, kQuest},
    {GUIDE_TYPE_STRENGTHEN, "strengthen", BottomBar, kStrengthen},
    {GUIDE_TYPE_ATTR_TRAIN, "train", BottomBar, kTrain},
    {GUIDE_TYPE_BOOK, "practice", BottomBar, kPractice},
    {GUIDE_TYPE_SKILL, "meditation", BottomBar, kMeditation},
    {GUIDE_TYPE_BUY_PHYSICAL_POWER, "buyPower", TopFold, kBuyPower},
    {GUIDE_TYPE_MONEY_SYMBOL, "moneySymbol", TopFold, kMoneySymbol},
    {GUIDE_TYPE_HELPER, "smallHelper", None, kSmallHelper},
    {GUIDE_TYPE_AREAN, "arene", None, kArena},
    {GUIDE_TYPE_MORECOPY, "moreCopy", None, kMoreCopy},
    {GUIDE_TYPE_SEED, "magicBean", None, kMagicBean},
    {GUIDE_TYPE_COLLECTMONEY, "collectMoney", None, kCollectMoney},
    {GUIDE_TYPE_PVPBATTLE, "PVEBattle", None, kWorldActivity},
    {GUIDE_TYPE_WOLRD_BOSS, "worldBoss", None, kWorldActivity},
    {GUIDE_TYPE_RANK, "rank", None, kRank},
    {GUIDE_TYPE_HERO_COPY, "heroCopy", None, kHeroCopy},
    {GUIDE_TYPE_HUNT, "hunt", BottomBar, kHunt},
    {GUIDE_TYPE_FLOWER, "flower", BottomBar, kFlower},
    {GUIDE_TYPE_GUILD, "normalWork", BottomBar, kNormalWork},
    {GUIDE_TYPE_3V3, "threeVSThree", None, kWorldActivity},
    {GUIDE_TYPE_RECRUITPARTNER, "getPartner", None, kGetPartner},
    {GUIDE_TYPE_FORMAT_1, "formation1", BottomBar, kFormation1},
    {GUIDE_TYPE_FORMAT_2, "formation2", BottomBar, kFormation2},
    {GUIDE_TYPE_FORMAT_3, "formation3", BottomBar, kFormation3},
    {GUIDE_TYPE_TALENT, "talent", BottomBar, kTalent},
    {GUIDE_TYPE_CHANGEJOB, "changeJob", None, kChangeJob},
    {GUIDE_TYPE_ELFGUARD, "elfguard", BottomBar, kElfGuard},
    {GUIDE_TYPE_LIBRARY, "helpSystem", None, kHelpSystem},
    {GUIDE_TYPE_BUDDHIST_SCRIPTURES, "buddhistScriptures", None, kBuddhistScriptures},
};
// Adding or removing a type means changing this count too.
static_assert(std::size(kTypes) == 34);

GuideStep stepOf(const StepRow& row) {
    GuideStep s;
    s.strlist = row.path;
    s.rect = {{row.x, row.y}, {row.w, row.h}};
    s.dir = row.dir;
    s.inMainFlag = row.inMain;
    s.fromTo = row.drag;
    return s;
}

// The optional first step as the bars stand now; nothing when the type starts at step 2.
std::optional<GuideStep> firstStep(FirstStep kind) {
    const StepRow* row = nullptr;
    // The two tests are opposite on purpose of the targets: bottom-bar buttons need the bar shown,
    // while the top-fold types need the top group folded. Either way the step points at the toggle
    // that has to be pressed first.
    if (kind == BottomBar && getIsBottomButtonHide()) row = &kBottomBarStep;
    if (kind == TopFold && !getIsTopButtonHide()) row = &kTopFoldStep;
    if (!row) return std::nullopt;
    GuideStep s = stepOf(*row);
    // Set on this optional step alone; steps copied from the tables keep the default.
    s.notShowDialog = true;
    return s;
}

}  // namespace

std::span<const TypeRow> typeRows() { return kTypes; }

// The result points into the static table, so it stays valid and must not be freed; null means the
// number has no row.
const TypeRow* findType(int64_t type) {
    for (const TypeRow& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

// Names must match exactly, case included, and in the table's own spelling, such as "arene".
const TypeRow* findBuilder(const std::string& builder) {
    for (const TypeRow& row : kTypes)
        if (builder == row.builder) return &row;
    return nullptr;
}

// Writes by step number and never clears the list. With the bottom bar folded, strengthen gives 1,
// 2, 3, 4; with it shown, 2, 3, 4. Building again into the same list after unfolding would leave
// the old step 1 behind, so a rebuild must start from an empty list. Running overTask on a loaded
// seed list replaces step 2, adds step 1 and leaves 3 to 8 alone.
void buildSteps(const TypeRow& row, StepList& list) {
    if (auto first = firstStep(row.first)) list.steps[1] = std::move(*first);
    for (const StepRow& step : row.steps) list.steps[step.step] = stepOf(step);
}

// A number without a row leaves the list as it was, which lets such a type be loaded with no
// steps.
void buildSteps(int64_t type, StepList& list) {
    if (const TypeRow* row = findType(type)) buildSteps(*row, list);
}

}  // namespace beginner_guide
