/*
 * Turns filled records of a fiscal document into XML nodes. A builder creates an element, appends
 * its fields in the order of the calls and hands ownership to the caller; a null result stands for
 * a group to leave out. Too many occurrences or an invalid access key raise an alert, yet the node
 * is still written. Which totals appear depends on the writer's occurrence switches and on
 * ModelosDFe, and the purchase group also leaves its reducer and entity type in the writer's
 * fields. The reduced purchase goes through the full one, and the linked payments wrap the nodes
 * of the payment list.
 */
#include "dfe/rtc/core/rtc_xml_writer.h"

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"

// The document's groups of the tax-reform writer: the totals, the government purchase, the
// advance payments, the linked payments and the referenced documents.

namespace dfe {

namespace {

using T = TFxTipoCampo;

// The presence tests below use a strict "greater than" against this value, so a zero or negative
// amount does not count as filled in.
const Currency kZero;

// GrupoTotal reads these tables, so the three tax totals share one body and differ only in tags,
// field ids and the last value.
const TGrupoTotalRTC kTotalIBSUF = {
    "gIBSUF", "#4", "#5", {"#7", "vIBSUF", "Valor do IBS de competência da UF"}};
const TGrupoTotalRTC kTotalIBSMun = {
    "gIBSMun", "#9", "#10", {"#12", "vIBSMun", "Valor do IBS de competência do Município"}};
const TGrupoTotalRTC kTotalCBS = {"gCBS", "#17", "#18", {"#21", "vCBS", "Valor da CBS"}};

}  // namespace

// ---- totals ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_IBSCBSTot(const TIBSCBSTot& g) {
    // With the flag off the whole group is left out, whatever amounts the record carries.
    if (!FpGerarGrupoIBSCBSTot)
        return nullptr;
    TNo no = CreateElement(QStringLiteral("IBSCBSTot"));
    // A borrowed pointer for the appends; ownership stays in no until the return at the end.
    TFxXmlNode* n = no.get();
    const bool nfe = NFeOuNFCe(ModelosDFe);
    const QString cp = QStringLiteral("Valor do Crédito Presumido");
    const QString cpcs = QStringLiteral("Valor do Crédito Presumido em condição suspensiva.");
    Anexar(n, Decimal(T::tcDe2, "#1", "vBCIBSCBS", 1, 15, 1, g.vBCIBSCBS,
                      QStringLiteral("Total da Base de cálculo do IBS/CBS")));

    // The credit presumed of IBS or CBS, in the NF-e and the NFC-e only.
    const auto credPres = [&](TFxXmlNode* pai, Currency vCredPres, Currency vCredPresCondSus) {
        if (!nfe)
            return;
        Anexar(pai, Decimal(T::tcDe2, "#15", "vCredPres", 1, 15, 1, vCredPres, cp));
        Anexar(pai, Decimal(T::tcDe2, "#15", "vCredPresCondSus", 1, 15, 1, vCredPresCondSus, cpcs));
    };

    // The test looks at the amounts of both shares as well as the total: with vIBS at 0 and a
    // deferral of 5,00 in vDif of the UF, the group is still due.
    const TgIBS& i = g.gIBS;
    const bool temIBS = i.vIBS > kZero || i.vCredPres > kZero || i.vCredPresCondSus > kZero ||
                        i.gIBSUFTot.vDif > kZero || i.gIBSUFTot.vDevTrib > kZero ||
                        i.gIBSMunTot.vDif > kZero || i.gIBSMunTot.vDevTrib > kZero;
    // A switch of 1 forces the group even when every amount is zero, 0 writes it only when temIBS
    // holds, and another value leaves it out. The CBS and gMono totals follow the same rule with
    // their own switches.
    if (NrOcorrgIBSTot == 1 || (NrOcorrgIBSTot == 0 && temIBS)) {
        TNo gi = CreateElement(QStringLiteral("gIBS"));
        Anexar(gi.get(),
               GrupoTotal(kTotalIBSUF, i.gIBSUFTot.vDif, i.gIBSUFTot.vDevTrib, i.gIBSUFTot.vIBSUF));
        Anexar(gi.get(), GrupoTotal(kTotalIBSMun, i.gIBSMunTot.vDif, i.gIBSMunTot.vDevTrib,
                                    i.gIBSMunTot.vIBSMun));
        // The total is written as the record gives it, not summed from the two shares here, so the
        // caller has to fill in vIBS consistently with vIBSUF and vIBSMun.
        Anexar(gi.get(), Decimal(T::tcDe2, "#15", "vIBS", 1, 15, 1, i.vIBS,
                                 QStringLiteral("Total do IBS (IBS UF + IBS Mun)")));
        // The call comes after vIBS because the appends fix the order of the children: the UF
        // group, the municipal group, the total, then the presumed credits.
        credPres(gi.get(), i.vCredPres, i.vCredPresCondSus);
        Anexar(n, std::move(gi));
    }

