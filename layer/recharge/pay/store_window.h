// Module `itunesPayWindow` (class ItunesPayWindow): the store purchase window 7032 of the store
// builds. Its texts are looked up under an edition prefix chosen from the app name at each opening.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kStoreWndTag = 7032;

// The text-key prefix of the store edition ("strnycn0", "strnytw0", "strnytg0", "strny0"); "" for
// the builds that buy through their own purchase window ("_APPSTORE_HG", "_KAKAO").
std::string storeEditionPrefix(std::string_view appName);
// The player's gold as the window's top shows it: digits below 100000, then whole ten-thousands
// with "str0285", from 100000000 whole hundred-millions with "str0284".
std::string storeGoldText(int64_t gold);
// The whole gold of a package: price x numerator / denominator; none when the denominator is 0.
std::optional<int64_t> storePackageGold(double price, double numerator, double denominator);

class ItunesPayWindow : public Module {
public:
    void load() override;
    void showItunesWindow();
    std::shared_ptr<ZUWindow> initControl();
    void ControlOperating();
    NodePtr getTemplateNode(int i);
    // Rewrites the gold label from the hero's gold; nothing while the window is closed.
    void initHeroEmoney();
    void onClickPay(int i);
    void onClickBox(int i);
    void releaseControl();

    std::string countryStr;

private:
    // The edition's text of the number, when present (not empty, not the key itself).
    std::optional<std::string> text(int number) const;
    Screen m_screen{kStoreWndTag};
};
