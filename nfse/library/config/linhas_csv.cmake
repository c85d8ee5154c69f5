# The data lines of a CSV file (its header line dropped) as a CMake list in the variable named
# saida: the fields separated by "|" (the file's ";") and the lines by ";", carriage returns and
# the surrounding blank space removed.
function(ler_linhas arquivo saida)
    file(READ ${arquivo} conteudo)
    string(REPLACE "\r" "" conteudo "${conteudo}")
    string(REPLACE ";" "|" conteudo "${conteudo}")
    string(STRIP "${conteudo}" conteudo)
    string(REPLACE "\n" ";" linhas "${conteudo}")
    list(REMOVE_AT linhas 0)
    set(${saida} "${linhas}" PARENT_SCOPE)
endfunction()
