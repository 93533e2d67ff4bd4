/*
 * Keeps standing expectations as a chain through m_outer, newest first, so a contained line goes
 * to the innermost one or fails the test.
 */
#include "tests/support/contained.h"

#include "host/host.h"

#include <gtest/gtest.h>

namespace {
ExpectContained* g_expected = nullptr;  // the innermost standing
}

ExpectContained::ExpectContained() : m_outer(g_expected) { g_expected = this; }

ExpectContained::~ExpectContained() {
    // Handing back to m_outer relies on nested expectations ending in reverse order.
    g_expected = m_outer;
    if (m_lines.empty()) ADD_FAILURE() << "a contained failure was expected; none came";
}

void onContained(const std::string& line) {
    if (g_expected) {
        g_expected->m_lines.push_back(line);
        return;
    }
    ADD_FAILURE() << "contained failure: " << line;
}

void ContainedObserverKept::OnTestEnd(const ::testing::TestInfo&) {
    // Setting returns the previous observer, so one call both checks and restores.
    if (setContainedObserver(onContained) == onContained) return;
    ADD_FAILURE() << "the test took the contained-failure observer away (setContainedObserver, setAbortOnContained): "
                     "the tests after it would pass over a contained throw; it is put back";
}
