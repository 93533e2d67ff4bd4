/*
 * Turns values into display text and numbers into their 32-bit readings; no function here keeps
 * state between calls. makeTime, Split and getNewLinStr each work in a single pass over their
 * input. The formatter is layered: formatTextArgs walks the pattern, parseSpec reads one
 * placeholder into a Spec, and appendArg picks a writer by conversion letter and value kind. The
 * writers build a sign and a body separately and hand both to appendPadded, which alone applies
 * the width. Values go straight to the output and are not scanned again, so a percent sign inside
 * a value stays plain text.
 */
#include "layer/framework/text_functions.h"

#include "layer/framework/game_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

LAYER_MODULE(TextFunctions);

void TextFunctions::load() {
    // Everything here is a free function or a constant: there is nothing to register.
}

// ---- makeTime

namespace {

// Appends to a fixed buffer without bounds checks on single characters. The longest duration has
// 16 hour digits plus six more characters, well inside 40 bytes.
struct TimeWriter {
    char buf[40];
    char* p = buf;
    void number(int64_t v) { p = std::to_chars(p, buf + sizeof buf, v).ptr; }
    // Needs v from 0 to 99: a negative or larger value would give characters that are not digits.
    void twoDigits(int64_t v) {
        *p++ = static_cast<char>('0' + v / 10);
        *p++ = static_cast<char>('0' + v % 10);
    }
    void colon() { *p++ = ':'; }
    std::string text() const { return std::string(buf, static_cast<size_t>(p - buf)); }
};

}  // namespace

std::string makeTime(std::optional<int64_t> seconds, int form) {
    if (!seconds) return "0";
    // The clamp must come before the divisions, because the remainder of a negative number is
    // negative and twoDigits could not write it.
    const int64_t total = *seconds < 0 ? 0 : *seconds;
    // For example 3725 gives h = 1, m = 125 / 60 = 2 and s = 5.
    const int64_t h = total / 3600;
    const int64_t m = total % 3600 / 60;
    const int64_t s = total % 60;

    TimeWriter w;
    if (form == Min_Sec) {
        w.twoDigits(m);
        w.colon();
        w.twoDigits(s);
    } else if (form == Hour_Min_Sec || h != 0) {
        w.number(h);
        w.colon();
        w.twoDigits(m);
        w.colon();
        w.twoDigits(s);
    } else if (m != 0) {
        w.number(m);
        w.colon();
        w.twoDigits(s);
    } else if (s != 0) {
        w.number(s);
    }
    // In the compact form a total of 0 matches no branch above, so nothing was written and the
    // text is empty.
    return w.text();
}

// ---- Split

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int limit) {
    std::vector<std::string> fields;
    // An empty delimiter must leave here: find would match it at start each time and start would
    // not move, so the loop below would not end.
    if (delimiter.empty() || text.find(delimiter) == std::string_view::npos) {
        fields.emplace_back(text);
        return fields;
    }
    const size_t most = limit < 1 ? std::numeric_limits<size_t>::max() : static_cast<size_t>(limit);
    size_t start = 0;
    while (true) {
        const size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos) {
            // After a trailing delimiter start equals the text's size, where substr is still valid
            // and gives the empty last field.
            fields.emplace_back(text.substr(start));
            break;
        }
        fields.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
        // Tested after a field is added, so "a_b_c" with limit 2 stops at "b" and the tail is
        // dropped, not joined to the last field.
        if (fields.size() >= most) break;
    }
    return fields;
}

// ---- getNewLinStr

