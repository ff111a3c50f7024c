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
#include "core/Settings.h"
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

// A name accepted as the dialog offers it names the same file: a WAV name that is not UTF-8
// (copied from a Windows disk) keeps its bytes, and a program named in Cyrillic letters (UTF-8)
// is offered and comes back as it is named.
TEST_F(FileDialogTest, ANameAcceptedAsOfferedNamesTheSameFile) {
  startWithChannels(1);
  const std::string latin1 = dir() + "/caf\xE9.wav";
  const std::string program =  // Прога, as the dialog spells a path
      fs::path(dir() + "/\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD0\xB0").lexically_normal().string();
  for (const std::string& name : {latin1, program}) std::ofstream(name) << "x";
  // Opens a dialog with `open` and accepts the name it offers; whatever asks again (the dialog's
  // own "not found" box, a dialog for another name) is cancelled. Gives the name offered.
  auto acceptAsOffered = [](const std::function<void()>& open) {
    QString offered;
    int dialogs = 0;
    QFileDialog* accepting = nullptr;
    bool accepted = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal) return;
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog && dialog == accepting && !accepted) return;  // its Save or Open is to come
      if (dialog && dialog != accepting && ++dialogs == 1) {
        offered = dialog->selectedFiles().value(0);
        accepting = dialog;
        // Pressed outside this tick, so that a box it shows meets the next tick.
        QTimer::singleShot(0, dialog, [&, dialog] {
          QMetaObject::invokeMethod(dialog, "accept");
          accepted = true;
        });
        return;
      }
      modal->reject();
    });
    timer.start();
    open();
    EXPECT_EQ(dialogs, 1);
    return offered;
  };

  WavFileName = latin1;
  acceptAsOffered([] { Form3->Button9Click(); });
  EXPECT_EQ(WavFileName, latin1);
  EXPECT_EQ(Settings.WavFilename, latin1);

  const QString programText = QString::fromStdString(program);
  Form7->Edit1->setText(programText);
  EXPECT_EQ(acceptAsOffered([] { Form7->SpeedButton1Click(); }), programText);
  EXPECT_EQ(Form7->Edit1->text(), programText);
}

}  // namespace
}  // namespace viewer_test
