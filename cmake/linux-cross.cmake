# What the cross builds for Debian's other architectures share; the toolchain
# file of each sets CPU, TRIPLE (Debian's g++-TRIPLE), QEMU (qemu-user's name
# for the CPU) and DEB_ARCH, then includes this.  The tests run under
# qemu-user, which finds the target's loader and libraries in the cross
# compiler's folder.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CPU})

set(CMAKE_C_COMPILER ${TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TRIPLE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${QEMU} -L /usr/${TRIPLE})
set(PROCESORI_DEB_ARCH ${DEB_ARCH} CACHE STRING "The Debian architecture built for")

set(CMAKE_FIND_ROOT_PATH /usr/${TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
