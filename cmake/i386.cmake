# Cross build for Debian i386 (32-bit) with Debian's g++-i686-linux-gnu.
set(CPU i686)
set(TRIPLE i686-linux-gnu)
set(QEMU i386)
set(DEB_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
