# The RTF reader on any input: it must never crash, and what it reads must write and read
# back to the same bytes.
cindral_add_fuzzer(NAME rtf_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RtfReaderFuzzer.cpp
  LIBS cindral_rtf)
