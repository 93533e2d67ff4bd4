/*
 * Builds the refine and advance tabs and turns a press of their action button into a request.
 * onClickedBtn is the one gate: it checks the strengthen state, the send flag, the money mark, the
 * tab's readiness and the wing's level in turn, and may answer with a message or a question
 * instead of sending. Confirming the high-level warning or completing a purchase runs the same
 * handler again, so the checks are repeated with the new state. Paging keeps m_curIndex, a place
 * counted from 1, which Wings3 turns into the wing's item id.
 */
#include "layer/wing/wing_refine_advance_tabs.h"

#include "layer/wing/wing_parts.h"
#include "layer/wing/wing_role_panels.h"
#include "layer/wing/wings.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <string>

LAYER_MODULE(Wings1);

namespace {

using namespace wing_parts;

constexpr int kTopRefineLevel = 15;
// Levels 9 to 14 can bring up the warning; 15 and above are turned away before it is tested.
constexpr int kWarningLevel = 9;
constexpr uint32_t kWarnedData = 1;  // the bag record's dwData1 of a wing whose high refine warns
constexpr int kPointSlot = 788889;

Wings1* module() { return layerModule<Wings1>(); }

// A framed box holding a slot image and a label below it.
NodePtr newSlot(int tag, int imageTag, int labelTag, double x, double y) {
    auto box = newPanel(tag, 60, 70, 1);
    box->setPosition(SX(x), SY(y));
    if (auto image = NewImageNode("img/new00002.png")) {
        image->setContentSize({SX(50), SY(50)});
        image->setPosition(SX(5), SY(15));
        box->addChild(image, 0, imageTag);
    }
    auto label = newLabel("", 10);
    label->setPosition(SX(0), SY(2));
    box->addChild(label, 0, labelTag);
    return box;
}

}  // namespace

void Wings1::load() {
    LAYER_NAME_IN(EQUIPMADE_WINGSTRENGTHEN, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_WINGTRANSFORM, _MSG_MATERIALMADE);
    // The host reaches these by name. Each looks the module up when it runs, so a call without the
    // module does nothing.
    if (Host* host = Host::current()) {
        host->registerEntry("wings1_emoney_buy_success", [] { wings1_emoney_buy_success(); });
        host->registerEntry("wing_tianjinTIP", [] { wing_tianjinTIP(); });
    }
}

NodePtr Wings1::initControl() {
    NodePtr root = newRoleTabRoot(on<&Wings1::onPageDown>(), on<&Wings1::onPageUp>());

    auto right = newPanel(9, 235, 270, 1);
    right->setPosition(SX(240), SY(10));
    right->addChild(newSlot(11, 12, 13, 11, 175), 0, 11);
    right->addChild(newSlot(14, 15, 16, 150, 175), 0, 14);
    if (auto arrow = NewImageNode("img/new00047.png")) {
        arrow->setPosition(SX(100), SY(200));
        right->addChild(arrow, 0, 7);
    }
    auto attr = newLabel(L("str6260"), 10);
    attr->setPosition(SX(100), SY(160));
    right->addChild(attr, 0, 17);
    for (auto [tag, y] : {std::pair{18, 165.0}, std::pair{4, 90.0}})
        if (auto line = NewImageNode("img/img0015.png")) {
            line->setPosition(SX(5), SY(y));
            right->addChild(line, 0, tag);
        }
    if (auto money = NewImageNode("img/2001001.png")) {
        money->setPosition(SX(10), SY(70));
        right->addChild(money, 0, 5);
    }
    if (auto material = NewImageNode("img/new00794.png")) {
        material->setPosition(SX(120), SY(70));
        right->addChild(material, 0, 6);
    }
    auto action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    action->setContentSize({SX(90), SY(32)});
    action->setTitle(L("str6261"));
    action->setTitleFontSize(F(15));
    action->setPosition(SX(70), SY(8));
    right->addChild(action, 0, 19);
    root->addChild(right, 0, 9);
    return root;
}

