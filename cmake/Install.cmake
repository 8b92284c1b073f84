# The game finds its resources relative to its own binary, so an installed tree may be moved.
install(TARGETS wobblefront)
install(DIRECTORY ${WOBBLE_RESOURCES}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wobblefront)
install(FILES ${WOBBLE_RESOURCES}/res/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME wobblefront.png)

# The desktop entry holds whole paths, and the prefix is only known once the game is being installed.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
  cmake_path(APPEND prefix \"${CMAKE_INSTALL_BINDIR}\" OUTPUT_VARIABLE programs)
  cmake_path(APPEND prefix \"${CMAKE_INSTALL_DATADIR}\" OUTPUT_VARIABLE data)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/wobblefront.desktop.in\" \"${CMAKE_BINARY_DIR}/wobblefront.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/wobblefront.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
