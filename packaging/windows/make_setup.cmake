# Makes the setup program and the portable archive of a laid Windows program folder:
#   cmake -DFOLDER=... -DVERSION=... -DICON=... -DPUBLISHER=... -DOUTPUT_FOLDER=... -P make_setup.cmake
# leaves Brevano-Setup-<VERSION>.exe and Brevano-<VERSION>-windows.zip in OUTPUT_FOLDER.
cmake_minimum_required(VERSION 3.25)
find_program(MAKENSIS makensis REQUIRED)

# The uninstaller's list: every file of the folder but the password file, deepest folders last.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files unins000.dll)
list(SORT files)
set(lines)
set(folders)
foreach(file IN LISTS files)
  string(REPLACE / \\ windows_name ${file})
  string(APPEND lines "Delete \"$INSTDIR\\${windows_name}\"\n")
  get_filename_component(folder ${file} DIRECTORY)
  if(folder)
    list(APPEND folders ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE / \\ windows_name ${folder})
  string(APPEND lines "RMDir \"$INSTDIR\\${windows_name}\"\n")
endforeach()
set(file_list ${OUTPUT_FOLDER}/setup-files.nsh)
file(WRITE ${file_list} "${lines}")

set(setup ${OUTPUT_FOLDER}/Brevano-Setup-${VERSION}.exe)
execute_process(
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DFOLDER=${FOLDER}
          -DFILE_LIST=${file_list} -DICON=${ICON} -DPUBLISHER=${PUBLISHER} -DOUTPUT=${setup}
          ${CMAKE_CURRENT_LIST_DIR}/Brevano.nsi
  COMMAND_ERROR_IS_FATAL ANY)

# The portable archive: the same folder, named Brevano inside the archive.
get_filename_component(parent ${FOLDER} DIRECTORY)
get_filename_component(name ${FOLDER} NAME)
if(NOT name STREQUAL "Brevano")
  message(FATAL_ERROR "the program folder to pack must be named Brevano, not ${name}")
endif()
set(archive ${OUTPUT_FOLDER}/Brevano-${VERSION}-windows.zip)
file(REMOVE ${archive})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip Brevano
                WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Setup program: ${setup}")
message(STATUS "Portable archive: ${archive}")
