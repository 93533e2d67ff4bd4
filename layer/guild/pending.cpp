// Stand-ins until the guild screens are built (layer/PENDING.md).
#include "layer/guild/guild.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/pending.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr uint32_t kMoraleTrain = 71;  // MSG_SOCIATY_MORALE_TRAIN
}  // namespace

void open_SocietyScreen() { pending::called("open_SocietyScreen"); }
void SocietyMainLayer_activityButtonAction() { pending::called("SocietyMainLayer_activityButtonAction"); }

bool getBrightFlagForTribe() { return pending::answerBool(pending::called("getBrightFlagForTribe"), false); }

// No training count has been received yet, so the request always goes out.
void ArmyTraining_sendData() {
    pending::called("ArmyTraining_sendData");
    POP_TOP_CTRL();
    Request(_MSG_TRIBE, kMoraleTrain).send();
}

NodePtr getIamgeNum(std::optional<double> number, const std::string& imagePath, double x, double width, double height) {
    if (!number || !(*number >= 0) || RES(imagePath).empty()) return nullptr;
    const std::string digits = std::to_string(static_cast<int64_t>(std::min(*number, 1e15)));
    auto node = ZUNode::node();
    node->setContentSize({width * static_cast<double>(digits.size()), height});
    for (size_t i = 0; i < digits.size(); ++i) {
        auto cell = ZUImage::imageWithFile(imagePath);
        if (!cell) return nullptr;
        cell->setRealRect({{(digits[i] - '0') * x, 0}, {width, height}});
        cell->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        cell->setPosition(width * static_cast<double>(i), 0);
        node->addChild(cell, 0, static_cast<int>(i));
    }
    return node;
}

void clickto_onClickActivityBtnTwo() {
    pending::called("clickto_onClickActivityBtnTwo");
    Request(_MSG_TRIBE, MSG_SOCIATY_TAKE_PART_CAMPAIGN).u16(3).send();
    POP_TOP_CTRL();
}
