// Module `OfficialRecharge`: the official recharge window 7017 (host layout 7017 and its node
// package), opened by the host through OpenOfficialRechargeWnd.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <memory>
#include <optional>

inline constexpr int kOfficialRechargeWndTag = 7017;

// The face value of an amount option: 10, 20, 30, 50, 100, 500 for options 0 to 5; 10 for any
// other option or none.
int getRealMoneyByIndex(std::optional<int> option);

class OfficialRecharge : public Module {
public:
    void load() override;
    void open();
    std::shared_ptr<ZUWindow> initControl();
    void setWindowAttribute(int tag, int event);
    // A tab chosen: its page is built unless it is the one shown.
    void OnClickCard(int tab);
    void OnClickBtnCard(int tag);
    void showCarkType(int tab);
    // Button 7 of the card page sends the card; button 6 of every amount page shows the notes.
    void OnClickCarkRechargeable(int tag);
    void OnClickPhone();
    void onClickAlipay();
    void OnClickBankRechargeable();
    void OnClickWebsite();
    void onEditBeginInput(int tag);
    void onEditEndInput(int tag);
    void onWindowTouched();
    void VIPrechargeableWndClose();

private:
    void fillAmountPage(ZUNode& page);
    std::optional<int> selectedOption(const TagPath& group) const;
    // The selected option of an amount page's group; 0 when the group or a selection is missing.
    int option(const TagPath& group) const;

    Screen m_screen{kOfficialRechargeWndTag};
    std::shared_ptr<ZUEdit> m_editCarkID, m_editCarkPwd;
    ZUPoint m_initPoint;
    std::optional<int> m_carkMark;
};

// Opens window 7017 on the prepaid card of the first carrier.
void OpenOfficialRechargeWnd();
// The recharge notes ("str6229") as a further pop-up centred on the window.
void showRechargeNotes(const std::shared_ptr<ZUWindow>& wnd);
