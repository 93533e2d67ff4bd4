// The tower-rush rank window 12010 (module `yiqidqrank`): the rows of the last ranking of either
// source (the stage challenges' week ranking or the rankings' tower-rush ranking), and the
// player-action popup 4404 of a tapped row.
#include "layer/stage/yiqidqrank.h"

#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"
#include "layer/stage/through.h"
#include "layer/stage/yiqidq.h"

#include <algorithm>

// Converts two differently shaped ranking replies into one row type and draws them in a single
// window. The two yiqi_set functions turn the records into text and pass them to fill, which opens
// the window if needed and rebuilds the parts that depend on the source. A tapped row is matched
// by its index to the stored rows, whose id and name then go to the player popup. The popup's
// buttons act on the id and name kept in the module, which wndClose clears.
LAYER_MODULE(yiqidqrank);

namespace {

yiqidqrank* module() { return layerModule<yiqidqrank>(); }

constexpr int kListAreaTag = 10002, kTitleTag = 10003, kListTag = 10012, kRowTag = 10021, kRowBackTag = 10023;
constexpr int kHeadingTag = 10022, kHelpTag = 25, kNoteTag = 3335, kOwnRankTag = 10011;
constexpr int kPopupNameTag = 10109;
// The block toggle changes the list even without its button, and the chat always hears true.
constexpr player_menu::ShieldRule kShieldRule{
    .toggleWithoutButton = true, .titleFontSize = std::nullopt, .tellBlockedState = false};
constexpr TagPath kList{"10002-10012"};  // below window 12010
constexpr TagPath kShield{"10108"};      // below the popup 4404
constexpr const char* kRowImage = "img/new00224.png";
constexpr const char* kRowSelectedImage = "img/new00225.png";
constexpr uint32_t PLAYER_IKKITOUSEN_LEV = 11;
constexpr uint32_t ACT_QUERY_RANK = 1;

}  // namespace

// The rank text comes from the record's own ucIndex, so the order of the rows does not affect the
// number shown.
void yiqi_setRankWndInfo(const std::vector<MSG_yiqidqrankInfo>& rows, int myRank) {
    std::vector<yiqidqRankRow> shown;
    shown.reserve(rows.size());
    for (const auto& r : rows)
        shown.push_back({r.idUser, std::to_string(r.ucIndex), r.szUser, std::to_string(r.ucLevel), std::to_string(r.dwData)});
    // With no module loaded the rows are dropped; nothing is kept for a later opening.
    if (auto* m = module()) m->fill(std::move(shown), myRank, false);
}

// The rank is counted from the place in the vector, so the rows must come in sorted by rank:
// element 0 shows as "1", element 9 as "10".
void yiqi_setStageRankWndInfo(const std::vector<styiqirankdataInfo>& rows, uint32_t myRank) {
    std::vector<yiqidqRankRow> shown;
    shown.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        shown.push_back({rows[i].idUser, std::to_string(i + 1), rows[i].szUser, std::to_string(rows[i].dwIkkitousenTime),
                         std::to_string(rows[i].dwIkkitousenPoints)});
    if (auto* m = module()) m->fill(std::move(shown), static_cast<int>(myRank), true);
}

// Leaves an open window as it is; the old rows stay visible until a later fill replaces them.
void yiqidq_cgrank() {
    Request(_MSG_THROUGH, Through::ACT_THROUGH_IKK_WEEKRANK).send();
    Rank_yiqidqrank_nil();
    yiqidqrank_nil();
}

void yiqidq_jfrank() {
    Request(_MSG_RANK, ACT_QUERY_RANK).u8(PLAYER_IKKITOUSEN_LEV).send();
    Rank_yiqidqrank_nil();
    yiqidqrank_nil();
}

