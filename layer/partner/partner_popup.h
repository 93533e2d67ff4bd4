// The partner info popup (module `BlowRecruit6`, window 6002): one partner's details as rich text
// and one optional button, lying on the running scene's UI root rather than on the navigation
// stack; it closes on a touch outside it. The own-partner page, the recruit page and the treasure
// hunt show it, each with its own text form (partner.h).
//
// Tag paths from the UI root, for a shortening of E design units:
//   6002        the window, 160 x (220 - E), lower left corner at (130, 49)
//   6002-1      line-framed panel 150 x (210 - E) at (2, 2)
//   6002-1-2    button 80 x 30 at (35, 12), "img/new00082.png"; hidden unless a caller offers one
//   6002-1-3    text box 125 x (150 - 0.6 E) at (15, 42 - 0.4 E)
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <memory>

inline constexpr int kPartnerPopupTag = 6002;

class BlowRecruit6 : public Module {
public:
    static constexpr int kPanelTag = 1;
    static constexpr int kButtonTag = 2;
    static constexpr int kTextTag = 3;

    void load() override {}

    // Builds the popup at the current shortening and sets it back to 0; null when no window.
    std::shared_ptr<ZUWindow> initControl();
    // The same at a shortening of the given design units.
    std::shared_ptr<ZUWindow> initPopup(double shortening);
    // The popup's close callback.
    void releaseControl();

    // The popup on the UI root; a node of its tag standing there (another module's) keeps it shut.
    Overlay m_popup{kPartnerPopupTag};

    double nExtraHeight = 0;
    NodeRef<ZUButton> m_pButton2;
    NodeRef<ZUTextBox> m_pTextBox3;
};
