#!/usr/bin/env python3
"""Generates the NCM, CEST and service-type seeds of the tax pickers from the public reference
files (../shared/data: ncm.csv, cest.csv, lc116-servicos.csv; their sources and gaps are in its
README.md).

Usage: db/seed/gerar-seed-fiscal.py [data folder]   (default: ../shared/data beside the repository)

- NCM: ncm.csv holds the full 8-digit codes only. Each code is written in the dotted form
  2.2.2.1.1 with its ancestors by code prefix (chapter "22", heading "22.03", subheading
  "22.03.00", item "22.03.00.0"); an ancestor has no official text in the file and shows its
  code. Every node sits in its chapter's section, from the table of the 21 sections below.
- CEST: the 7-digit codes with description, NCM/SH list and segment of the annex.
- Service types: the 40 items of the LC 116/2003 list with their titles (below) and the
  subitems of lc116-servicos.csv, plus subitem 11.05 (added by LC 183/2021), which the file
  lacks.
- NFS-e codes (Anexo B of the national NFS-e system, nfse-nacional/): the national taxation
  codes a DPS may carry (the "desdobro" rows of lista-servico-nacional.csv, six digits) and the
  NBS codes (the "subitem" rows of nbs-2.0.csv as nine digits without dots; the placeholder
  without a description is no code).
The database keeps ISO-8859-1: the few characters outside it become their plain form.
Rows go in blocks of at most 250 inserts and 60,000 bytes (a statement may hold at most 256
table contexts and 64 KB of text).
"""
import csv
import os
import sys

PASTA_SEED = os.path.dirname(os.path.abspath(__file__))
DADOS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(PASTA_SEED, "..", "..", "..", "shared", "data")

# The 21 sections of the Nomenclatura Comum do Mercosul (the sections of the Harmonized System,
# as in the NCM/TEC published by the Camex/Gecex) and the chapters of each.
SECOES = [
    (1, 1, 5, "Animais vivos e produtos do reino animal"),
    (2, 6, 14, "Produtos do reino vegetal"),
    (3, 15, 15, "Gorduras e óleos animais, vegetais ou de origem microbiana e produtos da sua "
                "dissociação; gorduras alimentares elaboradas; ceras de origem animal ou vegetal"),
    (4, 16, 24, "Produtos das indústrias alimentares; bebidas, líquidos alcoólicos e vinagres; "
                "tabaco e seus sucedâneos manufaturados; produtos, mesmo com nicotina, destinados "
                "à inalação sem combustão; outros produtos que contenham nicotina destinados à "
                "absorção da nicotina pelo corpo humano"),
    (5, 25, 27, "Produtos minerais"),
    (6, 28, 38, "Produtos das indústrias químicas ou das indústrias conexas"),
    (7, 39, 40, "Plásticos e suas obras; borracha e suas obras"),
    (8, 41, 43, "Peles, couros, peles com pelo e obras destas matérias; artigos de correeiro ou "
                "de seleiro; artigos de viagem, bolsas e artigos semelhantes; obras de tripa"),
    (9, 44, 46, "Madeira, carvão vegetal e obras de madeira; cortiça e suas obras; obras de "
                "espartaria ou de cestaria"),
    (10, 47, 49, "Pastas de madeira ou de outras matérias fibrosas celulósicas; papel ou cartão "
                 "para reciclar (desperdícios e resíduos); papel ou cartão e suas obras"),
    (11, 50, 63, "Matérias têxteis e suas obras"),
    (12, 64, 67, "Calçado, chapéus e artigos de uso semelhante, guarda-chuvas, guarda-sóis, "
                 "bengalas, chicotes, e suas partes; penas preparadas e suas obras; flores "
                 "artificiais; obras de cabelo"),
    (13, 68, 70, "Obras de pedra, gesso, cimento, amianto, mica ou de matérias semelhantes; "
                 "produtos cerâmicos; vidro e suas obras"),
    (14, 71, 71, "Pérolas naturais ou cultivadas, pedras preciosas ou semipreciosas e "
                 "semelhantes, metais preciosos, metais folheados ou chapeados de metais "
                 "preciosos (plaquê), e suas obras; bijuterias; moedas"),
    (15, 72, 83, "Metais comuns e suas obras"),
    (16, 84, 85, "Máquinas e aparelhos, material elétrico, e suas partes; aparelhos de gravação "
                 "ou de reprodução de som, aparelhos de gravação ou de reprodução de imagens e de "
                 "som em televisão, e suas partes e acessórios"),
    (17, 86, 89, "Material de transporte"),
    (18, 90, 92, "Instrumentos e aparelhos de óptica, de fotografia, de cinematografia, de "
                 "medida, de controle ou de precisão; instrumentos e aparelhos médico-cirúrgicos; "
                 "artigos de relojoaria; instrumentos musicais; suas partes e acessórios"),
    (19, 93, 93, "Armas e munições; suas partes e acessórios"),
    (20, 94, 96, "Mercadorias e produtos diversos"),
    (21, 97, 97, "Objetos de arte, de coleção e antiguidades"),
]

