/*
 * Sends hand-built _MSG_SHOW_DIALOG bodies to the module and checks what stands in the shared
 * dialog slot afterwards. The tests cover which replies open a dialog, bodies cut at various
 * points, both buttons, and a second dialog arriving while one is open. They find the window by
 * kPointSlotTag and press its buttons by that tag plus an index.
 */
#include "layer/framework/new_show_msg_window.h"

#include "host/kit/main_interface.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "tests/support/harness.h"

#include <string>

namespace {

class NewShowMsgWindowTest : public LayerTest {
protected:
    NewShowMsgWindowTest() { loadModules({"global000", "Commands", "SharedDialogs", "NewShowMsgWindow"}); }
    // Ends after the text, so that a case can append its own count and values, or stop there to
    // make a cut reply.
    static BodyBuilder dialog(uint32_t style, uint32_t event, const char* text = "Your bag is full") {
        BodyBuilder b;
        b.u32(style).u32(event).str(text);
        return b;
    }
    // Null both when the slot is empty and when the node in it is not a MessageWindow.
    std::shared_ptr<MessageWindow> shown() const {
        return std::dynamic_pointer_cast<MessageWindow>(node(std::to_string(kPointSlotTag)));
    }
    void closeDialog() { getRunningScene()->getUINode()->removeChildByTag(kPointSlotTag); }
};

TEST_F(NewShowMsgWindowTest, OnlyABagFullChoiceShows) {
    struct Case {
        BodyBuilder body;
        bool shows;
    };
    // The event range is probed at both markers, at every value between them and at the largest
    // 32-bit value. The body with a count of 200 carries no values and still shows, because the
    // reading loop is skipped; with a count of 199 the same body would run short and show nothing.
    const Case cases[] = {
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_WIPE).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_VIPSHOP).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_CELADON).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_TREASURE_HUNT).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_ESHOP).u32(0), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_BEIGN).u32(0), false},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_END).u32(0), false},
        {dialog(DIALOG_STYLE_YES_NO, 0xFFFFFFFFu).u32(0), false},
        {dialog(DIALOG_STYLE_OK, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0), false},
        {dialog(DIALOG_STYLE_HINT, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0), false},
        {dialog(9, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0), false},
        // the values after the count change nothing; from 200 on none are read
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(5).u32(1).u32(2).u32(3).u32(4).u32(5), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(200), true},
        {dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0xFFFFFFFFu), true},
    };
    for (const Case& c : cases) {
        // Raised anew for each case, so the check below proves that the handler took it down, also
        // where no dialog opens.
        host.indicator().shown = true;
        reply(_MSG_SHOW_DIALOG, c.body);
        EXPECT_EQ(static_cast<bool>(shown()), c.shows) << "case " << (&c - cases);
        if (c.shows) {
            EXPECT_EQ(shown()->getText(), "Your bag is full");
            EXPECT_EQ(shown()->getContentType(), WIN_YES_NO);
        }
        EXPECT_FALSE(indicatorShown());
        // A dialog left standing would be found by the next case and would keep a new one from
        // showing.
        closeDialog();
    }
}

TEST_F(NewShowMsgWindowTest, ACutReplyShowsNothing) {
    // Each body stops later in the record than the one before it; the last announces five values
    // and ends where the fourth should begin.
    const BodyBuilder cut[] = {
        BodyBuilder(),
        BodyBuilder().u32(DIALOG_STYLE_YES_NO),
        BodyBuilder().u32(DIALOG_STYLE_YES_NO).u32(EVENT_TYPE_PACKAGE_LIMIT_COPY),            // no text
        dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY),                           // no count
        dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u16(0),                    // half a count
        dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(5).u32(1).u32(2).u32(3),  // 3 of 5
    };
    for (const BodyBuilder& b : cut) {
        reply(_MSG_SHOW_DIALOG, b);
        EXPECT_FALSE(shown()) << "case " << (&b - cut);
    }
    // Still empty, because a cut reply returns before the record is stored.
    EXPECT_FALSE(layer->module<NewShowMsgWindow>()->tmpMsg);
    // A whole record of a style that shows nothing is kept all the same, which sets "not shown"
    // apart from "not read".
    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_OK, 3).u32(0));
    ASSERT_TRUE(layer->module<NewShowMsgWindow>()->tmpMsg);
    EXPECT_EQ(layer->module<NewShowMsgWindow>()->tmpMsg->nEventType, 3u);
}

TEST_F(NewShowMsgWindowTest, ConfirmOpensTheBag) {
    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_ESHOP).u32(0));
    ASSERT_TRUE(shown());
    press(std::to_string(kPointSlotTag) + "-0");  // no
    EXPECT_FALSE(shown());
    auto main = GameScene::getMainInterface();
    ASSERT_TRUE(main);
    // The no press closes the dialog without reaching the main interface.
    EXPECT_TRUE(main->actions().empty());

    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_ESHOP).u32(0));
    press(std::to_string(kPointSlotTag) + "-1");  // yes
    EXPECT_FALSE(shown());
    // The whole action list is compared, so it also shows that the earlier no added nothing and
    // the yes acted once.
    EXPECT_EQ(main->actions(), std::vector<std::string>{"onClickHero(1001)"});
}

TEST_F(NewShowMsgWindowTest, ConfirmOffAMapSceneOnlyCloses) {
    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY).u32(0));
    // The map goes after the dialog has opened, so the press has to cope with a main interface
    // that is no longer there.
    host.setMapLayerPresent(false);
    press(std::to_string(kPointSlotTag) + "-1");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(node("5918"));
}

// Both replies pass the handler's filters, and the handler does not look for an open dialog; the
// second is dropped further on, when the confirmation window is asked for.
TEST_F(NewShowMsgWindowTest, ASecondDialogIsDropped) {
    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_COPY, "first").u32(0));
    reply(_MSG_SHOW_DIALOG, dialog(DIALOG_STYLE_YES_NO, EVENT_TYPE_PACKAGE_LIMIT_WIPE, "second").u32(0));
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getText(), "first");
    // Counted as well, since the text alone would not reveal a second window under the same tag.
    EXPECT_EQ(getRunningScene()->getUINode()->getChildrenByTag(kPointSlotTag).size(), 1u);
}

}  // namespace
