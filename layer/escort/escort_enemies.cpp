// The escort's enemies: the photo buttons of the main window's enemy row (9110-51-<id>, with the
// rob-back count-down -1, state label -11 and badge -3300), the information window 9116 and the
// robbed notice button 9115 on the scene's UI node.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/game/lookface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/escort/escort.h"
#include "layer/escort/van_food.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/player/player.h"

#include <algorithm>
#include <array>

namespace {

// Photo shown on the enemy row and standing figure shown in the information window, one entry per
// clan value.
struct Profession {
    const char* photo;
    int lookface;
};
// Entry k - 1 belongs to clan k, so the order of the rows matters: clan 3 reads index 2, figure
// 121010.
constexpr std::array<Profession, 5> kProfessions{{
    {"img/new00627.pn", 111010},
    {"img/new00630.pn", 141010},
    {"img/new00629.pn", 121010},
    {"img/new00628.pn", 131010},
    {"2.0/begin/new01013.png", 151010},
}};
// Outside 1 to 5: the first profession's photo and no figure.
const Profession& professionPhoto(uint32_t clan) { return kProfessions[clan >= 1 && clan <= 5 ? clan - 1 : 0]; }
std::optional<int> professionFigure(uint32_t clan) {
    if (clan < 1 || clan > 5) return std::nullopt;
    return kProfessions[clan - 1].lookface;
}

// Node tags are signed, so an id above 2147483647 has no tag of its own and becomes -1.
// CreatePhotoBtn refuses to build a button for such an id, which keeps two of them from sharing
// one tag.
int tagOf(uint32_t id) { return id <= static_cast<uint32_t>(INT32_MAX) ? static_cast<int>(id) : -1; }

}  // namespace

// Builds the button for the enemy at a position counted from 1 and returns it unattached. The tag
// is the player id, which is how onBtnEnemy finds the entry again. Position 0, one past the list
// or an id without a tag gives null.
NodePtr VanFood::CreatePhotoBtn(size_t index) {
    if (index < 1 || index > m_stEnemyList.size()) return nullptr;
    const struEnemyUserInfo& e = m_stEnemyList[index - 1];
    const int tag = tagOf(e.idPlayer);
    if (tag < 0) return nullptr;
    auto button = newButton();
    button->setTag(tag);
    button->setContentSize({SX(44), SY(44)});
    const std::string& bg = RES("img/new00002.pn");
    const std::string& pressed = RES("img/new00003.pn");
    // Both pictures must resolve before either is set, so the button does not end up with a normal
    // look and no pressed one.
    if (!bg.empty() && !pressed.empty()) {
        button->setBackgroundImage(bg);
        button->setSelectedImage(pressed);
    }
    if (auto photo = NewImageNode(professionPhoto(e.ucClan).photo)) button->addChild(photo, 1);
    button->luaSetSelectorOnClicked(on<&VanFood::onBtnEnemy>());
    // Convoys on the map carry their owner's id as tag, so a child with this enemy's tag means
    // that he is travelling now.
    auto map = m_main.find<ZUNode>(kConvoyMap);
    const bool onMap = map && map->getChildByTag(tag);
    std::string state;
    // A running count-down outranks a convoy on the map: an enemy with 80 left who is also
    // travelling gets the count-down and str20170, not the travelling text. onBtnEnemy tests in
    // the same order, so the label and the action agree.
    if (e.nEnemyTime > 0) {
        auto cd = newCountDownNode(std::nullopt, DisplayTimeType_Minute_Second);
        cd->setPosition(0, -SY(12));
        cd->setBackgroundColor({0, 0, 0, 160});
        cd->luasetSelectorOnClose(on<&VanFood::EnemyTimeEnd>());
        // Tag 1 is the contract with onBtnEnemy and EnemyTimeEnd, which both look the count-down
        // up under the photo by it.
        button->addChild(cd, 2, 1);
        cd->setTime(e.nEnemyTime);
        state = L("str20170");
    } else if (onMap) {
        state = L("str20159") + L("str20139");
    } else {
        state = L("str20169");
    }
    auto label = addLabel(*button, state, 10, 0, -SY(24), color_white, 11);
    label->setBackgroundColor({0, 0, 0, 160});
    // The badge marks an enemy who can be acted on now, through either the count-down or a convoy
    // on the map.
    if (e.nEnemyTime > 0 || onMap) {
        if (auto badge = NewImageNode("img/new00544.png")) {
            badge->setPosition(0, SY(40));
            addLabel(*badge, "1", 10, 0, 0, color_white);
            button->addChild(badge, 3, 3300);
        }
    }
    return button;
}

