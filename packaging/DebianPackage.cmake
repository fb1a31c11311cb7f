# The Debian package: `cmake --build <build> --target package` writes
# kelvaro_<version>_<arch>.deb into the build directory.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kelvaro")
set(CPACK_PACKAGE_VENDOR "${KELVARO_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${KELVARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Body Mass Index and basal metabolic rate calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Enter sex, age, weight and height, in English or metric units, and Kelvaro\n\
shows the Body Mass Index and the basal metabolic rate (Harris-Benedict\n\
equation) in a speech balloon that points at your spot on a BMI chart.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELVARO_WEB_ADDRESS}")
# dpkg-shlibdeps finds the libraries the binary links to (Qt, libstdc++, libc).
# Debian's libqt6gui6 ships the xcb platform plugin, and PNG decoding is built
# into it, so the window needs no plugin package besides; the Tahoma the window
# is laid out for comes from Wine's fonts, which the linker cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build packages for the machine the compiler builds for, under
# Debian's name for it, with the dependencies found among that machine's
# multiarch libraries.
if(CMAKE_CROSSCOMPILING)
    find_program(DPKG_ARCHITECTURE_EXECUTABLE dpkg-architecture REQUIRED)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
                    OUTPUT_VARIABLE kelvaro_target OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${DPKG_ARCHITECTURE_EXECUTABLE} -t ${kelvaro_target} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${DPKG_ARCHITECTURE_EXECUTABLE} -t ${kelvaro_target} -qDEB_HOST_MULTIARCH
                    OUTPUT_VARIABLE kelvaro_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /lib/${kelvaro_multiarch} /usr/lib/${kelvaro_multiarch})
    set_property(GLOBAL PROPERTY KELVARO_DEB_ARCHITECTURE ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
# In a Wayland session (GNOME's default, KDE's on Debian 13) Qt looks for its Wayland
# plugin first: without it every start warns and the window goes through
# XWayland, which a screen at 200 % shows enlarged from 1x, blurred. Not needed
# under X11, it costs 8 MB to download (30 MB installed) on a Debian 12 with only
# Kelvaro's dependencies, 11 MB (41 MB) on Debian 13, whose libqt6gui6 itself
# recommends it; so it is recommended, which apt installs unless told not to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Keep `package_source` from sweeping up build trees and the repository.
set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
