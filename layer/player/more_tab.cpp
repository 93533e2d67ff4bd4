// The more tab of the player view: its menu in the more panel 1999 and the views it asks for, the
// soul jade, wings and legion skills of the figure shown (the mount opens a window of its own,
// check_mounts.h). Each view takes the place of what the more panel held.
//
// A view's reply that comes once another tab has been chosen is dropped: it would lie over that
// tab's panel.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/player/view_parts.h"
#include "layer/player/view_play_info.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kTextButtonLook = 1;  // the host's look of plain text buttons
constexpr const char* kBackKey = "str21225";
constexpr const char* kMenuTextKey = "str21232";
constexpr const char* kPartnerNoticeKey = "str21233";
constexpr const char* kCellImage = "img/new00002.png";

// Positions and sizes here are in design units and pass through SX and SY where they are used. The
// left button spans 10 to 96 and the right one 106 to 192, which leaves a gap of 10.
constexpr double kMenuButtonWidth = 86, kMenuButtonHeight = 32;
constexpr double kMenuLeftX = 10, kMenuRightX = 106, kMenuUpperY = 200, kMenuLowerY = 156;
constexpr double kListWidth = 190, kListHeight = 210, kListRaise = 20, kCellHeight = 56;
constexpr double kBackY = 8;

// Soul jade cells: attributes two to a line, in columns 65 apart, right of the icon.
constexpr double kAttributeX = 56, kAttributeColumn = 65, kUpperLineY = 30, kLowerLineY = 10;

// Legion skills: type = id / 1000, level = id % 1000.
constexpr uint32_t kLegionPacking = 1000;
// Names without folder and ending, which legionCell adds. LegionSkill picks by index, so a change
// of order here changes the pictures of the skills; entry 0 also serves unknown types.
constexpr const char* m_junt_img[4] = {"new00505", "new00504", "new00500", "new00488"};
constexpr const char* kLegionBackground = "img/new00496.png";
constexpr double kLegionBackgroundScale = 0.42;
// The picture is a child of the background, so the scales multiply: 0.42 * 1.4 = 0.588 of its own
// size.
constexpr double kLegionImageScale = 1.4;  // of the background's scale
// One row per known skill type. The bonus is computed from the level by a plain function pointer,
// so the table can stay constexpr as long as the lambdas capture nothing.
struct LegionSkill {
    uint32_t type;
    const char* key;
    int image;  // place in m_junt_img
    uint64_t (*bonus)(uint64_t level);
};
// At level 5 the rows give 300, 30, 60 and 15. The division by 2 in the last row loses nothing,
// because one of two neighbouring numbers is always even.
constexpr LegionSkill kLegionSkills[] = {
    {210001, "str0336", 1, [](uint64_t l) { return l * (l + 1) * 10; }},  // life
    {210002, "str0337", 2, [](uint64_t l) { return l * (l + 1); }},       // skill attack
    {210003, "str0338", 0, [](uint64_t l) { return l * (l + 1) * 2; }},   // physical attack
    {210004, "str0339", 3, [](uint64_t l) { return l * (l + 1) / 2; }},   // armour-break damage
};

// The wings view.
constexpr const char* kWingPicture = "wings/new00781.jpg";
constexpr const char* kFashionCaptionKey = "str3290";
constexpr const char* kFashionAdditionKey = "str21231";
constexpr const char* kSecondFrameKey = "str21230";
constexpr double kCellSize = 46;

// The fashion tip.
constexpr const char* kTipAdditionKey = "str3295";
constexpr const char* kTipDescriptionKey = "str3316";
constexpr const char* kTipPriceKey = "str3296";
constexpr double kTipWidth = 200, kTipHeight = 160, kTipTextWidth = 160, kTipTextHeight = 85;

// Null also while there is no table parser, so each caller has to check the result before reading
// a field.
const ItemInfoRecord* itemOf(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getItemInfoByKey(type) : nullptr;
}

