/*
 * Exercises the file reader and writer on the real file system, and the digest functions with
 * known values and small tables. The file tests share a fixture whose host supplies the documents
 * folder and collects the trace lines. Most of them save through ZUOutputStream and read back
 * through ZUInputStream, while std::filesystem sets up the obstacles: folders, links, oversized
 * files and leftover temporary files. The digest tests need no host and use no fixture.
 */
#include "host/sys/files.h"

#include "host/host.h"
#include "host/sys/digest.h"
#include "host/sys/resources.h"
#include "tests/support/bounded_child.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own Host and an empty
// writer state of its own making.
class FilesTest : public ::testing::Test {
protected:
    // Adds no separator, because the folder's path already ends with one; the first test holds
    // that rule in place.
    std::string path(const std::string& name) { return ZUPath::getSingleton()->getDocumentPath() + name; }
    Host host;
};

TEST_F(FilesTest, TheDocumentsFolderEndsWithTheSeparatorOrIsNone) {
    const std::string dir = ZUPath::getSingleton()->getDocumentPath();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    host.resources().setDocumentsPresent(false);
    EXPECT_EQ(ZUPath::getSingleton()->getDocumentPath(), "");
}

TEST_F(FilesTest, WritesAndReadsValuesInOrder) {
    auto out = ZUOutputStream::stream();
    out->writeInt(-1);
    out->writeByte(7);
    out->writeString("name");
    ASSERT_TRUE(out->saveToFile(path("f")));
    ASSERT_TRUE(ZUFile::isFileExists(path("f")));
    auto in = ZUInputStream::streamWithFile(path("f"));
    ASSERT_TRUE(in);
    // The sum is the integer, the byte, the string's 16-bit length and its four letters, 11 bytes
    // in all.
    EXPECT_EQ(in->getSize(), 4u + 1u + 2u + 4u);
    EXPECT_EQ(in->readInt(), -1);
    EXPECT_EQ(in->readByte(), 7);
    EXPECT_EQ(in->readString()->getData(), "name");
    // Reading exactly up to the end does not count as running short; only a read beyond it sets
    // the flag.
    EXPECT_FALSE(in->isShort());
    // Past the end: 0 and no string, never a read out of bounds.
    EXPECT_EQ(in->readInt(), 0);
    EXPECT_EQ(in->readString(), nullptr);
    EXPECT_TRUE(in->isShort());
}

TEST_F(FilesTest, NoFileNoReader) {
    EXPECT_FALSE(ZUFile::isFileExists(path("missing")));
    EXPECT_EQ(ZUInputStream::streamWithFile(path("missing")), nullptr);
    // A folder does exist at this path, so the checks below show that existence alone is not
    // enough.
    fs::create_directory(path("folder"));
    EXPECT_FALSE(ZUFile::isFileExists(path("folder")));
    EXPECT_EQ(ZUInputStream::streamWithFile(path("folder")), nullptr);
}

// A documents file is read only when it is a regular file of at most 16777216 bytes; anything
// else is absent, with one trace line, and neither blocks nor grows the reader (each case runs in
// a child stopped after ten seconds or 256 MB more).
TEST_F(FilesTest, AFileThatIsNoRegularFileOrTooLargeIsReadAsAbsentAndTraced) {
    // In read, "$" stands for the file's path, which is known only at run time and is put in
    // before the comparison.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string read;  // what the reader gives, then the trace lines
    };
    const std::string notRegular = ": not a regular file; read as absent\n";
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "none\nstreamWithFile $" + notRegular},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "none\nstreamWithFile $" + notRegular},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "none\nstreamWithFile $" + notRegular},
        {"a file of 16777217 bytes", [](const std::string& p) { std::ofstream(p) << ""; fs::resize_file(p, 16777217); },
         "none\nstreamWithFile $: larger than 16777216 bytes; read as absent\n"},
        {"a file of 16777216 bytes", [](const std::string& p) { std::ofstream(p) << ""; fs::resize_file(p, 16777216); },
         "16777216 bytes\n"},
    };
    for (const Case& c : cases) {
        const std::string file = path("special");
        // Must go first, since mkfifo and create_symlink fail on a name already in use. For a
        // link, remove_all takes the link away and leaves its target alone.
        fs::remove_all(file);
        c.make(file);
        // The trace is cleared inside the run, so the returned text holds the reader's result
        // followed by the lines of this one read. Comparing the whole text also catches a surplus
        // trace line.
        const ChildRun run = runBoundedChild([&] {
            host.traceLog().clear();
            const auto in = ZUInputStream::streamWithFile(file);
            std::string out = in ? std::to_string(in->getSize()) + " bytes\n" : "none\n";
            for (const std::string& line : host.traceLog()) out += line + "\n";
            return out;
        });
        std::string want = c.read;
        if (const size_t at = want.find('$'); at != std::string::npos) want.replace(at, 1, file);
        EXPECT_TRUE(run.finished) << c.what << ": " << run.why;
        EXPECT_EQ(run.text, want) << c.what;
        fs::remove_all(file);
    }
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileWhole) {
    auto first = ZUOutputStream::stream();
    first->writeInt(1);
    ASSERT_TRUE(first->saveToFile(path("f")));
    auto second = ZUOutputStream::stream();
    second->writeInt(2);
    // unlink cannot remove a folder and reports something other than ENOENT, so saveToFile gives
    // up before it opens or writes anything.
    fs::create_directory(path("f.tmp"));  // the temporary file cannot be made
    EXPECT_FALSE(second->saveToFile(path("f")));
    fs::remove(path("f.tmp"));
    // Here the temporary file is written in full and only the rename fails, so the check on
    // "d.tmp" proves that saveToFile cleans up after itself.
    fs::create_directory(path("d"));  // the target is a folder: the rename fails
    EXPECT_FALSE(second->saveToFile(path("d")));
    EXPECT_FALSE(fs::exists(path("d.tmp")));
    // The value is still 1 after both failures. The same writer then saves 2, which shows that a
    // failed save does not spoil the writer's content.
    EXPECT_EQ(ZUInputStream::streamWithFile(path("f"))->readInt(), 1);
    EXPECT_TRUE(second->saveToFile(path("f")));
    EXPECT_EQ(ZUInputStream::streamWithFile(path("f"))->readInt(), 2);
}

