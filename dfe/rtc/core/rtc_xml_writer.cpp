/*
 * Turns the tax-reform structures of an item, and the selective tax total, into XML element trees.
 * Gerar_IBSCBS is the main entry: it writes the two codes, picks the tax group from the document
 * model and the CST, and appends the extra credit groups. Each group method returns an owned node,
 * or null when the group does not apply, and Anexar ignores nulls, so callers need no checks of
 * their own. Elements come out in the order they are appended, so the order of the statements is
 * the order of the layout. The model, the Gerar switches, the reducer and the government entity
 * type are writer state and must be set before an item is written.
 */
#include "dfe/rtc/core/rtc_xml_writer.h"

#include <array>

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace dfe {

namespace {

using T = TFxTipoCampo;
using M = TModelosDFe;

// A default Currency used as the zero of the comparisons. Most groups test "greater than zero", so
// a negative amount counts as not filled.
const Currency kZero;

// The month part must be capital MM, since mm means minutes in Qt. The day is dropped: any day of
// March 2026 gives 2026-03, which fills exactly the seven characters the period fields ask for.
QString Periodo(TDateTime data) {
    return platform::base::TDateTimeToDate(data).toString(QStringLiteral("yyyy-MM"));
}

// The three tables hold what differs between IBS of the state, IBS of the municipality and CBS:
// the group tag, then id, tag and description of the rate and of the value. GrupoAliquota supplies
// the shared structure. Descriptions contain accents and are decoded as UTF-8, while tags are
// plain Latin-1.
const TGrupoAliquotaRTC kGrupoIBSUF = {"gIBSUF",
                                       {"#6", "pIBSUF", "Alíquota do IBS de competência das UF"},
                                       {"#23", "vIBSUF", "Valor do IBS de competência da UF"}};
const TGrupoAliquotaRTC kGrupoIBSMun = {
    "gIBSMun",
    {"#6", "pIBSMun", "Alíquota do IBS de competência do Município"},
    {"#23", "vIBSMun", "Valor do IBS de competência do Município"}};
const TGrupoAliquotaRTC kGrupoCBS = {
    "gCBS", {"#44", "pCBS", "Alíquota da CBS"}, {"#61", "vCBS", "Valor da CBS"}};

// Used by Gerar_gTribSN and not by GrupoAliquota, because these groups hold just a rate and a
// value, with nothing between them.
const TGrupoAliquotaRTC kSNIBS = {
    "gIBSSN", {"#4", "pIBSSN", "Aliquota do IBS SN"}, {"#4", "vIBSSN", "Valor total de IBS SN"}};
const TGrupoAliquotaRTC kSNCBS = {
    "gCBSSN", {"#4", "pCBSSN", "Aliquota do CBS SN"}, {"#4", "vCBSSN", "Valor total da CBS SN"}};

}  // namespace

TDFeRTCXmlWriter::TDFeRTCXmlWriter() {
    Init();
}

std::unique_ptr<TFxXmlWriterOptions> TDFeRTCXmlWriter::CriarOpcoes() {
    return std::make_unique<TFxXmlWriterOptions>();
}

// Adjacent literals are joined into one string, so the space at the end of each piece separates
// two words and must stay. The test pins the result at 529 characters. Gerar_gCredPresOper stores
// this text in the item when it has none.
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

// Asks the document for the element directly and does not go through CreateElement. The caller
// owns the node until it is appended.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::ElementoSemPrefixo(const QString& nome) {
    return Document().CreateElement(nome);
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Decimal(TFxTipoCampo tipo, const QString& id,
                                                const QString& tag, int min, int max,
                                                int ocorrencia, Currency valor,
                                                const QString& descricao) {
    // fromValue stores the Currency itself in the variant, so the amount is not turned into a
    // floating-point number on the way to AddNode.
    return AddNode(tipo, id, tag, min, max, ocorrencia, QVariant::fromValue(valor), descricao);
}

// Takes the id and tag as plain C strings, the form in which the field tables keep them. An
// ocorrencia of 1 marks a required field, which is written even at zero, and 0 an optional one.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Decimal(TFxTipoCampo tipo, const char* id, const char* tag,
                                                int min, int max, int ocorrencia, Currency valor,
                                                const QString& descricao) {
    return AddNode(tipo, id, tag, min, max, ocorrencia, QVariant::fromValue(valor), descricao);
}

// mdfNFeABI is deliberately outside this test, so code that must include it has to name it as
// well, as Gerar_gALCZFMCBS does.
bool TDFeRTCXmlWriter::NFeOuNFCe(TModelosDFe m) {
    return m == M::mdfNFe || m == M::mdfNFCe;
}

