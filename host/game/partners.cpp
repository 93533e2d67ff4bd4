/*
 * Keeps the battle line-up and the hero's partner list, and applies formation moves sent by the
 * client. A move is read from the request, changes the FormationInfo in the map layer state, and
 * then triggers the redraw entries. The methods that change who stands end in recount, so
 * nPlayer_num follows the places.
 */
#include "host/game/partners.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"

#include <algorithm>

namespace {
bool standing(const FormationInfo::Place& p) { return p.idRole > FormationInfo::kOpen; }
}  // namespace

bool FormationInfo::place(uint32_t idRole, std::optional<int> at, int32_t speed) {
    if (idRole <= kOpen) return false;
    if (at && (*at < 0 || *at >= kPlaces || posInfo[static_cast<size_t>(*at)].idRole == kClosed)) return false;
    if (!at) {
        auto empty = std::find_if(posInfo.begin(), posInfo.end(), [](const Place& p) { return p.idRole == kOpen; });
        if (empty == posInfo.end()) return false;
        at = static_cast<int>(empty - posInfo.begin());
    }
    Place& target = posInfo[static_cast<size_t>(*at)];
    const std::optional<int> from = placeOf(idRole);
    // Staying put changes the speed alone, and a speed of 0 keeps the present one. No recount is
    // needed.
    if (from == at) {
        target.nSpeed = speed != 0 ? speed : target.nSpeed;
        return true;
    }
    Place moved{idRole, speed};
    if (from) {
        Place& old = posInfo[static_cast<size_t>(*from)];
        if (speed == 0) moved.nSpeed = old.nSpeed;
        // The old place is filled before target is overwritten, because it may take target's role.
        // If A on index 2 moves to B's index 5, B lands on 2 with his own speed; if 5 was empty, 2
        // becomes open.
        old = standing(target) ? target : Place{};
    }
    target = moved;
    recount();
    return true;
}

void FormationInfo::remove(uint32_t idRole) {
    for (auto& p : posInfo)
        if (standing(p) && p.idRole == idRole) p = Place{};
    recount();
}

void FormationInfo::setOpen(int at, bool open) {
    if (at < 0 || at >= kPlaces) return;
    posInfo[static_cast<size_t>(at)] = Place{open ? kOpen : kClosed, 0};
    recount();
}

bool FormationInfo::holds(uint32_t idRole) const { return placeOf(idRole).has_value(); }

std::optional<int> FormationInfo::placeOf(uint32_t idRole) const {
    // Ids 0 and 1 mark closed and open places, so searching for them would match a place without a
    // role.
    if (idRole <= kOpen) return std::nullopt;
    for (int i = 0; i < kPlaces; ++i)
        if (posInfo[static_cast<size_t>(i)].idRole == idRole) return i;
    return std::nullopt;
}

void FormationInfo::setRosterSize(int n) {
    rosterSize = n;
    recount();
}

void FormationInfo::recount() {
    const int held = static_cast<int>(std::count_if(posInfo.begin(), posInfo.end(), standing));
    // place does not enforce the roster size, so more may stand than it allows: size 5 with 7
    // standing gives 0, not -2.
    nPlayer_num = std::max(0, rosterSize - held);
}

void answerFormationMove(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t role = request.readInt();
    const uint32_t place = request.readByte();
    // Checked after both reads and before any change, so a cut-off request leaves the line-up
    // alone. The busy indicator is already down by then.
    if (request.isShort()) return;
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    if (place == 0) {
        lineUp.remove(role);
    } else if (place <= static_cast<uint32_t>(FormationInfo::kPlaces)) {
        const int at = static_cast<int>(place) - 1;
        // A role joining from rest needs a free roster place unless he takes someone's place.
        const bool joins = !lineUp.holds(role) && lineUp.posInfo[static_cast<size_t>(at)].idRole == FormationInfo::kOpen;
        // With no roster place left a newcomer is refused, but roles already standing may still
        // move or swap.
        if (!joins || lineUp.nPlayer_num > 0) lineUp.place(role, at);
    }
    // showFormationWnd opens the formation window when it is not up, so it is called again only
    // while that window stands; the partner page's redraw does nothing without its window.
    if (getCurentSceneWindowController(kFormationWindowTag)) host.callEntryIfRegistered("showFormationWnd");
    host.callEntryIfRegistered("BlowRecruit_refresh");
}

bool isParterFighter(uint32_t partnerId) {
    Host* host = Host::current();
    // The line-up is the hero's, kept also while no map is shown.
    return host && host->mapLayerState().getFormationInfo()->holds(partnerId);
}

const PartnerInfo* Hero::getPartnerWithPos(int pos) const {
    // The pointer leads into the vector, so a later addPartner may invalidate it.
    return pos >= 0 && pos < partnerSize() ? &m_partners[static_cast<size_t>(pos)] : nullptr;
}

const PartnerInfo* Hero::getPartner(uint32_t id) const {
    for (const auto& p : m_partners)
        if (p.nID == id) return &p;
    return nullptr;
}

void Hero::addPartner(const PartnerInfo& partner) {
    for (auto& p : m_partners)
        if (p.nID == partner.nID) {
            // A known id is overwritten where it stands, which keeps the partner order.
            p = partner;
            return;
        }
    m_partners.push_back(partner);
}

// The stand-in's name colours by level: white to 39, green to 59, sky blue to 79, purple to 99,
// orange from 100.
Hero::NameColor Hero::getNameColor(int level) const {
    if (level < 40) return {255, 255, 255, 255};
    if (level < 60) return {60, 255, 0, 255};
    if (level < 80) return {0, 252, 255, 255};
    if (level < 100) return {228, 0, 255, 255};
    return {255, 132, 0, 255};
}
