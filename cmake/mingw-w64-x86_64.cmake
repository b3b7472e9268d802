# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64).
# The posix thread model gives std::thread and std::this_thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# BREVANO_WINDOWS_SDK: the prefix of scripts/build-windows-sdk (Qt, libsodium, libzip,
# libxlsxwriter for Windows), whose moc, rcc and uic come from the build machine's own Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BREVANO_WINDOWS_SDK)
if(BREVANO_WINDOWS_SDK)
  list(APPEND CMAKE_FIND_ROOT_PATH ${BREVANO_WINDOWS_SDK})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  set(ENV{PKG_CONFIG_LIBDIR} ${BREVANO_WINDOWS_SDK}/lib/pkgconfig)
  # Qt's DLLs carry the mingw runtime as DLLs: the programs share them, one C++ runtime per process.
  set(BREVANO_RUNTIME_FOLDERS ${BREVANO_WINDOWS_SDK}/bin)
  foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_file OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_folder ${runtime_file} DIRECTORY)
    get_filename_component(runtime_folder ${runtime_folder} REALPATH)
    list(APPEND BREVANO_RUNTIME_FOLDERS ${runtime_folder})
  endforeach()
  list(JOIN BREVANO_RUNTIME_FOLDERS : runtime_path)
  set(brevano_wine_environment /usr/bin/env BREVANO_WINE_DLL_FOLDERS=${runtime_path})
else()
  # Static runtime: the programs run under wine (or on a Windows station) without DLLs beside them.
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# Test programs run under wine, in a wine prefix of the build tree's own.
# With the SDK they find its DLLs and the mingw runtime where they lie on the build machine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${brevano_wine_environment}
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run ${CMAKE_BINARY_DIR}/wine-prefix)
