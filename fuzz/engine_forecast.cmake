cindral_add_fuzzer(NAME engine_forecast
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineForecastFuzzer.cpp
  LIBS cindral_engine)
