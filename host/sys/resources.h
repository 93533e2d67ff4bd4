// The resource pack and the documents folder.
//
// A resource path is relative to the resource root ("img/new00077.png"). It resolves when the
// file exists under the root or is listed in the pack's manifest (manifest.txt, one path a
// line: images, sounds and animations the pack stands for without shipping them). Paths are
// confined to the root: one whose ".." steps leave the root resolves to nothing. The shortened
// endings ".pn" and ".jp" resolve to the ".png" or ".jpg" file they stand for (a file that has
// the shortened name itself comes first).
//
// The pack is read-only while the layer runs, so it is indexed once when it loads: every file
// below the root (folders linked into it included) and the manifest's names. A lookup then makes
// no file-system call. Files put below the root after it loaded are not seen until the root is
// set again.
//
// Indexing takes the listing of a folder from the pack's index, a file beside the pack
// (<root>.index, written by the build: writeIndex), wherever the folder is as it was when the
// index was written (the same folder, its times unmoved: making, removing or renaming a name in a
// folder moves them); any other folder is listed as it is now. So an index that is missing, out
// of date or malformed gives the same names as no index, only more slowly. The index proves its
// own content: its head line gives its body's length and checksum, and an index whose body is not
// what its head says (a byte changed, cut short, of the version before) is refused whole, with
// one trace line, as is one that is no regular file or larger than kMaxWholeFileBytes, and one
// that names a name a folder's listing never gives (empty, "." or "..", or holding "/" or NUL), so
// that no walk, with an index or without, lists a folder by a name that leads out of the root.
//
// The files the host reads whole (the index, the manifest, layouts, texts and tables, the module
// list, and the documents folder's files) are read by one reader, readWholeFile: regular files only (a link to
// one is followed), of at most kMaxWholeFileBytes. A FIFO, a device or a folder is refused without
// a read that could block or never end, as is a file larger than that or one that grows past it
// while it is read; the reader's caller traces the refusal and takes the file as absent.
//
// Hosts made one after another on the same pack (a test each, a fuzz input each) share what is
// read from it: from the second time a root is set in the process its folders are watched
// (inotify), and while nothing below it changes every later host takes the same index, and the
// values made from its files (the text table, the data tables, the layouts: `shared`), read-only.
// What a host adds (a virtual file, a table row, a text) stays its own. A change below the root
// (a file written, made, removed or renamed) drops what was shared: the next host to set the
// root indexes it again, and a host that set it before the change reads its files afresh, as an
// unshared host would. What reading them traced is traced again for each host that takes them.
// A file linked in (a link to a file, or a file of more than one name) can change where no watch
// below the root sees it: a value made from one is made for each host alone. The shared packs and
// values are a process-wide cache, touched by the one thread and taking no lock, as
// host/sys/names.h sets out for all of them. A child the process forks starts with none shared:
// the changes below a root are reported once, to the parent, whose watches they are.
#pragma once

#include "host/net/stream.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The most bytes of a file read whole: 16 MiB (the pack's largest file is some tens of KB).
inline constexpr size_t kMaxWholeFileBytes = 16 * 1024 * 1024;

// A file read whole by readWholeFile.
struct WholeFile {
    std::optional<std::string> text;  // its bytes; nothing when it is missing or refused
    std::string refused;              // why a file that is there was not read ("not a regular file"); "" otherwise
    bool linked = false;              // (when asked) a link to a file, or a file of more than one name
};
// Reads the regular file at the path whole, following links; a missing file is no text and no
// refusal. `noteLinks` asks whether the file is linked: one that may be changed through another
// name, which no watch on the folder it was read from sees.
WholeFile readWholeFile(const std::string& path, bool noteLinks = false);

class Resources {
public:
    Resources();
    ~Resources();

    // Sets the resource root and reads its text table and manifest; false when it is no folder.
    bool setRoot(const std::string& dir);
    const std::string& root() const { return m_root; }
    // Adds a virtual file, as the manifest does.
    void addVirtualFile(const std::string& path);
    // Whether this host added virtual files since its root was set (what it resolves is then its own).
    bool addsFiles() const;

    // Writes the index of the pack at `dir` beside it (<dir>.index), unless the file holds it
    // already: the listing of each folder of the pack unchanged since `settled`. By default that
    // is three seconds ago, since a folder changed later may change again within one tick of its
    // file system's clock without its times moving. False, with the reason, when it cannot.
    static bool writeIndex(const std::string& dir, std::string& error);
    static bool writeIndex(const std::string& dir, std::string& error, std::chrono::system_clock::time_point settled);

