// The item's ICMS group: the normal-regime situations (CST), the fuel monophase groups, the
// advance-payment group and the Simples Nacional situations (CSOSN).

#include <array>

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Positivo;

// Type: 's' text, '2' two decimals, '4' four decimals, 'v' the writer's percentage format.
struct Elemento {
    // Lookup key, compared with the whole tag name by Procurar.
    const char* tag;
    // Default format letter; CampoICMS uses it unless the call passes its own.
    char tipo;
    // Size limits handed to AddNode. The 'v' rows hold 0, 0 because CampoICMS works out their
    // limits from the percentage format in force.
    int min, max;
    // UTF-8 text passed to AddNode as the element's description when the call gives none of its
    // own.
    const char* descricao;
};

// One row per tag, whichever CST or CSOSN group uses it. The row order has no effect on the XML,
// since rows are found by name, but only the first row of a tag would ever be found, so a tag must
// not appear twice. A new element needs its row here before any group can write it.
const Elemento kElementos[] = {
    {"orig", 's', 1, 1, "Origem da mercadoria"},
    {"CST", 's', 2, 2, "Código da situação tributária "},
    {"CSOSN", 's', 3, 3, "Código de Situação da Operação – Simples Nacional"},
    {"modBC", 's', 1, 1, "Modalidade de determinação da BC do ICMS"},
    {"pRedBC", 'v', 0, 0, "Percentual da Redução de BC"},
    {"cBenefRBC", 's', 8, 10,
     "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."},
    {"vBC", '2', 1, 15, "Valor da BC do ICMS"},
    {"pICMS", 'v', 0, 0, "Alíquota do imposto"},
    {"vICMSOp", '2', 1, 15, "Valor do ICMS"},
    {"pDif", 'v', 0, 0, "Percentual do diferimento"},
    {"vICMSDif", '2', 1, 15, "Valor do ICMS"},
    {"vICMS", '2', 1, 15, "Valor do ICMS"},
    {"vBCFCP", '2', 1, 15, "Valor da Base de Cálculo do FCP"},
    {"pFCP", 'v', 0, 0, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCP", '2', 1, 15, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"pFCPDif", 'v', 0, 0,
     "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCPDif", '2', 1, 15, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"},
    {"vFCPEfet", '2', 1, 15, "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"modBCST", 's', 1, 1, "Modalidade de determinação da BC do ICMS ST"},
    {"pMVAST", 'v', 0, 0, "Percentual da margem de valor Adicionado do ICMS ST"},
    {"pRedBCST", 'v', 0, 0, "Percentual da Redução de BC do ICMS ST"},
    {"vBCST", '2', 1, 15, "Valor da BC do ICMS ST"},
    {"pICMSST", 'v', 0, 0, "Alíquota do imposto do ICMS ST"},
    {"vICMSST", '2', 1, 15, "Valor do ICMS Substituição Tributaria"},
    {"vBCFCPST", '2', 1, 15, "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPST", 'v', 0, 0, "Percentual do FCP retido por Substituição Tributária"},
    {"vFCPST", '2', 1, 15, "Valor do FCP retido por Substituição Tributária"},
    {"pBCOp", 'v', 0, 0, "Percentual da BC operação própria"},
    {"UFST", 's', 2, 2, "UF para qual é devido o ICMS ST"},
    {"vICMSDeson", '2', 1, 15, "Valor do ICMS Desoneração"},
    {"motDesICMS", 's', 1, 2, "Motivo da desoneração do ICMS"},
    {"indDeduzDeson", 's', 1, 1, ""},
    {"vICMSSTDeson", '2', 1, 15, "Valor do ICMS- ST desonerado"},
    {"motDesICMSST", 's', 1, 2, "Motivo da desoneração do ICMS- ST"},
    {"vBCSTRet", '2', 1, 15, "Valor da BC do ICMS ST Retido"},
    {"pST", 'v', 0, 0, "Alíquota suportada pelo Consumidor Final"},
    {"vICMSSubstituto", '2', 1, 15, "Valor do ICMS Substituto"},
    {"vICMSSTRet", '2', 1, 15, "Valor do ICMS Substituição Tributaria Retido"},
    {"vBCFCPSTRet", '2', 1, 15, "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPSTRet", 'v', 0, 0, "Percentual do FCP retido anteriormente por Substituição Tributária"},
    {"vFCPSTRet", '2', 1, 15, "Valor do FCP retido por Substituição Tributária"},
    {"vBCSTDest", '2', 1, 15, "BC do ICMS ST da UF de destino"},
    {"vICMSSTDest", '2', 1, 15, "BC do ICMS ST da UF de destino"},
    {"pRedBCEfet", 'v', 0, 0, "Percentual de redução da base de cálculo efetiva"},
    {"vBCEfet", '2', 1, 15, "Valor da base de cálculo efetiva"},
    {"pICMSEfet", 'v', 0, 0, "Alíquota do ICMS efetiva"},
    {"vICMSEfet", '2', 1, 15, "Valor do ICMS efetivo"},
    {"vICMSPrevisto", '2', 1, 15, "Valor do ICMS Previsto"},
    {"qBCMono", '4', 1, 15, "Quantidade tributada"},
    {"adRemICMS", '4', 1, 7, "Alíquota ad rem do imposto"},
    {"vICMSMono", '2', 1, 15, "Valor do ICMS próprio"},
    {"qBCMonoReten", '4', 1, 15, "Quantidade tributada sujeita a retenção"},
    {"adRemICMSReten", '4', 1, 7, "Alíquota ad rem do imposto com retenção "},
    {"vICMSMonoReten", '2', 1, 15, "Valor do ICMS com retenção"},
    {"pRedAdRem", '2', 1, 5, "Percentual de redução do valor da alíquota adrem do ICMS"},
    {"motRedAdRem", 's', 1, 1, "Motivo da redução do adrem"},
    {"vICMSMonoOp", '2', 1, 15, "Valor do ICMS da operação"},
    {"vICMSMonoDif", '2', 1, 15, "Valor do ICMS diferido"},
    {"qBCMonoDif", '4', 1, 15, "Quantidade tributada diferida"},
    {"adRemICMSDif", '4', 1, 7, "Alíquota ad rem do imposto diferido"},
    {"qBCMonoRet", '4', 1, 15, "Quantidade tributada retida anteriormente"},
    {"adRemICMSRet", '4', 1, 7, "Alíquota ad rem do imposto retido anteriormente"},
    {"vICMSMonoRet", '2', 1, 15, "Valor do ICMS retido anteriormente"},
    {"pCredSN", 'v', 0, 0, "Alíquota aplicável de cálculo do crédito (Simples Nacional)."},
    {"vCredICMSSN", '2', 1, 15,
     "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples "
     "Nacional)"},
};

// Linear search that returns a reference into the static table, so the result stays valid after
// the call. A tag without a row throws: that is a mistake in the calling code, not in the invoice
// data, and it stops the generation.
const Elemento& Procurar(const char* tag) {
    for (const Elemento& e : kElementos) {
        if (qstrcmp(e.tag, tag) == 0)
            return e;
    }
    throw std::logic_error(std::string("ICMS element without a row: ") + tag);
}

}  // namespace

// One ICMS element from the element table; the percentage format follows the layout version,
// and a row may override the type and size (tipo 0 keeps the table's).
TDFeRTCXmlWriter::TNo TNFeXmlWriter::CampoICMS(const char* tag, const char* id, int ocorrencia,
                                               const QVariant& valor, char tipo, int min, int max,
                                               const char* descricao) {
    // The row is looked up even when the call overrides everything, so an override does not exempt
    // a tag from having one.
    const Elemento& e = Procurar(tag);
    char t = tipo ? tipo : e.tipo;
    int mn = e.min, mx = e.max;
    // min and max from the call count only together with a tipo. With tipo 0 they are ignored: the
    // vBCSTRet call that passes 0, 0, 0 and a description still gets '2' with sizes 1 to 15, and
    // only its description changes.
    if (tipo) {
        mn = min;
        mx = max;
    }
    T campo = T::tcStr;
    switch (t) {
        case 'v':
            // The percentage format and its flag pUsar_tcDe4 are state of the writer, not of the
            // table, so both must be set before an ICMS group is built.
            campo = FormatoValor4ou2;
            // Only a 'v' that came from the table gets its limits here: 1 to 7 with pUsar_tcDe4,
            // otherwise 1 to 5. A call that passes 'v' itself must supply matching limits, as the
            // pFCPSTRet call does.
            if (!tipo) {
                mn = 1;
                mx = pUsar_tcDe4 ? 7 : 5;
            }
            break;
        case '2':
            campo = T::tcDe2;
            break;
        case '4':
            campo = T::tcDe4;
            break;
        // Text rows ('s') end here and keep tcStr. Any other letter would also be written as text
        // without complaint.
        default:
            break;
    }
    return AddNode(campo, id, tag, mn, mx, ocorrencia, valor,
                   QString::fromUtf8(descricao ? descricao : e.descricao));
}

// Builds the ICMS element of one item and puts inside it the group chosen from the issuer's regime
// and the item's CST. The result is null when there is no group to write, so the caller must cope
// with a missing node.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoICMS(int index) {
    const TICMS& icms = nfe_.Det.Items(index).Imposto.ICMS;
    const TCRT crt = nfe_.Emit.CRT;
    if (!pGerarGrupoICMS)
        return nullptr;
    // An issuer in crtSimplesExcessoReceita is handled like the normal regime: its items are
    // described by CST, not by CSOSN.
    const bool normal = crt == TCRT::crtSimplesExcessoReceita || crt == TCRT::crtRegimeNormal;
    // An empty CST ends the work only for these regimes. For the others it is an ordinary state,
    // because the item is then identified by its CSOSN.
    if (icms.CST == TCSTIcms::cstVazio && normal)
        return nullptr;
    // Created only after both early exits, so a skipped group leaves no empty ICMS element behind.
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMS"));
    using C = TCSTIcms;
    // The monophase situations exist only as CST groups, so they go to GerarICMSNormal whatever
    // the regime.
    const bool monofasico = icms.CST == C::cst02 || icms.CST == C::cst15 || icms.CST == C::cst53 ||
                            icms.CST == C::cst61;
    // For an issuer outside the two regimes above, cst61 goes to GerarICMSNormal, while cst00 or
    // an empty CST goes to GerarICMSSN, which then looks at the CSOSN.
    if (!monofasico && !normal)
        Anexar(no.get(), GerarICMSSN(icms));
    else
        Anexar(no.get(), GerarICMSNormal(icms));
    return no;
}

