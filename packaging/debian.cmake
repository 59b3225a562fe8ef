# What Debian asks of an installed program besides the program itself: a man
# page for each one, a changelog, programs stripped of everything they do not
# need; and the Debian package of it all.

find_program(GZIP gzip REQUIRED)
# Compresses <file> into <file>.gz at build time and installs that into
# <destination>. Best compression, as Debian asks; -n leaves out the name and
# time stamp gzip would store, so that two builds give the same bytes.
function(quorlin_install_gzipped file destination)
    add_custom_command(
        OUTPUT ${file}.gz
        COMMAND ${GZIP} -9nkf ${file}
        DEPENDS ${file}
        VERBATIM)
    get_filename_component(name ${file} NAME)
    string(MAKE_C_IDENTIFIER ${name} target)
    add_custom_target(gzip_${target} ALL DEPENDS ${file}.gz)
    install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

foreach(program IN LISTS programs)
    configure_file(${program}.1.in man/${program}.1 @ONLY)
    quorlin_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A native package (its version has no Debian revision) keeps its changelog
# as changelog.gz, in Debian's changelog format.
configure_file(changelog.in changelog @ONLY)
quorlin_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/changelog ${doc_dir})

# strip leaves .comment (the compiler's version, which GCC's own start files
# bring in even under -fno-ident) and an old-style .note section; nothing
# reads them at run time. Taken out, as Debian's dh_strip does, right after
# install(TARGETS) has stripped the installed copy: only a stripped install
# (CPack's, or cmake --install --strip) is touched.
foreach(program IN LISTS programs)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(
                COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

# Nothing after this directory installs anything, so CPack sees every install
# rule above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package})
set(CPACK_PACKAGE_VENDOR ${developers})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "drill-problem maker for simultaneous linear equations (連立方程式のドリル)")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool for teachers and tutors who write practice sheets on
simultaneous linear equations. One click makes a fresh problem for the
elimination method (加減法) or the substitution method (代入法), with an
integer solution, shown beside its answer in the drill sheet's notation;
either equation can be copied to the clipboard as plain text.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The build's debug information (-g in Debian's flags) stays out of the package.
set(CPACK_STRIP_FILES ON)
# CPack stamps every file and the archives with SOURCE_DATE_EPOCH when it is
# set: the release date, so that one commit packs to the same bytes.
file(CONFIGURE OUTPUT cpack_options.cmake CONTENT "set(ENV{SOURCE_DATE_EPOCH} @release_epoch@)\n" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_options.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${maintainer})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${homepage})
# Qt's libraries, libzip and the C++ runtime, as dpkg-shlibdeps reads them off the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every caption and button is Japanese: without a Japanese face the window
# shows only empty boxes. IPA Gothic is the face the window is laid out for;
# any other Japanese gothic face (the virtual package) also serves. Qt's
# translations give the worksheet window's save and print dialogs Japanese
# buttons beside its Japanese captions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic, qt6-translations-l10n")

include(CPack)
