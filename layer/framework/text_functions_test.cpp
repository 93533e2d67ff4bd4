#include "layer/framework/text_functions.h"

#include "host/host.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class TextFunctionsTest : public ::testing::Test {
protected:
    // Builds a text of wide characters from the CJK digits "一二三四五六七八九".
    static std::string wide(size_t count) {
        static const char* kDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
        std::string out;
        for (size_t i = 0; i < count; ++i) out += kDigits[i % 9];
        return out;
    }
    Host host;
};

// ---- makeTime

TEST_F(TextFunctionsTest, MakeTimeForms) {
    struct Case {
        std::optional<int64_t> seconds;
        int form;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, 0, "0"},
        {std::nullopt, Hour_Min_Sec, "0"},
        {0, 0, ""},
        {5, 0, "5"},
        {59, 0, "59"},
        {60, 0, "1:00"},
        {65, 0, "1:05"},
        {3599, 0, "59:59"},
        {3600, 0, "1:00:00"},
        {3605, 0, "1:00:05"},
        {65, 7, "1:05"},  // any other form is the compact one
        {25 * 3600 + 61, Hour_Min_Sec, "25:01:01"},
        {0, Hour_Min_Sec, "0:00:00"},
        {5, Hour_Min_Sec, "0:00:05"},
        {3600, Min_Sec, "00:00"},
        {3600 + 125, Min_Sec, "02:05"},
        {5, Min_Sec, "00:05"},
        {int64_t{1000000} * 3600 + 59, Hour_Min_Sec, "1000000:00:59"},
        // A count-down that has overshot its end shows as ended.
        {-5, 0, ""},
        {-5, Min_Sec, "00:00"},
        {-3601, Hour_Min_Sec, "0:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeTime(c.seconds, c.form), c.text)
            << (c.seconds ? std::to_string(*c.seconds) : "none") << " form " << c.form;
}

// ---- Split

TEST_F(TextFunctionsTest, SplitFields) {
    using Fields = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* delimiter;
        int limit;
        Fields fields;
    };
    const Case cases[] = {
        {"a_b_c", "_", 0, {"a", "b", "c"}},
        {"a_b_", "_", 0, {"a", "b", ""}},
        {"_a", "_", 0, {"", "a"}},
        {"a__b", "_", 0, {"a", "", "b"}},
        {"abc", "_", 0, {"abc"}},
        {"", "_", 0, {""}},
        {"", "_", 2, {""}},
        {"1|2", "|", 0, {"1", "2"}},
        {"1-2-3", "-", -1, {"1", "2", "3"}},  // below 1: no limit
        {"a_b_c", "_", 2, {"a", "b"}},        // the rest is dropped
        {"a_b_c", "_", 1, {"a"}},
        {"a_b_c", "_", 3, {"a", "b", "c"}},
        {"a_b_c_", "_", 3, {"a", "b", "c"}},
        {"a_b_c", "_", 9, {"a", "b", "c"}},
        {"a::b", "::", 0, {"a", "b"}},
        {"a.b", ".", 0, {"a", "b"}},  // matched literally, not as a pattern
        {"a%b", "%", 0, {"a", "b"}},
        {"a_b", "", 0, {"a_b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.text, c.delimiter, c.limit), c.fields)
            << '"' << c.text << "\" by \"" << c.delimiter << "\" limit " << c.limit;
}

// ---- getNewLinStr

TEST_F(TextFunctionsTest, NewLinStrWrapsByUnits) {
    struct Case {
        std::string text;
        int width;
        std::string wrapped;
    };
    const Case cases[] = {
        // No wide character: the first line holds width characters, later lines width - 1.
        {"abcdefgh", 3, "abc_de_fg_h"},
        {"abc", 8, "abc"},
        {"abcdefgh", 8, "abcdefgh"},  // a line that is full at the end gets no break
        {"", 8, ""},
        // A line of wide characters holds width of them.
        {wide(5), 2, wide(2) + "_" + wide(4).substr(6) + "_" + wide(5).substr(12)},
        {wide(16), 16, wide(16)},
        {wide(17), 16, wide(16) + "_" + wide(17).substr(48)},
        // After a wide character two narrow ones count as one.
        {"一ab二三", 3, "一ab二_三"},
        // A wide character ends a line holding width - 2 units and a pending narrow one.
        {"一a二三", 3, "一a二_三"},
        {"一abcdefghij", 3, "一abc_defgh_ij"},
        {"ab一c二d三", 3, "ab一_c二d三"},
        {"一二a三b四c", 2, "一二_a三_b四_c"},
        // A "_" of the text restarts the count.
        {"ab_cdef", 3, "ab_cde_f"},
        // Link tokens are counted like any other text.
        {"#(1,2)", 3, "#(1_,2_)"},
    };
    for (const Case& c : cases) EXPECT_EQ(getNewLinStr(c.text, c.width), c.wrapped) << c.text << " / " << c.width;
}

TEST_F(TextFunctionsTest, NewLinStrCarriesTheColourMark) {
    struct Case {
        std::string text;
        int width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"*3" + wide(5), 2, "*3" + wide(2) + "_*3" + wide(4).substr(6) + "_*3" + wide(5).substr(12)},
        // The mark last met runs on; marks take no width.
        {"*3ab*5cd", 2, "*3ab_*3*5c_*5d"},
        // A "*" without a digit is held alone, and the letter after it is text.
        {"*abcd", 2, "*ab_*c_*d"},
        {"*aef", 2, "*ae_*f"},
        // No mark yet: the break stands alone; a mark after the last character still counts as
        // following text.
        {"abc*3", 2, "ab_c_*3"},
    };
    for (const Case& c : cases) EXPECT_EQ(getNewLinStr(c.text, c.width), c.wrapped) << c.text << " / " << c.width;
}

TEST_F(TextFunctionsTest, NewLinStrWideCharacterBytesByBuild) {
    // Three wide characters of two bytes each, as the desktop Windows build encodes them.
    const std::string text = "\xB0\xA1\xB0\xA2\xB0\xA3";
    struct Case {
        int platform;
        int version;
        std::string wrapped;
    };
    const Case cases[] = {
        {PLATFORM_WIN32, 328, "\xB0\xA1\xB0\xA2_\xB0\xA3"},
        {PLATFORM_WIN32, 400, "\xB0\xA1\xB0\xA2_\xB0\xA3"},
        {PLATFORM_WIN32, 327, text},  // read as two characters of three bytes: one line
        {PLATFORM_IOS, 400, text},
    };
    for (const Case& c : cases) {
        // The build's values are those global000 takes when it loads.
        Host buildHost;
        buildHost.settings().targetPlatform = c.platform;
        buildHost.settings().loadAni = 175 + c.version;
        Layer layer(buildHost);
        buildHost.call([&] { layer.runModule("global000"); });
        EXPECT_EQ(getNewLinStr(text, 2), c.wrapped) << "platform " << c.platform << " version " << c.version;
    }
}

TEST_F(TextFunctionsTest, NewLinStrKeepsACutCharacterWhole) {
    // A wide character cut short at the end of the text is copied as it stands.
    EXPECT_EQ(getNewLinStr("ab\xE4\xB8", 8), "ab\xE4\xB8");
    EXPECT_EQ(getNewLinStr("*", 2), "*");
    EXPECT_EQ(getNewLinStr("a*", 1), "a_*");
}

// ---- numbers

TEST_F(TextFunctionsTest, IntPartTruncatesTowardZero) {
    EXPECT_EQ(getIntPart(-2.5), -2);
    EXPECT_EQ(getIntPart(2.99), 2);
    EXPECT_EQ(getIntPart(-0.5), 0);
    EXPECT_EQ(getIntPart(std::nan("")), 0);
    EXPECT_EQ(getIntPart(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(getIntPart(-1e300), std::numeric_limits<int64_t>::min());
}

TEST_F(TextFunctionsTest, MinAndMaxGiveWhichArgumentOnATie) {
    struct Tagged {
        int key;
        char tag;
        bool operator>(const Tagged& o) const { return key > o.key; }
    };
    const Tagged a{1, 'a'}, b{1, 'b'}, c{2, 'c'};
    EXPECT_EQ(G_Min(a, b).tag, 'a');
    EXPECT_EQ(G_Max(a, b).tag, 'b');
    EXPECT_EQ(G_Min(c, a).tag, 'a');
    EXPECT_EQ(G_Max(a, c).tag, 'c');
}

TEST_F(TextFunctionsTest, IntToUIntReadsThirtyTwoBits) {
    struct Case {
        GlobalValue value;
        uint32_t expected;
    };
    const Case cases[] = {
        {int64_t{5}, 5},
        {int64_t{-1}, 4294967295u},
        {int64_t{-2147483648}, 2147483648u},
        {int64_t{4294967296}, 0},
        {2.9, 2},
        {-1.5, 4294967295u},
        {std::nan(""), 0},
        {std::string("12"), 0},  // not a number
        {true, 0},
        {GlobalValue{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(luaIntToUInt(c.value), c.expected) << c.value.index();
}

TEST_F(TextFunctionsTest, D2bGivesBitsMostSignificantFirst) {
    static_assert(bit::data32[0] == 2147483648u && bit::data32[31] == 1);
    auto bitsOf = [](double v) {
        std::string s;
        for (int b : bit::d2b(v)) s += static_cast<char>('0' + b);
        return s;
    };
    EXPECT_EQ(bitsOf(5), std::string(29, '0') + "101");
    EXPECT_EQ(bitsOf(5.75), std::string(29, '0') + "101");
    EXPECT_EQ(bitsOf(0), std::string(32, '0'));
    EXPECT_EQ(bitsOf(-1), std::string(32, '0'));
    EXPECT_EQ(bitsOf(2147483648.0), "1" + std::string(31, '0'));
    EXPECT_EQ(bitsOf(4294967295.0), std::string(32, '1'));
    EXPECT_EQ(bitsOf(std::nan("")), std::string(32, '0'));
}

TEST_F(TextFunctionsTest, TypedCharacterFilter) {
    struct Case {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"abc", true}, {"", true},        {"a'b", true},  {"'", false},
        {"'abc", false}, {"\"x", false}, {"`x", false}, {"\x01", false},  // the host refuses control characters
    };
    for (const Case& c : cases) EXPECT_EQ(luaCheckCharIsLegitimacy(c.text), c.passes) << c.text;

    host.text().setCharCheck([](std::string_view) { return false; });
    EXPECT_FALSE(luaCheckCharIsLegitimacy(""));
    EXPECT_FALSE(luaCheckCharIsLegitimacy("abc"));
}

// ---- the formatter

TEST_F(TextFunctionsTest, FormatFillsPlaceholders) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {formatText("Pay %d gold for %s?", 50, "Bob"), "Pay 50 gold for Bob?"},
        {formatText("%-10s%-20s%s", "ab", "cd", "ef"), "ab        cd                  ef"},
        {formatText("%-8s%-21s%s", "1", std::string("Tom"), std::string_view("99")),
         "1       Tom                  99"},
        {formatText("%5s|%.2s|%3d|%-4d|", "ab", "abcdef", 7, 7), "   ab|ab|  7|7   |"},
        {formatText("%05d %+d % d %03d", -42, 5, 5, 1234), "-0042 +5  5 1234"},
        {formatText("%.2f %5.1f %f", 3.14159, 2.26, 1.5), "3.14   2.3 1.500000"},
        {formatText("%e %g %g %G", 12345.678, 0.0001, 1e20, 1e-10), "1.234568e+04 0.0001 1e+20 1E-10"},
        {formatText("%u %x %X %#x %o %c", -1, 255, 255, 255, 8, 65), "4294967295 ff FF 0xff 10 A"},
        {formatText("%d %d", std::numeric_limits<uint64_t>::max(), std::numeric_limits<int64_t>::min()),
         "18446744073709551615 -9223372036854775808"},
        {formatText("%.3d %ld %i", 7, 8, 9), "007 8 9"},
        // Numbers fill "%s" as Lua prints them.
        {formatText("%s %s %s %s", 5, 2.5, 3.0, 0.1), "5 2.5 3 0.1"},
        // Texts fill number placeholders when they read as numbers, else stand as they are.
        {formatText("%d %03d %d %.1f", "12", "7", "abc", "2.26"), "12 007 abc 2.3"},
        // Reals fill integer placeholders with their integer part.
        {formatText("%d %d", 7.9, -7.9), "7 -7"},
        {formatText("100%% %d%%", 5), "100% 5%"},
        {formatText("[%s]", static_cast<const char*>(nullptr)), "[]"},
        {formatText("no placeholders"), "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TextFunctionsTest, FormatNeverReadsAValueAsAPattern) {
    // A player's name or a server text that holds markers is inserted as it stands.
    EXPECT_EQ(formatText("Hi %s!", "%s%d%n%%"), "Hi %s%d%n%%!");
    EXPECT_EQ(formatText("%s and %s", "%s", "x"), "%s and x");
    EXPECT_EQ(formatText("%d", "%d"), "%d");
}

TEST_F(TextFunctionsTest, FormatWithoutEnoughValuesKeepsTheRest) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {formatText("%d of %d", 3), "3 of %d"},
        {formatText("%s"), "%s"},
        {formatText("%-10s|%5.2f"), "%-10s|%5.2f"},
        {formatText("%d", 1, 2, 3), "1"},  // extra values are ignored
        // What is no placeholder stays as written and takes no value.
        {formatText("50%"), "50%"},
        {formatText("50%", 1), "50%"},
        {formatText("%5"), "%5"},
        {formatText("%q %d", 4), "%q 4"},
        {formatText("%123d %d", 7), "%123d 7"},  // widths above two digits are refused
        {formatText("%.100f %d", 1.0, 2), "%.100f 1"},
        {formatText("%99d|", 1), std::string(98, ' ') + "1|"},
        // Any number of digits is read without overflow, and refused past two.
        {formatText("%99999999999d", 7), "%99999999999d"},
        {formatText("%.99999999999f|%d", 1.0, 2), "%.99999999999f|1"},
        {formatText("%-0099999999999999999999s|", "x"), "%-0099999999999999999999s|"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TextFunctionsTest, FormatTextKeyLooksTheTextUp) {
    host.text().set("str3087", "Fine: %d gold. %s");
    EXPECT_EQ(formatTextKey("str3087", 50, "Pay?"), "Fine: 50 gold. Pay?");
    EXPECT_EQ(formatTextKey("nokey %d", 1), "nokey 1");
}

}  // namespace

#include "tests/support/harness.h"

namespace {

class FrameworkFunctionModules : public LayerTest {};

// The module files of the pack stand for modules compiled in, which load without a scene.
TEST_F(FrameworkFunctionModules, LoadFromTheirModuleFiles) {
    for (const char* name : {"TextFunctions", "Look", "Attributes"}) {
        EXPECT_NE(ZUPath::getSingleton()->getResourceFile(std::string("common/kodu/framework/") + name + ".mod"), nullptr)
            << name;
    }
    loadModules({"TextFunctions", "Look", "Attributes"});
    EXPECT_EQ(layer->loadedModules().size(), 3u);
}

}  // namespace
