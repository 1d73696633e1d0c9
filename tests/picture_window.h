// The window's picture menu with its dialogs answered by the test: a shown
// window with Ethanol in the upper and 2-Butinsäure in the lower pane.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "app/picture_menu.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {

// The dialogs answer with answerFileName and printTo (a PDF file); empty
// ones cancel.
class PictureWindow : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.ShowAndWait();
        Select(*form().UpperList(), "Ethanol");
        Select(*form().LowerList(), "2-Butins\u00e4ure");
        menu().AskFileName = [this](const QString& suggested) {
            suggestedPaths.push_back(suggested);
            return answerFileName;
        };
        menu().AskPrinter = [this](QPrinter& printer) {
            ++printDialogs;
            if (printTo.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return true;
        };
        QGuiApplication::clipboard()->clear();
    }

    static void Select(ListBox& list, const char* utf8Name) {
        const auto found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << utf8Name;
        list.SetItemIndex(list.row(found.front()));
    }

    TForm1& form() { return fixture.form(); }
    PictureMenu& menu() { return *form().PictureActions(); }

    QString InDir(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    const TemporarySettings settings;  // a test may turn the Steckbrief on
    WindowFixture fixture;
    QTemporaryDir dir;
    QString answerFileName;
    std::vector<QString> suggestedPaths;
    QString printTo;
    int printDialogs = 0;
};

}  // namespace molvana::testing