# The titles of the 40 items of the list of services annexed to Lei Complementar 116/2003.
ITENS_LC116 = {
    1: "Serviços de informática e congêneres",
    2: "Serviços de pesquisas e desenvolvimento de qualquer natureza",
    3: "Serviços prestados mediante locação, cessão de direito de uso e congêneres",
    4: "Serviços de saúde, assistência médica e congêneres",
    5: "Serviços de medicina e assistência veterinária e congêneres",
    6: "Serviços de cuidados pessoais, estética, atividades físicas e congêneres",
    7: "Serviços relativos a engenharia, arquitetura, geologia, urbanismo, construção civil, "
       "manutenção, limpeza, meio ambiente, saneamento e congêneres",
    8: "Serviços de educação, ensino, orientação pedagógica e educacional, instrução, "
       "treinamento e avaliação pessoal de qualquer grau ou natureza",
    9: "Serviços relativos a hospedagem, turismo, viagens e congêneres",
    10: "Serviços de intermediação e congêneres",
    11: "Serviços de guarda, estacionamento, armazenamento, vigilância e congêneres",
    12: "Serviços de diversões, lazer, entretenimento e congêneres",
    13: "Serviços relativos a fonografia, fotografia, cinematografia e reprografia",
    14: "Serviços relativos a bens de terceiros",
    15: "Serviços relacionados ao setor bancário ou financeiro, inclusive aqueles prestados por "
        "instituições financeiras autorizadas a funcionar pela União ou por quem de direito",
    16: "Serviços de transporte de natureza municipal",
    17: "Serviços de apoio técnico, administrativo, jurídico, contábil, comercial e congêneres",
    18: "Serviços de regulação de sinistros vinculados a contratos de seguros; inspeção e "
        "avaliação de riscos para cobertura de contratos de seguros; prevenção e gerência de "
        "riscos seguráveis e congêneres",
    19: "Serviços de distribuição e venda de bilhetes e demais produtos de loteria, bingos, "
        "cartões, pules ou cupons de apostas, sorteios, prêmios, inclusive os decorrentes de "
        "títulos de capitalização e congêneres",
    20: "Serviços portuários, aeroportuários, ferroportuários, de terminais rodoviários, "
        "ferroviários e metroviários",
    21: "Serviços de registros públicos, cartorários e notariais",
    22: "Serviços de exploração de rodovia",
    23: "Serviços de programação e comunicação visual, desenho industrial e congêneres",
    24: "Serviços de chaveiros, confecção de carimbos, placas, sinalização visual, banners, "
        "adesivos e congêneres",
    25: "Serviços funerários",
    26: "Serviços de coleta, remessa ou entrega de correspondências, documentos, objetos, bens "
        "ou valores, inclusive pelos correios e suas agências franqueadas; courrier e congêneres",
    27: "Serviços de assistência social",
    28: "Serviços de avaliação de bens e serviços de qualquer natureza",
    29: "Serviços de biblioteconomia",
    30: "Serviços de biologia, biotecnologia e química",
    31: "Serviços técnicos em edificações, eletrônica, eletrotécnica, mecânica, "
        "telecomunicações e congêneres",
    32: "Serviços de desenhos técnicos",
    33: "Serviços de desembaraço aduaneiro, comissários, despachantes e congêneres",
    34: "Serviços de investigações particulares, detetives e congêneres",
    35: "Serviços de reportagem, assessoria de imprensa, jornalismo e relações públicas",
    36: "Serviços de meteorologia",
    37: "Serviços de artistas, atletas, modelos e manequins",
    38: "Serviços de museologia",
    39: "Serviços de ourivesaria e lapidação",
    40: "Serviços relativos a obras de arte sob encomenda",
}

# Subitem 11.05, added to the list by Lei Complementar 183/2021.
SUBITEM_1105 = (
    "Serviços relacionados ao monitoramento e rastreamento a distância, em qualquer via ou "
    "local, de veículos, cargas, pessoas e semoventes em circulação ou movimento, realizados por "
    "meio de telefonia móvel, transmissão por satélites, rádio ou qualquer outro meio, inclusive "
    "pelas empresas de Tecnologia da Informação Veicular, independentemente de o prestador de "
    "serviços ser proprietário ou não da infraestrutura de telecomunicações que utiliza")

TROCAS = {"\u207b\u2076": "^-6", "\u1ebd": "e", "\u201c": '"', "\u201d": '"', "\u2013": "-",
          "\u2014": "-", "\u2019": "'", "\u2018": "'"}


def latin1(texto):
    for de, para in TROCAS.items():
        texto = texto.replace(de, para)
    texto.encode("latin-1")  # anything left outside ISO-8859-1 is an error of the data
    return texto


def aspas(valor):
    if valor is None:
        return "null"
    if isinstance(valor, int):
        return str(valor)
    return "'" + latin1(valor).replace("'", "''") + "'"


def gravar(arquivo, cabecalho, tabela, colunas, linhas):
    gravar_varios(arquivo, cabecalho, [(tabela, colunas, linhas)])


