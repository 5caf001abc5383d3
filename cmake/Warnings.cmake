option(TREVO_WERROR "Treat compiler warnings as errors" ON)
option(TREVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# One place decides how strict the compiler is, for every target of the project.
function(trevo_target_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wimplicit-fallthrough)
  if(TREVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TREVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
