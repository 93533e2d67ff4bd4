/*
 * Shows another player's mount in one window, built from a single reply record. The free
 * checkmounts_init hands the record to the module, which either refills the window held by
 * m_screen or has the screen push a new one through initControl; both ways end in fill. There the
 * left frame gets the picture, step, power and equipment cells, and the right frame the skill
 * list. The record is read only while the window is being filled: a later touch on a cell has just
 * the cell's tag to go by, so that tag must carry the item id.
 */
#include "layer/player/check_mounts.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/role.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/mount/mount.h"

#include <string>

LAYER_MODULE_NAMED(CheckMounts, "checkmounts");

namespace {

constexpr uint32_t kLevelPacking = 1000;  // a mount's or skill's total level: its id modulo 1000
constexpr int kLevelsPerStep = 20;
constexpr const char* MOUNTS_NAME[6] = {
    "2.0/horse/new01082.png", "2.0/horse/new01083.png", "2.0/horse/new01084.png",
    "2.0/horse/new01085.png", "2.0/horse/new01086.png", "2.0/horse/new01205.png",
};
constexpr const char* kStepKey = "str30284";  // step and level, two integers
constexpr const char* kPictureImage = "2.0/weapons/new00971.png";
constexpr const char* kPowerImage = "2.0/weapons/new00973.png";
constexpr const char* kPowerDigits = "2.0/weapons/new00974.png";
constexpr double kDigitWidth = 11, kDigitHeight = 20;
constexpr const char* kCellImage = "img/new00002.png";
constexpr double kCellSize = 46;
constexpr int kRidingAction = 130;
constexpr int kDefaultHorseGroup = 30001, kDefaultHorseIndex = 300011;
constexpr uint32_t kTallRider = 111010;  // this rider stands higher on the picture
constexpr double kTallRiderRaise = 30;
constexpr double kFigureScale = 1.25;

// Layout, design units.
constexpr double kLeftX = 8, kLeftWidth = 270, kRightX = 284, kRightWidth = 188, kFrameY = 8, kFrameHeight = 300;
constexpr double kPictureX = 135, kPictureY = 200;
constexpr double kNameX = 20, kNameY = 270;
constexpr double kStepX = 120, kStepY = 270;
constexpr double kPowerX = 60, kPowerY = 120;
constexpr double kPieceX[2] = {50, 160}, kPieceY[3] = {80, 45, 10};
constexpr double kSkillListWidth = 160, kSkillListHeight = 210, kSkillRowHeight = 50;

CheckMounts* module() { return layerModule<CheckMounts>(); }

// Null stands both for missing tables and for a type the table lacks, so callers test it before
// reading a field. Equipment types and skill ids are looked up in the same table.
const ItemInfoRecord* itemOf(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getItemInfoByKey(type) : nullptr;
}

std::shared_ptr<ZUDragNode> lineFrame(int tag, double x, double width) {
    auto frame = newPanel(tag, width, kFrameHeight, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(x), SY(kFrameY));
    return frame;
}

}  // namespace

void CheckMounts::load() {}

MountStep CheckMounts::getMountLevByIdforcheck(std::optional<int> totalLevel) {
    if (!totalLevel) return {};
    const int l = *totalLevel;
    // floor((l - 1) / 20), also below 1 (a total of 0 is step 0, level 20)
    const int below = l - 1 >= 0 ? (l - 1) / kLevelsPerStep : -((kLevelsPerStep - l) / kLevelsPerStep);
    // C++ division rounds towards zero, hence the separate branch above for totals below 1. A
    // total of 120 gives below 5, step 6 and level 20; 121 gives below 6, step 7 and level 1; 0
    // gives below -1, step 0 and level 20.
    const int step = below + 1;
    return {step, l - (step - 1) * kLevelsPerStep};
}

void CheckMounts::checkmounts_init(const stPlayerstPlayerHorseInfo& record) {
    if (record.idItemType == 0) {
        CLOSE_WAIT();
        return;
    }
    if (auto open = m_screen.window()) {
        // One window: a second look fills it afresh.
        open->removeAllChildrenWithCleanup();
        // fill only adds children, under fixed tags, so without the removal the window would hold
        // two sets of frames.
        fill(*open, record);
        CLOSE_WAIT();
        return;
    }
    m_screen.open<&CheckMounts::initControl>(Screen::How::Push, record);
}

