// The stage-challenge tests' host: the harness's, with texts (requests sent as plain numbers, the
// messages shown) as lists of strings.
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
