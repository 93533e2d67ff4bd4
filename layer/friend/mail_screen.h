// The mailbox (module `MailScreen`, window 8006): one page of at most four mails at a time, the
// detail of one mail with its attachment, and a compose page for player and guild mail.
//
// The server is the only store of mail: the client holds the page of entries and the one mail
// last received, and asks again after every change (a take, a deletion, a page turn). The one
// reply handler, receiveMailBoxMsg, reads every _MSG_MAILBOX reply; an unread-mail count it is
// pushed goes on to the friends module, which lights the mail and friends buttons.
//
// _MSG_MAILBOX bodies start with a 16-bit sub-action (layer/framework/commands.h, with
// MAILACTION_ACCEPT_ALL below). Requests:
//   MAILACTION_QUERY_LIST   u32 page (from 1), u32 page size
//   MAILACTION_QUERY_INFO   u32 mail id                 MAILACTION_ACCEPT   u32 mail id
//   MAILACTION_ACCEPT_ALL   nothing
//   MAILACTION_SEND         u32 0, str "", u32 receiver id, str receiver, u32 0, u8 0, u32 0,
//                           str title, str text, u32 mail type (0 a player, 5 the guild)
//   MAILACTION_DEL_MANY     u8 count, then the mail ids
// Replies: QUERY_LIST u32 total, u8 count, stMailEntry each; QUERY_INFO stMailDetail;
// ACCEPT_SUCCESS and SEND_SUCCESS nothing; DEL_MANY u8 how many went; UPDATE_PHOTO u32 unread.
//
// Tag paths from the UI root:
//   8006-800601              the tab control: page 0 the inbox, page 1 the compose page
//   8006-800601-0            the inbox: 1 select-all box, 9000 the touch area over it, 2 the list
//                            frame, 3 the page label (in the detail view: 2 get button, 3 the
//                            attachment icon)
//   8006-800601-0-2-I        row I (1 to 4): 100 its mail id, 200 its check box, I its open area
//   8006-800601-1            the compose page: 1 receiver, 2 title, 3 text
// Any window of the tag standing keeps a second from opening.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/screen.h"
#include "layer/friend/friend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t MAILACTION_ACCEPT_ALL = 7;  // takes the attachments of all mails

inline constexpr int kMailWndTag = 8006;  // also the new-map tip's frame on the UI root
inline constexpr int kMailTabsTag = 800601;
inline constexpr int kInboxPageTag = 0;
inline constexpr int kComposePageTag = 1;
inline constexpr int kMailPageSize = 4;
inline constexpr int kGuildMailType = 5;
inline constexpr int kDetailTabIndex = 10;  // m_currentTabIndex while a detail is drawn on page 0

// Inbox page.
inline constexpr int kSelectAllTag = 1;
inline constexpr int kSelectAllAreaTag = 9000;
inline constexpr int kMailListTag = 2;
inline constexpr int kPageLabelTag = 3;
inline constexpr int kRowIdTag = 100;
inline constexpr int kRowCheckTag = 200;
// Detail view.
inline constexpr int kGetItemButtonTag = 2;
inline constexpr int kAttachmentTag = 3;
// Compose page.
inline constexpr int kReceiverTag = 1;
inline constexpr int kTitleTag = 2;
inline constexpr int kContentTag = 3;
inline constexpr int kReceiverMaxChars = 12;
inline constexpr int kTitleMaxChars = 20;
inline constexpr int kContentMaxChars = 80;

inline constexpr const char* kMailTabsPath = "8006-800601";
inline constexpr const char* kInboxPath = "8006-800601-0";
inline constexpr const char* kComposePath = "8006-800601-1";
// The same below the window.
inline constexpr TagPath kMailTabs{"800601"};
inline constexpr TagPath kMailInboxPage{"800601-0"};
inline constexpr TagPath kMailComposePage{"800601-1"};

// stMailEntry, one entry of the list reply, is in layer/friend/friend.h.