std::shared_ptr<ZUWindow> CheckMounts::initControl(const stPlayerstPlayerHorseInfo& record) {
    if (record.idItemType == 0) {
        CLOSE_WAIT();
        return nullptr;
    }
    auto wnd = ZUWindow::window();
    wnd->setTag(kMountWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->luaSetSelectorOnClose(on<&CheckMounts::releaseControl>());
    fill(*wnd, record);
    CLOSE_WAIT();
    return wnd;
}

void CheckMounts::fill(ZUWindow& wnd, const stPlayerstPlayerHorseInfo& record) {
    auto left = lineFrame(kMountLeftFrameTag, kLeftX, kLeftWidth);
    auto right = lineFrame(kMountRightFrameTag, kRightX, kRightWidth);
    wnd.addChild(left);
    wnd.addChild(right);

    if (auto picture = ZUImage::imageWithFile(kPictureImage)) {
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(SX(kPictureX), SY(kPictureY));
        if (NodePtr figure = check_createRole(record)) {
            // The figure is a child of the picture, so half the picture's size centres it; the
            // raise is added to that centre for one look-face only.
            const ZUSize size = picture->getContentSize();
            const double raise = record.idLookFace == kTallRider ? SY(kTallRiderRaise) : 0;
            figure->setPosition(size.width / 2, size.height / 2 + raise);
            picture->addChild(figure, 0, kMountFigureTag);
        }
        left->addChild(picture, 0, kMountPictureTag);
    }

    // Type 1400000021 gives step 2, level 1 and the second image. Type 1400000140 gives step 7,
    // whose label still reads step 7 beside the first image.
    const MountStep s = getMountLevByIdforcheck(static_cast<int>(record.idItemType % kLevelPacking));
    // Six name images: a step beyond them (or step 0) shows the first.
    const int named = s.step >= 1 && s.step <= 6 ? s.step : 1;
    auto name = ZUImage::imageWithFile(MOUNTS_NAME[named - 1]);
    if (name) {
        name->setPosition(SX(kNameX), SY(kNameY));
        left->addChild(name, 0, kMountNameImageTag);
    }
    auto step = newLabel(formatTextKey(kStepKey, s.step, s.level), 12);
    step->setAnchorPoint({0, 0.5});
    // The label starts 6 units right of the name image and is centred on its height, so the image
    // has to be placed first; without the image a fixed place serves.
    if (name) {
        const ZUSize size = name->getContentSize();
        step->setPosition(name->getPosition().x + size.width + SX(6), name->getPosition().y + size.height / 2);
    } else {
        step->setPosition(SX(kStepX), SY(kStepY));
    }
    left->addChild(step, 0, kMountStepTag);

    if (auto power = ZUImage::imageWithFile(kPowerImage)) {
        power->setPosition(SX(kPowerX), SY(kPowerY));
        if (NodePtr number = getImageNumber(record.nHorseFace, kPowerDigits, SX(kDigitWidth), SY(kDigitHeight)))
            power->addChild(number, 0, kMountPowerNumberTag);
        left->addChild(power, 0, kMountPowerTag);
    }

    const std::string cellImage = RES(kCellImage);
    int place = 0;
    for (const stPlayerstHorseEquipInfo& piece : record.stHorseEquip) {
        if (place == kMountPiecesShown) break;
        // The place is used up before the icon is known, so a piece without an icon leaves a gap
        // and the later ones don't move up. The order is the record's own: the third piece has at
        // 2, so column 0 and row 1, which is x 50, y 45. Stopping at six pieces keeps at / 2
        // inside kPieceY.
        const int at = place++;
        const ItemInfoRecord* item = itemOf(piece.idItemType);
        const std::string icon = item ? RES("item/" + std::to_string(item->icon) + ".jpg") : std::string();
        if (icon.empty()) continue;
        auto cell = ZUButton::button();
        cell->setBackgroundImage(cellImage);
        cell->setTitleImage(icon);
        cell->setContentSize({SX(kCellSize), SY(kCellSize)});
        cell->setPosition(SX(kPieceX[at % 2]), SY(kPieceY[at / 2]));
        cell->luaSetSelectorOnClicked(on<&CheckMounts::check_ClickEquipItem>());
        addLabel(*cell, item->name, 10, 0, -12, std::nullopt, kMountPieceNameTag);
        left->addChild(cell, 0, static_cast<int>(piece.idItem));
    }

    check_getskillinfo(*right, record);
}

void CheckMounts::releaseControl() {}

void CheckMounts::check_ClickEquipItem(int tag) {
    if (ItemProcessor* bag = ItemProcessor::getSingleton()) bag->sendLookOtherItem(static_cast<uint32_t>(tag));
}

// ---- globals

void checkmounts_init(const stPlayerstPlayerHorseInfo& record) {
    if (auto* m = module()) m->checkmounts_init(record);
}

NodePtr check_createRole(const stPlayerstPlayerHorseInfo& record) {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    if (!looks) return nullptr;
    auto rider = looks->getAnimationByLookfaceAndIndex(static_cast<int>(record.idLookFace), kRidingAction);
    auto role = ZURole::roleWithAnimation(rider);
    // Group and index follow one pattern: 5007 gives index 50071, just as the default group 30001
    // goes with 300011. Being 64 bits wide, h can be multiplied by 10 without overflow before the
    // result is narrowed to int.
    const int64_t h = record.idHorseFace;
    auto horse = h == 0 ? looks->getAnimationByIndex(kDefaultHorseGroup, kDefaultHorseIndex, 1)
                        : looks->getAnimationByIndex(static_cast<int>(h), static_cast<int>(h * 10 + 1), 1);
    // A figure needs both animations: a rider whose horse is missing isn't shown on foot, and fill
    // then leaves the picture without a figure.
    if (!role || !horse) return nullptr;
    role->setHorseAnimation(horse);
    auto node = ZURoleNode::node();
    node->setRole(role);
    node->setScale(kFigureScale);
    return node;
}

void check_getskillinfo(ZUNode& frame, const stPlayerstPlayerHorseInfo& record) {
    auto list = ZUListBox::boxWithWidthHeight(SX(kSkillListWidth), SY(kSkillListHeight));
    list->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = frame.getContentSize();
    list->setPosition(size.width / 2, size.height / 2);
    const std::string cellImage = RES(kCellImage);
    int position = 0;
    for (const stPlayerstMagicTypeInfo& skill : record.stMagicType) {
        // Counted before any skill is skipped, so a row's tag is the skill's place in the record:
        // with the second of three unknown, the rows are tagged 3 and 1.
        ++position;
        const ItemInfoRecord* item = itemOf(skill.idMagicType);
        // A missing item always yields an empty icon, and the test below looks at the icon first,
        // so item->name is read only when item is not null.
        const std::string icon = item ? RES("Skill/" + std::to_string(item->icon) + ".png") : std::string();
        // A skill the table does not know, or without an icon or a name, has no row.
        if (icon.empty() || item->name.empty()) continue;
        auto row = ZUNode::node();
        row->setTag(position);
        row->setContentSize({SX(kSkillListWidth), SY(kSkillRowHeight)});
        auto box = newPanel(kMountSkillFrameTag, kSkillListWidth - 4, kSkillRowHeight - 4, ZUDragNode::EnumFrameTypeRound);
        auto button = ZUButton::button();
        button->setBackgroundImage(cellImage);
        button->setTitleImage(icon);
        button->setContentSize({SX(40), SY(40)});
        button->setPosition(SX(2), SY(2));
        box->addChild(button, 0, kMountSkillIconTag);
        addLabel(*box, item->name, 11, 48, 26, std::nullopt, kMountSkillNameTag);
        // Skills take their step from Mounts, not from getMountLevByIdforcheck: skill 1021 shows
        // step 2, level 1, but a skill total of 0 shows 0 and 0 where a mount's shows 0 and 20.
        const auto [step, level] = Mounts::getSkillLevById(skill.idMagicType % kLevelPacking);
        addLabel(*box, formatTextKey(kStepKey, step, level), 11, 48, 8, std::nullopt, kMountSkillLevelTag);
        row->addChild(box);
        list->insertItemAtIndex(row, 0);  // the last skill stands first
    }
    frame.addChild(list, 0, kMountSkillListTag);
}