// "item/<icon>.jpg" of an item type, resolved; "" when the type or its file is unknown.
std::string iconOf(const ItemInfoRecord* item) {
    return item ? RES("item/" + std::to_string(item->icon) + ".jpg") : std::string();
}

// The handler is called with the tag of the button. The tag is not set here: it comes from the
// addChild call of whoever places the button.
std::shared_ptr<ZUButton> textButton(const char* key, ClickHandler press) {
    auto b = ZUButton::button();
    b->setButtonType(kTextButtonLook);
    b->setTitle(L(key));
    b->setContentSize({SX(kMenuButtonWidth), SY(kMenuButtonHeight)});
    b->luaSetSelectorOnClicked(std::move(press));
    return b;
}

// The button carries the tag of the more tab, and its handler passes that tag on to
// get_fun_ChangeView. Going back is therefore the same as choosing the more tab again, and another
// tag here would lead to another tab.
void addBackButton(ZUNode& panel, double y = kBackY) {
    auto back = textButton(kBackKey, [](int tag) { get_fun_ChangeView(tag); });
    back->setAnchorPoint({0.5, 0});
    back->setPosition(SX(kPageWidth / 2), SY(y));
    panel.addChild(back, 0, kMoreTabTag);
}

// The box is 20 narrower than the page and starts at x 10, which leaves an equal margin on both
// sides.
std::shared_ptr<ZUTextBox> noticeBox(const char* key, double y) {
    auto box = newMarkedUpBox(L(key), kPageWidth - 20, 80);
    box->setPosition(SX(10), SY(y));
    return box;
}

// The list of a soul jade or legion view, with one framed box per cell.
std::shared_ptr<ZUListBox> viewList(ZUNode& panel) {
    auto list = ZUListBox::boxWithWidthHeight(SX(kListWidth), SY(kListHeight));
    list->setAnchorPoint(ANCHOR_CENTER);
    list->setPosition(SX(kPageWidth / 2), SY(kPageHeight / 2 + kListRaise));
    panel.addChild(list, 0, kMoreListTag);
    return list;
}

// Returns the framed box inside the cell, not the cell: the contents go into the box, while n tags
// the cell and is the number by which it is found in the list. The box is 4 smaller each way, so
// that neighbouring frames do not touch.
std::shared_ptr<ZUDragNode> addCell(ZUListBox& list, int n) {
    auto cell = ZUNode::node();
    cell->setTag(n);
    cell->setContentSize({SX(kListWidth), SY(kCellHeight)});
    auto box = newPanel(kMoreBoxTag, kListWidth - 4, kCellHeight - 4, ZUDragNode::EnumFrameTypeRound);
    cell->addChild(box);
    list.addItem(cell);
    return box;
}

// An image drawn on a background, centred a little above its middle.
void putOn(ZUImage& background, const std::shared_ptr<ZUImage>& image, double raise) {
    image->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = background.getContentSize();
    image->setPosition(size.width / 2, size.height / 2 + raise);
    background.addChild(image, 0, 1);
}

// Fills one cell from one jade. An item type the table does not know leaves the cell image without
// an icon, and the attributes are listed all the same.
void jadeCell(ZUNode& box, const stPlayerstEquipInfoInfo& jade) {
    if (auto background = ZUImage::imageWithFile(kCellImage)) {
        // The size has to be set before putOn, which centres the icon by the size the background
        // has at that moment.
        background->setContentSize({SX(kCellSize), SY(kCellSize)});
        background->setPosition(SX(4), SY(2));
        if (const std::string icon = iconOf(itemOf(jade.idItemType)); !icon.empty())
            if (auto image = ZUImage::imageWithFile(icon)) putOn(*background, image, 0);
        box.addChild(background, 0, kJadeBackgroundTag);
    }
    int k = 0;
    for (const stPlayerEquipAttrInfoInfo& a : jade.stEquipAttrInfo) {
        // An attribute type without a name is shown by its value alone, for instance "+12".
        const std::string text = GlobalFunction_getAttributeNameByTypeId(a.nAttrType).value_or("") + "+" +
                                 std::to_string(a.nAttrData);
        // First and second on the upper line; the third and every later one on the lower line.
        const double x = kAttributeX + kAttributeColumn * (k < 2 ? k : k - 2);
        // k = 0 and 1 give x 56 and 121 on the upper line; k = 2 and 3 give the same columns on
        // the lower one. The tag counts on with k, so each label can be found by its place.
        addLabel(box, text, 11, x, k < 2 ? kUpperLineY : kLowerLineY, color_orange, kJadeFirstAttributeTag + k);
        ++k;
    }
}

