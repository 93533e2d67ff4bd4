// The friends window's pane, action cells and player cells, and their fill operations.
#include "host/host.h"
#include "host/kit/node_pool.h"
#include "host/kit/table_box.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/new_friends.h"
#include "layer/relation/relation.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

// Builds the friends window's pane, its action cells and its player cells, and fills them from the
// contact lists NewFriends holds. The initControl functions make bare nodes whose children are
// known by tag; the NewFriends functions find those children again and set texts, pictures and
// handlers. For a player cell, cellValuesOf turns a list kind and a record number into plain
// values, newPlayerCell draws them, and noteShown then records what was drawn. A FriendCellLook
// can be shared between cells, so that pictures, words and scaled places are resolved once.
LAYER_MODULE(NewFriends1);
LAYER_MODULE(NewFriends2);
LAYER_MODULE(NewFriends3);

namespace {

// Tags in the cells.
constexpr int kMenuButtonTag = 2;
constexpr int kMenuPictureTag = 3;
// The level label and the menu button share tag 2, and the two pictures share tag 3. They sit in
// different kinds of cell, so a lookup within one cell stays unambiguous.
constexpr int kLevelTag = 2;
constexpr int kPortraitTag = 3;
constexpr int kVipTag = 4;
constexpr int kNameTag = 5;

constexpr double kCellWidth = 84, kCellHeight = 110;
constexpr double kPortraitSize = 60;
constexpr const char* kMenuPicture = "friends/new00807.jp";
constexpr const char* kFriendsFirstPicture = "friends/new00807.jpg";
constexpr const char* kOtherFirstPicture = "img/img5010.png";
constexpr const char* kVipDefault = "img/new00626.pn";
constexpr const char* kLevelKey = "str3257";
constexpr double kVipScale = 0.5;
constexpr int kVipPictureBase = 608;  // VIP level v shows "2.8/VIP/new00" (608 + v) ".png"

NewFriends* module() { return layerModule<NewFriends>(); }

std::shared_ptr<ZUDragNode> newCell() { return newListRow(kCellWidth, kCellHeight, 1); }

// An image child of a resolved picture, made only when the picture resolves (null: not in the pack),
// centred on a place in screen points, of its picture's size or of a size given.
void addImage(ZUNode& parent, const std::string* picture, int tag, ZUPoint at, std::optional<ZUSize> size = std::nullopt) {
    if (!picture) return;
    auto image = makeNode<ZUImage>();
    image->setKeptImage(*picture);
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(at);
    if (size) image->setContentSize(*size);
    parent.addChild(std::move(image), 0, tag);
}

// A player cell's orange text (a blank until filled), made for the cell.
void addCellText(ZUNode& cell, int tag, ZUPoint at, const FriendCellLook& look) {
    auto label = ZULabel::labelWithStringFont(std::string(" "), look.font, look.textSize);
    label->setPosition(at);
    label->setColor(color_orange);
    cell.addChild(std::move(label), 0, tag);
}

// The picture a pack path resolves to; null without a host or when the pack has none.
const std::string* packPicture(const char* path) {
    Host* host = Host::current();
    return host ? host->resources().lookup(path) : nullptr;
}

using CellValues = FriendCellValues;
// Brings both record types to one set of values, so newPlayerCell need not know which list it
// draws. A friend record with ucOnlineFlag 0 is drawn grey; nearby players never are.
CellValues valuesOf(const stFriendOrEnemyInfo& r) {
    return {r.dwData1, r.dwPhoto, r.szName, r.usVipLev, r.ucOnlineFlag == 0};
}
CellValues valuesOf(const tMSG_AROUND_USER_DATA& r) { return {r.nLev, r.idPhoto, r.szName, r.usVipLev, false}; }

// One action cell: its list kind (0 any kind but friends), position, title and operation.
struct MenuCell {
    int friendType;
    int position;
    const char* title;
    ClickHandler press;
};
const MenuCell kMenuCells[] = {
    {TMPE_FRIEND_TYPE, 0, "str3252", on<&NewFriends::onFindFriendBtnClick>()},
    {TMPE_FRIEND_TYPE, 1, "str3253", on<&NewFriends::onBtnSendToast>()},
    {TMPE_FRIEND_TYPE, 2, "str3254", on<&NewFriends::setDataToNewTempFriendsWnd>()},
    {TMPE_TMPE_FRIEND_TYPE, 1, "strdov00004", on<&NewFriends::createAddBlackFriWnd>()},
    {TMPE_BLACK_FRIEND_TYPE, 1, "strdov00004", on<&NewFriends::createAddBlackFriWnd>()},
    {TMPE_AROUND_FRIEND_TYPE, 1, "str3256", on<&NewFriends::createAddFriWnd>()},
};
const MenuCell kBackCell{0, 0, "str3255", on<&NewFriends::setDataToNewFriendsWnd>()};

// Wants an exact match of kind and position and gives kBackCell for everything else. The blacklist
// at position 1 finds "strdov00004"; at position 0 it has no row, so it gets the way back to the
// friends list.
const MenuCell& menuCellOf(int friendType, int position) {
    for (const MenuCell& c : kMenuCells)
        if (c.friendType == friendType && c.position == position) return c;
    return kBackCell;
}

}  // namespace

