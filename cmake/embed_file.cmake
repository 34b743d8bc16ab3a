# Writes OUTPUT, a C++ source defining engine::NAME(), the bytes of the file INPUT.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line, so the generated file stays readable by tools.
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT}.tmp "// Generated from ${source}; do not edit.\n#include <span>\n\nnamespace engine {\n\n"
     "std::span<const unsigned char> ${NAME}() {\n    static constexpr unsigned char kBytes[] = {\n${bytes}};\n"
     "    return kBytes;\n}\n\n}  // namespace engine\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
