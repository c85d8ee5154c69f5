#!/usr/bin/env python3
"""Generates db/seed/20-cte.sql: the correctable fields of the CT-e correction letter
(TB_CTE_LAYOUT_MOC), one row per value element of TCTe and TCTeOS of the official 4.00 schema
package (cteTiposBasico_v4.00.xsd with the road modals), in schema order.

GRUPO is the element's parent, CAMPO the element, DESCRICAO and GRUPO_DESCRICAO their schema
documentation (cut to 100 characters), ID_COLUNA the running number. Left out: the fields the
official manual (MOC 4.00, chapter 13, rejection 681) forbids a letter to change, by model,
as listed in campos-impedidos-cce.csv (matched without regard to case), and the groups vPrest,
imp and infQ (values and quantities, which a letter never changes); the signature and the
supplementary group stay out of the document's data.

usage: gerar-campos-cce-cte.py [--verificar] <schema folder> <forbidden CSV> <output .sql>
With --verificar the output file is compared with what would be generated (exit 1 when it
differs, 77 when the inputs are not beside the checkout), so that the seed stays what the
schemas give.
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET

XS = "{http://www.w3.org/2001/XMLSchema}"
EXCLUIDOS = {"vprest", "imp", "infq", "signature", "infctesupl"}
POR_BLOCO = 250
LATIN1 = str.maketrans({"\u2013": "-", "\u2014": "-", "\u2018": "'", "\u2019": "'",
                        "\u201c": '"', "\u201d": '"', "\u2026": "..."})


def carregar(pasta):
    tipos, elementos = {}, {}
    for nome in sorted(os.listdir(pasta)):
        if not nome.endswith(".xsd"):
            continue
        raiz = ET.parse(os.path.join(pasta, nome)).getroot()
        for filho in raiz:
            if filho.tag == XS + "complexType" and filho.get("name"):
                tipos[filho.get("name")] = filho
            elif filho.tag == XS + "element" and filho.get("name"):
                elementos.setdefault(filho.get("name"), filho)
    return tipos, elementos


def documentacao(no):
    anot = no.find(XS + "annotation")
    if anot is None:
        return ""
    doc = anot.find(XS + "documentation")
    if doc is None or doc.text is None:
        return ""
    texto = re.sub(r"\s+", " ", doc.text).strip()
    # The table is ISO-8859-1: typographic dashes and quotes become their plain forms.
    texto = texto.translate(LATIN1)
    texto = "".join(c for c in texto if ord(c) < 256)
    return texto[:100].strip()


def sem_prefixo(nome):
    return nome.split(":", 1)[-1] if nome else nome


class Gerador:
    def __init__(self, tipos, elementos, impedidos):
        self.tipos, self.elementos, self.impedidos = tipos, elementos, impedidos
        self.linhas, self.vistos = [], set()

    def conteudo(self, elemento):
        """The complexType of an element (inline or named), or None for a value element."""
        inline = elemento.find(XS + "complexType")
        if inline is not None:
            return inline
        tipo = sem_prefixo(elemento.get("type"))
        return self.tipos.get(tipo)

    def filhos(self, no, modelo, modal):
        for filho in no:
            if filho.tag == XS + "element":
                yield filho
            elif filho.tag in (XS + "sequence", XS + "choice", XS + "all"):
                yield from self.filhos(filho, modelo, modal)
            elif filho.tag == XS + "any":
                yield self.elementos[modal]

    def percorrer(self, elemento, modelo, modal, pai, doc_pai):
        if elemento.get("ref"):
            return
        nome = elemento.get("name")
        if nome.lower() in EXCLUIDOS:
            return
        complexo = self.conteudo(elemento)
        doc = documentacao(elemento)
        if complexo is None or complexo.find(XS + "simpleContent") is not None:
            chave = (pai, nome)
            if chave in self.vistos or (modelo, pai.lower(), nome.lower()) in self.impedidos:
                return
            self.vistos.add(chave)
            if len(pai) > 20 or len(nome) > 20:
                raise SystemExit("nome maior que a coluna: %s/%s" % (pai, nome))
            self.linhas.append((pai, nome, doc, doc_pai))
            return
        for filho in self.filhos(complexo, modelo, modal):
            self.percorrer(filho, modelo, modal, nome, doc)

    def documento(self, tipo, modelo, modal):
        # The document's data: the children of infCte (the signature and supplement left out).
        for filho in self.filhos(self.tipos[tipo], modelo, modal):
            if filho.get("name") == "infCte":
                self.percorrer(filho, modelo, modal, "", "")


def aspas(texto):
    return "'" + texto.replace("'", "''") + "'"


def gerar(pasta, arquivo_csv):
    impedidos = set()
    with open(arquivo_csv, encoding="utf-8") as f:
        for linha in csv.DictReader(f, delimiter=";"):
            impedidos.add((linha["modelo"], linha["grupo"].lower(), linha["campo"].lower()))
    tipos, elementos = carregar(pasta)
    g = Gerador(tipos, elementos, impedidos)
    g.documento("TCTe", "57", "rodo")
    g.documento("TCTeOS", "67", "rodoOS")
    saida = [
        "/* The correctable fields of the CT-e correction letter: the value elements of TCTe and "
        "TCTeOS of the 4.00 schemas, without the fields the manual forbids a letter to change. "
        "Generated by scripts/gerar-campos-cce-cte.py; do not edit. */",
        "",
        "set term ^ ;",
    ]
    for n, (grupo, campo, desc, desc_grupo) in enumerate(g.linhas, start=1):
        if (n - 1) % POR_BLOCO == 0:
            if n > 1:
                saida.append("end^")
            saida += ["", "execute block as begin"]
        saida.append(
            "    insert into TB_CTE_LAYOUT_MOC (ID_COLUNA, GRUPO, CAMPO, DESCRICAO, "
            "GRUPO_DESCRICAO) values (%d, %s, %s, %s, %s);"
            % (n, aspas(grupo), aspas(campo), aspas(desc), aspas(desc_grupo)))
    saida += ["end^", "", "set term ; ^", ""]
    return "\n".join(saida)


def main(argv):
    verificar = "--verificar" in argv
    args = [a for a in argv if a != "--verificar"]
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    pasta, arquivo_csv, destino = args
    if verificar and not (os.path.isdir(pasta) and os.path.isfile(arquivo_csv)):
        print("schemas ou lista de campos impedidos ausentes; verificação pulada", file=sys.stderr)
        return 77
    texto = gerar(pasta, arquivo_csv)
    if verificar:
        with open(destino, encoding="utf-8") as f:
            if f.read() != texto:
                print("%s difere do gerado a partir dos schemas" % destino, file=sys.stderr)
                return 1
        return 0
    with open(destino, "w", encoding="utf-8") as f:
        f.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
