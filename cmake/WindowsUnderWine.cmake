# A Windows build made on Linux runs its own programs (the tests under
# ctest) under Wine: every executable target gets build/wine-run as its
# emulator. The wrapper keeps a Wine prefix of the
# build's own and finds the MinGW runtime and, for the windows, Qt's DLLs and
# plug-ins, none of which a Windows program finds on a Linux path by itself.
find_program(QUILLET_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)

# A Unix folder as Wine's Z: drive sees it.
function(quillet_wine_path out folder)
  string(REPLACE "/" "\\" windows "${folder}")
  set(${out} "Z:${windows}" PARENT_SCOPE)
endfunction()

set(dll_folders)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The MinGW runtime's ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(folder "${found}" DIRECTORY)
  list(APPEND dll_folders "${folder}")
endforeach()
set(QUILLET_WINDOWS_RUNTIME_DIRS ${dll_folders})
list(REMOVE_DUPLICATES QUILLET_WINDOWS_RUNTIME_DIRS)

set(wine_dll_folders ${QUILLET_WINDOWS_RUNTIME_DIRS})
set(QUILLET_WINE_PLUGIN_PATH "")
if(QUILLET_BUILD_GUI)
  list(APPEND wine_dll_folders "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  quillet_wine_path(QUILLET_WINE_PLUGIN_PATH "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
endif()
set(windows_folders)
foreach(folder IN LISTS wine_dll_folders)
  quillet_wine_path(windows "${folder}")
  list(APPEND windows_folders "${windows}")
endforeach()
list(JOIN windows_folders ";" QUILLET_WINE_DLL_PATH)

set(QUILLET_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
