# What a Windows user gets: kelvaro.exe, a GUI program needing nothing but
# Windows' own DLLs, with its icon, version and manifest; and the installer and
# ZIP, tried under Wine.
add_test(NAME packaging_windows_program
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-windows-program ${CMAKE_OBJDUMP} ${CMAKE_RC_COMPILER}
                 $<TARGET_FILE:kelvaro> ${PROJECT_VERSION})
set_tests_properties(packaging_windows_program PROPERTIES LABELS "packaging" TIMEOUT 60)

find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
find_program(XWININFO_EXECUTABLE xwininfo)
find_program(IMPORT_EXECUTABLE import)
find_program(MAKENSIS_EXECUTABLE makensis)
if(XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE AND XWININFO_EXECUTABLE AND IMPORT_EXECUTABLE AND MAKENSIS_EXECUTABLE
   AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME packaging_windows_installer
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-windows-installer ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                     ${CMAKE_CROSSCOMPILING_EMULATOR})
    # cpack first brings the build tree up to date: never while other tests run its programs.
    set_tests_properties(packaging_windows_installer PROPERTIES LABELS "packaging" TIMEOUT 420 RUN_SERIAL TRUE)
    kelvaro_own_display(packaging_windows_installer)
else()
    message(WARNING "Wine, Xvfb, xdotool, xwininfo, ImageMagick or NSIS missing: the installer is not tried "
                    "(scripts/test-cross windows installs them)")
endif()
