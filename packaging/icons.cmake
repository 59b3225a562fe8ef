# Icons: rendered at build time from each program's own drawing of its
# window icon, into one hicolor theme folder for all of them.
add_executable(render_icons render_icons.cpp)
target_link_libraries(render_icons PRIVATE quorlin_ui quorlin_sheet_icon Qt6::Gui Qt6::Svg quorlin_warnings)

set(icon_sizes 16 24 32 48 64 128 256)
set(icon_theme_dir ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
# Renders the drawing (drill or sheet) as the icon named app_id at every
# size and as an SVG.
function(quorlin_icons drawing app_id)
    set(files ${icon_theme_dir}/scalable/apps/${app_id}.svg)
    foreach(size IN LISTS icon_sizes)
        list(APPEND files ${icon_theme_dir}/${size}x${size}/apps/${app_id}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${files}
        # Offscreen: the build needs no display.
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:render_icons> ${drawing} ${icon_theme_dir} ${app_id} ${icon_sizes}
        DEPENDS render_icons
        COMMENT "Rendering the icons of ${app_id}"
        VERBATIM)
    add_custom_target(icons_${drawing} ALL DEPENDS ${files})
endfunction()
quorlin_icons(drill ${QUORLIN_APP_ID})
quorlin_icons(sheet ${QUORLIN_SHEET_APP_ID})
install(DIRECTORY ${icon_theme_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
