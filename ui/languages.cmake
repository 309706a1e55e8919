# The program's languages: the translations, made into .qm files by lrelease
# from translations/*.ts and built into the program, and what installs them
# with Qt's own at start-up.  Only lrelease is needed (Debian's
# qt6-l10n-tools); lupdate runs by hand, in scripts/update-translations.
find_program(KOLIDAR_LRELEASE NAMES lrelease lrelease6 lrelease-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)

set(kolidar_languages en uk)
set(kolidar_qm_files)
set(kolidar_qrc_entries)
foreach(language IN LISTS kolidar_languages)
  set(ts "${PROJECT_SOURCE_DIR}/translations/kolidar_${language}.ts")
  set(qm "${CMAKE_CURRENT_BINARY_DIR}/translations/kolidar_${language}.qm")
  add_custom_command(OUTPUT "${qm}"
                     COMMAND "${KOLIDAR_LRELEASE}" -silent "${ts}" -qm "${qm}"
                     DEPENDS "${ts}"
                     COMMENT "Making kolidar_${language}.qm"
                     VERBATIM)
  list(APPEND kolidar_qm_files "${qm}")
  string(APPEND kolidar_qrc_entries "    <file>translations/kolidar_${language}.qm</file>\n")
endforeach()
# The .qm files as :/translations/kolidar_<language>.qm.
set(kolidar_translations_qrc "${CMAKE_CURRENT_BINARY_DIR}/kolidar_translations.qrc")
file(CONFIGURE OUTPUT "${kolidar_translations_qrc}"
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${kolidar_qrc_entries}  </qresource>\n</RCC>\n")
qt_add_resources(kolidar_translations_sources "${kolidar_translations_qrc}")

add_library(kolidar_languages STATIC languages.cpp languages.h translated_text.h ${kolidar_translations_sources})
target_include_directories(kolidar_languages PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kolidar_languages PUBLIC Qt6::Core appearance)
