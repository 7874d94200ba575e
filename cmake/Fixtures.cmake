# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# ctest fixtures whose setup may skip. ctest runs the tests that require a
# fixture even when its setup skipped; through harness/fixture.sh the setup
# leaves its reason in a stamp file and each test that requires the fixture
# skips at once with that reason, instead of failing on what was never made.
# A setup that cannot run prints "SKIP: reason" and exits 77.
# Commands are run by the script, so name a target's program as
# $<TARGET_FILE:target>.
set(TESSELO_FIXTURE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../harness/fixture.sh)

# tesselo_fixture_stamp(var fixture): the file where the setup of fixture
# leaves the reason it skipped; it exists only then. For a test that skips
# only some of its cases, which reads it itself.
function(tesselo_fixture_stamp var fixture)
    set(${var} ${CMAKE_BINARY_DIR}/fixtures/${fixture}.skipped PARENT_SCOPE)
endfunction()

# tesselo_fixture_setup(fixture NAME test COMMAND command...): the test that
# sets fixture up.
function(tesselo_fixture_setup fixture)
    cmake_parse_arguments(ARG "" "NAME" "COMMAND" ${ARGN})
    tesselo_fixture_stamp(stamp ${fixture})
    add_test(NAME ${ARG_NAME} COMMAND ${TESSELO_FIXTURE_SCRIPT} setup ${stamp} ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES FIXTURES_SETUP ${fixture} SKIP_RETURN_CODE 77)
endfunction()

# tesselo_fixture_test(NAME test REQUIRES fixture... COMMAND command...): a
# test that needs every fixture named, and skips when any of them skipped.
function(tesselo_fixture_test)
    cmake_parse_arguments(ARG "" "NAME" "REQUIRES;COMMAND" ${ARGN})
    set(stamps)
    foreach(fixture IN LISTS ARG_REQUIRES)
        tesselo_fixture_stamp(stamp ${fixture})
        list(APPEND stamps ${stamp})
    endforeach()
    add_test(NAME ${ARG_NAME} COMMAND ${TESSELO_FIXTURE_SCRIPT} require ${stamps} -- ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES FIXTURES_REQUIRED "${ARG_REQUIRES}" SKIP_RETURN_CODE 77)
endfunction()

# Tests that cannot be built here (a header, a library or a tool the build
# needs is missing) are no silent gap: tesselo_not_built(test reason) records
# each, and configuring writes them, "test reason" a line, to
# not-built-tests.txt in the build folder, which harness/check_skips.py
# reports with the skips (so CI fails on one that .ci/allowed-skips does not
# list).
set(TESSELO_NOT_BUILT_LIST ${CMAKE_BINARY_DIR}/not-built-tests.txt)
function(tesselo_not_built test reason)
    message(STATUS "${test} is not built: ${reason}")
    set_property(GLOBAL APPEND PROPERTY TESSELO_NOT_BUILT "${test} ${reason}")
endfunction()
function(tesselo_write_not_built)
    get_property(lines GLOBAL PROPERTY TESSELO_NOT_BUILT)
    list(JOIN lines "\n" text)
    file(WRITE ${TESSELO_NOT_BUILT_LIST} "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tesselo_write_not_built)