namespace {

// Bytes of a wide character on this build, by the values global000 took at load.
size_t wideCharBytes() { return TARGET_PLATFORM() == PLATFORM_WIN32 && CLIENT_VERSION() >= 328 ? 2 : 3; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string getNewLinStr(std::string_view text, int width) {
    const size_t wideBytes = wideCharBytes();
    // The result is the text with breaks inserted: copy the stretch before each break whole.
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    size_t copied = 0;
    std::string_view held;  // the colour mark last met, a view into text
    int units = 1;          // whole units on the line, counting the character being placed
    int pending = 0;        // narrow characters not yet counted as a unit
    size_t unitBytes = 1;   // bytes of a whole unit: 1 until the first wide character

    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '_') {
            ++i;
            // Back to 1, not 0, since units already counts the next character. The held colour
            // mark stays in force across the break.
            units = 1;
            pending = 0;
            continue;
        }
        if (c == '*') {
            // A mark moves i but not units, so it takes no width. Without a digit only the "*" is
            // held and the next character is counted as text.
            const size_t len = i + 1 < text.size() && isDigit(text[i + 1]) ? 2 : 1;
            held = text.substr(i, len);
            i += len;
            continue;
        }
        const bool wide = static_cast<unsigned char>(c) > 128;
        size_t bytes = 1;
        if (wide) {
            bytes = wideBytes;
            unitBytes = wideBytes;
        } else {
            ++pending;
        }
        // A wide character cut short at the end of the text would carry i past the end; the clamp
        // keeps it inside.
        i = std::min(i + bytes, text.size());

        // The second case ends a line early: with width 3, "一a二" has 2 units and one pending
        // narrow character when 二 arrives, so the break follows 二.
        const bool full = units >= width || (units == width - 1 && pending == 1 && wide);
        // The break goes after the current character, and only if text follows, so a line that is
        // exactly full at the end gets none.
        if (full && i < text.size()) {
            out.append(text.substr(copied, i - copied));
            out.push_back('_');
            out.append(held);
            copied = i;
            // The count below still runs for this character. A wide one goes from 0 to 1; a narrow
            // one before any wide character goes from 1 to 2, so "abcdefgh" at width 3 wraps as
            // "abc_de_fg_h". A narrow one after a wide character stays at 1.
            units = wide ? 0 : 1;
            pending = 0;
        }
        // Before any wide character unitBytes is 1, so each narrow character is a unit. Afterwards
        // a narrow one counts only as the second of a pair.
        if (bytes == unitBytes || pending == 2) {
            ++units;
            if (pending == 2) pending = 0;
        }
    }
    out.append(text.substr(copied));
    return out;
}

// ---- numbers

uint32_t luaIntToUInt(const GlobalValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<uint32_t>(*i);
    const auto* d = std::get_if<double>(&value);
    // Infinity and NaN have no remainder to convert, so they give 0 here.
    if (!d || !std::isfinite(*d)) return 0;
    // The value modulo 2^32, after the fraction is cut off.
    const double cut = std::fmod(std::trunc(*d), 4294967296.0);
    // Goes through int64_t because converting a negative double straight to an unsigned type is
    // undefined. -1.5 is cut to -1, which wraps to 4294967295.
    return static_cast<uint32_t>(static_cast<int64_t>(cut));
}

std::array<int, 32> bit::d2b(double value) {
    std::array<int, 32> bits{};
    for (size_t k = 0; k < bits.size(); ++k) {
        const double power = data32[k];
        // Greedy subtraction from the highest power down: 5.75 gives up 4, then 1, and the 0.75
        // left is below the last power. NaN fails each comparison and gives zeros.
        if (value >= power) {
            bits[k] = 1;
            value -= power;
        }
    }
    return bits;
}

bool luaCheckCharIsLegitimacy(std::string_view text) {
    if (!checkCharIsLegitimacy(text)) return false;
    // The host check has already judged the empty text; this return keeps front() from being
    // called on it.
    if (text.empty()) return true;
    const char first = text.front();
    return first != '"' && first != '\'' && first != '`';
}

// ---- formatText

