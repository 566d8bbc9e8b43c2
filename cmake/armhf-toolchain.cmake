# Cross build for 32-bit ARM (hard float) with Debian's cross compiler and the
# armhf multiarch libraries; tests run under qemu user-mode emulation.
#
#   cmake --preset armhf    (or -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake)
#
# Needs: g++-arm-linux-gnueabihf qemu-user googletest libcurl4-openssl-dev:armhf
# (scripts/setup.sh installs them).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(QUENCHOLA_CROSS_TRIPLE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${QUENCHOLA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUENCHOLA_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QUENCHOLA_CROSS_TRIPLE})

# The cross compiler already searches /usr/include/<triple> and /usr/lib/<triple>.
# No sysroot: multiarch libraries live in the host's /usr, and header-only
# packages (nlohmann-json in /usr/include, /usr/share/cmake) are shared by all
# architectures. Keep the host's own libraries out of every search.
set(CMAKE_IGNORE_PATH
  /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake
  /lib/x86_64-linux-gnu /usr/include/x86_64-linux-gnu)

# pkg-config (used by FindCURL) must answer with the target's .pc files.
set(ENV{PKG_CONFIG_LIBDIR}
  "/usr/lib/${QUENCHOLA_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# ctest and gtest_discover_tests run target binaries through this. The loader
# comes from the cross toolchain's runtime in /usr/<triple>, and so must libc,
# libstdc++ and the sanitizer runtime: left to the host's ld.so.cache, the
# loader would pick the multiarch libc6:armhf, a different glibc build, and the
# pair crashes as soon as a thread starts. Everything else (libcurl and its
# dependencies) comes from the armhf multiarch directories through that cache.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${QUENCHOLA_CROSS_TRIPLE}
  -E LD_LIBRARY_PATH=/usr/${QUENCHOLA_CROSS_TRIPLE}/lib)
