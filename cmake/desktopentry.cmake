# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: writes the menu entry with the Exec line of the prefix
# being installed to. Takes SORVANTO_ENTRY_IN, SORVANTO_ENTRY_OUT and
# SORVANTO_BINDIR; CMAKE_INSTALL_PREFIX is the install's own.
set(SORVANTO_EXEC "${CMAKE_INSTALL_PREFIX}/${SORVANTO_BINDIR}/sorvanto")
# A menu entry's Exec line quotes an argument holding a reserved character,
# and inside the quotes escapes ", `, $ and \, or launchers split the path.
if(SORVANTO_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" SORVANTO_EXEC "${SORVANTO_EXEC}")
    set(SORVANTO_EXEC "\"${SORVANTO_EXEC}\"")
endif()
# In a desktop file's string values a backslash is itself escaped once more.
string(REPLACE "\\" "\\\\" SORVANTO_EXEC "${SORVANTO_EXEC}")
configure_file("${SORVANTO_ENTRY_IN}" "${SORVANTO_ENTRY_OUT}" @ONLY)
