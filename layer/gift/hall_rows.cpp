// The reward hall's award rows: picture, name, progress text or countdown, reward content and
// button of each award entry, and what a press does (most hand the award type to the main
// dispatcher; the download award, the claimable guild gift and the gift code have their own).
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_module.h"
#include "layer/hud/hud.h"

#include <string>

namespace hall {

namespace {

// Sizes and positions are layout units that pass through SX and SY before they reach a node. The
// frame, name, progress and button holder are placed in the row, while the icon and amount
// positions count from the content node at kContentX, so an icon at x 30 stands at 220 in the row.
constexpr double kRowW = 455, kRowH = 60;
constexpr double kTextX = 65, kNameY = 38, kProgressY = 14;
constexpr double kContentX = 190, kContentW = 160;
constexpr double kHolderX = 372, kHolderY = 12, kButtonW = 70, kButtonH = 35;
constexpr double kIconScale = 0.6, kSingleY = 30, kUpperY = 42, kLowerY = 18, kIconX = 30, kAmountX = 58;
constexpr int kNormalLook = 1, kGreyLook = 3;
// Children of a row are found by these tags, so each must stay unique among the row's children.
// The countdown takes kProgressTag as well, because it stands in for the progress text.
constexpr int kBackgroundTag = 10, kPictureTag = 11, kNameTag = 12, kProgressTag = 13, kContentTag = 14;
// The number doubles as the picture's file name through iconPath: 2001001 becomes img/2001001.png.
// The two gift numbers serve in getPriceInfo just to look up the small name, as those rows name
// their picture file directly.
constexpr int kIconMoney = 2001001, kIconPrestige = 2001003, kIconStamina = 2001005, kIconMerit = 2001006;
constexpr int kIconGold = 2001008, kIconGift = 2005005, kIconDownloadGift = 20050051;
constexpr const char* kRowBackground = "active/new00868.pn";

// The small name under a reward icon; null for a number without one.
const char* smallNameKey(int64_t icon) {
    switch (icon) {
    case kIconMoney: return "str30120";
    case kIconPrestige: return "str30121";
    case kIconStamina: return "str30122";
    case kIconMerit: return "str30123";
    case kIconGold: return "str30124";
    case kIconGift: return "str30125";
    case kIconDownloadGift: return "str30354";
    default: return nullptr;
    }
}

// With nNum 3 and nTotal 7 this gives "3 / 7".
std::string progress(const UnlockInfo& i) { return std::to_string(i.nNum) + " / " + std::to_string(i.nTotal); }
std::string levelProgress(const UnlockInfo& i) {
    // The hero's level stands where other awards show nNum. Without a hero it counts as 0; at
    // level 30 with nTotal 40 the text is "30 / 40".
    const Hero* hero = Hero::getSingleton();
    return std::to_string(hero ? hero->getLeval() : 0) + " / " + std::to_string(i.nTotal);
}

// The progress texts of states 0 to 3.
std::string strForFlag(const UnlockInfo& i) {
    // A picture with no case gives an empty text, and addRowTexts then adds no progress label.
    switch (i.nPhoto) {
    case kPicRecharge:
    case kPicAchieve: return progress(i);
    case kPicGiftCode: return L("str30012");
    case kPicGuild: return L("str30039");
    default: return {};
    }
}
std::string strForFlag1(const UnlockInfo& i) {
    switch (i.nPhoto) {
    case kPicStamina:
    case kPicDaily:
    case kPicOnline:
    case kPicSalary:
    case kPicDownload:
    case kPicSignIn:
    case kPicGuildWar: return "0 / 1";
    case kPicRecharge:
    case kPicSevenDay:
    case kPicGoodDeed:
    case kPicPopularity:
    case kPicFriendship:
    case kPicAchieve: return progress(i);
    case kPicVip: return L("str30031");
    // For the arena idItemType is a number to print after the text, not an item key.
    case kPicArena: return "0 / 1  " + L("str30020") + std::to_string(i.idItemType);
    case kPicGiftCode: return L("str30012");
    case kPicGuild: return L("str30039");
    case kPicLevel: return levelProgress(i);
    default: return {};
    }
}
std::string strForFlag2(const UnlockInfo& i) {
    // Online and stamina awards have no case here: their empty text leaves the place and the tag
    // free for the countdown of setTimer. A text added for them would stand under the countdown
    // and share its tag.
    switch (i.nPhoto) {
    case kPicRecharge:
    case kPicPopularity:
    case kPicFriendship:
    case kPicAchieve: return progress(i);
    case kPicDaily:
    case kPicSalary: return L("str30023");
    case kPicSevenDay: return progress(i) + "     " + L("str30023");
    case kPicGoodDeed: return L("str30024");
    case kPicArena: return L("str30025");
    case kPicDownload: return L("str30021");
    case kPicSignIn: return L("str30026") + std::to_string(i.nTotal) + L("str30027");
    case kPicGiftCode: return L("str30012");
    case kPicGuild: return L("str30039");
    case kPicGuildWar: return "0 / 1";
    case kPicLevel: return levelProgress(i);
    default: return {};
    }
}
std::string strForFlag3(const UnlockInfo& i) {
    switch (i.nPhoto) {
    case kPicPopularity:
    case kPicFriendship: return L("str30022");
    default: return {};
    }
}

std::string progressText(const UnlockInfo& i) {
    switch (i.byFlag) {
    case 0: return strForFlag(i);
    case 1: return strForFlag1(i);
    case 2: return strForFlag2(i);
    // Every state other than 0, 1 and 2 takes the texts of state 3.
    default: return strForFlag3(i);
    }
}

// An icon at 0.6 scale, centred at (x, y) of the content node; null when it does not resolve.
std::shared_ptr<ZUImage> addIcon(ZUNode& content, const std::string& path, double x, double y) {
    const std::string& resolved = RES(path);
    // Callers ignore the result, so a picture that cannot be found costs the row its icon but not
    // its amount or name.
    if (resolved.empty()) return nullptr;
    auto image = ZUImage::imageWithFile(resolved);
    if (!image) return nullptr;
    // With the anchor in the middle the icon shrinks around its centre, so (x, y) holds whatever
    // the picture's size.
    image->setAnchorPoint({0.5, 0.5});
    image->setScale(kIconScale);
    image->setPosition(SX(x), SY(y));
    content.addChild(image);
    return image;
}

std::string iconPath(int64_t icon) { return "img/" + std::to_string(icon) + ".png"; }

// The small name of an icon number, under the icon at (x, y).
void setPriceName(int64_t icon, ZUNode& content, double x, double y) {
    const char* key = smallNameKey(icon);
    if (!key) return;
    // The name's centre lies 14 below the icon's: at 28 for the upper line, 4 for the lower and 16
    // for a single one.
    auto label = addLabel(content, L(key), 9, x, y - 14, color_white);
    label->setAnchorPoint({0.5, 0.5});
}

// Icon and small name are centred on y, the amount starts at kAmountX and is centred on the same
// height. The parts are independent, so the amount shows even when the icon or its name is
// missing.
void amountLine(ZUNode& content, int64_t amount, int64_t icon, double y, double fontSize) {
    addIcon(content, iconPath(icon), kIconX, y);
    setPriceName(icon, content, kIconX, y);
    addLabel(content, std::to_string(amount), fontSize, kAmountX, y, color_white)->setAnchorPoint({0, 0.5});
}

// One or two reward lines: both amounts one above the other, or the one that is not 0 alone.
void createPriceInfoForTwoTing(ZUNode& content, int64_t first, int64_t second, int64_t firstIcon, int64_t secondIcon) {
    // An amount of 0 means that reward is not given. With 900 and 7 both lines show; with 0 and 5
    // the second moves to the single height with its own icon; with 0 and 0 the content stays
    // empty.
    if (first != 0 && second != 0) {
        amountLine(content, first, firstIcon, kUpperY, 15);
        amountLine(content, second, secondIcon, kLowerY, 15);
    } else if (first != 0) {
        amountLine(content, first, firstIcon, kSingleY, 15);
    } else if (second != 0) {
        amountLine(content, second, secondIcon, kSingleY, 15);
    }
}

void textContent(ZUNode& content, const char* key) {
    // The text is centred in the content node, at x 80 of its 160.
    addLabel(content, L(key), 13, kContentW / 2, kSingleY, color_white)->setAnchorPoint({0.5, 0.5});
}

// The reward content of an entry.
void getPriceInfo(const UnlockInfo& i, ZUNode& content) {
    // The record's number fields change their meaning with the picture: the same field can be a
    // count, an amount, an item key or a time. Check the case here, in the progress texts and in
    // setTimer before using one. A picture without a case, such as the level gift, has no reward
    // content.
    switch (i.nPhoto) {
    case kPicSalary: {
        const Hero* hero = Hero::getSingleton();
        const int64_t level = hero ? hero->getLeval() : 0;
        // At level 30 with nTotal 2 this is 60000 + 5000 + 40000 = 105000. The sum is done in 64
        // bits, and a missing hero counts as level 0.
        amountLine(content, level * 2000 + 5000 + static_cast<int64_t>(i.nTotal) * 20000, kIconMoney, kSingleY, 14);
        break;
    }
    case kPicOnline: {
        // Here idItemType is a key into the item table, and 0 means no item. An unknown item, or
        // one without a name or icon, leaves the content empty rather than half filled.
        if (i.idItemType == 0) break;
        const TableParser* tables = TableParser::getSingleton();
        const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(i.idItemType) : nullptr;
        if (!item || item->name.empty() || item->icon == 0) break;
        addIcon(content, iconPath(item->icon), kIconX, kSingleY);
        setPriceName(item->icon, content, kIconX, kSingleY);
        addLabel(content, item->name, 14, kAmountX, kSingleY, color_white)->setAnchorPoint({0, 0.5});
        break;
    }
    case kPicDownload:
        // The gold icon stands above without amount or name; only the gift below it gets a small
        // name.
        addIcon(content, iconPath(kIconGold), kIconX, kUpperY);
        addIcon(content, "item/2005002.jpg", kIconX, kLowerY);
        setPriceName(kIconDownloadGift, content, kIconX, kLowerY);
        break;
    case kPicStamina:
        // For stamina idItemType is the amount itself.
        if (i.idItemType != 0) amountLine(content, i.idItemType, kIconStamina, kSingleY, 14);
        break;
    case kPicSevenDay: textContent(content, "str30028"); break;
    case kPicSignIn: textContent(content, "str30029"); break;
    case kPicGoodDeed: textContent(content, "str30030"); break;
    case kPicGiftCode:
        addIcon(content, "item/2005005.jpg", kIconX, kSingleY);
        setPriceName(kIconGift, content, kIconX, kSingleY);
        break;
    // For the arena nTotal is the money and nNum the prestige.
    case kPicArena: createPriceInfoForTwoTing(content, i.nTotal, i.nNum, kIconMoney, kIconPrestige); break;
    case kPicPopularity:
    // These two awards carry their money in dwTimeCountDown, which is why setTimer must check the
    // picture and not just a value other than 0.
    case kPicFriendship: createPriceInfoForTwoTing(content, i.dwTimeCountDown, i.idItemType, kIconMoney, kIconStamina); break;
    case kPicGuild: amountLine(content, 20, kIconGold, kSingleY, 14); break;
    case kPicGuildWar:
        // An idItemType of 1 gets the larger pair of amounts, every other value the smaller.
        if (i.idItemType == 1) createPriceInfoForTwoTing(content, 500000, 50000, kIconMoney, kIconMerit);
        else createPriceInfoForTwoTing(content, 300000, 30000, kIconMoney, kIconMerit);
        break;
    default: break;
    }
}

// The countdown of a waiting online or stamina award, in the place of the progress text.
void setTimer(const UnlockInfo& i, ZUNode& row) {
    // The picture test keeps out awards whose dwTimeCountDown is money, and a value of 0 leaves
    // the place empty.
    if (i.byFlag != 2 || (i.nPhoto != kPicOnline && i.nPhoto != kPicStamina) || i.dwTimeCountDown == 0) return;
    auto countdown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 14);
    if (!countdown) return;
    countdown->setPosition(SX(kTextX), SY(kProgressY));
    row.addChild(countdown, 1, kProgressTag);
    // The field is not used raw: countDownSeconds turns it into the seconds to show.
    countdown->setTime(countDownSeconds(i.dwTimeCountDown));
}

bool noTagWhen(const UnlockInfo& i) {
    // These dimmed rows lose their button tag, so a press does not hand over their award type.
    // Sign-in loses it in state 3 but keeps it in state 2, where its press still has to reach the
    // dispatcher.
    const bool dimThree = i.nPhoto == kPicSevenDay || i.nPhoto == kPicArena || i.nPhoto == kPicGoodDeed;
    return (i.byFlag == 2 && dimThree) || (i.byFlag == 3 && (dimThree || i.nPhoto == kPicSignIn));
}

// Gets the pressed button's tag, which for an ordinary row is the award type.
void dispatch(int tag) { onMainBtnClick(tag); }

}  // namespace

