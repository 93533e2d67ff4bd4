/*
 * Builds the rob window from tagged panels, labels and buttons, then fills it in separate passes
 * that find the nodes again by tag path. Opening stores which treasure slot is meant and draws its
 * fragments, life and attempts; opponents and cooldown arrive later through recvData and
 * updateRobTimer. Tags tie a tapped button to its data: dividing a slot button's tag by ten gives
 * the opponent's place in the stored list. The handlers for composing, refreshing and robbing
 * check local state before they send, and leave that state unchanged. Releasing the window resets
 * it all for the next opening.
 */
#include "layer/treasure/mystical_rob.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <algorithm>
#include <limits>

LAYER_MODULE(MysticalRob);

namespace {

constexpr const char* kTitleImage = "1.7/mibao/new00904.png";
constexpr const char* kEmptyPhoto = "img/new00363.png";
constexpr const char* kPictureBack = "img/new00002.png";
constexpr double kFontSize = 12;
constexpr double kTimesFontSize = 13;

// Below the window.
constexpr TagPath kPicture{"2-8"};
constexpr TagPath kCompose{"2-9"};
constexpr TagPath kTreasureName{"2-32"};
constexpr TagPath kFragments{"2-34"};
constexpr TagPath kLife{"2-35"};
constexpr TagPath kRefresh{"10"};
constexpr TagPath kBuyAttempts{"11"};
constexpr TagPath kAttempts{"31"};
// Opponent slot i (1-5): its panel i + 2.
constexpr TagPath slotPanel(int i) { return TagPath{i + 2}; }

struct Photo {
    uint32_t type;
    const char* image;
};
// The image numbers do not follow the type order (type 1 is 311004, type 3 is 311001), so the
// pairs have to be listed, not computed.
constexpr Photo kPhotos[] = {
    {1, "faceicon/311004.jp"}, {2, "faceicon/311003.jp"}, {3, "faceicon/311001.jp"},
    {4, "faceicon/311002.jp"}, {5, "faceicon/311005.jp"},
};

// Without a hero the count is 0, so the label shows 0 and robbing is refused.
int hufu() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getHufu() : 0;
}

// Position and size are given in unscaled layout units and scaled here. The button goes in under
// its own tag, so the tag must be set before this call; the tag paths above depend on it.
std::shared_ptr<ZUButton> addButton(ZUNode& parent, std::shared_ptr<ZUButton> button, ZUPoint at, ZUSize size) {
    button->setPosition(SX(at.x), SY(at.y));
    button->setContentSize({SX(size.width), SY(size.height)});
    parent.addChild(button, 1, button->getTag());
    return button;
}

std::shared_ptr<ZUButton> newTitledButton(const std::string& title, int tag) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setTag(tag);
    button->setTitle(title);
    button->setTitleFontSize(F(kFontSize));
    return button;
}

std::shared_ptr<ZUButton> newPictureButton(const char* image, int tag) {
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    button->setTag(tag);
    // When the image does not resolve to a path, the button stays without a picture but keeps its
    // tag and its place.
    if (const std::string path = RES(image); !path.empty()) button->setBackgroundImage(path);
    return button;
}

}  // namespace

const char* robPhotoOf(uint32_t clanType) {
    for (const Photo& p : kPhotos)
        if (p.type == clanType) return p.image;
    return nullptr;
}

void MysticalRob::load() {}

std::shared_ptr<ZUWindow> MysticalRob::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kRobWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);

    auto treasure = newPanel(kRobTreasurePanelTag, 460, 90, ZUDragNode::EnumFrameTypeListNormal);
    treasure->setPosition(SX(10), SY(200));
    wnd->addChild(treasure, 0, kRobTreasurePanelTag);
    addButton(*treasure, newPictureButton(kPictureBack, kRobPictureTag), {10, 27}, {36, 36});
    addButton(*treasure, newTitledButton(L("str30151"), kRobComposeTag), {360, 30}, {80, 30});
    // These labels start empty and are filled by updateMysticalInfo, which finds them by tag.
    addLabel(*treasure, "", kFontSize, 60, 60, getColorOrange(), kRobNameTag);
    addLabel(*treasure, "", kFontSize, 60, 38, getColorOrange(), kRobFragmentsTag);
    addLabel(*treasure, "", kFontSize, 60, 16, getColorOrange(), kRobLifeTag);

    for (int i = 1; i <= kRobSlots; ++i) {
        auto slot = newPanel(i + 2, 88, 150, ZUDragNode::EnumFrameTypeListNormal);
        // Panels are 88 wide at a step of 93, which leaves a gap of 5. Slot 2 starts at 103, and
        // slot 5 at 382 ends at 470, inside the window's 480.
        slot->setPosition(SX(10 + 93.0 * (i - 1)), SY(44));
        wnd->addChild(slot, 0, i + 2);
        // Slot 2 gets the photo tag 23 and the rob tag 24. entryOf relies on this scheme to get
        // from the tag back to the slot.
        addButton(*slot, newPictureButton(kEmptyPhoto, 10 * i + 3), {20, 90}, {48, 48});
        addButton(*slot, newTitledButton(L("str30154"), 10 * i + 4), {9, 6}, {70, 26});
        addLabel(*slot, "", kFontSize, 6, 70, std::nullopt, kRobOpponentNameTag);
        addLabel(*slot, "", kFontSize, 6, 50, std::nullopt, kRobOpponentPowerTag);
    }
    addButton(*wnd, newTitledButton(L("str30152"), kRobRefreshTag), {380, 8}, {80, 30});
    addButton(*wnd, newTitledButton(L("str30153"), kRobBuyTag), {290, 8}, {80, 30});
    addLabel(*wnd, "", kTimesFontSize, 14, 22, std::nullopt, kRobTimesLabelTag);
    addLabel(*wnd, L("str30205"), kTimesFontSize, 130, 22, getColorYellow(), kRobCooldownCaptionTag);
    addLabel(*wnd, L("str30155"), kFontSize, 14, 2, getColorOrange(), kRobFootTag);
    return wnd;
}