void Wings1::init(const NodePtr& root) {
    if (auto action = find<ZUButton>(root, kActionButton))
        action->luaSetSelectorOnClicked(on<&Wings1::onClickedBtn>());
    if (auto box = find<ZUPageScrollBox>(root, kRoleBox)) {
        box->luaSetSelectorOnScrollToNext(on<&Wings1::onSlidePageNext>());
        box->luaSetSelectorOnScrollToPrevious(on<&Wings1::onSlidePagePrevious>());
    }
    // The builder leaves out an icon whose image is missing, hence the null test before scaling.
    for (const TagPath* icon : {&kMoneyIcon, &kMaterialIcon})
        if (NodePtr n = find(root, *icon)) n->setScale(0.5);
    for (const TagPath* line : {&kUpperDivider, &kLowerDivider})
        if (NodePtr n = find(root, *line)) n->setScaleX(2.7);
}

// Only the strengthen state goes back to its start value 2; the place, the readiness and the money
// mark outlive the tab.
void Wings1::releaseControl() { m_bCanStrengthen = 2; }

// Files the value under the tab that Wings has selected at this moment, so it must be called while
// that tab is current. With no tab, or one other than 0 and 1, the value is dropped; nullopt
// clears the entry.
void Wings1::setSsEnough(std::optional<int> value) {
    const Wings* w = layerModule<Wings>();
    if (!w || !w->getCurIndex()) return;
    const int tab = *w->getCurIndex();
    if (tab < 0 || tab >= static_cast<int>(m_isEnough.size())) return;
    m_isEnough[static_cast<size_t>(tab)] = value;
}

std::optional<int> Wings1::isEnough(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(m_isEnough.size())) return std::nullopt;
    return m_isEnough[static_cast<size_t>(tab)];
}

void Wings1::onClickedBtn() {
    const Wings* w = layerModule<Wings>();
    Wings3* w3 = layerModule<Wings3>();
    if (!w || !w3) return;
    // Without a selected tab this is -1: isEnough then gives nullopt and neither request below is
    // reached.
    const int tab = w->getCurIndex().value_or(-1);
    if (m_bCanStrengthen == 1) {
        showMessage(L("str21093"));
        return;
    }
    // This branch never sends: it ends in the money question or in one of two messages.
    if (!wings_send_flage()) {
        wings_huafei_true();
        // An unset mark compares unequal to any number, so it counts as not short.
        if (m_moneycol_count == kMoneyShortMark) {
            luashowConfirmationWindow(L("str21002"), WIN_YES_NO, [](int answer) { wing_kong(answer); });
            return;
        }
        showMessage(L(wings_huafei() ? "str21091" : "str21093"));
        return;
    }
    if (!m_curIndex) return;
    // getItemId also records the place in Wings3, where refreshFashion later uses it to pick the
    // panel to update.
    const std::optional<uint32_t> id = w3->getItemId(*m_curIndex);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* found = id && bag ? bag->getItem(*id) : nullptr;
    if (!found) return;
    // A copy, so the values used below do not depend on the bag's record staying in place.
    const BagItem wing = *found;
    m_wing_level = wing.getusUpLev();
    if (m_moneycol_count == kMoneyShortMark) {
        wing_sendbuy_flage_flase();
        luashowConfirmationWindow(L("str21002"), WIN_YES_NO, [](int answer) { wing_kong(answer); });
        return;
    }
    const std::optional<int> ready = isEnough(tab);
    // Short material stops a refine unless the purchase flag is 1. In that case the press goes on
    // to the refine below, and sendRefine puts the flag into the request.
    if (ready == kMaterialShort && tab == 0) {
        if (wing_sendbuy_flage() != 1) {
            wing_getmaterial();
            return;
        }
    } else if (ready == kMaterialShort && tab == 1) {
        wing_tianjinTIP();
        return;
    } else if (ready == kNotPossible || ready == kMoneyShort) {
        showMessage(L("str6268"));
        return;
    }
    if (tab == 0) {
        if (m_wing_level >= kTopRefineLevel) {
            wing_sendbuy_flage_flase();
            luashowConfirmationWindowPoint(L("strke000057"),
                                           L(wing.getIdType() == kHighestWingType ? "strke000058" : "strke000059"), "",
                                           WIN_AUTO_CLOSE);
            return;
        }
        // m_wing_sendFlag lets a confirmed press through. A level 9 wing with dwData1 1 asks first
        // if both hufu tests hold; answer 1 sets the flag and runs onClickedBtn again, which then
        // passes this test. sendRefine puts the flag back to 0, so the next press asks again.
        if (wing.getData().dwData1 == kWarnedData && m_wing_sendFlag == 0 && m_wing_level >= kWarningLevel &&
            wings_get_hufu_mark() == 0 && !wings_get_hufu_flag()) {
            luashowConfirmationWindow(L("str3527"), WIN_YES_NO, [](int pressed) { wing1_onWingLevelUpClick(pressed); });
            return;
        }
        sendRefine(wing.getID());
        return;
    }
    if (tab == 1) {
        if (wing.getIdType() == kHighestWingType) return;
        // The advanced type is the current one plus 1; the highest type has already returned
        // above.
        m_curItemType = wing.getIdType() + 1;
        const TableParser* t = TableParser::getSingleton();
        const ItemInfoRecord* rec = t ? t->getItemInfoByKey(wing.getIdType()) : nullptr;
        Request(_MSG_MATERIALMADE, EQUIPMADE_WINGTRANSFORM).u32(wing.getID()).u32(rec ? rec->data1 : 0).send();
    }
}

