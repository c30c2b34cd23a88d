# Every executable we build carries the program's version block (read back by VerInfos).
function(kbs_version_block target)
endfunction()
