// The sky-reaching tower (module `TongTianTa`): the server opens window 2035 (the host's layout
// 2035) with an _MSG_INSTANCE message of the 8-bit action 24 and the tower record
//   u8 element, u8 layer, u8 rune-bag room, u32 instance, u32 monster picture,
//   str element name, str monster name.
// The handler stands beside the instance screen's own; it reads the first byte only.
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/global000.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/stage/through.h"

namespace {

constexpr uint32_t ACTION_OPEN_BABEL = 24;
constexpr int kBabelLayout = 2035;

class TongTianTa : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand([] {
                if (auto* m = layerModule<TongTianTa>()) m->recTongTianTa();
            }, _MSG_INSTANCE, 0, nullptr);
    }

    void recTongTianTa() {
        ZUActivityIndicator::close();
        ZUDataTransStream* s = RECV();
        if (!s || s->readByte() != ACTION_OPEN_BABEL || s->isShort()) return;
        BABLEINFO info;
        info.ucElement = s->readByte();
        info.ucLayer = s->readByte();
        info.ucPacksack = s->readByte();
        info.idTemplate = s->readInt();
        info.MonsterFace = s->readInt();
        if (s->isShort()) return;
        s->readText(info.szBableName);
        s->readText(info.szMonsterName);
        showWindow(info);
    }

    void showWindow(const BABLEINFO& info) {
        auto wnd = ZUFunction::getUiById(kBabelLayout);
        if (!wnd) return;
        if (const std::string t = RES("img/titile--.png"); !t.empty()) wnd->setTitleWithImage(t);
        wnd->luaSetSelectorOnClose([] {
            if (auto* m = layerModule<TongTianTa>()) m->m_BABLEINFO = BABLEINFO{};
        });
        wnd->setBackgroundColor(colorWindowRedBG());
        auto ctrl = ZUWindowController::controllerWithWindow(wnd);
        ZUNavigationController* nav = getCurentSceneNavigationController();
        if (!ctrl || !nav) return;
        m_BABLEINFO = info;
        ctrl->luaSetSelectorOnEvent([](int, int) {});
        nav->pushWindowController(ctrl, NavigateStyleBottomToTop);
    }

    BABLEINFO m_BABLEINFO;
};
LAYER_MODULE(TongTianTa);

}  // namespace

const BABLEINFO* TongTianTa_shownRecord() {
    auto* m = layerModule<TongTianTa>();
    return m ? &m->m_BABLEINFO : nullptr;
}
