// The guild creation page (module `SocietyCreateLayer`): page 1 of the guild window of a player
// without a guild. Built once a window life; it asks the cost (_MSG_TRIBE 7, reply u32 cost) and
// sends the creation (8: u8 0, u32 0, str the name as typed). Creating needs 5000000 coins of the
// hero's, whatever cost the server names.
//
// Below the page: 801501 the name box, 801502 the cost label, 1 the title, 2 the explanation,
// 3 create, 4 cancel.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/global_define.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"
#include "layer/skill/skill.h"

namespace {

constexpr uint32_t kMoneyNeeded = 5000000;
constexpr int kNameMaxChars = 10;
constexpr int kCreateTag = 3, kCancelTag = 4;

// The money is read from the hero at each call, so the answer can change while the page stands.
// Without a hero the answer is no.
bool heroCanPay() {
    const Hero* hero = Hero::getSingleton();
    return hero && hero->getMoney() >= kMoneyNeeded;
}

class SocietyCreateLayer : public Module {
public:
    void load() override {}

    // A second call while the page still lives returns at once, which keeps the typed name and
    // sends no second cost request. The page is held weakly, so once it is gone, or after
    // removeAllData, the next call builds again.
    void open(const NodePtr& page) {
        if (!page || m_mainLayer.lock()) return;
        m_mainLayer = page;
        page->removeAllChildrenWithCleanup(true);
        Request(_MSG_TRIBE, MSG_CREATE_SOCIATY_INFO).send();
        const double w = 480 * 0.96, h = 320 * 0.82;
        addLabel(*page, L("str8098"), 16, w / 2, h - 30, std::nullopt, 1);
        auto frame = newPanel(0, 200, 30, ZUDragNode::EnumFrameTypeTip3);
        frame->setPosition(SX(w / 2), SY(h - 70));
        page->addChild(frame);
        auto edit = ZUEdit::edit();
        edit->setContentSize({SX(190), SY(26)});
        edit->setMaxCharCount(kNameMaxChars);
        edit->setFontColor(color_black);
        edit->setBottomColor(color_white);
        edit->setPosition(SX(w / 2), SY(h - 70));
        page->addChild(edit, 0, kCreateNameTag);
        // The label shows a cost of 0 until processCost puts the server's number in its place.
        addLabel(*page, formatTextKey("str8099", "0"), 13, w / 2, h - 110, std::nullopt, kCreateCostTag);
        addLabel(*page, L("str8100"), 12, w / 2, h - 140, std::nullopt, 2);
        auto create = newImageTitledButton("img/new00368.png", on<&SocietyCreateLayer::createButtonAction>(), kCreateTag);
        create->setContentSize({SX(BigButton_Size.width), SY(BigButton_Size.height)});
        create->setPosition(SX(w / 2 - 70), SY(30));
        // The look is settled once, when the page is built. createButtonAction asks heroCanPay
        // again at the touch, so money gained or spent in between still counts there.
        if (!heroCanPay()) create->setButtonType(ZUButton::EnumBtnTypeAsh);
        page->addChild(create, 0, kCreateTag);
        auto cancel = newImageTitledButton("img/new00380.png", [](int) { close_SocietyScreen(); }, kCancelTag);
        cancel->setContentSize({SX(BigButton_Size.width), SY(BigButton_Size.height)});
        cancel->setPosition(SX(w / 2 + 70), SY(30));
        page->addChild(cancel, 0, kCancelTag);
    }

    // A reply too short for the cost changes neither the stored number nor the label. The number
    // is stored even when the page has gone, and the label is written only while it stands.
    void processCost(ZUDataTransStream& dt) {
        const uint32_t cost = dt.readInt();
        if (dt.isShort()) return;
        m_money = cost;
        if (NodePtr page = m_mainLayer.lock()) setLabel(page, kCreateCostTag, formatTextKey("str8099", std::to_string(cost)));
    }

    void removeAllData() {
        m_mainLayer.reset();
        m_money.reset();
    }

private:
    void createButtonAction() {
        NodePtr page = m_mainLayer.lock();
        if (!page) return;
        auto edit = find<ZUEdit>(page, kCreateNameTag);
        const std::string name = edit ? edit->getContentText() : std::string();
        // An empty name and one of spaces alone both stop here with a message. A name such as "
        // Ab" passes and is sent with its leading space.
        if (name.find_first_not_of(' ') == std::string::npos) {
            showMessage(L("str8098"), 3);
            return;
        }
        // The name is tested before the money, so a hero short of both is told about the name
        // first.
        if (!heroCanPay()) {
            GuidePoint_shopBuyTip();
            return;
        }
        Request(_MSG_TRIBE, MSG_CREATE_SOCIATY_OK).u8(0).u32(0).str(name).send();
    }

    // The window's node tree owns the page. A strong pointer here would keep a closed page alive
    // and make open() refuse to build the next one.
    std::weak_ptr<ZUNode> m_mainLayer;
    std::optional<uint32_t> m_money;
};

// This can be null, which is why the entry functions below test it and otherwise do nothing.
SocietyCreateLayer* module() { return layerModule<SocietyCreateLayer>(); }

}  // namespace

void open_SocietyCreateScreen(const NodePtr& page) {
    if (auto* m = module()) m->open(page);
}
void removeAllData_SocietyCreateLayer() {
    if (auto* m = module()) m->removeAllData();
}
void processCreateSocietyInfo_societyCreate(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processCost(dt);
}

LAYER_MODULE(SocietyCreateLayer);
