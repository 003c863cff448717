# The editions of the generator, read once from editions/EditionList.txt. After this file:
#   KAARTLEGGING_EDITIONS                  the programs, in the list's order
#   KAARTLEGGING_EDITION_<program>_<FIELD> the list's fields (EDITION, DECK, BUTTON, ICON, SUMMARY,
#                                          CARDS, CARDS_NL, CAPTION, CAPTION_NL, and DEMO where it is
#                                          given), and STEM (Playing),
#                                          FOLDER (playing) and ICON_NAME (the program in lower case: its desktop file
#                                          and icons)
# and the files written from the list into the build folder: editions/EditionList.inc (the C++
# registry's entries, decks/EditionList.h), editions/AllEditions.inc and AllEditionHeaders.inc
# (each program's edition and window profile, editions/AllEditions.h) and packaging/see-also.h2m (the manual pages' see-also).
# The functions kaartlegging_sentence() (a list as a sentence names it) and kaartlegging_edition()
# (an edition's folder) are below.
get_filename_component(kaartlegging_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(kaartlegging_edition_list ${kaartlegging_root}/editions/EditionList.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kaartlegging_edition_list})
file(STRINGS ${kaartlegging_edition_list} edition_lines ENCODING UTF-8)

# The fields of each edition, as KAARTLEGGING_EDITION_<program>_<FIELD>.
set(KAARTLEGGING_EDITIONS)
# The sizes of every program's icon, the generators' drawn into editions/*/icons, the viewer's at build time.
set(KAARTLEGGING_ICON_SIZES 48 256)
set(edition_fields EDITION DECK BUTTON ICON SUMMARY CARDS CARDS_NL CAPTION CAPTION_NL)
set(edition_optional_fields DEMO)
set(program)
foreach(line IN LISTS edition_lines)
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
        continue()
    elseif(line MATCHES "^([A-Z][A-Za-z0-9]*)$")
        set(program ${CMAKE_MATCH_1})
        if(program IN_LIST KAARTLEGGING_EDITIONS)
            message(FATAL_ERROR "${kaartlegging_edition_list}: ${program} is listed twice")
        endif()
        list(APPEND KAARTLEGGING_EDITIONS ${program})
    elseif(program AND line MATCHES "^ +([a-z-]+) +([^ ].*)$")
        string(TOUPPER ${CMAKE_MATCH_1} field)
        string(REPLACE "-" "_" field ${field})
        if(NOT field IN_LIST edition_fields AND NOT field IN_LIST edition_optional_fields)
            message(FATAL_ERROR "${kaartlegging_edition_list}: ${program} has an unknown field: ${line}")
        endif()
        set(KAARTLEGGING_EDITION_${program}_${field} "${CMAKE_MATCH_2}")
    else()
        message(FATAL_ERROR "${kaartlegging_edition_list}: a line that is no part of an edition: ${line}")
    endif()
endforeach()

set(edition_entries "")
set(edition_programs_includes "")
set(edition_programs "")
set(see_also "[SEE ALSO]\n")
set(KAARTLEGGING_EDITION_BUTTONS)
foreach(program IN LISTS KAARTLEGGING_EDITIONS)
    foreach(field IN LISTS edition_fields)
        if(NOT DEFINED KAARTLEGGING_EDITION_${program}_${field})
            string(TOLOWER ${field} name)
            string(REPLACE "_" "-" name ${name})
            message(FATAL_ERROR "${kaartlegging_edition_list}: ${program} has no ${name}")
        endif()
    endforeach()
    set(stem ${KAARTLEGGING_EDITION_${program}_EDITION})
    set(button ${KAARTLEGGING_EDITION_${program}_BUTTON})
    if(NOT stem MATCHES "^[A-Z][A-Za-z0-9]*$" OR NOT button MATCHES "^[1-9][0-9]*$"
       OR NOT KAARTLEGGING_EDITION_${program}_DECK MATCHES "^[a-z0-9]+$"
       OR NOT KAARTLEGGING_EDITION_${program}_ICON MATCHES "^#([0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]) +([^ ]+)$")
        message(FATAL_ERROR "${kaartlegging_edition_list}: ${program}: its edition, deck, button or icon is malformed")
    endif()
    set(colour ${CMAKE_MATCH_1})
    set(mark ${CMAKE_MATCH_2})
    if(button IN_LIST KAARTLEGGING_EDITION_BUTTONS)
        message(FATAL_ERROR "${kaartlegging_edition_list}: ${program}: button ${button} is taken")
    endif()
    list(APPEND KAARTLEGGING_EDITION_BUTTONS ${button})
    string(TOLOWER ${stem} folder)
    string(TOLOWER ${program} icon)
    set(KAARTLEGGING_EDITION_${program}_STEM ${stem})
    set(KAARTLEGGING_EDITION_${program}_FOLDER ${folder})
    set(KAARTLEGGING_EDITION_${program}_ICON_NAME ${icon})
    set(KAARTLEGGING_EDITION_OF_FOLDER_${folder} ${program})
    string(APPEND edition_entries
        "    {QStringLiteral(\"${program}\"), QStringLiteral(\"${stem}\"), QStringLiteral(\"${KAARTLEGGING_EDITION_${program}_DECK}\"), "
        "${button}, 0x${colour}, QStringLiteral(\"${mark}\"),\n"
        "     QStringLiteral(\"${KAARTLEGGING_EDITION_${program}_SUMMARY}\"), QStringLiteral(\"${KAARTLEGGING_EDITION_${program}_DEMO}\")},\n")
    string(APPEND edition_programs_includes
        "#include \"editions/${folder}/${stem}Edition.h\"\n"
        "#include \"editions/${folder}/${stem}WindowProfile.h\"\n")
    string(APPEND edition_programs "    {QStringLiteral(\"${program}\"), &${stem}Edition, &${stem}WindowProfile},\n")
    string(APPEND see_also ".BR ${program} (1),\n")
