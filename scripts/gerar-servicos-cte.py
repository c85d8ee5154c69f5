#!/usr/bin/env python3
"""Writes transport/cte/library/core/data/FxCTeServicos.ini, the CT-e services table, from the
CT-e 4.00 address lists kept in shared/data/sefaz-webservices/cte (wscte_4.00_mod57.xml,
wscte_4.00_mod64.xml for the GTV-e and wscte_4.00_mod67.xml for the CT-e OS), and the QR-code
pages that they give over plain http only, from shared/data/sefaz-webservices/qrcode-consulta.csv.

usage: gerar-servicos-cte.py [folder of the lists] > transport/cte/library/core/data/FxCTeServicos.ini
       gerar-servicos-cte.py --verificar FILE [folder of the lists]
The second form checks that FILE is what the lists give (exit 1 when it differs, 77 when the
lists are not there).

The sections, their keys and their redirections are fixed by the component; the lists give the
addresses. A key whose address the lists do not give (the 3.00 services, the national event
reception, the registration query, the consultation pages, the contingency servers) is written
empty, so its lookup ends in the "URL para o serviço" error instead of at a guessed address.
An address the lists give over plain http, or a homologation address that is a production one,
(a web service, not a QR-code page) is not trusted and stays empty as well. A QR-code page is
never fetched by the program, only printed in the QR code, so the page the CSV names is taken
even over http."""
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
pasta_cte = os.path.join(pasta, "cte")
LISTAS = {"57": "wscte_4.00_mod57.xml", "64": "wscte_4.00_mod64.xml", "67": "wscte_4.00_mod67.xml"}
lista_paginas = os.path.join(pasta, "qrcode-consulta.csv")
if not all(os.path.isfile(os.path.join(pasta_cte, n)) for n in LISTAS.values()) or \
        not os.path.isfile(lista_paginas):
    print("no CT-e address lists in %s" % pasta, file=sys.stderr)
    sys.exit(77 if verificar else 2)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paginas_dfe import ler_paginas  # noqa: E402

UFS = ("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO"
       .split())
PROPRIOS = ("MG", "MS", "MT", "PR", "SP")
VIA_SP = ("AP", "PE", "RR")
# The authority behind each server, for the section comments.
AUTORIDADE = {
    "SVRS": "SVRS - Sefaz Virtual do Rio Grande do Sul",
    "SVC-RS": "SVC-RS - Sefaz Virtual de Contingencia do Rio Grande do Sul",
    "SVC-SP": "SVC-SP - Sefaz Virtual de Contingencia de Sao Paulo",
    "AN": "Ambiente Nacional (AN), Receita Federal",
    "MG": "Sefaz de Minas Gerais", "MS": "Sefaz de Mato Grosso do Sul",
    "MT": "Sefaz de Mato Grosso", "PR": "Sefaz do Parana", "SP": "Sefaz de Sao Paulo",
}
AMBIENTES = (("P", "producao", "production"), ("H", "homologacao", "homologation"))
# The list's server of each own section (SP's addresses are the ones the lists name SVSP too).
LISTA_DO_SERVIDOR = {"MG": "MG", "MS": "MS", "MT": "MT", "PR": "PR", "SP": "SP", "SVRS": "SVRS"}

# Keys of the sections with own endpoints, in file order: (key, servers that have it).
TODOS = ("MG", "MS", "MT", "PR", "SP", "SVRS", "SVC-RS", "SVC-SP")
SEM_SVC = ("MG", "MS", "MT", "PR", "SP", "SVRS")
CHAVES = [
    ("URL-QRCode", TODOS), ("URL-ConsultaCTe", TODOS),
    ("CTeConsultaCadastro_3.00", TODOS),
    ("RecepcaoEventoAN_3.00", SEM_SVC), ("RecepcaoEventoAN_4.00", SEM_SVC),
    ("RecepcaoEvento_3.00", TODOS), ("RecepcaoEvento_4.00", TODOS),
    ("CTeRecepcao_3.00", TODOS), ("CTeRetRecepcao_3.00", TODOS),
    ("CTeInutilizacao_3.00", TODOS),
    ("CTeConsultaProtocolo_3.00", TODOS), ("CTeConsultaProtocolo_4.00", TODOS),
    ("CTeStatusServico_3.00", TODOS), ("CTeStatusServico_4.00", TODOS),
    ("CTeRecepcaoOS_3.00", TODOS), ("CTeRecepcaoOS_4.00", TODOS),
    ("CTeRecepcaoSinc_3.00", TODOS), ("CTeRecepcaoSinc_4.00", TODOS),
    ("CTeRecepcaoGTVe_3.00", ("MG", "SP", "SVRS")), ("CTeRecepcaoGTVe_4.00", TODOS),
    ("CTeRecepcaoSimp_4.00", TODOS),
]
# The list's service (per model) and the table key it gives.
DA_LISTA = {
    ("57", "CteRecepcao"): "CTeRecepcaoSinc_4.00",
    ("57", "CteRecepcaoSimp"): "CTeRecepcaoSimp_4.00",
    ("57", "CteConsultaProtocolo"): "CTeConsultaProtocolo_4.00",
    ("57", "CteStatusServico"): "CTeStatusServico_4.00",
    ("57", "CteRecepcaoEvento"): "RecepcaoEvento_4.00",
    ("57", "QRCode"): "URL-QRCode",
    ("67", "CteRecepcao"): "CTeRecepcaoOS_4.00",
    ("64", "CteRecepcao"): "CTeRecepcaoGTVe_4.00",
}


