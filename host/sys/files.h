// Files in the documents folder: ZUFile (does a file exist), ZUInputStream (reads one whole file)
// and ZUOutputStream (builds a file's content and saves it whole).
//
// Only this client reads and writes these files, so their form is ours: integers are 32-bit and
// little-endian, bytes are one byte, and a string is as on the wire (a 16-bit little-endian byte
// length, then that many bytes of UTF-8 text). Reads never go past the end: a number read past it
// is 0, a string is absent, and the reader remembers that the file ran short.
//
// Saving never leaves half a file: the content goes to a temporary file beside the target
// ("<name>.tmp"), is flushed to the disk, and is then renamed over the old file; the folder is
// then synced, so the new name lasts a power loss. The temporary file is made afresh (a stale
// one is removed first) and never opened through a link. When any step before the rename fails
// the old file stays as it was and saveToFile says false; when only the folder sync fails it says
// false too, with the new file in place but not sure to last a power loss.
#pragma once

#include "host/net/stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZUFile {
public:
    // True when a regular file is at the path (a folder is no file).
    static bool isFileExists(std::string_view path);
    static bool isFileExists(const ZUStringPtr& path) { return path && isFileExists(path->getData()); }
};

class ZUInputStream {
public:
    // A reader over the whole file; null when there is no readable regular file at the path.
    static std::shared_ptr<ZUInputStream> streamWithFile(std::string_view path);
    static std::shared_ptr<ZUInputStream> streamWithFile(const ZUStringPtr& path) {
        return path ? streamWithFile(path->getData()) : nullptr;
    }
    explicit ZUInputStream(std::vector<uint8_t> content);

    // The file's length in bytes.
    size_t getSize() const { return m_reader.size(); }
    int32_t readInt() { return static_cast<int32_t>(m_reader.readInt()); }
    uint8_t readByte() { return static_cast<uint8_t>(m_reader.readByte()); }
    // Absent (null) when the string runs past the end.
    ZUStringPtr readString() { return m_reader.readString(); }
    bool isShort() const { return m_reader.isShort(); }
    size_t remaining() const { return m_reader.remaining(); }

private:
    ZUDataTransStream m_reader;
};

class ZUOutputStream {
public:
    // An empty writer.
    static std::shared_ptr<ZUOutputStream> stream();

    void writeInt(int32_t v) { m_writer.writeInt(static_cast<uint32_t>(v)); }
    void writeByte(uint8_t v) { m_writer.writeByte(v); }
    void writeString(std::string_view text) { m_writer.writeString(text); }
    std::vector<uint8_t> bytes() const { return m_writer.bytes(); }

    // Writes the content as the whole file at the path, replacing any old one (see above). False
    // when the file could not be written; the old file is then untouched.
    bool saveToFile(std::string_view path) const;
    bool saveToFile(const ZUStringPtr& path) const { return path && saveToFile(path->getData()); }

private:
    ZUDataTransStream m_writer;
};
