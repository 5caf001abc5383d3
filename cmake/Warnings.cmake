# Off unless asked for: the presets and CI turn it on; a distributor's compiler may warn where
# ours does not (GCC 12 at -O3 warns falsely inside libstdc++).
option(TREVO_WERROR "Treat compiler warnings as errors" OFF)
option(TREVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# One place decides how strict the compiler is, for every target of the project.
function(trevo_target_settings target)
  # Includes name their folder ("console/text_page.h"); which folder may include which is the
  # layer check's business, not a usage requirement handed to whoever links a library.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wimplicit-fallthrough)
  # Position-independent code for the screens' module, bound as tightly as the program's: no
  # function of ours is ever replaced by another library's, so calls among them may be inlined.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  if(TREVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TREVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  # A fuzzer finds its way only through code that reports its coverage, and finds faults only
  # in code under the sanitizers: the libraries under test are built the same way as the
  # targets, short of libFuzzer's main.
  if(TREVO_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
