// The arena opponent popup 7009 (module `ArenaSelectedController`).
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/arena/arena.h"
#include "layer/arena/arena_controller.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/window_parts.h"
#include "layer/player/player.h"

// Shows the window for one arena opponent, picked by index, from which that player can be looked
// up or challenged. The host entry reads the index from the call's nID, show opens the window and
// keeps the index in m_mark, and the labels and picture are filled in once the push-ended event
// arrives. That same step stores the player's id in m_curIdPlayer, and the buttons do nothing
// until it is set. Closing the window clears the id again.
LAYER_MODULE(ArenaSelectedController);

namespace {
constexpr TagPath kFrame{"3"}, kPicture{"3-4"}, kName{"3-5"}, kLevel{"3-6"};
constexpr TagPath kView{"1"}, kChallenge{"2"};
constexpr int kViewTag = 1, kChallengeTag = 2;
}  // namespace

void ArenaSelectedController::load() {
    if (Host* host = Host::current())
        host->registerEntry("showArenaSelectedWnd", [] {
            auto* m = layerModule<ArenaSelectedController>();
            LuaReCall* rc = LuaReCall::getSingleton();
            if (m && rc) m->show(static_cast<int>(rc->getnID()));
        });
}

std::shared_ptr<ZUWindow> ArenaSelectedController::initControl() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kSelectedWndTag);
    if (!wnd) return nullptr;
    // An empty resource path leaves the window without an image title instead of failing the whole
    // window.
    if (const std::string title = RES("img/titile56.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto frame = at<ZUDragNode>(wnd.get(), kFrame)) {
        frame->setFrameType(ZUDragNode::EnumFrameTypeRound);
        frame->setFrameVisibled(false);
    }
    return wnd;
}

// A failed open binds nothing and leaves the earlier index in place. The index has to be stored
// before the push-ended event, because onEvent looks the player up with it.
void ArenaSelectedController::show(int index) {
    if (!m_screen.open<&ArenaSelectedController::initControl, &ArenaSelectedController::onClose>()) return;
    m_screen.bindEvent<&ArenaSelectedController::onEvent>();
    m_screen.bind<&ArenaSelectedController::onPress>(kView);
    m_screen.bind<&ArenaSelectedController::onPress>(kChallenge);
    m_mark = index;
}

void ArenaSelectedController::onEvent(int, int event) {
    if (event != LuaControllerEventPushEnded) return;
    auto wnd = m_screen.window();
    if (!wnd) return;
    wnd->setAutoCloseOnTouchSpace(true);
    const ArenaController* arena = layerModule<ArenaController>();
    const stArenaPlayer* p = arena ? arena->getArenaPlayer(m_mark) : nullptr;
    // With no player for the index the controls stay as they were and no id is stored, so both
    // buttons stay inert.
    if (!p) return;
    auto frame = m_screen.at(kFrame);
    auto picture = m_screen.at<ZUImage>(kPicture);
    auto name = m_screen.at<ZULabel>(kName);
    auto level = m_screen.at<ZULabel>(kLevel);
    if (!frame || !picture || !name || !level) return;
    name->setString(p->szName);
    // Level 30 at rank 5 gives the text of str0013, then "30 5", then the text of str5034.
    level->setString(L("str0013") + std::to_string(p->usLevel) + " " + std::to_string(p->nRank) + L("str5034"));
    if (const std::string path = RES("img/" + std::to_string(p->nPhoto) + ".png"); !path.empty()) picture->setImage(path);
    // Stored last, so a press can only act on a player whose data has been put on show.
    m_curIdPlayer = p->idPlayer;
}

void ArenaSelectedController::onClose() { m_curIdPlayer.reset(); }

void ArenaSelectedController::onPress(int tag) {
    if (!m_curIdPlayer) return;
    const uint32_t id = *m_curIdPlayer;
    ZUActivityIndicator::show();
    if (tag == kViewTag) {
        luaLookPlayerInfo(id, "");
    } else if (tag == kChallengeTag) {
        Request(_MSG_ARENA, ARENASCRITP_BEGIN_FIGHT).u32(id).send();
        // The window on top of its tag: it stands as often as it is opened, and the Screen follows
        // only the newest.
        removeWindowCtrlByTag(kSelectedWndTag);
    }
}
