// The service value (vPrest with its components) and the taxes (imp) of the CT-e writer.

#include "transport/cte/library/xml/core/cte_xml_writer.h"

#include "dfe/base/core/validador_documento.h"

namespace transport::cte {

using T = TFxTipoCampo;

namespace {

// These texts are shared by fields of different groups, so a change here reaches all of them:
// kDescAliq, for one, also describes pFCPUFFim and pICMSInter.
constexpr const char* kDescBC = "Valor da BC do ICMS";
constexpr const char* kDescAliq = "Alíquota do imposto";
constexpr const char* kDescValor = "Valor do ICMS";
constexpr const char* kDescRedBC = "Percentual da Redução de BC";
constexpr const char* kDescCred = "Valor do Crédito outorgado/presumido";

// Strictly greater than zero: a zero and a negative amount both count as not informed.
bool Positivo(Currency c) {
    return c > Currency();
}

}  // namespace

// The tags and the values pair up by position: total, net, receivable. The three amounts have the
// same type, so swapping two of them compiles and writes them under the wrong names. The net value
// is the only one passed with occurrence 0, that is, as optional.
void TCTeXmlWriter::Gerar_ValoresPrestacao(TFxXmlNode* n, const char* const (&tags)[3],
                                           Currency vTPrest, Currency vTPrestLiq, Currency vRec) {
    AnexarCampos(
        *this, n,
        {{T::tcDe2, "#209", tags[0], 1, 15, 1, vTPrest, "Valor total da prestação do serviço"},
         {T::tcDe2, "#209", tags[1], 1, 15, 0, vTPrestLiq,
          "Valor Líquido da Prestação SEM tributos"},
         {T::tcDe2, "#210", tags[2], 1, 15, 1, vRec, "Valor a Receber"}});
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_vPrest() {
    const TVPrest& v = cte_.vPrest();
    TNo no = ElementoSemPrefixo(QStringLiteral("vPrest"));
    Gerar_ValoresPrestacao(no.get(), {"vTPrest", "vTPrestLiq", "vRec"}, v.vTPrest, v.vTPrestLiq,
                           v.vRec);
    // The components go in after the totals, and since nodes come out in the order they are
    // appended, moving this loop up would change the sequence of vPrest. Each node is moved, so
    // the list keeps nothing afterwards.
    for (TNo& c : Gerar_Comp(v.Comp()))
        Anexar(no.get(), std::move(c));
    return no;
}

std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_Comp(const TCompCollection& lista) {
    // Returning nullptr drops the item. The value is compared for equality with zero, so a
    // negative component is kept, while one named "FRETE" with value 0 is dropped. The name is
    // trimmed only for the test and is passed on as it stands.
    return GruposDaLista(
        *this, lista, {990, "#211", "Comp"}, [&](const TCompCollectionItem& item) -> TNo {
            // A component without a name or a value is not written.
            if (item.xNome.trimmed().isEmpty() || item.vComp == Currency())
                return nullptr;
            TNo no = GrupoDeCampos(
                *this, "Comp",
                {{T::tcStr, "#212", "xNome", 1, 15, 1, item.xNome, "Nome do Componente"},
                 {T::tcDe2, "#213", "vComp", 1, 15, 1, item.vComp, "Valor do Componente"}});
            return no;
        });
}

// The order of the calls is the order of the elements under imp, so a new tax has to be inserted
// at its place in the layout and not simply added at the end.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_imp() {
    TImp& imp = cte_.imp();
    TNo no = ElementoSemPrefixo(QStringLiteral("imp"));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_ICMS());
    AnexarCampos(*this, n,
                 {{T::tcDe2, "#250", "vTotTrib", 1, 15, 0, imp.vTotTrib, "Valor do Componente"},
                  {T::tcStr, "#251", "infAdFisco", 1, 2000, 0, imp.infAdFisco,
                   "Informações adicionais de interesse do Fisco"}});
    // This method and Gerar_infTribFed return nullptr when they have nothing to write, and the
    // result goes to Anexar without a check here.
    Anexar(n, Gerar_ICMSUFFim());
    if (!Versao2() && ModeloDF == TModeloCTe::moCTeOS)
        Anexar(n, Gerar_infTribFed());
    // Both the CST and cClassTrib have to be informed; with just one of them the group is left out
    // without an error. The simplified model gets neither this group nor vTotDFe below.
    if (Versao4() && ModeloDF != TModeloCTe::moCTeSimp &&
        imp.IBSCBS().CST != dfe::TCSTIBSCBS::cstNenhum && !imp.IBSCBS().cClassTrib.isEmpty())
        Anexar(n, Gerar_IBSCBS(imp.IBSCBS()));
    if (Versao4() && (ModeloDF == TModeloCTe::moCTe || ModeloDF == TModeloCTe::moCTeOS))
        Anexar(n, AddNode(T::tcDe2, "#250", "vTotDFe", 1, 15, 0, imp.vTotDFe,
                          QStringLiteral("Valor total do documento fiscal")));
    return no;
}

