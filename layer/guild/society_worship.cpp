// The guild altar (module `Society_Worship`): the one handler of _MSG_ALTAR and window 1001, a
// centred child of the scene's UI root built from layout 1001, in its worship view (a statue's
// level, divine power and picture; incense kinds; worship records) or its donation view (the
// guild's experience; donation kinds; donation records). The server drives it: a statue reply (4
// the guild's, 8 the server-wide one) or the guild-level reply (14) opens the window, and kinds
// and records replies fill the open window.
//
// Below window 1001: 1-2 the picture, 1-3 the record lines, 1-4 the caption, 1-5 the level panel
// (6 the level), 1-7 a label hidden in the donation view, 1-8 the experience panel (9 the
// figures), 102 the record area's frame. Kind row i (from 1) is node 101 of the layout's package,
// tagged 100 + i, side by side from the window's lower left: 4 the name, 3 the reward and cost
// lines, 1 the button (tagged with the kind's type).
//
// Requests (no busy indicator): 3 or 7 worship with an incense kind, 13 donate a kind; each u8 0
// and u32 the kind's type.
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWndTag = 1001, kLayout = 1001, kRowNode = 101, kRecordFrameTag = 102;
constexpr int kRowNameTag = 4, kRowLinesTag = 3, kRowButtonTag = 1;
constexpr size_t kKindPlaces = 3;
constexpr TagPath kPicture{"1-2"}, kRecords{"1-3"}, kCaption{"1-4"}, kLevelPanel{"1-5"}, kLevel{"1-5-6"},
    kDonationHidden{"1-7"}, kExpPanel{"1-8"}, kExp{"1-8-9"};

// One kind of either view: an incense kind (name, award, condition, active) or a donation kind
// (name, contribution, reputation, condition).
struct stAltarType {
    uint32_t ucType = 0;
    std::string name, lines;
    bool active = true;
};

stAltarType readIncense(ZUDataTransStream& s) {
    stAltarType k;
    k.ucType = s.readByte();
    std::string award, condition;
    readAbsentText(s, k.name);
    readAbsentText(s, award);
    readAbsentText(s, condition);
    s.readInt();  // the icon, not shown
    k.active = s.readByte() == 1;
    k.lines = award + "_" + condition;
    return k;
}

stAltarType readDonation(ZUDataTransStream& s) {
    stAltarType k;
    k.ucType = s.readByte();
    std::string devote, reputation, condition;
    readAbsentText(s, k.name);
    readAbsentText(s, devote);
    readAbsentText(s, reputation);
    readAbsentText(s, condition);
    s.readInt();  // the icon, not shown
    k.lines = devote + "_" + reputation + "_" + condition;
    return k;
}

struct stAltarRecord {
    std::string szName, szWords, szTime;
    static stAltarRecord initWithStream(ZUDataTransStream& s) {
        stAltarRecord r;
        s.readInt();  // the player's id, not shown
        readAbsentText(s, r.szName);
        readAbsentText(s, r.szWords);
        readAbsentText(s, r.szTime);
        return r;
    }
};

void showFramed(const NodePtr& node, int frame) {
    if (auto panel = ZUTypeCast::as<ZUDragNode>(node)) {
        panel->setFrameType(frame);
        panel->setFrameVisibled(true);
    }
}

void setTitle(const NodePtr& wnd, const std::string& image) {
    auto w = ZUTypeCast::as<ZUWindow>(wnd);
    if (const std::string& path = RES(image); w && !path.empty()) w->setTitleWithImage(path);
}

void setPicture(const NodePtr& wnd, const std::string& image) {
    if (auto img = find<ZUImage>(wnd, kPicture); img && !RES(image).empty()) img->setImage(RES(image));
}

class Society_Worship : public Module {
public:
    void load() override {
        if (auto* centre = ZUMessageCenter::getSingleton()) centre->luaRegistCommand(processWorship, _MSG_ALTAR);
    }

    static void processWorship() { newWorShipWindon(); }
    static void newWorShipWindon() {
        if (auto* m = layerModule<Society_Worship>()) m->WorShip_filldata();
    }
    void WorShip_filldata();

    void BtnSelect(int tag) { sendKind(send_oktype, tag); }
    void BtnSociaty(int tag) { sendKind(MSG_SOCIATY_DONATE_OK, tag); }

