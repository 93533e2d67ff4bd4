/*
 * Drives the settings loaders and savers with raw bytes put into the documents folder, then checks
 * the values read, the exact bytes written and the trace lines. The cases run from missing, short,
 * overlong and out-of-set files through failed writes to a host without a documents folder.
 * Loaders answer damage with defaults and trace it once per file until the next save, so several
 * tests depend on the order of their reads, saves and log clearing. The saved-login file is
 * checked separately, by record index.
 */
#include "layer/login/settings_files.h"

#include "layer/login/login.h"
#include "layer/login/settings_window_test.h"

#include <filesystem>

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

class SettingsFilesTest : public AccountTest {};

TEST_F(SettingsFilesTest, MissingEmptyOrShortFilesGiveTheDefaults) {
    for (const Bytes& content : {Bytes{}, Bytes{7}, Bytes{1, 2, 3}}) {
        SCOPED_TRACE(content.size());
        writeFile(kOtherSettingFile, content);
        writeFile(kLightEffectFile, content);
        writeFile(kSoundSettingFile, content);
        EXPECT_EQ(readDisplayCount(), 20);
        EXPECT_EQ(loadSoundInitSet(), SoundSettings{});
        // The light file is a single byte, so the one- and three-byte contents are not short for
        // it. Only the empty content must give its default here.
        if (content.empty()) {
            EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
        }
    }
    std::filesystem::remove(docs() + kOtherSettingFile);
    std::filesystem::remove(docs() + kLightEffectFile);
    std::filesystem::remove(docs() + kSoundSettingFile);
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 1, 1, 1}));
    // With no saved-login file there is no record at all. An empty file behaves differently: it
    // gives a blank record, as SavedLoginRecordsByIndex checks.
    EXPECT_FALSE(getUserLoginInfoIndex(0));
}

TEST_F(SettingsFilesTest, AValueOutsideItsSetGivesItsDefault) {
    writeFile(kOtherSettingFile, Bytes{0xff, 0xff, 0xff, 0xff});  // -1
    writeFile(kLightEffectFile, Bytes{0xff});
    // The bytes stand for mute, music, game sound and keyboard. 0xff falls back to 0 and 2 falls
    // back to 1, while the two zeros are legal and stay, which gives 0, 0, 1, 0.
    writeFile(kSoundSettingFile, Bytes{0xff, 0, 2, 0});
    // Cleared so that the exact comparison below and the final count of three see only what these
    // reads trace.
    host.traceLog().clear();
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(host.traceLog(), Texts{"settings: otherSetting holds -1, out of its set; 20 is taken"});
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
    EXPECT_EQ(host.traceLog().back(), "settings: LightEffectSet holds 255, out of its set; 1 is taken");
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 0, 1, 0})) << "each bad byte alone goes back to its default";
    EXPECT_EQ(host.traceLog().back(), "settings: SoundIsOpenSet holds 255 0 2 0, out of its set; a choice other than 0 or 1 takes its default");
    // Read again, the same damage is not told again.
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 0, 1, 0}));
    // One line for each of the three damaged files; the second round of reads added none.
    EXPECT_EQ(host.traceLog().size(), 3u);
    // These are the counts the loader accepts. 0 and 999 belong to the set like the others, so
    // neither may be mistaken for damage.
    for (int32_t count : {0, 4, 5, 10, 20, 999}) {
        ASSERT_TRUE(saveDisplayCount(count));
        EXPECT_EQ(readDisplayCount(), count);
    }
    // A save forgets what was told: a file damaged after it is told anew.
    writeFile(kOtherSettingFile, Bytes{7, 0, 0, 0});
    EXPECT_EQ(readDisplayCount(), 20) << "7 is not offered";
    EXPECT_EQ(host.traceLog().back(), "settings: otherSetting holds 7, out of its set; 20 is taken");
}

