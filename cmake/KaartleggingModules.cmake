# One function per kind of module, so that every library and every test program of a kind is built
# the same way. Each takes the target's name and its sources; LINKS are its public links, PRIVATE_LINKS
# the ones its users do not see, DEFINES its own compile definitions. POSITION_INDEPENDENT for the
# libraries linked into the generators' window module, a shared object.
#
#   kaartlegging_core_library(NAME SOURCES ... [LINKS ...] [PRIVATE_LINKS ...] [DEFINES ...])
#       a static library over Qt Core only
#   kaartlegging_window_library(NAME [WIDGETS|WEBENGINE] SOURCES ... [LINKS ...] ...)
#       a static library over Qt's GUI modules; WIDGETS or WEBENGINE say which its sources include
#   kaartlegging_gtest(NAME SOURCES ... [LINKS ...] [OWN_MAIN] [DISCOVER ...] [ENVIRONMENT_MODIFICATION ...])
#       a GoogleTest program, its tests found by gtest_discover_tests (DISCOVER: its further arguments),
#       each run with the environment changed as ENVIRONMENT_MODIFICATION's entries say ("DISPLAY=unset:")
#   kaartlegging_qtest(NAME SOURCES ... [LINKS ...] [TEST name] [UNITY batch] [run options])
#       a QtTest program and its run in ctest, named TEST (by default NAME), as kaartlegging_qtest_run
#       registers it; NO_TEST leaves the runs to the caller. UNITY compiles its sources as a unity
#       build, `batch` sources a unit (kaartlegging_unity_build), without a precompiled header, for a
#       program of many sources that each include the same window headers.
include_guard(GLOBAL)
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/KaartleggingBuild.cmake)

# A precompiled header takes about 10 s of CPU per target: it pays from about a dozen sources that
# include Qt Core alone, or a few that include Qt Widgets or WebEngine (kaartlegging_precompile).
set(kaartlegging_core_precompile_from 12)
set(kaartlegging_window_precompile_from 4)

set(kaartlegging_library_options POSITION_INDEPENDENT WIDGETS WEBENGINE)
set(kaartlegging_library_lists SOURCES LINKS PRIVATE_LINKS DEFINES)

function(kaartlegging_library name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "${kaartlegging_library_options}" "" "${kaartlegging_library_lists}")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${name}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    add_library(${name} STATIC ${arg_SOURCES})
    if(kind STREQUAL "core")
        target_link_libraries(${name} PUBLIC ${arg_LINKS} Qt6::Core)
        set(headers core)
        set(from ${kaartlegging_core_precompile_from})
    else()
        target_link_libraries(${name} PUBLIC ${arg_LINKS})
        if(arg_WEBENGINE)
            set(headers webengine)
        elseif(arg_WIDGETS)
            set(headers widgets)
        endif()
        set(from ${kaartlegging_window_precompile_from})
    endif()
    if(arg_PRIVATE_LINKS)
        target_link_libraries(${name} PRIVATE ${arg_PRIVATE_LINKS})
    endif()
    if(arg_DEFINES)
        target_compile_definitions(${name} PRIVATE ${arg_DEFINES})
    endif()
    if(arg_POSITION_INDEPENDENT)
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    list(FILTER arg_SOURCES INCLUDE REGEX "\\.cpp$")
    list(LENGTH arg_SOURCES compiled)
    if(headers AND compiled GREATER_EQUAL from)
        kaartlegging_precompile(${name} ${headers})
    endif()
endfunction()

function(kaartlegging_core_library name)
    kaartlegging_library(${name} core ${ARGN})
endfunction()

function(kaartlegging_window_library name)
    kaartlegging_library(${name} window ${ARGN})
endfunction()

# A test program; HEADERS names the precompiled headers its sources include, taken when it has
# many sources, or "unity": its sources are compiled as one unit per batch of eight
# (kaartlegging_unity_build).
function(kaartlegging_test_program name headers)
    add_executable(${name} ${ARGN})
    set(sources ${ARGN})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources compiled)
    if(headers STREQUAL "unity")
        kaartlegging_test_target(${name} none)
        kaartlegging_unity_build(${name} 8)
    elseif(headers MATCHES "^qtest" AND compiled GREATER_EQUAL kaartlegging_window_precompile_from)
        kaartlegging_test_target(${name} ${headers})
    else()
        kaartlegging_test_target(${name} none)
    endif()
endfunction()

# Compiles the target's sources as one unit per batch of `batch` sources: each source's own code is
# short beside the headers it includes, which a unit then reads once. Its sources keep their
# file-local names apart.
function(kaartlegging_unity_build name batch)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # A source of a unity build is included into another, which GCC then takes for a header: its
    # file-local fixtures under GoogleTest's test classes would be warned about in every test.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

