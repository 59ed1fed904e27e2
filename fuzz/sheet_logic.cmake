# The sheets' readers of typed numbers and their block operations.
cindral_add_fuzzer(NAME sheet_logic SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetLogicFuzzer.cpp LIBS cindral_sheets_logic)
