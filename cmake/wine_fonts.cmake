# A folder of the build machine's free fonts, for Qt programs of ours run under wine without a
# display (the guide's writer): Qt's offscreen windows read the fonts of one folder only.
set(BREVANO_WINE_FONT_FOLDER ${CMAKE_BINARY_DIR}/wine-fonts)
file(GLOB _fonts /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf)
file(MAKE_DIRECTORY ${BREVANO_WINE_FONT_FOLDER})
foreach(_font IN LISTS _fonts)
  get_filename_component(_name ${_font} NAME)
  file(CREATE_LINK ${_font} ${BREVANO_WINE_FONT_FOLDER}/${_name} SYMBOLIC)
endforeach()
unset(_fonts)
unset(_name)
