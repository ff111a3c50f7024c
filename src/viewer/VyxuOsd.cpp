// The OSD's texts: one at a time, each emptied by its clearing timer after OSDDelay and
// repainted.
#include "core/Settings.h"
#include "gui/CustomLabel.h"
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

// The two texts stand at the same place of the TV window; drawn over each other they read as
// neither, so the text shown now ends the other as its own timer would.
void TForm1::ShowOsdText(bool channelText) {
  if (channelText) {
    if (Timer7.Enabled() || !Label3->Caption().empty()) Timer7Timer();
  } else if (Timer6.Enabled() || !Label2->Caption().empty()) {
    Timer6Timer();
  }
  RepaintOsd(channelText);
  RestartOsdTimer(channelText ? Timer6 : Timer7);
}

// Setting the interval or Enabled to the value it has would leave the period running, as the
// class library's timer does: it is stopped first, so that the period starts now.
void RestartOsdTimer(gui::TTimer& timer) {
  timer.SetEnabled(false);
  timer.SetInterval(Settings.OSDDelay);
  timer.SetEnabled(true);
}
