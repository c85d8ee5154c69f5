#!/usr/bin/env python3
"""Writes dfe/nfe/core/data/FxNFeServicos.ini, the NF-e/NFC-e 4.00 services table, from the
address lists kept in shared/data/sefaz-webservices (webservices.csv and autorizadores.csv).

usage: gerar-servicos-nfe.py [folder of the lists] > dfe/nfe/core/data/FxNFeServicos.ini
       gerar-servicos-nfe.py --verificar FILE [folder of the lists]
The second form checks that FILE is what the lists give (exit 1 when it differs, 77 when the
lists are not there).

Each authority gets one section per environment with its own addresses; each state served by
another authority gets a section that names it ("Usar"). Rows without an address and services
that the NF-e component does not call (the QR-code pages, SP's EPEC status, the old national
EPEC reception) are left out."""
import csv
import io
import os
import sys

argumentos = sys.argv[1:]
verificar = None
if argumentos[:1] == ["--verificar"]:
    verificar = argumentos[1]
    argumentos = argumentos[2:]
pasta = argumentos[0] if argumentos else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "data",
    "sefaz-webservices")
if not os.path.isfile(os.path.join(pasta, "webservices.csv")):
    print("no address lists in %s" % pasta, file=sys.stderr)
    sys.exit(77 if verificar else 2)

PREFIXO = {"55": "NFe", "65": "NFCe"}
SECAO = {"SVCAN": "SVC-AN", "SVCRS": "SVC-RS"}
AMBIENTE = [("producao", "P", "production"), ("homologacao", "H", "homologation")]
# The service names of the list and the component's keys (service name and version).
CHAVE = {
    "NfeStatusServico": "NfeStatusServico_4.00",
    "NfeAutorizacao": "NfeAutorizacao_4.00",
    "NfeRetAutorizacao": "NfeRetAutorizacao_4.00",
    "NfeConsultaProtocolo": "NfeConsultaProtocolo_4.00",
    "NfeInutilizacao": "NfeInutilizacao_4.00",
    "RecepcaoEvento": "RecepcaoEvento_4.00",
    "NfeConsultaCadastro": "NfeConsultaCadastro_4.00",
    "NfeDistribuicaoDFe": "NFeDistribuicaoDFe_1.01",
    "NfeConsultaDest": "NfeConsultaDest_1.01",
    "NfeDownloadNF": "NfeDownloadNF_4.00",
    "CscNFCe": "AdministrarCSCNFCe_1.00",
    ("65", "RecepcaoEPEC"): "EventoEPEC_1.00",
}
UFS = ("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO"
       .split())
NOME = {
    "AN": "Ambiente Nacional (AN), Receita Federal",
    "SVAN": "SVAN - Sefaz Virtual do Ambiente Nacional",
    "SVRS": "SVRS - Sefaz Virtual do Rio Grande do Sul",
    "SVC-AN": "SVC-AN - Sefaz Virtual de Contingencia do Ambiente Nacional",
    "SVC-RS": "SVC-RS - Sefaz Virtual de Contingencia do Rio Grande do Sul",
    "AM": "SEFAZ Amazonas (AM)", "BA": "SEFAZ Bahia (BA)", "GO": "SEFAZ Goias (GO)",
    "MG": "SEFAZ Minas Gerais (MG)", "MS": "SEFAZ Mato Grosso do Sul (MS)",
    "MT": "SEFAZ Mato Grosso (MT)", "PE": "SEFAZ Pernambuco (PE)", "PR": "SEFAZ Parana (PR)",
    "RS": "SEFAZ Rio Grande do Sul (RS)", "SP": "SEFAZ Sao Paulo (SP)",
}
# SP's NFC-e QR-code and consultation pages, which the lists do not give.
PAGINAS = {
    ("65", "SP", "producao"): [
        ("URL-QRCode_2.00", "https://www.nfce.fazenda.sp.gov.br/qrcode"),
        ("URL-ConsultaNFCe_2.00", "https://www.nfce.fazenda.sp.gov.br/consulta")],
    ("65", "SP", "homologacao"): [
        ("URL-QRCode_2.00", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode"),
        ("URL-ConsultaNFCe_2.00", "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta")],
}


def ler(nome):
    with open(os.path.join(pasta, nome), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter=";"))


enderecos = {}  # (model, authority, environment) -> [(key, url)]
for r in ler("webservices.csv"):
    if r["modelo"] not in PREFIXO or not r["url"].strip():
        continue
    chave = CHAVE.get((r["modelo"], r["servico"])) or CHAVE.get(r["servico"])
    if not chave:
        continue
    autoridade = SECAO.get(r["autorizador"], r["autorizador"])
    lista = enderecos.setdefault((r["modelo"], autoridade, r["ambiente"]), [])
    anterior = dict(lista).get(chave)
    if anterior is None:
        lista.append((chave, r["url"].strip()))
    elif anterior != r["url"].strip():
        sys.exit("%s %s %s: two addresses for %s" % (r["modelo"], autoridade, r["ambiente"], chave))

autorizador = {}
for r in ler("autorizadores.csv"):
    if r["modelo"] in PREFIXO:
        autorizador[(r["modelo"], r["uf"])] = SECAO.get(r["autorizador"], r["autorizador"])

out = io.StringIO()
out.write("; NF-e and NFC-e web-service addresses (layout 4.00), one section per authority and\n"
          "; environment, written by scripts/gerar-servicos-nfe.py from the published address\n"
          "; lists (webservices.csv, autorizadores.csv). A state served by another authority names\n"
          "; it with Usar. A file named by IniServicos replaces this table.\n")
for modelo in ("55", "65"):
    prefixo = PREFIXO[modelo]
    autoridades = sorted({a for (m, a, _) in enderecos if m == modelo},
                         key=lambda a: (a in UFS, a))
    for autoridade in autoridades:
        for ambiente, letra, texto in AMBIENTE:
            lista = enderecos.get((modelo, autoridade, ambiente))
            if not lista:
                continue
            out.write("\n; %s, %s, %s\n" % (NOME[autoridade], prefixo, texto))
            out.write("[%s_%s_%s]\n" % (prefixo, autoridade, letra))
            for chave, url in lista + PAGINAS.get((modelo, autoridade, ambiente), []):
                out.write("%s=%s\n" % (chave, url))
    for uf in UFS:
        a = autorizador.get((modelo, uf))
        if a is None:
            sys.exit("%s: no authority for model %s" % (uf, modelo))
        if a == uf:
            continue
        for _, letra, texto in AMBIENTE:
            out.write("\n; %s serves %s (%s), %s\n" % (a, uf, prefixo, texto))
            out.write("[%s_%s_%s]\nUsar=%s_%s_%s\n" % (prefixo, uf, letra, prefixo, a, letra))

if verificar:
    with open(verificar, encoding="utf-8") as f:
        if f.read() != out.getvalue():
            sys.exit("%s differs from the address lists; run scripts/gerar-servicos-nfe.py"
                     % verificar)
else:
    sys.stdout.write(out.getvalue())
