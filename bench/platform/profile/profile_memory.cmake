vyx_bench(profile_memory LIBS vyx_platform)
