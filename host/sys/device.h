// Device and build values the host hands the layer: the UI scale, screen and engine window sizes,
// fonts, platform, app name and the version number. Each reads the current host's settings at the
// call; without a host each gives the stand-in's defaults.
#pragma once

#include "host/kit/node.h"

#include <string>

// The x and y factors from the 480 x 320 design space to the device.
struct ZUScale {
    double x = 1, y = 1;
    bool operator==(const ZUScale&) const = default;
};

ZUScale gUIScale();
// A design font size as the device's font size: the size times the vertical UI scale.
double getFontSize(double designSize);
// The default font's size on the device (the host's gDefaultFontSize).
double gDefaultFontSize();
const std::string& getDefaultFontName();
// The device screen, in the host's screen units.
int getScreenWidth();
int getScreenHeight();
// The engine's window size (the director's), in points.
ZUSize getWinSize();
int getTargetPlatform();
// The distribution channel's platform-type text.
std::string getPlatFormType();
// The device's screen class (HostSettings deviceType); 0 for a device of no listed class.
enum ZUDeviceType {
    ZU_DEVICE_TYPE_1280x800 = 1,
    ZU_DEVICE_TYPE_1280x720 = 2,
    ZU_DEVICE_TYPE_960x540 = 3,
    ZU_DEVICE_TYPE_800x480 = 4,
};
int currentDeviceType();
// The display's content scale factor (device pixels per point) the engine reports; 1 until the
// host (or a test) sets another.
double getContentScaleFactor();
void setContentScaleFactor(double factor);
std::string getAppName();
// The host number from which the layer's client version is counted (loadAni - 175).
int loadAni();
