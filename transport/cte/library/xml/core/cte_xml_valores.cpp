// The service value (vPrest with its components) and the taxes (imp) of the CT-e writer.

#include "transport/cte/library/xml/core/cte_xml_writer.h"

#include "dfe/base/core/validador_documento.h"

namespace transport::cte {

using T = TFxTipoCampo;

namespace {

const QString& DescBC() {
    static const QString d = QStringLiteral("Valor da BC do ICMS");
    return d;
}
const QString& DescAliq() {
    static const QString d = QStringLiteral("Alíquota do imposto");
    return d;
}
const QString& DescValor() {
    static const QString d = QStringLiteral("Valor do ICMS");
    return d;
}
const QString& DescRedBC() {
    static const QString d = QStringLiteral("Percentual da Redução de BC");
    return d;
}
const QString& DescCred() {
    static const QString d = QStringLiteral("Valor do Crédito outorgado/presumido");
    return d;
}

bool Positivo(Currency c) {
    return c > Currency();
}

}  // namespace

void TCTeXmlWriter::Gerar_ValoresPrestacao(TFxXmlNode* n, const char* const (&tags)[3],
                                           Currency vTPrest, Currency vTPrestLiq, Currency vRec) {
    Anexar(n, Decimal(T::tcDe2, "#209", tags[0], 1, 15, 1, vTPrest,
                      QStringLiteral("Valor total da prestação do serviço")));
    Anexar(n, Decimal(T::tcDe2, "#209", tags[1], 1, 15, 0, vTPrestLiq,
                      QStringLiteral("Valor Líquido da Prestação SEM tributos")));
    Anexar(n,
           Decimal(T::tcDe2, "#210", tags[2], 1, 15, 1, vRec, QStringLiteral("Valor a Receber")));
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_vPrest() {
    const TVPrest& v = cte_.vPrest();
    TNo no = ElementoSemPrefixo(QStringLiteral("vPrest"));
    Gerar_ValoresPrestacao(no.get(), {"vTPrest", "vTPrestLiq", "vRec"}, v.vTPrest, v.vTPrestLiq,
                           v.vRec);
    for (TNo& c : Gerar_Comp(v.Comp()))
        Anexar(no.get(), std::move(c));
    return no;
}

std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_Comp(const TCompCollection& lista) {
    std::vector<TNo> r;
    for (int i = 0; i < lista.Count(); ++i) {
        const TCompCollectionItem& item = lista.Items(i);
        // A component without a name or a value is not written.
        if (item.xNome.trimmed().isEmpty() || item.vComp == Currency())
            continue;
        TNo no = ElementoSemPrefixo(QStringLiteral("Comp"));
        Anexar(no.get(), AddNode(T::tcStr, "#212", "xNome", 1, 15, 1, item.xNome,
                                 QStringLiteral("Nome do Componente")));
        Anexar(no.get(), Decimal(T::tcDe2, "#213", "vComp", 1, 15, 1, item.vComp,
                                 QStringLiteral("Valor do Componente")));
        r.push_back(std::move(no));
    }
    ConferirOcorrencias(lista.Count(), 990, "#211", "Comp");
    return r;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_imp() {
    TImp& imp = cte_.imp();
    TNo no = ElementoSemPrefixo(QStringLiteral("imp"));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_ICMS());
    Anexar(n, Decimal(T::tcDe2, "#250", "vTotTrib", 1, 15, 0, imp.vTotTrib,
                      QStringLiteral("Valor do Componente")));
    Anexar(n, AddNode(T::tcStr, "#251", "infAdFisco", 1, 2000, 0, imp.infAdFisco,
                      QStringLiteral("Informações adicionais de interesse do Fisco")));
    Anexar(n, Gerar_ICMSUFFim());
    if (!Versao2() && ModeloDF == TModeloCTe::moCTeOS)
        Anexar(n, Gerar_infTribFed());
    if (Versao4() && ModeloDF != TModeloCTe::moCTeSimp &&
        imp.IBSCBS().CST != dfe::TCSTIBSCBS::cstNenhum && !imp.IBSCBS().cClassTrib.isEmpty())
        Anexar(n, Gerar_IBSCBS(imp.IBSCBS()));
    if (Versao4() && (ModeloDF == TModeloCTe::moCTe || ModeloDF == TModeloCTe::moCTeOS))
        Anexar(n, AddNode(T::tcDe2, "#250", "vTotDFe", 1, 15, 0, imp.vTotDFe,
                          QStringLiteral("Valor total do documento fiscal")));
    return no;
}

void TCTeXmlWriter::Gerar_Desoneracao(TFxXmlNode* n, double vICMSDeson, const QString& cBenef) {
    if (!(vICMSDeson > 0))
        return;
    Anexar(n, AddNode(T::tcDe2, "#227", "vICMSDeson", 1, 15, 1, vICMSDeson,
                      QStringLiteral("Valor de ICMS de Desoneração")));
    Anexar(n, AddNode(T::tcStr, "#228", "cBenef", 8, 10, 1, cBenef,
                      QStringLiteral("Código do Benefício Fiscal")));
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ICMS() {
    const TICMS& icms = cte_.imp().ICMS();
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMS"));
    const auto grupo = [&](const char* nome) {
        return no->AppendChild(ElementoSemPrefixo(QString::fromLatin1(nome)));
    };
    const auto cst = [&](TFxXmlNode* g, const char* id, TCSTIcms valor) {
        Anexar(g, AddNode(T::tcStr, id, "CST", 2, 2, 1, dfe::CSTIcmsToStr(valor),
                          QStringLiteral("Código da situação tributária")));
    };
    const auto dec = [&](TFxXmlNode* g, const char* id, const char* tag, int max, int ocorrencia,
                         Currency valor, const QString& descricao) {
        Anexar(g, Decimal(T::tcDe2, id, tag, 1, max, ocorrencia, valor, descricao));
    };
    // The reduced-base lines of the groups 20, 90 and the other state's: the reduction, the
    // base, the rate and the value, numbered on from `id`, their tags ending in `sufixo`.
    const auto reduzida = [&](TFxXmlNode* g, int id, const QString& sufixo, int ocorrenciaReducao,
                              Currency pRedBC, Currency vBC, Currency pICMS, Currency vICMS) {
        const auto num = [id](int i) { return QStringLiteral("#%1").arg(id + i); };
        Anexar(g, Decimal(T::tcDe2, num(0), QStringLiteral("pRedBC") + sufixo, 1, 5,
                          ocorrenciaReducao, pRedBC, DescRedBC()));
        Anexar(g,
               Decimal(T::tcDe2, num(1), QStringLiteral("vBC") + sufixo, 1, 15, 1, vBC, DescBC()));
        Anexar(g, Decimal(T::tcDe2, num(2), QStringLiteral("pICMS") + sufixo, 1, 5, 1, pICMS,
                          DescAliq()));
        Anexar(g, Decimal(T::tcDe2, num(3), QStringLiteral("vICMS") + sufixo, 1, 15, 1, vICMS,
                          DescValor()));
    };
    using C = TCSTIcms;
    switch (icms.SituTrib) {
        case C::cst00: {
            const TCST00& s = icms.ICMS00();
            TFxXmlNode* g = grupo("ICMS00");
            cst(g, "#217", s.CST);
            dec(g, "#218", "vBC", 15, 1, s.vBC, DescBC());
            dec(g, "#219", "pICMS", 5, 1, s.pICMS, DescAliq());
            dec(g, "#220", "vICMS", 15, 1, s.vICMS, DescValor());
            break;
        }
        case C::cst20: {
            const TCST20& s = icms.ICMS20();
            TFxXmlNode* g = grupo("ICMS20");
            cst(g, "#217", s.CST);
            reduzida(g, 223, {}, 1, s.pRedBC, s.vBC, s.pICMS, s.vICMS);
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cst40:
        case C::cst41:
        case C::cst51: {
            const TCST45& s = icms.ICMS45();
            TFxXmlNode* g = grupo("ICMS45");
            cst(g, "#228", s.CST);
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cst60: {
            const TCST60& s = icms.ICMS60();
            TFxXmlNode* g = grupo("ICMS60");
            cst(g, "#230", s.CST);
            dec(g, "#231", "vBCSTRet", 15, 1, s.vBCSTRet, DescBC());
            dec(g, "#232", "vICMSSTRet", 15, 1, s.vICMSSTRet, DescValor());
            dec(g, "#233", "pICMSSTRet", 5, 1, s.pICMSSTRet, DescAliq());
            dec(g, "#234", "vCred", 15, 0, s.vCred, DescCred());
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cst90: {
            const TCST90& s = icms.ICMS90();
            TFxXmlNode* g = grupo("ICMS90");
            cst(g, "#236", s.CST);
            reduzida(g, 237, {}, 0, s.pRedBC, s.vBC, s.pICMS, s.vICMS);
            dec(g, "#241", "vCred", 15, 0, s.vCred, DescCred());
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cstICMSOutraUF: {
            const TICMSOutraUF& s = icms.ICMSOutraUF();
            TFxXmlNode* g = grupo("ICMSOutraUF");
            cst(g, "#243", s.CST);
            reduzida(g, 244, QStringLiteral("OutraUF"), 0, s.pRedBCOutraUF, s.vBCOutraUF,
                     s.pICMSOutraUF, s.vICMSOutraUF);
            Gerar_Desoneracao(g, s.vICMSDeson, s.cBenef);
            break;
        }
        case C::cstICMSSN: {
            TFxXmlNode* g = grupo("ICMSSN");
            if (!Versao2())
                Anexar(g, AddNode(T::tcStr, "#248", "CST", 2, 2, 1, QStringLiteral("90"),
                                  QStringLiteral("Código da situação tributária")));
            Anexar(g, AddNode(T::tcInt, "#249", "indSN", 1, 1, 1, icms.ICMSSN().indSN,
                              QStringLiteral("Indicador de Simples Nacional")));
            break;
        }
        case C::cstICMSPrevisto: {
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
    const Currency zero;
    const bool valores = u.vBCUFFim != zero || u.pFCPUFFim != zero || u.pICMSUFFim != zero ||
                         u.vFCPUFFim != zero || u.vICMSUFFim != zero || u.vICMSUFIni != zero;
    const bool naoContribuinteInterestadual =
        ide.UFIni != ide.UFFim && ide.indIEToma == dfe::TindIEDest::inNaoContribuinte;
    if (!valores && !naoContribuinteInterestadual)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMSUFFim"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe2, "#244", "vBCUFFim", 1, 15, 1, u.vBCUFFim, DescBC()));
    Anexar(n, Decimal(T::tcDe2, "#245", "pFCPUFFim", 1, 5, 1, u.pFCPUFFim, DescAliq()));
    Anexar(n, Decimal(T::tcDe2, "#246", "pICMSUFFim", 1, 5, 1, u.pICMSUFFim, DescAliq()));
    Anexar(n, Decimal(T::tcDe2, "#247", "pICMSInter", 1, 5, 1, u.pICMSInter, DescAliq()));
    Anexar(n, Decimal(T::tcDe2, "#247", "vFCPUFFim", 1, 15, 1, u.vFCPUFFim, DescValor()));
    Anexar(n, Decimal(T::tcDe2, "#247", "vICMSUFFim", 1, 15, 1, u.vICMSUFFim, DescValor()));
    Anexar(n, Decimal(T::tcDe2, "#247", "vICMSUFIni", 1, 15, 1, u.vICMSUFIni, DescValor()));
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infTribFed() {
    const TinfTribFed& f = cte_.imp().infTribFed();
    const TToma& toma = cte_.toma();
    // The INSS of a passenger service is due whenever the taker is a company or abroad.
    const bool empresaOuExterior =
        dfe::SomenteAlfanumericos(toma.CNPJCPF.trimmed()).toUpper().size() == 14 ||
        toma.enderToma().cPais != 1058;
    const TTipoServico servico = cte_.ide().tpServ;
    const bool inss = empresaOuExterior && (servico == TTipoServico::tsTranspPessoas ||
                                            servico == TTipoServico::tsExcessoBagagem);
    if (!inss && !Positivo(f.vPIS) && !Positivo(f.vCOFINS) && !Positivo(f.vIR) &&
        !Positivo(f.vINSS) && !Positivo(f.vCSLL))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infTribFed"));
    TFxXmlNode* n = no.get();
    Anexar(n, Decimal(T::tcDe2, "#244", "vPIS", 1, 15, 0, f.vPIS, QStringLiteral("Valor do PIS")));
    Anexar(n, Decimal(T::tcDe2, "#244", "vCOFINS", 1, 15, 0, f.vCOFINS,
                      QStringLiteral("Valor do COFINS")));
    Anexar(n, Decimal(T::tcDe2, "#244", "vIR", 1, 15, 0, f.vIR, QStringLiteral("Valor do IR")));
    Anexar(n, Decimal(T::tcDe2, "#244", "vINSS", 1, 15, inss ? 1 : 0, f.vINSS,
                      QStringLiteral("Valor do INSS")));
    Anexar(n,
           Decimal(T::tcDe2, "#244", "vCSLL", 1, 15, 0, f.vCSLL, QStringLiteral("Valor do CSLL")));
    return no;
}

}  // namespace transport::cte