// Takes type and level out of the one packed number: 210001005 is type 210001 at level 5, which
// shows "LV5" and a bonus of 5 * 6 * 10 = 300.
void legionCell(ZUNode& box, uint32_t idMagicType) {
    const uint32_t type = idMagicType / kLegionPacking;
    const uint64_t level = idMagicType % kLegionPacking;
    const LegionSkill* skill = nullptr;
    for (const LegionSkill& s : kLegionSkills)
        if (s.type == type) skill = &s;
    if (auto background = ZUImage::imageWithFile(kLegionBackground)) {
        background->setScale(kLegionBackgroundScale);
        background->setPosition(SX(4), SY(2));
        // An unknown type gets picture 0 and its level but no bonus line, since there is neither a
        // text nor a formula for it.
        const std::string image = std::string("img/") + m_junt_img[skill ? skill->image : 0] + ".png";
        if (auto picture = ZUImage::imageWithFile(image)) {
            picture->setScale(kLegionImageScale);
            putOn(*background, picture, SY(4));
        }
        box.addChild(background, 0, kLegionBackgroundTag);
    }
    addLabel(box, "LV" + std::to_string(level), 11, kAttributeX, kUpperLineY, color_orange, kLegionLevelTag);
    if (skill)
        addLabel(box, L(skill->key) + std::to_string(skill->bonus(level)), 11, kAttributeX, kLowerLineY, color_orange,
                 kLegionBonusTag);
}

// A cell on the cell image, tagged with an item id or type; titled with the icon, and pressable,
// when the item table knows the item and its icon exists. Null without the cell image.
std::shared_ptr<ZUButton> itemCell(uint32_t tag, const ItemInfoRecord* item, ClickHandler press) {
    const std::string background = RES(kCellImage);
    // Callers have to expect null here and then leave the cell out; the rest of their frame is
    // still built.
    if (background.empty()) return nullptr;
    auto cell = ZUButton::button();
    // The tag is what the click handler receives, so it must be the number that handler looks up.
    // The handlers cast it back to uint32_t, which restores ids above the int range unchanged.
    cell->setTag(static_cast<int>(tag));
    cell->setBackgroundImage(background);
    cell->setContentSize({SX(kCellSize), SY(kCellSize)});
    if (const std::string icon = iconOf(item); !icon.empty()) {
        cell->setTitleImage(icon);
        // The handler is set only together with the icon, so a cell without an icon does not react
        // to a press.
        cell->luaSetSelectorOnClicked(std::move(press));
    }
    return cell;
}

// Takes tenths of a percent: 125 becomes 12.5 followed by the percent sign.
std::string tenthsPercent(uint64_t tenths) { return numberText(static_cast<double>(tenths) / 10) + "%"; }

}  // namespace

// ---- the menu and its actions

bool PlayerView::partnerSelected() const { return !m_figures.empty() && m_sendrelo != m_figures.front().idObj; }

