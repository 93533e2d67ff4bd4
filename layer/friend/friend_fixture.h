// The tests' friends and mail: a host with the framework, the main screen's unlock gate and every
// module of the subsystem loaded, the mail function open, and ways to play the server's friend
// and mail replies record by record.
#pragma once

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/global_define.h"
#include "layer/framework/game_values.h"
#include "layer/friend/contacts.h"
#include "layer/friend/friend.h"
#include "layer/friend/mail_screen.h"
#include "layer/friend/new_friends.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

// A friend record as the server writes it.
struct FriendRow {
    uint32_t id = 0;
    std::string name;
    uint8_t online = 1;
    uint32_t level = 10;
    uint32_t photo = 1;
    uint16_t vip = 0;
    std::string guild = "Wolves";
    uint32_t ranking = 0;

    void writeTo(BodyBuilder& b) const {
        b.u32(id).str(name).u8(online).u32(level).u32(7).str(guild).str("Archer").u32(100).u32(ranking).u32(photo).u16(vip);
    }
};

// A nearby player as the server writes it.
struct AroundRow {
    uint32_t id = 0;
    std::string name;
    uint32_t level = 10;
    uint32_t photo = 1;
    uint16_t vip = 0;

    void writeTo(BodyBuilder& b) const { b.u32(id).u32(level).u32(photo).str(name).u16(vip).u32(3).str("Hawks"); }
};

// A mail entry as the server writes it.
struct MailRow {
    uint32_t id = 0;
    std::string sender = "Bob";
    std::string title = "Hello";
    uint32_t item = 0;
    std::string time = "3 days";
    uint8_t read = 0;

    void writeTo(BodyBuilder& b) const { b.u32(id).str(sender).str(title).u8(1).u32(item).u16(item ? 2 : 0).str(time).u8(read); }
};

class FriendTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "MainInterface", "NewFriends1", "NewFriends2",
                     "NewFriends3", "NewFriends4", "NewFriends5", "NewFriends6", "NewFriends", "MailScreen", "friend"});
        host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, true);
        host.traceLog().clear();
    }

    template <class Row>
    static BodyBuilder listBody(uint32_t subAction, const std::vector<Row>& rows) {
        BodyBuilder b;
        b.u16(subAction).u8(static_cast<uint32_t>(rows.size()));
        for (const Row& r : rows) r.writeTo(b);
        return b;
    }
    void friends(uint32_t subAction, const std::vector<FriendRow>& rows) { reply(_MSG_FRIEND, listBody(subAction, rows)); }
    void nearby(const std::vector<AroundRow>& rows) { reply(_MSG_FRIEND, listBody(MSG_AROUND_USER, rows)); }
    void gone(uint32_t subAction, uint32_t id) { reply(_MSG_FRIEND, BodyBuilder().u16(subAction).u32(id).str("x")); }
    void mails(uint32_t total, const std::vector<MailRow>& rows) {
        BodyBuilder b;
        b.u16(MAILACTION_QUERY_LIST).u32(total).u8(static_cast<uint32_t>(rows.size()));
        for (const MailRow& r : rows) r.writeTo(b);
        reply(_MSG_MAILBOX, b);
    }

    void openFriends() {
        run([] { NewFriends_showNewFriendsWnd(); });
    }
    void openMail() {
        run([] { open_MailScreen(); });
    }
    // The mailbox on its compose page, its first page answered (empty); forgets what was sent.
    void openCompose() {
        run([] { openSendMailWnd(); });
        mails(0, {});
        takeSent();
    }

    // Ids of a contact list in order (nothing: the list does not exist).
    static std::vector<uint32_t> ids(const FriendList* list) {
        std::vector<uint32_t> out;
        if (list)
            for (const auto& r : *list) out.push_back(r.idUser);
        return out;
    }
    static std::vector<uint32_t> ids(const ContactList* list) { return ids(list ? &list->records() : nullptr); }
    NewFriends& friendsModule() { return *layerModule<NewFriends>(); }
    MailScreen& mailModule() { return *layerModule<MailScreen>(); }

    // The content of grid position p of the friends window (null when the cell is empty).
    NodePtr cell(int p) const { return node(friendsCellPath(p) + "-1"); }
    std::string cellText(int p, int tag) const { return text(friendsCellPath(p) + "-1-" + std::to_string(tag)); }
    std::shared_ptr<ZUTableBox> grid() const {
        return ZUTypeCast::castNodeToTableBox(node(std::string(kFriendsPanePath) + "-2"));
    }
    // The portrait's touch button of the player cell at p, tagged with its record number k.
    std::string portraitButton(int p, int k) const { return friendsCellPath(p) + "-1-3-" + std::to_string(k); }

    std::vector<std::string>& messages() { return host.messagesShown(); }
    std::string inboxRow(int row, int tag) const {
        return "8006-800601-0-2-" + std::to_string(row) + "-" + std::to_string(tag);
    }
};
