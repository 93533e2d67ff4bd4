/*
 * Keeps a single guide achievement, as kind, progress reached and progress needed, and paints it
 * into a window whose button leads on to the matching feature. AchieveGuide_RecvData has the
 * record read first and the window opened after it, because the painter works from the stored
 * numbers. SelectCase turns those numbers into texts and a target through the kKinds table, and
 * both the painter and the button's handler call it afresh instead of sharing a stored entry.
 * Closing the window sets the numbers back to zero, which matches no row of the table.
 */
#include "layer/honours/achieve_guide.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/daily/daily.h"
#include "layer/equipment/equipment.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/honours/achievement.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/partner/partner.h"
#include "layer/quest/quest.h"
#include "layer/skill/skill.h"
#include "layer/treasure/treasure.h"

#include <algorithm>
#include <string>
#include <tuple>

LAYER_MODULE(AchieveGuide);

namespace ag = achieveguide;

namespace {

constexpr const char* kTitleImage = "img/new00792.pn";
constexpr const char* kPanelImage = "img/new00067.pn";
constexpr const char* kGoToImage = "img/new00056.pn";
constexpr const char* kLockedKey = "str0069";
constexpr const char* kPrisonKey = "str20047";

AchieveGuide* module() { return AchieveGuide::get(); }

// The guide achievements: kind, step, name, requirement, gate and where the go-to leads.
struct Kind {
    uint32_t kind;
    // Counts from 1; the lower panel shows step - 1 as the steps already done.
    int step;
    const char* nameKey;
    const char* tipKey;
    uint32_t gate;
    // A plain function pointer keeps the table constexpr, so the lambdas in the rows must not
    // capture anything.
    void (*target)();
};
// Steps 1 to 11 run in the order of the kinds 200 to 210. A new row needs ACHIEVE_TYPE_MAX raised
// with it, since the step line uses that as its total.
constexpr Kind kKinds[] = {
    {ACHIEVEMENT_ADVANCE_SKILL, 1, "str20063", "str20072", UNLOCK_TYPE_MAGIC_LEVELUP, [] { SkillNode1_showMainInterfaceSkill(); }},
    {ACHIEVEMENT_EQUIP_STRENGTHEN, 2, "str6146", "str6146", UNLOCK_TYPE_EQUIP_STRENGTHEN,
     [] { Equipmentstrengthen_showEquipmentstrengthenWnd(); }},
    {ACHIEVEMENT_SEEK_FRIENDS, 3, "str20064", "str20064", UNLOCK_TYPE_FRIEND, [] { NewFriends_showNewFriendsWnd(); }},
    {ACHIEVEMENT_ACCUMULATE_EXP, 4, "str20065", "str20074", UNLOCK_TYPE_SKILL,
     [] { AutomaticGrinding_sendAutomaticGrindingInfo(); }},
    {ACHIEVEMENT_COMPARE_NOTES, 5, "str20071", "str0293", UNLOCK_TYPE_AREAN, [] { challengeView_sendData(); }},
    {ACHIEVEMENT_GOLD_MINING, 6, "str20066", "str20075", UNLOCK_TYPE_TYPE10, [] { cornucopia_ClickBtn(); }},
    {ACHIEVEMENT_RECRUIT, 7, "str20067", "str20067", UNLOCK_TYPE_RECRUITPARTNER, [] { BlowRecruit_showBlowRecruitWnd1(); }},
    {ACHIEVEMENT_ROUTINE_WORK, 8, "str0028", "str20161", UNLOCK_TYPE_TYPE8, [] { TaskForDay_sendEverydayTask(); }},
    {ACHIEVEMENT_A_GOOD, 9, "str20068", "str20068", UNLOCK_TYPE_TYPE2, [] { GoodDeed_sendData(); }},
    {ACHIEVEMENT_ETERNAL_AWAKENING, 10, "str20069", "str20069", UNLOCK_TYPE_TYPE4, [] { Hunter_showHunterWnd1(); }},
    {ACHIEVEMENT_GEM_SYNTHESIS, 11, "str20070", "str20070", UNLOCK_TYPE_TREASURE, [] { treasure::showTreasureWnd(); }},
};

// Null for a kind without a row, which includes the 0 left after the window closes.
const Kind* kindOf(uint32_t kind) {
    for (const Kind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

bool inPrison() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // The integer division drops the last two digits, so a whole block of a hundred map ids
    // counts: 1234 becomes 1200 before the comparison.
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}

// A label already standing is returned as it is, so repainting changes its text without stacking a
// second one; position and colour apply at creation alone.
std::shared_ptr<ZULabel> labelIn(ZUNode& parent, int tag, double x, double y, std::optional<ZUColor> colour) {
    if (auto label = find<ZULabel>(&parent, tag)) return label;
    return addLabel(parent, "", 15, x, y, colour, tag);
}

}  // namespace

AchieveGuide* AchieveGuide::get() { return layerModule<AchieveGuide>(); }

// Nothing to register: the records arrive through AchieveGuide_RecvData, called by the
// achievements' message handler.
void AchieveGuide::load() {}

// An empty idType tells the callers that the kind is unknown. For a known kind either idFunc or
// szMsg is set, not both, and the locked gate is reported ahead of the prison.
AchieveGuide::Entry AchieveGuide::SelectCase() const {
    Entry e;
    e.szReward = "10" + L("str0138");
    const Kind* k = kindOf(m_nCurAchieveType);
    if (!k) return e;
    e.idType = k->step;
    e.szName = L(k->nameKey);
    e.szTip = L(k->tipKey) + "*6(" + std::to_string(m_nCurAchieveIndex) + "/" + std::to_string(m_nMaxAchieveIndex) + ")";
    if (!luaIsUnlock(k->gate))
        e.szMsg = L(kLockedKey);
    else if (k->kind == ACHIEVEMENT_COMPARE_NOTES && inPrison())
        e.szMsg = L(kPrisonKey);
    else
        e.idFunc = k->target;
    return e;
}

bool AchieveGuide::ReadAchieveData(ZUDataTransStream& s) {
    const uint32_t kind = s.readInt();
    const uint32_t index = s.readInt();
    const uint32_t max = s.readInt();
    // The three values wait in locals until this check, so the record on show is not left half
    // replaced.
    if (s.isShort()) return false;  // a cut record changes nothing
    m_nCurAchieveType = kind;
    m_nMaxAchieveIndex = max;
    // Progress beyond the need is held at the need: 7 of 5 is shown as 5/5.
    m_nCurAchieveIndex = std::min(index, max);
    return true;
}

void AchieveGuide::OpenAchieveWnd() {
    m_screen.open<&AchieveGuide::CreateMainWnd, &AchieveGuide::onWndClose>(Screen::How::Push);
    UpdateWindow();
}

// Builds the fixed parts alone; UpdateWindow adds whatever depends on the record.
std::shared_ptr<ZUWindow> AchieveGuide::CreateMainWnd() {
    auto wnd = ZUWindow::window();
    wnd->setTag(ag::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    auto upper = newPanel(ag::kUpperTag, 450, 90, ZUDragNode::EnumFrameTypeLine);
    upper->setPosition(SX(15), SY(190));
    if (auto image = ZUImage::imageWithFile(RES(kPanelImage))) {
        image->setAnchorPoint(ANCHOR_LEFT_TOP);
        image->setPosition(0, SY(90));
        // Tags from 100 up stay clear of 1, 2, 3 and 10, which UpdateWindow looks up in this same
        // panel.
        upper->addChild(image, 0, 100);
    }
    // The heights 40 and 12 match those of the requirement and the reward in UpdateWindow; move
    // them together.
    for (const auto& [key, y, tag] : {std::tuple{"str0276", 40.0, 101}, std::tuple{"str0277", 12.0, 102}}) {
        auto caption = getItemTextNode(L(key), 0, F(15));
        caption->setPosition(SX(70), SY(y));
        upper->addChild(caption, 0, tag);
    }
    wnd->addChild(upper, 0, ag::kUpperTag);
    auto lower = newPanel(ag::kLowerTag, 450, 150, ZUDragNode::EnumFrameTypeLine);
    lower->setPosition(SX(15), SY(30));
    wnd->addChild(lower, 0, ag::kLowerTag);
    return wnd;
}

void AchieveGuide::UpdateWindow() {
    const Entry e = SelectCase();
    // An unknown kind leaves the panels as they were.
    if (!e.idType) return;
    if (NodePtr upper = m_screen.at(ag::kUpper)) {
        labelIn(*upper, ag::kNameTag, 70, 66, color_green)->setString(e.szName);
        // The requirement is a new node on each paint, so the former one has to go first or both
        // would show.
        upper->removeChildByTag(ag::kTipTag);
        auto tip = getItemTextNode(e.szTip, 0, F(15));
        tip->setPosition(SX(140), SY(40));
        upper->addChild(tip, 0, ag::kTipTag);
        labelIn(*upper, ag::kRewardTag, 140, 12, std::nullopt)->setString(e.szReward);
        // One button serves every record, because its handler looks up the current kind when
        // pressed.
        if (!find(upper, ag::kGoToTag)) {
            auto button = ZUButton::button(1);
            setTitleImageIfPresent(*button, kGoToImage);
            button->setContentSize({SX(80), SY(30)});
            button->setPosition(SX(450 - 85), SY(30));
            button->luaSetSelectorOnClicked(on<&AchieveGuide::onAutoFind>());
            upper->addChild(button, 1, ag::kGoToTag);
        }
    }
    if (NodePtr lower = m_screen.at(ag::kLower)) {
        lower->removeChildByTag(ag::kStepTag);
        // Step 4 means three are done and reads 3/11; the last step reads 10/11.
        const int done = std::max(*e.idType - 1, 0);
        auto step = getItemTextNode(L("str20062") + "*3" + std::to_string(done) + "/" + std::to_string(ACHIEVE_TYPE_MAX), 0, F(15));
        step->setAnchorPoint(ANCHOR_CENTER);
        step->setPosition(SX(225), SY(75));
        lower->addChild(step, 0, ag::kStepTag);
    }
}

void AchieveGuide::onAutoFind() {
    // Must come before the close, which runs onWndClose and zeroes the kind that SelectCase looks
    // up.
    const Entry e = SelectCase();
    m_screen.close();
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
    // An unknown kind has neither target nor text, so the press just closes the window.
    if (e.idFunc)
        e.idFunc();
    else if (e.szMsg)
        showMessage(*e.szMsg);
}

void AchieveGuide::onWndClose() {
    m_nCurAchieveType = 0;
    m_nCurAchieveIndex = 0;
    m_nMaxAchieveIndex = 0;
}

void AchieveGuide::SendAchieve() { Request(_MSG_ACHIEVE, ACHIEVEMENT_ACTION_GUID_INFO).send(); }

void AchieveGuide_RecvData(ZUDataTransStream* stream) {
    if (!stream) return;
    CLOSE_WAIT();
    AchieveGuide* m = module();
    if (m && m->ReadAchieveData(*stream)) m->OpenAchieveWnd();
}