// Removes the old panel before adding the new one, so there is one more panel at a time and
// whatever it held, menu or view, goes with it. Null when the window is not open. The panel
// returned is already in the window, and callers fill it afterwards.
std::shared_ptr<ZUDragNode> PlayerView::newMorePanel() {
    auto wnd = window();
    if (!wnd) return nullptr;
    wnd->removeChildByTag(kMorePanelTag);
    auto panel = newRightPanel(kMorePanelTag);
    wnd->addChild(panel);
    return panel;
}

// The test a view's reply has to pass before it may replace the panel. It asks for the window as
// well as the tab, since either can have changed while the reply was on its way.
bool PlayerView::moreViewWanted() const { return m_screen.isOpen() && BaseOrSkill == kTabMore; }

// Builds the menu afresh in a new panel. Coming back from a view and opening the tab thus give the
// same menu.
void PlayerView::other_chick() {
    auto panel = newMorePanel();
    if (!panel || m_figures.empty()) return;
    struct Entry {
        int tag;
        const char* key;
        ClickHandler press;
        double x, y;
    };
    // The first three buttons have fixed tags, while the mount button is tagged with the id of the
    // first figure, the player himself. It must be built after the check for figures, as front()
    // needs one.
    const Entry entries[] = {
        {kMenuSoulTag, "str21220", on<&PlayerView::add_click_soul>(), kMenuLeftX, kMenuUpperY},
        {kMenuWingsTag, "str21222", on<&PlayerView::add_wing_soul>(), kMenuRightX, kMenuUpperY},
        {kMenuLegionTag, "str21221", on<&PlayerView::add_click_junt>(), kMenuLeftX, kMenuLowerY},
        {static_cast<int>(m_figures.front().idObj), "str21223", on<&PlayerView::add_click_mount>(), kMenuRightX, kMenuLowerY},
    };
    for (const Entry& e : entries) {
        auto b = textButton(e.key, e.press);
        b->setPosition(SX(e.x), SY(e.y));
        panel->addChild(b, 0, e.tag);
    }
    panel->addChild(noticeBox(kMenuTextKey, 40), 0, kMoreTextTag);
}

// Sends the request of a more view for the selected figure, or does nothing when there is no
// figure or no selection.
void PlayerView::sendMoreRequest(uint32_t subAction) {
    if (m_figures.empty() || !m_sendrelo) return;
    // The open view keeps the figures it was built with, but a new look may have emptied the
    // collection since: no request names a figure the collection no longer holds.
    const auto held = [this](uint32_t id) { return std::ranges::find(m_relo_id, id) != m_relo_id.end(); };
    // Both ids have to be held. With 501 and 601 in the view and 800 to 802 collected by a newer
    // look, the button stays without effect.
    if (!held(m_figures.front().idObj) || !held(*m_sendrelo)) return;
    // The player's id goes first and the selected figure's second; for the player himself the same
    // id is sent twice.
    Request(_MSG_PLAYERINFO, subAction).u32(m_figures.front().idObj).u32(*m_sendrelo).send();
}

// The mark records which view was chosen. It is set before the request and stays set even when
// sendMoreRequest sends nothing.
void PlayerView::add_click_soul() {
    m_mark_click = kMoreSoulJade;
    sendMoreRequest(OTHERPLAYDATA_SOUL_INFO);
}

void PlayerView::add_wing_soul() {
    m_mark_click = kMoreWings;
    sendMoreRequest(OTHERPLAYDATA_WING_INFO);
}

// For a partner the notice of kong_node takes the place of a request, so there is no reply to wait
// for.
void PlayerView::add_click_junt() {
    m_mark_click = kMoreLegion;
    if (partnerSelected()) {
        kong_node();
        return;
    }
    sendMoreRequest(OTHERPLAYDATA_TRIBE_MAGIC);
}

