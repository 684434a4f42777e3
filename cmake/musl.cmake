# The static program: the program's own sources compiled against musl's C
# headers (Debian's musl-dev) with the templates of libstdc++'s headers, and
# linked into a static PIE with musl's libc.a alone.  Only the targets given
# to procesori_musl are built so; the tests around them stay on the C library
# and the C++ runtime of the machine.  Included with PROCESORI_STATIC, for g++
# on Linux.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "the static build takes g++ and its libstdc++ headers")
endif()
set(PROCESORI_MUSL_TRIPLE "${CMAKE_LIBRARY_ARCHITECTURE}" CACHE STRING
    "The GNU triple whose -musl folders hold musl's headers and libraries")
string(REGEX REPLACE "-gnu$" "-musl" musl "${PROCESORI_MUSL_TRIPLE}")

# Where musl's headers and libraries are, found the ways distributions lay
# them: Debian's folders named for the triple (musl-dev, musl-dev:ARCH); the
# option file that a musl-gcc on PATH passes to gcc (Arch's and Fedora's musl
# packages, musl's own install); or the compiler's own C library on a musl
# system (Alpine).  MUSL_INCLUDE and MUSL_LIB given to CMake are taken as
# they are.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE masina
                OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(MUSL_GCC musl-gcc)
if(MUSL_INCLUDE AND MUSL_LIB)
  set(odakle "as given")
elseif(EXISTS /usr/lib/${musl}/libc.a)
  set(MUSL_INCLUDE /usr/include/${musl})
  set(MUSL_LIB /usr/lib/${musl})
  set(odakle "Debian's folders for ${musl}")
elseif(masina MATCHES "-musl" AND NOT CMAKE_CROSSCOMPILING)
  set(MUSL_INCLUDE /usr/include)
  set(MUSL_LIB /usr/lib)
  set(odakle "the compiler's own C library (${masina})")
elseif(MUSL_GCC AND NOT CMAKE_CROSSCOMPILING)
  # The wrapper names its option file after gcc's option that takes one,
  # and the file names the folders, as "-isystem INCLUDE" and "-LLIB".
  file(READ ${MUSL_GCC} omotac)
  string(REGEX MATCH "-sp[e]cs[ =]\"?([^\" \n]+)" x "${omotac}")
  set(opcije "${CMAKE_MATCH_1}")
  if(EXISTS "${opcije}")
    file(READ "${opcije}" tekst)
    string(REGEX MATCH "-isystem +([^ \n%]+)" x "${tekst}")
    set(MUSL_INCLUDE "${CMAKE_MATCH_1}")
    string(REGEX MATCH "-L *([^ \n%]+)" x "${tekst}")
    set(MUSL_LIB "${CMAKE_MATCH_1}")
    set(odakle "${opcije}, which ${MUSL_GCC} names")
  endif()
endif()
if(NOT EXISTS "${MUSL_LIB}/libc.a" OR NOT EXISTS "${MUSL_LIB}/rcrt1.o" OR
   NOT EXISTS "${MUSL_INCLUDE}/stdio.h")
  if(odakle)
    set(gde "in ${MUSL_LIB} and ${MUSL_INCLUDE}, from ${odakle}")
  else()
    set(gcc "no musl-gcc on PATH")
    if(MUSL_GCC)
      set(gcc "nor in the folders ${MUSL_GCC}'s options name")
    endif()
    set(gde "in /usr/lib/${musl} and /usr/include/${musl} (Debian's musl-dev), ${gcc}, nor as the "
            "compiler's own C library (${masina})")
    string(REPLACE ";" "" gde "${gde}")
  endif()
  message(FATAL_ERROR
    "musl for ${musl} is not there: no libc.a and rcrt1.o with stdio.h ${gde}. "
    "Install musl's headers and static library: on Debian or Ubuntu "
    "musl-dev (musl-dev:ARCH for another architecture); on Fedora musl-gcc, "
    "musl-devel and musl-libc-static; on Arch musl; on Alpine g++ and musl-dev. Or name the folders: -DMUSL_INCLUDE=DIR -DMUSL_LIB=DIR.")