namespace {

// A precision of -1 means none was given, which differs from 0: "%.f" asks for no decimals, "%f"
// for the default six.
struct Spec {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1;
    char conv = 0;
};

constexpr std::string_view kConversions = "diucsxXofFeEgG";

// Reads the placeholder that starts at pattern[at] ('%'). Gives the index after it, or nothing
// when no placeholder starts there.
std::optional<size_t> parseSpec(std::string_view pattern, size_t at, Spec& spec) {
    size_t i = at + 1;
    auto more = [&] { return i < pattern.size(); };
    // Only a directly following percent sign counts; "%5%" is refused further down because '%' is
    // no conversion letter.
    if (more() && pattern[i] == '%') {
        spec.conv = '%';
        return i + 1;
    }
    // Leading zeros are taken here as flags, so the width starts at a nonzero digit: "%05d" gives
    // zero = true and width 5.
    for (; more(); ++i) {
        const char c = pattern[i];
        if (c == '-') spec.left = true;
        else if (c == '+') spec.plus = true;
        else if (c == ' ') spec.space = true;
        else if (c == '#') spec.alt = true;
        else if (c == '0') spec.zero = true;
        else break;
    }
    // Widths and precisions have at most two digits; longer runs are read (and the placeholder
    // refused) without building their value.
    constexpr int kMaxDigits = 2;
    // Returns how many digits were read, while only the first two build the value, so a long run
    // cannot overflow the int. No digits leave the value at 0.
    auto digits = [&](int& into) {
        int n = 0;
        into = 0;
        for (; more() && isDigit(pattern[i]); ++i, ++n)
            if (n < kMaxDigits) into = into * 10 + (pattern[i] - '0');
        return n;
    };
    if (digits(spec.width) > kMaxDigits) return std::nullopt;
    if (more() && pattern[i] == '.') {
        ++i;
        if (digits(spec.precision) > kMaxDigits) return std::nullopt;
    }
    while (more() && (pattern[i] == 'l' || pattern[i] == 'h')) ++i;
    // The length letters skipped above have no effect, since the argument carries its own type. A
    // pattern that ends early, such as "%5", is refused here too.
    if (!more() || kConversions.find(pattern[i]) == std::string_view::npos) return std::nullopt;
    spec.conv = pattern[i];
    return i + 1;
}

// A number read from a whole text, as Lua turns numeric texts into numbers.
std::optional<TextArg> numberOfText(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    int64_t i = 0;
    // Integers come first so that large ones keep all their digits, which a double could not hold.
    // The whole text must be used up: "2.26" stops at the point and falls through to the real
    // reading.
    if (auto r = std::from_chars(first, last, i); r.ec == std::errc() && r.ptr == last) return TextArg(i);
    double d = 0;
    if (auto r = std::from_chars(first, last, d); r.ec == std::errc() && r.ptr == last) return TextArg(d);
    return std::nullopt;
}

void toUpper(std::string& text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Sign and body come apart so that zeros can go between them: -42 for "%05d" has length 3 and fill
// 2, giving "-0042". Left alignment wins over zero padding.
void appendPadded(std::string& out, const Spec& spec, std::string_view sign, std::string_view body,
                  bool zeroPad) {
    const size_t len = sign.size() + body.size();
    // The comparison comes before the subtraction, which would wrap around for a body longer than
    // the width.
    const size_t fill = spec.width > 0 && static_cast<size_t>(spec.width) > len ? spec.width - len : 0;
    if (spec.left) {
        out.append(sign).append(body).append(fill, ' ');
    } else if (zeroPad) {
        out.append(sign).append(fill, '0').append(body);
    } else {
        out.append(fill, ' ').append(sign).append(body);
    }
}

void appendText(std::string& out, const Spec& spec, std::string_view text) {
    if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision)) text = text.substr(0, spec.precision);
    appendPadded(out, spec, {}, text, false);
}

std::string_view signOf(const Spec& spec, bool negative) {
    if (negative) return "-";
    if (spec.plus) return "+";
    if (spec.space) return " ";
    return {};
}

void appendReal(std::string& out, const Spec& spec, double v) {
    // Large enough for the longest fixed output: 309 digits before the point, the point and 99
    // decimals make 409 bytes.
    char buf[512];
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    std::chars_format format = std::chars_format::fixed;
    // Setting bit 0x20 makes an ASCII letter lower case, so one test serves both cases; the
    // original case decides on toUpper below.
    const char lower = static_cast<char>(spec.conv | 0x20);
    if (lower == 'e') format = std::chars_format::scientific;
    if (lower == 'g') format = std::chars_format::general;
    const double magnitude = std::fabs(v);
    // For the general form a precision of 0 counts as 1, as in printf.
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, format, lower == 'g' && precision == 0 ? 1 : precision);
    if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, magnitude);
    std::string body(buf, r.ptr);
    if (spec.conv != lower) toUpper(body);
    // signbit also catches negative zero, which prints with its minus. Infinity and NaN are padded
    // with spaces even under the zero flag.
    appendPadded(out, spec, signOf(spec, std::signbit(v) && !std::isnan(v)), body,
                 spec.zero && !spec.left && std::isfinite(v));
}

// How Lua prints a number for "%s".
std::string luaNumberText(const TextArg& arg) {
    char buf[64];
    std::to_chars_result r{};
    switch (arg.kind()) {
        case TextArg::Kind::Signed: r = std::to_chars(buf, buf + sizeof buf, arg.signedValue()); break;
        case TextArg::Kind::Unsigned: r = std::to_chars(buf, buf + sizeof buf, arg.unsignedValue()); break;
        // Fourteen significant digits in general form drop the trailing zeros, so 3.0 prints as
        // "3" and 0.1 as "0.1".
        default: r = std::to_chars(buf, buf + sizeof buf, arg.realValue(), std::chars_format::general, 14); break;
    }
    return std::string(buf, r.ptr);
}

