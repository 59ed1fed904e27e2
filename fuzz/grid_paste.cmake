# Clipboard text pasted into the spreadsheet grid's typed cells.
cindral_add_fuzzer(NAME grid_paste SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridPasteFuzzer.cpp LIBS cindral_platform_grid)