// Chooses what a tap on an enemy's photo does from what the window shows at that moment: a
// count-down leads to the rob window, a convoy on the map is handled like a tap on that convoy,
// and anything else opens the information window. An id no longer in the list does nothing and is
// not counted for the guide.
void VanFood::onBtnEnemy(int id) {
    auto it = std::find_if(m_stEnemyList.begin(), m_stEnemyList.end(), [id](const auto& e) { return tagOf(e.idPlayer) == id; });
    if (it == m_stEnemyList.end()) return;
    // A copy, because the calls below take a pointer to it and must not depend on the list staying
    // unchanged while they run.
    const struEnemyUserInfo enemy = *it;
    GuidePoint_LuaAddCount(kEscortGuideType, 2);
    if (m_main.find<CountDownNode>(kEnemyRow.then({id, 1}))) {
        RobOpenMainWnd(nullptr, &enemy, true, true);
    } else if (m_main.find<ZUNode>(kConvoyMap.then(id))) {
        onMainEscortClick(id);
    } else {
        OpenEnemyInfoWnd(&enemy, nullptr);
    }
}

// Runs when some enemy's count-down closes. The callback does not say whose, so it walks the whole
// list, and it copies the time left on the other count-downs back into their entries before the
// update.
void VanFood::EnemyTimeEnd() {
    auto row = m_main.find<ZUNode>(kEnemyRow);
    if (!row) return;
    for (struEnemyUserInfo& e : m_stEnemyList) {
        auto photo = row->getChildByTag(tagOf(e.idPlayer));
        auto cd = find<CountDownNode>(photo, 1);
        if (!cd) continue;
        if (cd->getCurTime() == 0) {
            cd->setIsVisible(false);
            e.nEnemyTime = 0;
        } else {
            // CreatePhotoBtn starts a count-down from nEnemyTime. With entries of 200 and 80, the
            // first stands near 120 when the second ends; without this store a rebuilt button
            // would jump back to 200.
            e.nEnemyTime = cd->getCurTime();
        }
    }
    UpdateWindow();
}

// Opens the information window for an enemy or for the hero's own convoy; the caller fills one
// pointer and leaves the other null. With neither there is nothing to show, and CreateEnemyInfoWnd
// would dereference null.
void VanFood::OpenEnemyInfoWnd(const struEnemyUserInfo* enemy, const EscortUserInfo* own) {
    if (!enemy && !own) return;
    if (!m_info.open<&VanFood::CreateEnemyInfoWnd>(Screen::How::Push, enemy, own)) return;
    auto wnd = m_info.window();
    wnd->setBackButtonVisibled(false);
    wnd->setFrameVisibled(false);
}

