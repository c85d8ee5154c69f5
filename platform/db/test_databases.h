#pragma once

// Test support of platform/db (used by the *_test.cpp files only): one fresh database per
// test process on the embedded engine and, when the environment names a server, one over
// TCP. Both are dropped when the test program ends.

#include "platform/db/connection_params.h"

#include <gtest/gtest.h>
#include <QString>
#include <optional>

namespace platform::db::testing {

// Created on first use in a temporary folder.
const ConnectionParams& EmbeddedDatabase();

// The server database (BO_TEST_FB_HOST, BO_TEST_FB_PORT, BO_TEST_FB_USER,
// BO_TEST_FB_PASSWORD, BO_TEST_FB_DIR); nullopt, with the reason, when not configured.
std::optional<ConnectionParams> ServerDatabase(QString* reason = nullptr);

// "embedded" or "tcp": the database of that kind, or nullopt with the reason.
std::optional<ConnectionParams> DatabaseFor(const QString& kind, QString* reason);

// A test run once per kind ("embedded", "tcp"): SetUp finds that kind's database in `params`, or
// skips the test with the reason when there is none (a fixture that adds to SetUp returns when
// IsSkipped()).
class BackendTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        QString reason;
        auto found = DatabaseFor(GetParam(), &reason);
        if (!found)
            GTEST_SKIP() << reason.toStdString();
        params = *found;
    }
    ConnectionParams params;
};

}  // namespace platform::db::testing
