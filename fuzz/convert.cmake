# libFuzzer targets for the converter's readers and writers: any input, read, written back and read again,
# must give the same questions. Included from fuzz/CMakeLists.txt; seeds in corpus/<format>/.
foreach(format gift aiken csv moodlexml)
    add_executable(fuzz_${format} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${format}.cpp ${CMAKE_CURRENT_LIST_DIR}/fuzzround.h)
    target_link_libraries(fuzz_${format} PRIVATE quorrel_convert_core)
    target_compile_options(fuzz_${format} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${format} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
