# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the LibreOffice SDK (Debian libreoffice-dev) and makes the C++ headers
# of the UNO types. The headers are not shipped: cppumaker
# writes them from the office's own type libraries, so they always match the
# office the program is built against.
#
# Sets SORVANTO_LIBREOFFICE_FOUND and, when found, the imported target
# Sorvanto::UnoSdk and the variable SORVANTO_LIBREOFFICE_PROGRAM (the office's
# program folder, where soffice and its type libraries live).

set(SORVANTO_LIBREOFFICE_SDK /usr/lib/libreoffice/sdk CACHE PATH
    "Folder of the LibreOffice SDK (bin/cppumaker, include, lib)")
set(SORVANTO_LIBREOFFICE_PROGRAM /usr/lib/libreoffice/program CACHE PATH
    "Folder of the LibreOffice program (soffice, types.rdb)")

set(SORVANTO_LIBREOFFICE_FOUND FALSE)
find_program(SORVANTO_CPPUMAKER cppumaker PATHS ${SORVANTO_LIBREOFFICE_SDK}/bin NO_DEFAULT_PATH)
find_path(SORVANTO_UNO_INCLUDE_DIR cppuhelper/bootstrap.hxx
          PATHS ${SORVANTO_LIBREOFFICE_SDK}/include NO_DEFAULT_PATH)
find_file(SORVANTO_UNO_TYPES types.rdb PATHS ${SORVANTO_LIBREOFFICE_PROGRAM} NO_DEFAULT_PATH)
find_file(SORVANTO_UNO_OFFAPI offapi.rdb PATHS ${SORVANTO_LIBREOFFICE_PROGRAM}/types
          NO_DEFAULT_PATH)
set(uno_libraries)
foreach(name uno_sal uno_cppu uno_cppuhelpergcc3)
    find_library(SORVANTO_LIB_${name} ${name} PATHS ${SORVANTO_LIBREOFFICE_SDK}/lib NO_DEFAULT_PATH)
    list(APPEND uno_libraries ${SORVANTO_LIB_${name}})
endforeach()

set(uno_parts SORVANTO_CPPUMAKER SORVANTO_UNO_INCLUDE_DIR SORVANTO_UNO_TYPES SORVANTO_UNO_OFFAPI
    SORVANTO_LIB_uno_sal SORVANTO_LIB_uno_cppu SORVANTO_LIB_uno_cppuhelpergcc3)
foreach(part IN LISTS uno_parts)
    if(NOT ${part})
        message(STATUS "LibreOffice SDK not found (${part}): building without the live export")
        return()
    endif()
endforeach()
set(SORVANTO_LIBREOFFICE_FOUND TRUE)
message(STATUS "LibreOffice SDK: ${SORVANTO_LIBREOFFICE_SDK}")

# All of the office's types: a second or two, and no list of names to keep
# in step with the code.
set(uno_generated ${CMAKE_CURRENT_BINARY_DIR}/uno-headers)
add_custom_command(
    OUTPUT ${uno_generated}/stamp
    COMMAND ${SORVANTO_CPPUMAKER} -Gc -O${uno_generated}
            ${SORVANTO_UNO_TYPES} ${SORVANTO_UNO_OFFAPI}
    COMMAND ${CMAKE_COMMAND} -E touch ${uno_generated}/stamp
    DEPENDS ${SORVANTO_UNO_TYPES} ${SORVANTO_UNO_OFFAPI} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Generating the UNO headers"
    VERBATIM)
add_custom_target(sorvanto_uno_headers DEPENDS ${uno_generated}/stamp)

add_library(sorvanto_uno_sdk INTERFACE)
add_library(Sorvanto::UnoSdk ALIAS sorvanto_uno_sdk)
# SYSTEM: the office's headers are not ours to keep free of warnings.
target_include_directories(sorvanto_uno_sdk SYSTEM INTERFACE ${uno_generated}
                           ${SORVANTO_UNO_INCLUDE_DIR})
target_compile_definitions(sorvanto_uno_sdk INTERFACE UNX GCC LINUX CPPU_ENV=gcc3)
if(SORVANTO_SANITIZE)
    # Objects of the office reached over the bridge are proxies whose virtual
    # tables the bridge makes at run time, without C++ type information: the
    # vptr check would flag every call on them.
    target_compile_options(sorvanto_uno_sdk INTERFACE -fno-sanitize=vptr)
endif()
target_link_libraries(sorvanto_uno_sdk INTERFACE ${uno_libraries})
# The UNO libraries need the office's private ones, which sit in its program
# folder and are found beside the UNO library that is loaded: so that one must
# be loaded from the program folder, not through its link in the system's.
target_link_options(sorvanto_uno_sdk INTERFACE "LINKER:-rpath-link,${SORVANTO_LIBREOFFICE_PROGRAM}"
                    "LINKER:-rpath,${SORVANTO_LIBREOFFICE_PROGRAM}")
add_dependencies(sorvanto_uno_sdk sorvanto_uno_headers)