    const TgCBS& c = g.gCBS;
    const bool temCBS = c.vCBS > kZero || c.vDif > kZero || c.vDevTrib > kZero ||
                        c.vCredPres > kZero || c.vCredPresCondSus > kZero;
    // CBS has no split into shares, so GrupoTotal makes the whole element and credPres then adds
    // its two fields after vCBS.
    if (NrOcorrgCBSTot == 1 || (NrOcorrgCBSTot == 0 && temCBS)) {
        TNo gc = GrupoTotal(kTotalCBS, c.vDif, c.vDevTrib, c.vCBS);
        credPres(gc.get(), c.vCredPres, c.vCredPresCondSus);
        Anexar(n, std::move(gc));
    }

    // Either flag is enough to create the element, and both values are then written, also the one
    // whose flag is off. With both flags off the result is null.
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
    // The order matters here too: these totals go between gCBS and gMono.
    if (!nfe)
        Anexar(n, tribSN());

    // Six amounts decide: IBS and CBS for each of the plain, subject to retention and previously
    // retained kinds. One positive amount brings in all six fields, the zero ones included.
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
    // This group has no occurrence switch: one positive amount is enough, and then both fields are
    // written. With IBS at 3,00 and CBS at 0, vCBSEstCred is still passed on with its zero.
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

// Builds one tax total with the deferral, the returned tax and the tax value, in that order. It
// tests no amount for zero, so the caller decides beforehand whether the group is due.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::GrupoTotal(const TGrupoTotalRTC& grupo, Currency vDif,
                                                   Currency vDevTrib, Currency valor) {
    TNo no = CreateElement(QString::fromLatin1(grupo.tag));
    Anexar(no.get(), Decimal(T::tcDe2, grupo.idDif, "vDif", 1, 15, 1, vDif,
                             QStringLiteral("Valor do Diferimento")));
    Anexar(no.get(), Decimal(T::tcDe2, grupo.idDevTrib, "vDevTrib", 1, 15, 1, vDevTrib,
                             QStringLiteral("Valor do tributo devolvido")));
    // The description is read as UTF-8 because the tables hold accented text such as "Município";
    // the tag is plain ASCII, for which Latin-1 is enough.
    Anexar(no.get(), Decimal(T::tcDe2, grupo.valor.id, grupo.valor.tag, 1, 15, 1, valor,
                             QString::fromUtf8(grupo.valor.descricao)));
    return no;
}

// ---- document groups ----

TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCompraGov(const TgCompraGov& g) {
    // Both fields are set before the test for a zero reducer. A call without a reduction therefore
    // still replaces what an earlier document left in the writer; moving the test up would keep
    // the old values.
    FpRedutor = g.pRedutor;
    FtpEnteGov = g.tpEnteGov;
    // The reducer alone decides: an entity or operation type without a positive percentage
    // produces no group.
    if (!(g.pRedutor > kZero))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gCompraGov"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "B32", "tpEnteGov", 1, 1, 1, tpEnteGovToStr(g.tpEnteGov),
                      QStringLiteral("Tipo de Ente governamental")));
    // The percentage takes four decimals, unlike the two decimals of the money amounts in the
    // totals.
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

// Copies the short record into a full one and delegates, so the zero test, the stored reducer and
// entity type and the limits by document model are the same for both forms.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gCompraGovReduzido(const TgCompraGovReduzido& g) {
    TgCompraGov completo;
    completo.tpEnteGov = g.tpEnteGov;
    completo.pRedutor = g.pRedutor;
    completo.tpOperGov = g.tpOperGov;
    // The member names cross over: the key is called refDFeAnt in the reduced item and refDFeChave
    // in the full one. The order of the keys is kept.
    for (int i = 0; i < g.refDFe.Count(); ++i)
        completo.refDFeAnt.New().refDFeChave = g.refDFe[i].refDFeAnt;
    return Gerar_gCompraGov(completo);
}

