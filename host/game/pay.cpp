/*
 * Stands in for the payment service by noting calls instead of carrying them out. The action
 * methods turn their arguments into one line of text and pass it to record, while the getters
 * answer from tables and fields set beforehand. Both classes live as facilities of the current
 * host, so their records belong to that host.
 */
#include "host/game/pay.h"

#include "host/host.h"

ZUPay* ZUPay::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<ZUPay>() : nullptr;
}

std::string ZUPay::getUserCenterMenuMSG(int id) const {
    // An unknown id gives an empty title and leaves the table unchanged.
    auto it = m_menu.find(id);
    return it == m_menu.end() ? std::string() : it->second;
}

void ZUPay::zuClickUserCenter(int id) { record("zuClickUserCenter " + std::to_string(id)); }

void ZUPay::statisticalInterface(int code, const std::string& text) {
    record("statisticalInterface " + std::to_string(code) + " \"" + text + "\"");
}

void ZUPay::ShowPlatformPayWnd() { record("ShowPlatformPayWnd"); }
void ZUPay::setStringToClipboard(const std::string& text) {
    // The text is kept as well as recorded, so getClipboard can return it without the call's
    // wording.
    m_clipboard = text;
    record("setStringToClipboard \"" + text + "\"");
}

void ZUPay::setOfflinePromptMSG(const std::string& text) {
    m_offlinePrompt = text;
    record("setOfflinePromptMSG \"" + text + "\"");
}

void ZUPay::record(std::string call) {
    // Traced first, because the next line moves the text away.
    hostTrace("ZUPay " + call);
    m_calls.push_back(std::move(call));
}

double ZUPay::getMoneyByIndex(int index) const {
    auto it = m_money.find(index);
    return it == m_money.end() ? 0 : it->second;
}

void ZUPay::DoPlatformPay(int index) { record("DoPlatformPay " + std::to_string(index)); }
void ZUPay::DoPlatformRecharge() { record("DoPlatformRecharge"); }
void ZUPay::BankCharge(int faceValue) { record("BankCharge " + std::to_string(faceValue)); }
void ZUPay::ZuMobilePay(int value) { record("ZuMobilePay " + std::to_string(value)); }
void ZUPay::ZuMMBilingDoPay(int option) { record("ZuMMBilingDoPay " + std::to_string(option)); }

hgPayWindow* hgPayWindow::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<hgPayWindow>() : nullptr;
}

void hgPayWindow::showItunesWindow() {
    hostTrace("hgPayWindow showItunesWindow");
    ++m_openings;
}
