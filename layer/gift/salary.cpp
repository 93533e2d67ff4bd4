// The daily salary (module `salary`, window 9006, a tag the instance banner shares): the daily
// (kind 1, money), arena (kind 2, money and reputation) and VIP (kind 3, an item) salaries.
// Requests: _MSG_USERINFO S 104 (the list), S 105 B kind (a claim). The list comes as the
// sub-message LuaData_USERINFO_EVERYAWARD_GIFT: B count, then B kind, B flag (1 claimable, 0
// claimed, 3 not available), I item type, i amount, i reputation each; read by position.
#include "host/game/state.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <optional>
#include <vector>

namespace {

// The tags are used to build the window and the paths below repeat them as text for the later
// lookups; both forms must change together.
constexpr int kSalaryWndTag = 9006, kBackgroundTag = 10012, kCloseTag = 10013;
constexpr int kDailyPictureTag = 10009, kArenaPictureTag = 10010, kVipPictureTag = 10011;
constexpr int kDailyClaimTag = 10005, kArenaClaimTag = 10007, kVipClaimTag = 10008;
constexpr TagPath kClose{"10013"};
constexpr TagPath kDailyClaim{"10005"}, kArenaClaim{"10007"}, kVipClaim{"10008"};
constexpr TagPath kDailyPicture{"10009"}, kArenaPicture{"10010"}, kVipPicture{"10011"};
constexpr uint8_t kDaily = 1, kArena = 2, kVip = 3;
constexpr uint8_t kClaimable = 1, kClaimed = 0, kNotAvailable = 3;
constexpr int kSalaryGuide = 11, kMoneyTipKind = 1;
constexpr const char* kClaimImage = "img/new00127.png";
constexpr const char* kClaimedImage = "img/new00135.png";
constexpr const char* kUnavailableImage = "img/new00128.png";

// One entry of the list, 14 bytes on the wire: two single bytes, then three 32-bit numbers. The
// reads must stay in this order, since the stream carries no field names.
struct stSalary {
    uint8_t ucType = 0, ucFlag = 0;
    uint32_t idItemType = 0;
    int32_t nNum = 0, nReputation = 0;
    static stSalary initWithStream(ZUDataTransStream& s) {
        stSalary r;
        r.ucType = static_cast<uint8_t>(s.readByte());
        r.ucFlag = static_cast<uint8_t>(s.readByte());
        r.idItemType = s.readInt();
        r.nNum = static_cast<int32_t>(s.readInt());
        r.nReputation = static_cast<int32_t>(s.readInt());
        return r;
    }
};

class salary : public Module {
public:
    void load() override;
    void click();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() {}  // the salaries outlive the window
    void revSalaryData();
    void getmoney();
    void getmoney1();
    void getmoney2();
    void onCloseBtnClick();

    Screen m_screen{kSalaryWndTag, Screen::Guard::Own};
    // The last complete list. It is kept when the window closes, and the VIP tip reads its item
    // from it at the moment of the press.
    std::vector<stSalary> m_tmpshow;
    // Money of the daily salary for its tip; written when the daily entry is shown as claimable or
    // claimed.
    int32_t m_value = 0;
    // Arena amounts for the arena tip, taken from the entry of kind 2 wherever it stands in the
    // list.
    struct {
        int32_t nNum = 0, nReputation = 0;
    } m_reward;

private:
    void claim(uint8_t kind);
    void setClaim(const TagPath& path, const char* image, ClickHandler action);
    void setPicture(const TagPath& path, const char* image, ClickHandler tip);
};

salary* module() { return layerModule<salary>(); }

}  // namespace

LAYER_MODULE_NAMED(salary, "salary");

void salary_Click() {
    if (auto* m = module()) m->click();
}

// Registered when the module loads and not when the window opens, so a list can also arrive with
// no window: the data is stored and the button lookups find nothing.
void salary::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&salary::revSalaryData>(), LuaData_USERINFO_EVERYAWARD_GIFT);
}