// The pair closes the group it is given, so callers invoke it after their other fields. A value of
// zero or less writes neither field, even if cBenef is filled. Above zero both are passed as
// mandatory, cBenef included.
void TCTeXmlWriter::Gerar_Desoneracao(TFxXmlNode* n, double vICMSDeson, const QString& cBenef) {
    if (!(vICMSDeson > 0))
        return;
    AnexarCampos(
        *this, n,
        {{T::tcDe2, "#227", "vICMSDeson", 1, 15, 1, vICMSDeson, "Valor de ICMS de Desoneração"},
         {T::tcStr, "#228", "cBenef", 8, 10, 1, cBenef, "Código do Benefício Fiscal"}});
}

// SituTrib picks the one group written under ICMS, and only that group's part of the model is
// read; values filled in for another situation are ignored.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ICMS() {
    const TICMS& icms = cte_.imp().ICMS();
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMS"));
    // The group is attached to ICMS at once and a plain pointer to it is returned. ICMS owns it,
    // so the pointer must not be kept beyond the life of that node.
    const auto grupo = [&](const char* nome) {
        return no->AppendChild(ElementoSemPrefixo(QString::fromLatin1(nome)));
    };
    // A situation's group with its CST and the fields after it.
    const auto grupoCST = [&](const char* nome, const char* id, TCSTIcms valor,
                              std::initializer_list<TCampoTransporte> campos = {}) {
        // The CST written is the one held by the group's own data, not SituTrib. The two are
        // separate fields and have to agree, or a group would carry the code of another situation.
        TFxXmlNode* g = grupo(nome);
        Anexar(g, AddNode(T::tcStr, id, "CST", 2, 2, 1, dfe::CSTIcmsToStr(valor),
                          QStringLiteral("Código da situação tributária")));
        AnexarCampos(*this, g, campos);
        return g;
    };
    // The reduced-base lines of the groups 20, 90 and the other state's: the reduction, the
    // base, the rate and the value, under the group's ids and tags.
    static constexpr const char* kTags[] = {"pRedBC", "vBC", "pICMS", "vICMS"};
    static constexpr const char* kTagsOutraUF[] = {"pRedBCOutraUF", "vBCOutraUF", "pICMSOutraUF",
                                                   "vICMSOutraUF"};
    // The ids, tags and values are matched by position in the order reduction, base, rate, value.
    // Only the reduction changes its occurrence: group 20 passes 1, group 90 and the other state's
    // pass 0.
    const auto reduzida = [&](TFxXmlNode* g, const char* const(&ids)[4],
                              const char* const(&tags)[4], int ocorrenciaReducao, Currency pRedBC,
                              Currency vBC, Currency pICMS, Currency vICMS) {
        AnexarCampos(*this, g,
                     {{T::tcDe2, ids[0], tags[0], 1, 5, ocorrenciaReducao, pRedBC, kDescRedBC},
                      {T::tcDe2, ids[1], tags[1], 1, 15, 1, vBC, kDescBC},
                      {T::tcDe2, ids[2], tags[2], 1, 5, 1, pICMS, kDescAliq},
                      {T::tcDe2, ids[3], tags[3], 1, 15, 1, vICMS, kDescValor}});
    };
    // The groups 20 and 90: the CST and the reduced-base lines.
    const auto comReducao = [&](const char* nome, const char* idCST, const auto& s,
                                const char* const(&ids)[4], int ocorrenciaReducao) {
        // The data parameter is generic because TCST20 and TCST90 are separate types that share
        // these field names. The group is returned so that the caller can append what follows the
        // value.
        TFxXmlNode* g = grupoCST(nome, idCST, s.CST);
        reduzida(g, ids, kTags, ocorrenciaReducao, s.pRedBC, s.vBC, s.pICMS, s.vICMS);
        return g;
    };
    using C = TCSTIcms;
    switch (icms.SituTrib) {
        case C::cst00: {
            const TCST00& s = icms.ICMS00();
            grupoCST("ICMS00", "#217", s.CST,
                     {{T::tcDe2, "#218", "vBC", 1, 15, 1, s.vBC, kDescBC},
                      {T::tcDe2, "#219", "pICMS", 1, 5, 1, s.pICMS, kDescAliq},
                      {T::tcDe2, "#220", "vICMS", 1, 15, 1, s.vICMS, kDescValor}});
            break;
        }
        case C::cst20: {
            const TCST20& s = icms.ICMS20();
            Gerar_Desoneracao(comReducao("ICMS20", "#217", s, {"#223", "#224", "#225", "#226"}, 1),
                              s.vICMSDeson, s.cBenef);
            break;
        }
        // The three situations share one group without base, rate or value, so the CST inside it
        // is all that tells them apart.
        case C::cst40:
        case C::cst41:
        case C::cst51: {
            const TCST45& s = icms.ICMS45();
            TFxXmlNode* g = grupoCST("ICMS45", "#228", s.CST);
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cst60: {
            const TCST60& s = icms.ICMS60();
            // Here the value comes before the rate, the reverse of the other groups, so the shared
            // reduced-base lines cannot be used for it.
            TFxXmlNode* g =
                grupoCST("ICMS60", "#230", s.CST,
                         {{T::tcDe2, "#231", "vBCSTRet", 1, 15, 1, s.vBCSTRet, kDescBC},
                          {T::tcDe2, "#232", "vICMSSTRet", 1, 15, 1, s.vICMSSTRet, kDescValor},
                          {T::tcDe2, "#233", "pICMSSTRet", 1, 5, 1, s.pICMSSTRet, kDescAliq},
                          {T::tcDe2, "#234", "vCred", 1, 15, 0, s.vCred, kDescCred}});
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cst90: {
            const TCST90& s = icms.ICMS90();
            TFxXmlNode* g = comReducao("ICMS90", "#236", s, {"#237", "#238", "#239", "#240"}, 0);
            // The credit stands between the tax value and the exemption pair, so it has to be
            // appended before Gerar_Desoneracao runs.
            Anexar(g, Decimal(T::tcDe2, "#241", "vCred", 1, 15, 0, s.vCred, kDescCred));
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cstICMSOutraUF: {
            const TICMSOutraUF& s = icms.ICMSOutraUF();
            TFxXmlNode* g = grupoCST("ICMSOutraUF", "#243", s.CST);
            reduzida(g, {"#244", "#245", "#246", "#247"}, kTagsOutraUF, 0, s.pRedBCOutraUF,
                     s.vBCOutraUF, s.pICMSOutraUF, s.vICMSOutraUF);
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cstICMSSN: {
            // The group is opened without grupoCST because its CST is the fixed text 90, not a
            // value of the model, and layout 2.00 does not take the field at all.
            TFxXmlNode* g = grupo("ICMSSN");
            if (!Versao2())
                Anexar(g, AddNode(T::tcStr, "#248", "CST", 2, 2, 1, QStringLiteral("90"),
                                  QStringLiteral("Código da situação tributária")));
            Anexar(g, AddNode(T::tcInt, "#249", "indSN", 1, 1, 1, icms.ICMSSN().indSN,
                              QStringLiteral("Indicador de Simples Nacional")));
            break;
        }
        case C::cstICMSPrevisto: {
            // This group has no CST, only the expected value.
            TFxXmlNode* g = grupo("gICMSPrevistoPagtoAntecip");
            Anexar(g, AddNode(T::tcDe2, "#249", "vICMSPrevisto", 1, 15, 1,
                              icms.gICMSPrevistoPagtoAntecip().vICMSPrevisto,
                              QStringLiteral("Valor do ICMS a incidir no momento do fornecimento "
                                             "futuro.")));
            break;
        }
        default:
            // A situation no CT-e group takes leaves ICMS empty (the schema refuses it).
            break;
    }
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ICMSUFFim() {
    const TICMSUFFim& u = cte_.imp().ICMSUFFim();
    const TIde& ide = cte_.ide();
    // A default Currency is zero. pICMSInter is not among the values tested, so an interstate rate
    // alone does not bring the group out.
    const Currency zero;
    const bool valores = u.vBCUFFim != zero || u.pFCPUFFim != zero || u.pICMSUFFim != zero ||
                         u.vFCPUFFim != zero || u.vICMSUFFim != zero || u.vICMSUFIni != zero;
    // This second reason does not depend on the amounts: a service from SP to RJ for a taker who
    // is not a contributor gets the group even when every value is zero.
    const bool naoContribuinteInterestadual =
        ide.UFIni != ide.UFFim && ide.indIEToma == dfe::TindIEDest::inNaoContribuinte;
    if (!valores && !naoContribuinteInterestadual)
        return nullptr;
    // Once the group is written, its seven fields are all passed as mandatory, so the zeros go
    // along with the informed values.
    return GrupoDeCampos(*this, "ICMSUFFim",
                         {{T::tcDe2, "#244", "vBCUFFim", 1, 15, 1, u.vBCUFFim, kDescBC},
                          {T::tcDe2, "#245", "pFCPUFFim", 1, 5, 1, u.pFCPUFFim, kDescAliq},
                          {T::tcDe2, "#246", "pICMSUFFim", 1, 5, 1, u.pICMSUFFim, kDescAliq},
                          {T::tcDe2, "#247", "pICMSInter", 1, 5, 1, u.pICMSInter, kDescAliq},
                          {T::tcDe2, "#247", "vFCPUFFim", 1, 15, 1, u.vFCPUFFim, kDescValor},
                          {T::tcDe2, "#247", "vICMSUFFim", 1, 15, 1, u.vICMSUFFim, kDescValor},
                          {T::tcDe2, "#247", "vICMSUFIni", 1, 15, 1, u.vICMSUFIni, kDescValor}});
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infTribFed() {
    const TinfTribFed& f = cte_.imp().infTribFed();
    // The taker counts as a company when 14 letters or digits remain after the punctuation is
    // dropped: a CNPJ typed with its 18 characters passes, a CPF with 11 digits does not. Any
    // cPais other than 1058 counts as abroad.
    const TToma& toma = cte_.toma();
    // The INSS of a passenger service is due whenever the taker is a company or abroad.
    const bool empresaOuExterior =
        dfe::SomenteAlfanumericos(toma.CNPJCPF.trimmed()).toUpper().size() == 14 ||
        toma.enderToma().cPais != 1058;
    const TTipoServico servico = cte_.ide().tpServ;
    // Both halves are needed: the kind of taker and a passenger or excess baggage service. A
    // company contracting another kind of service does not make the INSS mandatory.
    const bool inss = empresaOuExterior && (servico == TTipoServico::tsTranspPessoas ||
                                            servico == TTipoServico::tsExcessoBagagem);
    // The INSS rule alone is enough to write the group, even with every amount at zero. Otherwise
    // one positive amount is needed: a taker with a CPF and only vPIS at 6.50 gets the group, with
    // vINSS left optional.
    if (!inss && !Positivo(f.vPIS) && !Positivo(f.vCOFINS) && !Positivo(f.vIR) &&
        !Positivo(f.vINSS) && !Positivo(f.vCSLL))
        return nullptr;
    return GrupoDeCampos(
        *this, "infTribFed",
        {{T::tcDe2, "#244", "vPIS", 1, 15, 0, f.vPIS, "Valor do PIS"},
         {T::tcDe2, "#244", "vCOFINS", 1, 15, 0, f.vCOFINS, "Valor do COFINS"},
         {T::tcDe2, "#244", "vIR", 1, 15, 0, f.vIR, "Valor do IR"},
         {T::tcDe2, "#244", "vINSS", 1, 15, inss ? 1 : 0, f.vINSS, "Valor do INSS"},
         {T::tcDe2, "#244", "vCSLL", 1, 15, 0, f.vCSLL, "Valor do CSLL"}});
}

}  // namespace transport::cte
