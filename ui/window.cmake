# The main window, which mirrors the run control onto its menu,
# sliders, labels, picture and status line.
add_library(kolidar_window STATIC
  main_window.h main_window.cpp
  frame_picture.h frame_picture.cpp
  circle_shape.h circle_shape.cpp
  static_text.h static_text.cpp
  measurements_window.h measurements_window.cpp
  measurements_companion.h measurements_companion.cpp
  measurements_printout.h measurements_printout.cpp
  kept_runs_file.h kept_runs_file.cpp
  pixel_picture.h pixel_picture.cpp
  labelled_picture.h labelled_picture.cpp
  companion_window.h companion_window.cpp
  measurements_help.h measurements_help.cpp
  prediction_panel.h prediction_panel.cpp
  lab_window.h lab_window.cpp
  lab_printout.h lab_printout.cpp
  lab_at_start.h lab_at_start.cpp
  lab_picture_view.h lab_picture_view.cpp
  tasks_window.h tasks_window.cpp
  resources/window.qrc
)
target_include_directories(kolidar_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kolidar_window PUBLIC Qt6::Widgets Qt6::PrintSupport appearance render_qt render render_lab lab_screen lab_link lab_printout
                                            sim session setup_link printout ready_tasks kolidar_dialogs)
target_compile_definitions(kolidar_window PRIVATE KOLIDAR_PAGE_URL="${KOLIDAR_PAGE_URL}")

add_executable(kolidar main.cpp)
target_link_libraries(kolidar PRIVATE kolidar_window kolidar_startup kolidar_languages lab_control)
# scripts/run starts build/kolidar.
set_target_properties(kolidar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
