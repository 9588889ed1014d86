# 64-bit Windows with Debian's mingw-w64: the compilers alone, as Qt for Windows is built.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FAKTORIAL_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
