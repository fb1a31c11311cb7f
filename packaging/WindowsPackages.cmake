# Windows: kelvaro.exe is the whole program (Qt and the C++ runtime are linked
# in), and `cmake --build <build> --target package` writes two downloads of it
# into the build directory:
#   Kelvaro-<version>-win64.exe  an installer (NSIS): kelvaro.exe just for the
#                                user (their profile) or for everyone (Program
#                                Files), a Start-menu entry, an uninstaller that
#                                Windows' list of programs offers
#   Kelvaro-<version>-win64.zip  kelvaro.exe alone, for those who want no installer
install(TARGETS kelvaro RUNTIME DESTINATION .)

set(CPACK_GENERATOR "NSIS;ZIP")
# The values below reach cpack as written here, backslashes of Windows paths included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "Kelvaro")
set(CPACK_PACKAGE_VENDOR "${KELVARO_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Body Mass Index and basal metabolic rate calculator")
set(CPACK_PACKAGE_FILE_NAME "Kelvaro-${PROJECT_VERSION}-win64")
# kelvaro.exe is stripped as it is linked (app/CMakeLists.txt).
set(CPACK_STRIP_FILES OFF)
# The ZIP holds kelvaro.exe itself, not a folder around it.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/WindowsPackageOptions.cmake)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kelvaro")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Kelvaro")
set(CPACK_NSIS_PACKAGE_NAME "Kelvaro")
set(CPACK_NSIS_DISPLAY_NAME "Kelvaro")
set(CPACK_NSIS_MUI_ICON "${KELVARO_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${KELVARO_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "kelvaro.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${KELVARO_WEB_ADDRESS}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer's script is Kelvaro's own (windows/NSIS.template.in), with the
# values above: a choice of installing for one user or for everyone, which
# CPack's own script does not offer.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)

# Keep `package_source` from sweeping up build trees and the repository.
set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")

include(CPack)