// Null is how a group method says "not applicable", and dropping it here keeps the callers free of
// checks. On success the parent takes ownership, so the caller must not use the moved node
// afterwards.
void TDFeRTCXmlWriter::Anexar(TFxXmlNode* pai, TNo filho) {
    if (pai && filho)
        pai->AppendChild(std::move(filho));
}

// The list order is the element order. The minimum length is fixed at 1, so a field that needs
// another minimum cannot go through here.
void TDFeRTCXmlWriter::Decimais(TFxXmlNode* pai, std::initializer_list<TDecimalRTC> campos) {
    for (const TDecimalRTC& c : campos)
        Anexar(pai, Decimal(c.tipo, c.campo.id, c.campo.tag, 1, c.max, c.ocorrencia, c.valor,
                            QString::fromUtf8(c.campo.descricao)));
}

// ---- item ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_IBSCBS(TIBSCBS& g) {
    // Without both codes there is no group at all, and the return comes before the totals flag is
    // set.
    if (g.CST == TCSTIBSCBS::cstNenhum || g.cClassTrib.isEmpty())
        return nullptr;
    // Records that at least one item was written, which is what lets the totals group out. It is
    // set even if the model and CST then select no tax group, because the two codes alone already
    // make an item.
    FpGerarGrupoIBSCBSTot = true;
    TNo no = CreateElement(QStringLiteral("IBSCBS"));
    // A borrowed pointer for appending. The unique_ptr keeps ownership until it is returned.
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#1", "CST", 3, 3, 1, CSTIBSCBSToStr(g.CST),
                      QStringLiteral("Código da situação tributária ")));
    Anexar(n, AddNode(T::tcStr, "#2", "cClassTrib", 6, 6, 1, g.cClassTrib,
                      QStringLiteral("Código de Classificação Tributária do IBS e CBS")));
    // The element is written only to say yes, with the fixed text 1. Any other value of the
    // indicator leaves it out.
    if (g.indDoacao == TIndicadorEx::tieSim && ModelosDFe != M::mdfNFeABI)
        Anexar(n, AddNode(T::tcStr, "#3", "indDoacao", 1, 1, 0, QStringLiteral("1"),
                          QStringLiteral("Informar quando doação")));

    using C = TCSTIBSCBS;
    const C cst = g.CST;
    // True when the item's CST is in the list; cst is captured by value.
    const auto em = [cst](std::initializer_list<C> lista) {
        for (C c : lista) {
            if (c == cst)
                return true;
        }
        return false;
    };
    // Decides which tax group follows the codes. A pair that is not listed gets none: an NF-e with
    // CST 410 carries just CST and cClassTrib, although its gIBSCBS may be filled. There is no
    // default branch, so a model added to the enumeration writes no tax group until it has a case
    // here.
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
        // An explicit empty case: this model takes no tax group whatever the CST.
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
        // The NF-e is the one model here that chooses among four groups. The CST values do not
        // overlap, so at most one of them is written.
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
        // The same element name as elsewhere but other contents, hence its own builder.
        case M::mdfNFeABI:
            if (em({C::cst200, C::cst220, C::cst221, C::cst410, C::cst820}))
                Anexar(n, Gerar_gIBSCBSNFeABI(g.gIBSCBS));
            break;
    }
    // The NF-e package in force (PL_010b) has no Simples Nacional group in the item.
    if (ModelosDFe != M::mdfNF3e && ModelosDFe != M::mdfNFAg && ModelosDFe != M::mdfNFeABI &&
        ModelosDFe != M::mdfNFGas && !NFeOuNFCe(ModelosDFe))
        Anexar(n, Gerar_gTribSN(g.gTribSN));
    // A reversed amount above zero writes the group in any model. An NF-e debit note for loss of
    // stock writes it even when both amounts are zero.
    if (g.gEstornoCred.vIBSEstCred > kZero || g.gEstornoCred.vCBSEstCred > kZero ||
        (ModelosDFe == M::mdfNFe && tpNFDebito == TtpNFDebito::tdPerdaEmEstoque))
        Anexar(n, Gerar_gEstornoCred(g.gEstornoCred));
    if (ModelosDFe == M::mdfNFe) {
        // The two presumed credits exclude each other. When both are filled, gCredPresOper wins
        // and gCredPresIBSZFM is not written.
        if (g.gCredPresOper.cCredPres != TcCredPres::cpNenhum)
            Anexar(n, Gerar_gCredPresOper(g.gCredPresOper));
        else if (g.gCredPresIBSZFM.tpCredPresIBSZFM != TTpCredPresIBSZFM::tcpNenhum)
            Anexar(n, Gerar_gCredPresIBSZFM(g.gCredPresIBSZFM));
    }
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBS(const TgIBSCBS& g) {
    // A switch on the writer turns the group off for every model that uses this method.
    // Gerar_gIBSCBSNFeABI does not look at it.
    if (!GerargIBSCBS)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gIBSCBS"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe2, "#4", "vBC", 1, 15, 1, g.vBC,
                      QStringLiteral("Valor da Base de Calculo IBS/CBS")));
    // gRedBC has no place in the NF-e package in force (PL_010b): not written.
    Anexar(n, Gerar_gIBSUF(g.gIBSUF));
    Anexar(n, Gerar_gIBSMun(g.gIBSMun));
    // Copied from the structure, not added up from the state and municipal values, so the caller
    // must keep the three consistent. It sits between the municipal group and CBS.
    Anexar(n, Decimal(T::tcDe2, "#26a", "vIBS", 1, 15, 1, g.vIBS, QStringLiteral("Valor da IBS")));
    Anexar(n, Gerar_gCBS(g.gCBS));
    // The regular-taxation CST is the marker that the group was filled. Rates and values without
    // it are not written.
    if (g.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum)
        Anexar(n, Gerar_gTribRegular(g.gTribRegular));
    // Both conditions come from the writer and not from g, so they must be in place before the
    // item is written. A reducer without an entity type writes no group.
    if (FpRedutor > kZero && FtpEnteGov != TtpEnteGov::tcgNenhum)
        Anexar(n, Gerar_gTribCompraGov(g.gTribCompraGov));
    return no;
}

