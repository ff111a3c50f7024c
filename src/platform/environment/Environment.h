// Where the program lives and which backends it runs on.
#pragma once

#include <string>
#include <system_error>

namespace platform {

// How much of the computer is simulated, from VYX_SIM:
// - unset or "0": nothing; every layer uses this computer's real backend.
// - "card": the card only. The Bt848 card (hardware I/O library, tuner, decoder, GPIO, remote
//   receiver), its picture source and the card's sound path (mixer lines, wave input devices,
//   wave input, the capture's sound feed) and its TV-standard path are simulated, since no real
//   sound card can hear a simulated tuner. The clock, display, desktop, tray, registry, hot
//   keys, clipboard, processes, locks, monitor power and shut-down are this computer's.
// - any other value ("1"): the whole machine, time included; every test runs with it.
enum class SimulationLevel { kNone, kCard, kMachine };
SimulationLevel CurrentSimulationLevel();

// The card and its sound path are simulated (VYX_SIM=card or the whole machine).
bool CardSimulated();
// The whole machine is simulated: every platform layer uses its simulated backend.
bool MachineSimulated();

// The folder of the running executable, with a trailing '/'. Libraries the program loads by
// name at run time (the hardware I/O library) are looked up here.
std::string ExecutableFolder();

// The program folder, with a trailing '/': where settings.ini, channels.ini, schedule.ini,
// remote.ini, SKINS, Languages and Images live. VYX_HOME names it; else the executable's folder.
std::string ProgramFolder();

// Readies the program folder at start: a folder VYX_HOME names that does not exist yet is made
// (with the folders above it), as a fresh program folder, so that what the program stores at its
// end has a place; and a relative VYX_HOME becomes absolute, since the program later makes the
// program folder its working folder, from where the relative name would point elsewhere. The
// reason when the folder cannot be made or is no folder, else no error.
std::error_code PrepareProgramFolder();

}  // namespace platform