endif()
message(STATUS "musl: ${MUSL_INCLUDE} and ${MUSL_LIB}, from ${odakle}")

# The compiler's own folders, as it names them: libstdc++'s headers, and its
# own (stddef.h and the like); never the C library's in /usr/include.
set(cxx_include "")
foreach(d IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  if(d MATCHES "/c\\+\\+/")
    list(APPEND cxx_include ${d})
  endif()
endforeach()
foreach(f crtbeginS.o crtendS.o include)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${f}
                  OUTPUT_VARIABLE gcc_${f} OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(isystem "")
foreach(d IN LISTS cxx_include ITEMS ${MUSL_INCLUDE} ${gcc_include})
  list(APPEND isystem "SHELL:-isystem ${d}")
endforeach()
set(MUSL_COMPILE_OPTIONS
    # none of the machine's C library headers
    -nostdinc
    # libstdc++'s headers first, as their C wrappers include_next the C
    # headers; then musl's, then the compiler's own, as musl-gcc orders them
    ${isystem}
    # libstdc++'s OS header asks glibc's version; musl answers as a current
    # glibc does there: no obsolete isinf and isnan, pthread_self in libc
    "-D__GLIBC_PREREQ(major,minor)=1"
    # libstdc++'s locale header, which fast_float's <system_error> brings
    # in, names glibc's __locale_t: musl has the same type as locale_t, in
    # <locale.h>
    -D__locale_t=locale_t "SHELL:-include locale.h"
    # the stack protector, whose guard musl sets up at start
    -fstack-protector-strong
    # no folder of the build in the program (its build ID is made over the
    # debugging information), so that any checkout gives the same bytes
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
set(MUSL_LINK_OPTIONS
    # static, yet loaded anywhere: address randomisation stays
    -static-pie
    # nothing of the machine's C library, libstdc++ or libgcc_s
    -nostdlib
    # musl's start files for a static PIE, around the compiler's
    ${MUSL_LIB}/rcrt1.o ${MUSL_LIB}/crti.o ${gcc_crtbeginS.o}
    # full RELRO: relocations done at start, then read-only
    -Wl,-z,relro,-z,now
    # a use of the C++ runtime's library, which is not linked, says so
    -Wl,--error-handling-script=${PROJECT_SOURCE_DIR}/cmake/bez-cxx-biblioteke.sh
    # link-time optimisation compiles again at the link, and writes the
    # debugging information there: no folder of the build in it either
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
set(MUSL_LINK_LIBRARIES
    # musl's C library, then the compiler's helpers (static), then the
    # start files' ends
    ${MUSL_LIB}/libc.a ${libgcc} ${gcc_crtendS.o} ${MUSL_LIB}/crtn.o)

# The catalogue and the POSIX system calls, compiled once for every static
# target.
add_library(procesori_katalog_musl OBJECT ${PROCESORI_IZVORI} ${PROCESORI_SISTEM})
target_include_directories(procesori_katalog_musl PUBLIC src)
target_include_directories(procesori_katalog_musl SYSTEM PRIVATE ${PROCESORI_FAST_FLOAT_INCLUDE})
target_compile_options(procesori_katalog_musl PRIVATE ${MUSL_COMPILE_OPTIONS})
target_link_libraries(procesori_katalog_musl PRIVATE procesori_upozorenja procesori_bez_izuzetaka)
set_target_properties(procesori_katalog_musl PROPERTIES POSITION_INDEPENDENT_CODE ON)

# Builds target against musl into a static PIE, as the program is built.
function(procesori_musl_staticki target)
  target_compile_options(${target} PRIVATE ${MUSL_COMPILE_OPTIONS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_options(${target} PRIVATE ${MUSL_LINK_OPTIONS})
  target_link_libraries(${target} PRIVATE ${MUSL_LINK_LIBRARIES})
endfunction()

# Builds target, whose sources are the rest of a program, against musl with
# the program's own, into a static PIE.
function(procesori_musl target)
  procesori_musl_staticki(${target})
  target_link_libraries(${target} PRIVATE procesori_katalog_musl procesori_upozorenja procesori_bez_izuzetaka)
endfunction()
