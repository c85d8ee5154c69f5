#include "purchasing/entries/core/cabecalho_nfentrada.h"

namespace purchasing {

TCabecalhoNFEntrada IniciarCabecalhoNFEntrada() {
    TCabecalhoNFEntrada c;
    c.Modelo = QStringLiteral("01");
    c.Situacao = QStringLiteral("A");
    c.Cancelado = QStringLiteral("N");
    c.TipoEmitente = QStringLiteral("T");
    c.APrazo = QStringLiteral("N");
    c.ModalidadeFrete = QStringLiteral("C");
    c.BeneficioOperacoesInterestaduais = 2;
    c.IncluiIPINaBase = true;
    c.IncluiFreteNaBase = true;
    c.IncluiDespesasNaBase = true;
    c.IncluiSeguroNaBase = true;
    c.SPEDFiscal = true;
    c.SPEDContribuicoes = true;
    return c;
}

TRegrasModeloNFEntrada RegrasModeloNFEntrada(int Modelo) {
    const auto em = [Modelo](std::initializer_list<int> modelos) {
        for (int m : modelos) {
            if (m == Modelo)
                return true;
        }
        return false;
    };
    TRegrasModeloNFEntrada r;
    r.ExigeFornecedor = Modelo != 2;
    r.PermiteModalidadeFrete = em({8, 9, 10, 11, 26, 57});
    r.PermiteConhecimento = em({7, 8, 9, 10, 11, 26, 57});
    r.PermiteSubserie = em({6, 7, 8, 9, 10, 11, 21, 22, 26});
    r.PermiteFrete = em({1, 4, 6, 21, 22, 55});
    r.PermiteICMSST = em({1, 55});
    return r;
}

int ModeloNumerico(const QString& Modelo, bool* Numerico) {
    bool ok = false;
    const int m = Modelo.trimmed().toInt(&ok);
    if (Numerico)
        *Numerico = ok;
    return ok ? m : 0;
}

QStringList ListarPendenciasCabecalho(const TCabecalhoNFEntrada& c) {
    QStringList p;
    const QString modelo = c.Modelo.trimmed();
    if (modelo.isEmpty())
        p << QStringLiteral("Tipo de documento");
    bool numerico = false;
    const int m = ModeloNumerico(modelo, &numerico);
    if (numerico && RegrasModeloNFEntrada(m).ExigeFornecedor && c.Fornecedor < 1)
        p << QStringLiteral("Fornecedor");
    if (!c.EmissaoInformada)
        p << QString::fromUtf8("Data de emissão");
    if (!c.NumeroInformado)
        p << QString::fromUtf8("Número");
    if (c.Natureza.trimmed().isEmpty())
        p << QString::fromUtf8("Natureza da operação");
    if (c.EmissaoInformada && c.EntradaInformada && c.Emissao > c.Entrada)
        p << mensagens_nfentrada::kDataEntrada;
    return p;
}

const QStringList& CamposCabecalhoNFEntrada() {
    static const QStringList campos = {"NFE_APRAZO",
                                       "NFE_SITUACAO",
                                       "NFE_CANCELADO",
                                       "NFE_TPEMITENTE",
                                       "NFE_IDTIPODOCUMENTO",
                                       "NFE_MODFRETE",
                                       "NFE_BENOPINTERESTADUAIS",
                                       "NFE_IDFORNECEDOR",
                                       "NFE_IDCONHECIMENTO",
                                       "NFE_DTEMISSAO",
                                       "NFE_DTENTRADA",
                                       "NFE_NUMERO",
                                       "NFE_NUMEROFIM",
                                       "NFE_SERIE",
                                       "NFE_SUBSERIE",
                                       "NFE_VLRFRETE",
                                       "NFE_VLRSEGURO",
                                       "NFE_VLRDESPESA",
                                       "NFE_VLRDESCONTO",
                                       "NFE_VLRBASEICMSST",
                                       "NFE_VLRICMSST",
                                       "NFE_BSICMSIPI",
                                       "NFE_BSICMSFRETE",
                                       "NFE_BSICMSDESPESAS",
                                       "NFE_BSICMSSEGURO",
                                       "NFE_VLRBASEICMS",
                                       "NFE_VLRICMS",
                                       "NFE_VLRPRODUTO",
                                       "NFE_VLRNOTAFISCAL",
                                       "NFE_VLRIPI",
                                       "NFE_NATUREZAOPERACAO",
                                       "NFE_CHAVE",
                                       "NFE_PROTOCOLO",
                                       "NFE_SPEDCONTRIBUICOES",
                                       "NFE_SPEDFISCAL"};
    return campos;
}

const QStringList& ColunasComparadasItem() {
    static const QStringList colunas = {"NFEI_IDPRODUTO",
                                        "NFEI_IDCFOP",
                                        "NFEI_IDCSTA",
                                        "NFEI_IDCSTB",
                                        "NFEI_IDCSOSN",
                                        "NFEI_QUANTDIGITADA",
                                        "NFEI_IDUNIDADE",
                                        "NFEI_QUANTEMBALAGEM",
                                        "NFEI_QUANTIDADE",
                                        "NFEI_VLRALIQUOTA",
                                        "NFEI_BASEICMS",
                                        "NFEI_VLRUNITARIO",
                                        "NFEI_VLRDESCONTO",
                                        "NFEI_VLRIPI",
                                        "NFEI_VLRBASEICMSST",
                                        "NFEI_VLRICMSST",
                                        "NFEI_VLRISENTASNTRIBUTADA",
                                        "NFEI_VLROUTRAS",
                                        "NFEI_VLRSEMAPROVCREDITO",
                                        "NFEI_VLRTOTAL",
                                        "NFEI_NCM",
                                        "NFEI_PIS_CST",
                                        "NFEI_PIS_ALIQUOTA",
                                        "NFEI_PIS_BC",
                                        "NFEI_PIS_VALOR",
                                        "NFEI_COFINS_CST",
                                        "NFEI_COFINS_ALIQUOTA",
                                        "NFEI_COFINS_BC",
                                        "NFEI_COFINS_VALOR",
                                        "NFEI_DTVENCIMENTO",
                                        "NFEI_PIS_IDNATUREZA_RECEITA",
                                        "NFEI_COFINS_IDNATUREZA_RECEITA",
                                        "NFEI_VLRUNITARIO_MAIS_IMPOSTOS",
                                        "NFEI_PCALIQUOTAICMSST",
                                        "NFEI_ICMS_MODBC",
                                        "NFEI_ICMS_PREDBC",
                                        "NFEI_ICMS_VICMSDESON",
                                        "NFEI_ICMS_MOTDESICMS",
                                        "NFEI_CEST",
                                        "NFEI_ICMS_VBCFCPST",
                                        "NFEI_ICMS_PFCPST",
                                        "NFEI_ICMS_VFCPST",
                                        "NFEI_ICMS_VBC",
                                        "NFEI_ICMS_VICMS",
                                        "NFEI_ICMSST_PMVAST",
                                        "NFEI_ICMSST_PICMSST"};
    return colunas;
}

const QStringList& ColunasComparadasServico() {
    static const QStringList colunas = {
        "NFES_CODCIDADE",     "NFES_COFINS_VLBASE",   "NFES_COFINS_VLIMPOSTO",
        "NFES_IDCFOP",        "NFES_IDPRODUTO",       "NFES_ISSQN_PCIMPOSTO",
        "NFES_ISSQN_VLBC",    "NFES_ISSQN_VLIMPOSTO", "NFES_PIS_VLBASE",
        "NFES_PIS_VLIMPOSTO", "NFES_QUANTIDADE",      "NFES_TIPOSERVICO",
        "NFES_TPTRIBUTACAO",  "NFES_UNIDADE",         "NFES_VLTOTAL",
        "NFES_VLUNITARIO"};
    return colunas;
}

}  // namespace purchasing