TEST_F(SettingsFilesTest, AFileHoldingPartOfItsValuesIsTracedOnceAndGivesTheDefaults) {
    // Padded with zeros these two bytes would read as 10, a legal count. Expecting 20 proves that
    // a cut file is refused as a whole.
    writeFile(kOtherSettingFile, Bytes{10, 0});
    // All three bytes are legal choices, yet none is kept. This differs from a file of full size,
    // where just the bad bytes take their defaults.
    writeFile(kSoundSettingFile, Bytes{1, 0, 0});
    host.traceLog().clear();
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(host.traceLog(), Texts{"settings: otherSetting holds 2 of its 4 bytes; 20 is taken"});
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 1, 1, 1}));
    const Texts told{"settings: otherSetting holds 2 of its 4 bytes; 20 is taken",
                     "settings: SoundIsOpenSet holds 3 of its 4 bytes; the defaults are taken"};
    EXPECT_EQ(host.traceLog(), told);
    // Read again, the same damage is not told again; an empty file is no damage.
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(loadSoundInitSet(), SoundSettings{});
    writeFile(kLightEffectFile, Bytes{});
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
    EXPECT_EQ(host.traceLog(), told);
    // A save forgets what was told: the file cut after it is told anew.
    ASSERT_TRUE(saveDisplayCount(10));
    EXPECT_EQ(readDisplayCount(), 10);
    writeFile(kOtherSettingFile, Bytes{10});
    host.traceLog().clear();
    EXPECT_EQ(readDisplayCount(), 20);
    EXPECT_EQ(host.traceLog(), Texts{"settings: otherSetting holds 1 of its 4 bytes; 20 is taken"});
}

TEST_F(SettingsFilesTest, WritesExactlyTheValuesAndReadsThemBack) {
    ASSERT_TRUE(saveDisplayCount(999));
    // 999 is 0x03E7, stored low byte first in four bytes: E7 03 00 00.
    EXPECT_EQ(fileBytes(kOtherSettingFile), (Bytes{0xE7, 0x03, 0, 0}));
    EXPECT_EQ(readDisplayCount(), 999);
    ASSERT_TRUE(saveDisplayCount(0));
    EXPECT_EQ(readDisplayCount(), 0);  // the map shows no other players

    ASSERT_TRUE(saveLightFlag(0));
    EXPECT_EQ(fileBytes(kLightEffectFile), (Bytes{0}));
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 0);

    ASSERT_TRUE(saveSoundIsOpenSet(1, 0, 0, std::nullopt));  // a missing keyboard value is 0
    EXPECT_EQ(fileBytes(kSoundSettingFile), (Bytes{1, 0, 0, 0}));
    ASSERT_TRUE(saveSoundIsOpenSet(0, 1, 0, 1));
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 1, 0, 1}));
    // Each save replaces the whole file and leaves no temporary file behind.
    EXPECT_FALSE(fileExists(std::string(kSoundSettingFile) + ".tmp"));
}

// Each settings file holds a set number of bytes: one byte short gives the defaults, and bytes past
// them are left unread.
TEST_F(SettingsFilesTest, EachFileIsReadAtItsOwnSizeAndNoShorter) {
    // The file names are spelled out in this test, which pins the names on disk as well as the
    // sizes.
    writeFile("otherSetting", Bytes{10, 0, 0});
    EXPECT_EQ(readDisplayCount(), 20) << "3 bytes";
    writeFile("otherSetting", Bytes{10, 0, 0, 0});
    EXPECT_EQ(readDisplayCount(), 10) << "4 bytes";
    // The first four bytes make 5; the trailing 9 must neither change the value nor make the file
    // count as damaged.
    writeFile("otherSetting", Bytes{5, 0, 0, 0, 9});
    EXPECT_EQ(readDisplayCount(), 5) << "5 bytes";

    writeFile("LightEffectSet", Bytes{0});
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 0) << "1 byte";
    writeFile("LightEffectSet", Bytes{0, 1});
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 0) << "2 bytes";

    writeFile("SoundIsOpenSet", Bytes{1, 0, 0});
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{0, 1, 1, 1})) << "3 bytes";
    writeFile("SoundIsOpenSet", Bytes{1, 0, 0, 0});
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{1, 0, 0, 0})) << "4 bytes";
    writeFile("SoundIsOpenSet", Bytes{1, 0, 1, 0, 1});
    EXPECT_EQ(loadSoundInitSet(), (SoundSettings{1, 0, 1, 0})) << "5 bytes";

    // What is written is the set size and no more.
    ASSERT_TRUE(saveDisplayCount(4));
    // The file held five bytes before this save. Four are left, so the old tail does not survive.
    EXPECT_EQ(fileBytes("otherSetting"), (Bytes{4, 0, 0, 0}));
    ASSERT_TRUE(saveLightFlag(1));
    EXPECT_EQ(fileBytes("LightEffectSet"), (Bytes{1}));
    ASSERT_TRUE(saveSoundIsOpenSet(0, 1, 1, 1));
    EXPECT_EQ(fileBytes("SoundIsOpenSet"), (Bytes{0, 1, 1, 1}));
}

