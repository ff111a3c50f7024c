vyx_bench(snapshot LIBS vyx_viewer vyx_sim)
