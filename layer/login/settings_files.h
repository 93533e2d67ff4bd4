// The small files the client keeps in the host's documents folder: the settings of the settings
// window and the saved logins that the host's login service writes.
//
// Each file lies directly in the folder the host's path service gives (a text ending with the
// separator); its path is that text followed by the file name. The values are in the form of the
// host's file streams (host/sys/files.h). Every save writes the whole file, and the host's stream
// saves it through a temporary file, so a crash never leaves half a file behind.
//
//   "otherSetting"       i32 display count: other players the map shows (0, 4, 5, 10, 20, 999 = all)
//   "LightEffectSet"     u8 light flag: 1 light effects off, 0 on
//   "SoundIsOpenSet"     u8 mute, u8 background music, u8 game sound, u8 keyboard option (1 chosen)
//   "Account_login_info" written by the host: i32 N, then N records (string account, string password
//                        as the host stores it, string server name, i32 line)
//
// A missing file, an empty one, or one shorter than its values gives the defaults; so does a value
// outside its set. A damaged file (a value outside its set, or some but not all of its bytes) is
// traced once until the file is written again ("settings: otherSetting holds -1, out of its set;
// 20 is taken", "settings: otherSetting holds 2 of its 4 bytes; 20 is taken"). A missing
// documents folder gives the defaults too, and nothing is written then; a write that fails is
// traced and leaves the old file.
#pragma once

#include "host/game/login.h"
#include "host/sys/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kOtherSettingFile = "otherSetting";
inline constexpr const char* kLightEffectFile = "LightEffectSet";
inline constexpr const char* kSoundSettingFile = "SoundIsOpenSet";
inline constexpr const char* kSavedLoginFile = LoginLogic::kSavedLoginFile;  // "Account_login_info"

inline constexpr int32_t kDefaultDisplayCount = 20;
inline constexpr uint8_t kDefaultLightFlag = 1;  // light effects off

// ---- the reusable reader and writer of one settings file

// The file's full path; nothing when the host gives no documents folder.
std::optional<std::string> documentFilePath(std::string_view name);
// A reader over the whole file; null without a documents folder or without the file.
std::shared_ptr<ZUInputStream> openSettingsFile(std::string_view name);
// Writes the content as the whole file. False without a documents folder or when the write failed
// (the old file is then untouched).
bool saveSettingsFile(std::string_view name, const ZUOutputStream& content);

// ---- the settings

// The display count of "otherSetting": the value, or 20 when the file is missing, empty or short;
// nothing when the host gives no documents folder.
std::optional<int32_t> readDisplayCount();
bool saveDisplayCount(int32_t count);

// The light flag of "LightEffectSet"; 1 without a folder or file, or with an empty file.
uint8_t AcountController_loadLightEffectInitSet();
bool saveLightFlag(uint8_t flag);

// The sound and keyboard choices; each 1 chosen, 0 not.
struct SoundSettings {
    uint8_t mute = 0;
    uint8_t backgroundMusic = 1;
    uint8_t gameSound = 1;
    uint8_t keyboard = 1;  // 1 the first keyboard option, 0 the second
    bool operator==(const SoundSettings&) const = default;
};
// The choices of "SoundIsOpenSet"; the defaults above when the file is missing, empty or short.
SoundSettings loadSoundInitSet();
// Writes the four bytes in this order; a missing keyboard value is written as 0.
bool saveSoundIsOpenSet(uint8_t mute, uint8_t backgroundMusic, uint8_t gameSound, std::optional<uint8_t> keyboard);

// ---- the saved logins

// One saved login. The password is the field as the host stored it; it goes only into a masked
// password box.
struct SavedLogin {
    std::string strAccName;
    std::string strPwd;
    std::string strServerName;
    int32_t nLine = -1;  // counted from 0; -1 in the empty record
};
// The saved login at `index` (from 0): nothing when the file does not exist; the empty record
// (empty texts, line -1) when the file is empty, holds no record at that index or ends inside it.
std::optional<SavedLogin> getUserLoginInfoIndex(int index);
