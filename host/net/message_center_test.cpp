/*
 * Feeds replies to a Host as raw bytes and checks which message-centre handlers, LuaData
 * subscribers and functions called by name ran, in what order, and what the trace log then holds.
 * A reply enters through deliverReply, or as wire frames through receiveWire. From there it goes
 * to the handlers of its type, to a sub-message id when a route matches, or to a named function
 * beside the handlers. Each test builds its own Host and reaches the shared services through their
 * singletons. Time passes when a test advances the host's scheduler, so time-outs and timers need
 * no real waiting.
 */
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/reply_entries.h"
#include "host/net/routing.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "tests/support/contained.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <stdexcept>

namespace {
// Fields of more than one byte are written low byte first: {7, 0, 9} is the 16-bit value 7
// followed by the byte 9, and {0x02, 0x01} is 0x0102, or 258.
std::vector<uint8_t> body(std::initializer_list<uint8_t> b) { return b; }
}  // namespace

// Two recording handlers stand around one that throws. The first consumes all three bytes, yet the
// last still reads 7, the first byte of the body, so the read position is not carried from one
// handler to the next. Its entry in the list also shows that the exception did not stop the
// dispatch.
TEST(MessageCenter, EveryHandlerOfATypeReadsTheReplyFromItsFirstField) {
    Host host;
    std::vector<std::string> seen;
    auto* mc = ZUMessageCenter::getSingleton();
    mc->luaRegistCommand([&] {
        auto* s = ZUMessageCenter::getSingleton()->getDataTransStream();
        const uint32_t sub = s->readShort();
        const uint32_t field = s->readByte();
        seen.push_back("a" + std::to_string(sub) + "," + std::to_string(field));
    }, 1151);
    mc->luaRegistCommand([&] { throw std::runtime_error("broken handler"); }, 1151);
    mc->luaRegistCommand([&] {
        auto* s = ZUMessageCenter::getSingleton()->getDataTransStream();
        seen.push_back("b" + std::to_string(s->readByte()));
    }, 1151);

    {
        ExpectContained thrown;
        host.deliverReply(1151, body({7, 0, 9}));
        // The exception ends up as a single line made of the reply type and the exception's text;
        // it does not reach the caller of deliverReply.
        EXPECT_EQ(thrown.lines(), (std::vector<std::string>{"reply type 1151 handler failed: broken handler"}));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a7,9", "b7"}));
    ASSERT_FALSE(host.traceLog().empty());
    EXPECT_NE(host.traceLog().back().find("broken handler"), std::string::npos);
    // The stream is there for the length of a dispatch. Code that runs at another time gets null
    // here and must check for it.
    EXPECT_EQ(ZUMessageCenter::getSingleton()->getDataTransStream(), nullptr);
}

TEST(MessageCenter, ReplyOfATypeWithNoHandlerIsTracedAndHarmless) {
    Host host;
    host.deliverReply(4242, body({1, 2}));
    ASSERT_FALSE(host.traceLog().empty());
    EXPECT_NE(host.traceLog().back().find("4242"), std::string::npos);
}

TEST(MessageCenter, ASubActionEveryHandlerPassesOverIsTracedOnceAndOneAnyHandlerTakesIsNot) {
    Host host;
    auto* mc = ZUMessageCenter::getSingleton();
    // Reads the sub-action as 16 bits whatever the type. isShort can be asked only after the read,
    // since it is the read that finds the body too short; nullopt then means there is no
    // sub-action to name.
    mc->setLeadReader([](uint16_t, ZUDataTransStream& s) -> std::optional<uint32_t> {
        const uint32_t sub = s.readShort();
        return s.isShort() ? std::nullopt : std::optional<uint32_t>(sub);
    });
    std::vector<std::string> seen;
    // Two handlers of one type, each taking one sub-action and passing the others over.
    for (uint32_t mine : {1u, 2u})
        mc->luaRegistCommand([&seen, mine] {
            // mine is captured by value because the loop variable is gone by the time the handler
            // runs. A handler that does not call passReply counts as having taken the reply, so
            // the call belongs in the branch for foreign sub-actions.
            const uint32_t sub = ZUMessageCenter::getSingleton()->getDataTransStream()->readShort();
            if (sub == mine) seen.push_back("took " + std::to_string(sub));
            else ZUMessageCenter::getSingleton()->passReply();
        }, 1500);
    // A handler of a type whose sub-action 0x0102 the host routes to a sub-message, and one of a
    // type whose sub-action 94 the host hands to a function by name: both pass everything over.
    for (uint32_t type : {1006u, 1521u})
        mc->luaRegistCommand([] { ZUMessageCenter::getSingleton()->passReply(); }, type);
    // Bytes {0x02, 0x01} match this route and go to id 501 without reaching the 1006 handler.
    // {0x03, 0x01} is 259, matches no route, and falls to the handler that passes it over.
    host.addSubMessageRoute({1006, 0x0102, 2, 501, "TEST_ROUTE"});
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] { seen.push_back("sub-message"); }, 501);
    // For 1521 with sub-action 94 the handler passes the reply over, but this function takes it,
    // and that is enough to keep the trace empty. Sub-action 93 has no such function and is
    // traced.
    host.registerEntry("processCanChangeEquiptListData", [&](ZUDataTransStream*) { seen.push_back("by name"); });

    struct Case {
        uint16_t type;
        std::vector<uint8_t> body;
        std::vector<std::string> seen, trace;
    };
    // Each row gives a reply, what must have run, and the complete trace log. With {3, 0} both
    // handlers of 1500 pass the reply over, yet one line is expected, not one per handler.
    const Case cases[] = {
        {1500, {1, 0}, {"took 1"}, {}},
        {1500, {2, 0, 9}, {"took 2"}, {}},
        {1500, {3, 0}, {}, {"reply type 1500 sub-action 3: not handled"}},
        {1500, {0xFF, 0xFF, 1, 2}, {}, {"reply type 1500 sub-action 65535: not handled"}},
        {1006, {0x02, 0x01, 9}, {"sub-message"}, {}},
        {1006, {0x03, 0x01}, {}, {"reply type 1006 sub-action 259: not handled"}},
        {1521, {94, 0, 7, 0, 0, 0}, {"by name"}, {}},
        {1521, {93, 0}, {}, {"reply type 1521 sub-action 93: not handled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.body[0]));
        seen.clear();
        host.traceLog().clear();
        host.deliverReply(c.type, c.body);
        EXPECT_EQ(seen, c.seen);
        // The whole log is compared, so an extra line fails the test as surely as a missing one.
        // That is why the log is emptied before each delivery.
        EXPECT_EQ(host.traceLog(), c.trace);
    }
    // Outside a dispatch passing over does nothing: the next reply a handler takes is not traced.
    mc->passReply();
    host.traceLog().clear();
    host.deliverReply(1500, body({1, 0}));
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{});
}

