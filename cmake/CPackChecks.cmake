# Read by cpack before it builds a package: names the Debian package of each tool the DEB
# generator needs, instead of cpack's own message about a missing program.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool_package IN ITEMS "dpkg-shlibdeps|dpkg-dev" "file|file")
    string(REPLACE "|" ";" tool_package "${tool_package}")
    list(GET tool_package 0 tool)
    list(GET tool_package 1 package)
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
      message(FATAL_ERROR "${tool} not found: install the Debian package ${package} "
                          "(sudo apt-get install ${package}, or scripts/install-deps.sh)")
    endif()
  endforeach()
endif()
