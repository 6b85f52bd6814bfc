# Writes OUTPUT, a source file that declares each of RESOURCES as a QORResource.
set(source "#include \"runtime/QORResource.h\"\n\nstatic const QORResource resources[] = {\n")
foreach(resource IN LISTS RESOURCES)
    get_filename_component(name ${resource} NAME)
    file(READ ${resource} text)
    string(APPEND source "{\"${name}\", R\"resource(${text})resource\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${source}};\n")
