// The "About" page: the program's name and version in raised letters, the build stamp and two
// contact lines that open with the desktop.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "controls/Elabel.h"
#include "platform/messagebox/MessageBox.h"
#include "settings/Custom.h"
#include "settings/CustomLayoutHelpers.h"
#include "settings/SettingsHooks.h"
#include "Version.h"

namespace {

constexpr const char* kMailAddress = "vyx-users@lists.example.org";
constexpr const char* kHomePage = "https://vyx.example.org/";
constexpr const char* kMainCaptionPrefix = "TheVyx98 v.";
constexpr gui::TColor kLinkHot = 0xFF0000;  // blue

elabel::TE3DLabel* raisedLabel(QWidget* parent, const char* name, const std::string& caption) {
  auto* label = new elabel::TE3DLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  gui::TFont font = label->Font();
  font.Height = -24;
  font.Style = gui::fsBold;
  label->SetFont(font);
  label->SetGradiental(true);
  label->SetBeginColor(gui::clBlue);
  label->SetEndColor(gui::clBlack);
  label->SetCaption(caption);
  label->setMinimumHeight(36);
  return label;
}

// A link the desktop has no program for says so, as a document the capture window cannot open
// does; a click that opened nothing without a word would look like a dead link.
void openLink(const std::string& link) {
  if (OpenLink()(link)) return;
  platform::ShowMessageBox("No program to open the link was found:\n" + link, "Error",
                           platform::kMbOk | platform::kMbIconWarning);
}

void colourLink(QLabel* link, bool hot) {
  link->setStyleSheet(hot ? QStringLiteral("color: #0000FF") : QStringLiteral("color: #000000"));
}

}  // namespace

void TForm7::createAboutPage() {
  auto* page = new QVBoxLayout(TabSheet7);
  E3DLabel1 = raisedLabel(TabSheet7, "E3DLabel1", "The Vyx98 v");
  E3DLabel2 = raisedLabel(TabSheet7, "E3DLabel2", "");
  StaticText3 = layout7::Text(TabSheet7, "StaticText3",
                              "This program was written " __DATE__ " at " __TIME__);
  StaticText5 = layout7::Text(TabSheet7, "StaticText5", kMailAddress);
  StaticText7 = layout7::Text(TabSheet7, "StaticText7", kHomePage);
  for (QWidget* w : {static_cast<QWidget*>(E3DLabel1), static_cast<QWidget*>(E3DLabel2),
                     static_cast<QWidget*>(StaticText3), static_cast<QWidget*>(StaticText5),
                     static_cast<QWidget*>(StaticText7)})
    page->addWidget(w);
  page->addStretch();
  for (QLabel* link : {StaticText5, StaticText7}) {
    link->setCursor(Qt::PointingHandCursor);
    link->setMouseTracking(true);
    link->installEventFilter(this);
    colourLink(link, false);
  }
  TabSheet7->setMouseTracking(true);
  TabSheet7->installEventFilter(this);
}

// The version the program was built with (the build's one version number); without one the
// labels stay as they are.
void TForm7::showVersion() {
  const std::string version = kProgramVersion;
  if (version.empty()) return;
  E3DLabel2->SetCaption(version);
  if (DialogHooks().setMainCaption) DialogHooks().setMainCaption(kMainCaptionPrefix + version);
}

void TForm7::StaticText5Click() { openLink(std::string("mailto:") + kMailAddress); }
void TForm7::StaticText7Click() { openLink(kHomePage); }
void TForm7::StaticText5MouseMove() { colourLink(StaticText5, true); }
void TForm7::StaticText7MouseMove() { colourLink(StaticText7, true); }

void TForm7::TabSheet7MouseMove() {
  colourLink(StaticText5, false);
  colourLink(StaticText7, false);
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
  if (routeCaptionMouse(watched, event)) return true;
  const bool move = event->type() == QEvent::MouseMove;
  const bool click = event->type() == QEvent::MouseButtonRelease;
  // A move over a contact line ends there: a label passes the moves it has no use for on to its
  // page, whose own handler would turn the line black again at once.
  if (watched == StaticText5 && move) {
    StaticText5MouseMove();
    return true;
  }
  if (watched == StaticText7 && move) {
    StaticText7MouseMove();
    return true;
  }
  if (watched == TabSheet7 && move) TabSheet7MouseMove();
  if (watched == StaticText5 && click) StaticText5Click();
  if (watched == StaticText7 && click) StaticText7Click();
  return QWidget::eventFilter(watched, event);
}
