// The capture window's look at its own size on each page: every shown control inside the
// window, none over a sibling, every caption fitting its control; screenshots written to
// VYX_SCREENSHOT_DIR (or "screenshots" beside the test program).
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "CaptureFormFixture.h"
#include "gui/ElidedLabel.h"

namespace recording_test {
namespace {

QString screenshotPath(const QString& name) {
  QByteArray dir = qgetenv("VYX_SCREENSHOT_DIR");
  QString folder = dir.isEmpty()
                       ? QDir(QCoreApplication::applicationDirPath()).filePath("screenshots")
                       : QString(dir);
  QDir().mkpath(folder);
  return QDir(folder).filePath(name);
}

// Controls placed over another on purpose: the scope over its black ground, the two statistics
// panels in one frame.
bool layered(const QWidget* a, const QWidget* b) {
  auto pair = [&](const char* x, const char* y) {
    return (a->objectName() == x && b->objectName() == y) ||
           (a->objectName() == y && b->objectName() == x);
  };
  return pair("Label4", "PaintBox1") || pair("Panel10", "Panel11");
}

QRect onWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

class CaptLookTest : public CaptureFormTest {
protected:
  void checkPage(TForm3& form, int page, const char* name) {
    form.PageControl1->setCurrentIndex(page);
    processEvents();
    const QRect client(0, 0, form.width(), form.height());
    for (QWidget* w : form.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&form) || w->objectName().isEmpty() || w->parentWidget() == nullptr)
        continue;
      if (w->objectName().startsWith("qt_")) continue;
      // The caption bar lies above the client area, as the window's own title bar serves.
      if (w->objectName() == "Panel7" || w->objectName() == "Panel4") continue;
      const QRect r = onWindow(w, &form);
      EXPECT_TRUE(client.contains(r)) << name << ": " << w->objectName().toStdString()
                                      << " leaves the window";
      for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || !other->isVisibleTo(&form) || other->objectName().isEmpty() ||
            other->objectName().startsWith("qt_") || layered(w, other) || other < w)
          continue;
        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
            << name << ": " << w->objectName().toStdString() << " over "
            << other->objectName().toStdString();
      }
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
        EXPECT_LE(b->sizeHint().width(), b->width() + 2)
            << name << ": " << w->objectName().toStdString() << " clips \""
            << b->text().toStdString() << '"';
      }
      if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
        auto* path = dynamic_cast<gui::ElidedLabel*>(l);
        const QString shown = path ? path->ShownText() : l->text();
        EXPECT_LE(l->fontMetrics().horizontalAdvance(shown), l->width())
            << name << ": " << w->objectName().toStdString() << " clips \""
            << l->text().toStdString() << '"';
      }
    }
    form.grab().save(screenshotPath(QString("capture-window-%1.png").arg(name)));
  }
};

TEST_F(CaptLookTest, EveryPageFitsTheWindow) {
  Settings.AviFilename = "/video/capture.avi";
  TForm3& form = show();
  ASSERT_EQ(form.width(), 473);
  ASSERT_EQ(form.height(), 476);
  checkPage(form, 0, "video");
  checkPage(form, 1, "audio");
  checkPage(form, 2, "image");
}

// A free-space title longer than its place (a long mount point, or a long language text) leaves
// the value whole beside it: the title is shortened in its middle and tells the rest in its tip.
TEST_F(CaptLookTest, ALongFreeSpaceTitleLeavesTheValueWhole) {
  TForm3& form = show();
  const QString longTitle = "Free on " + QString(60, 'x') + " /media/somebody/a-disk-with-a-long-name";
  form.Label21->setText(longTitle);
  form.UpdateCaptureFileLabels();
  processEvents();
  for (auto [title, value] : {std::pair{form.Label5, form.Label10}, {form.Label16, form.Label18}}) {
    EXPECT_FALSE(title->geometry().intersects(value->geometry())) << title->objectName().toStdString();
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->width());
    EXPECT_LE(value->geometry().right(), value->parentWidget()->width());
    EXPECT_TRUE(title->toolTip().startsWith(longTitle)) << "the whole title in the tip";
  }
}

// A long path of the AVI or WAV file stays inside the statistics panel, shortened in its middle
// so that its beginning and the file's name both show.
TEST_F(CaptLookTest, ALongFilePathIsShortenedInsideThePanel) {
  const std::string folder = "/media/" + std::string(80, 'x');
  Settings.AviFilename = folder + "/news.avi";
  Settings.WavFilename = folder + "/news.wav";
  TForm3& form = show();
  for (auto [line, name] : {std::pair{form.Label27, "news.avi"}, {form.Label32, "news.wav"}}) {
    auto* path = dynamic_cast<gui::ElidedLabel*>(line);
    ASSERT_NE(path, nullptr) << line->objectName().toStdString();
    EXPECT_LE(line->geometry().right(), line->parentWidget()->width());
    EXPECT_TRUE(path->ShownText().startsWith("/media/")) << path->ShownText().toStdString();
    EXPECT_TRUE(path->ShownText().endsWith(name)) << path->ShownText().toStdString();
    EXPECT_EQ(line->text().toStdString(), folder + "/" + name);
  }
}

}  // namespace
}  // namespace recording_test
