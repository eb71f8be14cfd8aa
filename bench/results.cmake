add_executable(bench_results bench_results.cpp)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(bench_results PRIVATE quorrel_results_window Qt6::Concurrent benchmark::benchmark)
