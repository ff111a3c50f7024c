set(FUZZ_LIBS vyx_looks vyxsim)
add_dependencies(fuzz_${name} hwiodrv-sim)
