# Writes INPUT as a byte array into the C++ source OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from the string table; do not edit.\n#include <cstddef>\nnamespace zor::resources {\nextern const unsigned char kStringTableData[] = {\n${bytes}0x00};\nextern const std::size_t kStringTableSize = ${size};\n}\n")
