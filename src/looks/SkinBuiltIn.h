// The panel's built-in look, kept before the first skin dresses it, so that choosing "none" in
// the settings dialog gives it back at once: every property a skin sets (places, pictures,
// glyphs, slider bitmaps, colours, fonts, the title gradient and the caption colour values).
#pragma once

// Keeps the look of the main panel unless it was kept already; LoadSkin calls it first. The kept
// look lives as long as the panel.
void KeepBuiltInLook();

// Gives the main panel the look kept for it, sized as the built-in look is (to its title bar
// while rolled up); nothing when the panel was never skinned.
void RestoreBuiltInLook();
