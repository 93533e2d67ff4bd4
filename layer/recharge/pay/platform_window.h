// Module `PlatformPrepaid`: the platform recharge window 7033 (host layout 7033 and its node
// package), selling the channel's gold through the host's payment object.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <memory>
#include <string>

inline constexpr int kPlatformPrepaidWndTag = 7033;

class PlatformPrepaid : public Module {
public:
    void load() override;
    void open();
    std::shared_ptr<ZUWindow> initControl();
    void platformPrepaidWindowOnEvent(int tag, int event);
    void initPlatformPrepaid();
    void OnClickMoney(int index);
    void OnClickBtnMoney(int tag);
    void onClickPlatformAlipay();
    void OnClickCarkRechargeable();
    void PlatformPrepaidWndClose();

    std::string moneyTypeName, moneyUnit, appName;
    int moneyAmount = 0;
    int moneyTag = 0;

private:
    std::string exchangeLine() const;
    Screen m_screen{kPlatformPrepaidWndTag, Screen::Guard::None};
};

// "APPSTORE" builds buy in the store window; others open window 7033.
void OpenPlatformPrepaidWindow();
