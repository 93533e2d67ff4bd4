// Digests for what the host must keep but must not keep in the clear (saved passwords).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 of the bytes.
std::array<uint8_t, 32> sha256(std::string_view bytes);
// Lower-case hex of bytes.
std::string toHex(std::string_view bytes);
std::string toHex(const std::array<uint8_t, 32>& digest);

// True when the texts are the same bytes. The time it takes depends on their lengths only, never on
// where they differ, so comparing a stored digest with one given tells nothing about the stored one.
bool sameBytes(std::string_view a, std::string_view b);

// A secret kept as a salted digest: "zu1$<salt hex>$<sha-256 hex of salt and secret>". It can tell
// whether a text is the secret, and it never gives the secret back.
class SaltedDigest {
public:
    SaltedDigest() = default;
    // A digest of the secret under a fresh random salt.
    static SaltedDigest of(std::string_view secret);
    // A digest in its text form; empty when the text is no digest.
    static SaltedDigest parse(std::string_view text);
    static bool looksLikeDigest(std::string_view text) { return !parse(text).empty(); }

    bool empty() const { return m_text.empty(); }
    bool matches(std::string_view secret) const;
    // The text form (safe to store and to show).
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
