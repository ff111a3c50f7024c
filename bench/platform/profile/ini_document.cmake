vyx_bench(ini_document LIBS vyx_platform)
target_include_directories(bench_ini_document PRIVATE ${CMAKE_SOURCE_DIR}/src)
