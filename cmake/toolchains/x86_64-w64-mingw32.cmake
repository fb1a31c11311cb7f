# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# Programs are linked statically, so they need no MinGW DLLs; tests run under
# Wine (Debian wine64). The static Qt of scripts/qt-windows is built with this
# file, and Kelvaro with it through Qt's own toolchain file, which adds Qt:
#   export KELVARO_QT_WINDOWS=$(bash scripts/qt-windows | tail -n1)
#   cmake --preset windows    (CMakePresets.json; build-windows/)
# (scripts/test-cross windows does that and more). Only the calculation, without
# Qt: --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake -DKELVARO_GUI=OFF
# A change here other than to comments builds Qt anew.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers only from the MinGW tree, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
