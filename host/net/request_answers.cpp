#include "host/net/request_answers.h"

#include "host/game/partners.h"

namespace {
constexpr RequestAnswer kAnswers[] = {
    // _MSG_USERINFO (1006), 16-bit sub-action USERINFO_FORMATION: a role moves on the formation grid
    {1006, 38, 2, answerFormationMove, "USERINFO_FORMATION"},
};
}  // namespace

std::span<const RequestAnswer> defaultRequestAnswers() { return kAnswers; }

const RequestAnswer* findRequestAnswer(uint16_t type, const std::vector<uint8_t>& body) {
    for (const RequestAnswer& a : defaultRequestAnswers()) {
        if (a.type != type) continue;
        ZUDataTransStream s(type, body);
        const uint32_t first = a.width == 1 ? s.readByte() : s.readShort();
        if (!s.isShort() && first == a.first) return &a;
    }
    return nullptr;
}
