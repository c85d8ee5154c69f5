#include "dfe/rtc/core/rtc_xml_writer.h"

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace dfe {

namespace {

using T = TFxTipoCampo;
using M = TModelosDFe;

const Currency kZero;

bool NFeOuNFCe(M m) {
    return m == M::mdfNFe || m == M::mdfNFCe;
}

QString Periodo(TDateTime data) {
    return platform::base::TDateTimeToDate(data).toString(QStringLiteral("yyyy-MM"));
}

}  // namespace

TDFeRTCXmlWriter::TDFeRTCXmlWriter() {
    Init();
}

std::unique_ptr<TFxXmlWriterOptions> TDFeRTCXmlWriter::CriarOpcoes() {
    return std::make_unique<TFxXmlWriterOptions>();
}

QString TDFeRTCXmlWriter::DeclaracaoCreditoPresumido() {
    return QStringLiteral(
        "Declaro, para fins de apropriacao do credito presumido solicitado, relativo a operacao "
        "registrada no documento fiscal eletronico: I - ja ter efetuado o pagamento integral do "
        "valor da operacao ao fornecedor, nos termos do art. 126, paragrafo 5o, II, da Lei "
        "Complementar no 214, de 16 de janeiro de 2025; II - estar ciente de que a prestacao de "
        "declaracao falsa sujeita-me as penalidades administrativas e sancoes penais previstas "
        "na legislacao, sem prejuizo do estorno do credito indevidamente apropriado com os "
        "acrescimos legais.");
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::ElementoSemPrefixo(const QString& nome) {
    return Document().CreateElement(nome);
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Decimal(TFxTipoCampo tipo, const QString& id,
                                                const QString& tag, int min, int max,
                                                int ocorrencia, Currency valor,
                                                const QString& descricao) {
    return AddNode(tipo, id, tag, min, max, ocorrencia, QVariant::fromValue(valor), descricao);
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Decimal(TFxTipoCampo tipo, const char* id, const char* tag,
                                                int min, int max, int ocorrencia, Currency valor,
                                                const QString& descricao) {
    return AddNode(tipo, id, tag, min, max, ocorrencia, QVariant::fromValue(valor), descricao);
}

void TDFeRTCXmlWriter::Anexar(TFxXmlNode* pai, TNo filho) {
    if (pai && filho)
        pai->AppendChild(std::move(filho));
}

// ---- item ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_IBSCBS(TIBSCBS& g) {
    if (g.CST == TCSTIBSCBS::cstNenhum || g.cClassTrib.isEmpty())
        return nullptr;
    FpGerarGrupoIBSCBSTot = true;
    TNo no = CreateElement(QStringLiteral("IBSCBS"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#1", "CST", 3, 3, 1, CSTIBSCBSToStr(g.CST),
                      QStringLiteral("Código da situação tributária ")));
    Anexar(n, AddNode(T::tcStr, "#2", "cClassTrib", 6, 6, 1, g.cClassTrib,
                      QStringLiteral("Código de Classificação Tributária do IBS e CBS")));
    if (g.indDoacao == TIndicadorEx::tieSim && ModelosDFe != M::mdfNFeABI)
        Anexar(n, AddNode(T::tcStr, "#3", "indDoacao", 1, 1, 0, QStringLiteral("1"),
                          QStringLiteral("Informar quando doação")));

    using C = TCSTIBSCBS;
    const C cst = g.CST;
    const auto em = [cst](std::initializer_list<C> lista) {
        for (C c : lista) {
            if (c == cst)
                return true;
        }
        return false;
    };
    switch (ModelosDFe) {
        case M::mdfBPe:
        case M::mdfBPeTA:
        case M::mdfCTeOS:
            if (em({C::cst000, C::cst200, C::cst222}))
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            break;
        case M::mdfBPeTM:
            if (cst == C::cst200)
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            break;
        case M::mdfCTe:
        case M::mdfCTeSimp:
        case M::mdfNFCom:
            if (em({C::cst000, C::cst200}))
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            break;
        case M::mdfGTVe:
            break;
        case M::mdfNF3e:
            if (em({C::cst000, C::cst200, C::cst510, C::cst830}))
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            break;
        case M::mdfNFAg:
        case M::mdfNFGas:
            if (cst == C::cst000)
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            break;
        case M::mdfNFe:
            if (em({C::cst000, C::cst200, C::cst510, C::cst515, C::cst550, C::cst830}))
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            else if (cst == C::cst620)
                Anexar(n, Gerar_gIBSCBSMono(g.gIBSCBSMono));
            else if (cst == C::cst800)
                Anexar(n, Gerar_gTransfCred(g.gTransfCred));
            else if (cst == C::cst811)
                Anexar(n, Gerar_gAjusteCompet(g.gAjusteCompet));
            break;
        case M::mdfNFCe:
            if (em({C::cst000, C::cst200}))
                Anexar(n, Gerar_gIBSCBS(g.gIBSCBS));
            else if (cst == C::cst620)
                Anexar(n, Gerar_gIBSCBSMono(g.gIBSCBSMono));
            break;
        case M::mdfNFeABI:
            if (em({C::cst200, C::cst220, C::cst221, C::cst410, C::cst820}))
                Anexar(n, Gerar_gIBSCBSNFeABI(g.gIBSCBS));
            break;
    }
    // The NF-e package in force (PL_010b) has no Simples Nacional group in the item.
    if (ModelosDFe != M::mdfNF3e && ModelosDFe != M::mdfNFAg && ModelosDFe != M::mdfNFeABI &&
        ModelosDFe != M::mdfNFGas && !NFeOuNFCe(ModelosDFe))
        Anexar(n, Gerar_gTribSN(g.gTribSN));
    if (g.gEstornoCred.vIBSEstCred > kZero || g.gEstornoCred.vCBSEstCred > kZero ||
        (ModelosDFe == M::mdfNFe && tpNFDebito == TtpNFDebito::tdPerdaEmEstoque))
        Anexar(n, Gerar_gEstornoCred(g.gEstornoCred));
    if (ModelosDFe == M::mdfNFe) {
        if (g.gCredPresOper.cCredPres != TcCredPres::cpNenhum)
            Anexar(n, Gerar_gCredPresOper(g.gCredPresOper));
        else if (g.gCredPresIBSZFM.tpCredPresIBSZFM != TTpCredPresIBSZFM::tcpNenhum)
            Anexar(n, Gerar_gCredPresIBSZFM(g.gCredPresIBSZFM));
    }
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBS(const TgIBSCBS& g) {
    if (!GerargIBSCBS)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gIBSCBS"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe2, "#4", "vBC", 1, 15, 1, g.vBC,
                      QStringLiteral("Valor da Base de Calculo IBS/CBS")));
    // gRedBC has no place in the NF-e package in force (PL_010b): not written.
    Anexar(n, Gerar_gIBSUF(g.gIBSUF));
    Anexar(n, Gerar_gIBSMun(g.gIBSMun));
    Anexar(n, Decimal(T::tcDe2, "#26a", "vIBS", 1, 15, 1, g.vIBS, QStringLiteral("Valor da IBS")));
    Anexar(n, Gerar_gCBS(g.gCBS));
    if (g.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum)
        Anexar(n, Gerar_gTribRegular(g.gTribRegular));
    if (FpRedutor > kZero && FtpEnteGov != TtpEnteGov::tcgNenhum)
        Anexar(n, Gerar_gTribCompraGov(g.gTribCompraGov));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSNFeABI(const TgIBSCBS& g) {
    TNo no = CreateElement(QStringLiteral("gIBSCBS"));
    TFxXmlNode* n = no.get();
    const QString d = QStringLiteral("Valor da Base de Calculo IBS/CBS");
    Anexar(n, Decimal(T::tcDe2, "#4", "vOperacIndiv", 1, 15, 1, g.vOperacIndiv, d));
    Anexar(n, Decimal(T::tcDe2, "#4", "vTornaIndiv", 1, 15, 0, g.vTornaIndiv, d));
    Anexar(n, Decimal(T::tcDe2, "#4", "vRedAjusteIndiv", 1, 15, 0, g.vRedAjusteIndiv, d));
    Anexar(n, Decimal(T::tcDe2, "#4", "vRedSocialIndiv", 1, 15, 0, g.vRedSocialIndiv, d));
    Anexar(n, Decimal(T::tcDe2, "#4", "vBC", 1, 15, 1, g.vBC, d));
    Anexar(n, Gerar_gIBSUF(g.gIBSUF));
    Anexar(n, Gerar_gIBSMun(g.gIBSMun));
    Anexar(n, Gerar_gCBS(g.gCBS));
    if (FpRedutor > kZero && FtpEnteGov != TtpEnteGov::tcgNenhum)
        Anexar(n, Gerar_gTribCompraGov(g.gTribCompraGov));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gRedBC(const TgRedBC& g) {
    if (!(g.vRedBCIBS > kZero) && !(g.vRedBCCBS > kZero))
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gRedBC"));
    Anexar(no.get(), Decimal(T::tcDe2, "#4", "vRedBCIBS", 1, 15, 0, g.vRedBCIBS,
                             QStringLiteral("Valor da Redução da base de cálculo do IBS")));
    Anexar(no.get(), Decimal(T::tcDe2, "#4", "vRedBCCBS", 1, 15, 0, g.vRedBCCBS,
                             QStringLiteral("Valor da Redução da base de cálculo do CBS")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTribSN(const TTribSN& g) {
    if (!GerargIBSSN && !GerargCBSSN)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gTribSN"));
    if (GerargIBSSN) {
        TNo s = CreateElement(QStringLiteral("gIBSSN"));
        Anexar(s.get(), Decimal(T::tcDe4, "#4", "pIBSSN", 1, 15, 1, g.gIBSSN.pIBSSN,
                                QStringLiteral("Aliquota do IBS SN")));
        Anexar(s.get(), Decimal(T::tcDe2, "#4", "vIBSSN", 1, 15, 1, g.gIBSSN.vIBSSN,
                                QStringLiteral("Valor total de IBS SN")));
        Anexar(no.get(), std::move(s));
    }
    if (GerargCBSSN) {
        TNo s = CreateElement(QStringLiteral("gCBSSN"));
        Anexar(s.get(), Decimal(T::tcDe4, "#4", "pCBSSN", 1, 15, 1, g.gCBSSN.pCBSSN,
                                QStringLiteral("Aliquota do CBS SN")));
        Anexar(s.get(), Decimal(T::tcDe2, "#4", "vCBSSN", 1, 15, 1, g.gCBSSN.vCBSSN,
                                QStringLiteral("Valor total da CBS SN")));
        Anexar(no.get(), std::move(s));
    }
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSUF(const TgIBSUFValores& g) {
    TNo no = CreateElement(QStringLiteral("gIBSUF"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe4, "#6", "pIBSUF", 1, 7, 1, g.pIBSUF,
                      QStringLiteral("Alíquota do IBS de competência das UF")));
    if (g.gDif.pDif > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDif(g.gDif));
    if (g.gDevTrib.vDevTrib > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDevTrib(g.gDevTrib));
    if (g.gRed.pRedAliq > kZero || g.gRed.pAliqEfet > kZero || FpRedutor > kZero)
        Anexar(n, Gerar_gRed(g.gRed));
    Anexar(n, Decimal(T::tcDe2, "#23", "vIBSUF", 1, 15, 1, g.vIBSUF,
                      QStringLiteral("Valor do IBS de competência da UF")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSMun(const TgIBSMunValores& g) {
    TNo no = CreateElement(QStringLiteral("gIBSMun"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe4, "#6", "pIBSMun", 1, 7, 1, g.pIBSMun,
                      QStringLiteral("Alíquota do IBS de competência do Município")));
    if (g.gDif.pDif > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDif(g.gDif));
    if (g.gDevTrib.vDevTrib > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDevTrib(g.gDevTrib));
    if (g.gRed.pRedAliq > kZero || g.gRed.pAliqEfet > kZero || FpRedutor > kZero)
        Anexar(n, Gerar_gRed(g.gRed));
    Anexar(n, Decimal(T::tcDe2, "#23", "vIBSMun", 1, 15, 1, g.vIBSMun,
                      QStringLiteral("Valor do IBS de competência do Município")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCBS(const TgCBSValores& g) {
    TNo no = CreateElement(QStringLiteral("gCBS"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe4, "#44", "pCBS", 1, 7, 1, g.pCBS, QStringLiteral("Alíquota da CBS")));
    // indTransicao408 and gALCZFMCBS have no place in the NF-e package in force (PL_010b).
    if (g.gDif.pDif > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDif(g.gDif));
    if (g.gDevTrib.vDevTrib > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDevTrib(g.gDevTrib));
    if (g.gRed.pRedAliq > kZero || g.gRed.pAliqEfet > kZero || FpRedutor > kZero)
        Anexar(n, Gerar_gRed(g.gRed));
    if (!NFeOuNFCe(ModelosDFe) &&
        (g.gALCZFMCBS.pAliqEfetRegCBS > kZero || g.gALCZFMCBS.vTribRegCBS > kZero))
        Anexar(n, Gerar_gALCZFMCBS(g.gALCZFMCBS));
    Anexar(n, Decimal(T::tcDe2, "#61", "vCBS", 1, 15, 1, g.vCBS, QStringLiteral("Valor da CBS")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gDif(const TgDif& g) {
    TNo no = CreateElement(QStringLiteral("gDif"));
    Anexar(no.get(), Decimal(T::tcDe4, "#10", "pDif", 1, 7, 1, g.pDif,
                             QStringLiteral("Percentual de diferimento")));
    Anexar(no.get(), Decimal(T::tcDe2, "#11", "vDif", 1, 15, 1, g.vDif,
                             QStringLiteral("Valor do Diferimento")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gDevTrib(const TgDevTrib& g) {
    TNo no = CreateElement(QStringLiteral("gDevTrib"));
    // The NF-e package in force (PL_010b) carries the returned value only.
    if (!NFeOuNFCe(ModelosDFe))
        Anexar(no.get(), Decimal(T::tcDe4, "#12", "pDevTrib", 1, 7, 0, g.pDevTrib,
                                 QStringLiteral("Percentual de devolução do IBS")));
    Anexar(no.get(), Decimal(T::tcDe2, "#13", "vDevTrib", 1, 15, 1, g.vDevTrib,
                             QStringLiteral("Valor do tributo devolvido")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gRed(const TgRed& g) {
    TNo no = CreateElement(QStringLiteral("gRed"));
    Anexar(no.get(), Decimal(T::tcDe4, "#15", "pRedAliq", 1, 7, 1, g.pRedAliq,
                             QStringLiteral("Percentual da redução de alíquota")));
    Anexar(no.get(),
           Decimal(T::tcDe4, "#16", "pAliqEfet", 1, 7, 1, g.pAliqEfet,
                   QStringLiteral("Aliquota Efetiva do IBS de competência das UF que será "
                                  "aplicada a Base de Cálculo")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gALCZFMCBS(const TgALCZFMCBS& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gALCZFMCBS"));
    TFxXmlNode* n = no.get();
    if (NFeOuNFCe(ModelosDFe) || ModelosDFe == M::mdfNFeABI) {
        Anexar(n,
               AddNode(T::tcStr, "UB66b", "tpALCZFMCBS", 1, 1, 1, tpALCZFMCBSToStr(g.tpALCZFMCBS),
                       QStringLiteral("Tipo de aplicação da alíquota zero da CBS")));
        Anexar(n, AddNode(T::tcStr, "UB66c", "nProcSuframa", 8, 12, 0, g.nProcSuframa,
                          QStringLiteral("Número do processo na Suframa para o item "
                                         "comercializado")));
    }
    Anexar(n, Decimal(T::tcDe4, "UB66d", "pAliqEfetRegCBS", 1, 7, 1, g.pAliqEfetRegCBS,
                      QStringLiteral("Percentual efetivo sem a redução")));
    Anexar(n, Decimal(T::tcDe2, "UB66e", "vTribRegCBS", 1, 15, 1, g.vTribRegCBS,
                      QStringLiteral("Valor efetivo sem a redução")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTribRegular(const TgTribRegular& g) {
    TNo no = CreateElement(QStringLiteral("gTribRegular"));
    TFxXmlNode* n = no.get();
    const QString aliq = QStringLiteral("Valor da alíquota");
    const QString trib = QStringLiteral("Valor do Tributo");
    Anexar(n, AddNode(T::tcStr, "#56", "CSTReg", 3, 3, 1, CSTIBSCBSToStr(g.CSTReg),
                      QStringLiteral("Código da situação tributária ")));
    Anexar(n, AddNode(T::tcStr, "#57", "cClassTribReg", 6, 6, 1, g.cClassTribReg,
                      QStringLiteral("Código de Classificação Tributária do IBS e CBS")));
    Anexar(n, Decimal(T::tcDe4, "#58", "pAliqEfetRegIBSUF", 1, 7, 1, g.pAliqEfetRegIBSUF, aliq));
    Anexar(n, Decimal(T::tcDe2, "#59", "vTribRegIBSUF", 1, 15, 1, g.vTribRegIBSUF, trib));
    Anexar(n, Decimal(T::tcDe4, "#60", "pAliqEfetRegIBSMun", 1, 7, 1, g.pAliqEfetRegIBSMun, aliq));
    Anexar(n, Decimal(T::tcDe2, "#61", "vTribRegIBSMun", 1, 15, 1, g.vTribRegIBSMun, trib));
    Anexar(n, Decimal(T::tcDe4, "#62", "pAliqEfetRegCBS", 1, 7, 1, g.pAliqEfetRegCBS, aliq));
    Anexar(n, Decimal(T::tcDe2, "#63", "vTribRegCBS", 1, 15, 1, g.vTribRegCBS, trib));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTribCompraGov(const TgTribCompraGov& g) {
    TNo no = CreateElement(QStringLiteral("gTribCompraGov"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe4, "#1", "pAliqIBSUF", 1, 7, 1, g.pAliqIBSUF,
                      QStringLiteral("Aliquota do IBS UF")));
    Anexar(n, Decimal(T::tcDe2, "#1", "vTribIBSUF", 1, 15, 1, g.vTribIBSUF,
                      QStringLiteral("Valor da Tributação do IBS UF")));
    Anexar(n, Decimal(T::tcDe4, "#1", "pAliqIBSMun", 1, 7, 1, g.pAliqIBSMun,
                      QStringLiteral("Aliquota do IBS Municipal")));
    Anexar(n, Decimal(T::tcDe2, "#1", "vTribIBSMun", 1, 15, 1, g.vTribIBSMun,
                      QStringLiteral("Valor da Tributação do IBS Municipal")));
    Anexar(n, Decimal(T::tcDe4, "#1", "pAliqCBS", 1, 7, 1, g.pAliqCBS,
                      QStringLiteral("Aliquota do CBS")));
    Anexar(n, Decimal(T::tcDe2, "#1", "vTribCBS", 1, 15, 1, g.vTribCBS,
                      QStringLiteral("Valor da Tributação do CBS")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gEstornoCred(const TgEstornoCred& g) {
    TNo no = CreateElement(QStringLiteral("gEstornoCred"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe2, "#1", "vIBSEstCred", 1, 7, 1, g.vIBSEstCred,
                      QStringLiteral("Valor do IBS a ser estornado")));
    Anexar(n, Decimal(T::tcDe2, "#1", "vCBSEstCred", 1, 15, 1, g.vCBSEstCred,
                      QStringLiteral("Valor do CBS a ser estornado")));
    // dPerda has no place in the NF-e package in force (PL_010b): not written.
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCredPresOper(TgCredPresOper& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gCredPresOper"));
    TFxXmlNode* n = no.get();
    Anexar(n,
           Decimal(T::tcDe2, "#1", "vBCCredPres", 1, 15, 1, g.vBCCredPres,
                   QStringLiteral("Valor da Base de Cálculo do Crédito Presumido da Operação ")));
    Anexar(n, AddNode(T::tcStr, "#1", "cCredPres", 2, 2, 1, cCredPresToStr(g.cCredPres),
                      QStringLiteral("Valor do CBS a ser estornado")));
    using P = TcCredPres;
    if (ModelosDFe == M::mdfNFe && (g.cCredPres == P::cp01 || g.cCredPres == P::cp02 ||
                                    g.cCredPres == P::cp03 || g.cCredPres == P::cp04)) {
        // The declaration is kept in the group; the NF-e package in force (PL_010b) has no
        // element for it, so it is not written.
        if (g.xDecPag.isEmpty())
            g.xDecPag = DeclaracaoCreditoPresumido();
    }
    if (g.gIBSCredPres.pCredPres > kZero)
        Anexar(n, Gerar_gIBSCBSCredPres(g.gIBSCredPres, QStringLiteral("gIBSCredPres")));
    if (g.gCBSCredPres.pCredPres > kZero)
        Anexar(n, Gerar_gIBSCBSCredPres(g.gCBSCredPres, QStringLiteral("gCBSCredPres")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSCredPres(const TgIBSCBSCredPres& g,
                                                              const QString& tag) {
    TNo no = ElementoSemPrefixo(tag);
    Anexar(no.get(), Decimal(T::tcDe4, "UB57", "pCredPres", 1, 7, 1, g.pCredPres,
                             QStringLiteral("Percentual do Crédito Presumido")));
    if (g.vCredPresCondSus > kZero)
        Anexar(no.get(), Decimal(T::tcDe2, "UB59", "vCredPresCondSus", 1, 15, 1, g.vCredPresCondSus,
                                 QStringLiteral("Valor do Crédito Presumido em condição "
                                                "suspensiva.")));
    else
        Anexar(no.get(), Decimal(T::tcDe2, "UB58", "vCredPres", 1, 15, 1, g.vCredPres,
                                 QStringLiteral("Valor do Crédito Presumido")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCredPresIBSZFM(const TCredPresIBSZFM& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gCredPresIBSZFM"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "UB132", "competApur", 7, 7, 1, Periodo(g.competApur),
                      QStringLiteral("Ano e mês referência do período de apuração (AAAA-MM)")));
    Anexar(n, AddNode(T::tcStr, "UB133", "tpCredPresIBSZFM", 1, 15, 1,
                      TpCredPresIBSZFMToStr(g.tpCredPresIBSZFM),
                      QStringLiteral("Classificação de acordo com o art. 450, § 1º, da LC "
                                     "214/25 para o cálculo do crédito presumido na ZFM")));
    Anexar(n, Decimal(T::tcDe2, "UB134", "vCredPresIBSZFM", 1, 15, 1, g.vCredPresIBSZFM,
                      QStringLiteral("Valor do crédito presumido calculado sobre o saldo "
                                     "devedor apurado")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTransfCred(const TgTransfCred& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gTransfCred"));
    TFxXmlNode* n = no.get();
    // The NF-e package in force (PL_010b) has no period in the credit transfer.
    Anexar(n, Decimal(T::tcDe2, "UB85", "vIBS", 1, 15, 1, g.vIBS, QStringLiteral("Valor da IBS")));
    Anexar(n, Decimal(T::tcDe2, "UB86", "vCBS", 1, 15, 1, g.vCBS, QStringLiteral("Valor da CBS")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gAjusteCompet(const TgAjusteCompet& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gAjusteCompet"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "UB112", "competApur", 7, 7, 1, Periodo(g.competApur),
                      QStringLiteral("Valor do crédito presumido calculado sobre o saldo devedor "
                                     "apurado")));
    Anexar(n, Decimal(T::tcDe2, "UB113", "vIBS", 1, 15, 1, g.vIBS, QStringLiteral("Valor da IBS")));
    Anexar(n, Decimal(T::tcDe2, "UB114", "vCBS", 1, 15, 1, g.vCBS, QStringLiteral("Valor da CBS")));
    return no;
}

// ---- single phase ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSMono(const TgIBSCBSMono& g) {
    // The layout of the package in force (PL_010b): each of gMonoPadrao, gMonoReten, gMonoRet
    // and gMonoDif carries IBS and CBS together (ad rem rates on one quantity). The ad valorem
    // groups and the biofuel difference have no place in it: they are reported, not written.
    const auto& ir = g.gIBSMonoAdRem;
    const auto& cr = g.gCBSMonoAdRem;
    const auto& iv = g.gIBSMonoAdValorem;
    const auto& cv = g.gCBSMonoAdValorem;
    const bool padrao = ir.gMonoPadrao.qBCMono > kZero || cr.gMonoPadrao.qBCMono > kZero;
    const bool reten = ir.gMonoReten.qBCMonoReten > kZero || cr.gMonoReten.qBCMonoReten > kZero;
    const bool ret = ir.gMonoRet.qBCMonoRet > kZero || ir.gMonoRet.vIBSMonoRet > kZero ||
                     cr.gMonoRet.vCBSMonoRet > kZero;
    const bool dif = g.gMonoDif.pDifIBS > kZero || g.gMonoDif.pDifCBS > kZero;
    const bool semLugar = iv.gMonoPadrao.vBCMono > kZero || iv.gMonoReten.vBCMonoReten > kZero ||
                          iv.gMonoRet.vIBSMonoRet > kZero || cv.gMonoPadrao.vBCMono > kZero ||
                          cv.gMonoReten.vBCMonoReten > kZero || cv.gMonoRet.vCBSMonoRet > kZero ||
                          ir.gpBioDiferenca.qBCBioComb > kZero ||
                          cr.gpBioDiferenca.qBCBioComb > kZero;
    if (semLugar)
        AdicionarAlerta(QStringLiteral("UB84"), QStringLiteral("gIBSCBSMono"),
                        QStringLiteral("Monofasia ad valorem e diferença de biocombustível sem "
                                       "lugar no leiaute em vigor: não geradas"),
                        QStringLiteral("Grupo de Monofasia"));
    if (!padrao && !reten && !ret && !dif)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gIBSCBSMono"));
    TFxXmlNode* n = no.get();
    const auto campo = [&](TFxXmlNode* pai, TFxTipoCampo tipo, const char* id, const char* tag,
                           Currency valor, const char* desc) {
        Anexar(pai, Decimal(tipo, id, QString::fromLatin1(tag), 1, 15, 1, valor,
                            QString::fromUtf8(desc)));
    };
    if (padrao) {
        TNo p = ElementoSemPrefixo(QStringLiteral("gMonoPadrao"));
        const Currency q =
            ir.gMonoPadrao.qBCMono > kZero ? ir.gMonoPadrao.qBCMono : cr.gMonoPadrao.qBCMono;
        campo(p.get(), T::tcDe4, "UB85", "qBCMono", q, "Quantidade tributada na monofasia");
        campo(p.get(), T::tcDe4, "UB86", "adRemIBS", ir.gMonoPadrao.adRemIBS,
              "Alíquota ad rem do IBS");
        campo(p.get(), T::tcDe4, "UB87", "adRemCBS", cr.gMonoPadrao.adRemCBS,
              "Alíquota ad rem da CBS");
        campo(p.get(), T::tcDe2, "UB88", "vIBSMono", ir.gMonoPadrao.vIBSMono,
              "Valor do IBS monofásico");
        campo(p.get(), T::tcDe2, "UB89", "vCBSMono", cr.gMonoPadrao.vCBSMono,
              "Valor da CBS monofásica");
        Anexar(n, std::move(p));
    }
    if (reten) {
        TNo p = ElementoSemPrefixo(QStringLiteral("gMonoReten"));
        const Currency q = ir.gMonoReten.qBCMonoReten > kZero ? ir.gMonoReten.qBCMonoReten
                                                              : cr.gMonoReten.qBCMonoReten;
        campo(p.get(), T::tcDe4, "UB91", "qBCMonoReten", q,
              "Quantidade tributada sujeita a retenção");
        campo(p.get(), T::tcDe4, "UB92", "adRemIBSReten", ir.gMonoReten.adRemIBSReten,
              "Alíquota ad rem do IBS sujeito a retenção");
        campo(p.get(), T::tcDe2, "UB93", "vIBSMonoReten", ir.gMonoReten.vIBSMonoReten,
              "Valor do IBS monofásico sujeito a retenção");
        campo(p.get(), T::tcDe4, "UB94", "adRemCBSReten", cr.gMonoReten.adRemCBSReten,
              "Alíquota ad rem da CBS sujeita a retenção");
        campo(p.get(), T::tcDe2, "UB95", "vCBSMonoReten", cr.gMonoReten.vCBSMonoReten,
              "Valor da CBS monofásica sujeita a retenção");
        Anexar(n, std::move(p));
    }
    if (ret) {
        TNo p = ElementoSemPrefixo(QStringLiteral("gMonoRet"));
        campo(p.get(), T::tcDe4, "UB96", "qBCMonoRet", ir.gMonoRet.qBCMonoRet,
              "Quantidade tributada retida anteriormente");
        campo(p.get(), T::tcDe4, "UB97", "adRemIBSRet", ir.gMonoRet.adRemIBSRet,
              "Alíquota ad rem do IBS retido anteriormente");
        campo(p.get(), T::tcDe2, "UB98", "vIBSMonoRet", ir.gMonoRet.vIBSMonoRet,
              "Valor do IBS retido anteriormente");
        campo(p.get(), T::tcDe4, "UB99", "adRemCBSRet", cr.gMonoRet.adRemCBSRet,
              "Alíquota ad rem da CBS retida anteriormente");
        campo(p.get(), T::tcDe2, "UB100", "vCBSMonoRet", cr.gMonoRet.vCBSMonoRet,
              "Valor da CBS retida anteriormente");
        Anexar(n, std::move(p));
    }
    if (dif) {
        TNo p = ElementoSemPrefixo(QStringLiteral("gMonoDif"));
        campo(p.get(), T::tcDe4, "UB101", "pDifIBS", g.gMonoDif.pDifIBS,
              "Percentual do diferimento do imposto monofásico");
        campo(p.get(), T::tcDe2, "UB102", "vIBSMonoDif", g.gMonoDif.vIBSMonoDif,
              "Valor do IBS monofásico diferido");
        campo(p.get(), T::tcDe4, "UB103", "pDifCBS", g.gMonoDif.pDifCBS,
              "Percentual do diferimento do imposto monofásico");
        campo(p.get(), T::tcDe2, "UB103a", "vCBSMonoDif", g.gMonoDif.vCBSMonoDif,
              "Valor da CBS monofásica diferida");
        Anexar(n, std::move(p));
    }
    Anexar(n, Decimal(T::tcDe2, "UB104", "vTotIBSMonoItem", 1, 15, 1, g.vTotIBSMonoItem,
                      QStringLiteral("Total de IBS Monofásico.")));
    Anexar(n, Decimal(T::tcDe2, "UB105", "vTotCBSMonoItem", 1, 15, 1, g.vTotCBSMonoItem,
                      QStringLiteral("Total da CBS Monofásica")));
    return no;
}

// ---- selective tax ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_ISel(const TgIS& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("IS"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "UB03", "CSTIS", 3, 3, 1, g.CSTIS,
                      QStringLiteral("Código da situação tributária ")));
    Anexar(n, AddNode(T::tcStr, "UB04", "cClassTribIS", 6, 6, 1, g.cClassTribIS,
                      QStringLiteral("Código de Classificação Tributária do IBS e CBS")));
    if (g.vBCIS == kZero && g.pIS == kZero && g.qTrib == kZero && g.vIS == kZero &&
        g.uTrib.isEmpty())
        return no;
    Anexar(n, Decimal(T::tcDe2, "UB06", "vBCIS", 1, 15, 1, g.vBCIS,
                      QStringLiteral("Valor da Base de Cálculo do Imposto Seletivo")));
    Anexar(n, Decimal(T::tcDe4, "UB07", "pIS", 1, 5, 1, g.pIS,
                      QStringLiteral("Alíquota do Imposto Seletivo (percentual)")));
    // The NF-e package in force (PL_010b) names the specific rate pISEspec.
    Anexar(n,
           Decimal(T::tcDe4, "UB08",
                   NFeOuNFCe(ModelosDFe) ? QStringLiteral("pISEspec") : QStringLiteral("adRemIS"),
                   1, 5, 0, g.adRemIS, QStringLiteral("Alíquota do Imposto Seletivo (por valor)")));
    if (!g.uTrib.isEmpty() || g.qTrib > kZero) {
        Anexar(n, AddNode(T::tcStr, "UB09", "uTrib", 1, 6, 1, g.uTrib,
                          QStringLiteral("Unidade Tributável")));
        Anexar(n, Decimal(T::tcDe4, "UB10", "qTrib", 1, 15, 0, g.qTrib,
                          QStringLiteral("Quantidade Tributável")));
    }
    Anexar(n, Decimal(T::tcDe2, "UB11", "vIS", 1, 15, 1, g.vIS,
                      QStringLiteral("Valor do Imposto Seletivo")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_ISTot(const TISTot& g) {
    if (!(g.vIS > kZero))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("ISTot"));
    Anexar(no.get(), Decimal(T::tcDe2, "W35", "vIS", 1, 15, 1, g.vIS,
                             QStringLiteral("Valor Total do Imposto Seletivo")));
    return no;
}

// ---- totals ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_IBSCBSTot(const TIBSCBSTot& g) {
    if (!FpGerarGrupoIBSCBSTot)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("IBSCBSTot"));
    TFxXmlNode* n = no.get();
    const bool nfe = NFeOuNFCe(ModelosDFe);
    const QString dif = QStringLiteral("Valor do Diferimento");
    const QString dev = QStringLiteral("Valor do tributo devolvido");
    const QString cp = QStringLiteral("Valor do Crédito Presumido");
    const QString cpcs = QStringLiteral("Valor do Crédito Presumido em condição suspensiva.");
    Anexar(n, Decimal(T::tcDe2, "#1", "vBCIBSCBS", 1, 15, 1, g.vBCIBSCBS,
                      QStringLiteral("Total da Base de cálculo do IBS/CBS")));

    const TgIBS& i = g.gIBS;
    const bool temIBS = i.vIBS > kZero || i.vCredPres > kZero || i.vCredPresCondSus > kZero ||
                        i.gIBSUFTot.vDif > kZero || i.gIBSUFTot.vDevTrib > kZero ||
                        i.gIBSMunTot.vDif > kZero || i.gIBSMunTot.vDevTrib > kZero;
    if (NrOcorrgIBSTot == 1 || (NrOcorrgIBSTot == 0 && temIBS)) {
        TNo gi = CreateElement(QStringLiteral("gIBS"));
        TNo uf = CreateElement(QStringLiteral("gIBSUF"));
        Anexar(uf.get(), Decimal(T::tcDe2, "#4", "vDif", 1, 15, 1, i.gIBSUFTot.vDif, dif));
        Anexar(uf.get(), Decimal(T::tcDe2, "#5", "vDevTrib", 1, 15, 1, i.gIBSUFTot.vDevTrib, dev));
        Anexar(uf.get(), Decimal(T::tcDe2, "#7", "vIBSUF", 1, 15, 1, i.gIBSUFTot.vIBSUF,
                                 QStringLiteral("Valor do IBS de competência da UF")));
        Anexar(gi.get(), std::move(uf));
        TNo mun = CreateElement(QStringLiteral("gIBSMun"));
        Anexar(mun.get(), Decimal(T::tcDe2, "#9", "vDif", 1, 15, 1, i.gIBSMunTot.vDif, dif));
        Anexar(mun.get(),
               Decimal(T::tcDe2, "#10", "vDevTrib", 1, 15, 1, i.gIBSMunTot.vDevTrib, dev));
        Anexar(mun.get(), Decimal(T::tcDe2, "#12", "vIBSMun", 1, 15, 1, i.gIBSMunTot.vIBSMun,
                                  QStringLiteral("Valor do IBS de competência do Município")));
        Anexar(gi.get(), std::move(mun));
        Anexar(gi.get(), Decimal(T::tcDe2, "#15", "vIBS", 1, 15, 1, i.vIBS,
                                 QStringLiteral("Total do IBS (IBS UF + IBS Mun)")));
        if (nfe) {
            Anexar(gi.get(), Decimal(T::tcDe2, "#15", "vCredPres", 1, 15, 1, i.vCredPres, cp));
            Anexar(gi.get(), Decimal(T::tcDe2, "#15", "vCredPresCondSus", 1, 15, 1,
                                     i.vCredPresCondSus, cpcs));
        }
        Anexar(n, std::move(gi));
    }

    const TgCBS& c = g.gCBS;
    const bool temCBS = c.vCBS > kZero || c.vDif > kZero || c.vDevTrib > kZero ||
                        c.vCredPres > kZero || c.vCredPresCondSus > kZero;
    if (NrOcorrgCBSTot == 1 || (NrOcorrgCBSTot == 0 && temCBS)) {
        TNo gc = CreateElement(QStringLiteral("gCBS"));
        Anexar(gc.get(), Decimal(T::tcDe2, "#17", "vDif", 1, 15, 1, c.vDif, dif));
        Anexar(gc.get(), Decimal(T::tcDe2, "#18", "vDevTrib", 1, 15, 1, c.vDevTrib, dev));
        Anexar(gc.get(),
               Decimal(T::tcDe2, "#21", "vCBS", 1, 15, 1, c.vCBS, QStringLiteral("Valor da CBS")));
        if (nfe) {
            Anexar(gc.get(), Decimal(T::tcDe2, "#15", "vCredPres", 1, 15, 1, c.vCredPres, cp));
            Anexar(gc.get(), Decimal(T::tcDe2, "#15", "vCredPresCondSus", 1, 15, 1,
                                     c.vCredPresCondSus, cpcs));
        }
        Anexar(n, std::move(gc));
    }

    const auto tribSN = [&]() -> TNo {
        if (!GerargIBSSN && !GerargCBSSN)
            return nullptr;
        TNo sn = CreateElement(QStringLiteral("gTribSN"));
        Anexar(sn.get(), Decimal(T::tcDe2, "#1", "vIBSSN", 1, 15, 1, g.gTribSN.vIBSSN,
                                 QStringLiteral("Valor total de IBS SN")));
        Anexar(sn.get(), Decimal(T::tcDe2, "#1", "vCBSSN", 1, 15, 1, g.gTribSN.vCBSSN,
                                 QStringLiteral("Valor total da CBS SN")));
        return sn;
    };
    if (!nfe)
        Anexar(n, tribSN());

    const TgMono& m = g.gMono;
    const bool temMono = m.vIBSMono > kZero || m.vCBSMono > kZero || m.vIBSMonoReten > kZero ||
                         m.vCBSMonoReten > kZero || m.vIBSMonoRet > kZero || m.vCBSMonoRet > kZero;
    if (NrOcorrgMonoTot == 1 || (NrOcorrgMonoTot == 0 && temMono)) {
        TNo gm = ElementoSemPrefixo(QStringLiteral("gMono"));
        Anexar(gm.get(), Decimal(T::tcDe2, "W58", "vIBSMono", 1, 15, 1, m.vIBSMono,
                                 QStringLiteral("Valor do IBS monofásico")));
        Anexar(gm.get(), Decimal(T::tcDe2, "W59", "vCBSMono", 1, 15, 1, m.vCBSMono,
                                 QStringLiteral("Valor da CBS monofásica")));
        Anexar(gm.get(), Decimal(T::tcDe2, "W58", "vIBSMonoReten", 1, 15, 1, m.vIBSMonoReten,
                                 QStringLiteral("Valor do IBS monofásico sujeito a retenção")));
        Anexar(gm.get(),
               Decimal(T::tcDe2, "W59", "vCBSMonoReten", 1, 15, 1, m.vCBSMonoReten,
                       QStringLiteral("Valor total da CBS monofásica sujeita a retenção")));
        Anexar(gm.get(), Decimal(T::tcDe2, "W58", "vIBSMonoRet", 1, 15, 1, m.vIBSMonoRet,
                                 QStringLiteral("Valor do IBS monofásico retido anteriormente")));
        Anexar(gm.get(), Decimal(T::tcDe2, "W59", "vCBSMonoRet", 1, 15, 1, m.vCBSMonoRet,
                                 QStringLiteral("Valor da CBS monofásica retida anteriormente")));
        Anexar(n, std::move(gm));
    }
    if (g.gEstornoCred.vIBSEstCred > kZero || g.gEstornoCred.vCBSEstCred > kZero) {
        TNo ge = CreateElement(QStringLiteral("gEstornoCred"));
        Anexar(ge.get(), Decimal(T::tcDe2, "#1", "vIBSEstCred", 1, 7, 1, g.gEstornoCred.vIBSEstCred,
                                 QStringLiteral("Valor do IBS a ser estornado")));
        Anexar(ge.get(),
               Decimal(T::tcDe2, "#1", "vCBSEstCred", 1, 15, 1, g.gEstornoCred.vCBSEstCred,
                       QStringLiteral("Valor do CBS a ser estornado")));
        Anexar(n, std::move(ge));
    }
    // The NF-e package in force (PL_010b) has no Simples Nacional totals.
    return no;
}

// ---- document groups ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCompraGov(const TgCompraGov& g) {
    FpRedutor = g.pRedutor;
    FtpEnteGov = g.tpEnteGov;
    if (!(g.pRedutor > kZero))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gCompraGov"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "B32", "tpEnteGov", 1, 1, 1, tpEnteGovToStr(g.tpEnteGov),
                      QStringLiteral("Tipo de Ente governamental")));
    Anexar(n, Decimal(T::tcDe4, "B33", "pRedutor", 1, 7, 1, g.pRedutor,
                      QStringLiteral("Percentual de redução de aliquota em compra governamental")));
    Anexar(n, AddNode(T::tcStr, "B34", "tpOperGov", 1, 1, 1, tpOperGovToStr(g.tpOperGov),
                      QStringLiteral("Tipo de Operação com o ente governamental")));
    // The NF-e package in force (PL_010b) has no earlier-document keys in this group.
    if (!NFeOuNFCe(ModelosDFe))
        for (int i = 0; i < g.refDFeAnt.Count(); ++i)
            Anexar(n, AddNode(T::tcStr, "B35", "refDFeAnt", 44, 44, 1, g.refDFeAnt[i].refDFeChave,
                              QStringLiteral("Chave do DFe")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCompraGovReduzido(const TgCompraGovReduzido& g) {
    TgCompraGov completo;
    completo.tpEnteGov = g.tpEnteGov;
    completo.pRedutor = g.pRedutor;
    completo.tpOperGov = g.tpOperGov;
    for (int i = 0; i < g.refDFe.Count(); ++i)
        completo.refDFeAnt.New().refDFeChave = g.refDFe[i].refDFeAnt;
    return Gerar_gCompraGov(completo);
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gPagAntecipadoIde(const TgPagAntecipado& g) {
    if (g.refNFe.IsEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    for (int i = 0; i < g.refNFe.Count(); ++i)
        Anexar(no.get(), AddNode(T::tcStr, "BC02", "chDFePagAnt", 44, 44, 1,
                                 g.refNFe[i].refDFEChave, QStringLiteral("NFe Referenciada")));
    if (g.refNFe.Count() > 99)
        AdicionarAlerta("BB02", "chDFePagAnt",
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 99"),
                        QStringLiteral("NFe Referenciada"));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gPagAntecipado(const TgPagAntecipado& g) {
    if (g.refNFe.IsEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    for (int i = 0; i < g.refNFe.Count(); ++i)
        Anexar(no.get(), AddNode(T::tcStr, "BC02", "refNFe", 44, 44, 1, g.refNFe[i].refDFEChave,
                                 QStringLiteral("NFe Referenciada")));
    if (g.refNFe.Count() > 99)
        AdicionarAlerta("BB02", "refNFe",
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 99"),
                        QStringLiteral("NFe Referenciada"));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gPagAntecipadoProd(const TgPagAntecipadoProd& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    Anexar(no.get(),
           AddNode(T::tcStr, "#171", "chDFePagAnt", 44, 44, 1, g.chDFePagAnt,
                   QStringLiteral("Chave de acesso do DF-e de antecipação de pagamento")));
    Anexar(no.get(),
           AddNode(T::tcInt, "#172", "nItemPagAnt", 1, 3, 0, g.nItemPagAnt,
                   QStringLiteral("Nùmero do item do DF-e de antecipação para refência direta a "
                                  "um item")));
    return no;
}

std::vector<TDFeRTCXmlWriter::TNo> TDFeRTCXmlWriter::Gerar_pgto(const TpgtoCollection& lista,
                                                                const QString& aTag) {
    std::vector<TNo> r;
    for (int i = 0; i < lista.Count(); ++i) {
        const TpgtoCollectionItem& p = lista[i];
        TNo no = CreateElement(aTag);
        no->SetAttribute(QStringLiteral("nPag"), QString::number(p.nPag));
        no->SetAttribute(QStringLiteral("idTransacao"), p.idTransacao);
        Anexar(no.get(), AddNode(T::tcStr, "#44", "tpMeioPgto", 2, 2, 1, p.tpMeioPgto,
                                 QStringLiteral("Meio de pagamento utilizado")));
        Anexar(no.get(),
               AddNode(T::tcStr, "#44", "CNPJReceb", 14, 14, 1, SomenteAlfanumericos(p.CNPJReceb),
                       QStringLiteral("CNPJ do recebedor do pagamento")));
        Anexar(no.get(),
               AddNode(T::tcStr, "#44", "CNPJBasePSP", 8, 8, 1, SomenteAlfanumericos(p.CNPJBasePSP),
                       QStringLiteral("CNPJ base da instituição financeira")));
        r.push_back(std::move(no));
    }
    if (lista.Count() > 99)
        AdicionarAlerta("#42", "pgto",
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 99"));
    if (lista.Count() < 1)
        AdicionarAlerta("#42", "pgto",
                        QStringLiteral("Número de ocorrências menor que o mínimo permitido - "
                                       "Mínimo 1"));
    return r;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_pgtoVinc(const TpgtoVinc& p, const QString& aTagV,
                                                       const QString& aTag) {
    if (p.pgto.IsEmpty())
        return nullptr;
    TNo no = CreateElement(aTagV);
    for (TNo& filho : Gerar_pgto(p.pgto, aTag))
        Anexar(no.get(), std::move(filho));
    return no;
}

std::vector<TDFeRTCXmlWriter::TNo> TDFeRTCXmlWriter::Gerar_DFeReferenciadoLista(
    const TDFeReferenciadoCollection& lista) {
    std::vector<TNo> r;
    const QString desc = QStringLiteral("Chave de acesso do DF-e referenciado");
    for (int i = 0; i < lista.Count(); ++i) {
        const auto& item = lista[i];
        TNo no = ElementoSemPrefixo(QStringLiteral("DFeReferenciado"));
        Anexar(no.get(),
               AddNode(T::tcStr, "VC02", "chaveAcesso", 44, 44, 1, item.chaveAcesso, desc));
        if (!util::ValidarChaveAcesso(item.chaveAcesso))
            AdicionarAlerta("VC02", "chaveAcesso", QStringLiteral("Conteúdo inválido"), desc);
        Anexar(no.get(), AddNode(T::tcInt, "VC03", "nItem", 1, 3, 0, item.nItem,
                                 QStringLiteral("Numero do item")));
        Anexar(no.get(),
               AddNode(T::tcStr, "VC04", "indRefPerda", 1, 1, 0, indRefPerdaToStr(item.indRefPerda),
                       QStringLiteral("Indicador do tributo a ser estornado do DF-e "
                                      "referenciado")));
        r.push_back(std::move(no));
    }
    return r;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_DFeReferenciado(const TDFeReferenciado& ref) {
    if (ref.chaveAcesso.trimmed().isEmpty())
        return nullptr;
    const QString desc = QStringLiteral("Chave de acesso do DF-e referenciado");
    TNo no = ElementoSemPrefixo(QStringLiteral("DFeReferenciado"));
    Anexar(no.get(), AddNode(T::tcStr, "VB02", "chaveAcesso", 44, 44, 1, ref.chaveAcesso, desc));
    if (!util::ValidarChaveAcesso(ref.chaveAcesso))
        AdicionarAlerta("VB02", "chaveAcesso", QStringLiteral("Conteúdo inválido"), desc);
    Anexar(no.get(), AddNode(T::tcInt, "VB03", "nItem", 1, 3, 0, ref.nItem,
                             QStringLiteral("Numero do item")));
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSSemProcJur(const TgIBSCBSSemProcJud& g) {
    TNo no = CreateElement(QStringLiteral("gIBSCBS"));
    Anexar(no.get(), Decimal(T::tcDe2, "#4", "vBC", 1, 15, 1, g.vBC,
                             QStringLiteral("Valor da Base de Calculo IBS/CBS")));
    Anexar(no.get(), Decimal(T::tcDe2, "#4", "vIBSUF", 1, 15, 1, g.vIBSUF,
                             QStringLiteral("Valor do IBS de competência da UF")));
    Anexar(no.get(), Decimal(T::tcDe2, "#4", "vIBSMun", 1, 15, 1, g.vIBSMun,
                             QStringLiteral("Valor do IBS de competência do Município")));
    Anexar(no.get(),
           Decimal(T::tcDe2, "#4", "vCBS", 1, 15, 1, g.vCBS, QStringLiteral("Valor da CBS")));
    return no;
}

}  // namespace dfe
