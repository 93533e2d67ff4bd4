/*
 * Exercises the layer's free functions for building requests, reading replies and handling nodes
 * against a test host. newOutPutStream opens a current request, the write functions append to it,
 * and sendData sends or drops it. On the reading side, getCurDataStream, getLuaDataStream or
 * setLuaDataStream makes a stream current, and the readCur functions then take fields from it in
 * order. Request and cursor are separate state shared between calls, so the order of calls decides
 * every result. Many cases pin what absent input gives: no effect, null, nullopt or zero.
 */
#include "layer/framework/base_package.h"

#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "tests/support/harness.h"

namespace {

class BasePackageTest : public LayerTest {
protected:
    // Loading Commands registers the constants' names, which is why a sent request can be compared
    // as u16:MAILACTION_QUERY_LIST instead of u16:1001.
    BasePackageTest() { loadModules({"Commands", "base_Package"}); }

    // Runs `body` as a message-centre handler of `type` for one reply.
    template <class F>
    void handle(uint16_t type, const BodyBuilder& b, F body) {
        // The handler must be registered before the reply is delivered. Callers capture locals by
        // reference and check them as soon as this helper returns, so they rely on the body
        // running within reply.
        ZUMessageCenter::getSingleton()->luaRegistCommand(body, type);
        reply(type, b);
    }
};

TEST_F(BasePackageTest, BuilderSendsWhatWasWrittenInOrder) {
    newOutPutStream(_MSG_MAILBOX);
    writeShort(MAILACTION_QUERY_LIST);
    writeInt(1);
    writeByte(4);
    writeData("hi");
    sendData(true);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:1 u8:4 str:\"hi\""});
    EXPECT_TRUE(indicatorShown());
}

// An absent value leaves its field out altogether, with no zero in its place: of five writes only
// u32:9 reaches the body. The false flag still sends the request, but without the indicator.
TEST_F(BasePackageTest, AbsentValuesDoNothing) {
    newOutPutStream(_MSG_MAILBOX);
    writeShort(std::nullopt);
    writeInt(std::nullopt);
    writeByte(std::nullopt);
    writeData(std::nullopt);
    writeInt(9);
    sendData(false);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MAILBOX u32:9"});
    EXPECT_FALSE(indicatorShown());
}

// An absent flag is not the same as false: false sends without the indicator, while nullopt
// discards the request. The later write and send then have nothing to act on.
TEST_F(BasePackageTest, SendWithoutAFlagDropsTheRequest) {
    newOutPutStream(_MSG_MAILBOX);
    writeShort(1);
    sendData(std::nullopt);
    writeInt(5);  // no current request any more
    sendData(true);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(indicatorShown());
}

// A failed open returns null but does not close the earlier request, so 3 and 8 end up in one
// _MSG_FLOWER body. 3 prints as a number because no _MSG_FLOWER sub-action has that value.
TEST_F(BasePackageTest, OpeningWithoutATypeKeepsTheRequestOpenedBefore) {
    newOutPutStream(_MSG_FLOWER);
    writeShort(3);
    EXPECT_EQ(newOutPutStream(std::nullopt), nullptr);
    writeInt(8);
    sendData(true);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_FLOWER u16:3 u32:8"});
}

