#include "layer/lottery/lottery_parts.h"

#include "host/host.h"
#include "host/sys/scheduler.h"
#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"

namespace lottery_parts {

std::string dateLine(const stMoreRewardInfo& r) {
    auto month = [](uint32_t d) { return std::to_string(d / 100 % 100); };
    auto day = [](uint32_t d) { return std::to_string(d % 100); };
    return month(r.dwBeginTime) + L("strdov00010") + day(r.dwBeginTime) + L("strdov00011") + month(r.dwEndTime) +
           L("strdov00010") + day(r.dwEndTime) + L("strdov00012");
}

std::string tenThousands(int64_t amount) {
    // %.14g: up to 14 significant digits, no trailing zeros.
    return formatText("%.14g", static_cast<double>(amount) / 10000.0) + L("str0285");
}

void Timer::arm(std::function<void()> fn, double seconds) {
    cancel();
    if (Host* host = Host::current()) m_id = host->scheduler().scheduleScriptFunc(std::move(fn), seconds);
}

void Timer::rearm(double seconds) {
    if (Host* host = Host::current(); host && m_id != 0) host->scheduler().rearm(m_id, seconds);
}

void Timer::cancel() {
    if (m_id != 0)
        if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_id);
    m_id = 0;
}

}  // namespace lottery_parts