// Differs from Gerar_gIBSCBS in three ways: the individual operation amounts come before vBC,
// there is no vIBS between the municipal group and CBS, and no gTribRegular follows.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSNFeABI(const TgIBSCBS& g) {
    TNo no = CreateElement(QStringLiteral("gIBSCBS"));
    TFxXmlNode* n = no.get();
    const QString d = QStringLiteral("Valor da Base de Calculo IBS/CBS");
    Anexar(n, Decimal(T::tcDe2, "#4", "vOperacIndiv", 1, 15, 1, g.vOperacIndiv, d));
    // The three adjustments to the operation value are optional, while vOperacIndiv and vBC are
    // required.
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
    // One positive reduction is enough for the group. Each field is optional in itself, so the
    // other one need not be filled.
    if (!(g.vRedBCIBS > kZero) && !(g.vRedBCCBS > kZero))
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gRedBC"));
    const TCampoRTC ibs{"#4", "vRedBCIBS", "Valor da Redução da base de cálculo do IBS"};
    const TCampoRTC cbs{"#4", "vRedBCCBS", "Valor da Redução da base de cálculo do CBS"};
    Decimais(no.get(), {{T::tcDe2, ibs, 15, 0, g.vRedBCIBS}, {T::tcDe2, cbs, 15, 0, g.vRedBCCBS}});
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTribSN(const TTribSN& g) {
    // The switches decide, not the amounts: with a switch on, its half is written even when rate
    // and value are zero. With both off the group would be empty, so it is left out.
    if (!GerargIBSSN && !GerargCBSSN)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("gTribSN"));
    // Writes one half, rate before value, and appends it to the group. It captures by reference,
    // so it must run before the group is returned. IBS goes first because it is called first
    // below.
    const auto metade = [&](const TGrupoAliquotaRTC& grupo, Currency aliquota, Currency valor) {
        TNo s = CreateElement(QString::fromLatin1(grupo.tag));
        Anexar(s.get(), Decimal(T::tcDe4, grupo.aliquota.id, grupo.aliquota.tag, 1, 15, 1, aliquota,
                                QString::fromUtf8(grupo.aliquota.descricao)));
        Anexar(s.get(), Decimal(T::tcDe2, grupo.valor.id, grupo.valor.tag, 1, 15, 1, valor,
                                QString::fromUtf8(grupo.valor.descricao)));
        Anexar(no.get(), std::move(s));
    };
    if (GerargIBSSN)
        metade(kSNIBS, g.gIBSSN.pIBSSN, g.gIBSSN.vIBSSN);
    if (GerargCBSSN)
        metade(kSNCBS, g.gCBSSN.pCBSSN, g.gCBSSN.vCBSSN);
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSUF(const TgIBSUFValores& g) {
    // The empty last argument means that nothing goes between the reductions and the value. Only
    // CBS passes something there.
    return GrupoAliquota(kGrupoIBSUF, g.pIBSUF, g.gDif, g.gDevTrib, g.gRed, g.vIBSUF, {});
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSMun(const TgIBSMunValores& g) {
    return GrupoAliquota(kGrupoIBSMun, g.pIBSMun, g.gDif, g.gDevTrib, g.gRed, g.vIBSMun, {});
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCBS(const TgCBSValores& g) {
    // indTransicao408 and gALCZFMCBS have no place in the NF-e package in force (PL_010b).
    return GrupoAliquota(kGrupoCBS, g.pCBS, g.gDif, g.gDevTrib, g.gRed, g.vCBS, [&]() -> TNo {
        // Runs inside GrupoAliquota just before vCBS, the only place where this group may stand.
        // Returning null leaves it out. The model test does not cover mdfNFeABI, so that model can
        // carry the group when its rate or value is positive.
        if (!NFeOuNFCe(ModelosDFe) &&
            (g.gALCZFMCBS.pAliqEfetRegCBS > kZero || g.gALCZFMCBS.vTribRegCBS > kZero))
            return Gerar_gALCZFMCBS(g.gALCZFMCBS);
        return nullptr;
    });
}

// Builds one rate group in the fixed order rate, deferral, refund, reduction, optional extra,
// value. Rate and value are required and the rest depends on its own amounts. With a rate of 0.1,
// a value of 0.1 and no adjustments, the state group holds just pIBSUF 0.1000 and vIBSUF 0.10.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::GrupoAliquota(const TGrupoAliquotaRTC& grupo,
                                                      Currency aliquota, const TgDif& dif,
                                                      const TgDevTrib& devTrib, const TgRed& red,
                                                      Currency valor,
                                                      const std::function<TNo()>& antesDoValor) {
    TNo no = CreateElement(QString::fromLatin1(grupo.tag));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe4, grupo.aliquota.id, grupo.aliquota.tag, 1, 7, 1, aliquota,
                      QString::fromUtf8(grupo.aliquota.descricao)));
    // The percentage opens the group: a deferred value with a zero percentage is not written.
    if (dif.pDif > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDif(dif));
    // Here the value opens the group, so a refund percentage alone does not write it.
    if (devTrib.vDevTrib > kZero && ModelosDFe != M::mdfNFeABI)
        Anexar(n, Gerar_gDevTrib(devTrib));
    // With a government reducer in force the group is written even if both of its rates are zero,
    // so every rate group of the item then carries it.
    if (red.pRedAliq > kZero || red.pAliqEfet > kZero || FpRedutor > kZero)
        Anexar(n, Gerar_gRed(red));
    // An empty std::function throws when called, so it is tested first.
    if (antesDoValor)
        Anexar(n, antesDoValor());
    Anexar(n, Decimal(T::tcDe2, grupo.valor.id, grupo.valor.tag, 1, 15, 1, valor,
                      QString::fromUtf8(grupo.valor.descricao)));
    return no;
}