std::shared_ptr<ZUDragNode> newRowFrame(const std::string& picture) {
    auto row = ZUDragNode::node();
    row->setContentSize({SX(kRowW), SY(kRowH)});
    row->setDragEnabled(false);
    // The row tag is part of the path by which a row's button is looked up, along with the
    // holder's tag and the button's own.
    row->setTag(kRowTag);
    addImageAt(*row, kRowBackground, kBackgroundTag, {0, 0}, {kRowW, kRowH});
    addImageAt(*row, picture, kPictureTag, {8, 5}, {50, 50});
    return row;
}

void addRowTexts(ZUNode& row, const std::string& name, const std::string& progressText) {
    addLabel(row, name, 13, kTextX, kNameY, color_white, kNameTag);
    // An empty text adds no label at all, which keeps kProgressTag unused for a countdown.
    if (!progressText.empty()) addLabel(row, progressText, 13, kTextX, kProgressY, color_white, kProgressTag);
}

ZUNode& addRowContent(ZUNode& row) {
    auto content = makeNode<ZUNode>();
    content->setPosition(SX(kContentX), 0);
    content->setContentSize({SX(kContentW), SY(kRowH)});
    row.addChild(content, 1, kContentTag);
    // The row's child list keeps the node alive after the local pointer is gone, so the reference
    // is good for as long as the row holds it.
    return *content;
}

