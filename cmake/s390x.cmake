# Cross build for Debian s390x (big-endian 64-bit) with Debian's g++-s390x-linux-gnu.
set(CPU s390x)
set(TRIPLE s390x-linux-gnu)
set(QEMU s390x)
set(DEB_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