std::shared_ptr<ZUWindow> VanFood::CreateEnemyInfoWnd(const struEnemyUserInfo* enemy, const EscortUserInfo* own) {
    auto wnd = ZUWindow::window();
    wnd->setTag(kEnemyInfoWndTag);
    wnd->setContentSize({SX(300), SY(180)});
    wnd->setPosition(0, own ? -SY(20) : 0);
    wnd->addChild(newPanel(0, 300, 180, 1), -1);
    if (auto bar = NewImageNode("kernal/redtop.pn")) {
        bar->setAnchorPoint({0.5, 1});
        bar->setPosition(SX(150), SY(180));
        wnd->addChild(bar, 1);
    }
    addLabel(*wnd, enemy ? enemy->szName : L("str20163"), 14, SX(150), SY(170), color_orange, 2)->setAnchorPoint({0.5, 0.5});
    if (auto pedestal = NewImageNode("img/new00305.pn")) {
        pedestal->setPosition(SX(20), SY(40));
        // An own convoy stands on the pedestal as its grade's picture, an enemy as his
        // profession's figure. Each lookup may come back empty, and the pedestal is then shown
        // bare.
        if (own) {
            if (const EscortGrade* g = escortGrade(own->usEscortType))
                if (auto convoy = NewImageNode(g->convoyImage)) pedestal->addChild(convoy, 1, 1);
        } else if (auto look = professionFigure(enemy->ucClan)) {
            if (LookfaceParser* parser = LookfaceParser::getSingleton())
                if (auto figure = parser->getAnimationByLookfaceAndIndex(*look, dirAction_Stand)) pedestal->addChild(figure, 1, 1);
        }
        wnd->addChild(pedestal, 1, 3);
    }
    std::string text;
    if (enemy) {
        // In this text `_` separates the fields and `*5` opens each one.
        text = "*5" + L("str20155") + ":" + enemy->szName + "_*5" + L("str0013") + ":" + std::to_string(enemy->nPlayerLev) + "_*5" +
               L("str20146") + ":" + enemy->szTribe + "_*5" + L("str20162") + ":" + L("str5001");
        auto b = newButton(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L("str20140") + L("str0129"));
        b->setContentSize({SX(80), SY(26)});
        b->setAnchorPoint({0.5, 0.5});
        b->setPosition(SX(150), SY(20));
        b->luaSetSelectorOnClicked(on<&VanFood::EnemyBtnClick>());
        // The player id travels as the button's tag; EnemyBtnClick receives it and asks for that
        // player's details.
        wnd->addChild(b, 2, tagOf(enemy->idPlayer));
    } else {
        const EscortGrade* g = escortGrade(own->usEscortType);
        text = "*5" + L("str20165") + ":" + (g ? L(g->nameKey) : std::string()) + "_*5" + L("str20129") + ":_*5" + L("str20166") +
               ":" + std::to_string(own->nSupLootTimes) + "/2_*5" + L("str20167") + ":";
        int left = 0;
        // The time left is read from the convoy's live count-down on the main window's map, since
        // that one has been running. Without that window or node it stays 0.
        if (auto cd = m_main.find<CountDownNode>(kConvoyMap.then({tagOf(own->idPlayer), 1}))) left = cd->getCurTime();
        auto cd = newCountDownNode(std::nullopt, DisplayTimeType_Minute_Second);
        cd->setColor(color_orange);
        cd->setPosition(SX(200), SY(120));
        wnd->addChild(cd, 2, 5);
        cd->setTime(left);
        std::string reward;
        const int64_t merit = stillCarried(own->nEnemyMoney, own->nSupLootTimes);
        const int64_t fame = stillCarried(own->nEnemyReputation, own->nSupLootTimes);
        // The test is on the full amount while the text shows what stillCarried leaves after the
        // robberies, so a reward robbed down to nothing would still have its line.
        if (own->nEnemyMoney > 0) reward = "*5" + std::to_string(merit) + L("str5171");
        if (own->nEnemyReputation > 0) reward += (reward.empty() ? "" : "_*5") + std::to_string(fame) + L("str0193");
        uint32_t item = 0;
        const size_t k = own->usEscortType;
        // The item from the received grade list comes first, with grade 3 at index 2. A list too
        // short for the grade, or an entry without an item, falls back to the grade's default
        // item.
        if (k >= 1 && k <= m_stEscortList.size() && m_stEscortList[k - 1].idAwardItemtype > 0) item = m_stEscortList[k - 1].idAwardItemtype;
        else if (g) item = g->defaultItem;
        if (item)
            if (const ItemInfoRecord* info = TableParser::getSingleton() ? TableParser::getSingleton()->getItemInfoByKey(item) : nullptr)
                reward += "_*5" + info->name;
        auto rewardNode = getItemTextNode(reward, 0);
        rewardNode->setPosition(SX(120), SY(40));
        wnd->addChild(rewardNode, 2, 6);
    }
    auto textNode = getItemTextNode(text, 0);
    textNode->setPosition(SX(120), SY(70));
    wnd->addChild(textNode, 2, 4);
    wnd->addChild(newCloseButton(7, closer<&VanFood::m_info>()), 3, 7);
    return wnd;
}

void VanFood::EnemyBtnClick(int id) { ViewPlayInfo_sendData(id, 0, ""); }

// ---- the robbed notice

void VanFood::OpenMailTip() {
    if (m_main.isOpen()) {
        // The windows over the main window go, whichever module's they are: the top one each time.
        ZUNavigationController* nav = getCurentSceneNavigationController();
        while (nav) {
            ControllerPtr top = nav->topWindowController();
            if (!top || top->getTag() == kVanFoodWndTag) break;
            const size_t before = nav->controllers().size();
            REMOVE_TOP_CTRL();
            // A removal that leaves the stack as high as before ends the loop, which would
            // otherwise spin forever on the same top window.
            if (nav->controllers().size() >= before) break;
        }
        return;
    }
    if (!runningUiRoot()) return;
    const std::string& image = RES("img/new00641.pn");
    if (image.empty()) return;
    auto button = newButton();
    button->setTitleImage(image);
    button->setContentSize({SX(60), SY(60)});
    button->setAnchorPoint({0.5, 0.5});
    button->setPosition(WIN_SIZE().width / 2, WIN_SIZE().height / 4);
    button->luaSetSelectorOnClicked(on<&VanFood::onMailTipClick>());
    const Hero* hero = Hero::getSingleton();
    m_mailTip.open(button, hero && hero->getBatter() ? -1 : 0);
}

// The notice goes away before the question is asked, so it is gone whichever way the player
// answers.
void VanFood::onMailTipClick(int) {
    GuidePoint_LuaAddCount(kEscortGuideType, 0);
    m_mailTip.close();
    luashowConfirmationWindowPoint(L("str20151"), std::nullopt, L("str20152"), WIN_NULL, on<&VanFood::onOpenWnd>(),
                                   [](int b) { ShowFastLittleVip5TipCancel(b); }, 1);
}

void VanFood::onOpenWnd(int) {
    // Raised before the request goes out, so that it is already set when the reply is handled.
    m_bOpenWithMail = true;
    VanFood_OpenVanFoodWnd();
    ShowFastLittleVip5TipCancel();
}
