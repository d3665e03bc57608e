# Cross-building with Debian's cross compilers (g++-<triple>) for the target
# named by its GNU triple, AIRCOIL_TRIPLE, given as a cache variable or in
# the environment:
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cross.cmake \
#     -DAIRCOIL_TRIPLE=aarch64-linux-gnu
# The target's C and C++ libraries come with the compiler, in /usr/<triple>.
# AIRCOIL_TARGET_ROOT (optional, cache or environment) names a directory into
# which more of the target's Debian packages were unpacked, such as its
# libtinfo; it is searched after /usr/<triple>. The tests run under
# qemu-user, which finds the target's loader and libraries there.

if(NOT AIRCOIL_TRIPLE AND DEFINED ENV{AIRCOIL_TRIPLE})
  set(AIRCOIL_TRIPLE "$ENV{AIRCOIL_TRIPLE}")
endif()
if(NOT AIRCOIL_TRIPLE)
  message(FATAL_ERROR "cross.cmake: set AIRCOIL_TRIPLE to the target's triple, "
                      "such as aarch64-linux-gnu")
endif()
set(AIRCOIL_TRIPLE "${AIRCOIL_TRIPLE}" CACHE STRING "GNU triple of the cross target")
if(NOT AIRCOIL_TARGET_ROOT AND DEFINED ENV{AIRCOIL_TARGET_ROOT})
  set(AIRCOIL_TARGET_ROOT "$ENV{AIRCOIL_TARGET_ROOT}")
endif()
# try_compile reads this file again, in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES AIRCOIL_TRIPLE AIRCOIL_TARGET_ROOT)

string(REGEX REPLACE "-.*" "" aircoil_cpu "${AIRCOIL_TRIPLE}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${aircoil_cpu})
set(CMAKE_C_COMPILER ${AIRCOIL_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${AIRCOIL_TRIPLE}-g++)

# Debian's directory for the target's libraries is named by its multiarch
# tuple, which is not always the triple: i386-linux-gnu for i686-linux-gnu.
execute_process(COMMAND ${AIRCOIL_TRIPLE}-gcc -print-multiarch
  OUTPUT_VARIABLE aircoil_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE aircoil_rc)
if(NOT aircoil_rc EQUAL 0 OR aircoil_multiarch STREQUAL "")
  set(aircoil_multiarch ${AIRCOIL_TRIPLE})
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${aircoil_multiarch})

set(CMAKE_FIND_ROOT_PATH /usr/${AIRCOIL_TRIPLE})
set(aircoil_library_path "")
if(AIRCOIL_TARGET_ROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${AIRCOIL_TARGET_ROOT})
  set(aircoil_library_path ${AIRCOIL_TARGET_ROOT}/usr/lib/${aircoil_multiarch})
  # For a library named only as -l<name>, and for the libraries it needs.
  set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-L${aircoil_library_path} -Wl,-rpath-link,${aircoil_library_path}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
endif()
# Last, the machine's own root, for the target's packages installed there
# through Debian's multiarch (libncurses-dev:arm64, say) in /usr/lib/<tuple>.
list(APPEND CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user names most machines as the triple does; the x86 and POWER ones
# by other names.
if(aircoil_cpu MATCHES "^i[3-6]86$")
  set(aircoil_qemu qemu-i386)
elseif(aircoil_cpu MATCHES "^powerpc(.*)$")
  set(aircoil_qemu qemu-ppc${CMAKE_MATCH_1})
else()
  set(aircoil_qemu qemu-${aircoil_cpu})
endif()
# The loader and the C and C++ libraries from /usr/<triple>; the unpacked
# libraries through the target's own environment, not qemu's.
set(CMAKE_CROSSCOMPILING_EMULATOR ${aircoil_qemu} -L /usr/${AIRCOIL_TRIPLE})
if(aircoil_library_path)
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E LD_LIBRARY_PATH=${aircoil_library_path})
endif()