// Three ways to reach a reader times four acts make twelve deliveries. Act::Both is the case that
// could give two lines for one reply; it must give the same single line as either cause alone.
TEST(MessageCenter, AReplyReadPastItsEndOrShortOfAListsCountIsTracedOnceByEachWayItReaches) {
    Host host;
    // What every reader does with its stream: nothing more, read past the end, find a list short
    // of its count (marked by the list readers), or both.
    enum class Act { Whole, Cut, ShortOfCount, Both };
    Act act = Act::Whole;
    const auto read = [&act](ZUDataTransStream* s) {
        // A stream pointer may be null, for instance when a function is called by name without a
        // reply.
        if (!s) return;
        // Reading up to the last byte does not make a stream short; the read after it does. For
        // {1, 0} the loop therefore makes three reads: two for the bytes and one that fails.
        if (act == Act::Cut || act == Act::Both)
            while (!s->isShort()) s->readByte();
        if (act == Act::ShortOfCount || act == Act::Both) s->markShortOfCount();
    };
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] { read(ZUMessageCenter::getSingleton()->getDataTransStream()); }, 1500);
    host.addSubMessageRoute({1006, 0x0102, 2, 501, "TEST_ROUTE"});
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] { read(LuaData::getSingleton()->getDataTransStream()); }, 501);
    host.registerEntry("processCanChangeEquiptListData", [&](ZUDataTransStream* s) { read(s); });
    struct Way {
        uint16_t type;
        std::vector<uint8_t> body;
        std::string trace;
    };
    // The byte counts differ by way. The sub-message holds what is left after its 16-bit
    // sub-action, so 3 bytes become 1. For the function called by name the whole body of 6 bytes
    // is counted, although its stream starts past the first field.
    const Way ways[] = {
        {1500, {1, 0}, "reply type 1500: short (2 bytes)"},
        {1006, {0x02, 0x01, 9}, "sub-message 501: short (1 bytes)"},
        {1521, {94, 0, 7, 0, 0, 0}, "reply type 1521 sub-action 94: short (6 bytes)"},
    };
    for (const Way& w : ways)
        for (Act a : {Act::Whole, Act::Cut, Act::ShortOfCount, Act::Both}) {
            SCOPED_TRACE(std::to_string(w.type) + " act " + std::to_string(static_cast<int>(a)));
            // The registered readers hold act by reference, so this assignment changes what they
            // do on the next delivery without registering them again.
            act = a;
            host.traceLog().clear();
            host.deliverReply(w.type, w.body);
            EXPECT_EQ(host.traceLog(), a == Act::Whole ? std::vector<std::string>{} : std::vector<std::string>{w.trace});
        }
}

