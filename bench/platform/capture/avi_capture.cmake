vyx_bench(avi_capture LIBS vyx_platform vyx_sim)
add_dependencies(bench_avi_capture vyx_avi)