std::shared_ptr<ZUDragNode> NewFriends1::initControl() {
    auto root = ZUDragNode::node();
    root->setTag(1);
    root->setDragEnabled(false);
    root->setContentSize({SX(480), SY(320)});
    auto grid = ZUTableBox::boxWithWidthHeight(SX(450), SY(240));
    grid->setPosition(SX(15), SY(40));
    root->addChild(grid, 0, kPaneGridTag);
    addLabel(*root, "", 12, 20, 20, std::nullopt, kPaneCountTag);
    auto bottom = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    bottom->setTitle(L("str3251"));
    bottom->setContentSize({SX(90), SY(30)});
    bottom->setPosition(SX(370), SY(5));
    root->addChild(bottom, 0, kPaneBottomButtonTag);
    return root;
}

std::shared_ptr<ZUDragNode> NewFriends2::initControl() {
    auto cell = newCell();
    addImage(*cell, packPicture(kMenuPicture), kMenuPictureTag, {SX(kCellWidth / 2), SY(65)});
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(70), SY(26)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(kCellWidth / 2), SY(18));
    cell->addChild(button, 0, kMenuButtonTag);
    return cell;
}

std::shared_ptr<ZUDragNode> NewFriends3::initControl() {
    FriendCellLook look;
    look.prepare();
    return initControl(look);
}

std::shared_ptr<ZUDragNode> NewFriends3::initControl(const FriendCellLook& look) {
    auto cell = newCell();
    addCellText(*cell, kLevelTag, look.levelAt, look);
    addImage(*cell, look.portrait, kPortraitTag, look.portraitAt, look.portraitSize);
    addImage(*cell, look.vipBadge, kVipTag, look.vipAt);
    addCellText(*cell, kNameTag, look.nameAt, look);
    return cell;
}

// Fills the shared values on the first call and returns at once later, so newPlayerCell can call
// it for each cell. NewFriends3::initControl with a look argument does not call it and needs a
// prepared look.
void FriendCellLook::prepare() {
    if (prepared) return;
    prepared = true;
    portrait = packPicture(kDefaultPortrait);
    vipBadge = packPicture(kVipDefault);
    levelWord = L(kLevelKey);
    levelAt = {SX(8), SY(98)};
    portraitAt = {SX(kCellWidth / 2), SY(60)};
    portraitSize = {SX(kPortraitSize), SY(kPortraitSize)};
    vipAt = {SX(14), SY(15)};
    // The name starts at 28 to leave room for the badge centred at 14; nameCentred is the middle
    // of the 84 wide cell, for a name shown without a badge.
    nameAt = {SX(28), SY(15)};
    nameCentred = {SX(42), SY(15)};
    textSize = getFontSize(10);
    font = getDefaultFontName();
}

