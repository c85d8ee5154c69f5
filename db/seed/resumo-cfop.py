#!/usr/bin/env python3
# Adds to each CFOP row (code;description;kind;source, from standard input) a fifth column, the
# short description the lists show: the description cut at a word so that it holds at most 30
# characters, without a dangling joining word or punctuation at its end.
import sys

LIMITE = 30
LIGACOES = {"a", "à", "ao", "as", "às", "com", "da", "das", "de", "do", "dos", "e", "em",
            "na", "no", "o", "os", "ou", "para", "pela", "pelo", "por", "que", "sem"}


def resumo(descricao):
    texto = " ".join(descricao.split())
    if len(texto) <= LIMITE:
        return texto
    palavras = texto.split(" ")
    corte = []
    for p in palavras:
        if len(" ".join(corte + [p])) > LIMITE:
            break
        corte.append(p)
    while corte and (corte[-1].lower().strip(",;:-") in LIGACOES or corte[-1] in "-–"):
        corte.pop()
    r = " ".join(corte).rstrip(",;:-– ")
    return r if r else texto[:LIMITE].rstrip()


primeira = True
for linha in sys.stdin:
    linha = linha.rstrip("\r\n")
    if primeira:
        print(linha + ";resumo")
        primeira = False
        continue
    if not linha:
        continue
    campos = linha.split(";")
    print(linha + ";" + resumo(campos[1]))
