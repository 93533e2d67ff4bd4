#include "layer/login/privacy.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"
#include "layer/login/settings_files.h"
#include "layer/login/settings_window.h"

void AccountController_sendOtherUserLookUnableCheckFlag(std::optional<int> flag) {
    if (!flag) return;
    if (CLIENT_VERSION() < kPrivacyVersion) {
        showMessage(L("str9236"));
        return;
    }
    Request(_MSG_USERINFO, USERINFO_UNABLE_CHECK).u8(static_cast<uint32_t>(*flag)).send(true);
}

void runPrivacyBox(ZUCheckBox& box) {
    const bool ticked = box.isSelect();
    box.setSelect(!ticked);
    AccountController_sendOtherUserLookUnableCheckFlag(ticked ? 0 : 1);
}

void setUserInfoUnableCheck() {
    auto* m = layerModule<AccountController>();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!m || !body) return;
    const uint8_t flag = static_cast<uint8_t>(body->readByte());
    if (body->isShort()) return;
    m->m_otherUserLookUnableCheck_flag = flag;
    auto panel = m->m_screen.at(kSoundPanelPath);
    if (auto box = find<ZUCheckBox>(panel, kPrivacyBoxTag))
        box->setSelect(flag == 0);
}

void AccountController_ShowOrHide(int tag) {
    auto* m = layerModule<AccountController>();
    if (!m) return;
    if (tag == kVisibilityFirstLoginTag && !m->m_showOrHide) m->m_showOrHide = true;
    if (tag == kVisibilityButtonTag) m->m_showOrHide = !m->m_showOrHide.value_or(false);

    MapLayer* map = MapLayer::getSingleton();
    if (!map) return;
    auto shown = getRealUIResourcePath(kPlayersShownImage);
    auto hidden = getRealUIResourcePath(kPlayersHiddenImage);
    if (!shown || !hidden) return;
    if (!m->m_nLastSetCount) m->loadShowPlayer();
    const int32_t count = m->m_nLastSetCount.value_or(kDefaultDisplayCount);
    if (!m->m_showOrHide) return;
    auto icon = uiFind<ZUImage>(kVisibilityIconPath);
    if (*m->m_showOrHide) {
        map->showPlayer(count);
        if (icon) icon->setImage(shown->getData());
    } else {
        map->showPlayer(0);
        if (icon) icon->setImage(hidden->getData());
    }
}
