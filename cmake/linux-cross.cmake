# The toolchain of a cross build for one of Debian's other architectures,
# PROCESORI_ARCH, whose compiler and emulator cmake/arhitekture.txt names:
# its Debian package (the cross preset), or its static program where the
# list says it has one (static-cross).
# The tests run under qemu-user, which finds the target's loader and
# libraries in the cross compiler's folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROCESORI_ARCH PROCESORI_STATIC)
include(${CMAKE_CURRENT_LIST_DIR}/arhitektura.cmake)

if(PROCESORI_STATIC AND NOT GRADNJE STREQUAL "static")
  message(FATAL_ERROR "${PROCESORI_ARCH} has no static build: its line in cmake/arhitekture.txt "
                      "does not say static")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CPU})

set(CMAKE_C_COMPILER ${TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TRIPLE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${QEMU} -L /usr/${TRIPLE})
set(PROCESORI_DEB_ARCH ${PROCESORI_ARCH} CACHE STRING "The Debian architecture built for")

set(CMAKE_FIND_ROOT_PATH /usr/${TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
