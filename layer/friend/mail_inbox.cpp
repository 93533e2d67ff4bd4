// The mailbox's inbox page: one page of mail entries as rows, or the detail of one mail.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/friend/mail_screen.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Equals kMailPageSize, so a full page of the list reply fits the frame: 4 rows of 40 make 160
// units. The loops over the check boxes also run up to this number, so a row drawn beyond it would
// be missed by select-all and by deletion.
constexpr int kVisibleRows = 4;
constexpr double kRowWidth = 440, kRowHeight = 40;
constexpr const char* kUnreadPicture = "img/new00426.png";
constexpr const char* kReadPicture = "img/new00427.png";
constexpr const char* kAttachmentMark = "img/new00175.png";
constexpr const char* kGoldCrystalKey = "str0138";
constexpr uint32_t kGoldCrystalIcon = 3;  // getItemImageByIcon shows the currency's picture
constexpr int kGoldCrystalAward = 7;
constexpr int kAttachmentButtonTag = 2;  // the icon button in the attachment cell
constexpr int kHighlightTag = 1;

// Below the inbox page: the list frame; row I of it is kRows.then({I, tag}).
constexpr TagPath kRows{"2"};

// The check box of row I below the inbox, when the row is there.
std::shared_ptr<ZUCheckBox> rowCheckBox(const NodePtr& inbox, int row) {
    // Row 3 has the path 2-3-200: list frame, row, check box. Callers try all four rows and skip
    // an empty result, since a short page draws fewer.
    return find<ZUCheckBox>(inbox, kRows.then({row, kRowCheckTag}));
}

// A button showing an image as its background (the page turns).
std::shared_ptr<ZUButton> newImageButton(const char* image, ClickHandler handler) {
    auto button = ZUButton::button();
    button->setBackgroundImage(RES(image));
    button->setContentSize({SX(30), SY(30)});
    button->luaSetSelectorOnClicked(std::move(handler));
    return button;
}

void addPicture(ZUNode& parent, const char* image, double x, double y) {
    // An empty result leaves out this picture and nothing else.
    if (auto picture = ZUImage::imageWithFile(image)) {
        picture->setPosition(SX(x), SY(y));
        parent.addChild(picture);
    }
}

struct ListRow {
    std::shared_ptr<ZUDragNode> row;
    std::shared_ptr<ZUButton> selectArea, openArea;
};

// One row, left to right: check box and hidden id, read picture, sender, read label and title,
// remaining time, attachment mark. The select area lies over the check box (the row's left
// tenth), the open area over the rest; the open area is added first so that the row's tag
// reaches it by path, and the select area, added after the check box, takes the touches there.
ListRow createListMenuItem(double width, double height, int row, const stMailEntry& e,
                           std::optional<uint32_t> nowOpenMailId) {
    ListRow out;
    out.row = newListRow(width, height, row);
    // The hidden label ties the mail's id to the row itself; deleteSelectButtonAction reads it
    // back from there as text.
    auto id = addLabel(*out.row, std::to_string(e.idMail), 10, 0, 0, std::nullopt, kRowIdTag);
    id->setIsVisible(false);
    auto check = ZUCheckBox::box();
    check->setPosition(SX(8), SY(height / 2));
    out.row->addChild(check, 0, kRowCheckTag);
    // In a row 440 wide this area starts at 44 and is 396 wide, which leaves the first 44 units to
    // the select area. Both areas carry the row number as their tag, and their handlers receive
    // it.
    out.openArea = newTouchArea(width * 0.9, height, row, on<&MailScreen::mailListClickAction>());
    out.openArea->setPosition(SX(width * 0.1), 0);
    out.row->addChild(out.openArea);
    out.selectArea = newTouchArea(width * 0.1, height, row, on<&MailScreen::mailListSelectAction>());
    out.row->addChild(out.selectArea);
    // A value of 1 means read and any other unread; picture, label and colour all follow this one
    // flag.
    const bool read = e.ucQuery == 1;
    addPicture(*out.row, read ? kReadPicture : kUnreadPicture, 50, height / 2);
    addLabel(*out.row, e.szSender.value_or(""), 12, 80, height / 2);
    addLabel(*out.row, L(read ? "str3321" : "str3322"), 12, 170, height / 2, read ? getColorGreen() : getColorRed());
    addLabel(*out.row, e.szTitle.value_or(""), 12, 200, height / 2);
    // m_nowOpenMailId is the mail whose unread mark processMailDetail last cleared. Its row shows
    // str3362 where the others show szTime, until another unread mail is opened or a new list
    // shows it unread again.
    const bool justOpened = read && nowOpenMailId && e.idMail == *nowOpenMailId;
    addLabel(*out.row, justOpened ? L("str3362") : e.szTime.value_or(""), 12, 340, height / 2);
    if (e.idObj > 0) addPicture(*out.row, kAttachmentMark, 420, height / 2);
    return out;
}