def gravar_varios(arquivo, cabecalho, tabelas):
    blocos = []
    for tabela, colunas, linhas in tabelas:
        atual, tamanho = [], 0
        for linha in linhas:
            insert = "    insert into %s (%s) values (%s);" % (
                tabela, ", ".join(colunas), ", ".join(aspas(v) for v in linha))
            if atual and (len(atual) == 250 or tamanho + len(insert.encode("latin-1")) > 60000):
                blocos.append(atual)
                atual, tamanho = [], 0
            atual.append(insert)
            tamanho += len(insert.encode("latin-1")) + 1
        if atual:
            blocos.append(atual)
    with open(os.path.join(PASTA_SEED, arquivo), "w", encoding="utf-8", newline="\n") as f:
        f.write("/* %s Generated by gerar-seed-fiscal.py; do not edit. */\n\nset term ^ ;\n" % cabecalho)
        for b in blocos:
            f.write("\nexecute block as begin\n" + "\n".join(b) + "\nend^\n")
        f.write("\nset term ; ^\n")


def ler(nome):
    with open(os.path.join(DADOS, nome), encoding="utf-8", newline="") as f:
        linhas = list(csv.reader(f, delimiter=";"))
    return [l for l in linhas[1:] if l]


def codigos_nfse():
    nacionais = []
    for ctribnac, _, _, _, _, nivel, descricao in ler(os.path.join("nfse-nacional",
                                                                    "lista-servico-nacional.csv")):
        if nivel == "desdobro":
            assert len(ctribnac) == 6 and ctribnac.isdigit(), ctribnac
            nacionais.append((ctribnac, descricao))
    nbs = []
    for codigo, nivel, descricao in ler(os.path.join("nfse-nacional", "nbs-2.0.csv")):
        if nivel == "subitem" and descricao.strip():
            digitos = codigo.replace(".", "")
            assert len(digitos) == 9 and digitos.isdigit(), codigo
            nbs.append((digitos, descricao))
    return sorted(nacionais), sorted(nbs)


def pontuado(codigo):
    grupos = [codigo[0:2], codigo[2:4], codigo[4:6], codigo[6:7], codigo[7:8]]
    return ".".join(g for g in grupos if g)


def secao(capitulo):
    for numero, primeiro, ultimo, _ in SECOES:
        if primeiro <= capitulo <= ultimo:
            return numero
    raise ValueError("chapter %d has no section" % capitulo)


def main():
    gravar("05-tax-ncm-secoes.sql", "The 21 sections of the NCM.", "TB_NCM_SESSAO",
           ["ID_NCM_SESSAO", "DESCRICAO"], [(n, d) for n, _, _, d in SECOES])

    nos = {}
    for codigo, descricao in ler("ncm.csv"):
        assert len(codigo) == 8 and codigo.isdigit(), codigo
        nos[pontuado(codigo)] = (descricao, 1)
        for tamanho in (2, 4, 6, 7):
            nos.setdefault(pontuado(codigo[:tamanho]), (None, 0))
    linhas = []
    for codigo in sorted(nos):
        descricao, folha = nos[codigo]
        pai = {12: 10, 10: 8, 8: 5, 5: 2}.get(len(codigo))
        linhas.append((codigo, secao(int(codigo[:2])), codigo[:pai] if pai else None,
                       descricao if descricao is not None else codigo, folha))
    gravar("05-tax-ncm.sql", "The NCM tree: the full codes of the Receita Federal's NCM table "
           "and their ancestors by code prefix.", "TB_NCM",
           ["ID_NCM", "ID_NCM_SESSAO", "PARENT_NCM", "DESCRICAO", "IMAGE_IDX"], linhas)

    gravar("05-tax-cest.sql", "CEST codes of Convenio ICMS 142/2018, Anexos II to XXVI.",
           "TB_CEST", ["CEST", "DESCRICAO", "NCM_SH", "SEGMENTO"],
           [(c, d, n, s) for c, n, d, s in ler("cest.csv")])

    servicos = {n: t for n, t in ITENS_LC116.items()}
    for codigo, descricao in ler("lc116-servicos.csv"):
        item, sub = codigo.split(".")
        servicos[int(item) * 100 + int(sub)] = descricao
    servicos.setdefault(1105, SUBITEM_1105)
    gravar("05-tax-servicos.sql", "Service types of the list annexed to LC 116/2003: the 40 "
           "items and their subitems.", "TB_TIPO_SERVICO", ["ID_TIPO_SERVICO", "DESCRICAO"],
           sorted(servicos.items()))

    nacionais, nbs = codigos_nfse()
    gravar_varios("18-nfse-codigos.sql", "The national taxation codes and the NBS 2.0 codes of "
                  "Anexo B of the national NFS-e system (revision 2025-10-03).",
                  [("TB_NFSE_CTRIBNAC", ["CODIGO", "DESCRICAO"], nacionais),
                   ("TB_NFSE_NBS", ["CODIGO", "DESCRICAO"], nbs)])


main()
