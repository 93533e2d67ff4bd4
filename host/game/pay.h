// The host's payment, channel and analytics service (ZUPay). No payment answers the layer: the
// stand-in records every call it is given, in order (calls()), and writes each to the host trace
// as "ZUPay <call>". The channel's user-centre menu is a table tests and scenarios fill.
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

    // ---- stand-in side
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    void record(std::string call);
    std::map<int, std::string> m_menu;
    std::vector<std::string> m_calls;
    std::string m_clipboard;
};
