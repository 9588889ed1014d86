# Debian's i386: the cross compiler i686-linux-gnu-g++, run by qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(FAKTORIAL_TRIPLET i686-linux-gnu)
set(FAKTORIAL_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
