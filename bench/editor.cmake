add_executable(bench_editor bench_editor.cpp)
target_link_libraries(bench_editor PRIVATE quorrel_editor benchmark::benchmark)
