# What Explorer would show of the built quillet.exe, read from the file since
# no Explorer is here: a GUI program (no console window opens beside it), its
# version numbers and product name, and its icon in every size. Run by ctest as
#   cmake -DPROGRAM=... -DVERSION=... -DOBJDUMP=... -DWRESTOOL=... -DICOTOOL=... -DWORK_DIR=... -P windows_program_check.cmake
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The subsystem in the PE optional header: 2 is the Windows GUI, 3 the console.
run(headers ${OBJDUMP} -p ${PROGRAM})
if(NOT headers MATCHES "\nSubsystem[ \t]+([0-9a-fA-F]+)")
  message(FATAL_ERROR "${PROGRAM}: no subsystem in its headers")
endif()
math(EXPR subsystem "0x${CMAKE_MATCH_1}")
if(NOT subsystem EQUAL 2)
  message(FATAL_ERROR "${PROGRAM} is built for subsystem ${subsystem}, not the Windows GUI (2): "
                      "started from Explorer it would open a console window")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The version resource: the fixed numbers after its signature FEEF04BD, then
# the product name and version among its UTF-16 strings.
run(ignored ${WRESTOOL} --extract --raw --type=16 --output=${WORK_DIR}/version.res ${PROGRAM})
file(READ ${WORK_DIR}/version.res version_resource HEX)
string(FIND "${version_resource}" "bd04effe" signature)
math(EXPR odd "${signature} % 2")
if(signature LESS 0 OR odd)
  message(FATAL_ERROR "${PROGRAM} has no version resource")
endif()

# A little-endian 32-bit word's two halves, at a byte offset after the signature.
function(word_halves out offset)
  math(EXPR at "${signature} + 2 * ${offset}")
  string(SUBSTRING "${version_resource}" ${at} 8 word)
  string(SUBSTRING "${word}" 0 4 low)
  string(SUBSTRING "${word}" 4 4 high)
  foreach(half low high)
    string(SUBSTRING "${${half}}" 0 2 first)
    string(SUBSTRING "${${half}}" 2 2 second)
    math(EXPR ${half} "0x${second}${first}")
  endforeach()
  set(${out} ${high} ${low} PARENT_SCOPE)
endfunction()

string(REPLACE "." ";" expected_numbers "${VERSION}")
list(APPEND expected_numbers 0)
foreach(field "FILEVERSION:8" "PRODUCTVERSION:16")
  string(REPLACE ":" ";" field ${field})
  list(GET field 0 name)
  list(GET field 1 offset)
  word_halves(major_minor ${offset})
  math(EXPR next "${offset} + 4")
  word_halves(patch_build ${next})
  set(numbers ${major_minor} ${patch_build})
  if(NOT numbers STREQUAL expected_numbers)
    message(FATAL_ERROR "${PROGRAM}: ${name} is ${numbers}, not ${expected_numbers}")
  endif()
endforeach()

# A string as the resource holds it: UTF-16LE, ended by a zero character.
function(utf16 out text)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" wide "${hex}")
  set(${out} "${wide}0000" PARENT_SCOPE)
endfunction()
foreach(entry "ProductName=Quillet" "ProductVersion=${VERSION}" "FileVersion=${VERSION}"
              "OriginalFilename=quillet.exe")
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 key)
  list(GET entry 1 value)
  utf16(key_hex ${key})
  utf16(value_hex ${value})
  # The value follows its key after padding to a 32-bit boundary.
  if(NOT version_resource MATCHES "${key_hex}(0000)?${value_hex}")
    message(FATAL_ERROR "${PROGRAM}: the version resource has no ${key} \"${value}\"")
  endif()
endforeach()

# The icon group, unpacked into an .ico file, holds every size drawn.
run(ignored ${WRESTOOL} --extract --type=14 --output=${WORK_DIR} ${PROGRAM})
file(GLOB icons ${WORK_DIR}/*.ico)
if(NOT icons)
  message(FATAL_ERROR "${PROGRAM} has no icon group")
endif()
run(listing ${ICOTOOL} --list ${icons})
foreach(size 16 32 48 64 256)
  if(NOT listing MATCHES "--width=${size} --height=${size}")
    message(FATAL_ERROR "${PROGRAM}: the icon has no ${size}x${size} image:\n${listing}")
  endif()
endforeach()
message(STATUS "${PROGRAM}: Windows GUI program, version ${VERSION}, icon of 16 to 256 pixels")