// Taking sign and magnitude apart lets one function print the full unsigned range and the smallest
// signed value.
void appendInteger(std::string& out, const Spec& spec, bool negative, uint64_t magnitude) {
    const char conv = spec.conv;
    if (conv == 'c') {
        // Only the low byte is used, so 321 prints the same character as 65.
        const char c = static_cast<char>(magnitude & 0xFF);
        appendPadded(out, spec, {}, std::string_view(&c, 1), false);
        return;
    }
    int base = 10;
    if (conv == 'x' || conv == 'X') base = 16;
    if (conv == 'o') base = 8;
    char buf[72];
    char* end = std::to_chars(buf, buf + sizeof buf, magnitude, base).ptr;
    std::string body;
    if (spec.alt && base == 16 && magnitude != 0) body = conv == 'X' ? "0X" : "0x";
    if (spec.alt && base == 8) body = "0";
    const size_t digits = static_cast<size_t>(end - buf);
    if (spec.precision >= 0 && static_cast<size_t>(spec.precision) > digits) body.append(spec.precision - digits, '0');
    // Zero with an explicit precision of 0 prints no digits, as in printf.
    if (!(spec.precision == 0 && magnitude == 0)) body.append(buf, end);
    if (conv == 'X') toUpper(body);
    const bool isSigned = conv == 'd' || conv == 'i';
    // A given precision switches zero padding off, and the "+" and space flags reach only the
    // signed conversions.
    appendPadded(out, spec, isSigned ? signOf(spec, negative) : std::string_view(), body,
                 spec.zero && !spec.left && spec.precision < 0);
}

// The unsigned reading of a negative integer for "%u", "%x" and "%o": its 32-bit reading when it
// fits 32 bits, as the server's ids do.
uint64_t unsignedReading(int64_t v) {
    // Call this for negative values only: a positive value above 32 bits would lose its upper
    // half. -1 gives 4294967295, while -2147483649 keeps its 64-bit reading.
    if (v >= INT32_MIN) return static_cast<uint32_t>(v);
    return static_cast<uint64_t>(v);
}

void appendArg(std::string& out, const Spec& spec, const TextArg& arg) {
    const char conv = spec.conv;
    if (conv == 's') {
        if (arg.kind() == TextArg::Kind::Text) appendText(out, spec, arg.text());
        else appendText(out, spec, luaNumberText(arg));
        return;
    }
    if (arg.kind() == TextArg::Kind::Text) {
        // Recurses at most once here, since numberOfText gives a number kind. A text that is no
        // number is still padded and cut by the placeholder's width and precision.
        if (auto number = numberOfText(arg.text())) appendArg(out, spec, *number);
        else appendText(out, spec, arg.text());
        return;
    }
    const bool real = std::string_view("fFeEgG").find(conv) != std::string_view::npos;
    if (real) {
        double v = arg.realValue();
        if (arg.kind() == TextArg::Kind::Signed) v = static_cast<double>(arg.signedValue());
        if (arg.kind() == TextArg::Kind::Unsigned) v = static_cast<double>(arg.unsignedValue());
        appendReal(out, spec, v);
        return;
    }
    // An integer placeholder.
    const bool isSigned = conv == 'd' || conv == 'i';
    switch (arg.kind()) {
        // An unsigned value keeps its full range even under "%d", with no reading as a negative
        // number.
        case TextArg::Kind::Unsigned: appendInteger(out, spec, false, arg.unsignedValue()); return;
        case TextArg::Kind::Real:
            // These have no integer part, so the name of the value is printed through the
            // real-number writer instead.
            if (!std::isfinite(arg.realValue())) {
                Spec asReal = spec;
                asReal.conv = 'g';
                appendReal(out, asReal, arg.realValue());
                return;
            } else {
                appendArg(out, spec, TextArg(getIntPart(arg.realValue())));
                return;
            }
        default: break;
    }
    const int64_t v = arg.signedValue();
    // Negating in unsigned arithmetic gives the right magnitude even for the smallest int64_t,
    // whose signed negation would overflow.
    if (isSigned) appendInteger(out, spec, v < 0, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    else appendInteger(out, spec, false, v < 0 ? unsignedReading(v) : static_cast<uint64_t>(v));
}

}  // namespace

std::string formatTextArgs(std::string_view pattern, std::span<const TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    size_t next = 0;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t pct = pattern.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, pct - i));
        Spec spec;
        const auto end = parseSpec(pattern, pct, spec);
        if (!end) {
            // Only the percent sign is copied and scanning resumes right after it, so a later
            // placeholder still works and no value is used up: "%q %d" with 4 gives "%q 4".
            out.push_back('%');
            i = pct + 1;
            continue;
        }
        i = *end;
        if (spec.conv == '%') {
            out.push_back('%');
        } else if (next < args.size()) {
            appendArg(out, spec, args[next++]);
        } else {
            // With the values used up, the placeholder is copied as written: "%d of %d" with 3
            // gives "3 of %d".
            out.append(pattern.substr(pct, i - pct));
        }
    }
    return out;
}