void MysticalRob::showMysticalWnd(uint32_t mysticalId, uint32_t curLayer, uint32_t position) {
    if (getCurentSceneWindowController(kRobWndTag)) return;  // also the treasure-hunt bag
    if (!m_screen.open<&MysticalRob::initControl, &MysticalRob::releaseControl>(Screen::How::Push)) return;
    // Stored only after the window has opened, and before the updates below, because
    // updateMysticalInfo returns at once while any of the three is unset.
    m_MysticalId = mysticalId;
    m_MysticalLayer = curLayer;
    m_Position = position;
    m_screen.bind<&MysticalRob::onClickComposeBtn>(kCompose);
    m_screen.bind<&MysticalRob::onClickRefreshPlayer>(kRefresh);
    m_screen.bind<&MysticalRob::onClickAddTimes>(kBuyAttempts);
    updateMysticalTimes();
    updateMysticalInfo();
}

void MysticalRob::releaseControl() {
    m_PlayerInfo.reset();
    m_MysticalId.reset();
    m_MysticalLayer.reset();
    m_Position.reset();
    // Put back to true so that a cooldown of the closed window does not block the refresh in the
    // next one.
    m_isTimeOut = true;
}

void MysticalRob::close() { m_screen.close(); }

void MysticalRob::recvData(ZUDataTransStream* dt) {
    auto info = stRobInfo::initWithStream(dt);
    // A list that cannot be read in full is dropped and the previous opponents stay.
    if (!info) return;
    // Stored even while the window is closed; updatePeopleInfo then returns without drawing.
    m_PlayerInfo = std::move(*info);
    updatePeopleInfo();
}

// Maps a button tag to its opponent: 23 and 24 both give 23 / 10 = 2, the second entry. Tags below
// 10 and slots past the list give null. The pointer leads into m_PlayerInfo, so it must not be
// kept past the next recvData or releaseControl.
const stRobEntry* MysticalRob::entryOf(int tag) const {
    const int i = tag / 10;
    if (!m_PlayerInfo || i < 1 || static_cast<size_t>(i) > m_PlayerInfo->info.size()) return nullptr;
    return &m_PlayerInfo->info[static_cast<size_t>(i - 1)];
}

void MysticalRob::updatePeopleInfo() {
    if (!m_screen.isOpen()) return;
    for (int i = 1; i <= kRobSlots; ++i) {
        const TagPath slot = slotPanel(i);
        const stRobEntry* entry = entryOf(10 * i);
        // Status 0 is yellow and any other status red. The red chosen for a missing entry is never
        // used, since an empty slot keeps its old texts.
        const ZUColor colour = entry && entry->status == 0 ? getColorYellow() : getColorRed();
        if (entry) {
            setLabel(m_screen.at<ZULabel>(slot.then(kRobOpponentNameTag)), entry->szName, colour);
            setLabel(m_screen.at<ZULabel>(slot.then(kRobOpponentPowerTag)),
                     L("str30156") + std::to_string(entry->unFightCapcity), colour);
        }
        if (auto photo = m_screen.at<ZUButton>(slot.then(10 * i + 3))) {
            if (entry) {
                photo->luaSetSelectorOnClicked(on<&MysticalRob::sendReqPlayerInfo>());
                // An unknown type gives null and leaves the picture as it was; the player can
                // still be viewed.
                if (const char* image = robPhotoOf(entry->unClanType))
                    if (const std::string path = RES(image); !path.empty()) photo->setBackgroundImage(path);
            } else {
                photo->luaSetSelectorOnClicked(&MysticalRob::nilFun);
                if (const std::string path = RES(kEmptyPhoto); !path.empty()) photo->setBackgroundImage(path);
            }
        }
        if (auto rob = m_screen.at<ZUButton>(slot.then(10 * i + 4))) {
            if (entry) {
                rob->luaSetSelectorOnClicked(on<&MysticalRob::onClickRobBtn>());
                rob->setTitle(L(entry->status == 0 ? "str30154" : "str30222"));
            } else {
                // Replaces the handler left by an earlier, longer list. Otherwise a tap on the
                // empty slot with no attempts left would still bring up str30203, because
                // onClickRobBtn checks the attempts before the entry.
                rob->luaSetSelectorOnClicked(&MysticalRob::nilFun);
            }
        }
    }
}

