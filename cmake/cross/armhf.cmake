# Debian's armhf: the cross compiler arm-linux-gnueabihf-g++, run by qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(FAKTORIAL_TRIPLET arm-linux-gnueabihf)
set(FAKTORIAL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
