# Builds for another Debian architecture with Debian's cross compiler for FAKTORIAL_TRIPLET, and
# runs its programs under qemu-user with that architecture's libraries from /usr/TRIPLET, which
# the cross compiler's packages install: nothing of the host's set-up changes.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${FAKTORIAL_TRIPLET}-gcc)  # GoogleTest's project asks for C too
set(CMAKE_CXX_COMPILER ${FAKTORIAL_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FAKTORIAL_QEMU} -L /usr/${FAKTORIAL_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${FAKTORIAL_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
