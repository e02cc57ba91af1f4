# The folders are fixed, because the executable finds the others relative to itself.
install(TARGETS tessaroon RUNTIME DESTINATION bin)
install(TARGETS browser LIBRARY DESTINATION lib/tessaroon)
install(DIRECTORY "${TESSAROON_PACKAGE_DIR}" DESTINATION share)
install(FILES "${TESSAROON_PACKAGE_DIR}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME tessaroon.png)

# Written while installing: only then is the prefix known, and its bin folder need not be on the PATH.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file([[${PROJECT_SOURCE_DIR}/cmake/tessaroon.desktop.in]] [[${PROJECT_BINARY_DIR}/tessaroon.desktop]])")
install(FILES "${PROJECT_BINARY_DIR}/tessaroon.desktop" DESTINATION share/applications)
