/*
 * Checks the frame encoder and decoder against each other and against bytes built by hand. Good
 * streams are fed in several chunk sizes, and bad or unfinished ones must end in the expected
 * error text. The length limits are tried on both sides of each edge. Each case uses a fresh
 * decoder, because a failed one never recovers.
 */
#include "host/net/transport.h"

#include <gtest/gtest.h>

using wire::FrameDecoder;

TEST(Wire, FramesRoundTripInAnySplit) {
    std::vector<uint8_t> bytes;
    for (uint16_t t : {1000, 1500, 65535}) {
        // The first body byte is the type cut to eight bits, so type 65535 carries 255, the value
        // expected further down.
        auto f = wire::encodeFrame(t, {uint8_t(t), 2, 3});
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    auto empty = wire::encodeFrame(7, {});
    bytes.insert(bytes.end(), empty.begin(), empty.end());

    // The stream is 33 bytes, three frames of 9 and one of 6. Chunks of 1 and 3 cut inside the
    // length field, 7 drifts across frame borders, and the last size delivers everything in one
    // feed.
    for (size_t chunk : {size_t(1), size_t(3), size_t(7), bytes.size()}) {
        FrameDecoder d;
        std::vector<wire::Frame> frames;
        for (size_t i = 0; i < bytes.size(); i += chunk) {
            auto got = d.feed(bytes.data() + i, std::min(chunk, bytes.size() - i));
            frames.insert(frames.end(), got.begin(), got.end());
        }
        ASSERT_EQ(frames.size(), 4u) << chunk;
        EXPECT_EQ(frames[1].type, 1500);
        EXPECT_EQ(frames[2].type, 65535);
        EXPECT_EQ(frames[2].body, (std::vector<uint8_t>{255, 2, 3}));
        EXPECT_TRUE(frames[3].body.empty());
        EXPECT_TRUE(d.finish());
    }
}

TEST(Wire, MalformedFramesAreRejectedWithAClearError) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // Lengths are little-endian: 03 00 10 00 is 0x100003, or 1048579, three over the limit. It is
    // refused from the length alone, although only two of its bytes have arrived.
    const Case cases[] = {
        {{0x01, 0, 0, 0, 0x07}, "frame too short"},
        {{0x00, 0, 0, 0}, "frame too short"},
        {{0x03, 0x00, 0x10, 0x00, 1, 2}, "frame too long"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "frame too long"},
    };
    for (const auto& c : cases) {
        FrameDecoder d;
        EXPECT_TRUE(d.feed(c.bytes.data(), c.bytes.size()).empty());
        EXPECT_TRUE(d.failed());
        EXPECT_NE(d.error().find(c.error), std::string::npos) << d.error();
        // Once failed, nothing more is read, not even a good frame.
        auto good = wire::encodeFrame(1, {1});
        EXPECT_TRUE(d.feed(good.data(), good.size()).empty());
    }
}

TEST(Wire, ConnectionEndingInsideAFrameIsATruncatedFrame) {
    auto f = wire::encodeFrame(1000, {1, 2, 3, 4});
    FrameDecoder d;
    // The frame is 10 bytes and announces 6 after the length; with 9 fed only 5 are there. feed
    // just waits, and it is finish that turns the wait into an error.
    EXPECT_TRUE(d.feed(f.data(), f.size() - 1).empty());
    EXPECT_FALSE(d.finish());
    EXPECT_NE(d.error().find("truncated frame"), std::string::npos);
}

TEST(Wire, LargestFrameIsAccepted) {
    // The two bytes taken off are the type, which counts towards the length, so this frame sits
    // exactly on the limit.
    std::vector<uint8_t> body(1048576 - 2, 0xAB);
    auto f = wire::encodeFrame(9, body);
    FrameDecoder d;
    auto frames = d.feed(f.data(), f.size());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body.size(), body.size());
}

// The length field counts the type and the body: 1,048,576 is the longest frame taken, one byte more
// is refused, and a frame of the type alone (2) is the shortest.
TEST(Wire, TheLengthLimitsStandAtTwoAndOneMebibyte) {
    struct Case {
        uint32_t length;
        const char* error;  // nullptr: one frame comes out
    };
    const Case cases[] = {
        {1048576, nullptr},
        {1048575, nullptr},
        {1048577, "frame too long: length 1048577 over 1048576"},
        {2, nullptr},
        {1, "frame too short: length 1"},
        {0, "frame too short: length 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> bytes = {uint8_t(c.length), uint8_t(c.length >> 8), uint8_t(c.length >> 16),
                                      uint8_t(c.length >> 24)};
        // A length under 2 has no room for a type, so only the length itself is sent. Otherwise
        // the frame is filled up completely, so 1048577 is refused for its size and not for
        // missing bytes. For length 2 the resize adds nothing.
        if (c.length >= 2) {
            bytes.push_back(0x34);
            bytes.push_back(0x12);
            bytes.resize(4 + c.length, 0xCD);
        }
        FrameDecoder d;
        const auto frames = d.feed(bytes.data(), bytes.size());
        if (!c.error) {
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].type, 0x1234);
            EXPECT_EQ(frames[0].body.size(), c.length - 2);
            EXPECT_TRUE(d.finish());
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_TRUE(d.failed());
            EXPECT_EQ(d.error(), c.error);
        }
    }
}
