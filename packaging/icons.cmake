# Icons: rendered at build time from the window icon's own drawing.
add_executable(render_icons render_icons.cpp)
target_link_libraries(render_icons PRIVATE quorlin_ui Qt6::Gui Qt6::Svg quorlin_warnings)

set(icon_sizes 16 24 32 48 64 128 256)
set(icon_theme_dir ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
set(icon_files ${icon_theme_dir}/scalable/apps/${QUORLIN_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_files ${icon_theme_dir}/${size}x${size}/apps/${QUORLIN_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme_dir}
    # Offscreen: the build needs no display.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:render_icons> ${icon_theme_dir} ${QUORLIN_APP_ID} ${icon_sizes}
    DEPENDS render_icons
    COMMENT "Rendering the application icons"
    VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_theme_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
