// End to end: "Save Diagram" from the File menu of the real window, through the
// real save dialog, the real picture writer and the real message box, driven
// as a person would answer them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "app/window_fixture.h"
#include "app/main_menu_bar.h"
#include "app/tamrel.h"
#include "export/fakes.h"

namespace ostrevan {
namespace {

// Answers the modal dialogs as they come up: the save dialog with a file name
// (or Cancel when there is none), every message box with OK, keeping its text.
class Person : public QObject {
public:
    explicit Person(QString saveAs, QString filter = {}) : saveAs_(std::move(saveAs)), filter_(std::move(filter)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start(10);
    }
    QStringList messages;
    int dialogs = 0;

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (dialog != answering_) {  // a new dialog: fill it in once
                answering_ = dialog;
                ticks_ = 0;
                ++dialogs;
                if (saveAs_.isEmpty()) {
                    dialog->reject();
                    return;
                }
                if (!filter_.isEmpty()) dialog->selectNameFilter(filter_);
                dialog->selectFile(saveAs_);
            }
            // Accept once the dialog has taken the name, or it saves under the one it
            // offered; a dialog that never takes it is cancelled, so the test fails, not hangs.
            const QString taken = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (taken == QFileInfo(saveAs_).fileName()) {
                static_cast<QDialog*>(dialog)->accept();
            } else if (++ticks_ > 300) {
                dialog->reject();
            } else if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                // The dialog leaves the name alone while its name field has the focus,
                // as a person would have to type it.
                edit->setText(QFileInfo(saveAs_).fileName());
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            // Asked to replace a file: no, and then cancel the dialog.
            if (QAbstractButton* no = box->button(QMessageBox::No)) {
                saveAs_.clear();
                no->click();
            } else {
                box->accept();
            }
        }
    }
    QString saveAs_;
    QString filter_;
    QFileDialog* answering_ = nullptr;
    int ticks_ = 0;
    QTimer timer_;
};

class SaveEndToEnd : public testing::WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        WindowTest::SetUp();
    }
    void SaveFromMenu() { MainMenuBar::Instance().Item("FileSaveDiagram")->trigger(); }

    QTemporaryDir folder;
};

class SaveEachPageEndToEnd : public SaveEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(SaveEachPageEndToEnd, SavesAPictureThatReadsBack) {
    const int page = GetParam();
    window->NavigationTabPanel()->SetValue(page);
    ASSERT_FALSE(testing::DrawsNothing(*window, page)) << testing::PageName(page) << " draws nothing";
    const QString path = folder.filePath(QString::fromLatin1(testing::PageName(page)) + ".png");
    Person person(path);
    SaveFromMenu();
    EXPECT_EQ(person.dialogs, 1);
    EXPECT_EQ(person.messages, QStringList{"Picture was saved"});
    const QImage back = QImageReader(path).read();
    ASSERT_EQ(back.size(), QSize(800, 700));
    // Not one colour all over: the diagram is in it.
    const QRgb first = back.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < back.height() && !drawn; ++y)
        for (int x = 0; x < back.width() && !drawn; ++x) drawn = back.pixel(x, y) != first;
    EXPECT_TRUE(drawn) << "blank picture";
}

INSTANTIATE_TEST_SUITE_P(Pages, SaveEachPageEndToEnd, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(testing::PageName(info.param));
                         });

TEST_F(SaveEndToEnd, AFileNameWithoutSuffixTakesTheChosenFormat) {
    window->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    Person person(folder.filePath("diagram"), "BMP image (*.bmp)");
    SaveFromMenu();
    EXPECT_EQ(person.messages, QStringList{"Picture was saved"});
    EXPECT_EQ(QImageReader(folder.filePath("diagram.bmp")).format(), QByteArray("bmp"));
    EXPECT_EQ(QImageReader(folder.filePath("diagram.bmp")).size(), QSize(800, 700));
}

// The name typed without its suffix names a file that exists once the suffix is
// added: the dialog asks first, and a "No" leaves that file as it was.
TEST_F(SaveEndToEnd, AnExistingFileIsReplacedOnlyWhenThePersonSaysSo) {
    const QString kept = folder.filePath("diagram.png");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    window->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    Person person(folder.filePath("diagram"), "PNG image (*.png)");
    SaveFromMenu();
    ASSERT_EQ(person.messages.size(), 2);
    EXPECT_TRUE(person.messages[0].contains(QStringLiteral("already exists"))) << person.messages[0].toStdString();
    EXPECT_EQ(person.messages[1], QStringLiteral("Picture was not saved"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
}

TEST_F(SaveEndToEnd, AFolderThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
    {
        QFile blocker(folder.filePath("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    window->NavigationTabPanel()->SetValue(kVerticalAtmospherePage);
    const QString path = folder.filePath("blocker/diagram.png");
    Person person(path);
    SaveFromMenu();
    ASSERT_EQ(person.messages.size(), 1);
    const QString prefix = QStringLiteral("Picture was not saved\n\n");
    EXPECT_TRUE(person.messages[0].startsWith(prefix)) << person.messages[0].toStdString();
    EXPECT_TRUE(person.messages[0].contains(QStringLiteral("cannot be written"))) << person.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"blocker"});
}

TEST_F(SaveEndToEnd, ACancelledDialogSaysOnlyNotSaved) {
    window->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    Person person({});
    SaveFromMenu();
    EXPECT_EQ(person.dialogs, 1);
    EXPECT_EQ(person.messages, QStringList{"Picture was not saved"});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace ostrevan
