#What screen readers get of the windows : names, descriptions, the sliders'
#shown values, the status line and the picture's description.
add_library(kolidar_screen_readers STATIC screen_readers.cpp screen_readers.h screen_reader_texts.h)
    target_include_directories(kolidar_screen_readers PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(kolidar_screen_readers PUBLIC Qt6::Widgets sim PRIVATE picture_description)
            target_link_libraries(kolidar_window PUBLIC kolidar_screen_readers)
                target_link_libraries(kolidar_dialogs PUBLIC kolidar_screen_readers)