// Builds only what both sources share. Title, note and list are added by fill, which knows the
// source.
std::shared_ptr<ZUWindow> yiqidqrank::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kYiqidqRankWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    // Positions are button centres: at width 90 the first covers 255 to 345 and the second 355 to
    // 445, leaving a gap of 10.
    for (auto [tag, key, handler, x] : {std::tuple{2, "str21171", &yiqidq_cgrank, 300.0}, std::tuple{3, "str21170", &yiqidq_jfrank, 400.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(key));
        b->setContentSize({SX(90), SY(28)});
        b->setAnchorPoint(ANCHOR_CENTER);
        b->setPosition(SX(x), SY(25));
        // The capture copies the function pointer, because the loop's own binding is gone by the
        // time of a click.
        b->luaSetSelectorOnClicked([send = handler](int) { send(); });
        wnd->addChild(b, 1, tag);
    }
    return wnd;
}

void yiqidqrank::fill(std::vector<yiqidqRankRow> rows, int myRank, bool stageSource) {
    // Stored before the list is built from it, so list item i is element i here. onSelect depends
    // on that match.
    m_yiqidqranking = std::move(rows);
    auto wnd = m_screen.window();
    if (!wnd) {
        if (!m_screen.open<&yiqidqrank::initControl, &yiqidqrank::wndClose>()) return;
        wnd = m_screen.window();
        addImageAt(*wnd, "img/new00232.png", kHeadingTag, {180, 285}, {120, 30});
        auto help = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        // The button joins the window only if its picture is found; otherwise the window has no
        // help button.
        if (const std::string p = RES("img/new00875.png"); !p.empty()) {
            help->setBackgroundImage(p);
            help->setContentSize({SX(24), SY(24)});
            help->setScale(1.3);
            help->setPosition(SX(440), SY(280));
            help->luaSetSelectorOnClicked(on<&yiqidqrank::showHelp>());
            wnd->addChild(help, 2, kHelpTag);
        }
    }
    // From here on, parts are removed by tag before being added again, so a second fill replaces
    // them instead of stacking a copy on top.
    wnd->removeChildByTag(kNoteTag);
    addLabel(*wnd, L(stageSource ? "str21150" : "str21172"), 12, 120, 25, std::nullopt, kNoteTag);

    // Own rank, headings and list box are children of this area and disappear with it.
    wnd->removeChildByTag(kListAreaTag);
    auto area = newPanel(kListAreaTag, 460, 240, ZUDragNode::EnumFrameTypeRound);
    area->setPosition(SX(10), SY(40));
    wnd->addChild(area, 0, kListAreaTag);
    // A rank of 0 or below counts as unranked and gets the other text in a smaller size.
    if (myRank > 0)
        addLabel(*area, L("str21173") + std::to_string(myRank), 12, 380, 225, std::nullopt, kOwnRankTag);
    else
        addLabel(*area, L("str21176"), 10, 380, 225, std::nullopt, kOwnRankTag);

    wnd->removeChildByTag(kTitleTag);
    addImageAt(*wnd, stageSource ? "2.0/tower/new01057.png" : "2.0/tower/new01056.png", kTitleTag, {20, 285}, {120, 30});

    const char* headings[] = {"str0304", "str0305", "str21174", stageSource ? "str9288" : "str21117"};
    // Headings stand at 60, 170, 280 and 390. The row texts below use the same step of 110,
    // starting at 55.
    for (int i = 0; i < 4; ++i)
        addLabel(*area, L(headings[i]), 12, 60 + 110 * i, 205, std::nullopt, 10007 + i);
    addImageAt(*area, "img/new00218.png", 0, {10, 195}, {440, 2});

    auto list = ZUListBox::boxWithWidthHeight(SX(450), SY(185));
    list->setPosition(SX(5), SY(5));
    list->luaSetSelectorOnItemSelected(on<&yiqidqrank::onSelect>());
    list->luaSetSelectorOnItemUnselected(on<&yiqidqrank::onUnselect>());
    for (const yiqidqRankRow& r : m_yiqidqranking) {
        auto row = ZUNode::node();
        row->setContentSize({SX(450), SY(26)});
        addImageAt(*row, kRowImage, kRowBackTag, {0, 0}, {450, 26});
        const std::string* texts[] = {&r.column1, &r.name, &r.column3, &r.column4};
        for (int i = 0; i < 4; ++i) addLabel(*row, *texts[i], 12, 55 + 110 * i, 13, std::nullopt, 10024 + i);
        // The rows all carry the same tag, so a tapped row can be told apart only by its index.
        row->setTag(kRowTag);
        list->addItem(row);
    }
    area->addChild(list, 1, kListTag);
}