void PlayerView::add_click_mount() {
    if (partnerSelected()) {
        m_mark_click = kMoreMount;
        kong_node();
        return;
    }
    // The mark is written after this call, so kMoreNone stands when the request goes out, whatever
    // the change of tab does to the mark.
    get_fun_ChangeView(kMoreTabTag);  // the menu stays under the mount window
    m_mark_click = kMoreNone;
    sendMoreRequest(OTHERPLAYDATA_HORSE_INFO);
}

// The panel for a selected partner where a view does not apply: a notice and the way back. It
// leaves the indicator alone, because no request was sent. The back button sits just below
// mid-page, under the text, and not at its usual height of 8.
void PlayerView::kong_node() {
    auto panel = newMorePanel();
    if (!panel) return;
    addBackButton(*panel, kPageHeight / 2 - kMenuButtonHeight);
    panel->addChild(noticeBox(kPartnerNoticeKey, kPageHeight / 2 + 10), 0, kMoreTextTag);
}

// ---- the views

void PlayerView::showListView(const std::function<void(ZUListBox&)>& fillCells) {
    // The wait ends before the checks: a reply that is dropped because the tab has changed must
    // still take the indicator down, or it would stay up with nothing left to close it.
    CLOSE_WAIT();
    if (!moreViewWanted()) return;
    auto panel = newMorePanel();
    if (!panel) return;
    // The cells are filled in during this call, which is why the callers' lambdas may capture the
    // record by reference.
    fillCells(*viewList(*panel));
    addBackButton(*panel);
}

// Cells are numbered from 1 in the order of the record. An empty record still replaces the menu,
// with an empty list and the back button.
void PlayerView::other_click_soul(const stPlayersoulInfo& record) {
    showListView([&](ZUListBox& list) {
        int n = 0;
        for (const stPlayerstEquipInfoInfo& jade : record.stEquipInfo) jadeCell(*addCell(list, ++n), jade);
    });
}

// Works as the soul jade list does, but each cell is made from a single packed number.
void PlayerView::other_click_junt(const stPlayerttMsg_Info5Info& record) {
    showListView([&](ZUListBox& list) {
        int n = 0;
        for (const auto& skill : record.stMagicTypeInfo) legionCell(*addCell(list, ++n), skill.idMagicType);
    });
}

// Puts the wings on top and two smaller frames side by side below them. What the item table does
// not know is left out piece by piece, so the frames and the back button are there for any record.
void PlayerView::wings_show(const stPlayerstEquipWingInfoInfo& record) {
    CLOSE_WAIT();
    if (!moreViewWanted()) return;
    auto panel = newMorePanel();
    if (!panel) return;

    auto wingFrame = newTipFramePanel(kWingFrameTag, kPageWidth - 12, 120);
    wingFrame->setPosition(SX(6), SY(146));
    if (auto picture = ZUImage::imageWithFile(kWingPicture)) {
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(SX((kPageWidth - 12) / 2), SY(60));
        wingFrame->addChild(picture, 0, kWingPictureTag);
    }
    const ItemInfoRecord* wing = itemOf(record.idItemType);
    // Tagged with the id of this one item, not its type, because show_wings_tip asks for that very
    // item. The fashion cell below is tagged with the type, which is all that its tip looks up.
    if (auto cell = itemCell(record.idItem, wing, on<&PlayerView::show_wings_tip>())) {
        cell->setAnchorPoint(ANCHOR_CENTER);
        cell->setPosition(SX((kPageWidth - 12) / 2), SY(64));
        wingFrame->addChild(cell);
    }
    // The name depends on the table entry alone, so it also appears when the icon file is missing.
    if (wing) {
        auto name = addLabel(*wingFrame, wing->name + "+" + std::to_string(record.nlev), 11, (kPageWidth - 12) / 2, 26,
                             std::nullopt, kWingNameTag);
        name->setAnchorPoint(ANCHOR_CENTER);
    }
    panel->addChild(wingFrame);

    auto fashionFrame = newTipFramePanel(kFashionFrameTag, 92, 96);
    fashionFrame->setPosition(SX(6), SY(36));
    addLabel(*fashionFrame, L(kFashionCaptionKey), 11, 4, 100, std::nullopt, kFashionCaptionTag);
    const ItemInfoRecord* fashion = itemOf(record.idWingFashion);
    if (auto cell = itemCell(record.idWingFashion, fashion, on<&PlayerView::showshizhuang>())) {
        cell->setAnchorPoint(ANCHOR_CENTER);
        cell->setPosition(SX(46), SY(50));
        fashionFrame->addChild(cell);
    }
    if (fashion) {
        addLabel(*fashionFrame, fashion->name, 11, 4, 80, std::nullopt, kFashionNameTag);
        // The addition of the fashion itself and the player's extra are both tenths of a percent
        // and are summed in 64 bits: 100 and 25 make 125, shown as 12.5%.
        const uint64_t tenths = uint64_t{fashion->data1} + record.dwFantasyAddition;
        addLabel(*fashionFrame, L(kFashionAdditionKey) + tenthsPercent(tenths), 11, 4, 6, std::nullopt, kFashionAdditionTag);
    }
    panel->addChild(fashionFrame);

    auto second = newTipFramePanel(kSecondFrameTag, 92, 96);
    second->setPosition(SX(104), SY(36));
    auto text = addLabel(*second, L(kSecondFrameKey), 11, 46, 48, std::nullopt, kFrameTextTag);
    text->setAnchorPoint(ANCHOR_CENTER);
    panel->addChild(second);

    addBackButton(*panel);
}

