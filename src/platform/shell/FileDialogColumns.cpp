#include "platform/shell/FileDialogColumns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace platform {

namespace {

constexpr int kNameColumn = 0;
constexpr int kDateColumn = 3;

// The widest date of the system's short format: two-digit day, hour and minute, and each month,
// for the names of the months differ in width.
QString widestDate(const QFontMetrics& metrics) {
  QString widest;
  for (int month = 1; month <= 12; ++month) {
    const QDateTime when(QDate(2000, month, 28), QTime(23, 58, 58));
    const QString text = QLocale::system().toString(when, QLocale::ShortFormat);
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
  }
  return widest;
}

// The date column as wide as a date, and inside the view: what the columns lack of the view's
// width comes from the dialog's width where the screen has it, else from the name column.
void fitShown(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  // The cell's text margins and a digit for the difference between the sample's and a file's
  // digits.
  const QFontMetrics metrics = view->fontMetrics();
  const int needed = metrics.horizontalAdvance(widestDate(metrics)) +
                     2 * metrics.averageCharWidth() + metrics.horizontalAdvance(QLatin1Char('0'));
  if (header->sectionSize(kDateColumn) < needed) header->resizeSection(kDateColumn, needed);
  const int lacking = header->length() - view->viewport()->width();
  if (lacking <= 0) return;
  const QRect screen = dialog.screen() ? dialog.screen()->availableGeometry() : QRect();
  const int grow = std::clamp(screen.width() - dialog.frameGeometry().width(), 0, lacking);
  if (grow > 0) {
    dialog.resize(dialog.width() + grow, dialog.height());
    const int overRight = dialog.frameGeometry().right() - screen.right();
    if (overRight > 0) dialog.move(dialog.x() - overRight, dialog.y());
  }
  if (const int rest = lacking - grow; rest > 0)
    header->resizeSection(kNameColumn, std::max(header->sectionSize(kNameColumn) - rest, needed));
}

}  // namespace

void FitFileDialogColumns(QFileDialog& dialog) {
  // Once shown: the columns' widths are known only when the dialog has its size.
  QTimer::singleShot(0, &dialog, [&dialog] { fitShown(dialog); });
}

}  // namespace platform
