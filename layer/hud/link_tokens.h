// Chat link tokens of the show-off picker and the host's link answers.
//
// A pick appends a token to the chat input: "m" and a partner's id, "k" and a title's id, "l" and
// an achievement's id (decimal, nothing before or after). For the link a chat line carries, the
// host calls partnerAnalytic, titleAnalytic or achievementAnalytic by name with the entry's id as
// decimal text in LuaReCall's text, and gets back in the same text the rich-text link
//     "#(" icon "," code "," actor "," id ")" "*4" name
// built from the kept lists of show_off.h (actor: the partner's actor id, empty for titles and
// achievements). An id the kept list of that kind does not hold leaves the text as it was.
#pragma once

#include "layer/hud/show_off.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Host;

// The token of an entry of a kind (1 partner, 2 title, any other achievement).
std::string showOffToken(int kind, uint32_t id);
// The link text of an entry; kinds as for the token.
std::string showOffLinkText(int kind, const InfoShow& entry);
// The name with the rich-text mark-up characters ("_", "*", "#", "(", ")") taken out, so that
// it cannot end the link, open another one, break the line or switch the colour.
std::string stripLinkMarkup(std::string_view name);
// The link text of the kept entry with that id (the last part holding it decides); nothing when
// the kept list of that kind does not hold it.
std::optional<std::string> findShowOffLink(int kind, uint32_t id);

// ---- host entries: the id in, the link text out, through LuaReCall
void partnerAnalytic();
void titleAnalytic();
void achievementAnalytic();
// Registers the three with the host (DisplayInterface's load).
void registerLinkAnswers(Host& host);