// The body is sub-action 5 followed by the 32-bit value 0x2A, which is 42. The handler passes on
// the stream it has partly read, and the subscriber goes on from that position. The result {42, 0}
// shows the subscriber finishing inside setDataTransStream, before the handler's next statement.
TEST(LuaData, SetDataTransStreamDeliversAtOnceAndTheHostClosesTheIndicator) {
    Host host;
    std::vector<uint32_t> got;
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] {
        auto* s = LuaData::getSingleton()->getDataTransStream();
        got.push_back(s->readInt());
    }, 77);
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] {
        auto* s = ZUMessageCenter::getSingleton()->getDataTransStream();
        s->readShort();  // the dispatcher reads the sub-action and posts the rest
        LuaData::getSingleton()->setDataTransStream(77, s);
        got.push_back(0);  // runs after the subscriber: delivery was synchronous
    }, 1006);

    // Neither the handler nor the subscriber closes the indicator, so finding it down afterwards
    // is the work of the delivery itself.
    ZUActivityIndicator::show();
    host.deliverReply(1006, body({5, 0, 0x2A, 0, 0, 0}));
    EXPECT_EQ(got, (std::vector<uint32_t>{42, 0}));
    EXPECT_FALSE(host.indicator().shown);
}

// A routed reply goes to the subscriber in place of the handler, and what the subscriber reads
// starts after the sub-action: 9, not 2. The unrouted 0x0103 reaches the handler whole and reads
// as 259. A one-byte body cannot match a 16-bit route, so it goes to the handler too, where the
// failed readShort gives 0.
TEST(LuaData, RoutedRepliesBecomeSubMessagesAndTheRestGoToHandlers) {
    Host host;
    host.addSubMessageRoute({1006, 0x0102, 2, 501, "TEST_ROUTE"});
    std::vector<std::string> seen;
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] {
        seen.push_back("sub " + std::to_string(LuaData::getSingleton()->getDataTransStream()->readByte()));
    }, 501);
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] {
        seen.push_back("handler " + std::to_string(ZUMessageCenter::getSingleton()->getDataTransStream()->readShort()));
    }, 1006);

    ZUActivityIndicator::show();
    host.deliverReply(1006, body({0x02, 0x01, 9}));
    EXPECT_FALSE(host.indicator().shown);
    host.deliverReply(1006, body({0x03, 0x01, 9}));
    host.deliverReply(1006, body({0x02}));  // too short to name a sub-action
    EXPECT_EQ(seen, (std::vector<std::string>{"sub 9", "handler 259", "handler 0"}));
}

// If closing depended on a subscriber having run, an id that nobody subscribes to would leave the
// indicator up.
TEST(LuaData, DeliveryWithoutSubscriberStillClosesTheIndicator) {
    Host host;
    ZUActivityIndicator::show();
    host.deliverSubMessage(999, body({1}));
    EXPECT_FALSE(host.indicator().shown);
}

TEST(ActivityIndicator, ShowExClosesByItselfOnTheSchedulerClock) {
    Host host;
    ZUActivityIndicator::showEX(2);
    EXPECT_TRUE(host.indicator().shown);
    // The two steps stop at 1.9 and 2.1 seconds, on either side of the 2-second limit, so the
    // result does not hang on rounding at the limit itself.
    host.scheduler().advance(1.9);
    EXPECT_TRUE(host.indicator().shown);
    host.scheduler().advance(0.2);
    EXPECT_FALSE(host.indicator().shown);
    EXPECT_TRUE(ZUActivityIndicator::init());
}