TEST_F(BasePackageTest, WithoutAConnectionNothingIsSent) {
    host.setSenderPresent(false);
    EXPECT_EQ(newOutPutStream(_MSG_MAILBOX), nullptr);
    writeShort(1);
    sendData(true);
    // A request made as a value without a connection tests false, yet its calls can still be
    // chained and have no effect.
    Request r(_MSG_MAILBOX, 1);
    EXPECT_FALSE(r);
    r.u32(2).send();
    host.setSenderPresent(true);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(BasePackageTest, CursorGivesNothingWithoutACurrentReply) {
    EXPECT_EQ(readCurInt(), std::nullopt);
    EXPECT_EQ(readCurShort(), std::nullopt);
    EXPECT_EQ(readCurByte(), std::nullopt);
    EXPECT_EQ(readCurString(), nullptr);
    EXPECT_EQ(getCurDataStream(), nullptr);  // no reply is being handled
    EXPECT_EQ(readCurInt(), std::nullopt);

    std::optional<uint32_t> after;
    // The body still holds unread fields when the cursor is cleared, so nullopt here comes from
    // the missing cursor and not from reaching the end.
    handle(_MSG_FLOWER, BodyBuilder().u16(1).u32(2), [&] {
        getCurDataStream();
        setCurDataStreamNil();
        after = readCurInt();
    });
    EXPECT_EQ(after, std::nullopt);
}

// Past the end a string is null but an integer is 0, which looks like a real zero; only isShort
// tells the two apart. With no cursor at all, an integer read gives nullopt instead.
TEST_F(BasePackageTest, CursorReadsTheReplyInOrderAndAShortReplyShows) {
    std::optional<uint32_t> sub, value, past;
    ZUStringPtr name, missing;
    bool shortAtEnd = false;
    handle(_MSG_FLOWER, BodyBuilder().u16(MSG_FLOWER_SEND_GET_MAX).u32(77).str("Ann"), [&] {
        auto s = getCurDataStream();
        ASSERT_NE(s, nullptr);
        sub = readCurSubAction();
        value = readCurInt();
        name = readCurString();
        missing = readCurString();  // past the end: absent
        past = readCurInt();        // past the end: 0
        shortAtEnd = s->isShort();
    });
    EXPECT_EQ(sub, MSG_FLOWER_SEND_GET_MAX);
    EXPECT_EQ(value, 77u);
    // Stops the test before the dereference below. The ASSERT inside the handler returns from the
    // lambda only, so the test body goes on after it.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getData(), "Ann");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(past, 0u);
    EXPECT_TRUE(shortAtEnd);
}

// The body is 9 bytes: the sub-action takes 1, kept->readInt the next 4, and readCurInt after the
// handler the last 4, leaving 0. A 16-bit sub-action read would shift every later field.
TEST_F(BasePackageTest, CursorAndRecordReadersShareOnePositionAndOutliveTheHandler) {
    std::shared_ptr<ZUDataTransStream> kept;
    handle(_MSG_RANK, BodyBuilder().u8(3).u32(10).u32(20), [&] {
        kept = getCurDataStream();
        EXPECT_EQ(readCurSubAction(), 3u);  // _MSG_RANK: 8 bits
        EXPECT_EQ(kept->readInt(), 10u);
    });
    // The reply is gone from the message centre; the cursor's reader still holds it.
    EXPECT_EQ(readCurInt(), 20u);
    EXPECT_TRUE(kept->remaining() == 0);
}

TEST_F(BasePackageTest, BuildingARequestDoesNotDisturbTheReplyBeingRead) {
    handle(_MSG_MAILBOX, BodyBuilder().u16(1).u32(42), [&] {
        getCurDataStream();
        EXPECT_EQ(readCurShort(), 1u);
        // Opened between two reads of the reply and with the same message type, so a position
        // shared by request and reply would show in the 42 read below.
        newOutPutStream(_MSG_MAILBOX);
        writeInt(7);
        EXPECT_EQ(readCurInt(), 42u);
        sendData(false);
    });
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MAILBOX u32:7"});
}

TEST_F(BasePackageTest, SubMessageCursor) {
    std::optional<uint32_t> got;
    LuaData::getSingleton()->luaSetSelectorOnRecvData(
        [&] {
            // Makes the sub-message current for the same readCur functions that read whole
            // replies; setLuaDataStream below does so with a stream the caller built.
            getLuaDataStream();
            got = readCurInt();
        },
        4242);
    subMessage(4242, BodyBuilder().u32(99));
    EXPECT_EQ(got, 99u);

    auto mine = std::make_shared<ZUDataTransStream>(_MSG_ITEM, BodyBuilder().u16(5).bytes());
    setLuaDataStream(mine);
    EXPECT_EQ(readCurShort(), 5u);
}

TEST_F(BasePackageTest, BeforeTheModuleLoadsTheBuilderAndCursorHoldNothing) {
    // Destroys the old layer first: a plain assignment would build the new one while the old one
    // still existed. The new layer has loaded no modules.
    layer.reset();
    layer = std::make_unique<Layer>(host);
    EXPECT_EQ(newOutPutStream(_MSG_MAILBOX), nullptr);
    writeInt(1);
    sendData(true);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(readCurInt(), std::nullopt);
    // A request as a value needs no module.
    Request(_MSG_MAILBOX, 1).send(false);
    EXPECT_EQ(sent().size(), 1u);
}

// Setters must simply return on an absent node, so reaching the end is part of the check. Among
// the getters the child count gives 0, whereas width and position give nullopt.
TEST_F(BasePackageTest, NodeFunctionsAreSafeOnAbsentNodes) {
    const NodePtr none;
    setCountDownNodeTime(none, 5);
    setContentSize(none, 1, 2);
    setPosition(none, 1, 2);
    setAnchorPoint(none, 1, 2);
    setColor(none, ZUColor{1, 2, 3, 4});
    setTag(none, 3);
    setFrameType(none, 1);
    setFrameVisibled(none, true);
    setIsVisibled(none, false);
    addChild(none, ZUNode::node());
    luaSetSelectorOnClicked(none, [](int) {});
    removeAllChildrenWithCleanup(none);
    RemoveChildByTag(nullptr, 3);
    RemoveNode(none, 3);
    luaSetSelectorOnEvent(nullptr, [](int, int) {});
    setZUMultiPage_title(none, "t", 12, 0);
    setZUButtonTitle(none, "t");
    EXPECT_EQ(getNewNode(none, "1-2"), nullptr);
    EXPECT_EQ(getCurNode_(none, 1), nullptr);
    EXPECT_FALSE(checkNode(none));
    EXPECT_EQ(getChildrenCount(none), 0u);
    EXPECT_EQ(getNodeWidth(none), std::nullopt);
    EXPECT_EQ(getPositionY(none), std::nullopt);
    EXPECT_EQ(castNodeToButton(none), nullptr);
    EXPECT_EQ(castNodeToCheckBox(none), nullptr);
    EXPECT_EQ(addWindowScreen(none), nullptr);
    EXPECT_EQ(getX(std::nullopt), std::nullopt);
    EXPECT_EQ(getHeight(std::nullopt), std::nullopt);
}

TEST_F(BasePackageTest, AbsentSecondValuesLeaveTheNodeAsItWas) {
    auto n = ZUNode::node();
    n->setTag(8);
    n->setColor({9, 9, 9, 9});
    setTag(n, std::nullopt);
    setColor(n, std::nullopt);
    setIsVisibled(n, std::nullopt);
    auto child = ZUNode::node();
    addChild(n, nullptr);
    EXPECT_EQ(n->getTag(), 8);
    EXPECT_EQ(n->getColor(), (ZUColor{9, 9, 9, 9}));
    EXPECT_TRUE(n->getIsVisible());
    EXPECT_EQ(n->getChildrenCount(), 0u);

    auto b = newButton();
    // A null handler is not installed, so the button still reports that it has none.
    luaSetSelectorOnClicked(b, nullptr);
    EXPECT_FALSE(b->hasClickHandler());
    int pressed = -1;
    addButtonClickEvent(b, [&](int tag) { pressed = tag; });
    // Set after the handler was added: the handler receives the tag the button has when clicked,
    // here 31.
    b->setTag(31);
    b->click();
    EXPECT_EQ(pressed, 31);
}

// Setters and getters on nodes keep raw numbers, while getX, getWidth and getY multiply by the
// scale: 10 * 2.0 = 20 across, 10 * 1.5 = 15 down.
TEST_F(BasePackageTest, SizesAndPositionsAreNotScaledButGetXIs) {
    host.settings().uiScaleX = 2.0;
    host.settings().uiScaleY = 1.5;
    auto n = NewDragNode();
    setContentSize(n, 100, 50);
    setPosition(n, 10, 20);
    EXPECT_EQ(getNodeWidth(n), 100);
    EXPECT_EQ(getNodeHeight(n), 50);
    EXPECT_EQ(getPositionX(n), 10);
    EXPECT_EQ(getPositionY(n), 20);
    EXPECT_EQ(getX(10), 20);
    EXPECT_EQ(getWidth(0), 0);
    EXPECT_EQ(getY(10), 15);
    host.settings().uiScaleX = 1.0;  // read at the call
    EXPECT_EQ(getX(10), 10);

    auto label = newLabel("name", 10);
    // 10 * 1.5 = 15: the font size follows the vertical scale, as the horizontal one is 1.0 by
    // now.
    EXPECT_EQ(label->getFontSize(), 15);
    EXPECT_EQ(label->getFontName(), host.settings().fontName);
}

TEST_F(BasePackageTest, FramesAndWindows) {
    auto frame = NewDragNode();
    setFrameType(frame, ZUDragNode::EnumFrameTypeRound);
    EXPECT_EQ(frame->getFrameType(), ZUDragNode::EnumFrameTypeRound);
    setFrameType(ZUNode::node(), 1);  // no frame to set: nothing

    auto wnd = NewZUWindowNode();
    // The tag is set before the window is added, because getWindowScreen and the window stack
    // identify the screen by it.
    wnd->setTag(6001);
    auto ctrl = addWindowScreen(wnd);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(getWindowScreen(6001), ctrl);
    EXPECT_EQ(getWindowScreen(6002), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{6001});
    EXPECT_EQ(addWindowScreen(ZUNode::node()), nullptr);  // not a window

    auto popup = ZUNode::node();
    // The child hangs under the scene's UI node, yet RemoveChildByTag is given the scene, so the
    // removal has to reach into that node.
    getCurentScene()->getUINode()->addChild(popup, 0, 888);
    RemoveChildByTag(getCurentScene(), 888);
    EXPECT_EQ(getCurentScene()->getUINode()->getChildByTag(888), nullptr);
}

TEST_F(BasePackageTest, MakersGiveTheirKindsOrNull) {
    EXPECT_EQ(NewImageNode("img/none.png"), nullptr);
    EXPECT_NE(NewImageNode("img/new00002.png"), nullptr);
    EXPECT_EQ(getImageData("img/none.png"), std::nullopt);
    EXPECT_NE(getImageData("img/new00002.png"), std::nullopt);
    EXPECT_EQ(getNewAnimationNode(1, 2), nullptr);
    EXPECT_NE(castNodeToRadioGroup(NewRadioGroup()), nullptr);
    EXPECT_NE(castNodeToCheckBox(NewRadio()), nullptr);
    EXPECT_NE(castNodeToWindow(NewWindow()), nullptr);
    EXPECT_EQ(newButton(ZUButton::EnumBtnTypeAsh)->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_EQ(newBtnMainInterface(5005)->getImageId(), 5005);
    // The text comes back with its leading *1 mark, not the parsed result.
    EXPECT_EQ(newParsedNode("*1red", 12)->getText(), "*1red");
    EXPECT_NE(getTextParser(), nullptr);

    auto countDown = newCountDownNode(3, DisplayTimeType_Second);
    EXPECT_EQ(countDown->getCurTime(), 3);
    // Replaces the running time instead of adding to it: 10 less the 2 ticked gives 8, where
    // adding to 3 would give 11.
    setCountDownNodeTime(countDown, 10);
    tick(2);
    EXPECT_EQ(countDown->getCurTime(), 8);
}

TEST_F(BasePackageTest, HeroFunctions) {
    stopRoleMove();
    EXPECT_EQ(host.hero().moveStops(), 1);
    host.hero().setRoleAnimation(3);
    EXPECT_EQ(getRoleAnimation(), 3);
    // Compares addresses: the function must return the host's own hero, not a copy.
    EXPECT_EQ(getScrole(), &host.hero());
    EXPECT_EQ(getScroleMapobj(), host.hero().getMapObject());
}

}  // namespace