// Writes the group of one CST. The name comes from GrupoICMS, then orig and CST are added, then
// the switch adds the rest. Children appear in the XML in the order of the calls, and the schema
// fixes that order, so moving a line here changes the document. The lambdas are the runs of
// elements shared by several situations; each takes as parameters what differs between them.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarICMSNormal(const TICMS& i) {
    using C = TCSTIcms;
    const double v = Versao();
    // Two results are special: "IP" selects the advance-payment group, and an empty suffix means
    // that no group fits, which is reported at the end of the method.
    const QString sufixo = GrupoICMS(i.CST);
    // The advance-payment group holds a single value and has neither orig nor CST, so it returns
    // before those are added.
    if (sufixo == QLatin1String("IP")) {
        TNo no = ElementoSemPrefixo(QStringLiteral("ICMSPrevistoPagtoAntecip"));
        Anexar(no.get(), CampoICMS("vICMSPrevisto", "N31", 1, Dec(i.vICMSPrevisto)));
        return no;
    }
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMS") + sufixo);
    // Non-owning pointer for the lambdas; no keeps ownership until it is returned.
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    // Shorthand for elements that take format, size and description from the table. Calls that
    // override any of these use add with CampoICMS directly. An occ of 1 marks the element as
    // required, 0 as optional.
    const auto campo = [&](const char* tag, const char* id, int occ, const QVariant& valor) {
        add(CampoICMS(tag, id, occ, valor));
    };
    add(CampoICMS("orig", "N11", 1, OrigemMercadoriaToStr(i.orig)));
    add(CampoICMS("CST", "N12", 1, CSTIcmsToStr(i.CST)));
    // When set, the retained-tax elements of cst60 are written even if all their values are zero,
    // and vICMSSubstituto becomes required there and in the cstRep groups.
    const bool r938 = ForcarRejeicao938();

    // From layout 4.0 on, one positive value is enough to write all three, so pFCP 2 with a zero
    // base still brings vBCFCP and vFCP along. The ids are parameters because cst70 reports these
    // fields under other ids than the rest.
    const auto blocoFCP = [&](const char* id1, const char* id2, const char* id3) {
        if (v >= 4.0 && (Positivo(i.vBCFCP) || Positivo(i.pFCP) || Positivo(i.vFCP))) {
            campo("vBCFCP", id1, 1, Dec(i.vBCFCP));
            campo("pFCP", id2, 1, Dec(i.pFCP));
            campo("vFCP", id3, 1, Dec(i.vFCP));
        }
    };
    // Has no condition of its own: the caller decides whether the substitution data belongs in the
    // group.
    const auto blocoST = [&](bool pMVASTDe2) {
        campo("modBCST", "N18", 1, DeterminacaoBaseIcmsSTToStr(i.modBCST));
        // With true, pMVAST is fixed at two decimals and sizes 1 to 5, regardless of the writer's
        // percentage format. Only the cst90 and cstPart90 case asks for this.
        if (pMVASTDe2)
            add(CampoICMS("pMVAST", "N19", 0, Dec(i.pMVAST), '2', 1, 5));
        else
            campo("pMVAST", "N19", 0, Dec(i.pMVAST));
        campo("pRedBCST", "N20", 0, Dec(i.pRedBCST));
        campo("vBCST", "N21", 1, Dec(i.vBCST));
        campo("pICMSST", "N22", 1, Dec(i.pICMSST));
        campo("vICMSST", "N23", 1, Dec(i.vICMSST));
    };
    // occ sets whether the three elements are required (1) or optional (0); cst90 passes 0.
    const auto blocoFCPST = [&](int occ) {
        if (v >= 4.0 && (Positivo(i.vBCFCPST) || Positivo(i.pFCPST) || Positivo(i.vFCPST))) {
            campo("vBCFCPST", "N23a", occ, Dec(i.vBCFCPST));
            campo("pFCPST", "N23b", occ, Dec(i.pFCPST));
            campo("vFCPST", "N23d", occ, Dec(i.vFCPST));
        }
    };
    // limiar is the lowest layout version in which the calling group takes the exemption. With
    // 3.10 and a positive vICMSDeson, layout 3.10 gets the value and the reason, and layout 4.0
    // also gets indDeduzDeson.
    const auto blocoDeson = [&](double limiar) {
        if (Positivo(i.vICMSDeson) && v >= limiar) {
            campo("vICMSDeson", "N27a", 1, Dec(i.vICMSDeson));
            campo("motDesICMS", "N28", 1, MotivoDesoneracaoICMSToStr(i.motDesICMS));
            if (v >= 4.0)
                campo("indDeduzDeson", "N28b", 0, IndicadorExToStr(i.indDeduzDeson));
        }
    };
    const auto blocoSTDeson = [&]() {
        if (v >= 4.0 && Positivo(i.vICMSSTDeson)) {
            campo("vICMSSTDeson", "N33a", 1, Dec(i.vICMSSTDeson));
            campo("motDesICMSST", "N33b", 1, MotivoDesoneracaoICMSToStr(i.motDesICMSST));
        }
    };
    // Both callers reach this only with a partition CST, so for them the condition holds even when
    // UFST is empty and pBCOp is zero, and the two elements are always written.
    const auto blocoPartilha = [&]() {
        if (!i.UFST.isEmpty() || !i.pBCOp.IsZero() || i.CST == C::cstPart10 ||
            i.CST == C::cstPart90) {
            campo("pBCOp", "N25", 1, Dec(i.pBCOp));
            campo("UFST", "N24", 1, i.UFST);
        }
    };
    // Does not test the layout version; cst60 does so before the call. One positive value, or
    // ForcarRejeicao906, brings out all four elements, zeros included.
    const auto blocoEfetivo = [&]() {
        if (Positivo(i.pRedBCEfet) || Positivo(i.vBCEfet) || Positivo(i.pICMSEfet) ||
            Positivo(i.vICMSEfet) || ForcarRejeicao906()) {
            campo("pRedBCEfet", "N34", 1, Dec(i.pRedBCEfet));
            campo("vBCEfet", "N35", 1, Dec(i.vBCEfet));
            campo("pICMSEfet", "N36", 1, Dec(i.pICMSEfet));
            campo("vICMSEfet", "N37", 1, Dec(i.vICMSEfet));
        }
    };
    // The caller checks whether there is anything to report. Below 4.0 only the base and the
    // retained value are written.
    const auto blocoRetido = [&]() {
        campo("vBCSTRet", "N26", 1, Dec(i.vBCSTRet));
        if (v >= 4.0) {
            campo("pST", "N26.1", 1, Dec(i.pST));
            campo("vICMSSubstituto", "N26b", r938 ? 1 : 0, Dec(i.vICMSSubstituto));
        }
        campo("vICMSSTRet", "N27", 1, Dec(i.vICMSSTRet));
    };
    // Independent of blocoRetido: retained FCP can be written when the ST values themselves are
    // all zero.
    const auto fcpRetido = [&](const char* id1) {
        if (v >= 4.0 &&
            (Positivo(i.vBCFCPSTRet) || Positivo(i.pFCPSTRet) || Positivo(i.vFCPSTRet))) {
            campo("vBCFCPSTRet", id1, 1, Dec(i.vBCFCPSTRet));
            campo("pFCPSTRet", "N27b", 1, Dec(i.pFCPSTRet));
            campo("vFCPSTRet", "N27d", 1, Dec(i.vFCPSTRet));
        }
    };
    // Common body of cst20 and cstPart20, which differ only in the version from which the
    // exemption is accepted. At layout 3.10 with vICMSDeson 12.00, cst20 writes it and cstPart20
    // does not.
    const auto listaICMS20 = [&](double limiarDeson) {
        campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
        campo("pRedBC", "N14", 1, Dec(i.pRedBC));
        campo("vBC", "N15", 1, Dec(i.vBC));
        campo("pICMS", "N16", 1, Dec(i.pICMS));
        campo("vICMS", "N17", 1, Dec(i.vICMS));
        blocoFCP("N17a", "N17b", "N17c");
        blocoDeson(limiarDeson);
    };

    switch (i.CST) {
        case C::cst00:
            campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
            campo("vBC", "N15", 1, Dec(i.vBC));
            campo("pICMS", "N16", 1, Dec(i.pICMS));
            campo("vICMS", "N17", 1, Dec(i.vICMS));
            // This group takes no vBCFCP, so blocoFCP does not fit. A positive vBCFCP alone writes
            // nothing here.
            if (v >= 4.0 && (Positivo(i.pFCP) || Positivo(i.vFCP))) {
                campo("pFCP", "N17b", 1, Dec(i.pFCP));
                campo("vFCP", "N17c", 1, Dec(i.vFCP));
            }
            break;
        case C::cst10:
        case C::cstPart10:
            campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
            campo("vBC", "N15", 1, Dec(i.vBC));
            // ICMS10 of the layout's schema has neither the reduction nor the partition: they
            // belong to ICMSPart alone.
            if (i.CST == C::cstPart10)
                add(CampoICMS("pRedBC", "N14", 0, Dec(i.pRedBC), '2', 1, 5));
            campo("pICMS", "N16", 1, Dec(i.pICMS));
            campo("vICMS", "N17", 1, Dec(i.vICMS));
            blocoFCP("N17a", "N17b", "N17c");
            blocoST(false);
            blocoFCPST(1);
            if (i.CST == C::cstPart10)
                blocoPartilha();
            // Unlike the partition and the exemption around it, this applies to cst10 as well as
            // cstPart10.
            blocoSTDeson();
            if (i.CST == C::cstPart10)
                blocoDeson(4.0);
            break;
        case C::cst20:
            listaICMS20(3.10);
            break;
        case C::cst30:
            // No elements for the own operation here: the group goes from CST straight to the
            // substitution data.
            blocoST(false);
            blocoFCPST(1);
            blocoDeson(3.10);
            break;
        case C::cst40:
        case C::cst41:
        case C::cst50:
            // Same content as blocoDeson, but reported under the N13 ids of this group, hence the
            // separate code.
            if (v >= 3.10 && Positivo(i.vICMSDeson)) {
                campo("vICMSDeson", "N13a", 1, Dec(i.vICMSDeson));
                campo("motDesICMS", "N13b", 1, MotivoDesoneracaoICMSToStr(i.motDesICMS));
                if (v >= 4.0)
                    campo("indDeduzDeson", "N13c", 0, IndicadorExToStr(i.indDeduzDeson));
            }
            // Layouts before 3.10 have no vICMSDeson here, so the amount travels in vICMS, and the
            // reason, limited to one character, follows only if that amount is positive. With
            // vICMS 18.00 both are added; with 0 the reason is left out.
            if (v < 3.10) {
                campo("vICMS", "N17", 0, Dec(i.vICMS));
                if (Positivo(i.vICMS))
                    add(CampoICMS("motDesICMS", "N28", 0, MotivoDesoneracaoICMSToStr(i.motDesICMS),
                                  's', 1, 1));
            }
            break;
        case C::cst51: {
            // For these three values of cUF the elements of the deferral calculation become
            // required; for others they are optional.
            const int u = (nfe_.Ide.cUF == 33 || nfe_.Ide.cUF == 35 || nfe_.Ide.cUF == 41) ? 1 : 0;
            // An unset modBC is left out even where u is 1, since there is no code to write.
            if (i.modBC != TDeterminacaoBaseIcms::dbiNenhum)
                campo("modBC", "N13", u, DeterminacaoBaseIcmsToStr(i.modBC));
            campo("pRedBC", "N14", u, Dec(i.pRedBC));
            campo("cBenefRBC", "N14a", 0, i.cBenefRBC);
            campo("vBC", "N15", u, Dec(i.vBC));
            campo("pICMS", "N16", u, Dec(i.pICMS));
            campo("vICMSOp", "N16a", u, Dec(i.vICMSOp));
            campo("pDif", "N16b", u, Dec(i.pDif));
            campo("vICMSDif", "N16c", u, Dec(i.vICMSDif));
            campo("vICMS", "N17", u, Dec(i.vICMS));
            blocoFCP("N17a", "N17b", "N17c");
            // Tested apart from blocoFCP, so deferred FCP can be written without the ordinary FCP
            // values. vFCPEfet stays optional inside the trio.
            if (v >= 4.0 && (Positivo(i.pFCPDif) || Positivo(i.vFCPDif) || Positivo(i.vFCPEfet))) {
                campo("pFCPDif", "N17d", 1, Dec(i.pFCPDif));
                campo("vFCPDif", "N17e", 1, Dec(i.vFCPDif));
                campo("vFCPEfet", "N17f", 0, Dec(i.vFCPEfet));
            }
            break;
        }
        case C::cst60:
            // Before layout 2.0 the retained amounts use the plain ST tags and are read from vBCST
            // and vICMSST, not from the Ret fields. The break leaves the whole case, so none of
            // the later blocks run.
            if (v < 2.0) {
                campo("vBCST", "N21", 1, Dec(i.vBCST));
                campo("vICMSST", "N23", 1, Dec(i.vICMSST));
                break;
            }
            // Any one of the four values opens the block, so a lone pST still brings vBCSTRet and
            // vICMSSTRet with it.
            if (Positivo(i.vBCSTRet) || Positivo(i.pST) || Positivo(i.vICMSSubstituto) ||
                Positivo(i.vICMSSTRet) || r938)
                blocoRetido();
            fcpRetido("N23a");
            // blocoEfetivo has no version test, so it is made here.
            if (v >= 4.0)
                blocoEfetivo();
            break;
        case C::cst70:
            campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
            campo("pRedBC", "N14", 1, Dec(i.pRedBC));
            campo("vBC", "N15", 1, Dec(i.vBC));
            campo("pICMS", "N16", 1, Dec(i.pICMS));
            campo("vICMS", "N17", 1, Dec(i.vICMS));
            // Same values as in the other groups, but this case reports the own-operation FCP
            // under the N23 ids.
            blocoFCP("N23a", "N23b", "N23d");
            blocoST(false);
            blocoFCPST(1);
            blocoDeson(3.0);
            blocoSTDeson();
            break;
        // These situations carry only orig and CST, already added before the switch.
        case C::cst80:
        case C::cst81:
            break;
        case C::cst90:
        case C::cstPart90: {
            // Separates plain cst90 from cstPart90: the first has the deferral, FCP, FCP-ST and
            // exempted ST, the second the partition.
            const bool so90 = i.CST == C::cst90;
            // The base or the value opens the own-operation part; a positive pICMS alone does not.
            const bool a = Positivo(i.vBC) || Positivo(i.vICMS);
            if (a) {
                campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
                campo("vBC", "N15", 1, Dec(i.vBC));
                // Here the reduction follows vBC, while in cst20 and cst70 it comes before it. The
                // order belongs to each group and must not be made uniform.
                campo("pRedBC", "N14", 0, Dec(i.pRedBC));
                campo("cBenefRBC", "N14a", 0, i.cBenefRBC);
                campo("pICMS", "N16", 1, Dec(i.pICMS));
                // Nested in the own-operation part: with vBC and vICMS both zero, a positive pDif
                // is not written.
                if (so90 && v >= 4.0 &&
                    (Positivo(i.vICMSOp) || Positivo(i.pDif) || Positivo(i.vICMSDif))) {
                    campo("vICMSOp", "N16b", 1, Dec(i.vICMSOp));
                    campo("pDif", "N16c", 1, Dec(i.pDif));
                    campo("vICMSDif", "N16d", 1, Dec(i.vICMSDif));
                }
                campo("vICMS", "N17", 1, Dec(i.vICMS));
            }
            // Not blocoFCP, because the three elements are optional in this group. It stands
            // outside the own-operation test, so FCP can appear without vBC.
            if (so90 && v >= 4.0 && (Positivo(i.vBCFCP) || Positivo(i.pFCP) || Positivo(i.vFCP))) {
                campo("vBCFCP", "N17a", 0, Dec(i.vBCFCP));
                campo("pFCP", "N17b", 0, Dec(i.pFCP));
                campo("vFCP", "N17c", 0, Dec(i.vFCP));
            }
            // No so90 test, so this applies to cstPart90 too.
            if (v >= 4.0 && (Positivo(i.pFCPDif) || Positivo(i.vFCPDif) || Positivo(i.vFCPEfet))) {
                campo("pFCPDif", "N17d", 1, Dec(i.pFCPDif));
                campo("vFCPDif", "N17e", 1, Dec(i.vFCPDif));
                campo("vFCPEfet", "N17f", 0, Dec(i.vFCPEfet));
            }
            // The rate counts here as well: pICMSST alone is enough to write the substitution
            // data.
            if (Positivo(i.vBCST) || Positivo(i.vICMSST) || Positivo(i.pICMSST))
                blocoST(true);
            if (so90)
                blocoFCPST(0);
            blocoDeson(3.10);
            if (!so90)  // ICMS90 of the layout's schema has no partition
                blocoPartilha();
            if (so90)
                blocoSTDeson();
            break;
        }
        case C::cstRep41:
        case C::cstRep60:
            // Passes tipo 0 to keep the table's format and sizes and replace only the description.
            add(CampoICMS("vBCSTRet", "N26", 1, Dec(i.vBCSTRet), 0, 0, 0, "BC do ICMS ST retido"));
            if (v >= 4.0) {
                // In blocoRetido pST is always required; here it is required only when
                // ForcarRejeicao938 is on, which is why the block is not reused.
                campo("pST", "N26a", r938 ? 1 : 0, Dec(i.pST));
                campo("vICMSSubstituto", "N26b", r938 ? 1 : 0, Dec(i.vICMSSubstituto));
            }
            campo("vICMSSTRet", "N27", 1, Dec(i.vICMSSTRet));
            if (Positivo(i.vBCFCPSTRet) || Positivo(i.pFCPSTRet) || Positivo(i.vFCPSTRet)) {
                add(CampoICMS("vBCFCPSTRet", "N27a", 0, Dec(i.vBCFCPSTRet), '2', 1, 15,
                              "Valor da Base de Cálculo do FCP"));
                // An explicit 'v' switches off the limits CampoICMS would work out, so the same 7
                // or 5 rule is repeated here. The two must be changed together.
                add(CampoICMS("pFCPSTRet", "N27b", 0, Dec(i.pFCPSTRet), 'v', 1, pUsar_tcDe4 ? 7 : 5,
                              "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
                add(CampoICMS("vFCPSTRet", "N27c", 0, Dec(i.vFCPSTRet), '2', 1, 15,
                              "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
            }
            campo("vBCSTDest", "N31", 1, Dec(i.vBCSTDest));
            campo("vICMSSTDest", "N32", 1, Dec(i.vICMSSTDest));
            blocoEfetivo();
            break;
        case C::cst02:
            // Quantity times a fixed amount per unit, not value times percentage: quantity and ad
            // rem rate have four decimals, the resulting tax two.
            campo("qBCMono", "N15", 1, Dec(i.qBCMono));
            campo("adRemICMS", "N15", 1, Dec(i.adRemICMS));
            campo("vICMSMono", "N17", 1, Dec(i.vICMSMono));
            break;
        case C::cst15:
            campo("qBCMono", "N15", 1, Dec(i.qBCMono));
            campo("adRemICMS", "N15", 1, Dec(i.adRemICMS));
            campo("vICMSMono", "N17", 1, Dec(i.vICMSMono));
            campo("qBCMonoReten", "N15", 1, Dec(i.qBCMonoReten));
            campo("adRemICMSReten", "N15", 1, Dec(i.adRemICMSReten));
            campo("vICMSMonoReten", "N17", 1, Dec(i.vICMSMonoReten));
            if (!i.qBCMono.IsZero()) {
                campo("pRedAdRem", "N15", 1, Dec(i.pRedAdRem));
                campo("motRedAdRem", "N33b", 1, motRedAdRemToStr(i.motRedAdRem));
            }
            break;
        case C::cst53:
            // A full deferral is written with two decimals, as 100.00, and any other percentage
            // with four, such as 33.3333. FormatoAliq4ou2 is a member of the writer, so the choice
            // remains set after this call; the pDif call below depends on it being assigned first.
            FormatoAliq4ou2 = i.pDif == Currency::FromInt(100) ? T::tcDe2 : T::tcDe4;
            campo("qBCMono", "N15", 1, Dec(i.qBCMono));
            campo("adRemICMS", "N15", 0, Dec(i.adRemICMS));
            campo("vICMSMonoOp", "N15", 0, Dec(i.vICMSMonoOp));
            add(CampoICMS("pDif", "N15", 0, Dec(i.pDif), FormatoAliq4ou2 == T::tcDe2 ? '2' : '4', 1,
                          7));
            campo("vICMSMonoDif", "N43", 0, Dec(i.vICMSMonoDif));
            campo("vICMSMono", "N39", 0, Dec(i.vICMSMono));
            campo("qBCMonoDif", "N15", 0, Dec(i.qBCMonoDif));
            campo("adRemICMSDif", "N15", 0, Dec(i.adRemICMSDif));
            break;
        case C::cst61:
            campo("qBCMonoRet", "N15", 1, Dec(i.qBCMonoRet));
            campo("adRemICMSRet", "N15", 1, Dec(i.adRemICMSRet));
            campo("vICMSMonoRet", "N17", 1, Dec(i.vICMSMonoRet));
            break;
        case C::cstPart20:
            listaICMS20(4.0);
            break;
        default:
            break;
    }
    // The node is still returned, named just "ICMS" and holding orig and CST. The problem is
    // reported as an alert rather than an exception, so generation goes on.
    if (sufixo.isEmpty()) {
        // No group of the layout takes this situation: the schema refuses the document, and the
        // alert names the cause.
        AdicionarAlerta("N12", "CST", QStringLiteral("Conteúdo inválido"),
                        QString::fromUtf8(Procurar("CST").descricao));
    }
    return no;
}

// Counterpart of GerarICMSNormal for items identified by CSOSN, with its own versions of the
// shared blocks. It is reached only for issuers outside the two normal regimes and for a CST that
// is not monophase.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarICMSSN(const TICMS& i) {
    using S = TCSOSNIcms;
    const double v = Versao();
    // The advance payment is marked in the CST, not in the CSOSN, so it is tested before the CSOSN
    // is used to name the group.
    if (i.CST == TCSTIcms::cstICMSPrevisto) {
        TNo no = ElementoSemPrefixo(QStringLiteral("ICMSPrevistoPagtoAntecip"));
        Anexar(no.get(), CampoICMS("vICMSPrevisto", "N31", 1, Dec(i.vICMSPrevisto)));
        return no;
    }
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMSSN") + CSOSNIcmsToGrupoICMSSN(i.CSOSN));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    const auto campo = [&](const char* tag, const char* id, int occ, const QVariant& valor) {
        add(CampoICMS(tag, id, occ, valor));
    };
    // orig is optional for these codes and required for the others.
    const bool origOpcional = i.CSOSN == S::csosn102 || i.CSOSN == S::csosn103 ||
                              i.CSOSN == S::csosn300 || i.CSOSN == S::csosn400 ||
                              i.CSOSN == S::csosn900;
    campo("orig", "N11", origOpcional ? 0 : 1, OrigemMercadoriaToStr(i.orig));
    campo("CSOSN", "N12a", 1, CSOSNIcmsToStr(i.CSOSN));
    // Unconditional, like its namesake in GerarICMSNormal, but pMVAST always follows the writer's
    // percentage format here.
    const auto blocoST = [&]() {
        campo("modBCST", "N18", 1, DeterminacaoBaseIcmsSTToStr(i.modBCST));
        campo("pMVAST", "N19", 0, Dec(i.pMVAST));
        campo("pRedBCST", "N20", 0, Dec(i.pRedBCST));
        campo("vBCST", "N21", 1, Dec(i.vBCST));
        campo("pICMSST", "N22", 1, Dec(i.pICMSST));
        campo("vICMSST", "N23", 1, Dec(i.vICMSST));
    };
    const auto blocoFCPST = [&]() {
        if (v >= 4.0 && (Positivo(i.vBCFCPST) || Positivo(i.pFCPST) || Positivo(i.vFCPST))) {
            campo("vBCFCPST", "N23a", 1, Dec(i.vBCFCPST));
            campo("pFCPST", "N23b", 1, Dec(i.pFCPST));
            campo("vFCPST", "N23d", 1, Dec(i.vFCPST));
        }
    };
    // Rate and amount go out together; the caller decides whether there is a credit to show.
    const auto credito = [&]() {
        campo("pCredSN", "N29", 1, Dec(i.pCredSN));
        campo("vCredICMSSN", "N30", 1, Dec(i.vCredICMSSN));
    };
    // Codes without a case of their own, such as csosn102 or csosn400, end in default with only
    // orig and CSOSN.
    switch (i.CSOSN) {
        case S::csosn101:
            credito();
            break;
        case S::csosn201:
            blocoST();
            blocoFCPST();
            credito();
            break;
        case S::csosn202:
        case S::csosn203:
            blocoST();
            blocoFCPST();
            break;
        // Follows the cst60 rules for retained ST, retained FCP and the effective values, but has
        // no separate form for layouts before 2.0: vBCSTRet and vICMSSTRet are used in all
        // versions.
        case S::csosn500: {
            const bool r938 = ForcarRejeicao938();
            if (Positivo(i.vBCSTRet) || Positivo(i.pST) || Positivo(i.vICMSSubstituto) ||
                Positivo(i.vICMSSTRet) || r938) {
                campo("vBCSTRet", "N26", 1, Dec(i.vBCSTRet));
                if (v >= 4.0) {
                    campo("pST", "N26.1", 1, Dec(i.pST));
                    campo("vICMSSubstituto", "N26b", r938 ? 1 : 0, Dec(i.vICMSSubstituto));
                }
                campo("vICMSSTRet", "N27", 1, Dec(i.vICMSSTRet));
            }
            if (v >= 4.0 &&
                (Positivo(i.vBCFCPSTRet) || Positivo(i.pFCPSTRet) || Positivo(i.vFCPSTRet))) {
                campo("vBCFCPSTRet", "N27a", 1, Dec(i.vBCFCPSTRet));
                campo("pFCPSTRet", "N27b", 1, Dec(i.pFCPSTRet));
                campo("vFCPSTRet", "N27d", 1, Dec(i.vFCPSTRet));
            }
            // Retained and effective values are tested separately, so either set can be written
            // without the other.
            if (v >= 4.0 &&
                (Positivo(i.pRedBCEfet) || Positivo(i.vBCEfet) || Positivo(i.pICMSEfet) ||
                 Positivo(i.vICMSEfet) || ForcarRejeicao906())) {
                campo("pRedBCEfet", "N34", 1, Dec(i.pRedBCEfet));
                campo("vBCEfet", "N35", 1, Dec(i.vBCEfet));
                campo("pICMSEfet", "N36", 1, Dec(i.pICMSEfet));
                campo("vICMSEfet", "N37", 1, Dec(i.vICMSEfet));
            }
            break;
        }
        case S::csosn900:
            if (Positivo(i.vBC) || Positivo(i.vICMS)) {
                campo("modBC", "N13", 1, DeterminacaoBaseIcmsToStr(i.modBC));
                campo("vBC", "N15", 1, Dec(i.vBC));
                // The reduction follows the base, in the same order as in cst90.
                campo("pRedBC", "N14", 0, Dec(i.pRedBC));
                campo("pICMS", "N16", 1, Dec(i.pICMS));
                campo("vICMS", "N17", 1, Dec(i.vICMS));
            }
            // Only the base and the value are tested: unlike in cst90, a positive pICMSST alone
            // does not write the block.
            if (Positivo(i.vBCST) || Positivo(i.vICMSST))
                blocoST();
            // Outside the test above, so FCP-ST can be written on its own.
            blocoFCPST();
            // The rate alone decides. With pCredSN zero, a filled vCredICMSSN is not written.
            if (Positivo(i.pCredSN))
                credito();
            break;
        default:
            break;
    }
    return no;
}

}  // namespace dfe::nfe
