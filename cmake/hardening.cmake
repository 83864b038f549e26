# Debian's hardening, as `dpkg-buildflags` gives it with hardening=+all: fortified string and
# memory functions, stack protector and stack-clash checks, control-flow protection, a
# position-independent executable, and relocations read-only after immediate binding. Every
# build gets it, so a warning these flags raise stops the developer's -Werror build too.
# A Debian package build passes the same flags itself (debian/rules): they are not doubled.
option(TARNEX_HARDENING "Build with Debian's hardening flags" ON)
if(NOT TARNEX_HARDENING OR TARNEX_SANITIZE OR TARNEX_FUZZ)
  # The sanitizers replace the C library's functions that fortification would check.
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(tarnex_given_flags "$ENV{CXXFLAGS} $ENV{CPPFLAGS} ${CMAKE_CXX_FLAGS}")
# Fortification needs the optimiser (a debug build would warn); a package build names its own level.
if(NOT tarnex_given_flags MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  if(NOT tarnex_given_flags MATCHES "${flag}")
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)