// Asks RES once for each profession and remembers an empty answer too. The cache stores addresses,
// not copies, so the strings RES refers to must outlive the look. A null profession gives a static
// empty string, because the returned reference needs an object that stays alive.
const std::string& FriendCellLook::portraitOf(const Profession* profession) {
    static const std::string none;
    if (!profession) return none;
    for (const auto& [p, path] : portraits)
        if (p == profession) return *path;
    const std::string& path = RES(profession->portrait);
    portraits.emplace_back(profession, &path);
    return path;
}

const std::string& FriendCellLook::vipBadgeOf(uint32_t vipPicture) {
    for (const auto& [v, path] : vipBadges)
        if (v == vipPicture) return *path;
    char name[48] = "2.8/VIP/new00";
    // The prefix has 13 characters, a 32-bit number at most 10, and four places are held back for
    // ".png", so 48 is enough. VIP level 3 arrives as 608 + 3 = 611 and gives
    // "2.8/VIP/new00611.png".
    char* end = std::to_chars(name + 13, name + sizeof name - 4, vipPicture).ptr;
    std::memcpy(end, ".png", 4);
    const std::string& path = RES(std::string_view(name, static_cast<size_t>(end + 4 - name)));
    vipBadges.emplace_back(vipPicture, &path);
    return path;
}

void NewFriends::onBtnSendToast() { OnTheWine::showWnd(); }

NodePtr NewFriends::newOneFriendsMenuNode(int friendType, int nodeTag) {
    auto cell = NewFriends2::initControl();
    if (!cell) return nullptr;
    if (auto button = at<ZUButton>(cell, kMenuButtonTag)) {
        const MenuCell& c = menuCellOf(friendType, nodeTag);
        button->setTitle(L(c.title));
        button->luaSetSelectorOnClicked(c.press);
    }
    // Only the first cell has its picture replaced, chosen by list kind; a path that does not
    // resolve leaves the cell as it was built.
    if (nodeTag == 0)
        if (auto picture = find<ZUImage>(cell, kMenuPictureTag)) {
            const std::string& path = RES(friendType == TMPE_FRIEND_TYPE ? kFriendsFirstPicture : kOtherFirstPicture);
            if (!path.empty()) picture->setKeptImage(path);
        }
    return cell;
}

NodePtr NewFriends::newTheFriendsNode(int friendType, int tag) {
    FriendCellLook look;
    return newTheFriendsNode(friendType, tag, look);
}

// Gives null, and notes nothing, when the tag has no record in that list. The record is noted only
// after its cell exists, so the lists of shown contacts hold what was really built.
NodePtr NewFriends::newTheFriendsNode(int friendType, int tag, FriendCellLook& look) {
    const stFriendOrEnemyInfo* shown = nullptr;
    const std::optional<CellValues> values = cellValuesOf(friendType, tag, shown);
    if (!values) return nullptr;
    NodePtr cell = newPlayerCell(friendType, tag, *values, look);
    if (cell) noteShown(friendType, shown);
    return cell;
}

std::optional<CellValues> NewFriends::cellValuesOf(int friendType, int tag, const stFriendOrEnemyInfo*& shown) const {
    shown = nullptr;
    // Tags count records from 1: tag 1 reads index 0, and a list of five answers tags 1 to 5. Zero
    // and negative tags stop here, before the conversion to an unsigned index.
    if (tag < 1) return std::nullopt;
    const auto index = static_cast<size_t>(tag - 1);
    std::optional<CellValues> values;
    auto from = [&](const auto& list) {
        if (!list || index >= list->size()) return;
        values = valuesOf((*list)[index]);
        // The assignment compiles only for the friend record type, so nearby players must skip it
        // at compile time, and shown stays null for them. The pointer leads into the list itself
        // and holds only until that list changes.
        if constexpr (std::is_same_v<std::decay_t<decltype((*list)[index])>, stFriendOrEnemyInfo>)
            shown = &(*list)[index];
    };
    switch (friendType) {
        case TMPE_FRIEND_TYPE: from(m_myFriendDataList); break;
        case TMPE_TMPE_FRIEND_TYPE: from(m_myTempFriendDataList); break;
        case TMPE_BLACK_FRIEND_TYPE: from(m_myBlackFriendDataList); break;
        case TMPE_AROUND_FRIEND_TYPE: from(m_aroundUserDataList); break;
        default: break;
    }
    return values;
}

