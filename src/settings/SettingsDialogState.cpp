// The one instance of the settings dialog's state, and the global names bound to it.
#include "settings/SettingsDialogState.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include <memory>

#include "gui/Cp1251.h"
#include "gui/ModalDialog.h"
#include "platform/environment/Environment.h"
#include "platform/shell/FileDialogColumns.h"
#include "platform/shell/FileDialogFilters.h"

namespace {

SettingsDialogState state;

std::optional<std::string> desktopChooser(const OpenFileRequest& request) {
  QFileDialog dialog(request.owner, QString(), gui::FromFileName(request.fileName),
                     platform::FileDialogNameFilters(QString::fromStdString(request.filter))
                         .join(";;"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  platform::FitFileDialogColumns(dialog);
  if (gui::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return gui::ToFileName(dialog.selectedFiles().front(), request.fileName);
}

bool desktopOpener(const std::string& link) {
  if (platform::MachineSimulated()) {
    state.OpenedLinks.push_back(link);
    return true;
  }
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(link)));
}

}  // namespace

TForm7*& Form7 = state.Form7;

SettingsDialogHooks& DialogHooks() { return state.Hooks; }

LooksHooks& Looks() { return state.LookHooks; }

OpenFileChooser& FileChooser() {
  if (!state.Chooser) state.Chooser = desktopChooser;
  return state.Chooser;
}

LinkOpener& OpenLink() {
  if (!state.Opener) state.Opener = desktopOpener;
  return state.Opener;
}

const std::vector<std::string>& SimOpenedLinks() { return state.OpenedLinks; }

void ResetSettingsDialogState() {
  delete state.Form7;
  std::destroy_at(&state);
  std::construct_at(&state);
}
