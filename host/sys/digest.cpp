/*
 * Computes SHA-256 and builds salted text digests on top of it. A SaltedDigest holds either a
 * complete, well-formed text or nothing: of() makes one from fresh random bytes, and parse()
 * accepts a stored one only after checking its form. matches() takes the salt out of the stored
 * text, rebuilds the whole text for the given secret through the same digestText, and compares the
 * two with sameBytes.
 */
#include "host/sys/digest.h"

#include <cstdint>
#include <random>

namespace {

// One constant for each round. The SHA-256 standard fixes the values and their order; changing one
// would make stored digests stop matching.
constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must lie between 1 and 31, since with 0 the left shift would be by 32, which is undefined. The
// callers here pass 2 to 25.
constexpr uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void compress(std::array<uint32_t, 8>& h, const uint8_t* block) {
    // The first 16 words are the block read big-endian; the other 48 are mixed from earlier words,
    // so each input bit reaches many rounds.
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
               uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The result is added to the old state, not stored over it, which is what chains one block to
    // the next.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

constexpr std::string_view kPrefix = "zu1$";
constexpr size_t kSaltBytes = 16;

// The salt is hashed as its hex text, not as raw bytes: salt "ab" and secret "pw" hash "ab$pw" and
// give "zu1$ab$" plus 64 digits. Changing this input would make every stored digest fail to match.
std::string digestText(std::string_view saltHex, std::string_view secret) {
    std::string input(saltHex);
    input += '$';
    input += secret;
    std::string out(kPrefix);
    out += saltHex;
    out += '$';
    out += toHex(sha256(input));
    return out;
}

// Upper-case digits are refused because toHex writes lower case and matches() compares text. An
// empty view passes, so the caller has to check lengths.
bool isHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::array<uint8_t, 32> sha256(std::string_view bytes) {
    std::array<uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) compress(h, reinterpret_cast<const uint8_t*>(bytes.data() + i));
    uint8_t tail[128] = {};
    const size_t rest = bytes.size() - i;
    for (size_t j = 0; j < rest; ++j) tail[j] = static_cast<uint8_t>(bytes[i + j]);
    tail[rest] = 0x80;
    // The padding needs a 0x80 byte and an 8-byte bit count. With 55 bytes left over, 55 + 9 = 64
    // fits one block; with 56 a second block is needed. The zeroed array supplies the bytes
    // between.
    const size_t len = rest + 1 + 8 <= 64 ? 64 : 128;
    for (int j = 0; j < 8; ++j) tail[len - 1 - j] = static_cast<uint8_t>(bits >> (8 * j));
    compress(h, tail);
    if (len == 128) compress(h, tail + 64);
    std::array<uint8_t, 32> out{};
    for (int j = 0; j < 8; ++j)
        for (int b = 0; b < 4; ++b) out[4 * j + b] = static_cast<uint8_t>(h[j] >> (24 - 8 * b));
    return out;
}

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: bytes from 0x80 up could be negative as plain char and would
    // index before the digit table.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::string toHex(const std::array<uint8_t, 32>& digest) {
    return toHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Every byte is looked at; the differences are gathered, never branched on.
    volatile unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff = diff | static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

SaltedDigest SaltedDigest::of(std::string_view secret) {
    std::random_device device;
    std::string salt(kSaltBytes, '\0');
    // Four bytes a draw: each draw of the device is a call into the system's source.
    for (size_t i = 0; i < salt.size(); i += 4) {
        const uint32_t bits = device();
        for (size_t k = 0; k < 4 && i + k < salt.size(); ++k) salt[i + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
    SaltedDigest d;
    d.m_text = digestText(toHex(salt), secret);
    return d;
}

SaltedDigest SaltedDigest::parse(std::string_view text) {
    SaltedDigest d;
    if (text.substr(0, kPrefix.size()) != kPrefix) return d;
    const std::string_view body = text.substr(kPrefix.size());
    const size_t sep = body.find('$');
    // The body must be 32 + 1 + 64 = 97 characters. A missing separator gives npos, which fails
    // the first test as well.
    if (sep != kSaltBytes * 2 || body.size() != sep + 1 + 64) return d;
    if (!isHex(body.substr(0, sep)) || !isHex(body.substr(sep + 1))) return d;
    d.m_text = std::string(text);
    return d;
}

bool SaltedDigest::matches(std::string_view secret) const {
    // An empty digest matches nothing, not even an empty secret. The check must come first,
    // because substr past the end of an empty text would throw.
    if (m_text.empty()) return false;
    const std::string_view saltHex = std::string_view(m_text).substr(kPrefix.size(), kSaltBytes * 2);
    return sameBytes(digestText(saltHex, secret), m_text);
}
