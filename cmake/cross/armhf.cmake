# Debian's armhf: the cross compiler arm-linux-gnueabihf-g++, run by qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(FAKTORIAL_TRIPLET arm-linux-gnueabihf)
set(FAKTORIAL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
# GCC notes, on every call that passes a span or an iterator, that GCC 7.1 changed how such
# arguments are passed on ARM: nothing here links code built by an older GCC.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
