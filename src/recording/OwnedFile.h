// A file that one copy of the program works in (a recording's temporary file, a copy on its way
// to the WAV file's name) and that others must leave alone: it is held by a lock on its open
// file (WavFileIo::lock), which the system lets go of whenever the holder ends, even killed. A
// file nobody holds is one that a copy left when it ended.
#pragma once

#include <sys/types.h>

#include <string>

class WavFileIo;

// Opens `path` with `flags` (O_CREAT makes it when missing; never O_TRUNC: the file is emptied,
// if at all, once it is held) and holds it. -1 with EWOULDBLOCK when another copy holds it, or
// with the open's errno. Where the file system has no locks the file is opened as it is.
int OpenOwnedFile(WavFileIo& io, const std::string& path, int flags, mode_t mode);
