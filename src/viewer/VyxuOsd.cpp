// The OSD's clearing timers: each empties its text after OSDDelay and has it repainted.
#include "core/Settings.h"
#include "gui/Timer.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/Vyxu.h"

void TForm1::Timer6Timer() {
  Label2->SetCaption("");
  RepaintOsd(true);
  Timer6.SetEnabled(false);
}

void TForm1::Timer7Timer() {
  Label3->SetCaption("");
  RepaintOsd(false);
  Timer7.SetEnabled(false);
}

// Setting the interval or Enabled to the value it has would leave the period running, as the
// class library's timer does: it is stopped first, so that the period starts now.
void RestartOsdTimer(gui::TTimer& timer) {
  timer.SetEnabled(false);
  timer.SetInterval(Settings.OSDDelay);
  timer.SetEnabled(true);
}
