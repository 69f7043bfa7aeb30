# The fonts come from the system. Setting one of these cache variables points the build at another file.
function(find_font variable file package)
    find_file(${variable} ${file}
        PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
        PATH_SUFFIXES opentype/mplus opentype/noto truetype/noto mplus noto noto-cjk OTF TTF
        NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "The font ${file} is missing: install ${package}, or set ${variable} to its path.")
    endif()
    set_property(SOURCE src/engine/text/Fonts.cpp APPEND PROPERTY COMPILE_DEFINITIONS
        "${variable}=\"${${variable}}\"")
endfunction()

find_font(ZUMBLO_FONT_MAIN Mplus1-ExtraBold.otf fonts-mplus)
find_font(ZUMBLO_FONT_CJK NotoSansCJK-Bold.ttc fonts-noto-cjk)
find_font(ZUMBLO_FONT_ARABIC NotoSansArabic-Bold.ttf fonts-noto-core)
find_font(ZUMBLO_FONT_FALLBACK NotoSans-Bold.ttf fonts-noto-core)
