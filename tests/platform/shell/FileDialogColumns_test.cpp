// Qt's own file dialog as the program shows it: the date of a file shows whole in its column and
// inside the view, whatever widths the dialog and its columns open with, and the dialog stays on
// the screen.
#include "platform/shell/FileDialogColumns.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <gtest/gtest.h>

#include "support/TempProgramFolder.h"
#include "support/qt/EventWait.h"

namespace {

TEST(FileDialogColumns, AFilesDateShowsWhole) {
  testing_support::TempProgramFolder folder;
  folder.write("capture.avi", "RIFF");
  // Qt's dialogs store their columns for the next dialog of any program: the test's go to its
  // own folder, and none stored on this machine reaches the test.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(folder.path()));
  const auto restore = qScopeGuard([] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  });
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Qt restores the columns' widths an earlier dialog of any program stored (in its own settings
  // file), or makes them for a short American date.
  struct Case {
    int width;  // the dialog's (0: its own), nearly the screen's with its frame on the screen
    int nameColumn, dateColumn;
  } cases[] = {
      {0, 255, 90},                    // a narrow date column
      {480, 255, 90},                  // ... in a narrow dialog on a wide screen
      {screen.width() - 8, 255, 90},   // ... in a dialog that cannot grow
      {480, 300, 200},                 // wide enough, but the columns run past the view
      {screen.width() - 8, 900, 200},  // ... in a dialog that cannot grow
  };
  for (const Case& c : cases) {
    const std::string context = "dialog " + std::to_string(c.width) + ", name column " +
                                std::to_string(c.nameColumn) + ", date column " +
                                std::to_string(c.dateColumn);
    QFileDialog dialog(nullptr, "Save As", QString::fromStdString(folder.path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    if (c.width > 0) dialog.setGeometry(screen.left(), screen.top(), c.width, 400);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    header->resizeSection(0, c.nameColumn);
    header->resizeSection(3, c.dateColumn);
    platform::FitFileDialogColumns(dialog);
    dialog.show();
    ASSERT_TRUE(
        test_support::RunUntil([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
    QCoreApplication::processEvents();
    const QString shown = view->model()->index(0, 3, view->rootIndex()).data().toString();
    ASSERT_FALSE(shown.isEmpty());
    const QFontMetrics metrics = view->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(shown) + 2 * metrics.averageCharWidth(),
              header->sectionSize(3))
        << shown.toStdString() << ", " << context;
    EXPECT_LE(header->sectionViewportPosition(3) + header->sectionSize(3),
              view->viewport()->width())
        << context;
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << context;
    EXPECT_GT(header->sectionSize(0), metrics.horizontalAdvance("capture.avi")) << context;
    dialog.hide();
  }
}

}  // namespace
