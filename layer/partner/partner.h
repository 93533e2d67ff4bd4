// Partners: what other subsystems call. Each function reaches its module through the running
// layer and does nothing (or gives nothing) while that module is not loaded.
//
// Modules: BlowRecruit (the partner window 7020 with its own-partner and recruit pages and the
// training window 6001, blow_recruit.h), BlowRecruit6 (the partner info popup 6002,
// partner_popup.h), BlowRecruit7, BlowRecruit9 and BlowRecruit10 (the transformation generals:
// page 2 of window 7020, the foster window 7089 and the skill window 7090, generals.h),
// PartnerTransfer (the career change windows 5901, 5902, 5903 and 5899, partner_transfer.h),
// CareerTransition (the profession window 4425, career_transition.h), WizardGuardian (the
// guardian spirit 5904, wizard_guardian.h) and ExpCard (the experience-card window 3100,
// exp_card.h). The one face of layer/partner/: every other header of the folder is private to
// it. It includes only host/ and layer/framework/ headers.
//
// The partner replies reach the layer only as sub-messages (host/net/routing.h, partner block);
// no module of the folder registers a message-centre handler.
#pragma once

#include "host/game/partners.h"
#include "host/kit/node.h"
#include "host/net/stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// ---- the partner window 7020

// Opens the partner window on its own-partner page unless it is open; closes the busy indicator
// either way. The callers test UNLOCK_TYPE_RECRUITPARTNER themselves.
void BlowRecruit_showBlowRecruitWnd();
// The same, then selects the recruit page (page 1 of "7020-1"), which asks the recruit list the
// first time after the window opened.
void BlowRecruit_showBlowRecruitWnd1();
// Draws the own-partner page again from the host's partner list and line-up; nothing while the
// window or its page 0 is missing. (The host calls it by name as BlowRecruit_refresh.)
void BlowRecruit_refreshPartnerInfo();

// ---- the recruitable partner (also read by the treasure hunt)

// One recruitable partner. An absent string reads as "".
struct stPartnerInfo {
    uint32_t idPartnerType = 0;  // names the record in requests and replies
    std::string szName;
    std::string szClanName;
    uint8_t ucLevel = 0;
    uint8_t ucStatusType = 0;  // 0: not open for recruiting; any other value: training may start
    std::string szTip;         // the card's rich text, first part
    std::string szTip2;        // and second part, shown straight after the first
    int32_t nFacePhoto = 0;    // "faceicon/<n>.jp"
    uint8_t ucRecommend = 0;
    uint8_t ucClan = 0;
    int32_t nAtk = 0;
    int32_t nSkillAtk = 0;
    uint32_t dwHpGrowUp = 0;
    int32_t nHp = 0;
    std::string szSkillName;

    static stPartnerInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPartnerInfo&) const = default;
};

// ---- the partner info popup 6002 (module BlowRecruit6)

// The two texts of the popup, lines joined by "_" (rich text): a partner of the hero, and a
// recruitable partner in its record form (the recruit page and the treasure hunt).
std::string partnerInfoText(const PartnerInfo& partner);
std::string partnerInfoText(const stPartnerInfo& partner);

// The shortening the next BlowRecruit6_initControl builds with (design units, 0 by default); the
// build and the popup's close set it back to 0.
void BlowRecruit6_setExtraHeight(double units);
double BlowRecruit6_getExtraHeight();
// Builds popup 6002 at the current shortening and gives the window (nothing when it cannot be
// made); sets the shortening back to 0.
std::shared_ptr<ZUWindow> BlowRecruit6_initControl();

// Shows the popup on the scene's UI root with the text, shortened by `shortening`: nothing while
// a node tagged 6002 is there. Its button shows, titled "str30148", only with an exchange handler.
// True when it showed.
bool showPartnerInfoPopup(const std::string& text, double shortening, std::function<void(int)> exchange = {});