// Differs from Gerar_gPagAntecipado in the child's tag, chDFePagAnt here and refNFe there, which
// the alert repeats. A change to the limit or the key size belongs in both.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_gPagAntecipadoIde(const TgPagAntecipado& g) {
    if (g.refNFe.IsEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    for (int i = 0; i < g.refNFe.Count(); ++i)
        Anexar(no.get(), AddNode(T::tcStr, "BC02", "chDFePagAnt", 44, 44, 1,
                                 g.refNFe[i].refDFEChave, QStringLiteral("NFe Referenciada")));
    // The check comes after the loop and cuts nothing: 100 keys give 100 children and a single
    // alert, while 99 give none.
    if (g.refNFe.Count() > 99)
        AdicionarAlerta("BB02", "chDFePagAnt",
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 99"),
                        QStringLiteral("NFe Referenciada"));
    return no;
}

// An empty list gives no group at all, so no parent element without keys is written.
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

// The item's form holds one key and an item number instead of a list. Nothing is tested for being
// empty, so the caller must call it only when the item has an advance payment.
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

// Returns one node per payment in list order, each owned by the vector. The tag comes from the
// caller, but the alerts name "pgto" whatever tag is used.
std::vector<TDFeRTCXmlWriter::TNo> TDFeRTCXmlWriter::Gerar_pgto(const TpgtoCollection& lista,
                                                                const QString& aTag) {
    std::vector<TNo> r;
    for (int i = 0; i < lista.Count(); ++i) {
        const TpgtoCollectionItem& p = lista[i];
        TNo no = CreateElement(aTag);
        // The payment number and the transaction id are attributes of the element, while the other
        // three values are child elements.
        no->SetAttribute(QStringLiteral("nPag"), QString::number(p.nPag));
        no->SetAttribute(QStringLiteral("idTransacao"), p.idTransacao);
        Anexar(no.get(), AddNode(T::tcStr, "#44", "tpMeioPgto", 2, 2, 1, p.tpMeioPgto,
                                 QStringLiteral("Meio de pagamento utilizado")));
        // Punctuation has to go before the size is checked: a CNPJ with its dots, slash and hyphen
        // has 18 characters and the field takes exactly 14.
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
    // Reached only by a direct call with an empty list, since Gerar_pgtoVinc returns before asking
    // for the payments. The result is then an empty vector plus this alert.
    if (lista.Count() < 1)
        AdicionarAlerta("#42", "pgto",
                        QStringLiteral("Número de ocorrências menor que o mínimo permitido - "
                                       "Mínimo 1"));
    return r;
}

// aTagV names the wrapper and aTag each payment inside it.
TDFeRTCXmlWriter::TNo TDFeRTCXmlWriter::Gerar_pgtoVinc(const TpgtoVinc& p, const QString& aTagV,
                                                       const QString& aTag) {
    if (p.pgto.IsEmpty())
        return nullptr;
    TNo no = CreateElement(aTagV);
    // The vector returned by Gerar_pgto lives until the loop ends, so its nodes can be moved out
    // one by one into the wrapper.
    for (TNo& filho : Gerar_pgto(p.pgto, aTag))
        Anexar(no.get(), std::move(filho));
    return no;
}

// An empty list is accepted without an alert and gives an empty vector. Unlike the single
// reference below, an item with a blank key is not skipped: its node is built and its key goes
// through validation.
std::vector<TDFeRTCXmlWriter::TNo> TDFeRTCXmlWriter::Gerar_DFeReferenciadoLista(
    const TDFeReferenciadoCollection& lista) {
    std::vector<TNo> r;
    const QString desc = QStringLiteral("Chave de acesso do DF-e referenciado");
    for (int i = 0; i < lista.Count(); ++i) {
        const auto& item = lista[i];
        TNo no = ElementoSemPrefixo(QStringLiteral("DFeReferenciado"));
        Anexar(no.get(),
               AddNode(T::tcStr, "VC02", "chaveAcesso", 44, 44, 1, item.chaveAcesso, desc));
        // The alert does not stop the node, which already holds the key as given; the caller
        // learns of the problem through the alert alone.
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

// The single reference is optional: a key that is empty or only spaces means there is none. The
// trimming serves this test only, and the node gets the key untrimmed. It has no loss indicator,
// which only the list form writes.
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

// The element has the tag gIBSCBS but only the base and three tax values, without rates. It is
// built unconditionally, zeros included, so the caller decides whether it applies.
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
