// The program's buttons on the desktop's taskbar: one for the whole program, or one per window.
#pragma once

namespace apputils {

// AppOnly: only the main form keeps a taskbar button (the other forms become tool windows,
// which taskbars leave out) and the main form comes to the front; otherwise every form has a
// button of its own. Visible forms stay visible. Without a main form (SetMainForm) every form
// counts as one of the others.
void AppTaskbarIcons(bool AppOnly);

}  // namespace apputils
