# The stored sound format needs only the standard library: its units are compiled in directly.
target_sources(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src/recording/AviSoundFormat.cpp
  ${CMAKE_SOURCE_DIR}/src/recording/WaveFormat.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/capture/AviWriter.cpp)
target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(FUZZ_LIBS "")
