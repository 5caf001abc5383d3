# Refuses a source tree whose includes cross the layers: each folder may include only itself and
# the folders beneath it, and only the terminal backend may see curses, by header or by name.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Bottom to top; a folder may use the folders listed with it.
set(uses_console console)
set(uses_checkdigit console checkdigit)
set(uses_lookup console lookup)
set(uses_series console lookup series)
set(uses_marking console checkdigit lookup series marking)
set(uses_shell console shell)
set(uses_entry console checkdigit lookup series shell entry)
set(uses_decode console checkdigit lookup series marking shell entry decode)
set(uses_terminal console terminal)
set(uses_helpviewer console helpviewer)
set(uses_app console checkdigit lookup series marking shell entry decode terminal app)
# The tops of the two programs put the real terminal in.
set(uses_helpviewer/main.cpp console helpviewer terminal)
# The benchmarks sit on top, beside the tests whose harness they use, and never see curses.
set(uses_bench console checkdigit lookup series marking shell entry bench tests)
set(layers console checkdigit lookup series marking shell entry decode terminal helpviewer app bench)

set(curses_headers "curses\\.h|ncurses|term\\.h|termcap\\.h|unctrl\\.h|panel\\.h|form\\.h|menu\\.h")
set(curses_names
  "COLOR_PAIR|init_pair|initscr|newterm|endwin|stdscr|curscr|w?refresh|wnoutrefresh|doupdate"
  "|attron|attrset|wattr_set|mvw?addch|mvw?addstr|waddch|waddstr|w?getch|keypad|nodelay|cbreak"
  "|noecho|start_color|use_default_colors|A_BOLD|A_REVERSE|A_BLINK|A_NORMAL|ACS_[A-Z]+|setupterm"
  "|tigetstr|tigetnum|tputs|tparm|set_term|delscreen|curs_set|napms|wbkgd|resizeterm|has_colors"
  "|KEY_[A-Z0-9]+|WINDOW|SCREEN")
string(JOIN "" curses_names ${curses_names})

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "CheckLayers: no source tree at '${SOURCE_DIR}'")
endif()

set(faults)
set(checked 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h"
       "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h.in")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    if(DEFINED uses_${source})
      set(allowed ${uses_${source}})
    else()
      set(allowed ${uses_${layer}})
    endif()
    # Tests and fuzz targets also use the shared test helpers.
    if(source MATCHES "_(test|fuzz)\\.cpp$")
      list(APPEND allowed tests)
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "^(${curses_headers})" AND NOT layer STREQUAL "terminal")
          list(APPEND faults "${source}:${number}: curses header <${header}> outside terminal/")
        elseif(code MATCHES "\"" AND header MATCHES "^([a-z_]+)/")
          set(folder "${CMAKE_MATCH_1}")
          list(FIND allowed "${folder}" found)
          if(found EQUAL -1)
            list(APPEND faults "${source}:${number}: ${layer}/ includes ${header}")
          endif()
        endif()
      elseif(NOT layer STREQUAL "terminal" AND code MATCHES "(^|[^A-Za-z0-9_])(${curses_names})([^A-Za-z0-9_]|$)")
        list(APPEND faults "${source}:${number}: curses name '${CMAKE_MATCH_2}' outside terminal/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " listing)
  message(FATAL_ERROR "Layers crossed:\n  ${listing}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no sources found under '${SOURCE_DIR}'")
endif()
message(STATUS "Layers hold in ${checked} sources")