// Opens the window if it is not open yet and asks for the list each time. send() shows the waiting
// indicator, which revSalaryData takes down when the list arrives.
void salary::click() {
    m_screen.open<&salary::initControl, &salary::releaseControl>(Screen::How::Frameless);
    Request(_MSG_USERINFO, USERINFO_EVERYAWARD_GIFT).send();
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
}

// Builds the look alone. No button gets a handler here; revSalaryData attaches them, so nothing
// can be claimed before a list has arrived.
std::shared_ptr<ZUWindow> salary::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(330, 166));
    wnd->setTag(kSalaryWndTag);
    addImageAt(*wnd, "img/new00555.pn", kBackgroundTag, {0, 0}, {330, 166});
    const std::tuple<int, int, const char*, double> columns[] = {{kDailyPictureTag, kDailyClaimTag, "img/new00442.png", 20},
                                                                {kArenaPictureTag, kArenaClaimTag, "img/new00439.png", 120},
                                                                {kVipPictureTag, kVipClaimTag, "img/new00436.png", 220}};
    // Three columns at x 20, 120 and 220. A claim button is 80 wide under a picture of 90, so the
    // shift of 5 centres it.
    for (const auto& [pictureTag, claimTag, image, x] : columns) {
        auto picture = ZUButton::button();
        picture->setBackgroundImage(RES(image));
        picture->setContentSize(AUTO_SIZE(90, 90));
        picture->setPosition(AUTO_POS(x, 55));
        wnd->addChild(picture, 1, pictureTag);
        auto claim = ZUButton::button();
        claim->setBackgroundImage(RES(kClaimImage));
        claim->setContentSize(AUTO_SIZE(80, 30));
        claim->setPosition(AUTO_POS(x + 5, 15));
        wnd->addChild(claim, 1, claimTag);
    }
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.png"));
    close->setContentSize(AUTO_SIZE(30, 30));
    close->setPosition(AUTO_POS(300, 136));
    close->setTouchRectScale(4, 4);
    wnd->addChild(close, 2, kCloseTag);
    return wnd;
}

// Sets picture and action together. An empty handler replaces the earlier one, so a salary that
// was claimable stops sending its request.
void salary::setClaim(const TagPath& path, const char* image, ClickHandler action) {
    if (auto b = m_screen.find<ZUButton>(path)) {
        b->setBackgroundImage(RES(image));
        b->luaSetSelectorOnClicked(std::move(action));
    }
}
// With a null image the present picture stays and only the handler is replaced.
void salary::setPicture(const TagPath& path, const char* image, ClickHandler tip) {
    if (auto b = m_screen.find<ZUButton>(path)) {
        if (image) b->setBackgroundImage(RES(image));
        b->luaSetSelectorOnClicked(std::move(tip));
    }
}

