# Our drawings recorded as QPictures by the build machine's Qt Svg, for a Qt without Svg (Debian
# builds none for Windows): the recordings replay the same painting commands, vector as the SVG.
if(CMAKE_CROSSCOMPILING)
  # The recorder runs on the build machine: a small project of its own, built with the host's Qt.
  include(ExternalProject)
  set(_folder ${CMAKE_BINARY_DIR}/host-artwork-pictures)
  ExternalProject_Add(host_artwork_pictures
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/artwork_pictures
    BINARY_DIR ${_folder}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${_folder}/brevano_artwork_pictures ${_folder}/brevano_program_icon)
  set(BREVANO_ARTWORK_RECORDER ${_folder}/brevano_artwork_pictures)
  set(BREVANO_ARTWORK_RECORDER_TARGET host_artwork_pictures)
  set(BREVANO_PROGRAM_ICON_TOOL ${_folder}/brevano_program_icon)
  unset(_folder)
else()
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/artwork_pictures ${CMAKE_BINARY_DIR}/artwork-pictures-tool
                   EXCLUDE_FROM_ALL)
  set(BREVANO_ARTWORK_RECORDER $<TARGET_FILE:brevano_artwork_pictures>)
  set(BREVANO_ARTWORK_RECORDER_TARGET brevano_artwork_pictures)
endif()

# Records every drawing of resources/ into <current binary folder>/artwork-pictures/<name>.pic;
# the list of recordings goes into the variable named by result.
function(brevano_record_artwork result)
  file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.svg)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/artwork-pictures)
  set(pictures)
  foreach(drawing IN LISTS drawings)
    get_filename_component(name ${drawing} NAME_WE)
    list(APPEND pictures ${folder}/${name}.pic)
  endforeach()
  add_custom_command(OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.qpa.*=false
            ${BREVANO_ARTWORK_RECORDER} ${folder} ${drawings}
    DEPENDS ${drawings} ${BREVANO_ARTWORK_RECORDER_TARGET}
    COMMENT "Recording the artwork as pictures")
  set(${result} ${pictures} PARENT_SCOPE)
endfunction()

# Brevano.ico, the program's icon for Windows, drawn by the build machine from app_icon.svg; its
# path goes into the variable named by result.
function(brevano_program_icon result)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/Brevano.ico)
  set(drawing ${PROJECT_SOURCE_DIR}/resources/app_icon.svg)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.qpa.*=false
            ${BREVANO_PROGRAM_ICON_TOOL} ${drawing} ${icon}
    DEPENDS ${drawing} ${BREVANO_ARTWORK_RECORDER_TARGET}
    COMMENT "Drawing the program's icon")
  set(${result} ${icon} PARENT_SCOPE)
endfunction()
