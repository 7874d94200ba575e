# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=... -DSOURCES_LIST=... -DSOURCE_DIR=... "-DLANGUAGES=de fr"
#       -DOUT_DIR=... -P refresh_translations.cmake
# Copies the catalogues of LANGUAGES from SOURCE_DIR/translations into OUT_DIR and brings the copies up to date
# with the sources listed in SOURCES_LIST (the ones update_translations reads),
# as update_translations would but keeping the texts that are gone (marked
# vanished), so that a test can see any text that is new, untranslated or no
# longer used.
file(REMOVE_RECURSE "${OUT_DIR}")
separate_arguments(LANGUAGES)
set(copies)
foreach(language IN LISTS LANGUAGES)
    file(COPY "${SOURCE_DIR}/translations/tesselo_${language}.ts" DESTINATION "${OUT_DIR}")
    list(APPEND copies "${OUT_DIR}/tesselo_${language}.ts")
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none "@${SOURCES_LIST}" -ts ${copies}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
endif()
