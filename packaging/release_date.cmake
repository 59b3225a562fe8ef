# The date of this release, for the changelog, the man page, the AppStream
# metainfo and the time stamps in the package. Building one commit twice must
# give the same package, so it is a fact of the sources, never the time of the
# build:
#  - SOURCE_DATE_EPOCH when set (dpkg-buildpackage and reproducible-builds
#    set-ups export it, and then it is the date they mean);
#  - otherwise the date of the last commit that touched this source tree;
#  - outside a git checkout (an unpacked release archive) the modification
#    time of the top CMakeLists.txt, which archives keep.
# Read at configure time, so a build directory reconfigured after a commit
# (as packaging/build-deb always does) has the new date.
#
# Sets <prefix>_epoch to the seconds since 1970, <prefix>_date to YYYY-MM-DD
# and <prefix>_rfc2822 to the changelog's form, e.g.
# "Sat, 12 Dec 2026 23:13:00 +0000", both in UTC.
function(quorlin_release_date prefix)
    set(given "$ENV{SOURCE_DATE_EPOCH}")
    set(epoch "${given}")
    if(epoch STREQUAL "")
        find_package(Git QUIET)
        if(Git_FOUND)
            # "-- ." keeps an enclosing repository that does not track these
            # sources from lending its own date.
            execute_process(
                COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct -- .
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
        endif()
        if(NOT epoch MATCHES "^[0-9]+$")
            file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
        endif()
    endif()

    # string(TIMESTAMP) formats only the current time, or SOURCE_DATE_EPOCH
    # in its place: lend it the epoch for the two calls (an empty value
    # unsets the variable again).
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP iso "%Y-%m-%d" UTC)
    string(TIMESTAMP rfc2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${given}")

    set(${prefix}_epoch ${epoch} PARENT_SCOPE)
    set(${prefix}_date ${iso} PARENT_SCOPE)
    set(${prefix}_rfc2822 ${rfc2822} PARENT_SCOPE)
endfunction()
