/*
 * Gathers the global values once, when the module loads into a layer, and hands them out through
 * globals(), with defaults while no module is there. The window size is also published as a
 * function slot of the layer and cached, so WIN_SIZE can answer without the module. The remaining
 * functions are short forwards to the host; those that need a singleton or the navigation
 * controller do nothing, or give null, when it is absent.
 */
#include "layer/framework/game_values.h"

#include "host/host.h"
#include "host/kit/animation.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"
#include "host/sys/text.h"
#include "layer/framework/layer_cache.h"
#include "layer/framework/screen.h"

namespace {

inline constexpr const char* kWinSizeSlot = "WIN_SIZE";

class Global000 : public Module {
public:
    // Drops the size cached for this layer, so that the cache does not outlast the module that
    // defined it.
    ~Global000() override { global000_detail::forgetLayer(m_layer); }
    void load() override;

    const Globals& values() const { return m_values; }
    // The busy indicator's preparation: tried until it has once succeeded.
    void prepareIndicator() {
        if (!m_indicatorReady) m_indicatorReady = ZUActivityIndicator::init();
    }

private:
    const Layer* m_layer = nullptr;
    Globals m_values;
    bool m_indicatorReady = false;
};

LayerCache<ZUSize> g_winSize;
const Globals kBeforeLoad;

Global000* module() { return layerModule<Global000>(); }

ZUPoint centreOf(ZUSize s) { return {s.width / 2, s.height / 2}; }

ZUNavigationController* navigation() {
    ZUBaseScene* scene = ZUBaseScene::getRunningScene();
    return scene ? scene->getNavigationController() : nullptr;
}

void Global000::load() {
    Layer* layer = Layer::current();
    // Kept for the destructor, which must forget this layer and not whichever one is current by
    // then.
    m_layer = layer;
    Globals& v = m_values;
    v.clientVersion = loadAni() - kClientVersionOffset;
    v.clientType = kClientTypeOfBuild;
    // Order matters from here: each centre is computed from the size set before it, and winSize
    // needs uiScale.
    v.screenSize = getWinSize();
    v.screenCenter = centreOf(v.screenSize);
    v.uiScale = gUIScale();
    v.winSize = designWinSize(v.uiScale.x);
    v.winCenter = centreOf(v.winSize);
    v.defaultFontName = getDefaultFontName();
    v.defaultFontSize = F(kDefaultFontDesignSize);
    v.targetPlatform = getTargetPlatform();
    global000_detail::defineWinSize(*layer, v.winSize);
}

}  // namespace

LAYER_MODULE_NAMED(Global000, "global000");

const Globals& globals() {
    const Global000* m = module();
    return m ? m->values() : kBeforeLoad;
}

ZUSize designWinSize(double uiScaleX) {
    // The scale is compared exactly: 1.5 gives 720 x 480, while 2, or a value such as 1.25, falls
    // through to 960 x 640.
    if (uiScaleX == 1.0) return {480, 320};
    if (uiScaleX == 1.5) return {720, 480};
    return {960, 640};
}

ZUSize WIN_SIZE() {
    // Looks in the cache first, then in the current layer's slot, and last takes the default. The
    // default is not cached, so a call made too early does not hide the size defined later.
    if (const ZUSize* cached = g_winSize.find()) return *cached;
    Layer* layer = Layer::current();
    if (!layer) return kBeforeLoad.winSize;
    auto slot = layer->function<ZUSize()>(kWinSizeSlot);
    if (!slot) return kBeforeLoad.winSize;
    const ZUSize size = slot();
    g_winSize.set(layer, size);
    return size;
}

namespace global000_detail {

void defineWinSize(Layer& layer, ZUSize size) {
    layer.setFunction<ZUSize()>(kWinSizeSlot, [size] { return size; });
    // Also replaces a size cached earlier, so a new definition takes effect at once.
    g_winSize.set(&layer, size);
}

void forgetLayer(const Layer* layer) { g_winSize.forget(layer); }

}  // namespace global000_detail

// ---- forwards

std::string L(std::string_view key) { return _LTParser(key); }

void TRANS(const std::shared_ptr<ZUDataTransStream>& stream) {
    ZUDataTransThread* sender = ZUDataTransThread::getSingleton();
    if (stream && sender) sender->transData(stream);
}

ZUDataTransStream* RECV() {
    ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
    return centre ? centre->getDataTransStream() : nullptr;
}

void SHOW_MESSAGE(const std::string& text, const std::string& title) { showMessageBox(text, title); }
void SHOW_TIP(const std::string& text) { showMessageBox(text, ""); }

void PUSH_CTRL(const std::shared_ptr<ZUWindowController>& ctrl) { Screen::place(ctrl, Screen::How::Push); }
void ADD_CTRL(const std::shared_ptr<ZUWindowController>& ctrl) { Screen::place(ctrl, Screen::How::Add); }
void REMOVE_CTRL(const std::shared_ptr<ZUWindowController>& ctrl) {
    // The controller is looked up at each call, since it belongs to the scene running at that
    // moment; with no scene the call is dropped.
    if (auto* nav = navigation(); nav && ctrl) nav->removeWindowCtrl(ctrl);
}
void POP_TOP_CTRL() {
    if (auto* nav = navigation()) nav->popWindowController();
}
void REMOVE_TOP_CTRL() {
    if (auto* nav = navigation())
        if (auto top = nav->topWindowController()) nav->removeWindowCtrl(top);
}
void REMOVE_CTRL_BY_TAG(int tag) {
    if (auto* nav = navigation()) nav->removeWindowControllerByTag(tag);
}

namespace {
void prepareIndicator() {
    // The module remembers a successful init and skips it from then on; without the module init
    // runs at every call.
    if (Global000* m = module()) m->prepareIndicator();
    else ZUActivityIndicator::init();
}
}  // namespace

void SHOW_WAIT() {
    prepareIndicator();
    ZUActivityIndicator::show();
}
void SHOW_TEXT_WAIT(const std::string& text) {
    prepareIndicator();
    ZUActivityIndicator::showWithText(text);
}
void CLOSE_WAIT() {
    // Closing prepares the indicator too, so it may come before any show.
    prepareIndicator();
    ZUActivityIndicator::close();
}

std::shared_ptr<ZUAnimationNode> ANIMATION(int group, int id) {
    ZUAnimationFactory* factory = ZUAnimationFactory::getSingleton();
    // Null without a factory, so callers must test the result.
    return factory ? factory->generateAnimationFormPlist(group, id) : nullptr;
}
