# Cross build for Debian arm64 (little-endian 64-bit) with Debian's g++-aarch64-linux-gnu.
set(CPU aarch64)
set(TRIPLE aarch64-linux-gnu)
set(QEMU aarch64)
set(DEB_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