// Both fields are required once the group exists, so a zero vDif still appears as 0.00.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gDif(const TgDif& g) {
    TNo no = CreateElement(QStringLiteral("gDif"));
    Decimais(no.get(), {{T::tcDe4, {"#10", "pDif", "Percentual de diferimento"}, 7, 1, g.pDif},
                        {T::tcDe2, {"#11", "vDif", "Valor do Diferimento"}, 15, 1, g.vDif}});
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

// Shared by the state, municipal and CBS groups, so the ids and descriptions are the same in all
// three. Both rates are written even at zero, which happens when only the reducer caused the
// group.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gRed(const TgRed& g) {
    TNo no = CreateElement(QStringLiteral("gRed"));
    Decimais(
        no.get(),
        {{T::tcDe4, {"#15", "pRedAliq", "Percentual da redução de alíquota"}, 7, 1, g.pRedAliq},
         {T::tcDe4,
          {"#16", "pAliqEfet",
           "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo"},
          7,
          1,
          g.pAliqEfet}});
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gALCZFMCBS(const TgALCZFMCBS& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gALCZFMCBS"));
    TFxXmlNode* n = no.get();
    // These models put the type and the optional process number before the amounts. The others go
    // straight to the effective rate and value.
    if (NFeOuNFCe(ModelosDFe) || ModelosDFe == M::mdfNFeABI) {
        Anexar(n,
               AddNode(T::tcStr, "UB66b", "tpALCZFMCBS", 1, 1, 1, tpALCZFMCBSToStr(g.tpALCZFMCBS),
                       QStringLiteral("Tipo de aplicação da alíquota zero da CBS")));
        Anexar(n, AddNode(T::tcStr, "UB66c", "nProcSuframa", 8, 12, 0, g.nProcSuframa,
                          QStringLiteral("Número do processo na Suframa para o item "
                                         "comercializado")));
    }
    Decimais(n, {{T::tcDe4,
                  {"UB66d", "pAliqEfetRegCBS", "Percentual efetivo sem a redução"},
                  7,
                  1,
                  g.pAliqEfetRegCBS},
                 {T::tcDe2,
                  {"UB66e", "vTribRegCBS", "Valor efetivo sem a redução"},
                  15,
                  1,
                  g.vTribRegCBS}});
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
    // The effective rate and the value of IBS of the state, IBS of the municipality and CBS.
    const struct {
        // The suffix that completes both tags: IBSUF gives pAliqEfetRegIBSUF and vTribRegIBSUF.
        const char* ente;
        Currency aliquota;
        Currency valor;
    } partes[] = {{"IBSUF", g.pAliqEfetRegIBSUF, g.vTribRegIBSUF},
                  {"IBSMun", g.pAliqEfetRegIBSMun, g.vTribRegIBSMun},
                  {"CBS", g.pAliqEfetRegCBS, g.vTribRegCBS}};
    // Ids run on across the loop: 58 and 59 for the state, 60 and 61 for the municipality, 62 and
    // 63 for CBS. Reordering the entries or adding a field in between would shift the ids as well
    // as the elements.
    int id = 58;
    for (const auto& p : partes) {
        Anexar(n, Decimal(T::tcDe4, QStringLiteral("#%1").arg(id++),
                          QString::fromLatin1("pAliqEfetReg") + QLatin1String(p.ente), 1, 7, 1,
                          p.aliquota, aliq));
        Anexar(n, Decimal(T::tcDe2, QStringLiteral("#%1").arg(id++),
                          QString::fromLatin1("vTribReg") + QLatin1String(p.ente), 1, 15, 1,
                          p.valor, trib));
    }
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTribCompraGov(const TgTribCompraGov& g) {
    TNo no = CreateElement(QStringLiteral("gTribCompraGov"));
    TFxXmlNode* n = no.get();
    // The rate and the value of IBS of the state, IBS of the municipality and CBS.
    const struct {
        // ente completes the tag, while nome is the readable form used in the description, so
        // "IBSMun" goes with "IBS Municipal".
        const char* ente;
        const char* nome;
        Currency aliquota;
        Currency valor;
    } partes[] = {{"IBSUF", "IBS UF", g.pAliqIBSUF, g.vTribIBSUF},
                  {"IBSMun", "IBS Municipal", g.pAliqIBSMun, g.vTribIBSMun},
                  {"CBS", "CBS", g.pAliqCBS, g.vTribCBS}};
    for (const auto& p : partes) {
        Anexar(n, Decimal(T::tcDe4, QStringLiteral("#1"),
                          QString::fromLatin1("pAliq") + QLatin1String(p.ente), 1, 7, 1, p.aliquota,
                          QString::fromLatin1("Aliquota do ") + QLatin1String(p.nome)));
        Anexar(n, Decimal(T::tcDe2, QStringLiteral("#1"),
                          QString::fromLatin1("vTrib") + QLatin1String(p.ente), 1, 15, 1, p.valor,
                          QStringLiteral("Valor da Tributação do ") + QLatin1String(p.nome)));
    }
    return no;
}

// Both amounts are required once the group is called for: a reversal of IBS only still writes
// vCBSEstCred as 0.00.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gEstornoCred(const TgEstornoCred& g) {
    TNo no = CreateElement(QStringLiteral("gEstornoCred"));
    TFxXmlNode* n = no.get();
    Decimais(
        n,
        {{T::tcDe2, {"#1", "vIBSEstCred", "Valor do IBS a ser estornado"}, 7, 1, g.vIBSEstCred},
         {T::tcDe2, {"#1", "vCBSEstCred", "Valor do CBS a ser estornado"}, 15, 1, g.vCBSEstCred}});
    // dPerda has no place in the NF-e package in force (PL_010b): not written.
    return no;
}