    // The full path of a resource, or nothing. A full path below the root counts as its resource.
    std::optional<std::string> resolve(std::string_view path) const;
    // The same as the index's own text, null when missing. The text is kept for as long as the
    // process runs (every pack's paths are), so a node may keep the pointer.
    const std::string* lookup(std::string_view path) const;
    // The path inside the root after normalising, or nothing when it leaves the root.
    static std::optional<std::string> normalise(std::string_view path);
    // Text of a real file below the root; nothing when there is none or the reader refused it
    // (then traced: "resources: <path>: <why>; read as absent").
    std::optional<std::string> readText(std::string_view path) const;
    // The same, for a file the host needs (the text table, a data table, the module list): when
    // the pack has no such file to read, one trace line names it and what goes without it:
    // "resources: <path> is missing; <without>", or "resources: <path> is not a regular file;
    // <without>" when a folder, a FIFO, a device or a broken link stands in its place.
    std::optional<std::string> readNeeded(std::string_view path, std::string_view without) const;
    // An animation is present when "ani/<name>" is in the pack (any group and index).
    bool hasAnimation(const std::string& name, int group, int index) const;

    // Parsed layout resources/layouts/<id>.json, read once; null when missing or malformed.
    const nlohmann::json* layoutJson(int id);

    // The value that `make` makes from the pack's files, made once and shared by every host on
    // this pack while nothing below its root changes (keyed by `key`, one value type a key).
    // Where the pack is not shared, or has changed since this host set its root, `make` runs for
    // this host alone, as it would with no sharing; a value made from a linked file (readText) is
    // not kept. The lines `make` traced are traced again for each host that takes the kept value.
    // `make` must not itself ask for a shared value.
    template <class T, class Make>
    std::shared_ptr<const T> shared(std::string_view key, Make&& make) const {
        return std::static_pointer_cast<const T>(sharedValue(key, [&]() -> std::shared_ptr<const void> { return make(); }));
    }

    // How many file-system calls the pack and the documents folder have made so far (listing a
    // folder, opening or checking a file): lookups are meant to make none.
    size_t fileSystemCalls() const { return m_fileSystemCalls; }
    void countFileSystemCall() const { ++m_fileSystemCalls; }

    // ---- the documents folder (settings files); made on first use when none is set
    const std::string& documentsDir();
    void setDocumentsDir(const std::string& dir);
    // A device may give no documents folder: then documentsDir() is "" and nothing is made.
    void setDocumentsPresent(bool present) { m_noDocuments = !present; }

    // (resources.cpp) an indexed pack, shared by the hosts on it, and a name in its index
    struct Pack;
    struct Entry;

private:
    struct Added;
    // A name found: its entry (for a shortened name, the entry of the name it stands for).
    struct Found {
        const Entry* entry = nullptr;
        bool shortened = false;
    };
    std::shared_ptr<const void> sharedValue(std::string_view key, const std::function<std::shared_ptr<const void>()>& make) const;
    Found find(std::string_view rel) const;
    // readText, telling whether it traced a refusal.
    std::optional<std::string> readFile(std::string_view path, bool& refused) const;
    // Whether something other than a regular file stands at the path below the root.
    bool holdsOtherThanAFile(std::string_view path) const;
    const std::string* keptPath(const Entry& entry) const;

    std::string m_root;
    std::shared_ptr<const Pack> m_pack;
    std::unique_ptr<Added> m_added;  // the virtual files this host added since its root was set
    struct Layouts;
    std::unique_ptr<Layouts> m_layouts;
    std::string m_documents;
    bool m_ownDocuments = false;
    bool m_noDocuments = false;
    mutable size_t m_fileSystemCalls = 0;
    mutable std::string m_scratchPath;  // a full path, while it is kept
    mutable bool m_readLinked = false;  // a linked file was read (see shared)
};

// The host's path service.
class ZUPath {
public:
    static ZUPath* getSingleton();
    // Full path of a resource file, or null when there is none.
    ZUStringPtr getResourceFile(const void* unused, const std::string& relative) const;
    ZUStringPtr getResourceFile(const std::string& relative) const { return getResourceFile(nullptr, relative); }
    std::string getResourcePath() const;
    // The documents folder, ending with the separator ("/"); "" when the device gives none.
    std::string getDocumentPath() const;
};

// Full path of a UI resource, or null when the file is missing.
ZUStringPtr getRealUIResourcePath(std::string_view path);
// The resolved path text, or "" when missing: the index's own text, kept while the process runs.
const std::string& RES(std::string_view path);
