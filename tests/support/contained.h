// Every throw the host contains (a reply handler's, a subscriber's, a call's, a module load's)
// fails the test it happens in, at the moment it happens, unless the test said it means to
// provoke one: a standing ExpectContained keeps the lines instead, and fails the test when it
// goes without having kept any.
#pragma once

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