// A request that no reply answers: the transport gives up after 30 s and takes the indicator down;
// a later request starts the wait again.
TEST(ActivityIndicator, ARequestNoReplyAnswersTimesOutAfterThirtySeconds) {
    Host host;
    ZUActivityIndicator::showWithText("wait");
    host.scheduler().advance(20);
    // Showing the indicator again restarts the 30 seconds. After the next step 49.9 seconds have
    // passed since the first show but 29.9 since this one, so it is still up. A wait counted from
    // the first show would have ended during that step.
    ZUActivityIndicator::show();
    host.scheduler().advance(29.9);
    EXPECT_TRUE(host.indicator().shown);
    host.scheduler().advance(0.2);
    EXPECT_FALSE(host.indicator().shown);
    EXPECT_EQ(host.indicator().closes, 1);
    host.scheduler().advance(60);
    EXPECT_EQ(host.indicator().closes, 1) << "the time-out fires once";
}

TEST(Host, WireBytesAreDeliveredFrameByFrameAndBadFramesRefused) {
    Host host;
    int calls = 0;
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] { ++calls; }, 1500);
    auto f = wire::encodeFrame(1500, {1, 0});
    f.insert(f.end(), f.begin(), f.end());
    EXPECT_TRUE(host.receiveWire(f.data(), f.size()));
    // One call with two complete frames in its buffer dispatches both, so calls goes from 0 to 2.
    EXPECT_EQ(calls, 2);
    const uint8_t bad[] = {0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_FALSE(host.receiveWire(bad, sizeof bad));
    // The refused bytes reach no handler, so the count stays at 2.
    EXPECT_EQ(calls, 2);
}

TEST(Host, AFrameCutOffWhenTheConnectionEndsIsReported) {
    Host host;
    int calls = 0;
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] { ++calls; }, 1500);
    const auto f = wire::encodeFrame(1500, {1, 0});  // 4 + 2 + 2 bytes
    // Five of the eight bytes arrive. An incomplete frame is no error at this point, because the
    // rest may follow in another call, so receiveWire returns true and keeps the bytes. The
    // shortage shows once the connection ends.
    EXPECT_TRUE(host.receiveWire(f.data(), 5));
    EXPECT_FALSE(host.endConnection());
    EXPECT_EQ(host.traceLog().back(), "connection: truncated frame: 5 bytes left at the end");
    EXPECT_EQ(calls, 0);
    // The next connection starts clean, and one that ends between frames reports nothing.
    EXPECT_TRUE(host.receiveWire(f.data(), f.size()));
    EXPECT_EQ(calls, 1);
    // The log still holds the truncation line from before, so the size is compared instead of
    // expecting an empty log.
    const size_t traced = host.traceLog().size();
    EXPECT_TRUE(host.endConnection());
    EXPECT_EQ(host.traceLog().size(), traced);
    // The sender's stop ends the connection too.
    EXPECT_TRUE(host.receiveWire(f.data(), 3));
    host.senderState().stop();
    // The line is searched for in the whole log, which leaves open whether stopping traces
    // something else after it.
    EXPECT_NE(std::find(host.traceLog().begin(), host.traceLog().end(),
                        "connection: truncated frame: 3 bytes left at the end"),
              host.traceLog().end());
}

TEST(Host, CallsByNameAndUnknownNamesAreTraced) {
    Host host;
    int n = 0;
    host.registerEntry("loadMapBegin", [&] { n += LuaReCall::getSingleton()->getnID(); });
    // The function takes no arguments; its input is placed in the re-call object first.
    // host.reCall() and LuaReCall::getSingleton() lead to the same value, so 5 set here is 5 read
    // inside the function.
    host.reCall().setnID(5);
    EXPECT_TRUE(host.callEntry("loadMapBegin"));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(host.callEntry("noSuchFunction"));
    EXPECT_NE(host.traceLog().back().find("noSuchFunction"), std::string::npos);
}

TEST(Scheduler, EntriesFireInTimeOrderAndCanBeCancelled) {
    Host host;
    auto& s = host.scheduler();
    std::vector<std::string> fired;
    // A repeating entry by default. In the calls below, the third argument starts an entry paused
    // and the fourth makes it fire once. The returned id is what cancelling and pausing need
    // later.
    int every = s.scheduleScriptFunc([&] { fired.push_back("every1"); }, 1.0);
    s.scheduleScriptFunc([&] { fired.push_back("once0.5"); }, 0.5, false, true);
    int paused = s.scheduleScriptFunc([&] { fired.push_back("paused"); }, 0.1, true);
    // One step of 2 seconds fires the repeating entry twice, at 1.0 and 2.0, with the single entry
    // at 0.5 ahead of both. The order comes from the due times, not from the size of the step.
    s.advance(2.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"once0.5", "every1", "every1"}));
    s.unscheduleScriptEntry(every);
    // Time spent paused is not made up. Of the 2 seconds behind it, 20 intervals of 0.1 would have
    // been due; the following 0.25 seconds give just 2 firings.
    s.setPaused(paused, false);
    fired.clear();
    s.advance(0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"paused", "paused"}));
    for (int i = 0; i < 10; ++i) s.advance(0.1);  // ten small steps reach a whole second
    // The list still holds the two firings from above. In all 1.25 seconds have passed since the
    // entry was resumed, which is 12 intervals of 0.1, with 0.05 to spare against rounding in the
    // small steps.
    EXPECT_EQ(fired.size(), 12u);
}

