#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "platform/core/Clock.h"
#include "support/LogCapture.h"

namespace skirmish {

/// A test against a bare TCP listener, for what no well-behaved server sends. It has a clock and a log but no app,
/// which keeps it small enough to build under ThreadSanitizer too.
class LoopbackTest : public testing::Test {
protected:
    LoopbackTest() { EXPECT_TRUE(server.listen(QHostAddress::LocalHost)); }

    static void WaitUntil(const std::function<bool()>& condition) {
        for (const QDeadlineTimer patience(30'000); !condition(); QThread::usleep(200)) {
            if (patience.hasExpired()) throw std::runtime_error("waited in vain");
            QCoreApplication::processEvents();
        }
    }

    LogCapture log;
    Clock clock{Clock::Mode::ByHand};
    QTcpServer server;
};

}  // namespace skirmish
