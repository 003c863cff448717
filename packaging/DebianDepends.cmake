# Run by CPack once the package's files are in its staging folder, before the DEB generator packs them
# (CPACK_PRE_BUILD_SCRIPTS). Computes the Depends line with dpkg-shlibdeps from the package's dynamically
# linked ELF files, as the generator's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS does, but without running
# `file` on each of the package's hundreds of files: an ELF file is told by its first four bytes, and
# only those few go through `file`, for the same choice the generator makes. The generator's own
# computation is then turned off; without this script it would still run, slower, to the same line.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    return()
endif()

set(staging "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${staging}" "${staging}/*")
find_program(FILE_EXECUTABLE file REQUIRED)
find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps REQUIRED)

set(binaries)
foreach(name IN LISTS files)
    # `file` describes a link as a link: it is not one of the binaries.
    if(IS_SYMLINK "${staging}/${name}")
        continue()
    endif()
    file(READ "${staging}/${name}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${FILE_EXECUTABLE} "./${name}"
        WORKING_DIRECTORY "${staging}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE description)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "DebianDepends: file ./${name} failed with exit code ${result}")
    endif()
    if(description MATCHES "ELF.*dynamically linked")
        list(APPEND binaries "./${name}")
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "DebianDepends: the package holds no dynamically linked program")
endif()

# dpkg-shlibdeps wants a debian/control beside it, and DEBIAN marks the package's root when it
# resolves $ORIGIN.
file(MAKE_DIRECTORY "${staging}/debian" "${staging}/DEBIAN")
file(WRITE "${staging}/debian/control" "")
execute_process(COMMAND ${SHLIBDEPS_EXECUTABLE} --ignore-missing-info -O ${binaries}
    WORKING_DIRECTORY "${staging}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${staging}/debian" "${staging}/DEBIAN")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "DebianDepends: dpkg-shlibdeps failed on ${binaries}:\n${errors}")
endif()
string(REGEX REPLACE "^.*Depends=" "" depends "${output}")
if(depends STREQUAL "")
    message(FATAL_ERROR "DebianDepends: dpkg-shlibdeps found no dependencies in ${binaries}")
endif()
message(STATUS "DebianDepends: ${binaries}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
