// Text, number and time functions of every screen: durations as text, splitting at a separator,
// wrapping marked-up text, the filter of typed characters, and the one formatter that fills the
// placeholders of text-table texts from typed values. None keeps state between calls, and each
// can be called whether or not its module is loaded.
//
// Marked-up text, as the host's rich-text parser reads it: "_" breaks a line, "*" and a digit
// switch the colour of what follows, "#(" ... ")" is a link. Texts are byte strings (UTF-8).
#pragma once

#include "host/sys/text.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Forms of makeTime; any other number picks the compact form.
inline constexpr int Hour_Min_Sec = 1;
inline constexpr int Min_Sec = 2;

// The integer part of x, toward zero: -2.5 gives -2. NaN gives 0; values beyond the 64-bit range
// give its ends.
constexpr int64_t getIntPart(double x) {
    if (!(x == x)) return 0;
    if (x >= 9223372036854775807.0) return INT64_MAX;
    if (x <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(x);
}

// A duration as text. No seconds gives "0". Hour_Min_Sec: "25:01:01"; Min_Sec drops whole hours:
// "02:05"; compact: "1:00:05", "1:05", "5", and "" for 0. A negative duration reads as 0, so a
// count-down that overshoots its end shows as ended.
std::string makeTime(std::optional<int64_t> seconds, int form = 0);

// The fields of text between occurrences of delimiter (matched literally). A text without the
// delimiter, or an empty delimiter, gives the text alone; a trailing delimiter gives an empty last
// field. A limit of 1 or more keeps that many fields at most and drops the rest of the text.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int limit = 0);

// The marked-up text with a line break (and the colour mark last met) after every `width` wide
// characters. Once a wide character has been met, two narrow characters count as one wide one;
// before it, each narrow character counts whole. A "_" of the text restarts the count. A wide
// character starts with a byte above 128 and has 3 bytes (2 on the desktop Windows build from
// client version 328).
std::string getNewLinStr(std::string_view text, int width);

// b when a > b, else a (a tie gives a).
template <class T>
constexpr T G_Min(const T& a, const T& b) {
    return a > b ? b : a;
}
// a when a > b, else b (a tie gives b).
template <class T>
constexpr T G_Max(const T& a, const T& b) {
    return a > b ? a : b;
}

// The unsigned 32-bit reading of a number (-1 gives 4294967295; a fraction is cut off); 0 for a
// value that is not a number.
uint32_t luaIntToUInt(const GlobalValue& value);

namespace bit {
// The 32 powers of two from 2^31 down to 1: data32[k] is 2^(31 - k).
inline constexpr std::array<uint32_t, 32> data32 = [] {
    std::array<uint32_t, 32> powers{};
    for (int k = 0; k < 32; ++k) powers[static_cast<size_t>(k)] = uint32_t{1} << (31 - k);
    return powers;
}();
// The 32 bits of value, most significant first, each 0 or 1. A fraction is ignored; a negative
// value gives 32 zeros, and each bit is taken while the value holds its power, so a value of
// 2^32 or more gives all ones.
std::array<int, 32> d2b(double value);
}  // namespace bit

// Whether a text typed into an edit box may be inserted: the host's checkCharIsLegitimacy passes
// it and it does not begin with a double, single or back quote.
bool luaCheckCharIsLegitimacy(std::string_view text);

// ---- the formatter of texts with placeholders

// One value for a placeholder: a text, an integer or a real number. A text is held as a view, so a
// TextArg lives only as long as the call it is made for.
class TextArg {
public:
    enum class Kind : uint8_t { Text, Signed, Unsigned, Real };
    TextArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}  // NOLINT: implicit by design
    TextArg(const std::string& text) : TextArg(std::string_view(text)) {}  // NOLINT
    TextArg(const char* text) : TextArg(text ? std::string_view(text) : std::string_view()) {}  // NOLINT
    template <std::signed_integral T>
    TextArg(T v) : m_kind(Kind::Signed), m_signed(v) {}  // NOLINT
    template <std::unsigned_integral T>
    TextArg(T v) : m_kind(Kind::Unsigned), m_unsigned(v) {}  // NOLINT
    template <std::floating_point T>
    TextArg(T v) : m_kind(Kind::Real), m_real(static_cast<double>(v)) {}  // NOLINT
    // A character or a flag is no placeholder value: say which text or number is meant.
    TextArg(char) = delete;
    TextArg(bool) = delete;

    Kind kind() const { return m_kind; }
    std::string_view text() const { return m_text; }
    int64_t signedValue() const { return m_signed; }
    uint64_t unsignedValue() const { return m_unsigned; }
    double realValue() const { return m_real; }

private:
    Kind m_kind;
    std::string_view m_text;
    int64_t m_signed = 0;
    uint64_t m_unsigned = 0;
    double m_real = 0;
};

// Fills the printf-style placeholders of pattern from args, in order, without ever handing the
// pattern to printf: "%s", "%d", "%i", "%u", "%x", "%X", "%o", "%c", "%f", "%e", "%g" (and
// upper-case forms) with the flags "-+ #0", a width and a precision of up to two digits each;
// "%%" is a percent sign. Widths count bytes. A value is never read as a pattern. A placeholder
// without a value, and anything that is no placeholder, stays as written; extra values are
// ignored. A number fills "%s" as Lua prints it; a text that reads as a number fills a number
// placeholder, any other text stands in it as it is.
std::string formatTextArgs(std::string_view pattern, std::span<const TextArg> args);

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::array<TextArg, sizeof...(Args)> list{TextArg(args)...};
    return formatTextArgs(pattern, list);
}

// The text of a text-table key, filled like formatText.
template <class... Args>
std::string formatTextKey(std::string_view key, const Args&... args) {
    return formatText(_LTParser(key), args...);
}

// The module of these functions; they need nothing from its loading.
class TextFunctions : public Module {
public:
    void load() override;
};
