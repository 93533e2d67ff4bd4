/*
 * Builds NPC dialogs from separate calls and records quest calls, with the state kept on the
 * current host. SysDialogText opens a draft, ActiveQuestShow and SysDialogOption append rows to
 * it, and SysDialogEnd empties it and turns it into a window. Rows keep the order of the calls, so
 * quests stand above options only when ActiveQuestShow runs first.
 */
#include "host/game/quest_manager.h"

#include "host/host.h"
#include "host/kit/navigation.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The dialog being defined, until SysDialogEnd shows it.
struct DialogDraft {
    // Having a value is what marks a definition as open, so an empty body text still counts.
    std::optional<std::string> text;
    std::vector<std::string> rows;
};

// Whole numbers within 1e-9 print without decimals: 12.0 gives "12", while 12.5 gives "12.500000".
std::string num(double v) {
    const double r = std::round(v);
    return std::abs(v - r) < 1e-9 ? std::to_string(static_cast<long long>(r)) : std::to_string(v);
}

DialogDraft* draft() {
    Host* host = Host::current();
    return host ? &host->facility<DialogDraft>() : nullptr;
}

}  // namespace

CActQuestMgr* CActQuestMgr::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<CActQuestMgr>() : nullptr;
}

void CActQuestMgr::record(std::string call) {
    hostTrace("quests " + call);
    m_calls.push_back(std::move(call));
}

void CActQuestMgr::AddQverFlag(uint32_t type, uint32_t group, int index, uint32_t param, bool init) {
    record("AddQverFlag(" + std::to_string(type) + ", " + std::to_string(group) + ", " + std::to_string(index) + ", " +
           std::to_string(param) + ", " + (init ? "true" : "false") + ")");
}

void CActQuestMgr::AddQuestStatus(uint32_t questId, uint32_t status) {
    record("AddQuestStatus(" + std::to_string(questId) + ", " + std::to_string(status) + ")");
    // An id already listed is updated in place, so each quest has one entry and questStatus can
    // stop at its first match.
    for (auto& s : m_status)
        if (s.first == questId) {
            s.second = status;
            return;
        }
    m_status.emplace_back(questId, status);
}

std::optional<uint32_t> CActQuestMgr::questStatus(uint32_t questId) const {
    for (const auto& s : m_status)
        if (s.first == questId) return s.second;
    return std::nullopt;
}

void CActQuestMgr::ActiveQuestShow() {
    record("ActiveQuestShow()");
    DialogDraft* d = draft();
    // Without an open text the call is recorded but adds no rows.
    if (!d || !d->text) return;
    // Copies the names, so the same quests can be listed again in the next dialog.
    d->rows.insert(d->rows.end(), m_active.begin(), m_active.end());
}

void SysDialogText(const std::string& text) {
    hostTrace("dialog SysDialogText(\"" + text + "\")");
    // Replaces the whole draft, so rows of an earlier definition that was never ended don't leak
    // into this one.
    if (DialogDraft* d = draft()) *d = DialogDraft{text, {}};
}

void SysDialogOption(const std::string& text, int a, int b, int c, int d) {
    hostTrace("dialog SysDialogOption(\"" + text + "\", " + std::to_string(a) + ", " + std::to_string(b) + ", " +
              std::to_string(c) + ", " + std::to_string(d) + ")");
    if (DialogDraft* dr = draft(); dr && dr->text) dr->rows.push_back(text);
}

void SysDialogEnd() {
    hostTrace("dialog SysDialogEnd()");
    DialogDraft* d = draft();
    if (!d || !d->text) return;
    // Emptied before the navigation check, so the definition is closed even when there is no
    // controller to show it, and a second SysDialogEnd does nothing.
    const DialogDraft done = std::exchange(*d, DialogDraft{});
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!nav) return;
    // The dialog from an earlier definition goes first, so the new one replaces it instead of
    // stacking on it.
    nav->removeWindowControllerByTag(kSysDialogWindowTag);
    auto wnd = ZUWindow::window();
    wnd->setTag(kSysDialogWindowTag);
    wnd->setContentSize({400, 240});
    auto label = makeNode<ZULabel>();
    label->setString(*done.text);
    wnd->addChild(label, 0, kSysDialogTextTag);
    auto body = ZUNode::node();
    wnd->addChild(body, 0, kSysDialogBodyTag);
    auto rows = ZUNode::node();
    body->addChild(rows, 0, kSysDialogRowsTag);
    // Tags follow row order: two quests and then one option get 1, 2 and 3.
    int tag = 1;
    for (const std::string& row : done.rows) {
        auto button = ZUButton::button();
        button->setTitle(row);
        rows->addChild(button, 0, tag++);
    }
    nav->pushWindowController(ZUWindowController::controllerWithWindow(wnd));
}

void triggerEffect::createShowedEffect(int first, int second, ZUPoint at) {
    hostTrace("effect createShowedEffect(" + std::to_string(first) + ", " + std::to_string(second) + ", " + num(at.x) +
              ", " + num(at.y) + ")");
}
