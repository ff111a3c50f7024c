// The details view of Qt's own file dialog, fitted to the system's date format.
#pragma once

class QFileDialog;

namespace platform {

// Qt gives the dialog's "Date Modified" column what the name, size and type columns leave of a
// width made for a short American date ("10/29/81 02:02PM"); a date in the system's format ("12
// Dec 2026 17:03:51") showed cut in its middle. Once the dialog is shown (call this before),
// the dialog grows by what the column lacks for such a date, within its screen; what the screen
// has no room for is taken from the name column.
void FitFileDialogColumns(QFileDialog& dialog);

}  // namespace platform
