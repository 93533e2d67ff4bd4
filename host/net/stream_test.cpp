#include "host/host.h"
#include "host/net/stream.h"
#include "host/net/transport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Stream, WritesLittleEndianFieldsAndReadsThemBack) {
    Host host;
    auto s = ZUDataTransStream::streamWithCommand(1500);
    ASSERT_TRUE(s);
    s->writeByte(0x1FF);  // only the low byte is written
    s->writeShort(0x1234);
    s->writeInt(3801600000u);  // item type ids use the whole unsigned range
    s->writeString("Bob");
    s->writeData("abcdef", 2);
    EXPECT_EQ(s->bytes(), (std::vector<uint8_t>{0xFF, 0x34, 0x12, 0x00, 0xD0, 0x97, 0xE2, 3, 0, 'B', 'o', 'b', 2, 0, 'a', 'b'}));

    ZUDataTransStream r(1500, s->bytes());
    EXPECT_EQ(r.readByte(), 0xFFu);
    EXPECT_EQ(r.readShort(), 0x1234u);
    EXPECT_EQ(r.readInt(), 3801600000u);
    EXPECT_EQ(r.readText(), "Bob");
    EXPECT_EQ(r.readText(), "ab");
    EXPECT_FALSE(r.isShort());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Stream, ReadsPastTheEndGiveZeroOrAbsentAndMarkTheStreamShort) {
    struct Case {
        std::vector<uint8_t> body;
        const char* what;
    };
    const Case cases[] = {
        {{}, "empty"},
        {{0x01}, "half a short"},
        {{0x01, 0x02, 0x03}, "three bytes of an int"},
        {{0x05, 0x00, 'a', 'b'}, "string longer than the body"},
        {{0xFF, 0xFF}, "string length with no text"},
    };
    for (const auto& c : cases) {
        ZUDataTransStream r(1, c.body);
        r.readShort();
        r.readInt();
        EXPECT_EQ(r.readString(), nullptr) << c.what;
        EXPECT_EQ(r.readInt(), 0u) << c.what;  // once short, always short
        EXPECT_EQ(r.readText(), "") << c.what;
        EXPECT_TRUE(r.isShort()) << c.what;
    }
}

TEST(Stream, TextReadIntoAFieldReplacesItOrGivesTheAbsentValue) {
    // "Bob", "", then a string whose length runs past the end.
    const std::vector<uint8_t> body{3, 0, 'B', 'o', 'b', 0, 0, 9, 0, 'x'};
    ZUDataTransStream r(1, body);
    std::string name = "a name longer than the small-string buffer";
    std::optional<std::string> title = "old";
    EXPECT_TRUE(r.readText(name));
    EXPECT_EQ(name, "Bob");
    EXPECT_TRUE(r.readText(title));
    EXPECT_EQ(title, std::optional<std::string>(""));
    std::string guild = "old";
    EXPECT_FALSE(r.readText(guild, " "));
    EXPECT_EQ(guild, " ");
    EXPECT_TRUE(r.isShort());
    EXPECT_FALSE(r.readText(title));
    EXPECT_EQ(title, std::nullopt);
    EXPECT_FALSE(r.readStringView());

    ZUDataTransStream again(1, body);
    EXPECT_EQ(again.readStringView(), std::optional<std::string_view>("Bob"));
    EXPECT_EQ(again.readString()->getData(), "");
    EXPECT_EQ(again.readString(), nullptr);
}

TEST(Stream, ShortAndIntReadPastTheEndGiveZeroEvenWithSomeBytesLeft) {
    ZUDataTransStream r(1, std::vector<uint8_t>{0x07, 0x01, 0x02});
    EXPECT_EQ(r.readShort(), 0x0107u);
    EXPECT_EQ(r.readInt(), 0u);
    EXPECT_TRUE(r.isShort());
}

