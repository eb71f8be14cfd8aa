add_executable(bench_loadtest bench_loadtest.cpp)
target_link_libraries(bench_loadtest PRIVATE quorrel_runner benchmark::benchmark)
add_executable(bench_memory bench_memory.cpp)
target_link_libraries(bench_memory PRIVATE quorrel_runner benchmark::benchmark)
