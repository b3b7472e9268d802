# Debian's header-only nlohmann-json serves a cross build too. It is offered through a small
# tree of links that holds nothing else, because the host's /usr/include as a whole would hide
# the target's own C headers.
set(_root ${CMAKE_BINARY_DIR}/host-json/usr)
file(MAKE_DIRECTORY ${_root}/include ${_root}/share/cmake)
file(CREATE_LINK /usr/include/nlohmann ${_root}/include/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/share/cmake/nlohmann_json ${_root}/share/cmake/nlohmann_json SYMBOLIC)
set(nlohmann_json_DIR ${_root}/share/cmake/nlohmann_json CACHE PATH "nlohmann-json's package for the cross build")
unset(_root)
