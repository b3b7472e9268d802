# The patient search over a generated archive: needs the windows.
if(TARGET brevano_ui)
  target_sources(brevano_bench PRIVATE patient_search_bench.cpp)
  target_link_libraries(brevano_bench PRIVATE brevano_ui)
endif()
