// The host's payment, channel and analytics service (ZUPay). No payment answers the layer: the
// stand-in records every call it is given, in order (calls()), and writes each to the host trace
// as "ZUPay <call>". The channel's user-centre menu and the store's packages are tables tests and
// scenarios fill.
#pragma once

#include <map>
#include <string>
#include <vector>

class ZUPay {
public:
    // Null without a host.
    static ZUPay* getSingleton();

    // The title of the channel's user-centre entry with the id; "" when the channel has none.
    std::string getUserCenterMenuMSG(int id) const;
    void setUserCenterMenuMSG(int id, std::string title) { m_menu[id] = std::move(title); }
    // Performs the channel's action for the entry.
    void zuClickUserCenter(int id);
    // An analytics event.
    void statisticalInterface(int code, const std::string& text);
    // Shows the channel's or the store's recharge window.
    void ShowPlatformPayWnd();
    // Puts the text on the device's clipboard (the stand-in keeps it).
    void setStringToClipboard(const std::string& text);
    const std::string& getClipboard() const { return m_clipboard; }
    // The text the host keeps as its offline prompt (the stand-in keeps the last).
    void setOfflinePromptMSG(const std::string& text);
    const std::string& getOfflinePromptMSG() const { return m_offlinePrompt; }
    // The store's packages: how many, and by index from 0 the price of each; the indexes -999 and
    // -998 give the gold per price unit as a fraction (numerator, denominator) and -1000 whether
    // the cards show bonus lines (not 0). An index without an answer gives 0.
    int getMoneyAmount() const { return m_amount; }
    double getMoneyByIndex(int index) const;
    std::string getMoneyUnitName() const { return m_unit; }
    // What the channel sells (its gold's name).
    std::string getMoneyTypeName() const { return m_typeName; }
    // The channel has a recharge of its own, started by DoPlatformRecharge.
    bool BePlatformRecharge() const { return m_platformRecharge; }
    void DoPlatformRecharge();
    // Buys the package with the index.
    void DoPlatformPay(int index);
    // The phone-bill payment this build offers: 0 none, 1 through ZuMobilePay, 2 through
    // ZuMMBilingDoPay, another value a tab without a payment.
    int isMobile() const { return m_mobile; }
    // A bank payment, and the payment platform's, of a face value; the phone bill's by option.
    void BankCharge(int faceValue);
    void ZuMobilePay(int value);
    void ZuMMBilingDoPay(int option);

    // ---- stand-in side
    void setMoneyAmount(int n) { m_amount = n; }
    void setMoneyByIndex(int index, double value) { m_money[index] = value; }
    void setMoneyUnitName(std::string unit) { m_unit = std::move(unit); }
    void setIsMobile(int v) { m_mobile = v; }
    void setMoneyTypeName(std::string name) { m_typeName = std::move(name); }
    void setBePlatformRecharge(bool on) { m_platformRecharge = on; }

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    void record(std::string call);
    std::map<int, std::string> m_menu;
    std::vector<std::string> m_calls;
    std::string m_clipboard, m_offlinePrompt;
    std::map<int, double> m_money;
    int m_amount = 0;
    int m_mobile = 0;
    bool m_platformRecharge = false;
    std::string m_unit, m_typeName;
};

// The purchase window of the builds that buy through their own store page ("_APPSTORE_HG",
// "_KAKAO"): the host's own, not the layer's. The stand-in writes "hgPayWindow showItunesWindow"
// to the host trace and counts the openings.
class hgPayWindow {
public:
    // Null without a host.
    static hgPayWindow* getSingleton();
    void showItunesWindow();
    int openings() const { return m_openings; }

private:
    int m_openings = 0;
};