TEST(Stream, ACopyAMoveOrAWriteGoesOnReadingItsOwnBytesFromItsOwnPlace) {
    // A request body read as it is written, its storage growing under the reads.
    ZUDataTransStream own;
    own.writeShort(7);
    EXPECT_EQ(own.readShort(), 7u);
    for (uint32_t i = 0; i < 1000; ++i) own.writeInt(i);
    EXPECT_EQ(own.readInt(), 0u);
    EXPECT_EQ(own.readInt(), 1u);
    EXPECT_EQ(own.position(), 10u);
    // A copy reads from where the stream was, on bytes of its own: the stream it was copied from
    // is gone before it reads.
    auto copy = std::make_unique<ZUDataTransStream>(own);
    own = ZUDataTransStream();
    EXPECT_EQ(copy->readInt(), 2u);
    EXPECT_EQ(copy->remaining(), 997u * 4);
    EXPECT_EQ(own.remaining(), 0u);
    EXPECT_EQ(own.readByte(), 0u);
    EXPECT_TRUE(own.isShort());

    // A reply shared by two readers: writing on one copies the body first, so the other reads
    // the reply as it came, and the one written on reads on into what it wrote.
    auto body = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 0, 2, 0});
    ZUDataTransStream a(1, body), b(1, body);
    EXPECT_EQ(a.readShort(), 1u);
    a.writeByte(9);
    EXPECT_EQ(a.readShort(), 2u);
    EXPECT_EQ(a.readByte(), 9u);
    EXPECT_EQ(a.readByte(), 0u);
    EXPECT_TRUE(a.isShort());
    EXPECT_EQ(b.readInt(), 0x00020001u);
    EXPECT_EQ(b.readByte(), 0u);
    // A stream moved from reads as an empty one: nothing there, and short.
    ZUDataTransStream c(1, body);
    c.readByte();
    ZUDataTransStream moved = std::move(c);
    EXPECT_EQ(moved.position(), 1u);
    EXPECT_EQ(moved.readShort(), 0x0200u);
    EXPECT_EQ(c.remaining(), 0u);
    EXPECT_EQ(c.readInt(), 0u);
    EXPECT_TRUE(c.isShort());
}

TEST(Stream, NoSenderMeansNoRequestStream) {
    Host host;
    host.setSenderPresent(false);
    EXPECT_EQ(ZUDataTransStream::streamWithCommand(1500), nullptr);
}

TEST(Stream, OverlongStringIsCutToItsLengthField) {
    ZUDataTransStream s;
    s.writeString(std::string(70000, 'x'));
    ZUDataTransStream r(1, s.bytes());
    EXPECT_EQ(r.readText().size(), 65535u);
    EXPECT_FALSE(r.isShort());
}

// The 16-bit length field holds 65,535 bytes at most: a text of that length goes whole, one byte
// longer is cut to it, and the bytes on the wire say so.
TEST(Stream, AStringOf65535BytesGoesWholeAndOneByteMoreIsCut) {
    struct Case {
        size_t written, kept;
    };
    for (const Case c : {Case{65534, 65534}, Case{65535, 65535}, Case{65536, 65535}}) {
        SCOPED_TRACE(c.written);
        ZUDataTransStream s;
        s.writeString(std::string(c.written, 'x'));
        s.writeByte(7);
        const std::vector<uint8_t> bytes = s.bytes();
        ASSERT_EQ(bytes.size(), 2 + c.kept + 1);
        EXPECT_EQ(bytes[0], uint8_t(c.kept));
        EXPECT_EQ(bytes[1], uint8_t(c.kept >> 8));
        ASSERT_EQ(s.fields().size(), 2u);
        EXPECT_EQ(s.fields()[0].text.size(), c.kept) << "the field list keeps what went out";
        ZUDataTransStream r(1, bytes);
        EXPECT_EQ(r.readText(), std::string(c.kept, 'x'));
        EXPECT_EQ(r.readByte(), 7u) << "the next field follows the cut text";
        EXPECT_FALSE(r.isShort());
    }
    // A string of 65,535 bytes one byte short of its length is absent, and the stream runs short.
    std::vector<uint8_t> cut = {0xFF, 0xFF};
    cut.resize(2 + 65534, 'y');
    ZUDataTransStream r(1, cut);
    EXPECT_EQ(r.readStringView(), std::nullopt);
    EXPECT_TRUE(r.isShort());
    cut.push_back('y');
    ZUDataTransStream whole(1, cut);
    EXPECT_EQ(whole.readText().size(), 65535u);
    EXPECT_FALSE(whole.isShort());
    // writeData takes the first n bytes, and never more than the text holds.
    ZUDataTransStream d;
    d.writeData("abc", 3);
    d.writeData("abc", 4);
    d.writeData("abc", 0);
    EXPECT_EQ(d.bytes(), (std::vector<uint8_t>{3, 0, 'a', 'b', 'c', 3, 0, 'a', 'b', 'c', 0, 0}));
}

TEST(Sender, RecordsRequestsWithTheirFieldsAndWireFrames) {
    Host host;
    auto s = ZUDataTransStream::streamWithCommand(1500);
    s->writeShort(1);
    s->writeString("x");
    ZUDataTransThread::getSingleton()->transData(s);
    const auto& sent = host.senderState().sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 1500);
    ASSERT_EQ(sent[0].fields.size(), 2u);
    EXPECT_EQ(sent[0].fields[1].text, "x");
    EXPECT_EQ(host.senderState().wireOut(), wire::encodeFrame(1500, sent[0].body));

    ZUDataTransThread::getSingleton()->stop();
    ZUDataTransThread::getSingleton()->transData(s);
    EXPECT_EQ(host.senderState().sent().size(), 1u);
}
