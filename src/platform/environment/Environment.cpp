#include "platform/environment/Environment.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

SimulationLevel CurrentSimulationLevel() {
  const char* v = std::getenv("VYX_SIM");
  if (!v || !*v || std::string(v) == "0") return SimulationLevel::kNone;
  return std::string(v) == "card" ? SimulationLevel::kCard : SimulationLevel::kMachine;
}

bool CardSimulated() { return CurrentSimulationLevel() != SimulationLevel::kNone; }

bool MachineSimulated() { return CurrentSimulationLevel() == SimulationLevel::kMachine; }

std::string ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return withSlash(exe.parent_path().string());
}

std::string ProgramFolder() {
  const char* home = std::getenv("VYX_HOME");
  if (home && *home) return withSlash(home);
  return ExecutableFolder();
}

std::error_code PrepareProgramFolder() {
  const char* home = std::getenv("VYX_HOME");
  if (!home || !*home) return {};
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(home, error);
  if (error) return error;
  // A file of that name, or on the way, is an error here too (not a directory).
  std::filesystem::create_directories(folder, error);
  if (error) return error;
  setenv("VYX_HOME", folder.c_str(), 1);
  return {};
}

}  // namespace platform