TEST_F(FilesTest, ASaveNeverWritesThroughALinkAtItsTemporaryName) {
    // Someone plants "f.tmp" as a link to a file of theirs: the save replaces the link, not the file.
    const fs::path victim = fs::path(path("victim"));
    std::ofstream(victim) << "keep me";
    // Opening this name for plain writing would follow the link and overwrite the victim; the
    // victim's text is read back below to show that it did not happen.
    fs::create_symlink(victim, path("f.tmp"));
    auto out = ZUOutputStream::stream();
    out->writeInt(7);
    ASSERT_TRUE(out->saveToFile(path("f")));
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    EXPECT_FALSE(fs::is_symlink(path("f")));
    EXPECT_EQ(ZUInputStream::streamWithFile(path("f"))->readInt(), 7);
    // symlink_status looks at the name itself. A plain exists would follow a link and report a
    // dangling one as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("f.tmp"))));
    // A stale temporary file of an earlier save (read-only, full of other bytes) goes first.
    std::ofstream(path("f.tmp")) << "stale stale stale";
    // Removing a file needs write permission on its folder, not on the file, so a read-only
    // leftover does not block the save.
    fs::permissions(path("f.tmp"), fs::perms::owner_read);
    // The writer still holds the 7 from the first save, so this appends and the file becomes 8
    // bytes, 7 followed by 8.
    out->writeInt(8);
    ASSERT_TRUE(out->saveToFile(path("f")));
    auto again = ZUInputStream::streamWithFile(path("f"));
    EXPECT_EQ(again->getSize(), 8u);
    EXPECT_EQ(again->readInt(), 7);
    EXPECT_EQ(again->readInt(), 8);
}

// The inputs cover the padding cases. The empty text is padding alone; the 56-letter text needs 56
// + 9 = 65 bytes and spills into a second block; 1000 letters make 15 full blocks and leave 40
// bytes for the last.
TEST(Digest, Sha256KnownValues) {
    EXPECT_EQ(toHex(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(toHex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(toHex(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(toHex(sha256(std::string(1000, 'a'))),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST(Digest, SameBytesComparesWholeTexts) {
    struct Case {
        std::string_view a, b;
        bool same;
    };
    // Declared before the table because Case holds views, which need a string that outlives them.
    // The "\0\1" view gives its length for a similar reason: without it, the text would end at the
    // first zero byte.
    const std::string zeros(2, '\0');
    const Case cases[] = {
        {"", "", true},
        {"zu1$ab$cd", "zu1$ab$cd", true},
        {"zu1$ab$cd", "Zu1$ab$cd", false},  // the first byte differs
        {"zu1$ab$cd", "zu1$ab$ce", false},  // the last byte differs
        {"zu1$ab$cd", "zu1$ab$c", false},
        {"", "x", false},
        {zeros, std::string_view("\0\1", 2), false},
        {zeros, zeros, true},
    };
    // Each pair is compared both ways round, so a result that depended on the order of the
    // arguments would show.
    for (const Case& c : cases) {
        EXPECT_EQ(sameBytes(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sameBytes(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST(Digest, SaltedDigestTellsTheSecretAndNothingMore) {
    const SaltedDigest d = SaltedDigest::of("pw");
    EXPECT_TRUE(d.matches("pw"));
    EXPECT_FALSE(d.matches("pw "));
    // The text holds only "zu1", "$" and hex digits, so "pw" cannot turn up in it by chance.
    EXPECT_EQ(d.text().find("pw"), std::string::npos);
    EXPECT_NE(d.text(), SaltedDigest::of("pw").text());  // a fresh salt each time
    EXPECT_TRUE(SaltedDigest::looksLikeDigest(d.text()));
    // The prefix is right, but the separator stands at 5 and not at 32, so parse returns an empty
    // digest. The next line shows that such a digest does not match even the very text it was
    // parsed from.
    EXPECT_FALSE(SaltedDigest::looksLikeDigest("zu1$short$00"));
    EXPECT_FALSE(SaltedDigest::parse("pw").matches("pw"));
}

}  // namespace
