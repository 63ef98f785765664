# Installs the built program into a scratch prefix and checks the layout a
# desktop expects, then runs the freedesktop validators on what was installed.
# Run by ctest as
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DAPP_ID=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P install_layout.cmake
file(REMOVE_RECURSE ${STAGE_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
  # A hint or warning still means the entry is not clean.
  if(output MATCHES "(hint|warning|error|W:|E:|I:):")
    message(FATAL_ERROR "${ARGN} reported:\n${output}")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${STAGE_DIR}/${path} OR IS_DIRECTORY ${STAGE_DIR}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

# The pixel size a PNG declares in its header, as WIDTHxHEIGHT.
function(png_size path out)
  file(READ ${STAGE_DIR}/${path} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR})

foreach(file quillet hlp.jpg hlp1.jpg)
  expect_file(lib/quillet/${file})
endforeach()

if(NOT IS_SYMLINK ${STAGE_DIR}/bin/quillet)
  message(FATAL_ERROR "bin/quillet is not a link")
endif()
file(READ_SYMLINK ${STAGE_DIR}/bin/quillet link_target)
if(NOT link_target STREQUAL "../lib/quillet/quillet")
  message(FATAL_ERROR "bin/quillet points at ${link_target}, not at the program folder relative to it")
endif()
file(REAL_PATH ${STAGE_DIR}/bin/quillet resolved)
file(REAL_PATH ${STAGE_DIR}/lib/quillet/quillet program)
if(NOT resolved STREQUAL program)
  message(FATAL_ERROR "bin/quillet does not reach the installed program")
endif()

foreach(size 16 32 48)
  set(icon share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  expect_file(${icon})
  png_size(${icon} declared)
  if(NOT declared STREQUAL "${size}x${size}")
    message(FATAL_ERROR "${icon} is ${declared}")
  endif()
endforeach()
expect_file(share/icons/hicolor/scalable/apps/${APP_ID}.svg)

# What Debian expects beside a program: its manual page, a changelog and a
# copyright file.
foreach(document man/man1/quillet.1.gz doc/quillet/changelog.gz doc/quillet/copyright)
  expect_file(share/${document})
endforeach()

expect_file(share/applications/${APP_ID}.desktop)
expect_file(share/metainfo/${APP_ID}.metainfo.xml)
run(${DESKTOP_FILE_VALIDATE} ${STAGE_DIR}/share/applications/${APP_ID}.desktop)
run(${APPSTREAMCLI} validate --no-net ${STAGE_DIR}/share/metainfo/${APP_ID}.metainfo.xml)