endforeach()
string(APPEND see_also ".BR Vistarel (1)\n")

set(kaartlegging_generated_note "// Written by cmake/KaartleggingEditions.cmake from editions/EditionList.txt.\n")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/editions/EditionList.inc
     CONTENT "${kaartlegging_generated_note}${edition_entries}" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/editions/AllEditionHeaders.inc
     CONTENT "${kaartlegging_generated_note}${edition_programs_includes}" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/editions/AllEditions.inc
     CONTENT "${kaartlegging_generated_note}${edition_programs}" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/see-also.h2m CONTENT "${see_also}" @ONLY)

# kaartlegging_sentence(VAR LAST ITEMS...): the items as a sentence names them, joined by ", " and
# before the last by LAST: "A, B and C" with LAST " and ".
function(kaartlegging_sentence var last)
    list(LENGTH ARGN count)
    set(text "")
    set(index 0)
    foreach(item IN LISTS ARGN)
        math(EXPR index "${index} + 1")
        if(index EQUAL count AND index GREATER 1)
            string(APPEND text "${last}")
        elseif(index GREATER 1)
            string(APPEND text ", ")
        endif()
        string(APPEND text "${item}")
    endforeach()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# kaartlegging_edition(SOURCES...): called in an edition's folder, editions/FOLDER, with the
# sources of its library FOLDER_edition. Makes the library, the program (whose start pairs the
# edition with its window profile), its icon in the program's resources (icons/ICON-48.png, also
# the window's icon), and installs the program, its menu entry ICON.desktop and its icons. With
# KAARTLEGGING_EDITION_CODE_ONLY set (the fuzz targets) only the library, without the window profile.
function(kaartlegging_edition)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(program ${KAARTLEGGING_EDITION_OF_FOLDER_${folder}})
    if(NOT program)
        message(FATAL_ERROR "editions/${folder} is not in editions/EditionList.txt")
    endif()
    set(stem ${KAARTLEGGING_EDITION_${program}_STEM})
    set(icon ${KAARTLEGGING_EDITION_${program}_ICON_NAME})

    if(KAARTLEGGING_EDITION_CODE_ONLY)
        set(sources ${ARGN})
        list(FILTER sources EXCLUDE REGEX "WindowProfile\\.(cpp|h)$")
        kaartlegging_core_library(${folder}_edition SOURCES ${sources} LINKS generator_core)
        return()
    endif()
    kaartlegging_core_library(${folder}_edition SOURCES ${ARGN} LINKS generator_core generator_window_profile)

    set(main ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
    file(CONFIGURE OUTPUT ${main} CONTENT
"${kaartlegging_generated_note}#include \"editions/${folder}/${stem}Edition.h\"
#include \"editions/${folder}/${stem}WindowProfile.h\"
#include \"generator/ui/GeneratorMain.h\"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, ${stem}Edition(), ${stem}WindowProfile());
}
" @ONLY)
    add_executable(${program} ${main})
    target_link_libraries(${program} PRIVATE ${folder}_edition generator_main)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    set_source_files_properties(icons/${icon}-48.png PROPERTIES QT_RESOURCE_ALIAS ${icon}.png)
    qt_add_resources(${program} "${icon}_icon" PREFIX "/icons" FILES icons/${icon}-48.png)
    install(FILES ${icon}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size IN LISTS KAARTLEGGING_ICON_SIZES)
        install(FILES icons/${icon}-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${icon}.png)
    endforeach()
endfunction()
