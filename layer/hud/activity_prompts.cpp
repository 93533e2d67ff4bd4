#include "layer/hud/activity_prompts.h"

#include "host/game/lookface.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/escort/escort.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <climits>
#include <string>

LAYER_MODULE(ActivitiesPrompted);

namespace {

constexpr int kAssistantWindowTag = 5201;
constexpr int kEscortWindowTag = 9110;
constexpr int kWorldEventWindowTag = 50052;
constexpr int kDrillGroundWindows[] = {50051, 50050};  // the field window first

// The circling animation on the assistant window while activities of a kind run.
struct KindAnimation {
    int tag;
    ZUPoint position;
};
constexpr KindAnimation kWorldAnimation{1008, {368, 284}};
constexpr KindAnimation kGuildAnimation{1009, {280, 284}};
constexpr int kRingAnimationGroup = 1109;
constexpr int kRingAnimationIndex = 1149;

ActivitiesPrompted* running() { return layerModule<ActivitiesPrompted>(); }

// The ring of an open activity's entry in the assistant window: page byType + 1, list 401.
// The assistant window is the event subsystem's: its nodes are found by their paths. An activity
// number past int stands for no entry.
TagPath assistantEntryPath(const ActivitiesPrompted::Activity& a) {
    const int number = a.nData <= INT_MAX ? static_cast<int>(a.nData) : -1;
    return TagPath{kAssistantWindowTag, 1, a.byType + 1, 401, 1, number, 1000};
}

// Adds the kind's animation to the assistant window unless it has one; false when the scene, the
// window or the animation is missing.
bool addKindAnimation(const KindAnimation& kind) {
    ZUBaseScene* scene = getCurentScene();
    if (!scene) return false;
    NodePtr window = getCurNode_(scene->getUINodePtr(), kAssistantWindowTag);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto animation = parser ? parser->getAnimationByIndex(kRingAnimationGroup, kRingAnimationIndex) : nullptr;
    if (!window || !animation) return false;
    if (window->getChildByTag(kind.tag)) return true;
    animation->setAnchorPoint(ANCHOR_CENTER);
    animation->setPosition(kind.position);
    window->addChild(animation, 0, kind.tag);
    return true;
}

// A window of another module stands.
bool windowOpen(int tag) { return uiFind(TagPath{tag}) != nullptr; }

}  // namespace

void ActivitiesPrompted::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&ActivitiesPrompted::recvShowActivityData>(), LuaData_USERINFO_SHOW_ACTIVITY);
}

void ActivitiesPrompted::recvShowActivityData() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    Activity a;
    a.nData = body->readInt();
    a.byType = static_cast<uint8_t>(body->readByte());
    a.byflag = static_cast<uint8_t>(body->readByte());
    // A cut announcement names no activity for sure: it changes nothing.
    if (body->isShort()) return;

    if (a.byflag == 1) {
        m_ActivityList.push_back(a);
        m_yanwu_close_mark = true;
    } else {
        std::erase_if(m_ActivityList, [&](const Activity& listed) { return listed.nData == a.nData; });
        if (a.nData == kActivityProvisionsEscort) {
            if (windowOpen(kEscortWindowTag) && CLIENT_VERSION() >= 328) VanFood_CloseEscortWnd();
        } else if (a.nData == kActivityDrillGround) {
            m_yanwu_close_mark = false;
            // The drill ground's windows, which this module does not own.
            for (int tag : kDrillGroundWindows)
                if (auto ctrl = getCurentSceneWindowController(tag)) removeWindowCtrl(ctrl);
        }
    }
    if (windowOpen(kWorldEventWindowTag)) {
        set_stAllWorldEvent_nil();
        PopularActivities_sendOpenWorldEvent();
    }
    ringRoutine();
    showUnlockMainBtn();
}

void ActivitiesPrompted::ringRoutine() {
    const bool any = !m_ActivityList.empty();
    setLightEfficiency(UNLOCK_TYPE_TYPE12, any);
    setLightEfficiency(UNLOCK_TYPE_WOLRD_BOSS, any);

    m_bWorldAtvtFlag = false;
    m_bPartyAtvtFlag = false;
    for (const Activity& a : m_ActivityList) {
        if (a.byType == kGuildActivity) m_bPartyAtvtFlag = true;
        if (a.byType == kWorldActivity) m_bWorldAtvtFlag = true;
        if (auto ring = uiFind<BtnMainInterface>(assistantEntryPath(a)))
            ring->setApertureVisible(true);
    }
    if (m_bWorldAtvtFlag && !addKindAnimation(kWorldAnimation)) return;
    if (m_bPartyAtvtFlag) addKindAnimation(kGuildAnimation);
}

// ---- globals

int getIsActivityVisible() {
    const ActivitiesPrompted* m = running();
    if (!m) return NONE_ACTIVITY;
    if (m->m_bWorldAtvtFlag && m->m_bPartyAtvtFlag) return ALL_ACTIVITY;
    if (m->m_bWorldAtvtFlag) return WORLD_ACTIVITY;
    if (m->m_bPartyAtvtFlag) return PARTY_ACTIVITY;
    return NONE_ACTIVITY;
}

bool IsActivityVisible(int64_t number) {
    const ActivitiesPrompted* m = running();
    if (!m) return false;
    return std::any_of(m->m_ActivityList.begin(), m->m_ActivityList.end(),
                       [&](const ActivitiesPrompted::Activity& a) { return a.nData == number; });
}

void activityVisibleAnimation() {
    if (ActivitiesPrompted* m = running()) m->ringRoutine();
    Noviceguidelines();
}

void Noviceguidelines() {
    // The assistant's guides in the order they are looked for; only the first startable starts.
    constexpr int64_t kRestarted[] = {GUIDE_TYPE_AREAN, GUIDE_TYPE_WOLRD_BOSS, GUIDE_TYPE_MORECOPY,
                                      GUIDE_TYPE_PVPBATTLE, GUIDE_TYPE_3V3, GUIDE_TYPE_BUDDHIST_SCRIPTURES};
    if (isGuideCanStart(GUIDE_TYPE_HELPER)) {
        showGuideStep(GUIDE_TYPE_HELPER, -1);
        return;
    }
    for (int64_t type : kRestarted) {
        if (!isGuideCanStart(type)) continue;
        setGuideRestartFlag(type, true);
        showGuideStep(type, 2, 2);
        return;
    }
}

void freeActivitiesPromptedData() {
    ActivitiesPrompted* m = running();
    if (!m) return;
    m->m_ActivityList.clear();
    m->m_bWorldAtvtFlag = false;
    m->m_bPartyAtvtFlag = false;
}

bool Activities_Ppted_mark() {
    const ActivitiesPrompted* m = running();
    return m ? m->m_yanwu_close_mark : true;
}
