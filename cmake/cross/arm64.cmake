# Debian's arm64: the cross compiler aarch64-linux-gnu-g++, run by qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FAKTORIAL_TRIPLET aarch64-linux-gnu)
set(FAKTORIAL_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
