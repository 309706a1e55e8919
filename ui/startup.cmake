# Start-up: the command line and the messages of a start without a display.
# No Qt, so they are tested as plain tables.
add_library(kolidar_startup STATIC
  command_line.h command_line.cpp
  display_messages.h display_messages.cpp
)
target_include_directories(kolidar_startup PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kolidar_startup PUBLIC appearance setup_link lab_link)
target_compile_definitions(kolidar_startup PRIVATE KOLIDAR_VERSION="${PROJECT_VERSION}")
