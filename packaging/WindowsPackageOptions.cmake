# Read by cpack once for each generator of WindowsPackages.cmake.
if(CPACK_GENERATOR STREQUAL "ZIP")
    # The ZIP holds kelvaro.exe itself, not a folder around it.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
# strip writes the time it runs into a Windows program's header, unless told
# a time: the installer's kelvaro.exe and the ZIP's are the same file.
set(ENV{SOURCE_DATE_EPOCH} 0)
