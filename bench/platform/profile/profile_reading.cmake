vyx_bench(profile_reading LIBS vyx_platform)