TEST_F(SettingsFilesTest, AFailedWriteLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(saveDisplayCount(10));
    // A folder where the temporary file would go: the write cannot happen.
    std::filesystem::create_directory(docs() + kOtherSettingFile + ".tmp");
    EXPECT_FALSE(saveDisplayCount(4));
    EXPECT_EQ(host.traceLog().back(), "settings: otherSetting could not be written; the old file stands");
    EXPECT_EQ(fileBytes(kOtherSettingFile), (Bytes{10, 0, 0, 0}));
    EXPECT_EQ(readDisplayCount(), 10);
}

TEST_F(SettingsFilesTest, WithoutADocumentsFolderNothingIsReadOrWritten) {
    // Kept from before the switch, so the last check looks into the same directory whatever docs()
    // gives afterwards.
    const std::string dir = docs();
    host.resources().setDocumentsPresent(false);
    // Without a folder the count is empty, not 20. Callers can thus tell a missing folder from a
    // missing file, while the light flag simply falls back to 1.
    EXPECT_FALSE(readDisplayCount());
    EXPECT_EQ(AcountController_loadLightEffectInitSet(), 1);
    EXPECT_FALSE(saveDisplayCount(4));
    EXPECT_FALSE(saveLightFlag(0));
    EXPECT_FALSE(saveSettingsFile("FristIsLogonSet", ZUOutputStream()));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(SettingsFilesTest, SavedLoginRecordsByIndex) {
    // The count in the header and the number of records written are separate arguments, so a case
    // can make the header promise more than the file holds. A failed ASSERT_TRUE leaves only this
    // lambda, not the test.
    auto file = [](int32_t count, int records) {
        ZUOutputStream out;
        out.writeInt(count);
        for (int i = 0; i < records; ++i) {
            out.writeString("acc" + std::to_string(i));
            out.writeString("pw" + std::to_string(i));
            out.writeString("server" + std::to_string(i));
            out.writeInt(i + 3);
        }
        ASSERT_TRUE(saveSettingsFile(kSavedLoginFile, out));
    };
    file(2, 2);
    auto second = getUserLoginInfoIndex(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->strAccName, "acc1");
    EXPECT_EQ(second->strPwd, "pw1");
    EXPECT_EQ(second->strServerName, "server1");
    // The helper stores i + 3 as the line, so record 1 holds 4. Reading the wrong record or
    // skipping a field would show here.
    EXPECT_EQ(second->nLine, 4);

    struct Case {
        const char* what;
        int32_t count;
        int records;
        int index;
    };
    // In the last case index 2 is below the count of 3, but only records 0 and 1 exist, so the
    // bytes run out while reading. Like an index out of range, this must give a blank record with
    // line -1 rather than an empty optional.
    for (const Case& c : {Case{"past the count", 2, 2, 2}, Case{"count 0", 0, 0, 0}, Case{"negative index", 2, 2, -1},
                          Case{"file ends inside the record", 3, 2, 2}}) {
        SCOPED_TRACE(c.what);
        file(c.count, c.records);
        auto r = getUserLoginInfoIndex(c.index);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->strAccName, "");
        EXPECT_EQ(r->strPwd, "");
        EXPECT_EQ(r->nLine, -1);
    }
    writeFile(kSavedLoginFile, {});
    ASSERT_TRUE(getUserLoginInfoIndex(0));
    EXPECT_EQ(getUserLoginInfoIndex(0)->nLine, -1);
}

TEST_F(SettingsFilesTest, TheShownPlayerCountIsTheFilesOr20) {
    EXPECT_EQ(AccountController_getShowPlayerNum(), 20) << "no file";
    ASSERT_TRUE(saveDisplayCount(5));
    EXPECT_EQ(AccountController_getShowPlayerNum(), 5);
    host.resources().setDocumentsPresent(false);
    // The empty count seen without a documents folder is turned into 20 here, so this function's
    // callers need no case of their own for it.
    EXPECT_EQ(AccountController_getShowPlayerNum(), 20) << "no documents folder";
}

}  // namespace
