#include "layer/login/settings_files.h"

#include "host/sys/resources.h"

namespace {

constexpr size_t kDisplayCountBytes = 4;
constexpr size_t kSoundBytes = 4;

std::string text(const ZUStringPtr& s) { return s ? s->getData() : std::string(); }

// A reader of the file when it holds all its `bytes`; null when it is missing, empty or short.
std::shared_ptr<ZUInputStream> wholeSettings(std::string_view name, size_t bytes) {
    auto in = openSettingsFile(name);
    return in && in->getSize() >= bytes ? in : nullptr;
}

}  // namespace

std::optional<std::string> documentFilePath(std::string_view name) {
    ZUPath* path = ZUPath::getSingleton();
    if (!path) return std::nullopt;
    std::string dir = path->getDocumentPath();
    if (dir.empty()) return std::nullopt;
    return dir + std::string(name);
}

std::shared_ptr<ZUInputStream> openSettingsFile(std::string_view name) {
    auto path = documentFilePath(name);
    if (!path || !ZUFile::isFileExists(*path)) return nullptr;
    return ZUInputStream::streamWithFile(*path);
}

bool saveSettingsFile(std::string_view name, const ZUOutputStream& content) {
    auto path = documentFilePath(name);
    return path && content.saveToFile(*path);
}

std::optional<int32_t> readDisplayCount() {
    if (!documentFilePath(kOtherSettingFile)) return std::nullopt;
    auto in = wholeSettings(kOtherSettingFile, kDisplayCountBytes);
    return in ? in->readInt() : kDefaultDisplayCount;
}

bool saveDisplayCount(int32_t count) {
    ZUOutputStream out;
    out.writeInt(count);
    return saveSettingsFile(kOtherSettingFile, out);
}

uint8_t AcountController_loadLightEffectInitSet() {
    auto in = wholeSettings(kLightEffectFile, 1);
    return in ? in->readByte() : kDefaultLightFlag;
}

bool saveLightFlag(uint8_t flag) {
    ZUOutputStream out;
    out.writeByte(flag);
    return saveSettingsFile(kLightEffectFile, out);
}

SoundSettings loadSoundInitSet() {
    auto in = wholeSettings(kSoundSettingFile, kSoundBytes);
    if (!in) return {};
    SoundSettings s;
    s.mute = in->readByte();
    s.backgroundMusic = in->readByte();
    s.gameSound = in->readByte();
    s.keyboard = in->readByte();
    return s;
}

bool saveSoundIsOpenSet(uint8_t mute, uint8_t backgroundMusic, uint8_t gameSound, std::optional<uint8_t> keyboard) {
    ZUOutputStream out;
    out.writeByte(mute);
    out.writeByte(backgroundMusic);
    out.writeByte(gameSound);
    out.writeByte(keyboard.value_or(0));
    return saveSettingsFile(kSoundSettingFile, out);
}

std::optional<SavedLogin> getUserLoginInfoIndex(int index) {
    auto in = openSettingsFile(kSavedLoginFile);
    if (!in) return std::nullopt;
    const SavedLogin empty;
    const int32_t count = in->readInt();
    if (in->isShort() || index < 0 || index >= count) return empty;
    SavedLogin r;
    for (int i = 0; i <= index; ++i) {
        r.strAccName = text(in->readString());
        r.strPwd = text(in->readString());
        r.strServerName = text(in->readString());
        r.nLine = in->readInt();
        if (in->isShort()) return empty;
    }
    return r;
}
