# The plan file reader, the outline block reader and the older plan mapping.
cindral_add_fuzzer(NAME plan_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlanFileFuzzer.cpp LIBS cindral_model)
