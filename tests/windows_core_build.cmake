# Configures and builds the plain C++ core, with its Windows-only sources,
# for Windows with the MinGW-w64 cross compiler, against the static minizip
# scripts/windows-minizip builds once. Run by ctest as
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -P windows_core_build.cmake
execute_process(COMMAND sh ${SOURCE_DIR}/scripts/windows-minizip
                OUTPUT_VARIABLE minizip OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/windows-minizip failed")
endif()
foreach(step
    "${CMAKE_COMMAND};-S;${SOURCE_DIR};-B;${BUILD_DIR};-DCMAKE_BUILD_TYPE=Release;-DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake;-DCMAKE_PREFIX_PATH=${minizip};-DQUILLET_BUILD_GUI=OFF;-DQUILLET_BUILD_TESTS=OFF;-DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
    "${CMAKE_COMMAND};--build;${BUILD_DIR};--parallel;2")
  execute_process(COMMAND ${step} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Windows build of the core failed at: ${step}")
  endif()
endforeach()
