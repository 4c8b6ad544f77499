#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace skirmish {

/// A test with an engine, before the launch. It fails on any template warning, and prints the log when it fails.
class EngineTest : public testing::Test, public Harness {
protected:
    void TearDown() override {
        EXPECT_THAT(log.Lines("qrc:/assets/"), testing::IsEmpty());
        if (!HasFailure()) return;
        constexpr std::size_t kLinesShown = 60;
        const auto lines = log.Lines();
        for (auto i = lines.size() - std::min(lines.size(), kLinesShown); i < lines.size(); ++i) {
            std::fprintf(stderr, "log: %.400s\n", lines[i].c_str());
        }
    }
};

/// A test that begins at the login scene.
class AppTest : public EngineTest {
protected:
    void SetUp() override { Launch(); }
};

}  // namespace skirmish
