# Shared compile options for every target of the project.
add_library(kelvaro_options INTERFACE)
target_compile_options(kelvaro_options INTERFACE -Wall -Wextra -Wpedantic
    # Results must not depend on the optimiser: no contraction into fused operations.
    -ffp-contract=off)
if(KELVARO_WERROR)
    target_compile_options(kelvaro_options INTERFACE -Werror)
endif()