struct AttachmentCell {
    std::shared_ptr<ZUButton> cell;
    std::shared_ptr<ZUButton> iconButton;
    std::shared_ptr<ZUImage> highlight;
};

// The attachment icon: a cell with a hidden highlight and the icon button on the item frame,
// with the count at its lower right when above 0. Icon 0 shows the frame alone.
AttachmentCell cretateMenuItem(uint32_t icon, uint16_t usNum) {
    AttachmentCell out;
    out.cell = ZUButton::button();
    out.cell->setContentSize({SX(40), SY(40)});
    out.highlight = ZUImage::imageWithFile(Button_ImagePath);
    if (out.highlight) {
        out.highlight->setIsVisible(false);
        out.cell->addChild(out.highlight, 0, kHighlightTag);
    }
    out.iconButton = ZUButton::button();
    out.iconButton->setBackgroundImage(RES(ItemBack_Normal_ImagePath));
    out.iconButton->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
    // An image without a path also leaves the bare frame.
    if (icon != 0)
        if (const ItemImage image = getItemImageByIcon(icon); image.path) out.iconButton->setTitleImage(*image.path);
    if (usNum > 0) {
        // The anchor is the label's own lower right corner, placed 2 units inside the button's
        // corner, so a longer count grows to the left and stays on the icon.
        auto count = addLabel(*out.iconButton, std::to_string(usNum), 10, ITEMICON_SIZE - 2, 2);
        count->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
    }
    out.cell->addChild(out.iconButton, 0, kAttachmentButtonTag);
    return out;
}

// Accepts a text only when all of it is a decimal number that fits 32 bits: 42 gives 42, while an
// empty text, 42a and 4294967296 give nothing. from_chars reports the empty and the too large one
// as errors; for 42a it succeeds but stops at the letter, which the comparison with the end
// catches.
std::optional<uint32_t> parseId(const std::string& text) {
    uint32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

}  // namespace

// Draws the list view from m_mailList in place of whatever the page held. The detail view lives on
// the same page and reuses tags 2 and 3, so the old children must go before new ones are added. An
// unset list leaves the frame empty. The page label is created blank, so callers follow with
// refreshMailListPage. The boxes are new, so earlier check marks are gone.
void MailScreen::refreshMailListContent(const NodePtr& inbox) {
    if (!inbox) return;
    inbox->removeAllChildrenWithCleanup();
    // Header.
    auto all = ZUCheckBox::box();
    all->setPosition(SX(12), SY(250));
    all->luaSetSelectorOnButtonClicked(on<&MailScreen::checkDeleteAllAction>());
    inbox->addChild(all, 0, kSelectAllTag);
    // Added after the box, over which it lies. Both call the same handler, and the tag tells it
    // which of them was pressed.
    auto allArea = newTouchArea(60, 24, kSelectAllAreaTag, on<&MailScreen::checkDeleteAllAction>());
    allArea->setPosition(SX(0), SY(240));
    inbox->addChild(allArea);
    addPicture(*inbox, kUnreadPicture, 50, 250);
    addLabel(*inbox, L("str8018"), 12, 80, 250);
    addLabel(*inbox, L("str8019"), 12, 200, 250);
    addLabel(*inbox, L("str8020"), 12, 340, 250);
    // The rows: at most a page, whatever the reply held.
    auto list = ZUDragNode::node();
    list->setDragEnabled(false);
    list->setContentSize({SX(kRowWidth), SY(kRowHeight * kVisibleRows)});
    list->setPosition(SX(10), SY(60));
    inbox->addChild(list, 0, kMailListTag);
    if (m_mailList) {
        // A reply of 6 entries draws 4 rows and one of 2 draws 2. Rows count from 1, as their tags
        // do, so row 1 shows entry 0.
        const int rows = std::min<int>(kVisibleRows, static_cast<int>(m_mailList->size()));
        for (int i = 1; i <= rows; ++i) {
            ListRow row = createListMenuItem(kRowWidth, kRowHeight, i, (*m_mailList)[static_cast<size_t>(i - 1)],
                                             m_nowOpenMailId);
            // The vertical axis runs upwards, so the first row gets the largest offset: row 1 lies
            // at 40 * 3 = 120 and row 4 at 0.
            row.row->setPosition(0, SY(kRowHeight * (kVisibleRows - i)));
            list->addChild(row.row, 0, i);
        }
    }
    // Bottom bar.
    auto remove = newImageTitledButton("img/new00414.png", on<&MailScreen::deleteAllMailShowConfirmationWindow>());
    remove->setPosition(SX(20), SY(15));
    inbox->addChild(remove);
    auto previous = newImageButton("img/new00048.png", on<&MailScreen::upPageButtonAction>());
    previous->setPosition(SX(150), SY(15));
    inbox->addChild(previous);
    addLabel(*inbox, "", 12, 200, 25, std::nullopt, kPageLabelTag);
    auto next = newImageButton("img/new00047.png", on<&MailScreen::nextPageButtonAction>());
    next->setPosition(SX(250), SY(15));
    inbox->addChild(next);
    auto takeAll = newImageTitledButton("img/new00283.png", on<&MailScreen::getAllMail>());
    takeAll->setPosition(SX(360), SY(15));
    inbox->addChild(takeAll);
}

