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
// below the root (folders linked into it included), the manifest's names and the shortened
// names of both. A lookup then makes no file-system call. Files put below the root after it
// loaded are not seen until the root is set again.
#pragma once

#include "host/net/stream.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class Resources {
public:
    Resources();
    ~Resources();

    // Sets the resource root and reads its text table and manifest; false when it is no folder.
    bool setRoot(const std::string& dir);
    const std::string& root() const { return m_root; }
    // Adds a virtual file, as the manifest does.
    void addVirtualFile(const std::string& path);

    // The full path of a resource, or nothing. A full path below the root counts as its resource.
    std::optional<std::string> resolve(std::string_view path) const;
    // The same as the index's own text, null when missing. The text is kept for as long as the
    // process runs (every pack's paths are), so a node may keep the pointer.
    const std::string* lookup(std::string_view path) const;
    // The path inside the root after normalising, or nothing when it leaves the root.
    static std::optional<std::string> normalise(std::string_view path);
    // Text of a real file below the root.
    std::optional<std::string> readText(std::string_view path) const;
    // An animation is present when "ani/<name>" is in the pack (any group and index).
    bool hasAnimation(const std::string& name, int group, int index) const;

    // Parsed layout resources/layouts/<id>.json, read once; null when missing or malformed.
    const nlohmann::json* layoutJson(int id);

    // How many file-system calls the pack and the documents folder have made so far (listing a
    // folder, opening or checking a file): lookups are meant to make none.
    size_t fileSystemCalls() const { return m_fileSystemCalls; }
    void countFileSystemCall() const { ++m_fileSystemCalls; }

    // ---- the documents folder (settings files); made on first use when none is set
    const std::string& documentsDir();
    void setDocumentsDir(const std::string& dir);
    // A device may give no documents folder: then documentsDir() is "" and nothing is made.
    void setDocumentsPresent(bool present) { m_noDocuments = !present; }

private:
    struct Index;
    void addPath(std::string_view path);
    void index(std::string_view rel, bool onDisk);
    void indexFolder();

    std::string m_root;
    std::unique_ptr<Index> m_index;
    struct Layouts;
    std::unique_ptr<Layouts> m_layouts;
    std::string m_documents;
    bool m_ownDocuments = false;
    bool m_noDocuments = false;
    mutable size_t m_fileSystemCalls = 0;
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
