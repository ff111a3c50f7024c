// vyx: a TV set, FM radio and recorder for Bt848-family capture cards.
#include "looks/LooksLink.h"
#include "viewer/Startup.h"

int main(int argc, char** argv) {
  // The skin and language appliers sit above the windows the start-up makes: connected first.
  ConnectLooks();
  return viewer::VyxMain(argc, argv);
}
