// The guild-boss weekly times (module `TribleBossSet`): window 2035 from layout 2035 with the
// seven offered times as check boxes, at most two ticked, and the leader's save button. The list
// (the guild hub's 41, handed on as a sub-message) opens the window or refills it; each list
// resets every box from its record: ticked only when chosen, touchable unless the list forbids
// changes.
//
// Tag 2035 is also the tower's window, so the window is held by its own handle and its boxes are
// found below it. Below window 2035: 1 to 7 the boxes (background "img/new00003.png", tick
// "img/img1015.png"; in box i: 10 x i + 1 the time, 10 x i + 2 the chosen mark), 10 save.
//
// Save (_MSG_TRIBE 42, no busy indicator): u8 0, then the u32 time of each ticked box with a
// record, boxes 1 to 7 in order, no count.
#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWndTag = 2035, kBoxes = 7;
constexpr const char* kBoxBackground = "img/new00003.png";
constexpr const char* kBoxTick = "img/img1015.png";
constexpr TagPath kSave{"10"};

struct stSocialBossTime {
    uint32_t dwTime = 0;
    std::string szTime;
    uint8_t ucChooseFlag = 0;
    static stSocialBossTime initWithStream(ZUDataTransStream& s) {
        stSocialBossTime r;
        r.dwTime = s.readInt();
        readAbsentText(s, r.szTime);
        r.ucChooseFlag = static_cast<uint8_t>(s.readByte());
        return r;
    }
};

struct stSocialBossTimeList {
    uint8_t ucCanSet = 0;
    std::vector<stSocialBossTime> SocialBossTime;
};

class TribleBossSet : public Module {
public:
    void load() override {
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData(on<&TribleBossSet::recSetList>(), LuaData_SOCIATY_BOSS_TIME_LIST);
    }

    void recSetList();
    void onCheckBox(int tag);
    void onSaveClick();

private:
    bool createSetNode();
    static std::shared_ptr<ZUWindow> setWindow();
    std::shared_ptr<ZUCheckBox> box(int i) const {
        auto wnd = m_wnd.window();
        return find<ZUCheckBox>(wnd, i);
    }
    static void showMark(ZUCheckBox& b, int i) {
        if (NodePtr mark = find(&b, 10 * i + 2)) {
            mark->setIsVisible(b.isSelect());
            if (b.isSelect()) mark->setColor(colorGreen());
        }
    }

    Screen m_wnd{kWndTag, Screen::Guard::Own};
    std::optional<stSocialBossTimeList> data;
};

std::shared_ptr<ZUWindow> TribleBossSet::setWindow() {
    auto wnd = ZUTypeCast::castNodeToWindow(ZUFunction::getUiById(kWndTag));
    if (!wnd) return nullptr;
    if (const std::string& title = RES("img/titile12.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

bool TribleBossSet::createSetNode() {
    if (m_wnd.isOpen()) return true;
    if (!m_wnd.open<&TribleBossSet::setWindow>()) return false;
    const std::string& background = RES(kBoxBackground);
    const std::string& tick = RES(kBoxTick);
    for (int i = 1; i <= kBoxes; ++i) {
        auto b = box(i);
        if (!b) continue;
        if (!background.empty()) b->setBackgroundImage(background);
        if (!tick.empty()) b->setSelectImage(tick);
        b->luaSetSelectorOnButtonClicked(on<&TribleBossSet::onCheckBox>());
    }
    return true;
}

void TribleBossSet::recSetList() {
    LuaData* post = LuaData::getSingleton();
    ZUDataTransStream* stream = post ? post->getDataTransStream() : nullptr;
    if (!stream) return;
    ZUDataTransStream& s = *stream;
    stSocialBossTimeList list;
    list.ucCanSet = static_cast<uint8_t>(s.readByte());
    const uint32_t amount = s.readByte();
    if (s.isShort()) return;
    if (!readAllRecords(s, amount, list.SocialBossTime)) return;  // a cut list
    if (!createSetNode()) return;
    data = std::move(list);
    if (auto save = m_wnd.at<ZUButton>(kSave)) {
        save->luaSetSelectorOnClicked(on<&TribleBossSet::onSaveClick>());
        const Hero* hero = Hero::getSingleton();
        save->setIsVisible(hero && hero->getRank() == 1);
    }
    for (int i = 1; i <= kBoxes && static_cast<size_t>(i) <= data->SocialBossTime.size(); ++i) {
        auto b = box(i);
        if (!b) continue;
        const stSocialBossTime& r = data->SocialBossTime[static_cast<size_t>(i - 1)];
        b->setIsTouchEnabled(data->ucCanSet != 0);
        setLabel(find(b, 10 * i + 1), r.szTime);
        b->setSelect(r.ucChooseFlag == 1);
        showMark(*b, i);
    }
}

void TribleBossSet::onCheckBox(int t) {
    int ticked = 0;
    for (int i = 1; i <= kBoxes; ++i)
        if (auto b = box(i); b && b->isSelect()) ++ticked;
    if (ticked > 2)
        for (int i = 1; i <= kBoxes; ++i)
            if (auto b = box(i); b && i != t && b->isSelect()) {
                b->setSelect(false);
                showMark(*b, i);
                break;
            }
    if (auto b = box(t)) showMark(*b, t);
}

void TribleBossSet::onSaveClick() {
    Request save(_MSG_TRIBE, MSG_SOCIATY_SET_BOSS_TIME);
    save.u8(0);
    for (int i = 1; i <= kBoxes; ++i) {
        auto b = box(i);
        if (b && b->isSelect() && data && static_cast<size_t>(i) <= data->SocialBossTime.size())
            save.u32(data->SocialBossTime[static_cast<size_t>(i - 1)].dwTime);
    }
    save.send(false);
}

}  // namespace

LAYER_MODULE(TribleBossSet);
