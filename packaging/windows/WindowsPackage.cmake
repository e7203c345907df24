# The Windows edition, included by packaging/CMakeLists.txt in place of the Linux install rules:
# a GUI program (no console) with its icon and version information, installed as one folder
# holding every DLL and plugin it loads, and an NSIS installer made from that folder.

set(GRIMHOLLOW_ICO ${PROJECT_SOURCE_DIR}/assets/icon.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/grimhollow-db.rc.in grimhollow-db.rc @ONLY)
target_sources(grimhollow-db PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/grimhollow-db.rc)
set_target_properties(grimhollow-db PROPERTIES WIN32_EXECUTABLE ON)

# Qt finds its plugins in these folders beside the program.
install(TARGETS grimhollow-db RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> $<TARGET_FILE:Qt6::QGifPlugin>
        DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The compiler's runtime, which the Qt DLLs load too.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtimePath OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtimePath}" OR NOT EXISTS "${runtimePath}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    install(FILES ${runtimePath} DESTINATION .)
endforeach()

# The licences of what the folder bundles: the decorative face and Qt.
install(FILES ${fontLicenceSource} DESTINATION licenses)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/Qt DESTINATION licenses)

# Debian's MinGW runtime and the Qt build keep their symbol tables; a player needs none of them.
# Runs last, on the installed copies, for the portable folder and the installer alike.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                               \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${binaries}
                    COMMAND_ERROR_IS_FATAL ANY)
")

set(CPACK_GENERATOR NSIS)
# A 64-bit installer for a 64-bit program: it writes the native registry view and runs where
# no 32-bit support is installed. Below its pages, the program's name in place of the installer
# maker's (CPack's own setting for it trims the text, which makensis on Linux cannot).
set(CPACK_NSIS_DEFINES
    "Target amd64-unicode\nBrandingText \"${GRIMHOLLOW_TITLE} ${PROJECT_VERSION}\"")
set(CPACK_PACKAGE_FILE_NAME ${GRIMHOLLOW_WINDOWS_PACKAGE}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${GRIMHOLLOW_TITLE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${GRIMHOLLOW_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${GRIMHOLLOW_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${GRIMHOLLOW_TITLE}")
set(CPACK_NSIS_MUI_ICON ${GRIMHOLLOW_ICO})
set(CPACK_NSIS_MUI_UNIICON ${GRIMHOLLOW_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${CPACK_PACKAGE_NAME}.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES ${CPACK_PACKAGE_NAME} "${GRIMHOLLOW_TITLE}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
# The installer in the program's own words and pictures: no stock licence to agree to (the
# program has none; the face's licence is installed beside it), the assets script's pictures,
# and a finish page that offers to start the program.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/assets/installer-welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/assets/installer-welcome.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/assets/installer-header.bmp)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN ${CPACK_PACKAGE_NAME}.exe)
# The installed-programs entry as Windows reads it: its flags as numbers (CPack writes them as
# text), the size it takes and where it lies. The commands reach the installer's script as they
# stand here.
set(CPACK_VERBATIM_VARIABLES ON)
set(uninstallKey
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegDWORD SHCTX \"${uninstallKey}\" \"NoModify\" 1
  WriteRegDWORD SHCTX \"${uninstallKey}\" \"NoRepair\" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX \"${uninstallKey}\" \"EstimatedSize\" $0
  WriteRegStr SHCTX \"${uninstallKey}\" \"InstallLocation\" \"$INSTDIR\"
")
include(CPack)