// The detail reply.
struct stMailDetail {
    uint32_t idMail = 0;
    uint32_t idSender = 0;  // 0 for the system: no reply
    std::optional<std::string> szSender;
    std::optional<std::string> szTitle;
    std::optional<std::string> szContent;
    uint8_t ucType = 0;  // 1 and 3 carry an attachment; with 3 it is an amount, in idObj
    uint32_t idObj = 0;
    uint32_t dwIcon = 0;
    uint16_t usNum = 0;
    uint32_t dwMoney = 0;
    std::optional<std::string> szObjName;
    std::optional<std::string> szObjDescrib;

    static stMailDetail initWithStream(ZUDataTransStream& s);
    bool hasAttachment() const { return ucType == 1 || ucType == 3 || szObjName.has_value(); }
};

// A mail to send.
struct mailInfo {
    std::string szReceiver;
    std::string szTitle;
    std::string szContent;
    uint32_t idReceiver = 0;
    uint32_t nType = 0;
};

class MailScreen : public Module {
public:
    void load() override;

    // ---- openers
    void open_MailScreen();
    void openSendMailWnd(const std::optional<std::string>& receiveName);
    void openSendFamilyMailWnd();
    bool isOpen() const;

    // ---- requests (each shows the busy indicator)
    void sendQueryMailListMsg(std::optional<int64_t> page, std::optional<int64_t> amount);
    void sendQuerMailDetailMsg(std::optional<uint32_t> mailId);
    void sendGetMailItemMsg(std::optional<uint32_t> mailId);
    void sendMailMsg(const std::optional<mailInfo>& mail);
    void sendDeleteMailByIdMsg(const std::vector<uint32_t>& mailIdList);
    void getAllMail();

    // ---- replies
    void receiveMailBoxMsg();
    void processMailListMsg(ZUDataTransStream& s);
    void processMailDetail(ZUDataTransStream& s);
    void processGetItemSuccess();
    void processSendSuccess();
    void processDeleteMailSuccess(ZUDataTransStream& s);

    // ---- the window
    void multiTabAction(int tag);  // reads the page chosen from the tabs
    void coloseWnd_MailScreen();
    std::shared_ptr<ZUWindow> initControl();

    // ---- the inbox and the detail view (mail_inbox.cpp)
    void refreshMailListContent(const NodePtr& page);
    void refreshMailListPage();
    void showMailDetailContent(const NodePtr& page, const stMailDetail& detail);
    void checkDeleteAllAction(int tag);
    void mailListSelectAction(int row);
    void mailListClickAction(int row);
    void upPageButtonAction();
    void nextPageButtonAction();
    void deleteAllMailShowConfirmationWindow();
    void deleteSelectButtonAction(int pressed);
    void getItemButtonAction();
    void itemButtonAction();
    void itemButtonOtherAction();
    void replyButtonAction();
    void returnButtonAction();

    // ---- the compose page (mail_compose.cpp)
    void showSendMailContent(const NodePtr& page);
    void friendButtonAction();
    void sendMailButtonAction();
    void contentEditTouchAction();
    // The text box's answer for an inserted text: true takes it.
    bool contentEditInsertAction(int tag, int length, const std::string& text);
    void resetWindowPosition();
    void onWindowTouched();

    // ---- state; every value unset while the window is closed
    Screen m_screen{kMailWndTag};
    PageNumbers m_pages;  // m_mailListcurrentPage and m_mailListMaxPage
    std::optional<int64_t> m_mailPageAmount;
    std::optional<std::vector<stMailEntry>> m_mailList;
    std::optional<int64_t> m_totalAmount;
    std::optional<stMailDetail> m_mailDetail;
    std::optional<ZUPoint> m_initPoint;
    std::optional<double> m_moveUpHeight;
    std::optional<int> m_openType;
    std::optional<int> m_currentTabIndex;
    std::optional<bool> m_isReply;
    std::optional<uint32_t> m_nowOpenMailId;

private:
    // Raises the window by the height (design units, vertical) while the player types.
    void raiseWindow(double designHeight);
    bool guildMode() const { return m_openType == kGuildMailType; }
};
