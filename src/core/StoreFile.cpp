#include "core/StoreFile.h"

#include "platform/messagebox/MessageBox.h"
#include "platform/profile/Profile.h"

void PrepareStoreFile(const std::string& file) {
  if (platform::RemoveStaleProfileTemporaries(file) != platform::ProfileFolderState::kFoundLocked)
    return;
  const std::string folder = file.substr(0, file.find_last_of('/') + 1);
  platform::ShowMessageBox(
      "Another process holds the lock of the program folder " + folder +
          " (for example, a copy of the program stopped in the middle of a save).\n"
          "The settings, the channel list and the scheduler cannot be saved until it lets go.",
      "Warning", platform::kMbOk | platform::kMbIconWarning);
}