    uint32_t send_oktype = MSG_SOCIATY_ALTAR_OK;

private:
    static void sendKind(uint32_t sub, int tag) {
        Request(_MSG_ALTAR, sub).u8(0).u32(static_cast<uint32_t>(tag)).send(false);
    }
    // Layout 1001 centred on the screen; null when the host builds none.
    NodePtr newLayout() const;
    // The altar window, put on the UI root unless it stands; null when it cannot be.
    NodePtr newWindow();
    void fillKinds(const NodePtr& wnd, const std::vector<stAltarType>& kinds, bool donation);
    void fillRecords(const NodePtr& wnd, const std::vector<stAltarRecord>& records) const;
    NodePtr recordFrame(const NodePtr& wnd) const;

    // The kind rows this module put on the window, replaced by the next kinds reply.
    std::vector<std::weak_ptr<ZUNode>> m_rows;
    Overlay m_wnd{kWndTag};
};

NodePtr Society_Worship::newLayout() const {
    auto wnd = getUIEdit_Node(kLayout);
    if (!wnd) return nullptr;
    wnd->setAnchorPoint({0.5, 0.5});
    wnd->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    return wnd;
}

NodePtr Society_Worship::newWindow() { return m_wnd.open<&Society_Worship::newLayout>(0) ? m_wnd.node() : nullptr; }

// The statue's level in green after its panel got its frame, the divine power when its label is
// there, and the picture when the reply names one.
void fillWorShipInfo(const NodePtr& wnd, uint32_t level, uint32_t exp, uint32_t maxExp, int32_t photo) {
    showFramed(find(wnd, kLevelPanel), ZUDragNode::EnumFrameTypeListNormal);
    setLabel(find(wnd, kLevel), std::to_string(level) + L("str0266"), getColorGreen());
    if (NodePtr figures = find(wnd, kExp)) {
        showFramed(find(wnd, kExpPanel), ZUDragNode::EnumFrameTypeListNormal);
        setLabel(figures, std::to_string(exp) + "/" + std::to_string(maxExp), getColorGreen());
    }
    if (photo > 0) setPicture(wnd, "img/img" + std::to_string(photo) + ".png");
}

NodePtr Society_Worship::recordFrame(const NodePtr& wnd) const {
    for (const NodePtr& child : wnd->getChildrenByTag(kRecordFrameTag)) {
        bool row = false;
        for (const auto& r : m_rows) row = row || r.lock() == child;
        if (!row) return child;
    }
    return nullptr;
}

void Society_Worship::fillKinds(const NodePtr& wnd, const std::vector<stAltarType>& kinds, bool donation) {
    for (const auto& r : m_rows)
        if (NodePtr row = r.lock()) wnd->removeChild(row);
    m_rows.clear();
    static constexpr std::array<const char*, kKindPlaces> kActive{"img/img2514.png", "img/img2515.png", "img/img2516.png"};
    static constexpr std::array<const char*, kKindPlaces> kInactive{"img/img2046.png", "img/img2544.png", "img/img2545.png"};
    static constexpr std::array<const char*, kKindPlaces> kDonation{"img/new00025.png", "img/new00026.png", "img/new00028.png"};
    double x = SX(10);
    for (size_t i = 0; i < kinds.size() && i < kKindPlaces; ++i) {
        const stAltarType& k = kinds[i];
        NodePtr row = getUIEdit_File_Node(kLayout, kRowNode);
        if (!row) continue;
        if (NodePtr mark = find(row, kRowNameTag); mark && !k.name.empty()) {
            auto name = ParsedNode::getParsedNode(k.name, 0, F(15));
            name->setPosition(mark->getPosition());
            row->removeChild(mark);
            row->addChild(name, 0, kRowNameTag);
        }
        if (NodePtr holder = find(row, kRowLinesTag))
            holder->addChild(ParsedNode::getParsedNode(k.lines, 0, F(12)));
        if (auto button = find<ZUButton>(row, kRowButtonTag)) {
            const char* face = donation ? kDonation[i] : (k.active ? kActive[i] : kInactive[i]);
            if (const std::string& path = RES(face); !path.empty()) button->setBackgroundImage(path);
            button->setTag(static_cast<int>(k.ucType));
            button->luaSetSelectorOnClicked(donation ? ClickHandler(on<&Society_Worship::BtnSociaty>())
                                                     : ClickHandler(on<&Society_Worship::BtnSelect>()));
        }
        row->setPosition(x, SY(12));
        x += row->getContentSize().width + SX(5);
        wnd->addChild(row, 0, 100 + static_cast<int>(i) + 1);
        showFramed(row, ZUDragNode::EnumFrameTypeLine);
        m_rows.push_back(row);
    }
}