def ler_lista(modelo):
    """(server, environment) -> {element name: address} of one list."""
    raiz = ET.parse(os.path.join(pasta_cte, LISTAS[modelo])).getroot()
    resultado = {}
    for uf in raiz.findall("UF"):
        sigla = uf.findtext("sigla").strip()
        for _, nome_amb, _ in AMBIENTES:
            amb = uf.find(nome_amb)
            if amb is None:
                continue
            for servico in amb:
                resultado.setdefault((sigla, nome_amb), {})[servico.tag] = (servico.text or "").strip()
    return resultado


listas = {m: ler_lista(m) for m in LISTAS}
paginas = ler_paginas(lista_paginas, "CT-e")


def confiavel(modelo, servidor, nome_amb, servico, url):
    if not url.startswith("https://"):
        return ""
    # The QR-code pages serve both environments; a web service does not.
    if nome_amb == "homologacao" and servico != "QRCode":
        producao = listas[modelo].get((servidor, "producao"), {}).get(servico, "")
        if url == producao or "producao" in url:
            return ""
    return url


def enderecos(servidor, nome_amb):
    """Table key -> address for one own section."""
    resultado = {}
    lista = LISTA_DO_SERVIDOR.get(servidor)
    if not lista:
        return resultado
    for (modelo, servico), chave in DA_LISTA.items():
        url = listas[modelo].get((lista, nome_amb), {}).get(servico, "")
        url = confiavel(modelo, lista, nome_amb, servico, url)
        if url:
            resultado[chave] = url
    for (autorizador, amb, chave), url in paginas.items():
        if autorizador == servidor and amb == nome_amb:
            resultado[chave] = url
    return resultado


out = io.StringIO()
out.write("; CT-e, CT-e OS, GTV-e and simplified CT-e web-service addresses, one section per model,\n"
          "; server and environment, written by scripts/gerar-servicos-cte.py from the published\n"
          "; CT-e 4.00 address lists. A state served by another server names it with Usar; an\n"
          "; empty key is an address not published with confidence. A file named by IniServicos\n"
          "; replaces this table.\n")


def secao(nome, comentario, linhas):
    out.write("\n; %s\n[%s]\n" % (comentario, nome))
    for chave, valor in linhas:
        if chave == ";":
            out.write(";\n")
        else:
            out.write("%s=%s\n" % (chave, valor))


# Model CTe.
for servidor in UFS + ["SVRS", "SVC-RS", "SVC-SP", "AN"]:
    for sigla, nome_amb, texto_amb in AMBIENTES:
        nome = "CTe_%s_%s" % (servidor, sigla)
        if servidor == "AN":
            lista = listas["57"].get(("AN", nome_amb), {})
            url = confiavel("57", "AN", nome_amb, "CTeDistribuicaoDFe",
                            lista.get("CTeDistribuicaoDFe", ""))
            secao(nome, "%s, CTe, %s" % (AUTORIDADE["AN"], texto_amb),
                  [("CTeDistribuicaoDFe_1.00", url)])
        elif servidor in TODOS:
            achados = enderecos(servidor, nome_amb)
            linhas = []
            for chave, servidores in CHAVES:
                if servidor not in servidores:
                    continue
                if chave in ("CTeConsultaCadastro_3.00", "RecepcaoEvento_3.00", "CTeRecepcao_3.00"):
                    linhas.append((";", ""))
                linhas.append((chave, achados.get(chave, "")))
            secao(nome, "%s, CTe, %s" % (AUTORIDADE[servidor], texto_amb), linhas)
        else:
            destino = "SP" if servidor in VIA_SP else "SVRS"
            linhas = [("Usar", "CTe_%s_%s" % (destino, sigla))]
            if servidor != "RS":
                linhas.append(("CTeConsultaCadastro_3.00", ""))
            secao(nome, "%s, CTe, %s: served by %s" % (servidor, texto_amb, AUTORIDADE[destino]),
                  linhas)

# Models CTeOS, GTVe and CTeSimp: every section continues in the CTe section of its server.
MODELO_QR = {"CTeOS": "67", "GTVe": "64", "CTeSimp": "57"}
for prefixo in ("CTeOS", "GTVe", "CTeSimp"):
    for servidor in UFS + ["SVRS", "SVC-RS", "SVC-SP"]:
        for sigla, nome_amb, texto_amb in AMBIENTES:
            nome = "%s_%s_%s" % (prefixo, servidor, sigla)
            linhas = [("Usar", "CTe_%s_%s" % (servidor, sigla))]
            if servidor == "MG" and sigla == "H":
                modelo = MODELO_QR[prefixo]
                url = listas[modelo].get(("MG", nome_amb), {}).get("QRCode", "")
                linhas.append(("URL-QRCode", confiavel(modelo, "MG", nome_amb, "QRCode", url)))
            autoridade = AUTORIDADE.get(servidor, servidor)
            secao(nome, "%s, %s, %s: as the CTe section" % (autoridade, prefixo, texto_amb), linhas)

texto = out.getvalue().replace("\n", "\r\n")
if verificar:
    with open(verificar, encoding="ascii", newline="") as f:
        if f.read() != texto:
            sys.exit("%s is not what the CT-e address lists give; run scripts/gerar-servicos-cte.py"
                     % verificar)
    sys.exit(0)
sys.stdout.buffer.write(texto.encode("ascii"))
