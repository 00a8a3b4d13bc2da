# Writes README.md's first ```cpp block to SOURCE, and the ```text block
# that follows it, what the program prints, to OUTPUT.
#
#   cmake -DREADME=... -DSOURCE=... -DOUTPUT=... -P extract.cmake
file(READ ${README} text)

# The body of the first block that opens with a line "```LANG" at or after
# offset FROM; AFTER is left at the end of its closing line.
function(fenced_block lang from body after)
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "\n```${lang}\n" open)
  if(open EQUAL -1)
    message(FATAL_ERROR "${README}: no ```${lang} block")
  endif()
  string(LENGTH "\n```${lang}\n" fence)
  math(EXPR start "${open} + ${fence}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n```\n" close)
  if(close EQUAL -1)
    message(FATAL_ERROR "${README}: the ```${lang} block is not closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${close} block)
  math(EXPR end "${from} + ${start} + ${close} + 4")
  set(${body} "${block}\n" PARENT_SCOPE)
  set(${after} ${end} PARENT_SCOPE)
endfunction()

fenced_block(cpp 0 program after_program)
# What it prints comes next, with no other code block in between.
string(SUBSTRING "${text}" ${after_program} -1 rest)
string(FIND "${rest}" "\n```" next)
string(FIND "${rest}" "\n```text\n" printed)
if(printed EQUAL -1 OR NOT printed EQUAL next)
  message(FATAL_ERROR "${README}: the first ```cpp block must be followed by a ```text block of what it prints")
endif()
fenced_block(text ${after_program} output after_output)

file(WRITE ${SOURCE} "${program}")
file(WRITE ${OUTPUT} "${output}")