// Not const, unlike most group methods, because it may store the declaration in the caller's item.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCredPresOper(TgCredPresOper& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gCredPresOper"));
    TFxXmlNode* n = no.get();
    Anexar(n,
           Decimal(T::tcDe2, "#1", "vBCCredPres", 1, 15, 1, g.vBCCredPres,
                   QStringLiteral("Valor da Base de Cálculo do Crédito Presumido da Operação ")));
    Anexar(n, AddNode(T::tcStr, "#1", "cCredPres", 2, 2, 1, cCredPresToStr(g.cCredPres),
                      QStringLiteral("Valor do CBS a ser estornado")));
    using P = TcCredPres;
    // Only these four codes on an NF-e call for the payment declaration. A text the caller has
    // already set is kept, and for other codes the field stays as it was.
    if (ModelosDFe == M::mdfNFe && (g.cCredPres == P::cp01 || g.cCredPres == P::cp02 ||
                                    g.cCredPres == P::cp03 || g.cCredPres == P::cp04)) {
        // The declaration is kept in the group; the NF-e package in force (PL_010b) has no
        // element for it, so it is not written.
        if (g.xDecPag.isEmpty())
            g.xDecPag = DeclaracaoCreditoPresumido();
    }
    // The rate decides whether each half appears. A credit value with a zero rate is not written.
    if (g.gIBSCredPres.pCredPres > kZero)
        Anexar(n, Gerar_gIBSCBSCredPres(g.gIBSCredPres, QStringLiteral("gIBSCredPres")));
    if (g.gCBSCredPres.pCredPres > kZero)
        Anexar(n, Gerar_gIBSCBSCredPres(g.gCBSCredPres, QStringLiteral("gCBSCredPres")));
    return no;
}

