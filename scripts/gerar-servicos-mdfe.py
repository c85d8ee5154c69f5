#!/usr/bin/env python3
"""Writes transport/mdfe/library/core/data/FxMDFeServicos.ini, the MDF-e services table, from the
MDF-e 3.00 address list kept in shared/data/sefaz-webservices/mdfe (wsmdfe_3.00.xml: SVRS, which
serves every state, in both environments, distribution 1.00 included) and the QR-code and
consultation pages of shared/data/sefaz-webservices/qrcode-consulta.csv.

usage: gerar-servicos-mdfe.py [folder of the lists] > transport/mdfe/library/core/data/FxMDFeServicos.ini
       gerar-servicos-mdfe.py --verificar FILE [folder of the lists]
The second form checks that FILE is what the list gives (exit 1 when it differs, 77 when the
list is not there).

Every state's section names its SVRS section with Usar. A key whose address the lists do not
give (the 1.00 services) is written empty, so its lookup ends
in the "URL para o serviço" error instead of at a guessed address. The distribution has no 3.00
key: an empty one would hide the 1.00 address from the version lookup. An address the list gives
over plain http, or a homologation address that is a production one, is not trusted and stays
empty as well."""
import io
import os
import sys
import xml.etree.ElementTree as ET

argumentos = sys.argv[1:]
verificar = None
if argumentos[:1] == ["--verificar"]:
    verificar = argumentos[1]
    argumentos = argumentos[2:]
pasta = argumentos[0] if argumentos else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "data",
    "sefaz-webservices")
lista_mdfe = os.path.join(pasta, "mdfe", "wsmdfe_3.00.xml")
lista_paginas = os.path.join(pasta, "qrcode-consulta.csv")
if not os.path.isfile(lista_mdfe) or not os.path.isfile(lista_paginas):
    print("no MDF-e address lists in %s" % pasta, file=sys.stderr)
    sys.exit(77 if verificar else 2)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paginas_dfe import ler_paginas  # noqa: E402

UFS = ("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO"
       .split())
AMBIENTES = (("P", "producao", "production"), ("H", "homologacao", "homologation"))
# Keys of the SVRS sections, in file order.
CHAVES = [
    "RecepcaoEvento_1.00", "RecepcaoEvento_3.00",
    "MDFeRecepcao_1.00", "MDFeRecepcao_3.00",
    "MDFeRecepcaoSinc_3.00",
    "MDFeRetRecepcao_1.00", "MDFeRetRecepcao_3.00",
    "MDFeConsultaProtocolo_1.00", "MDFeConsultaProtocolo_3.00",
    "MDFeStatusServico_1.00", "MDFeStatusServico_3.00",
    "MDFeConsNaoEnc_1.00", "MDFeConsNaoEnc_3.00",
    "MDFeDistDFeInt_1.00",
    "URL-QRCode", "URL-ConsultaMDFe",
]
# The list's element (with its version) and the table key it gives.
DA_LISTA = {
    ("MDFeRecepcaoEvento", "3.00"): "RecepcaoEvento_3.00",
    ("MDFeRecepcao", "3.00"): "MDFeRecepcao_3.00",
    ("MDFeRecepcaoSinc", "3.00"): "MDFeRecepcaoSinc_3.00",
    ("MDFeRetRecepcao", "3.00"): "MDFeRetRecepcao_3.00",
    ("MDFeConsulta", "3.00"): "MDFeConsultaProtocolo_3.00",
    ("MDFeStatusServico", "3.00"): "MDFeStatusServico_3.00",
    ("MDFeConsNaoEnc", "3.00"): "MDFeConsNaoEnc_3.00",
    ("MDFeDistribuicaoDFe", "1.00"): "MDFeDistDFeInt_1.00",
}


def ler_lista():
    """environment -> {(element, version): address} of the SVRS entry."""
    raiz = ET.parse(lista_mdfe).getroot()
    resultado = {}
    for uf in raiz.findall("UF"):
        if (uf.findtext("sigla") or "").strip() != "RS":
            continue
        for _, nome_amb, _ in AMBIENTES:
            amb = uf.find(nome_amb)
            if amb is None:
                continue
            for servico in amb:
                chave = (servico.tag, servico.get("version", ""))
                resultado.setdefault(nome_amb, {})[chave] = (servico.text or "").strip()
    return resultado


lista = ler_lista()
paginas = ler_paginas(lista_paginas, "MDF-e")


def confiavel(nome_amb, chave, url):
    if not url.startswith("https://"):
        return ""
    if nome_amb == "homologacao" and url == lista.get("producao", {}).get(chave, ""):
        return ""
    return url


def enderecos(nome_amb):
    resultado = {}
    for chave_lista, chave in DA_LISTA.items():
        url = confiavel(nome_amb, chave_lista, lista.get(nome_amb, {}).get(chave_lista, ""))
        if url:
            resultado[chave] = url
    for (autorizador, amb, chave), url in paginas.items():
        if autorizador == "SVRS" and amb == nome_amb and url.startswith("https://"):
            resultado[chave] = url
    return resultado


out = io.StringIO()
out.write("; MDF-e web-service addresses, written by scripts/gerar-servicos-mdfe.py from the\n"
          "; published MDF-e 3.00 address list. Every state is served by SVRS (Usar); an empty\n"
          "; key is an address not published. A file named by IniServicos replaces this table.\n")


def secao(nome, comentario, linhas):
    out.write("\n; %s\n[%s]\n" % (comentario, nome))
    for chave, valor in linhas:
        out.write("%s=%s\n" % (chave, valor))


for uf in UFS:
    for sigla, _, texto_amb in AMBIENTES:
        secao("MDFe_%s_%s" % (uf, sigla), "%s, %s: served by SVRS" % (uf, texto_amb),
              [("Usar", "MDFe_SVRS_%s" % sigla)])
for sigla, nome_amb, texto_amb in AMBIENTES:
    achados = enderecos(nome_amb)
    secao("MDFe_SVRS_%s" % sigla,
          "SVRS - Sefaz Virtual do Rio Grande do Sul, MDF-e, %s" % texto_amb,
          [(chave, achados.get(chave, "")) for chave in CHAVES])

texto = out.getvalue().replace("\n", "\r\n")
# Every address written is an https endpoint of SVRS.
for linha in texto.split("\r\n"):
    if "=" in linha and not linha.startswith(";") and not linha.startswith("Usar="):
        valor = linha.split("=", 1)[1]
        if valor and not (valor.startswith("https://") and ".svrs.rs.gov.br/" in valor):
            sys.exit("address outside SVRS or not https: %s" % linha)
if verificar:
    with open(verificar, encoding="ascii", newline="") as f:
        if f.read() != texto:
            sys.exit("%s is not what the MDF-e address list gives; run "
                     "scripts/gerar-servicos-mdfe.py" % verificar)
    sys.exit(0)
sys.stdout.buffer.write(texto.encode("ascii"))
