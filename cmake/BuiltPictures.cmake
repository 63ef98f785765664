# Compiles pictures that a build step makes into the windows' library.
#   quillet_add_built_pictures(<resource name> PREFIX <path> BASE <folder>
#                              MADE_BY <target> FILES <file>...)
# Only <target> runs the step that makes them; every target that compiles
# them waits for it rather than running that step too.
function(quillet_add_built_pictures name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;BASE;MADE_BY" "FILES")
  qt_add_resources(quillet_ui ${name}
    PREFIX ${arg_PREFIX}
    BASE ${arg_BASE}
    FILES ${arg_FILES}
    # Ready pixels are shown where they lie in the program, not unpacked.
    OPTIONS --no-compress
    OUTPUT_TARGETS resource_targets)
  add_dependencies(quillet_ui ${arg_MADE_BY})
  if(resource_targets)
    add_dependencies(${resource_targets} ${arg_MADE_BY})
  endif()
endfunction()