// Serves IBS and CBS alike, and the caller passes the tag. After the rate comes exactly one of two
// values.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSCredPres(const TgIBSCBSCredPres& g,
                                                              const QString& tag) {
    TNo no = ElementoSemPrefixo(tag);
    Anexar(no.get(), Decimal(T::tcDe4, "UB57", "pCredPres", 1, 7, 1, g.pCredPres,
                             QStringLiteral("Percentual do Crédito Presumido")));
    // A suspended credit above zero takes the place of the normal one: with vCredPres 7 and
    // vCredPresCondSus 5, only vCredPresCondSus 5.00 is written. Otherwise vCredPres goes out,
    // even at zero.
    if (g.vCredPresCondSus > kZero)
        Anexar(no.get(), Decimal(T::tcDe2, "UB59", "vCredPresCondSus", 1, 15, 1, g.vCredPresCondSus,
                                 QStringLiteral("Valor do Crédito Presumido em condição "
                                                "suspensiva.")));
    else
        Anexar(no.get(), Decimal(T::tcDe2, "UB58", "vCredPres", 1, 15, 1, g.vCredPres,
                                 QStringLiteral("Valor do Crédito Presumido")));
    return no;
}

// Gerar_IBSCBS reaches this only for an NF-e whose gCredPresOper has no code. All three fields are
// required, with the period first.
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

// Both amounts are written even at zero. The reader accepts the absent period and keeps whatever
// its object already held.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gTransfCred(const TgTransfCred& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gTransfCred"));
    TFxXmlNode* n = no.get();
    // The NF-e package in force (PL_010b) has no period in the credit transfer.
    Decimais(n, {{T::tcDe2, {"UB85", "vIBS", "Valor da IBS"}, 15, 1, g.vIBS},
                 {T::tcDe2, {"UB86", "vCBS", "Valor da CBS"}, 15, 1, g.vCBS}});
    return no;
}

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gAjusteCompet(const TgAjusteCompet& g) {
    TNo no = ElementoSemPrefixo(QStringLiteral("gAjusteCompet"));
    TFxXmlNode* n = no.get();
    // The period is written unconditionally, because the reader raises when this group comes
    // without one. The date must therefore be set before the item is written.
    Anexar(n, AddNode(T::tcStr, "UB112", "competApur", 7, 7, 1, Periodo(g.competApur),
                      QStringLiteral("Valor do crédito presumido calculado sobre o saldo devedor "
                                     "apurado")));
    Decimais(n, {{T::tcDe2, {"UB113", "vIBS", "Valor da IBS"}, 15, 1, g.vIBS},
                 {T::tcDe2, {"UB114", "vCBS", "Valor da CBS"}, 15, 1, g.vCBS}});
    return no;
}

