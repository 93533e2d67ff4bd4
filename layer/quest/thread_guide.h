// The main-quest guide button (module `ThreadGuide`): the look the main interface reads when it
// redraws the main task button, and the guide request of a touch on it (host entry
// onClickThreadGuide). No data id feeds it (the hub posts reply 38 under
// LuaData_ACTQUEST_CUR_MAIN_QUEST_GUIDE, which nothing takes), so the look and the record stay
// absent for the whole run and a touch sends nothing.
//
// Request: _MSG_ACTQUEST ACTQUEST_CUR_MAIN_QUEST_GUIDE, u8 guide type, u32 quest id.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>

class ThreadGuide : public Module {
public:
    void load() override;
    void onClickThreadGuide();

    std::optional<uint8_t> ucType;
    std::optional<uint32_t> taskID;
    std::optional<std::string> btntitle;
    std::optional<std::string> btnProspectImg;
    std::optional<std::string> btnBackgroundImg;
    std::optional<int> btnProspectImgMark;
};
