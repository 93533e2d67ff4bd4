/*
 * Registers entries that the host calls by name, and implements the functions behind them. Polls
 * pass their result through answer() into nID, while events act on the screen, the link parser or
 * neighbouring modules and leave nID alone. Missing host objects lead to a default answer or to no
 * action, so an entry can be called before a hero, map or scene exists.
 */
#include "layer/framework/host_answers.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/screen.h"

#include <array>
#include <cctype>
#include <string>

LAYER_MODULE(HostAnswers);

namespace {

// The map kinds on which Globalfunction_Change answers 1.
constexpr std::array<uint64_t, 13> kChangeMapKinds{
    MAPTYPE_NEWBIE_COPY,     MAPTYPE_REHEARSE_MAP,   MAPTYPE_BOSS_MAP,          MAPTYPE_TRIBE_BOSS_MAP,
    MAPTYPE_COPYMAP,         MAPTYPE_PVP_WAR_MAP,    MAPTYPE_SYN_CAMPAIGN_WAR,  MAPTYPE_YIQIDQFIELD_MAP,
    MAPTYPE_THROUGH_MAP,     MAPTYPE_FATTY_MAP,      MAPTYPE_DUEL,              MAPTYPE_CALLBOSS_MAP,
    MAPTYPE_TRIBE_BOSS_MS_MAP,
};

// Markers in the platform-type text, the first found deciding.
struct PlatformMarker {
    // Searched for as a substring, with case significant.
    const char* marker;
    int flag;
};
// The order matters: a text with both markers, such as "IMPORT_VORM_CMP_X", gets the company flag.
constexpr std::array<PlatformMarker, 2> kPlatformMarkers{{
    {"_CMP_", PLATFORM_FLAG_COMPANY},
    {"IMPORT_VORM", PLATFORM_FLAG_OFFICIAL},
}};

// A map-open notice of this type never gets the new-map tip after a battle.
constexpr int kMapOpenTypeWithoutTip = 3;

// Kept in lower case, as startsWithNoCase requires of its prefix.
constexpr std::array<std::string_view, 2> kOpenableSchemes{"http://", "https://"};

// Only the text is lowered, so a capital letter in the prefix could never match. The cast to
// unsigned char is needed because std::tolower is undefined for negative values other than EOF.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// An answer goes back to the host in LuaReCall's nID.
void answer(int value) {
    if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(value);
}

}  // namespace

// The names must match what the host calls, odd capitals included. Entries without answer() are
// events.
void HostAnswers::load() {
    Host* host = Host::current();
    host->registerEntry("GlobalFunction_IsShowAutoFightBtn", [] { answer(GlobalFunction_IsShowAutoFightBtn()); });
    host->registerEntry("Globalfunction_Change", [] { answer(Globalfunction_Change()); });
    host->registerEntry("Globalfunction_IsCreateNpcDlg", [] { answer(Globalfunction_IsCreateNpcDlg()); });
    host->registerEntry("GlobalFunction_onFindRoadEnd", [] { GlobalFunction_onFindRoadEnd(); });
    host->registerEntry("Globalfunction_ClickUrlParser", [] { Globalfunction_ClickUrlParser(); });
    host->registerEntry("luaBattleEndRecall", [] { luaBattleEndRecall(); });
    host->registerEntry("getPlatFormFlag", [] { answer(getPlatFormFlag()); });
}

int GlobalFunction_IsShowAutoFightBtn() {
    Hero* hero = Hero::getSingleton();
    return hero && hero->getLeval() >= kAutoFightButtonLevel ? 1 : 0;
}

int Globalfunction_Change() {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (!map) return kChangeElsewhere;
    // A map may carry several kinds at once; one listed kind is enough, whatever else is set.
    for (uint64_t kind : kChangeMapKinds)
        if (map->isKindOfMap(kind)) return kChangeOnListedMap;
    return kChangeElsewhere;
}

int Globalfunction_IsCreateNpcDlg() {
    ZUBaseScene* scene = getRunningScene();
    // Without a running scene there is no UI root to search, so the dialogue is allowed.
    if (!scene) return kNpcDlgAllowed;
    return scene->getUINode()->getChildByTag(kFunctionUnlockTipTag) ? kNpcDlgBlocked : kNpcDlgAllowed;
}

void GlobalFunction_onFindRoadEnd() {
    Hero* hero = Hero::getSingleton();
    if (!hero || hero->getLeval() > kTaskHintMaxLevel) return;
    // The hint is looked up at each call, and nothing happens when the path leads to no node.
    if (NodePtr hint = uiFind(kTaskHintPath)) hint->setIsVisible(true);  // the main screen's
}

bool isOpenableUrl(std::string_view link) {
    for (std::string_view scheme : kOpenableSchemes)
        if (startsWithNoCase(link, scheme) && link.size() > scheme.size()) return true;
    return false;
}

void Globalfunction_ClickUrlParser() {
    if (CLIENT_VERSION() < kClickUrlParserVersion) return;
    TextParser* parser = TextParser::getSingleton();
    if (!parser) return;
    // The same local text is checked and then opened, so the two steps cannot see different links.
    const std::string link = parser->getStrLink();
    if (!isOpenableUrl(link)) {
        hostTrace("link not opened: not a web address");
        return;
    }
    parser->openUrl(link);
}

void luaBattleEndRecall() {
    neighbours::call(neighbours::callShowAreaMap);
    // The fallbacks mean no map notice and no waiting unlock tip, which leaves the new-map tip
    // out.
    const std::optional<int> mapOpenType = neighbours::callOr(neighbours::getNewMapOpenType, std::optional<int>{});
    const bool unlockTipWaits = neighbours::callOr(neighbours::getIsShowNewFunAnimation, false);
    // The optional is tested for presence, not for a nonzero value: type 0 still shows the tip,
    // while type 3 or a waiting unlock tip suppresses it. The report below runs in either case.
    if (mapOpenType && *mapOpenType != kMapOpenTypeWithoutTip && !unlockTipWaits) neighbours::call(neighbours::show_NewMapOpenTip);
    neighbours::call(neighbours::AfterBattleReport);
}

int getPlatFormFlag() {
    const std::string type = getPlatFormType();
    for (const PlatformMarker& m : kPlatformMarkers)
        if (type.find(m.marker) != std::string::npos) return m.flag;
    // A text with neither marker, the empty one included, counts as a platform.
    return PLATFORM_FLAG_PLATFORM;
}
