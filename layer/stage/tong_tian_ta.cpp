// The sky-reaching tower (module `TongTianTa`): the server opens window 2035 (the host's layout
// 2035) with an _MSG_INSTANCE message of the 8-bit action 24 and the tower record
//   u8 element, u8 layer, u8 rune-bag room, u32 instance, u32 monster picture,
//   str element name, str monster name.
// The handler stands beside the instance screen's own; it reads the first byte only. The window
// rises from the bottom; its tag is shared with other windows.
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/stage/through.h"

namespace {

constexpr uint32_t ACTION_OPEN_BABEL = 24;
constexpr int kBabelLayout = 2035;

class TongTianTa : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand(on<&TongTianTa::recTongTianTa>(), _MSG_INSTANCE, 0, nullptr);
    }

    void recTongTianTa() {
        ZUActivityIndicator::close();
        ZUDataTransStream* s = RECV();
        if (!s) return;
        const uint32_t sub = readSubAction(*s, ACTION_OPEN_BABEL);
        if (s->isShort()) return;
        if (sub != ACTION_OPEN_BABEL) {
            subActionNotHandled();  // the instance replies of the dungeons
            return;
        }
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

    static std::shared_ptr<ZUWindow> babelWindow() {
        auto wnd = ZUFunction::getUiById(kBabelLayout);
        if (!wnd) return nullptr;
        if (const std::string t = RES("img/titile--.png"); !t.empty()) wnd->setTitleWithImage(t);
        wnd->setBackgroundColor(colorWindowRedBG());
        return wnd;
    }

    void showWindow(const BABLEINFO& info) {
        // Every record opens the window, also over one standing: the newest is the one kept.
        m_screen.forget();
        if (!m_screen.open<&TongTianTa::babelWindow, &TongTianTa::onClose>(Screen::How::BottomToTop)) return;
        m_BABLEINFO = info;
    }

    void onClose() { m_BABLEINFO = BABLEINFO{}; }

    BABLEINFO m_BABLEINFO;
    Screen m_screen{kBabelLayout, Screen::Guard::Own};
};
LAYER_MODULE(TongTianTa);

}  // namespace

const BABLEINFO* TongTianTa_shownRecord() {
    auto* m = layerModule<TongTianTa>();
    return m ? &m->m_BABLEINFO : nullptr;
}