// ---- single phase ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gIBSCBSMono(const TgIBSCBSMono& g) {
    // The layout of the package in force (PL_010b): each of gMonoPadrao, gMonoReten, gMonoRet
    // and gMonoDif carries IBS and CBS together (ad rem rates on one quantity). The ad valorem
    // groups and the biofuel difference have no place in it: they are reported, not written.
    const auto& ir = g.gIBSMonoAdRem;
    // In these names i stands for the IBS side and c for CBS, followed by r for ad rem and v for
    // ad valorem. The model keeps the two taxes apart, while the XML merges them into shared
    // subgroups.
    const auto& cr = g.gCBSMonoAdRem;
    const auto& iv = g.gIBSMonoAdValorem;
    const auto& cv = g.gCBSMonoAdValorem;
    // A quantity on either side is enough, since the subgroup carries one quantity for both taxes.
    // The next flag follows the same rule.
    const bool padrao = ir.gMonoPadrao.qBCMono > kZero || cr.gMonoPadrao.qBCMono > kZero;
    const bool reten = ir.gMonoReten.qBCMonoReten > kZero || cr.gMonoReten.qBCMonoReten > kZero;
    // Tax retained earlier may be known by its amount alone, so a positive value of either tax
    // also opens this subgroup without a quantity.
    const bool ret = ir.gMonoRet.qBCMonoRet > kZero || ir.gMonoRet.vIBSMonoRet > kZero ||
                     cr.gMonoRet.vCBSMonoRet > kZero;
    // Deferral is opened by its percentages. Deferred values with both percentages at zero are not
    // written.
    const bool dif = g.gMonoDif.pDifIBS > kZero || g.gMonoDif.pDifCBS > kZero;
    const bool semLugar = iv.gMonoPadrao.vBCMono > kZero || iv.gMonoReten.vBCMonoReten > kZero ||
                          iv.gMonoRet.vIBSMonoRet > kZero || cv.gMonoPadrao.vBCMono > kZero ||
                          cv.gMonoReten.vBCMonoReten > kZero || cv.gMonoRet.vCBSMonoRet > kZero ||
                          ir.gpBioDiferenca.qBCBioComb > kZero ||
                          cr.gpBioDiferenca.qBCBioComb > kZero;
    // The alert does not stop the method, so any ad rem subgroups of the same item are still
    // written.
    if (semLugar)
        AdicionarAlerta(QStringLiteral("UB84"), QStringLiteral("gIBSCBSMono"),
                        QStringLiteral("Monofasia ad valorem e diferença de biocombustível sem "
                                       "lugar no leiaute em vigor: não geradas"),
                        QStringLiteral("Grupo de Monofasia"));
    // Tested after the alert on purpose: an item with ad valorem data only yields no group, but
    // the loss is still reported.
    if (!padrao && !reten && !ret && !dif)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gIBSCBSMono"));
    TFxXmlNode* n = no.get();
    // Each subgroup written from its fields, in the layout's order.
    struct TCampoMono {
        // Has no length or occurrence members, because every field of these subgroups is required
        // with a maximum of 15.
        TFxTipoCampo tipo;
        TCampoRTC campo;
        Currency valor;
    };
    // Builds one subgroup and appends it at once, so the order of the calls below is the order in
    // the XML.
    const auto subgrupo = [&](const char* tag, std::initializer_list<TCampoMono> campos) {
        TNo p = ElementoSemPrefixo(QString::fromLatin1(tag));
        for (const TCampoMono& c : campos)
            Anexar(p.get(), Decimal(c.tipo, c.campo.id, QString::fromLatin1(c.campo.tag), 1, 15, 1,
                                    c.valor, QString::fromUtf8(c.campo.descricao)));
        Anexar(n, std::move(p));
    };
    if (padrao) {
        // The IBS quantity is preferred and the CBS one is the fallback. With 0 on the IBS side
        // and 10 on the CBS side, qBCMono is 10.0000; if both are filled and differ, the CBS
        // quantity is not written.
        const Currency q =
            ir.gMonoPadrao.qBCMono > kZero ? ir.gMonoPadrao.qBCMono : cr.gMonoPadrao.qBCMono;
        subgrupo(
            "gMonoPadrao",
            {{T::tcDe4, {"UB85", "qBCMono", "Quantidade tributada na monofasia"}, q},
             {T::tcDe4, {"UB86", "adRemIBS", "Alíquota ad rem do IBS"}, ir.gMonoPadrao.adRemIBS},
             {T::tcDe4, {"UB87", "adRemCBS", "Alíquota ad rem da CBS"}, cr.gMonoPadrao.adRemCBS},
             {T::tcDe2, {"UB88", "vIBSMono", "Valor do IBS monofásico"}, ir.gMonoPadrao.vIBSMono},
             {T::tcDe2, {"UB89", "vCBSMono", "Valor da CBS monofásica"}, cr.gMonoPadrao.vCBSMono}});
    }
    // gMonoReten and gMonoRet: the same five fields, named after the group, numbered on.
    const auto retencao = [&](const char* tag, const char* sufixo, int id,
                              std::array<const char*, 5> descricoes,
                              std::array<Currency, 5> valores) {
        // Names, types, descriptions and values are matched by position, so a change in one array
        // must be made in all four. Here each value follows its own rate, unlike gMonoPadrao,
        // where both rates come before both values.
        static const char* const nomes[] = {"qBCMono", "adRemIBS", "vIBSMono", "adRemCBS",
                                            "vCBSMono"};
        static const TFxTipoCampo tipos[] = {T::tcDe4, T::tcDe4, T::tcDe2, T::tcDe4, T::tcDe2};
        TNo p = ElementoSemPrefixo(QString::fromLatin1(tag));
        // Ids count up from the starting one: 91 gives UB91 to UB95 for gMonoReten, and 96 gives
        // UB96 to UB100 for gMonoRet. The suffix completes the tag, as in qBCMono plus Reten.
        for (int i = 0; i < 5; ++i)
            Anexar(p.get(), Decimal(tipos[i], QStringLiteral("UB%1").arg(id + i),
                                    QString::fromLatin1(nomes[i]) + QLatin1String(sufixo), 1, 15, 1,
                                    valores[i], QString::fromUtf8(descricoes[i])));
        Anexar(n, std::move(p));
    };
    // Takes the quantity like gMonoPadrao does, from IBS first and from CBS when IBS has none.
    if (reten)
        retencao(
            "gMonoReten", "Reten", 91,
            {"Quantidade tributada sujeita a retenção", "Alíquota ad rem do IBS sujeito a retenção",
             "Valor do IBS monofásico sujeito a retenção",
             "Alíquota ad rem da CBS sujeita a retenção",
             "Valor da CBS monofásica sujeita a retenção"},
            {ir.gMonoReten.qBCMonoReten > kZero ? ir.gMonoReten.qBCMonoReten
                                                : cr.gMonoReten.qBCMonoReten,
             ir.gMonoReten.adRemIBSReten, ir.gMonoReten.vIBSMonoReten, cr.gMonoReten.adRemCBSReten,
             cr.gMonoReten.vCBSMonoReten});
    // The quantity comes from the IBS side alone. It is written as 0.0000 when only a retained
    // value opened the subgroup.
    if (ret)
        retencao(
            "gMonoRet", "Ret", 96,
            {"Quantidade tributada retida anteriormente",
             "Alíquota ad rem do IBS retido anteriormente", "Valor do IBS retido anteriormente",
             "Alíquota ad rem da CBS retida anteriormente", "Valor da CBS retida anteriormente"},
            {ir.gMonoRet.qBCMonoRet, ir.gMonoRet.adRemIBSRet, ir.gMonoRet.vIBSMonoRet,
             cr.gMonoRet.adRemCBSRet, cr.gMonoRet.vCBSMonoRet});
    // Once one percentage is positive all four fields go out, so the tax without deferral shows
    // zeros.
    if (dif)
        subgrupo("gMonoDif",
                 {{T::tcDe4,
                   {"UB101", "pDifIBS", "Percentual do diferimento do imposto monofásico"},
                   g.gMonoDif.pDifIBS},
                  {T::tcDe2,
                   {"UB102", "vIBSMonoDif", "Valor do IBS monofásico diferido"},
                   g.gMonoDif.vIBSMonoDif},
                  {T::tcDe4,
                   {"UB103", "pDifCBS", "Percentual do diferimento do imposto monofásico"},
                   g.gMonoDif.pDifCBS},
                  {T::tcDe2,
                   {"UB103a", "vCBSMonoDif", "Valor da CBS monofásica diferida"},
                   g.gMonoDif.vCBSMonoDif}});
    // The item totals close the group whichever subgroups were written. They are copied from the
    // item and not summed, so the caller must have computed them.
    const TCampoRTC ibs{"UB104", "vTotIBSMonoItem", "Total de IBS Monofásico."};
    const TCampoRTC cbs{"UB105", "vTotCBSMonoItem", "Total da CBS Monofásica"};
    Decimais(
        n, {{T::tcDe2, ibs, 15, 1, g.vTotIBSMonoItem}, {T::tcDe2, cbs, 15, 1, g.vTotCBSMonoItem}});
    return no;
}

// ---- selective tax ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_ISel(const TgIS& g) {
    // Returns an element in every case, so the caller decides whether the item has this tax at
    // all.
    TNo no = ElementoSemPrefixo(QStringLiteral("IS"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "UB03", "CSTIS", 3, 3, 1, g.CSTIS,
                      QStringLiteral("Código da situação tributária ")));
    Anexar(n, AddNode(T::tcStr, "UB04", "cClassTribIS", 6, 6, 1, g.cClassTribIS,
                      QStringLiteral("Código de Classificação Tributária do IBS e CBS")));
    // With the tested amounts at zero and no unit, the group ends after its two codes. The early
    // return avoids a row of zero amounts.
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
    // Unit and quantity belong together: either one brings in the pair. The unit is required
    // inside it and the quantity optional.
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
    // A total of zero or less writes no group, and a parent that appends the result through Anexar
    // simply gets nothing.
    if (!(g.vIS > kZero))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("ISTot"));
    Anexar(no.get(), Decimal(T::tcDe2, "W35", "vIS", 1, 15, 1, g.vIS,
                             QStringLiteral("Valor Total do Imposto Seletivo")));
    return no;
}

}  // namespace dfe