void Society_Worship::fillRecords(const NodePtr& wnd, const std::vector<stAltarRecord>& records) const {
    auto box = find<ZUTextBox>(wnd, kRecords);
    if (!box || !getTextParser()) return;
    showFramed(recordFrame(wnd), ZUDragNode::EnumFrameTypeRound);
    for (const stAltarRecord& r : records) {
        if (!box->getText().empty()) box->addText("_");
        box->addText(r.szTime + r.szName + r.szWords);
    }
}

void Society_Worship::WorShip_filldata() {
    ZUDataTransStream* dt = RECV();
    if (!runningUiRoot() || !dt) return;
    NodePtr wnd = m_wnd.node();
    const uint32_t sub = dt->readShort();
    if (dt->isShort()) return;
    switch (sub) {
        case MSG_SOCIATY_ALTAR_INFO:
        case MSG_SOCIATY_ALTAR_INFO2: {
            const uint32_t level = dt->readShort(), exp = dt->readInt(), maxExp = dt->readInt();
            const auto photo = static_cast<int32_t>(dt->readInt());
            if (dt->isShort()) return;
            send_oktype = sub == MSG_SOCIATY_ALTAR_INFO2 ? MSG_SOCIATY_ALTAR_OK2 : MSG_SOCIATY_ALTAR_OK;
            if (!wnd) wnd = newWindow();
            if (wnd) fillWorShipInfo(wnd, level, exp, maxExp, photo);
            return;
        }
        case MSG_SOCIATY_ALTAR_TYPE:
        case MSG_SOCIATY_ALTAR_TYPE2:
        case MSG_SOCIATY_DONATE_TYPE: {
            if (!wnd) return;
            const bool donation = sub == MSG_SOCIATY_DONATE_TYPE;
            auto kinds = readWholeList<stAltarType>(*dt, donation ? readDonation : readIncense);
            if (!kinds) return;
            if (!donation) setTitle(wnd, sub == MSG_SOCIATY_ALTAR_TYPE ? "img/titile09.png" : "img/titile10.png");
            fillKinds(wnd, *kinds, donation);
            if (donation) setTitle(wnd, "img/new00030.png");
            return;
        }
        case MSG_SOCIATY_ALTAR_SEND_LIST:
        case MSG_SOCIATY_ALTAR_SEND_LIST2:
        case MSG_SOCIATY_DONATE_SEND_LIST: {
            if (!wnd) return;
            auto records = readWholeList<stAltarRecord>(*dt);
            if (records) fillRecords(wnd, *records);
            return;
        }
        case MSG_SOCIATY_DONATE_TRIBE_INFO: {
            dt->readInt();  // the guild's level, not shown
            const uint32_t exp = dt->readInt(), maxExp = dt->readInt();
            // A cut reply changes nothing (the figures are read only where their label stands).
            if (dt->isShort() && (!wnd || find(wnd, kExp))) return;
            if (!wnd) {
                wnd = newWindow();
                if (!wnd) return;
                setPicture(wnd, "img/new00031.png");
            }
            if (NodePtr figures = find(wnd, kExp)) {
                if (NodePtr panel = find(wnd, kExpPanel)) {
                    panel->setPosition(SX(70), SY(92));
                    showFramed(panel, ZUDragNode::EnumFrameTypeListNormal);
                }
                setLabel(figures, std::to_string(exp) + "/" + std::to_string(maxExp), getColorGreen());
            }
            setLabel(find(wnd, kCaption), L("str8054"), getColorYellow());
            if (NodePtr hidden = find(wnd, kDonationHidden)) hidden->setIsVisible(false);
            return;
        }
        default: subActionNotHandled(); return;
    }
}

}  // namespace

LAYER_MODULE(Society_Worship);