std::shared_ptr<ZUButton> addRowButton(ZUNode& row, const std::string& title, int look, ClickHandler press) {
    auto holder = makeNode<ZUNode>();
    holder->setPosition(SX(kHolderX), SY(kHolderY));
    holder->setContentSize({SX(kButtonW), SY(kButtonH)});
    // The holder carries the fixed tag and the button inside it the award's, so a button can be
    // reached without knowing its award.
    row.addChild(holder, 1, kButtonHolderTag);
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(kButtonW), SY(kButtonH)});
    // Without a title the font size and colour are left alone too.
    if (!title.empty()) {
        button->setTitle(title);
        button->setTitleFontSize(F(15));
        button->setTitleColor(color_white);
    }
    button->setButtonType(look);
    button->luaSetSelectorOnClicked(std::move(press));
    holder->addChild(button);
    return button;
}

NodePtr GetPriceModule::createPriceNode(const PriceEntry* entry) {
    // Null means the entry gets no row: either there is no entry or its picture number is 0.
    if (!entry || entry->info.nPhoto == 0) return nullptr;
    const UnlockInfo& i = entry->info;
    // States 0 and 1 are bright. The one value picks the row picture, the button's title and its
    // look, so the three agree.
    const bool bright = i.byFlag <= 1;
    const AwardKind* kind = awardKind(i.nPhoto);
    auto row = newRowFrame(hud::mainButtonImage(i.nPhoto, !bright));
    addRowTexts(*row, kind ? texts(*kind).name : std::string(), progressText(i));
    // Runs after the texts, and relies on the progress text being empty whenever a countdown is
    // due.
    setTimer(i, *row);
    getPriceInfo(i, addRowContent(*row));

    // An unknown award kind gives an empty name and title. The reference keeps the resulting
    // string alive to the end of the method.
    const std::string& title = kind ? (bright ? texts(*kind).buttonOk : texts(*kind).buttonNo) : std::string();
    ClickHandler press = dispatch;
    // An entry may come without a tag; its button then keeps the tag it was created with.
    bool tagged = entry->tag.has_value();
    int tag = static_cast<int>(entry->tag.value_or(0));
    // The order of the tests matters, as the first that fits decides the press. An unset
    // m_bDownPath counts as false, and the download award then goes to the dispatcher. Otherwise
    // the tag becomes the current step, such as 29001, which sendDownloadAward reads back.
    if (i.nPhoto == kPicDownload && m_bDownPath.value_or(false)) {
        tagged = true;
        tag = m_downloadTag;
        press = on<&GetPriceModule::sendDownloadAward>();
    } else if (i.nPhoto == kPicGiftCode) {
        press = [](int) { CdkeyWnd_Window(); };
    } else if (i.nPhoto == kPicGuild && i.byFlag == 1) {
        press = [](int) { sendTribeGift(); };
    } else if (noTagWhen(i)) {
        tagged = false;
    }
    auto button = addRowButton(*row, title, bright ? kNormalLook : kGreyLook, std::move(press));
    if (tagged) button->setTag(tag);
    return row;
}

void GetPriceModule::sendDownloadAward(int tag) {
    // The application name decides which wording the two waiting messages use.
    const bool ios = getAppName().find("IOS") != std::string::npos;
    // The tag names both the stage and whether it can be claimed: 19001 and 29001 send a claim for
    // stage 1 or 2, 19000 and 29000 only show that stage's message. Any other tag does nothing.
    switch (tag) {
    case kDownloadTag1: Request(_MSG_USERINFO, USERINFO_SCALE_AWARD).u8(1).u32(GIFT_GROUP_SCALE_USERLEV).send(); break;
    case kDownloadTag2: Request(_MSG_USERINFO, USERINFO_SCALE_AWARD).u8(2).u32(GIFT_GROUP_SCALE_USERLEV).send(); break;
    case kDownloadTag1Wait: showMessage(L(ios ? "str9215" : "str3079")); break;
    case kDownloadTag2Wait: showMessage(L(ios ? "str9216" : "str3080")); break;
    default: break;
    }
}

}  // namespace hall
