// The fixture of the guide windows' tests (level-up function guide, defeat guidance, help
// library, guide frames, guide tip): the framework's constants, the guide dispatcher and the
// module under test, and ways to read the node tree and the window stack.
#pragma once

#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/text.h"
#include "layer/guide/spree_guide.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

class GuideWindowsTest : public LayerTest {
protected:
    void load(const std::vector<std::string>& modules) {
        std::vector<std::string> all{"global000", "Commands", "SpreeGuide"};
        all.insert(all.end(), modules.begin(), modules.end());
        loadModules(all);
    }
    // A _MSG_USER_GUID reply, as the server sends it.
    void guid(const BodyBuilder& body) { reply(_MSG_USER_GUID, body); }
    // Tags of the children of the node at a path, in order.
    std::vector<int> tagsAt(const std::string& path) const {
        std::vector<int> out;
        if (auto n = node(path))
            for (const auto& c : n->getChildren()) out.push_back(c->getTag());
        return out;
    }
    int onStack(int tag) const {
        const auto tags = stackTags();
        return static_cast<int>(std::count(tags.begin(), tags.end(), tag));
    }
    void addImages(const std::vector<std::string>& paths) {
        for (const auto& p : paths) host.resources().addVirtualFile(p);
    }
    // A window pushed on the stack, as another screen would.
    std::shared_ptr<ZUWindow> pushWindow(int tag) { return pushWindowOf(tag); }
};
