// The pack's index as the tests write it by hand (host/sys/resources.h): an index is a head line,
// "pack index 2 <body length> <checksum>" (the checksum the body's 64-bit FNV-1a in 16 lower-case
// hex digits), then the body; a body is its folders' listings, each name a line
// "<type> <length> <name>" (the type a dirent type: 4 a folder, 8 a plain file).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The index of a body, rightly signed.
inline std::string signedIndex(const std::string& body) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : body) hash = (hash ^ c) * 0x100000001b3ull;
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(hash));
    return "pack index 2 " + std::to_string(body.size()) + " " + sum + "\n" + body;
}

// The body of an index: what follows its head line.
inline std::string indexBody(const std::string& index) { return index.substr(index.find('\n') + 1); }

// The index with the first name `name` given the type `type`, signed again; "" when it names no
// such name.
inline std::string retypedIndex(const std::string& index, const std::string& name, unsigned type) {
    std::string body = indexBody(index);
    const std::string tail = " " + std::to_string(name.size()) + " " + name + "\n";
    const size_t at = body.find(tail);
    if (at == std::string::npos) return {};
    const size_t lineStart = body.rfind('\n', at) + 1;
    body.replace(lineStart, at - lineStart, std::to_string(type));
    return signedIndex(body);
}
