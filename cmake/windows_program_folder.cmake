# What a Windows program folder holds beside our programs: the Qt DLLs and the plugins the program
# loads, the mingw runtime, Qt's Italian texts for its standard dialogs, and qt.conf telling Qt
# that all of them lie in the folder itself. Nothing the program needs comes from outside it.
# Each plugin with the folder Qt looks for it in.
set(plugins platforms=Qt6::QWindowsIntegrationPlugin styles=Qt6::QWindowsVistaStylePlugin)
set(installed_plugins)
foreach(plugin IN LISTS plugins)
  string(REPLACE "=" ";" plugin ${plugin})
  list(GET plugin 0 folder)
  list(GET plugin 1 target)
  install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
  list(APPEND installed_plugins "\"\${CMAKE_INSTALL_PREFIX}/${folder}/$<TARGET_FILE_NAME:${target}>\"")
endforeach()
list(JOIN installed_plugins " " installed_plugins)

find_file(BREVANO_QT_ITALIAN_TEXTS qtbase_it.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${BREVANO_QT_ITALIAN_TEXTS} DESTINATION translations)
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)

# The DLLs the programs and plugins load, found among the SDK's and the runtime's; the rest are
# Windows' own. CMake asks for them by their lower-case names (Windows ignores case), so they are
# looked up in a folder of lower-case links to them, and the files themselves are installed.
set(dll_names ${CMAKE_BINARY_DIR}/runtime-dll-names)
file(MAKE_DIRECTORY ${dll_names})
foreach(folder IN LISTS BREVANO_RUNTIME_FOLDERS)
  file(GLOB dlls ${folder}/*.dll)
  foreach(dll IN LISTS dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    file(CREATE_LINK ${dll} ${dll_names}/${name} SYMBOLIC)
  endforeach()
endforeach()
install(CODE "
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \"\${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:brevano>\"
                \"\${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:brevano-archive>\"
    MODULES ${installed_plugins}
    DIRECTORIES ${dll_names}
    RESOLVED_DEPENDENCIES_VAR shipped
    UNRESOLVED_DEPENDENCIES_VAR windows_own)
  foreach(dll IN LISTS shipped)
    get_filename_component(dll \${dll} REALPATH)
    file(INSTALL \${dll} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
  endforeach()
")

# `brevano_setup` lays the program folder in <build>/Brevano and makes from it the setup program
# Brevano-Setup-<version>.exe and the portable archive Brevano-<version>-windows.zip.
set(BREVANO_WINDOWS_FOLDER ${CMAKE_BINARY_DIR}/Brevano)
set(BREVANO_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/Brevano-Setup-${PROJECT_VERSION}.exe)
add_custom_target(brevano_setup
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${BREVANO_WINDOWS_FOLDER}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${BREVANO_WINDOWS_FOLDER} --strip
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${BREVANO_WINDOWS_FOLDER} -DVERSION=${PROJECT_VERSION}
          -DICON=${BREVANO_PROGRAM_ICON} -DPUBLISHER=${BREVANO_MAKER_NOTICE}
          -DOUTPUT_FOLDER=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/packaging/windows/make_setup.cmake
  COMMENT "Laying the program folder and making the setup program"
  VERBATIM)
add_dependencies(brevano_setup brevano brevano-archive brevano_guide_document brevano_password_file)
