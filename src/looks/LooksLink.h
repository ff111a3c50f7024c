// The skin and language appliers' way into the windows below them: the hooks through which the
// settings dialog and the start-up ask for a skin or a language (settings/SettingsHooks.h).
#pragma once

// Fills in the hooks; the program does so before it makes its windows, and so does a test that
// reset the settings dialog's state.
void ConnectLooks();
