// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStandardPaths>
#include <memory>

#include "tests/support/convert_file_support.h"

namespace morvane::testing {

// What every Convert File test starts and ends with: a session of its own
// (folder, answered file questions, recorded alerts) for each test, and the
// dialog closed with no unexpected dialog left at its end.
class ConvertFileTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ConvertFileSession> session;

private slots:
    void initTestCase() {
        QuietOffscreenWarnings();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() { session = std::make_unique<ConvertFileSession>(); }

    void cleanup() {
        session->finish();
        session.reset();
    }
};

}  // namespace morvane::testing
