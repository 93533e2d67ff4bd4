/*
 * Turns a show-off pick into a chat token and, when the host asks, an entry's id into a rich-text
 * link. The three host entries share answerLink, which reads the id from LuaReCall, looks it up
 * through findShowOffLink and writes the link over it. Tokens and links both take their look from
 * linkKind, so a kind is described in one place.
 */
#include "layer/hud/link_tokens.h"

#include "host/host.h"
#include "layer/framework/commands.h"

#include <charconv>

namespace {

// A link's look by kind: the icon and the code that tell the host which item text it opens.
struct LinkKind {
    int icon;
    uint32_t code;
    bool withActor;  // only partner links carry the actor id
    char token;
};
constexpr uint32_t kLinkCodeBase = _MSG_ITEMTYPEINFO_NEW * 1000;
constexpr LinkKind kPartnerLink{1, kLinkCodeBase + 2, true, 'm'};
constexpr LinkKind kAchievementLink{2, kLinkCodeBase + 3, false, 'l'};
constexpr LinkKind kTitleLink{3, kLinkCodeBase + 4, false, 'k'};

const LinkKind& linkKind(int kind) {
    switch (kind) {
        case SHOW_KIND_PARTNER: return kPartnerLink;
        case SHOW_KIND_TITLE: return kTitleLink;
        default: return kAchievementLink;
    }
}

constexpr std::string_view kMarkup = "_*#()";

// The id of the hand-over text: decimal digits only.
std::optional<uint32_t> readId(std::string_view text) {
    uint32_t id = 0;
    const char* end = text.data() + text.size();
    // For an unsigned value from_chars takes no sign or leading space, and the check on p refuses
    // a tail such as "12a". A number above 4294967295 comes back as an error, so it is refused and
    // not wrapped.
    auto [p, ec] = std::from_chars(text.data(), end, id);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return id;
}

void answerLink(int kind) {
    LuaReCall* rc = LuaReCall::getSingleton();
    DisplayInterface* m = DisplayInterface::get();
    if (!rc || !m) return;
    const auto id = readId(rc->getszText());
    if (!id) return;
    // Set as soon as the id parses, whether or not the lookup below finds an entry.
    m->m_displayMsg.nowID = *id;
    if (auto link = findShowOffLink(kind, *id)) rc->setText(*link);
}

}  // namespace

std::string showOffToken(int kind, uint32_t id) { return linkKind(kind).token + std::to_string(id); }

std::string stripLinkMarkup(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (kMarkup.find(c) == std::string_view::npos) out += c;
    return out;
}

std::string showOffLinkText(int kind, const InfoShow& entry) {
    const LinkKind& k = linkKind(kind);
    std::string out = "#(" + std::to_string(k.icon) + "," + std::to_string(k.code) + ",";
    // Only the number is optional, not the comma after it: actor 7 and id 12 give "7,12)", a title
    // gives ",12)", so the id stays the fourth field.
    if (k.withActor) out += std::to_string(entry.idActor);
    out += "," + std::to_string(entry.id) + ")*4" + stripLinkMarkup(entry.szName);
    return out;
}

std::optional<std::string> findShowOffLink(int kind, uint32_t id) {
    const DisplayInterface* m = DisplayInterface::get();
    if (!m) return std::nullopt;
    std::optional<std::string> link;
    for (const Msg_tInfo18& part : m->keptList(kind)) {
        for (const InfoShow& entry : part.stInfoShow) {
            if (entry.id != id) continue;
            link = showOffLinkText(kind, entry);
            // Leaves the inner loop only: the first match within a part counts, and a later part
            // holding the same id overwrites the link.
            break;
        }
    }
    return link;
}

void partnerAnalytic() { answerLink(SHOW_KIND_PARTNER); }
void titleAnalytic() { answerLink(SHOW_KIND_TITLE); }
void achievementAnalytic() { answerLink(SHOW_KIND_ACHIEVEMENT); }

void registerLinkAnswers(Host& host) {
    host.registerEntry("partnerAnalytic", [] { partnerAnalytic(); });
    host.registerEntry("titleAnalytic", [] { titleAnalytic(); });
    host.registerEntry("achievementAnalytic", [] { achievementAnalytic(); });
}
