// The file dialogs of the running program list what their filters name: the capture window's
// WAV and AVI name dialogs and the settings dialog's program chooser, each filter in turn, over
// a folder of recordings.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "PanelFixture.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/Capt.h"
#include "recording/CaptHost.h"
#include "recording/WavRecording.h"
#include "settings/Custom.h"
#include "support/qt/EventWait.h"

namespace viewer_test {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

// The names the dialog's list shows in its folder.
Names listed(QFileDialog& dialog) {
  Names names;
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!view || !view->model()) return names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names.insert(view->model()->index(row, 0, root).data().toString().toStdString());
  return names;
}

std::string joined(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}

class FileDialogTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    fs::create_directories(dir() + "/older");
    for (const char* name : {"vyxsound.wav", "vyxsound1.wav", "capture.avi", "notes.txt",
                             "README", "tvprog.exe"})
      std::ofstream(dir() + "/" + name) << "x";
  }

  std::string dir() const { return folder_.path() + "/rec"; }

  // Opens a dialog with `open` and checks what each of its filters lists, in order.
  void expectListed(const std::function<void()>& open, const std::vector<Names>& perFilter) {
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = true;
      const QStringList filters = dialog->nameFilters();
      EXPECT_EQ(filters.size(), qsizetype(perFilter.size())) << filters.join(";;").toStdString();
      for (size_t i = 0; i < perFilter.size() && i < size_t(filters.size()); ++i) {
        SCOPED_TRACE(filters[qsizetype(i)].toStdString());
        dialog->selectNameFilter(filters[qsizetype(i)]);
        EXPECT_TRUE(test_support::RunUntil([&] { return listed(*dialog) == perFilter[i]; }))
            << "listed: " << joined(listed(*dialog));
      }
      dialog->reject();
    });
    timer.start(0);
    open();
    EXPECT_TRUE(shown);
  }
};

// Folders show under every filter.
TEST_F(FileDialogTest, EachFilterListsTheFilesItNames) {
  startWithChannels(1);
  expectListed(
      [this] {
        WavFileName = dir() + "/vyxsound.wav";
        Form3->Button9Click();
      },
      {{"older", "vyxsound.wav", "vyxsound1.wav"},
       {"older", "vyxsound.wav", "vyxsound1.wav", "capture.avi", "notes.txt", "README",
        "tvprog.exe"}});
  expectListed(
      [this] {
        CaptureLinks.tvWindow()->sequence().setCaptureFile(dir() + "/capture.avi");
        Form3->Button5Click();
      },
      {{"older", "capture.avi"}});
  expectListed(
      [this] {
        Form7->Edit1->setText(QString::fromStdString(dir() + "/tvprog.exe"));
        Form7->SpeedButton1Click();
      },
      {{"older", "tvprog.exe"}});
}

// The AVI name's dialog refuses a name in a folder that does not exist and comes back with it:
// the name field holds the whole path the user typed, though the list shows a folder that exists.
TEST_F(FileDialogTest, ARefusedNameComesBackWithItsWholePath) {
  startWithChannels(1);
  const std::string missing = dir() + "/gone/take.avi";
  CaptureLinks.tvWindow()->sequence().setCaptureFile(missing);
  std::string offered;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      offered = name->text().toStdString();
    dialog->reject();
  });
  timer.start(0);
  Form3->Button5Click();
  EXPECT_EQ(offered, missing);
}

}  // namespace
}  // namespace viewer_test