// The tag is the item id given to the cell in wings_show. Without an item processor the press does
// nothing.
void PlayerView::show_wings_tip(int tag) {
    if (ItemProcessor* bag = ItemProcessor::getSingleton()) bag->sendLookOtherItem(static_cast<uint32_t>(tag));
}

// The tag is the fashion's item type. The tip comes from the item table alone, with no request and
// no wait.
void PlayerView::showshizhuang(int tag) {
    const ItemInfoRecord* fashion = itemOf(static_cast<uint32_t>(tag));
    auto wnd = window();
    // This check comes before the old tip is removed, so an unknown type leaves the tip on show as
    // it is.
    if (!fashion || !wnd) return;
    // The percentage is the item's own, without the player's extra that the wings view adds. The
    // stars with digits and the underscores are marks for the marked-up box, so they have to stay
    // in place when the text is changed.
    const std::string text = "*5" + L(kTipAdditionKey) + tenthsPercent(fashion->data1) + "__" + "*3" +
                             L(kTipDescriptionKey) + "_" + fashion->description + "_" + L(kTipPriceKey) +
                             std::to_string(fashion->price);
    wnd->removeChildByTag(kFashionTipTag);  // one tip at a time
    auto tip = FrameWindow::frameWnd();
    tip->setContentSize({SX(kTipWidth), SY(kTipHeight)});
    tip->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = wnd->getContentSize();
    tip->setPosition(size.width / 2, size.height / 2);
    addLabel(*tip, fashion->name, 13, 60, 136, std::nullopt, kTipNameTag);
    const std::string background = RES(kCellImage);
    // The button serves as a picture on a background here and gets no click handler.
    auto icon = ZUButton::button();
    icon->setBackgroundImage(background);
    if (const std::string path = iconOf(fashion); !path.empty()) icon->setTitleImage(path);
    icon->setContentSize({SX(kCellSize), SY(kCellSize)});
    icon->setPosition(SX(8), SY(104));
    tip->addChild(icon, 0, kTipIconTag);
    auto box = newMarkedUpBox(text, kTipTextWidth, kTipTextHeight);
    box->setPosition(SX(20), SY(12));
    tip->addChild(box, 0, kTipTextTag);
    // The tip is a child of the window, not of the more panel, so newMorePanel does not take it
    // away when it replaces the panel.
    wnd->addChild(tip, 0, kFashionTipTag);
}
