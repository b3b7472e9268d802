# GoogleTest compiled from Debian's source package (googletest) with the compiler of this
# build, for a cross build where the host's installed libraries do not fit.
set(BREVANO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")

set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)  # its options take the values set here
set(INSTALL_GTEST OFF)
# Windows threads, not winpthreads: the way GoogleTest is meant to be built there.
set(gtest_disable_pthreads ON)
# It names its targets GTest::gtest, GTest::gtest_main, ... as find_package(GTest) does.
add_subdirectory(${BREVANO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