function(kaartlegging_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "" "SOURCES;LINKS;DISCOVER;ENVIRONMENT_MODIFICATION")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${name}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    kaartlegging_test_program(${name} unity ${arg_SOURCES})
    if(arg_OWN_MAIN)
        target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gtest_main)
    endif()
    gtest_discover_tests(${name} ${arg_DISCOVER})
    if(arg_ENVIRONMENT_MODIFICATION)
        # gtest_discover_tests' PROPERTIES would split a list into properties of their own, so the list
        # is set on the found tests (${name}_TESTS) by a file ctest reads after the one that found them.
        set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
        file(WRITE ${file} "if(DEFINED ${name}_TESTS)\n"
                           "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION\n"
                           "                         [==[${arg_ENVIRONMENT_MODIFICATION}]==])\n"
                           "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
    endif()
endfunction()

set(kaartlegging_run_options SESSION_BUS NO_DISPLAY WEBENGINE OWN_FOLDERS)
set(kaartlegging_run_values SCREEN PLATFORM TIMEOUT COST)
set(kaartlegging_run_lists ARGS ENVIRONMENT)

function(kaartlegging_qtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_TEST" "TEST;UNITY" "SOURCES;LINKS")
    if(arg_UNITY)
        # No precompiled header: a unit reads the window headers once anyway, and building one costs
        # more than it saves on a few units.
        kaartlegging_test_program(${name} none ${arg_SOURCES})
        kaartlegging_unity_build(${name} ${arg_UNITY})
    elseif(WEBENGINE IN_LIST arg_UNPARSED_ARGUMENTS)
        kaartlegging_test_program(${name} qtest-webengine ${arg_SOURCES})
    else()
        kaartlegging_test_program(${name} qtest ${arg_SOURCES})
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LINKS} Qt6::Test)
    if(NOT arg_NO_TEST)
        if(NOT arg_TEST)
            set(arg_TEST ${name})
        endif()
        kaartlegging_qtest_run(${arg_TEST} ${name} ${arg_UNPARSED_ARGUMENTS})
    endif()
endfunction()

# kaartlegging_qtest_run(TEST PROGRAM [ARGS ...] [options])
#   SCREEN WxHxD  on an X server of its own (tests/shared/on-own-display.sh), with Qt on xcb unless
#                 PLATFORM says otherwise, so that tests run side by side
#   PLATFORM p    Qt's platform plugin (offscreen: the generator windows, drawn without any screen)
#   NO_DISPLAY    no display at all: what it runs must not need one
#   SESSION_BUS   on a private D-Bus session bus (dbus-run-session)
#   WEBENGINE     Qt WebEngine runs in the test's process (see below)
#   OWN_FOLDERS   the user's data and settings folders are the test's own in the build, so that no
#                 test touches the home folder and tests that run side by side share nothing
#   TIMEOUT, COST, ENVIRONMENT as ctest's properties
function(kaartlegging_qtest_run test program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "${kaartlegging_run_options}" "${kaartlegging_run_values}"
                          "${kaartlegging_run_lists}")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${test}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(command $<TARGET_FILE:${program}> ${arg_ARGS})
    set(environment ${arg_ENVIRONMENT})
    if(arg_SCREEN)
        set(command bash ${PROJECT_SOURCE_DIR}/tests/shared/on-own-display.sh ${arg_SCREEN} ${command})
        if(NOT arg_PLATFORM)
            set(arg_PLATFORM xcb)
        endif()
    endif()
    if(arg_SESSION_BUS)
        find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
        set(command ${DBUS_RUN_SESSION} -- ${command})
    endif()
    if(arg_PLATFORM)
        list(APPEND environment QT_QPA_PLATFORM=${arg_PLATFORM})
    endif()
    if(arg_OWN_FOLDERS)
        list(APPEND environment "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/home/${test}/data"
                                "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/home/${test}/config")
    endif()
    add_test(NAME ${test} COMMAND ${command})
    if(environment)
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(arg_NO_DISPLAY)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            "DISPLAY=unset:" "WAYLAND_DISPLAY=unset:" "QT_QPA_PLATFORM=unset:")
    endif()
    # Qt WebEngine's own code deletes an object of its adapter through a pointer of another size,
    # which ASan reports as new-delete-type-mismatch. ASan's suppressions cannot name that kind of
    # report (they cover interceptors, ODR violations and, in newer compilers, alloc-dealloc
    # mismatches only), so its check is off for the display's tests alone.
    if(arg_WEBENGINE AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
    endif()
    if(arg_TIMEOUT)
        set_tests_properties(${test} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_COST)
        set_tests_properties(${test} PROPERTIES COST ${arg_COST})
    endif()
endfunction()
