# Cross build for 64-bit ARM Linux with Debian's cross compiler and multiarch
# libraries (dpkg --add-architecture arm64; qt6-base-dev:arm64 and friends).
# Qt's build tools (moc, uic, rcc) come from the machine's own Qt. Tests run
# under qemu's user-mode emulation (Debian qemu-user) with the arm64 libraries
# installed through multiarch.
#   cmake --preset arm64      (CMakePresets.json; build-arm64/)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch: arm64 libraries and CMake packages live under /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH
    "The host Qt's CMake packages")

# The programs load the multiarch C library, so they must load its dynamic
# loader too: /usr/aarch64-linux-gnu holds the cross compiler's own copy, often
# of another build, and mixing the two makes the first new thread or fork hang.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# pkg-config (libwayland's client and server) reads the arm64 packages' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
