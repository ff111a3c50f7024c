#include "gui/QtMessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <map>

#include "gui/Cp1251.h"
#include "gui/ModalDialog.h"

namespace gui {

MessageBoxStyle MessageBoxStyleFor(unsigned flags) {
  MessageBoxStyle style;
  switch (flags & 0xF0) {
    case platform::kMbIconStop: style.icon = QMessageBox::Critical; break;
    case platform::kMbIconQuestion: style.icon = QMessageBox::Question; break;
    case platform::kMbIconWarning: style.icon = QMessageBox::Warning; break;
    case platform::kMbIconInformation: style.icon = QMessageBox::Information; break;
    default: style.icon = QMessageBox::NoIcon; break;
  }
  switch (flags & 0x0F) {
    case platform::kMbOkCancel:
      style.buttons = QMessageBox::Ok | QMessageBox::Cancel;
      style.defaultButton = QMessageBox::Ok;
      style.escapeButton = QMessageBox::Cancel;
      break;
    case platform::kMbYesNo:
      style.buttons = QMessageBox::Yes | QMessageBox::No;
      style.defaultButton = QMessageBox::Yes;
      style.escapeButton = QMessageBox::No;
      break;
    case platform::kMbYesNoCancel:
      style.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      style.defaultButton = QMessageBox::Yes;
      style.escapeButton = QMessageBox::Cancel;
      break;
    default:
      break;
  }
  style.stayOnTop = flags & platform::kMbSystemModal;
  return style;
}

namespace {

// Room beside the caption for the title bar's icon and buttons (and the gaps between them), in
// heights of the caption's font.
constexpr int kCaptionButtonRooms = 6;

struct ButtonOfResult {
  QMessageBox::StandardButton button;
  int result;
};

constexpr ButtonOfResult kButtons[] = {
    {QMessageBox::Ok, platform::kIdOk},         {QMessageBox::Cancel, platform::kIdCancel},
    {QMessageBox::Abort, platform::kIdAbort},   {QMessageBox::Retry, platform::kIdRetry},
    {QMessageBox::Ignore, platform::kIdIgnore}, {QMessageBox::Yes, platform::kIdYes},
    {QMessageBox::No, platform::kIdNo},         {QMessageBox::NoToAll, platform::kIdNoToAll},
    {QMessageBox::YesToAll, platform::kIdYesToAll}, {QMessageBox::Help, platform::kIdHelp},
};

// The window manager draws the caption in a bold face between the box's icon and its title-bar
// buttons; a box sized for its text alone cuts a caption longer than that text ("File not
// found" over a short file name). A spacer across the box's grid keeps it wide enough for the
// whole caption, within the screen.
void widenForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int buttonsRoom = kCaptionButtonRooms * metrics.height();
  int width = metrics.horizontalAdvance(box.windowTitle()) + buttonsRoom;
  if (const QScreen* screen = box.screen())
    width = std::min(width, screen->availableGeometry().width() - buttonsRoom);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Exactly the buttons the request names, in its order. Owned and shown as ShowQtMessageBox's box.
int showNamedButtons(const platform::MessageBoxRequest& request) {
  const MessageBoxStyle style = MessageBoxStyleFor(request.flags);
  QPointer<QMessageBox> box = new QMessageBox(style.icon, FromCp1251(request.caption),
                                              FromCp1251(request.text), QMessageBox::NoButton,
                                              DialogOwner());
  const int defaultResult = platform::DefaultMessageBoxButton(request.buttons);
  const int escapeResult = platform::EscapeMessageBoxButton(request.buttons);
  std::map<const QAbstractButton*, int> results;
  for (int result : request.buttons) {
    const QMessageBox::StandardButton standard = StandardButtonFor(result);
    QPushButton* button = standard != QMessageBox::NoButton
                              ? box->addButton(standard)
                              : box->addButton(QStringLiteral("&All"), QMessageBox::YesRole);
    results[button] = result;
    if (result == defaultResult) box->setDefaultButton(button);
    if (result == escapeResult) box->setEscapeButton(button);
  }
  if (style.stayOnTop) box->setWindowFlag(Qt::WindowStaysOnTopHint);
  widenForCaption(*box);
  ExecModal(*box);
  if (!box) return escapeResult;
  const auto clicked = results.find(box->clickedButton());
  delete box;
  return clicked == results.end() ? escapeResult : clicked->second;
}

}  // namespace

int MessageBoxResultFor(QMessageBox::StandardButton button) {
  for (const ButtonOfResult& b : kButtons)
    if (b.button == button) return b.result;
  return platform::kIdOk;
}

QMessageBox::StandardButton StandardButtonFor(int result) {
  for (const ButtonOfResult& b : kButtons)
    if (b.result == result) return b.button;
  return QMessageBox::NoButton;
}

// The box belongs to the window it is about (DialogOwner) and stands above the program's
// windows (ExecModal). Its text and caption are byte texts, read as FromCp1251 reads them: the
// fixed parts of the program's boxes are English, so a text that joins one with a file name
// (UTF-8, as the disk names it) or a system message reads whole. It lives on the heap: should its owner be destroyed while it is open, the
// owner deletes it, and the answer is then the escape button's.
int ShowQtMessageBox(const platform::MessageBoxRequest& request) {
  if (!request.buttons.empty()) return showNamedButtons(request);
  MessageBoxStyle style = MessageBoxStyleFor(request.flags);
  QPointer<QMessageBox> box = new QMessageBox(style.icon, FromCp1251(request.caption),
                                              FromCp1251(request.text), style.buttons,
                                              DialogOwner());
  box->setDefaultButton(style.defaultButton);
  box->setEscapeButton(style.escapeButton);
  if (style.stayOnTop) box->setWindowFlag(Qt::WindowStaysOnTopHint);
  widenForCaption(*box);
  ExecModal(*box);
  if (!box) return MessageBoxResultFor(style.escapeButton);
  auto* clicked = box->clickedButton();
  QMessageBox::StandardButton button =
      clicked ? box->standardButton(clicked) : style.escapeButton;
  delete box;
  return MessageBoxResultFor(button == QMessageBox::NoButton ? style.escapeButton : button);
}

void InstallQtMessageBox() { platform::SetMessageBoxHandler(ShowQtMessageBox); }

}  // namespace gui
