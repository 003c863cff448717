# The icon and the menu entry of a generator program, from the edition folder it is called in:
# icons/NAME-48.png (also the window's icon, from the program's resources), icons/NAME-256.png
# and NAME.desktop.
function(generator_desktop_files program name)
    set_source_files_properties(icons/${name}-48.png PROPERTIES QT_RESOURCE_ALIAS ${name}.png)
    qt_add_resources(${program} "${name}_icon" PREFIX "/icons" FILES icons/${name}-48.png)
    install(FILES ${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 48 256)
        install(FILES icons/${name}-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${name}.png)
    endforeach()
endfunction()