void Wings1::sendRefine(uint32_t wingId) {
    // These are read ahead of the resets below, because the request has to carry the choices made
    // for this press.
    const uint32_t autoBuy = static_cast<uint32_t>(wings_return_cailiao());
    const uint32_t talisman = wing_gethufu_id();
    const uint32_t purchase = static_cast<uint32_t>(wing_sendbuy_flage());
    Request(_MSG_MATERIALMADE, EQUIPMADE_WINGSTRENGTHEN).u32(wingId).u32(0).u32(talisman).u8(autoBuy).u8(purchase).send();
    wings_send_flage_false();
    wing_sendbuy_flage_flase();
    m_bCanStrengthen = 2;
    m_wing_sendFlag = 0;
}

// Answer 1 repeats the press with the warning passed, and 0 drops the attempt along with its
// purchase flag. Any other value changes nothing.
void Wings1::onWingLevelUpClick(int pressed) {
    if (pressed == 1) {
        m_wing_sendFlag = 1;
        onClickedBtn();
    } else if (pressed == 0) {
        m_wing_sendFlag = 0;
        wing_sendbuy_flage_flase();
        m_bCanStrengthen = 2;
    }
}

void Wings1::tianjinTIP() {
    // The scene is looked up when the window is answered, so the child is removed from whichever
    // scene is current then.
    luashowConfirmationWindow(L("str30190"), WIN_YES, [](int) {
        if (ZUBaseScene* scene = getCurentScene()) RemoveChildByTag(scene, kPointSlot);
    });
}

// With 3 pages, index 2 refuses next and index 0 refuses previous. A step from index 0 shows page
// 1 and makes m_curIndex 2, since places count from 1.
void Wings1::pageBy(int step) {
    auto box = shownScrollBox();
    Wings* w = layerModule<Wings>();
    if (!box || !w) return;
    const int index = box->getPageIndex();
    if (step > 0 && index >= box->getPageCount() - 1) return;
    if (step < 0 && index <= 0) return;
    box->setPageIndex(index + step);
    m_curIndex = box->getPageIndex() + 1;
    Wings_clearShuaxinMark();
    w->setRightData(*m_curIndex);
}

void Wings1::onPageDown() { pageBy(1); }
void Wings1::onPageUp() { pageBy(-1); }

// Takes the box's own index as it stands, so both swipe directions share this and need neither a
// step nor a bounds check.
void Wings1::onSlide() {
    auto box = shownScrollBox();
    Wings* w = layerModule<Wings>();
    if (!box || !w) return;
    wings_send_hufu();
    wing_gethufu_id_ling();
    const int place = box->getPageIndex() + 1;
    w->setRightData(place);
    m_curIndex = place;
}

void Wings1::onSlidePageNext() { onSlide(); }
void Wings1::onSlidePagePrevious() { onSlide(); }

void Wings1_setIsCanStrengthen(int flag) {
    if (Wings1* m = module()) m->setIsCanStrengthen(flag);
}
// The level as of the last press that found a wing, since only onClickedBtn stores it; 0 before
// that or without the module.
int wings1_level() {
    const Wings1* m = module();
    return m ? m->level() : 0;
}
void wings1_emoney_buy_success() {
    if (Wings1* m = module()) m->onClickedBtn();
}
void wing1_onWingLevelUpClick(int pressed) {
    if (Wings1* m = module()) m->onWingLevelUpClick(pressed);
}
void wing_tianjinTIP() {
    if (Wings1* m = module()) m->tianjinTIP();
}
