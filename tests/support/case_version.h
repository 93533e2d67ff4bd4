// A fixture run once a case of a table at the client version the case gives (its `version`):
// the fixture's virtual clientVersion() answers it, before the fixture loads its modules.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

template <class Fixture, class Case>
class AtCaseVersion : public Fixture, public ::testing::WithParamInterface<Case> {
protected:
    int clientVersion() const override { return this->GetParam().version; }
};

// The same for a fixture that takes its client version from the host's settings when it sets up
// (it has no clientVersion() of its own): the case's version is set there first.
template <class Fixture, class Case>
class AtCaseLoadAni : public Fixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        this->host.settings().loadAni = 175 + this->GetParam().version;
        Fixture::SetUp();
    }
};

// A case of a gate with one thing to see: whether what the gate guards is there at the version.
struct VersionGateCase {
    int version;
    bool open;
};
inline std::ostream& operator<<(std::ostream& os, const VersionGateCase& c) {
    return os << "client " << c.version << (c.open ? " open" : " shut");
}
