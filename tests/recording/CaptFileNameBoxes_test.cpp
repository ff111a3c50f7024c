// The capture window's boxes that name a file show the name as the disk spells it (UTF-8), with
// every letter: the request the window makes, shown by the program's Qt box.
#include <QApplication>
#include <QTimer>

#include <filesystem>

#include "CaptureFormFixture.h"
#include "gui/QtMessageBox.h"

namespace recording_test {
namespace {

class CaptFileNameBoxTest : public CaptureFormTest {
protected:
  // What the box of `request` shows: its text and its caption.
  static std::pair<QString, QString> shown(const platform::MessageBoxRequest& request) {
    std::pair<QString, QString> texts;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      texts = {box->text(), box->windowTitle()};
      box->reject();
    });
    gui::ShowQtMessageBox(request);
    return texts;
  }
  QString path(const char* name) const { return dir.path() + "/" + QString::fromUtf8(name); }
};

TEST_F(CaptFileNameBoxTest, PlayWavOfAMissingFileShowsItsName) {
  Settings.WavFilename = file("Mañana.wav");
  TForm3& form = show();
  form.Button12Click();  // Play WAV
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(shown(boxes.shown()[0]),
            std::make_pair(path("Mañana.wav"), QString("File not found")));
}

TEST_F(CaptFileNameBoxTest, AnAviStartIntoAMissingFolderShowsItsName) {
  Settings.AviFilename = file("Düsseldorf/Кино ñ.avi");
  TForm3& form = show();
  form.Button8Click();  // Start
  ASSERT_FALSE(boxes.shown().empty());
  const QString text = shown(boxes.shown()[0]).first;
  EXPECT_TRUE(text.startsWith("Cannot create " + path("Düsseldorf/Кино ñ.avi") + ": "))
      << text.toStdString();
  EXPECT_FALSE(std::filesystem::exists(file("Düsseldorf")));
}

}  // namespace
}  // namespace recording_test