TEST(Scheduler, APerFrameEntryFiresOnceAFrame) {
    Host host;
    auto& s = host.scheduler();
    int frames = 0;
    // An interval of 0 means once per frame, not once per call of advance: a single step of
    // sixteen frames adds 16, just as sixteen separate frames do.
    const int id = s.scheduleScriptFunc([&] { ++frames; }, 0);
    s.advanceFrames(16);
    EXPECT_EQ(frames, 16);
    s.advance(16 * Scheduler::kFrame);  // sixteen frames in one step
    EXPECT_EQ(frames, 32);
    s.unscheduleScriptEntry(id);
    s.advanceFrames(3);
    EXPECT_EQ(frames, 32);
}

TEST(Host, AReplyOfTheEntryTableGoesToItsFunctionPastTheFirstFieldAndToTheTypesHandlers) {
    Host host;
    std::vector<std::string> seen;
    host.registerEntry("processCanChangeEquiptListData", [&](ZUDataTransStream* s) {
        // The check is needed because callEntry runs the function without a reply and hands it a
        // null stream. After a reply the stream already stands past the sub-action, so readInt
        // gives 7 for {94, 0, 7, 0, 0, 0}.
        seen.push_back(s ? "list " + std::to_string(s->readInt()) : "list without a stream");
    });
    host.registerEntry("processChangeEquiptSelectListData", [&](ZUDataTransStream* s) {
        seen.push_back("templates " + std::to_string(s->readInt()));
    });
    host.deliverReply(1521, body({94, 0, 7, 0, 0, 0}));
    host.deliverReply(1521, body({92, 0, 9, 0, 0, 0}));
    EXPECT_EQ(seen, (std::vector<std::string>{"list 7", "templates 9"}));
    ZUMessageCenter::getSingleton()->luaRegistCommand([&] {
        seen.push_back("handler " + std::to_string(ZUMessageCenter::getSingleton()->getDataTransStream()->readShort()));
    }, 1521);
    seen.clear();
    host.deliverReply(1521, body({94, 0, 3, 0, 0, 0}));
    host.deliverReply(1521, body({93, 0}));  // no entry: the handler only
    host.deliverReply(1521, body({94}));     // cut inside the first field: the handler only
    // The type's handler runs before the function called by name, and it reads the reply from the
    // start, so it sees 94 where the function sees 3. The cut body {94} gives the handler 0 and
    // matches no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"handler 94", "list 3", "handler 93", "handler 0"}));
    seen.clear();
    EXPECT_TRUE(host.callEntry("processCanChangeEquiptListData"));  // by name, without a reply
    EXPECT_EQ(seen, std::vector<std::string>{"list without a stream"});
}

TEST(Host, WorkAfterASubMessageRunsOnceItsSubscribersHave) {
    Host host;
    std::vector<std::string> order;
    // Registered before the layer's subscriber yet expected to run after it, so the order does not
    // come from registration order.
    host.afterSubMessage(LuaData_MSG_MAGICS_QUERY, [&] { order.push_back("host"); });
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] { order.push_back("layer"); }, LuaData_MSG_MAGICS_QUERY);
    host.deliverReply(1818, body({0, 0, 5, 0, 0, 0, 0}));  // _MSG_MAGICINFO, the skill list
    // The same id is reached in two ways, from a reply the host turns into a sub-message and by
    // direct delivery. Each must give the pair layer, host.
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, body({}));
    EXPECT_EQ(order, (std::vector<std::string>{"layer", "host", "layer", "host"}));
    // Drops the layer's subscriptions while the host stays in use; the next delivery finds the
    // host's work alone.
    host.forgetLayer();
    order.clear();
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, body({}));
    EXPECT_EQ(order, std::vector<std::string>{"host"}) << "the host's own work stays";
}

