# The build tree holds a runnable layout: the program with bazy/ and pomoc/ beside it, as the
# program expects to find them in its working directory.

# Copies every file of the source folder `folder` into the stage, again whenever it changes;
# files that others build into the same staged folder (the help viewer) are left alone.
function(trevo_stage_folder folder)
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  set(staged)
  foreach(file IN LISTS files)
    set(target_file ${TREVO_STAGE_DIR}/${folder}/${file})
    add_custom_command(
      OUTPUT ${target_file}
      COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${target_file}
      DEPENDS ${source}/${file}
      COMMENT "Staging ${folder}/${file}"
      VERBATIM)
    list(APPEND staged ${target_file})
  endforeach()
  add_custom_target(trevo_stage_${folder} ALL DEPENDS ${staged})
endfunction()
