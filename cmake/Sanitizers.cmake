# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the project,
# and with KELVARO_FUZZ libFuzzer's coverage hooks as well.
# Every target links kelvaro_options, so the flags reach the calculation, the Qt
# layers, the program and the tests alike; Qt itself stays uninstrumented.
option(KELVARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KELVARO_FUZZ "Build the libFuzzer targets in fuzz/ (clang only), with the sanitizers" OFF)
if(KELVARO_SANITIZE OR KELVARO_FUZZ)
    set(kelvaro_sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_compile_options(kelvaro_options INTERFACE ${kelvaro_sanitize_flags})
    target_link_options(kelvaro_options INTERFACE ${kelvaro_sanitize_flags})
    # Also link every executable and shared library with the runtimes, so one
    # that reaches an instrumented library only through another still links.
    add_link_options(-fsanitize=address,undefined)
    # Bounds checks inside the standard containers, where ASan cannot see.
    target_compile_definitions(kelvaro_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

if(KELVARO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang for libFuzzer: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage hooks in everything; only the fuzz targets link libFuzzer's main.
    target_compile_options(kelvaro_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
