/*
 * Answers questions about the device and the build from one settings lookup, which falls back to
 * constant defaults when there is no current host. The content scale factor is the exception: it
 * is a global here, so it is shared by all hosts and keeps its value when the host changes.
 */
#include "host/sys/device.h"

#include "host/host.h"

namespace {
const HostSettings kDefaults;  // without a host

const HostSettings& settings() {
    Host* host = Host::current();
    return host ? host->settings() : kDefaults;
}
}  // namespace

ZUScale gUIScale() {
    const HostSettings& s = settings();
    return {s.uiScaleX, s.uiScaleY};
}
double getFontSize(double designSize) { return designSize * settings().uiScaleY; }
double gDefaultFontSize() { return getFontSize(settings().fontSize); }
const std::string& getDefaultFontName() { return settings().fontName; }
int getScreenWidth() { return settings().screenWidth; }
int getScreenHeight() { return settings().screenHeight; }
ZUSize getWinSize() {
    const HostSettings& s = settings();
    return {static_cast<double>(s.winWidth), static_cast<double>(s.winHeight)};
}
int getTargetPlatform() { return settings().targetPlatform; }
std::string getPlatFormType() { return settings().platformType; }
int currentDeviceType() { return settings().deviceType; }
namespace {
double g_contentScaleFactor = 1;
}  // namespace
double getContentScaleFactor() { return g_contentScaleFactor; }
// Zero, a negative factor and NaN all fail the comparison and become 1, so the getter never
// returns a factor that is not positive.
void setContentScaleFactor(double factor) { g_contentScaleFactor = factor > 0 ? factor : 1; }
std::string getAppName() { return settings().appName; }
int loadAni() { return settings().loadAni; }