NodePtr NewFriends::newPlayerCell(int friendType, int tag, const CellValues& values, FriendCellLook& look) {
    look.prepare();
    auto cell = NewFriends3::initControl(look);
    if (!cell) return nullptr;

    if (auto* level = ZUTypeCast::kindCast<ZULabel>(cell->childByTag(kLevelTag))) {
        char digits[16];
        std::string text = look.levelWord;
        text.append(digits, std::to_chars(digits, digits + sizeof digits, values.level).ptr);
        level->setString(std::move(text));
        if (values.grey) level->setColor(color_gray);
    }
    auto* portrait = ZUTypeCast::kindCast<ZUImage>(cell->childByTag(kPortraitTag));
    const std::string& picture = look.portraitOf(professionOf(values.photo));
    // A player without a profession, or whose profession picture does not resolve, keeps the
    // default portrait and gets no touch button.
    if (portrait && !picture.empty()) {
        portrait->setKeptImage(picture);
        const ZUSize size = portrait->getContentSize();
        auto touch = ZUButton::button();
        touch->setContentSize(size);
        touch->setAnchorPoint(ANCHOR_CENTER);
        touch->setPosition(size.width / 2, size.height / 2);
        touch->setTag(tag);
        // The handler keeps only the list kind and looks the module up at the click, so a cell
        // that outlives the module does nothing instead of using a dead pointer.
        touch->luaSetSelectorOnClicked([friendType](int k) {
            if (auto* m = module()) m->onLookContact(friendType, k);
        });
        portrait->addChild(std::move(touch));
    }
    ZUNode* badge = cell->childByTag(kVipTag);
    if (badge) {
        // Level 0 hides the badge instead of removing it; the placing of the name tests that
        // visibility and so has to come after this step.
        if (values.vip < 1) {
            badge->setIsVisible(false);
        } else {
            const std::string& path = look.vipBadgeOf(kVipPictureBase + values.vip);
            if (auto* image = ZUTypeCast::kindCast<ZUImage>(badge); image && !path.empty()) image->setKeptImage(path);
            badge->setScale(kVipScale);
        }
    }
    if (auto* name = ZUTypeCast::kindCast<ZULabel>(cell->childByTag(kNameTag))) {
        name->setString(values.name);
        if (badge && !badge->getIsVisible()) {
            name->setAnchorPoint(ANCHOR_CENTER);
            name->setPosition(look.nameCentred);
        }
        if (values.grey) name->setColor(color_gray);
    }
    return cell;
}

// Appends copies in the order the cells are built, creating the list on first use. Nothing is
// emptied or checked for duplicates here, so building the same cell twice notes it twice.
// Blacklisted and nearby players are not noted.
void NewFriends::noteShown(int friendType, const stFriendOrEnemyInfo* shown) {
    if (shown && friendType == TMPE_FRIEND_TYPE) {
        if (!m_nowOpenFriendDataList) m_nowOpenFriendDataList.emplace();
        m_nowOpenFriendDataList->push_back(*shown);
    } else if (shown && friendType == TMPE_TMPE_FRIEND_TYPE) {
        if (!m_nowOpenTmpFriendDataList) m_nowOpenTmpFriendDataList.emplace();
        m_nowOpenTmpFriendDataList->push_back(*shown);
    }
}
