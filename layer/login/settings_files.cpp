#include "layer/login/settings_files.h"

#include "host/host.h"
#include "host/sys/resources.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// The settings files whose damaged values the host's trace has told since each was last written.
struct DamagedSettingsTold {
    std::set<std::string, std::less<>> files;
};

// Traces a file's damage once, until the file is written again: "settings: <file> holds <held>;
// <instead>".
void traceDamaged(std::string_view file, const std::string& held, const std::string& instead) {
    Host* host = Host::current();
    if (!host || !host->facility<DamagedSettingsTold>().files.emplace(file).second) return;
    hostTrace("settings: " + std::string(file) + " holds " + held + "; " + instead);
}

// What a file holds out of its set: "settings: <file> holds <held>, out of its set; <instead>".
void traceOutOfSet(std::string_view file, const std::string& held, const std::string& instead) {
    traceDamaged(file, held + ", out of its set", instead);
}

void forgetOutOfSet(std::string_view file) {
    if (Host* host = Host::current()) {
        auto& files = host->facility<DamagedSettingsTold>().files;
        if (auto it = files.find(file); it != files.end()) files.erase(it);
    }
}

constexpr int32_t kDisplayCounts[] = {0, 4, 5, 10, 20, 999};
constexpr size_t kDisplayCountBytes = 4;
constexpr size_t kSoundBytes = 4;

std::string text(const ZUStringPtr& s) { return s ? s->getData() : std::string(); }

// A reader of the file when it holds all its `bytes`; null when it is missing, empty or short. A
// file that holds some of them (a damaged one) is traced as out-of-set values are: "settings:
// otherSetting holds 2 of its 4 bytes; 20 is taken".
std::shared_ptr<ZUInputStream> wholeSettings(std::string_view name, size_t bytes, const std::string& instead) {
    auto in = openSettingsFile(name);
    if (!in || in->getSize() >= bytes) return in;
    if (in->getSize() > 0)
        traceDamaged(name, std::to_string(in->getSize()) + " of its " + std::to_string(bytes) + " bytes", instead);
    return nullptr;
}

std::string defaultTaken(int32_t value) { return std::to_string(value) + " is taken"; }
constexpr const char* kSoundDefaultsTaken = "the defaults are taken";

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
    if (!path) return false;
    if (content.saveToFile(*path)) {
        forgetOutOfSet(name);
        return true;
    }
    hostTrace("settings: " + std::string(name) + " could not be written; the old file stands");
    return false;
}

std::optional<int32_t> readDisplayCount() {
    if (!documentFilePath(kOtherSettingFile)) return std::nullopt;
    auto in = wholeSettings(kOtherSettingFile, kDisplayCountBytes, defaultTaken(kDefaultDisplayCount));
    if (!in) return kDefaultDisplayCount;
    const int32_t count = in->readInt();
    // A count the window does not offer (a damaged file) is the default.
    if (std::find(std::begin(kDisplayCounts), std::end(kDisplayCounts), count) != std::end(kDisplayCounts)) return count;
    traceOutOfSet(kOtherSettingFile, std::to_string(count), defaultTaken(kDefaultDisplayCount));
    return kDefaultDisplayCount;
}

bool saveDisplayCount(int32_t count) {
    ZUOutputStream out;
    out.writeInt(count);
    return saveSettingsFile(kOtherSettingFile, out);
}

uint8_t AcountController_loadLightEffectInitSet() {
    auto in = wholeSettings(kLightEffectFile, 1, defaultTaken(kDefaultLightFlag));
    const uint8_t flag = in ? in->readByte() : kDefaultLightFlag;
    if (flag <= 1) return flag;
    traceOutOfSet(kLightEffectFile, std::to_string(flag), defaultTaken(kDefaultLightFlag));
    return kDefaultLightFlag;
}

bool saveLightFlag(uint8_t flag) {
    ZUOutputStream out;
    out.writeByte(flag);
    return saveSettingsFile(kLightEffectFile, out);
}

SoundSettings loadSoundInitSet() {
    auto in = wholeSettings(kSoundSettingFile, kSoundBytes, kSoundDefaultsTaken);
    if (!in) return {};
    SoundSettings s;
    // Each choice is 0 or 1; another byte (a damaged file) leaves that choice at its default.
    std::string held;
    bool damaged = false;
    for (uint8_t SoundSettings::*choice : {&SoundSettings::mute, &SoundSettings::backgroundMusic, &SoundSettings::gameSound,
                                           &SoundSettings::keyboard}) {
        const uint8_t v = in->readByte();
        held += (held.empty() ? "" : " ") + std::to_string(v);
        if (v <= 1) s.*choice = v;
        else damaged = true;
    }
    if (damaged) traceOutOfSet(kSoundSettingFile, held, "a choice other than 0 or 1 takes its default");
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
