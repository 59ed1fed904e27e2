# RTF read into a rich-text document and saved: never a crash, and saving what was loaded from a
# save gives the same bytes again.
if(NOT CINDRAL_LOGIC_ONLY)
  cindral_add_fuzzer(NAME rtf_document
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RtfDocumentFuzzer.cpp
    LIBS cindral_platform_richtext)
endif()
