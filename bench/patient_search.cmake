# The benchmarks that open windows over generated archives (searches, lists, exports, printing,
# the program's start) need the windows.
if(TARGET brevano_ui)
  target_sources(brevano_bench PRIVATE answering_host.cpp bench_application.cpp export_bench.cpp
    list_print_bench.cpp patient_search_bench.cpp certificate_folder.cpp renewal_bench.cpp
    certificate_lists_bench.cpp start_bench.cpp)
  target_link_libraries(brevano_bench PRIVATE brevano_ui)
endif()

# The backup benchmarks open the backup window.
if(TARGET brevano_ui AND TARGET brevano_backup)
  target_sources(brevano_bench PRIVATE backup_bench.cpp)
  target_link_libraries(brevano_bench PRIVATE brevano_backup)
endif()
