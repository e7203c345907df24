# Release builds for Linux carry Debian's hardening as dpkg-buildflags states it: stack
# protector, fortified calls, full RELRO with BIND_NOW, PIE. Its flags go first, so Release's
# own -O3 after them still decides the optimisation.
if(CMAKE_BUILD_TYPE STREQUAL Release AND CMAKE_SYSTEM_NAME STREQUAL Linux
   AND NOT CMAKE_CROSSCOMPILING)
    find_program(GRIMHOLLOW_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        # Run from the source folder, so that its file-prefix map names this tree.
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${GRIMHOLLOW_DPKG_BUILDFLAGS} --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE debian${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(PREPEND CMAKE_CXX_FLAGS "${debianCPPFLAGS} ${debianCXXFLAGS} ")
    string(PREPEND CMAKE_EXE_LINKER_FLAGS "${debianLDFLAGS} ")
endif()
