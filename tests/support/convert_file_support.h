// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/menu.h"
#include "convert_file/convert_file_dialog.h"
#include "convert_file/file_questions.h"
#include "tests/support/widget_test_support.h"

namespace morvane::testing {

inline constexpr int kConversionTimeout = 30000;
// What the preview says while a workbook or statistics file is being read.
inline const QString kReadingNote = QStringLiteral("Reading the file…");

// A control of the open Convert File dialog by its name.
template <typename Control>
Control *DialogControl(const char *name) {
    ConvertFileDialog *dialog = ConvertFileDialog::existing();
    return dialog ? dialog->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

inline QPushButton *DialogButton(const char *name) { return DialogControl<QPushButton>(name); }

inline QString DialogLabel(const char *name) { return DialogControl<QLabel>(name)->text(); }

// Sets the dialog's controls as a user does, each as "objectName=value": a
// list item by its text, or by its number as "#3"; a field's typed text; a
// check box "on" or "off"; a radio button by its name alone.
inline bool ApplyChoices(const QStringList &settings) {
    for (const QString &setting : settings) {
        const QString name = setting.section('=', 0, 0);
        const QString value = setting.section('=', 1);
        QWidget *control = ConvertFileDialog::existing()->findChild<QWidget *>(name);
        if (control == nullptr || !control->isEnabled()) {
            qWarning("no enabled control %s", qPrintable(name));
            return false;
        }
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            list->setCurrentIndex(value.startsWith('#') ? value.mid(1).toInt() - 1 : list->findText(value));
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            field->clear();
            QTest::keyClicks(field, value);
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            box->setChecked(value == "on");
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->click();
        }
    }
    return true;
}

inline QByteArray FileContents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A folder of test files, and the two file questions answered: the file to
// convert as each test opens it, the converted file's name as `outputAnswer`
// says (by default the name suggested for scores.csv), with the starts asked
// from kept in `saveStarts`. Beeps and messages are recorded, not shown.
class ConvertFileSession {
public:
    AlertRecorder alerts;
    QTemporaryDir folder;
    QString outputAnswer = path("scores-converted.csv");
    QStringList saveStarts;

    ConvertFileSession() {
        SetConvertedFileQuestion([this](QWidget *, const QString &start) {
            saveStarts << start;
            return outputAnswer;
        });
    }
    ~ConvertFileSession() {
        SetCsvFileQuestion({});
        SetConvertedFileQuestion({});
    }
    ConvertFileSession(const ConvertFileSession &) = delete;
    ConvertFileSession &operator=(const ConvertFileSession &) = delete;

    QString path(const QString &name) const { return folder.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a test file");
        return path(name);
    }

    // Closes the dialog if it is open and checks that no other dialog
    // turned up; the end of every test that drives it.
    void finish() {
        if (ConvertFileDialog *dialog = ConvertFileDialog::existing()) dialog->close();
        QTRY_VERIFY(!ConvertFileDialog::existing());
        QVERIFY2(alerts.unexpectedDialogs.isEmpty(), qPrintable(alerts.unexpectedDialogs.join(", ")));
    }

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // File > Convert File…, answering the file question with the path;
    // by default once the file's preview has been read.
    ConvertFileDialog *open(const QString &input, bool waitForPreview = true) {
        SetCsvFileQuestion([input](QWidget *, const QString &) { return input; });
        Menu::instance()->item(menu_items::kConvertFile)->trigger();
        ConvertFileDialog *dialog = ConvertFileDialog::existing();
        if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        if (dialog && waitForPreview && !previewRead()) return nullptr;
        return dialog;
    }

    // Another file picked with Choose File…, as the user does.
    static void pick(const QString &input) {
        SetCsvFileQuestion([input](QWidget *, const QString &) { return input; });
        DialogButton("chooseFileButton")->click();
    }

    static bool previewRead() {
        return QTest::qWaitFor([] { return DialogLabel("previewNote") != kReadingNote; }, kConversionTimeout);
    }

    static bool convertAndWait() {
        DialogButton("convertButton")->click();
        return QTest::qWaitFor([] { return DialogButton("closeButton")->isVisible(); }, kConversionTimeout);
    }
};

}  // namespace morvane::testing
