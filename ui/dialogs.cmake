# The about and description dialogs, with the fonts, parts
# and banner picture they share.
add_library(kolidar_dialogs STATIC
  about_dialog.cpp about_dialog.h
  description_dialog.cpp description_dialog.h
  help_dialog_frame.cpp help_dialog_frame.h
  help_dialog_parts.cpp help_dialog_parts.h
  translated_help_texts.h
  dialog_controls.cpp dialog_controls.h
  banner_picture.cpp banner_picture.h
  fonts.cpp fonts.h
  window_placement.cpp window_placement.h  # shared with the main window
  resources/dialogs.qrc
)
target_include_directories(kolidar_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kolidar_dialogs PUBLIC Qt6::Widgets appearance)
