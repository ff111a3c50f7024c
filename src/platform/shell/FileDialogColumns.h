// The details view of Qt's own file dialog, fitted to the system's date format.
#pragma once

class QFileDialog;

namespace platform {

// Qt makes the dialog's "Date Modified" column for a short American date ("10/29/81 02:02PM"),
// or restores the widths an earlier dialog stored, and lets the columns run past the view: a
// date in the system's format ("12 Dec 2026 17:03:51") showed cut in its middle or at the view's
// edge. Once the dialog is shown (call this before), the column is as wide as such a date and
// the dialog grows until the columns fit its view, within its screen; what the screen has no
// room for is taken from the name column.
void FitFileDialogColumns(QFileDialog& dialog);

}  // namespace platform