// A handler that registers more while its type is dispatched (enough to move every handler in
// memory): the ones it adds run from the next reply on.
TEST(MessageCenter, AHandlerRegisteredWhileItsTypeIsDispatchedRunsFromTheNextReply) {
    Host host;
    std::vector<std::string> seen;
    auto* mc = ZUMessageCenter::getSingleton();
    mc->luaRegistCommand([&] {
        seen.push_back("first");
        // Adds 300 types, 9000 to 9299, which with 1151 makes the 301 counted at the end.
        for (uint32_t type = 9000; type < 9300; ++type) ZUMessageCenter::getSingleton()->luaRegistCommand([] {}, type);
        ZUMessageCenter::getSingleton()->luaRegistCommand([&] { seen.push_back("added"); }, 1151);
    }, 1151);
    mc->luaRegistCommand([&] { seen.push_back("second"); }, 1151);
    host.deliverReply(1151, body({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    seen.clear();
    host.deliverReply(1151, body({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "added"}));
    // The first handler ran in both deliveries and added one more each time: first, second, added,
    // added. The last of them was added during the second delivery, which is why "added" appears
    // once in that delivery's list.
    EXPECT_EQ(mc->handlerCount(1151), 4u);
    EXPECT_EQ(mc->registeredTypes().size(), 301u);
    EXPECT_EQ(mc->registeredTypes().front(), 1151u);
}

TEST(LuaData, ASubscriberAddedWhileItsIdIsDeliveredRunsFromTheNextDelivery) {
    Host host;
    std::vector<std::string> seen;
    LuaData::getSingleton()->luaSetSelectorOnRecvData([&] {
        seen.push_back("first");
        // The loop adds 300 ids, and 77 makes 301. On the second delivery it adds another
        // subscriber to each of the same ids, so the number of ids does not grow.
        for (uint32_t id = 500; id < 800; ++id) LuaData::getSingleton()->luaSetSelectorOnRecvData([] {}, id);
        LuaData::getSingleton()->luaSetSelectorOnRecvData([&] { seen.push_back("added"); }, 77);
    }, 77);
    host.deliverSubMessage(77, body({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    host.deliverSubMessage(77, body({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "added"}));
    // One original subscriber plus one added by each of the two deliveries.
    EXPECT_EQ(LuaData::getSingleton()->subscriberCount(77), 3u);
    EXPECT_EQ(LuaData::getSingleton()->subscribedIds().size(), 301u);
}

// Functions by name are each host's own; the last registered under a name stands, and one that
// registers many while it runs finishes on its own copy.
TEST(Host, FunctionsByNameAreTheHostsOwnAndTheLastOfANameStands) {
    // Declared outside the inner block because the function registered on the first host refers to
    // it, and both hosts' functions use the same list.
    std::vector<std::string> calls;
    {
        Host before;
        before.registerEntry("openMailBox", [&] { calls.push_back("before"); });
    }
    Host host;
    EXPECT_FALSE(host.hasEntry("openMailBox")) << "registered on another host";
    EXPECT_FALSE(host.callEntry("openMailBox"));
    host.registerEntry("openMailBox", [&] { calls.push_back("one"); });
    host.registerEntry("zeta", [] {});
    host.registerEntry("alpha", [&](ZUDataTransStream* s) { calls.push_back(s ? "stream" : "no stream"); });
    host.registerEntry("openMailBox", [&] { calls.push_back("two"); });
    EXPECT_TRUE(host.callEntry("openMailBox"));
    EXPECT_TRUE(host.callEntry("alpha"));
    // Names come back sorted, not in the order of registration, and a name registered twice is
    // listed once.
    EXPECT_EQ(host.entryNames(), (std::vector<std::string>{"alpha", "openMailBox", "zeta"}));
    host.registerEntry("grow", [&] {
        for (int i = 0; i < 3000; ++i) Host::current()->registerEntry("grown" + std::to_string(i), [] {});
        // Reads a captured reference after 3000 registrations. If those had moved or replaced the
        // running function's captures, this line would be using dead storage.
        calls.push_back("grew");
    });
    EXPECT_TRUE(host.callEntry("grow"));
    EXPECT_EQ(calls, (std::vector<std::string>{"two", "no stream", "grew"}));
    // The four names alpha, grow, openMailBox and zeta, plus the 3000 added by grow.
    EXPECT_EQ(host.entryNames().size(), 3004u);
    EXPECT_TRUE(host.hasEntry("grown2999"));
}
