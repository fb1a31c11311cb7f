# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the project.
# Every target links kelvaro_options, so the flags reach the calculation, the Qt
# layers, the program and the tests alike; Qt itself stays uninstrumented.
option(KELVARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KELVARO_SANITIZE)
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
