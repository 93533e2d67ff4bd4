// The stage-challenge tests' host: the requests sent as plain numbers (closing the busy indicator
// they raised) and the messages shown, each taken and cleared.
#pragma once

#include "host/kit/dialogs.h"
#include "tests/support/harness.h"

#include <string>
#include <utility>
#include <vector>

class StageTest : public LayerTest {
protected:
    using Texts = std::vector<std::string>;
};