// Takes in the list and brings the open window up to date. An entry counts only if it stands at
// its expected position and also carries the matching kind; buttons of entries that are absent
// keep their last state.
void salary::revSalaryData() {
    // Comes before the early returns, so the waiting indicator goes away even when there is no
    // stream or the list is cut.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    // The whole list is read before anything changes.
    std::optional<std::vector<stSalary>> list = readWholeList<stSalary>(*s);
    if (!list) return;
    m_tmpshow = std::move(*list);
    for (const stSalary& r : m_tmpshow)
        if (r.ucType == kArena) m_reward = {r.nNum, r.nReputation};

    if (auto close = m_screen.find<ZUButton>(kClose)) {
        close->setScale(0.8);
        close->setMusicPath("closeWindow.mp3");
        close->setTouchRectScale(4, 4);
        close->luaSetSelectorOnClicked(on<&salary::onCloseBtnClick>());
    }
    // A shorter list gives null here. The pointers hold for this call only, because the next list
    // replaces the vector; the handlers therefore go through module() and do not capture them.
    const stSalary* daily = m_tmpshow.size() > 0 ? &m_tmpshow[0] : nullptr;
    const stSalary* arena = m_tmpshow.size() > 1 ? &m_tmpshow[1] : nullptr;
    const stSalary* vip = m_tmpshow.size() > 2 ? &m_tmpshow[2] : nullptr;
    // Reads m_value at the press, so the tip shows the money of the latest list.
    auto moneyTip = [](int) {
        if (auto* m = module()) luaShowTipCpp(kMoneyTipKind, static_cast<uint32_t>(m->m_value));
    };
    if (daily) {
        // The lock is asked before the flag: a locked daily salary shows as unavailable even with
        // flag 1, and its picture and money stay untouched.
        if (!luaIsUnlock(UNLOCK_TYPE_TYPE1)) {
            setClaim(kDailyClaim, kUnavailableImage, {});
        } else if (daily->ucType == kDaily && (daily->ucFlag == kClaimable || daily->ucFlag == kClaimed)) {
            const bool open = daily->ucFlag == kClaimable;
            setClaim(kDailyClaim, open ? kClaimImage : kClaimedImage, open ? on<&salary::getmoney>() : ClickHandler{});
            m_value = daily->nNum;
            setPicture(kDailyPicture, open ? "img/new00442.png" : "img/new00443.png", moneyTip);
        }
    }
    // Unlike the daily and VIP entries, this one accepts any flag: 1 is claimable, 3 unavailable,
    // and the rest show as claimed. With flag 3 the picture still changes to the second one.
    if (arena && arena->ucType == kArena) {
        const bool open = arena->ucFlag == kClaimable;
        setClaim(kArenaClaim, open ? kClaimImage : arena->ucFlag == kNotAvailable ? kUnavailableImage : kClaimedImage,
                 open ? on<&salary::getmoney1>() : ClickHandler{});
        setPicture(kArenaPicture, open ? "img/new00439.png" : "img/new00440.png", [](int) {
            auto* m = module();
            if (!m) return;
            // With amount 300 and reputation 40 the text is str3028, an underscore, str9180, 300,
            // four spaces, str9184 and 40, the keys standing for their texts.
            luaShowTip(L("str3028") + "_" + L("str9180") + " " + std::to_string(m->m_reward.nNum) + "    " + L("str9184") +
                           " " + std::to_string(m->m_reward.nReputation),
                       std::nullopt, std::nullopt, {}, L("str3029"), 15);
        });
    }
    if (vip && vip->ucType == kVip && (vip->ucFlag == kClaimable || vip->ucFlag == kClaimed)) {
        const bool open = vip->ucFlag == kClaimable;
        setClaim(kVipClaim, open ? kClaimImage : kClaimedImage, open ? on<&salary::getmoney2>() : ClickHandler{});
        setPicture(kVipPicture, open ? "img/new00436.png" : "img/new00437.png", [](int) {
            auto* m = module();
            // The size is checked again at the press: a later list with fewer entries leaves this
            // handler on the button, and index 2 would then lie outside the vector.
            if (m && m->m_tmpshow.size() > 2) showTip(m->m_tmpshow[2].idItemType);
        });
    }
    const Hero* hero = Hero::getSingleton();
    // Must follow the VIP branch, because it overrides the claim button set there. Picture and tip
    // stay, so a player at VIP 0 can still look at the item.
    if (hero && hero->getVipLevel() == 0) setClaim(kVipClaim, kUnavailableImage, {});
}

// Sends the claim of one kind and leaves the buttons alone; their look changes when revSalaryData
// gets the next list.
void salary::claim(uint8_t kind) {
    Request(_MSG_USERINFO, USERINFO_EVERYAWARD_UPDATA_GIFT).u8(kind).send();
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
}
// The daily claim alone also counts a step in the salary guide, before its request goes out.
void salary::getmoney() {
    GuidePoint_LuaAddCount(kSalaryGuide, 1);
    claim(kDaily);
}
void salary::getmoney1() { claim(kArena); }
void salary::getmoney2() { claim(kVip); }

// Ends the guide and closes the window. releaseControl clears nothing, so the last list and its
// amounts remain.
void salary::onCloseBtnClick() {
    GuidePoint_EndGuide(kSalaryGuide);
    m_screen.close();
}
