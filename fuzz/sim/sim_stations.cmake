set(FUZZ_LIBS vyx_sim)
