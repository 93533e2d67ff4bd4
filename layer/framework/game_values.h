// Game-wide values and shortcuts (module `global000`): the client version and edition, the screen
// and design-space scaling, anchors, fonts, text and resource lookup, the window stack, the busy
// indicator and the platform numbers.
//
// Fixed values are constants. The values taken from the host are read once, when the module loads,
// and stay as they were then for the whole run; before it has loaded (or without a layer) the
// getters give a 480 x 320 device at scale 1 and CLIENT_VERSION 0.
//
// WIN_SIZE is defined twice: here as the design-space size for the UI scale, and by GlobalDefine as
// the device screen size. The module that loads later decides it for the whole run; the module
// list loads GlobalDefine after global000, so WIN_SIZE is the screen size. WIN_CENTER stays the
// centre of this module's value either way.
#pragma once

#include "host/kit/node.h"
#include "host/sys/device.h"

#include <memory>
#include <string>
#include <string_view>

class Layer;
class ZUDataTransStream;
class ZUWindowController;

// ---- version, edition and hook result

inline constexpr int Global1000_RetType = 618;  // what host-polled fight hooks answer by default
inline constexpr const char* APP_NAME = "IOS_SELF";  // this build's fixed name (the host has the running one)
inline constexpr int kClientVersionOffset = 175;     // CLIENT_VERSION is the host's loadAni minus this
inline constexpr int kClientTypeOfBuild = 0;         // CLIENT_TYPE of this build: simplified Chinese

// ---- anchors

inline constexpr ZUPoint ANCHOR_LEFT_TOP{0, 1};
inline constexpr ZUPoint ANCHOR_LEFT_BOTTOM{0, 0};
inline constexpr ZUPoint ANCHOR_CENTER{0.5, 0.5};
inline constexpr ZUPoint ANCHOR_RIGHT_TOP{1, 1};
inline constexpr ZUPoint ANCHOR_RIGHT_BOTTOM{1, 0};

// ---- platforms, the values TARGET_PLATFORM is compared with

inline constexpr int PLATFORM_UNKNOWN = 0;
inline constexpr int PLATFORM_IOS = 1;
inline constexpr int PLATFORM_ANDROID = 2;
inline constexpr int PLATFORM_WOPHONE = 3;
inline constexpr int PLATFORM_WIN32 = 4;
inline constexpr int PLATFORM_MARMALADE = 5;
inline constexpr int PLATFORM_LINUX = 6;
inline constexpr int PLATFORM_BADA = 7;
inline constexpr int PLATFORM_QNX = 8;

inline constexpr double kDefaultFontDesignSize = 13;  // DEFAULT_FONT_SIZE is F of this

// ---- values taken from the host at load

struct Globals {
    int clientVersion = 0;
    int clientType = kClientTypeOfBuild;
    ZUSize screenSize{480, 320};  // the engine's window size
    ZUPoint screenCenter{240, 160};
    ZUScale uiScale;              // design space to device, x and y
    ZUSize winSize{480, 320};     // this module's WIN_SIZE: the design space for the UI scale
    ZUPoint winCenter{240, 160};
    std::string defaultFontName;
    double defaultFontSize = kDefaultFontDesignSize;
    int targetPlatform = PLATFORM_UNKNOWN;
};

// The values of the running layer (defaults before global000 has loaded).
const Globals& globals();

inline int CLIENT_VERSION() { return globals().clientVersion; }
inline int CLIENT_TYPE() { return globals().clientType; }
inline ZUSize SCREEN_SIZE() { return globals().screenSize; }
inline ZUPoint SCREEN_CENTER() { return globals().screenCenter; }
inline ZUScale UI_SCALE() { return globals().uiScale; }
inline ZUPoint WIN_CENTER() { return globals().winCenter; }
inline const std::string& DEFAULT_FONT_NAME() { return globals().defaultFontName; }
inline double DEFAULT_FONT_SIZE() { return globals().defaultFontSize; }
inline int TARGET_PLATFORM() { return globals().targetPlatform; }
// The value of the later of global000 and GlobalDefine in the module list.
ZUSize WIN_SIZE();

// The design-space size for a UI scale: 480 x 320 at exactly 1.0, 720 x 480 at exactly 1.5,
// 960 x 640 for any other scale.
ZUSize designWinSize(double uiScaleX);

// ---- scaling by the UI scale taken at load (SX and SY of the look functions follow the scale
// of the moment instead)

inline double AUTO_X(double v) { return v * UI_SCALE().x; }
inline double AUTO_W(double v) { return v * UI_SCALE().x; }
inline double AUTO_Y(double v) { return v * UI_SCALE().y; }
inline double AUTO_H(double v) { return v * UI_SCALE().y; }
inline ZUPoint AUTO_POS(double x, double y) {
    const ZUScale s = UI_SCALE();
    return {x * s.x, y * s.y};
}
inline ZUSize AUTO_SIZE(double w, double h) {
    const ZUScale s = UI_SCALE();
    return {w * s.x, h * s.y};
}

// ---- one-line forwards to the host

// The device font size of a design size.
inline double F(double designSize) { return getFontSize(designSize); }
// The display text of a text key (any other text unchanged).
std::string L(std::string_view key);
// The full path of a resource; "" when it is missing (a resolved path is never empty). The host's
// own function; getImageData of base_Package gives the same as an optional. The text is the
// host's own, kept while the process runs.
const std::string& RES(std::string_view path);
// Sends a request (nothing without a stream or a sender).
void TRANS(const std::shared_ptr<ZUDataTransStream>& stream);
// The reply being handled, at its first field; null outside a handler.
ZUDataTransStream* RECV();
// The engine's plain message box; SHOW_TIP with an empty title.
void SHOW_MESSAGE(const std::string& text, const std::string& title);
void SHOW_TIP(const std::string& text);

// The running scene's navigation stack; each does nothing when no scene runs (or no controller).
void PUSH_CTRL(const std::shared_ptr<ZUWindowController>& ctrl);
void ADD_CTRL(const std::shared_ptr<ZUWindowController>& ctrl);
void REMOVE_CTRL(const std::shared_ptr<ZUWindowController>& ctrl);
void POP_TOP_CTRL();
void REMOVE_TOP_CTRL();
void REMOVE_CTRL_BY_TAG(int tag);

// The busy indicator. Each first prepares it (its init) until one preparation has succeeded.
void SHOW_WAIT();
void SHOW_TEXT_WAIT(const std::string& text);
void CLOSE_WAIT();

// A new effect animation of the host's factory; null when the pack has none.
std::shared_ptr<ZUAnimationNode> ANIMATION(int group, int id);

// ---- for GlobalDefine, the other definer of WIN_SIZE
namespace global000_detail {
// Sets WIN_SIZE in the layer's table of globals (slot "WIN_SIZE"): the last module to set it wins.
void defineWinSize(Layer& layer, ZUSize size);
// Drops what the getters keep of a layer that goes.
void forgetLayer(const Layer* layer);
}  // namespace global000_detail
