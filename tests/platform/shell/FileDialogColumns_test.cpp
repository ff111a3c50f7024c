// Qt's own file dialog as the program shows it: the date of a file shows whole in its column,
// whatever width the dialog opens with, and the dialog stays on the screen.
#include "platform/shell/FileDialogColumns.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <gtest/gtest.h>

#include "support/TempProgramFolder.h"
#include "support/qt/EventWait.h"

namespace {

TEST(FileDialogColumns, AFilesDateShowsWhole) {
  testing_support::TempProgramFolder folder;
  folder.write("capture.avi", "RIFF");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The width the dialog opens with: its own, a narrow one on a wide screen, nearly
  // the whole screen (its frame on the screen too).
  for (int width : {0, 480, screen.width() - 8}) {
    QFileDialog dialog(nullptr, "Save As", QString::fromStdString(folder.path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    if (width > 0) dialog.setGeometry(screen.left(), screen.top(), width, 400);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    // Qt restores the columns' widths an earlier dialog of any program stored (in its own
    // settings file), or makes them for a short American date: narrower than this date.
    view->header()->resizeSection(3, 90);
    platform::FitFileDialogColumns(dialog);
    dialog.show();
    ASSERT_TRUE(
        test_support::RunUntil([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
    QCoreApplication::processEvents();
    const QString shown = view->model()->index(0, 3, view->rootIndex()).data().toString();
    ASSERT_FALSE(shown.isEmpty());
    const QFontMetrics metrics = view->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(shown) + 2 * metrics.averageCharWidth(),
              view->header()->sectionSize(3))
        << shown.toStdString() << " in a dialog opened " << width << " wide";
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << width << ": " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    EXPECT_GT(view->header()->sectionSize(0), metrics.horizontalAdvance("capture.avi")) << width;
    dialog.hide();
  }
}

}  // namespace