// Writes the page numbers into the label, which refreshMailListContent must have created first.
// The clamp comes before the lookup because the page buttons and later queries read the stored
// numbers too.
void MailScreen::refreshMailListPage() {
    if (!isOpen()) return;
    m_pages.clamp();  // the stored numbers, not only the label
    NodePtr inbox = m_screen.at(kMailInboxPage);
    if (auto label = find<ZULabel>(inbox, kPageLabelTag))
        label->setString(m_pages.label());
}

// Sends a query for the page before; the rows change when processMailListMsg handles the reply. On
// the first page there is a message instead of a request. An unset current page returns before
// either.
void MailScreen::upPageButtonAction() {
    if (!m_pages.current) return;
    if (auto previous = m_pages.previous())
        sendQueryMailListMsg(previous, m_mailPageAmount);
    else
        showMessage(L("str3064"));
}

void MailScreen::nextPageButtonAction() {
    // Whether a further page exists depends on both numbers, so with one of them unset neither a
    // query nor the last-page message is right.
    if (!isOpen() || !m_pages.current || !m_pages.count) return;
    if (auto next = m_pages.next())
        sendQueryMailListMsg(next, m_mailPageAmount);
    else
        showMessage(L("str3065"));
}

// Copies the state of the select-all box to the rows. For a press on the box its state is taken as
// it stands; for a press on the area the box is flipped here first. With the box off, a press on
// the area gives true, and the box and the rows present are all set.
void MailScreen::checkDeleteAllAction(int tag) {
    if (!isOpen()) return;
    NodePtr inbox = m_screen.at(kMailInboxPage);
    auto all = find<ZUCheckBox>(inbox, kSelectAllTag);
    if (!all) return;
    bool on = all->isSelect();
    if (tag == kSelectAllAreaTag) {
        on = !on;
        all->setSelect(on);
    }
    for (int i = 1; i <= kVisibleRows; ++i)
        if (auto box = rowCheckBox(inbox, i)) box->setSelect(on);
}

// The select area covers the box and takes its touches, so the flip has to be done here. The
// select-all box keeps its state.
void MailScreen::mailListSelectAction(int row) {
    if (!isOpen()) return;
    if (auto box = rowCheckBox(m_screen.at(kMailInboxPage), row)) box->setSelect(!box->isSelect());
}

void MailScreen::mailListClickAction(int row) {
    // The range is checked before indexing: row 0 would become a huge index once 1 is taken off
    // and cast, and a row above the size would read past the end.
    if (!isOpen() || !m_mailList || row < 1 || static_cast<size_t>(row) > m_mailList->size()) return;
    sendQuerMailDetailMsg((*m_mailList)[static_cast<size_t>(row - 1)].idMail);
}

// Stops at the first checked box, so the question comes once however many are checked. No ids are
// kept for the answer: deleteSelectButtonAction reads the boxes again, so the marks at that moment
// decide.
void MailScreen::deleteAllMailShowConfirmationWindow() {
    if (!isOpen()) return;
    NodePtr inbox = m_screen.at(kMailInboxPage);
    for (int i = 1; i <= kVisibleRows; ++i) {
        auto box = rowCheckBox(inbox, i);
        if (box && box->isSelect()) {
            luashowConfirmationWindow(L("strny022"), WIN_YES_NO, on<&MailScreen::deleteSelectButtonAction>());
            return;
        }
    }
    showMessage(L("strny023"));
}

void MailScreen::deleteSelectButtonAction(int pressed) {
    // An answer of 0 deletes nothing, and the window may have closed while the question stood.
    if (pressed == 0 || !isOpen()) return;
    NodePtr inbox = m_screen.at(kMailInboxPage);
    std::vector<uint32_t> ids;
    for (int i = 1; i <= kVisibleRows; ++i) {
        auto box = rowCheckBox(inbox, i);
        if (!box || !box->isSelect()) continue;
        // Box and id come from the same row, so they belong together even if the page was redrawn
        // in the meantime. An id that can't be parsed is left out and the others are still sent.
        auto id = find<ZULabel>(inbox, kRows.then({i, kRowIdTag}));
        if (auto value = id ? parseId(id->getString()) : std::nullopt) ids.push_back(*value);
    }
    sendDeleteMailByIdMsg(ids);  // nothing for no id
}

