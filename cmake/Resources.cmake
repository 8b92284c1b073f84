# Assembles the folder that the game reads at run time: baked pictures and sounds, and copies of the level data.
add_custom_target(resources ALL)

file(GLOB_RECURSE art CONFIGURE_DEPENDS art/*.svg)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/baked_pictures.txt
  COMMAND bake ${PROJECT_SOURCE_DIR}/art ${WOBBLE_RESOURCES} ${CMAKE_BINARY_DIR}/baked_pictures.txt
  DEPENDS bake ${art}
  COMMENT "Baking pictures")
add_custom_target(pictures DEPENDS ${CMAKE_BINARY_DIR}/baked_pictures.txt)
add_dependencies(resources pictures)

file(GLOB scores CONFIGURE_DEPENDS sound/*.txt)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/baked_sounds.stamp
  COMMAND bake_sound ${PROJECT_SOURCE_DIR}/sound ${WOBBLE_RESOURCES}/res/ef
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/baked_sounds.stamp
  DEPENDS bake_sound ${scores}
  COMMENT "Baking sounds")
add_custom_target(sounds DEPENDS ${CMAKE_BINARY_DIR}/baked_sounds.stamp)
add_dependencies(resources sounds)

file(GLOB data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} leveldata/*.txt)
foreach(file ${data_files})
  add_custom_command(
    OUTPUT ${WOBBLE_RESOURCES}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${WOBBLE_RESOURCES}/${file}
    DEPENDS ${file})
endforeach()
list(TRANSFORM data_files PREPEND ${WOBBLE_RESOURCES}/)
add_custom_target(level_data DEPENDS ${data_files})
add_dependencies(resources level_data)
