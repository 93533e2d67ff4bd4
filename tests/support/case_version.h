// A fixture run once a case of a table at the client version the case gives (its `version`):
// the fixture's virtual clientVersion() answers it, before the fixture loads its modules.
#pragma once

#include <gtest/gtest.h>

template <class Fixture, class Case>
class AtCaseVersion : public Fixture, public ::testing::WithParamInterface<Case> {
protected:
    int clientVersion() const override { return this->GetParam().version; }
};
