set(FUZZ_LIBS vyx_core vyx_gui)
