# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=... -DSOURCE_DIR=... -DOUT_DIR=... -P refresh_translations.cmake
# Copies the catalogues of SOURCE_DIR/translations into OUT_DIR and brings the
# copies up to date with the program's sources, as update_translations would
# but keeping the texts that are gone (marked vanished), so that a test can
# see any text that is new, untranslated or no longer used.
file(REMOVE_RECURSE "${OUT_DIR}")
file(GLOB catalogues "${SOURCE_DIR}/translations/*.ts")
file(COPY ${catalogues} DESTINATION "${OUT_DIR}")
file(GLOB copies "${OUT_DIR}/*.ts")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none
        "${SOURCE_DIR}/src/app" "${SOURCE_DIR}/src/savefile" "${SOURCE_DIR}/packaging/StoreListing.cpp"
        -ts ${copies}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
endif()