// Draws one mail over the list, on the same inbox page. processMailDetail calls this before it
// stores m_mailDetail; the buttons read that member when pressed, not the argument given here.
void MailScreen::showMailDetailContent(const NodePtr& inbox, const stMailDetail& detail) {
    if (!inbox) return;
    inbox->removeAllChildrenWithCleanup();
    addLabel(*inbox, L("str8018"), 12, 20, 250);
    addLabel(*inbox, detail.szSender.value_or(""), 12, 80, 250);
    if (detail.idSender != 0) {
        auto reply = newImageTitledButton("img/new00412.png", on<&MailScreen::replyButtonAction>());
        reply->setPosition(SX(280), SY(240));
        inbox->addChild(reply);
    }
    auto back = newImageTitledButton("img/new00080.png", on<&MailScreen::returnButtonAction>());
    back->setPosition(SX(370), SY(240));
    inbox->addChild(back);
    addLabel(*inbox, L("str8019"), 12, 20, 220);
    addLabel(*inbox, detail.szTitle.value_or(""), 12, 80, 220);
    addLabel(*inbox, L("str8022"), 12, 20, 195);
    const bool attachment = detail.hasAttachment();
    // Both layouts end at the same height under the content heading: 105 + 85 and 40 + 150 are
    // both 190. The shorter box leaves the lower part of the page to the attachment.
    auto text = ZUTextBox::boxWithWidthHeight(SX(360), SY(attachment ? 85 : 150));
    text->setParserDelegate(TextParser::getSingleton());
    text->setInputEnabled(false);
    text->setText(detail.szContent.value_or(""));
    text->setPosition(SX(80), SY(attachment ? 105 : 40));
    inbox->addChild(text);
    if (!attachment) return;
    // With type 3 idObj is a quantity and not an item: an idObj of 50 is shown as 50 followed by
    // the str0138 text, with the currency's icon in place of dwIcon.
    const bool amount = detail.ucType == 3;
    addLabel(*inbox, L("str8031"), 12, 20, 80);
    addLabel(*inbox, amount ? std::to_string(detail.idObj) + L(kGoldCrystalKey) : detail.szObjName.value_or(""), 12, 80,
             80);
    auto get = newImageTitledButton("img/new00418.png", on<&MailScreen::getItemButtonAction>(), kGetItemButtonTag);
    get->setPosition(SX(370), SY(20));
    inbox->addChild(get);
    AttachmentCell icon = cretateMenuItem(amount ? kGoldCrystalIcon : detail.dwIcon, detail.usNum);
    // An amount has no item id to look up, so its button needs a handler of its own;
    // itemButtonAction would send the quantity as if it were an item.
    if (amount) icon.iconButton->luaSetSelectorOnClicked(on<&MailScreen::itemButtonOtherAction>());
    else icon.iconButton->luaSetSelectorOnClicked(on<&MailScreen::itemButtonAction>());
    icon.cell->setPosition(SX(80), SY(20));
    inbox->addChild(icon.cell, 0, kAttachmentTag);
}

// The take is asked for by mail id, not by idObj. The page stays as it is until
// processGetItemSuccess.
void MailScreen::getItemButtonAction() {
    if (m_mailDetail) sendGetMailItemMsg(m_mailDetail->idMail);
}

void MailScreen::itemButtonAction() {
    if (!isOpen() || !m_mailDetail) return;
    if (ItemProcessor* bag = ItemProcessor::getSingleton()) bag->sendLookOtherItem(m_mailDetail->idObj);
}

void MailScreen::itemButtonOtherAction() {
    if (m_mailDetail) luaShowTipCpp(kGoldCrystalAward, m_mailDetail->idObj);
}

void MailScreen::replyButtonAction() {
    if (!m_mailDetail || !m_mailDetail->szSender) return;
    // Set before the call, because openSendMailWnd reads the flag to fix the title and then clears
    // it. The name is copied into a temporary optional for the call, so it doesn't depend on
    // m_mailDetail staying set.
    m_isReply = true;
    openSendMailWnd(*m_mailDetail->szSender);
}

// m_currentTabIndex is kDetailTabIndex (10) while a detail is drawn, so multiTabAction sees a
// change to 0 and redraws the list. Were it 0 already, the callback would return early and the
// detail would stay.
void MailScreen::returnButtonAction() {
    if (!isOpen()) return;
    // Also when the inbox is the selected page: its callback then draws the list again.
    if (auto t = m_screen.at<ZUMultiPage>(kMailTabs)) t->selectPageWithIndex(kInboxPageTag);
}
