# Windows: kelvaro.exe is the whole program (Qt and the C++ runtime are linked
# in), and `cmake --build <build> --target package` writes two downloads of it
# into the build directory:
#   Kelvaro-<version>-win64.exe  an installer (NSIS): kelvaro.exe into Program
#                                Files, a Start-menu entry, an uninstaller that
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
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Kelvaro")
set(CPACK_NSIS_DISPLAY_NAME "Kelvaro")
set(CPACK_NSIS_MUI_ICON "${KELVARO_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${KELVARO_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "kelvaro.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${KELVARO_WEB_ADDRESS}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A newer version replaces an installed one (asked, or silently with /S).
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# No licence page, which would show CPack's placeholder text: an NSIS comment
# in its place (left empty, CPack would fill it in).
set(CPACK_NSIS_LICENSE_PAGE "; no licence page")
# The Start-menu entry, beside the uninstaller's own. (CPACK_PACKAGE_EXECUTABLES
# would look for kelvaro.exe in a bin folder.)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Kelvaro.lnk' '$INSTDIR\\kelvaro.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\$START_MENU\\Kelvaro.lnk'")
# A 64-bit installer (Debian's NSIS has the stubs), for a 64-bit program: it
# sees the 64-bit Program Files and registry, and runs where kelvaro.exe runs.
# The uninstaller removes the maker's registry key too once nothing else of
# the maker's is in it: the installer created it for Kelvaro's own key.
# NSIS runs the uninstaller from a copy in a folder of its own under %TEMP%
# and has Windows delete the copy at the next start, but asks for the folder
# first, while the copy is still in it; asked again after it, the folder goes
# too.
set(CPACK_NSIS_DEFINES "
Target amd64-unicode
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX 'Software\\${KELVARO_VENDOR}'
  StrCmp $EXEDIR $INSTDIR +2
    RMDir /REBOOTOK '$EXEDIR'
FunctionEnd")

# Keep `package_source` from sweeping up build trees and the repository.
set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")

include(CPack)
