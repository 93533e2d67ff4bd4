/*
 * Answers a touch on the main task button with a guide request and gives out the look that the
 * button is drawn with. The touch handler needs both halves of the quest record, while the free
 * functions read or clear the four look fields of the same module.
 */
#include "layer/quest/thread_guide.h"

#include "layer/quest/quest.h"

#include "host/host.h"
#include "host/net/transport.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

ThreadGuide* module() { return layerModule<ThreadGuide>(); }

}  // namespace

LAYER_MODULE(ThreadGuide);

void ThreadGuide::load() {
    if (Host* host = Host::current()) host->registerEntry("onClickThreadGuide", entry<&ThreadGuide::onClickThreadGuide>());
}

void ThreadGuide::onClickThreadGuide() {
    // The optionals are tested for presence, not value, so a held type or quest id of 0 is still
    // sent.
    if (!ucType || !taskID || !ZUDataTransThread::getSingleton()) return;
    Request(_MSG_ACTQUEST, ACTQUEST_CUR_MAIN_QUEST_GUIDE).u8(*ucType).u32(*taskID).send();
}

std::optional<std::string> getbtntitle() {
    auto* m = module();
    // An unloaded module and an unset title look the same to the caller.
    return m ? m->btntitle : std::nullopt;
}
std::optional<std::string> getbtnBackgroundImg() {
    auto* m = module();
    return m ? m->btnBackgroundImg : std::nullopt;
}
std::optional<std::string> getbtnProspectImg() {
    auto* m = module();
    return m ? m->btnProspectImg : std::nullopt;
}
std::optional<int> getbtnProspectImgMark() {
    auto* m = module();
    return m ? m->btnProspectImgMark : std::nullopt;
}
void freeBtntmp() {
    auto* m = module();
    if (!m) return;
    // ucType and taskID are left alone, so a touch after the look is cleared can still send its
    // request.
    m->btntitle.reset();
    m->btnProspectImg.reset();
    m->btnBackgroundImg.reset();
    m->btnProspectImgMark.reset();
}
