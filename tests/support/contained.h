// Every throw the host contains (a reply handler's, a subscriber's, a call's, a module load's)
// fails the test it happens in, at the moment it happens, unless the test said it means to
// provoke one: a standing ExpectContained keeps the lines instead, and fails the test when it
// goes without having kept any.
//
// The check stands for the whole run: a test that takes the observer away (setContainedObserver
// with another observer or none, setAbortOnContained(true) left standing) fails at its end, and the
// observer is put back for the tests after it (ContainedObserverKept, which the tests' main adds).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ExpectContained {
public:
    ExpectContained();
    ~ExpectContained();
    ExpectContained(const ExpectContained&) = delete;
    ExpectContained& operator=(const ExpectContained&) = delete;

    // The contained failures' lines while it stood, in order.
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    friend void onContained(const std::string& line);
    std::vector<std::string> m_lines;
    ExpectContained* m_outer;
};

// The observer the test program sets on the host (tests/support/test_main.cpp).
void onContained(const std::string& line);

// After each test: the process's observer is still onContained. A test that left another one (or
// none) fails, and onContained is set again.
class ContainedObserverKept : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
