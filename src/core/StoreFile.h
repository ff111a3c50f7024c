// What each store does before it reads its file at start-up.
#pragma once

#include <string>

// Removes what interrupted saves of `file` left beside it. When another process holds the lock
// of the program folder for good (a copy of the program stopped in the middle of a save), the
// start goes on, and a box says why nothing can be saved there: once, however many files the
// start reads from that folder (the profile functions say it on standard error too).
void PrepareStoreFile(const std::string& file);