void yiqidqrank::onSelect(int, int, int index) {
    auto list = m_screen.at<ZUListBox>(kList);
    NodePtr item = list && index >= 0 && index < list->itemCount() ? list->getItemAtIndex(index) : nullptr;
    if (!item) return;
    // Remembers the highlighted background because onUnselect receives no index. It holds one row
    // at a time, so the old row's unselect has to arrive before the next select.
    if (auto back = find<ZUImage>(item, kRowBackTag)) {
        m_ImgChilk = back;
        if (const std::string p = RES(kRowSelectedImage); !p.empty()) back->setImage(p);
    }
    if (static_cast<size_t>(index) < m_yiqidqranking.size())
        openPopup(m_yiqidqranking[static_cast<size_t>(index)].id, m_yiqidqranking[static_cast<size_t>(index)].name);
}

void yiqidqrank::onUnselect() {
    if (auto back = m_ImgChilk.get())
        if (const std::string p = RES(kRowImage); !p.empty()) back->setImage(p);
}

void yiqidqrank::showHelp() {
    if (auto wnd = m_screen.window()) addRulesFrame(*wnd, "str21175");
}

// The early return comes before the members are written, so a popup already on screen keeps its
// player.
void yiqidqrank::openPopup(uint32_t id, const std::string& name) {
    // No pop-up over any other of the tag (the rankings' own pop-up shares it).
    if (getCurentSceneWindowController(kYiqidqRankPopupTag)) return;
    m_idRole = id;
    m_RoleName = name;
    if (!m_popup.open<&yiqidqrank::popupWindow>(Screen::How::Push, name)) return;
    const std::shared_ptr<ZUWindow> popup = m_popup.window();
    popup->setAutoCloseOnTouchSpace(true);
    popup->setCloseButtonVisibled(true);
    popup->setFrameVisibled(false);
}

std::shared_ptr<ZUWindow> yiqidqrank::popupWindow(const std::string& name) {
    auto popup = ZUWindow::window();
    popup->setTag(kYiqidqRankPopupTag);
    popup->setContentSize({SX(220), SY(200)});
    popup->luaSetSelectorOnClose([] { RankInterface::releaseWinControl(); });
    addLabel(*popup, name, 14, 110, 180, std::nullopt, kPopupNameTag);
    // Decides the title the block button starts with, from the names in m_bShield.
    const bool blocked = player_menu::isBlocked(m_bShield, name);
    for (int i = 0; i < player_menu::kButtons; ++i) {
        const int tag = player_menu::kFirstTag + i;
        const std::string title = L(player_menu::titleKey(tag, blocked));
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(title);
        b->setContentSize({SX(90), SY(28)});
        b->setAnchorPoint(ANCHOR_CENTER);
        // Two columns, with a step of 36 down per pair: i = 5 gives x 160 and y 145 - 72 = 73.
        b->setPosition(SX(i % 2 == 0 ? 60 : 160), SY(145 - 36 * (i / 2)));
        b->luaSetSelectorOnClicked(on<&yiqidqrank::onPopupButton>());
        popup->addChild(b, 1, tag);
    }
    return popup;
}

void yiqidqrank::onPopupButton(int tag) {
    if (!m_idRole) return;
    // The block button is passed as a lookup, not a pointer, so it is searched for at the moment
    // press needs it.
    player_menu::press(tag, *m_idRole, m_RoleName, m_bShield, [this] { return m_popup.at<ZUButton>(kShield); },
                       kShieldRule);
}

// The block list is emptied as well, so m_bShield starts without names at the next opening.
void yiqidqrank::wndClose() {
    m_bShield.clear();
    m_ImgChilk = std::shared_ptr<ZUImage>();
    m_idRole.reset();
    m_RoleName.clear();
    m_yiqidqranking.clear();
}
