set(FUZZ_LIBS vyx_looks vyx_sim)
add_dependencies(fuzz_${name} hwiodrv_sim)
