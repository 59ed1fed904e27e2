# The import's readers on any input: the LedgrinXML response readers, the company file reader
# and the local processor's request reading must never crash, hang or read a DTD.
cindral_add_fuzzer(NAME import_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportReaderFuzzer.cpp
  LIBS cindral_import)