// Starts the cooldown anew. A time of 90 blocks the refresh until onTimeOut; zero or a negative
// time becomes 0 and allows it at once. With the window closed nothing changes, not even
// m_isTimeOut.
void MysticalRob::updateRobTimer(int64_t time) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The old countdown goes first, so that only one node stands under this tag.
    wnd->removeChildByTag(kRobCountdownTag);
    if (time <= 0) time = 0;
    m_isTimeOut = time == 0;
    auto countdown = CountDownNode::newCountDownNode(DisplayTimeType_Minute_Second);
    countdown->setPosition(SX(230), SY(22));
    countdown->setColor(getColorYellow());
    countdown->luasetSelectorOnClose(on<&MysticalRob::onTimeOut>());
    wnd->addChild(countdown, 1, kRobCountdownTag);
    countdown->setTime(countDownSeconds(time));
}

void MysticalRob::onTimeOut() { m_isTimeOut = true; }

void MysticalRob::updateMysticalInfo() {
    if (!m_MysticalId || !m_MysticalLayer || !m_Position || !m_screen.isOpen()) return;
    auto picture = m_screen.at<ZUButton>(kPicture);
    if (!picture) return;
    const TableParser* tables = TableParser::getSingleton();
    // Each layer takes 12 keys: layer 1 position 2 is key 2, layer 3 position 5 is 2 * 12 + 5 =
    // 29. The layer is widened to a signed type before the subtraction, so layer 0 gives a key the
    // test below rejects instead of a huge one.
    const int64_t key = (static_cast<int64_t>(*m_MysticalLayer) - 1) * 12 + *m_Position;
    if (const TreasureFormulaRecord* formula = tables && key > 0 ? tables->getMysticalFormulaByKey(static_cast<uint32_t>(key)) : nullptr)
        layered_board::setSlotPicture(*picture, formula->photoId);
    if (auto name = m_screen.at<ZULabel>(kTreasureName))
        if (const FormulaTypeRecord* type = tables ? tables->getFormulaTypeByKey(*m_MysticalId) : nullptr) name->setString(type->name);
    if (auto fragments = m_screen.at<ZULabel>(kFragments))
        if (auto* board = layerModule<MysticalBoard>()) {
            // The same call decides in onClickComposeBtn, so the numbers shown and the check
            // agree.
            const auto [held, needed] = board->getMakeNum(m_MysticalId, m_MysticalLayer, m_Position);
            fragments->setString(std::to_string(held) + "/" + std::to_string(needed));
        }
    // The table is indexed from layer 1, hence the minus one; a layer outside it leaves the label
    // untouched.
    if (auto life = m_screen.at<ZULabel>(kLife); life && *m_MysticalLayer >= 1 && *m_MysticalLayer <= LAYER_LIFE.size())
        life->setString(L("str30167") + std::to_string(LAYER_LIFE[*m_MysticalLayer - 1]));
}

// Reads the count at the moment of the call, so it has to run again whenever the hero's count
// changes.
void MysticalRob::updateMysticalTimes() {
    setLabel(m_screen.at<ZULabel>(kAttempts), L("str30202") + std::to_string(hufu()), getColorYellow());
}

void MysticalRob::onClickComposeBtn() {
    auto* board = layerModule<MysticalBoard>();
    if (!board || !m_MysticalLayer || !m_Position) return;
    const auto [held, needed] = board->getMakeNum(m_MysticalId, m_MysticalLayer, m_Position);
    if (held < needed) {
        showMessage(L("str30200"));
        return;
    }
    Request(_MSG_MIBAO, ACTION_MIBAO_MAKE).u8(*m_MysticalLayer).u8(*m_Position).send();
}

void MysticalRob::onClickRefreshPlayer() {
    if (!m_isTimeOut) {
        showMessage(L("str30206"));
        return;
    }
    if (!m_MysticalLayer) return;
    // Sending starts no cooldown by itself; the refresh is blocked again by the next positive time
    // given to updateRobTimer.
    Request(_MSG_MIBAO, ACTION_REFRESH_EQUAL).u8(*m_MysticalLayer).u8(1).send();
}

void MysticalRob::onClickAddTimes() { challengeView_sendBuyByHufuMsg(); }

void MysticalRob::onClickRobBtn(int tag) {
    if (hufu() <= 0) {
        showMessage(L("str30203"));
        return;
    }
    const stRobEntry* entry = entryOf(tag);
    if (!entry || !m_MysticalLayer) return;
    // The opponent is named by id, not by slot. The attempts are not reduced here.
    Request(_MSG_MIBAO, ACTION_MIBAO_STEAL).u8(*m_MysticalLayer).u32(entry->id).send();
}

// Unlike robbing, looking at an opponent needs neither attempts nor a stored layer.
void MysticalRob::sendReqPlayerInfo(int tag) {
    const stRobEntry* entry = entryOf(tag);
    if (!entry) return;
    Request(_MSG_PLAYERINFO, kOtherPlayerCheck).u32(entry->id).u32(0).str("").send();
}
