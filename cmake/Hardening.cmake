# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's hardening flags for the optimised builds: fortified calls, stack protector and
# stack clash protection, format checks, PIE, and read-only relocations bound at start.
# They come from dpkg-buildflags where it exists, so that they follow Debian's choice.

if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(hardening_default ON)
else()
    set(hardening_default OFF) # _FORTIFY_SOURCE needs the optimiser
endif()
option(LAGOMAT_HARDENING "Compile and link with Debian's hardening flags" ${hardening_default})

if(LAGOMAT_HARDENING)
    # The baseline, which older dpkg-buildflags give only in part (bookworm's has no
    # stack clash protection).
    set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(hardening_CXXFLAGS -fstack-protector-strong -fstack-clash-protection -Wformat
                           -Werror=format-security)
    set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)

    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(DPKG_BUILDFLAGS)
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${DPKG_BUILDFLAGS} --get ${kind}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(debian UNIX_COMMAND "${output}")
            # Debug information and the optimisation level are the build type's.
            list(FILTER debian EXCLUDE REGEX "^-(g|O[0-9sgz]?)$")
            # Debian's flags, then what the baseline adds; a macro is defined only once.
            foreach(flag IN LISTS hardening_${kind})
                string(REGEX REPLACE "=.*" "" name "${flag}")
                if(NOT name MATCHES "^-D" OR NOT debian MATCHES "(^|;)${name}(=|;|$)")
                    list(FIND debian "${flag}" found)
                    if(found EQUAL -1)
                        list(APPEND debian "${flag}")
                    endif()
                endif()
            endforeach()
            set(hardening_${kind} ${debian})
        endforeach()
    endif()
    add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
    add_link_options(${hardening_LDFLAGS})

    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
