# cmake -DHELP2MAN=... -DPROGRAM=... -DSUMMARY=... -DVERSION=... -DOUTPUT=page.1.gz -P
# MakeManPage.cmake: the man page of PROGRAM from its --help, compressed.
get_filename_component(folder ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
get_filename_component(out_dir ${OUTPUT} DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})
file(MAKE_DIRECTORY ${out_dir})
# Started by its bare name from PATH, so that the usage line names the program and not the
# build folder; in English and without a display, whatever the build machine has.
set(ENV{PATH} "${folder}:$ENV{PATH}")
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANGUAGE} "")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1 --version-string=${VERSION}
          --name=${SUMMARY} --output=${page} ${name}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man could not write the man page of ${name}")
endif()
execute_process(COMMAND gzip -9n -f ${page} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${page}")
endif()
