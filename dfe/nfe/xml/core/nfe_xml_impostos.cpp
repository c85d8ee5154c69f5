// The item taxes besides ICMS: IPI, II, PIS, PIS ST, COFINS, COFINS ST, ISSQN, the
// destination-state ICMS partition, the returned tax, the item observations and the presumed
// credits of the product.

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include "dfe/util/core/dfe_util.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Ocorrencias;
using escrita::Positivo;

// Shared by the three AddNode calls that write a CST: the two IPI forms and GrupoPisCofins.
// Changing the text here changes the field description for all of them.
const QString kDescCST = QStringLiteral("Código da situação tributária ");

}  // namespace

// Pairs with TamanhoPercentual: both read pUsar_tcDe4, so the decimal format and the maximum width
// change together. Taking one without the other could offer a four-decimal rate to a field sized
// for two decimals.
TFxTipoCampo TNFeXmlWriter::TipoPercentual() const {
    return pUsar_tcDe4 ? T::tcDe4 : T::tcDe2;
}

// The width follows the number of decimals: 99.9999 takes 7 characters and 99.99 takes 5, the
// point included.
int TNFeXmlWriter::TamanhoPercentual() const {
    return pUsar_tcDe4 ? 7 : 5;
}

// Rates that follow the pUsar_tcDe4 setting are built here. The minimum size is fixed at 1 and
// ocorrencia goes to AddNode untouched, where 1 marks a required field and 0 an optional one. A
// rate with a fixed format, such as pICMSInter, calls AddNode directly instead.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Percentual(const char* id, const char* tag, Currency valor,
                                                const QString& descricao, int ocorrencia) {
    return AddNode(TipoPercentual(), id, tag, 1, TamanhoPercentual(), ocorrencia, Dec(valor),
                   descricao);
}

// Returns null when the item gets no IPI group; callers pass the result straight on. The item is
// taken by non-const reference because an empty cEnq is filled in on the model itself, so
// generating the XML can change the document object.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoIPI(TDetCollectionItem& item) {
    TIPI& ipi = item.Imposto.IPI;
    // The group belongs to model 55, and even there the tiSimplificadoTipo2 print format goes
    // without it.
    if (nfe_.Ide.modelo != 55 || nfe_.Ide.tpImp == TFxTipoImpressao::tiSimplificadoTipo2)
        return nullptr;
    const QString cst = CstIpiToStr(ipi.CST);
    // Four codes count as taxed and lead to IPITrib: 00, 49, 50 and 99. The remaining codes lead
    // to IPINT, and that form is written when GerarTagIPIparaNaoTributado is set; otherwise the
    // method stops here.
    const bool tributado = cst == QLatin1String("00") || cst == QLatin1String("49") ||
                           cst == QLatin1String("50") || cst == QLatin1String("99");
    if (!tributado && !opcoes_.GerarTagIPIparaNaoTributado)
        return nullptr;
    const Currency zero;
    // An IPI nobody filled in looks like CST 00 with no cEnq and five zero amounts. This test has
    // to run before cEnq receives its default: once cEnq is set the condition can no longer hold,
    // and untouched items would get a group full of zeros.
    if (ipi.cEnq.isEmpty() && ipi.CST == TCstIpi::ipi00 && ipi.vBC == zero && ipi.qUnid == zero &&
        ipi.vUnid == zero && ipi.pIPI == zero && ipi.vIPI == zero)
        return nullptr;
    // The generic legal framework, stored so the model holds what the document says.
    if (ipi.cEnq.isEmpty())
        ipi.cEnq = QStringLiteral("999");
    TNo no = ElementoSemPrefixo(QStringLiteral("IPI"));
    TFxXmlNode* n = no.get();
    // clEnq exists in the layouts before 4.0 and leaves the group from that version on. It comes
    // first among the children, so the branch sits ahead of the common fields.
    if (Versao() < 4.0)
        Anexar(n,
               AddNode(T::tcStr, "O02", "clEnq", 1, 5, 0, ipi.clEnq,
                       QStringLiteral("Classe de enquadramento do IPI para Cigarros e Bebidas")));
    Anexar(n, AddNode(T::tcStr, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd,
                      QStringLiteral("CNPJ do produtor da mercadoria, quando diferente do "
                                     "emitente")));
    Anexar(n, AddNode(T::tcStr, "O04", "cSelo", 1, 60, 0, ipi.cSelo,
                      QStringLiteral("Código do selo")));
    Anexar(n, AddNode(T::tcInt, "O05", "qSelo", 1, 12, 0, ipi.qSelo,
                      QStringLiteral("Quantidade de selo de controle")));
    Anexar(n, AddNode(T::tcStr, "O06", "cEnq", 3, 3, 1, ipi.cEnq,
                      QStringLiteral("Código de Enquadramento Legal do IPI")));
    // The untaxed form carries the CST and nothing else, so amounts that may be present in the
    // model are left out. The fields common to both forms are already attached to n at this point.
    if (!tributado) {
        TNo nt = ElementoSemPrefixo(QStringLiteral("IPINT"));
        Anexar(nt.get(), AddNode(T::tcStr, "O09", "CST", 2, 2, 1, cst, kDescCST));
        Anexar(n, std::move(nt));
        return no;
    }
    // A sum is enough to choose the form: qUnid 10 with vUnid 0 gives 10, so the tax is written
    // per unit. When both are zero the rate form is used, even if vBC and pIPI are zero too.
    const bool porUnidade = ipi.vUnid + ipi.qUnid > Currency();
    // The alert does not stop the output, and the per-unit form wins. With vBC 100, pIPI 5, qUnid
    // 2 and vUnid 1.50 both sums are positive: the alert is added, qUnid and vUnid are written,
    // and vBC and pIPI are dropped.
    if (ipi.pIPI + ipi.vBC > Currency() && porUnidade)
        AdicionarAlerta("O07", "IPITrib",
                        QStringLiteral("As TAG <vBC> e <pIPI> não podem ser informadas em "
                                       "conjunto com as TAG <qUnid> e <vUnid>"),
                        QStringLiteral("IPI Tributável"));
    TNo trib = ElementoSemPrefixo(QStringLiteral("IPITrib"));
    TFxXmlNode* t = trib.get();
    Anexar(t, AddNode(T::tcStr, "O09", "CST", 2, 2, 1, cst, kDescCST));
    if (porUnidade) {
        Anexar(t, AddNode(T::tcDe4, "O11", "qUnid", 1, 16, 1, Dec(ipi.qUnid),
                          QStringLiteral("Quantidade total na unidade padrão para tributação "
                                         "(somente para os produtos tributados por unidade)")));
        Anexar(t, AddNode(T::tcDe4, "O12", "vUnid", 1, 15, 1, Dec(ipi.vUnid),
                          QStringLiteral("Valor por Unidade Tributável")));
    } else {
        Anexar(t, AddNode(T::tcDe2, "O10", "vBC", 1, 15, 1, Dec(ipi.vBC),
                          QStringLiteral("Valor da BC do ICMS")));
        Anexar(t, Percentual("O13", "pIPI", ipi.pIPI, QStringLiteral("Alíquota do IPI"), 1));
    }
    // Required in both forms and placed after whichever pair was written. The value is the stored
    // one; nothing here recomputes it from the base and rate or from quantity and unit value.
    Anexar(t, AddNode(T::tcDe2, "O14", "vIPI", 1, 15, 1, Dec(ipi.vIPI),
                      QStringLiteral("Valor do Imposto sobre Produtos Industrializados")));
    Anexar(n, std::move(trib));
    return no;
}

// The group appears when one of the four amounts is positive or when the CFOP begins with 3. With
// all amounts at zero, CFOP 3102 yields four zero fields, while 5102 yields null. The CFOP is
// trimmed first, so a leading space does not hide the 3.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoII(const TDetCollectionItem& item) {
    const TII& ii = item.Imposto.II;
    // An import CFOP always carries the import tax group.
    if (!Positivo(ii.vBc) && !Positivo(ii.vDespAdu) && !Positivo(ii.vII) && !Positivo(ii.vIOF) &&
        !item.Prod.CFOP.trimmed().startsWith(QLatin1Char('3')))
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("II"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcDe2, "P02", "vBC", 1, 15, 1, Dec(ii.vBc),
                      QStringLiteral("Valor da BC do ICMS")));
    Anexar(n, AddNode(T::tcDe2, "P03", "vDespAdu", 1, 15, 1, Dec(ii.vDespAdu),
                      QStringLiteral("Valor das despesas aduaneiras")));
    Anexar(n, AddNode(T::tcDe2, "P04", "vII", 1, 15, 1, Dec(ii.vII),
                      QStringLiteral("Valor do Imposto de Importação")));
    Anexar(n, AddNode(T::tcDe2, "P04", "vIOF", 1, 15, 1, Dec(ii.vIOF),
                      QStringLiteral("Valor do Imposto sobre operações Financeiras")));
    return no;
}

// PIS and COFINS share their shape: the tag names and Ids differ.
struct TNFeXmlWriter::PisCofins {
    // This text is also the stem of the child element names: GrupoPisCofins appends Aliq, Qtde, NT
    // or Outr to it. GrupoST uses it unchanged as the group name.
    const char* grupo;  // "PIS" or "COFINS"
    // Left empty by the two ST groups, because GrupoST writes no CST and does not read this field.
    const char* idCST;
    const char* idBC;
    const char* idAliq;
    // The quantity pair, idQBC and idVAliq, and the rate pair, idBC and idAliq, exclude each other
    // in the output. idValor serves the total that follows either pair.
    const char* idQBC;
    const char* idVAliq;
    const char* idValor;
    const char* tagAliq;   // "pPIS"
    const char* tagValor;  // "vPIS"
    // Read by GrupoPisCofins for its conflict alert. GrupoST receives its alert id as a separate
    // argument and ignores this one.
    const char* idAlerta;
    QString descAliq, descValor, mensagemAlerta;
};

// Turns the CST into a number to choose the child element, then writes that child inside the PIS
// or COFINS group. The last five parameters share the type Currency, so a swapped argument still
// compiles; GrupoST takes the same values in another order, with valor last.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GrupoPisCofins(const PisCofins& g, const QString& cst,
                                                    Currency vBC, Currency aliq, Currency valor,
                                                    Currency qBCProd, Currency vAliqProd) {
    const int codigo = cst.toInt();
    // Outside model 55 an item with nothing to tell gets no group. For model 65, CST 01 with five
    // zero amounts returns null, whereas CST 07, 49 or 99 is written even at zero. For model 55
    // the whole test is skipped and CST 01 is written with zeros.
    if (nfe_.Ide.modelo != 55 && !Positivo(vBC) && !Positivo(aliq) && !Positivo(valor) &&
        !Positivo(qBCProd) && !Positivo(vAliqProd) && !(codigo >= 4 && codigo <= 9) &&
        codigo != 49 && codigo != 99)
        return nullptr;
    const QString grupo = QString::fromLatin1(g.grupo);
    TNo no = ElementoSemPrefixo(grupo);
    QString filho;
    // At most one of these two flags ends up true. Both stay false for codes 4 to 9, which is what
    // leaves that form with a CST alone.
    bool quantidade = false;
    bool aliquota = false;
    // The code picks the child: 1 and 2 use a rate, 3 a quantity, 4 to 9 no amounts. Everything
    // else falls to Outr, including a text that toInt cannot read, since it then returns 0. For
    // the group PIS, code 2 gives PISAliq and code 49 gives PISOutr.
    if (codigo == 1 || codigo == 2) {
        filho = grupo + QStringLiteral("Aliq");
        aliquota = true;
    } else if (codigo == 3) {
        filho = grupo + QStringLiteral("Qtde");
        quantidade = true;
    } else if (codigo >= 4 && codigo <= 9) {
        filho = grupo + QStringLiteral("NT");
    } else {
        filho = grupo + QStringLiteral("Outr");
        // In Outr the data decide, because the code alone does not say how the tax is computed. A
        // positive sum of qBCProd and vAliqProd selects the quantity form; otherwise the rate form
        // is taken, even with zero base and rate.
        quantidade = qBCProd + vAliqProd > Currency();
        aliquota = !quantidade;
        // Both ways of computing were filled in. As in the IPI, the alert is only recorded and the
        // quantity form prevails, so vBC and the rate do not reach the XML.
        if (aliq + vBC > Currency() && vAliqProd + qBCProd > Currency())
            AdicionarAlerta(g.idAlerta, filho, g.mensagemAlerta,
                            QStringLiteral("Grupo PIS outras operações"));
    }
    // The child is completed first and moved into the group at the end; cn is a plain pointer to
    // it and owns nothing.
    TNo c = ElementoSemPrefixo(filho);
    TFxXmlNode* cn = c.get();
    Anexar(cn, AddNode(T::tcStr, g.idCST, "CST", 2, 2, 1, cst, kDescCST));
    if (aliquota) {
        Anexar(cn, AddNode(T::tcDe2, g.idBC, "vBC", 1, 15, 1, Dec(vBC),
                           QStringLiteral("Valor da BC do ICMS")));
        Anexar(cn, Percentual(g.idAliq, g.tagAliq, aliq, g.descAliq, 1));
    }
    if (quantidade) {
        Anexar(cn, AddNode(T::tcDe4, g.idQBC, "qBCProd", 1, 16, 1, Dec(qBCProd),
                           QStringLiteral("BC da CIDE")));
        Anexar(cn, AddNode(T::tcDe4, g.idVAliq, "vAliqProd", 1, 15, 1, Dec(vAliqProd),
                           QStringLiteral("Valor da alíquota (em reais)")));
    }
    // Skipped for the NT form, where neither flag is set. In the other three forms the total
    // follows the pair and is required even when it is zero.
    if (aliquota || quantidade)
        Anexar(cn, AddNode(T::tcDe2, g.idValor, g.tagValor, 1, 15, 1, Dec(valor), g.descValor));
    Anexar(no.get(), std::move(c));
    return no;
}

// Two switches can suppress the group: the pGerarGrupoPIS setting and the pisVazio code. Past
// them, GrupoPisCofins still returns null for an empty item outside model 55.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoPIS(const TDetCollectionItem& item) {
    const TPIS& p = item.Imposto.PIS;
    if (!pGerarGrupoPIS || p.CST == TCSTPis::pisVazio)
        return nullptr;
    // Filled by position, in the order the struct declares its fields. The ids do not ascend:
    // quantity and unit rate take Q10 and Q11, and the total takes Q09. The object is static, so
    // it is built once, on the first call that gets here.
    static const PisCofins g{"PIS",
                             "Q06",
                             "Q07",
                             "Q08",
                             "Q10",
                             "Q11",
                             "Q09",
                             "pPIS",
                             "vPIS",
                             "Q05",
                             QStringLiteral("Alíquota do PIS (em percentual)"),
                             QStringLiteral("Valor do PIS"),
                             QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em "
                                            "conjunto com as TAG <qBCProd> e <vAliqProd>")};
    return GrupoPisCofins(g, CSTPisToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd);
}

// Same course as GerarGrupoPIS, with its own switch and its own empty code, so one of the two
// groups can be written without the other.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoCOFINS(const TDetCollectionItem& item) {
    const TCOFINS& p = item.Imposto.COFINS;
    if (!pGerarGrupoCOFINS || p.CST == TCSTCofins::cofVazio)
        return nullptr;
    // Positional, as for PIS, but here the ids do ascend: S09 and S10 for the quantity pair, then
    // S11 for the total. Copying the PIS order would mislabel the three fields.
    static const PisCofins g{"COFINS",
                             "S06",
                             "S07",
                             "S08",
                             "S09",
                             "S10",
                             "S11",
                             "pCOFINS",
                             "vCOFINS",
                             "S05",
                             QStringLiteral("Alíquota da COFINS (em percentual)"),
                             QStringLiteral("Valor do COFINS"),
                             QStringLiteral("As TAG <vBC> e <pCOFINS> não podem ser informadas "
                                            "em conjunto com as TAG <qBCProd> e <vAliqProd>")};
    return GrupoPisCofins(g, CSTCofinsToStr(p.CST), p.vBC, p.pCOFINS, p.vCOFINS, p.qBCProd,
                          p.vAliqProd);
}

// Common body of PISST and COFINSST. These groups have no CST and no child element: the pair, the
// total and the optional indSoma field hang directly from the group, and the amounts alone decide
// the form.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GrupoST(const PisCofins& g, const char* idAlerta,
                                             const QString& descAlerta, Currency vBC, Currency aliq,
                                             Currency qBCProd, Currency vAliqProd, Currency valor,
                                             const char* idSoma, const char* tagSoma,
                                             const QString& soma, const QString& descSoma) {
    if (!Positivo(vBC) && !Positivo(aliq) && !Positivo(qBCProd) && !Positivo(vAliqProd) &&
        !Positivo(valor))
        return nullptr;
    const QString grupo = QString::fromLatin1(g.grupo);
    // Sums are compared with zero, so one filled member is enough. A base of 200 with rate 0
    // counts as a rate-based tax, and the zero rate is written with it.
    const bool temAliquota = aliq + vBC > Currency();
    const bool temQuantidade = vAliqProd + qBCProd > Currency();
    if (temAliquota && temQuantidade)
        AdicionarAlerta(idAlerta, grupo, g.mensagemAlerta, descAlerta);
    // The first test lets an item through when the total alone is positive. A valor of 10 with no
    // base, rate or quantity passes there and ends here, with no group written.
    if (!temAliquota && !temQuantidade)
        return nullptr;
    TNo no = ElementoSemPrefixo(grupo);
    TFxXmlNode* n = no.get();
    // When both pairs are filled, the quantity pair is written and the rate pair is dropped, after
    // the alert above.
    if (temQuantidade) {
        Anexar(n, AddNode(T::tcDe4, g.idQBC, "qBCProd", 1, 16, 1, Dec(qBCProd),
                          QStringLiteral("BC da CIDE")));
        Anexar(n, AddNode(T::tcDe4, g.idVAliq, "vAliqProd", 1, 15, 1, Dec(vAliqProd),
                          QStringLiteral("Valor da alíquota (em reais)")));
    } else {
        Anexar(n, AddNode(T::tcDe2, g.idBC, "vBC", 1, 15, 1, Dec(vBC),
                          QStringLiteral("Valor da BC do ICMS")));
        Anexar(n, Percentual(g.idAliq, g.tagAliq, aliq, g.descAliq, 1));
    }
    Anexar(n, AddNode(T::tcDe2, g.idValor, g.tagValor, 1, 15, 1, Dec(valor), g.descValor));
    // Needs layout 4.0 or later and a chosen indicator. Callers pass an empty string for "not
    // informed", which leaves the field out.
    if (Versao() >= 4.0 && !soma.isEmpty())
        Anexar(n, AddNode(T::tcStr, idSoma, tagSoma, 1, 1, 1, soma, descSoma));
    return no;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoPISST(const TDetCollectionItem& item) {
    const TPISST& p = item.Imposto.PISST;
    static const PisCofins g{"PISST",
                             "",
                             "R02",
                             "R03",
                             "R04",
                             "R05",
                             "R06",
                             "pPIS",
                             "vPIS",
                             "R01",
                             QStringLiteral("Alíquota do PIS (em percentual)"),
                             QStringLiteral("Valor do PIS"),
                             QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em "
                                            "conjunto com as TAG <qBCProd> e <vAliqProd>")};
    // ispNenhum is turned into an empty text before the conversion function is reached, and
    // GrupoST reads that as no indicator.
    const QString soma =
        p.indSomaPISST == TIndSomaPISST::ispNenhum ? QString() : IndSomaPISSTToStr(p.indSomaPISST);
    // The argument order is base, rate, quantity, unit rate, total. GrupoPisCofins has the total
    // in third place, so calls cannot be copied from one to the other.
    return GrupoST(g, "R01", QStringLiteral("Grupo PIS outras operações"), p.vBc, p.pPis, p.qBCProd,
                   p.vAliqProd, p.vPIS, "R07", "indSomaPISST", soma,
                   QStringLiteral("Indica se o valor do PIS ST compõe o valor total da NF-e"));
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoCOFINSST(const TDetCollectionItem& item) {
    const TCOFINSST& p = item.Imposto.COFINSST;
    static const PisCofins g{"COFINSST",
                             "",
                             "T02",
                             "T03",
                             "T04",
                             "T05",
                             "T06",
                             "pCOFINS",
                             "vCOFINS",
                             "T01",
                             QStringLiteral("Alíquota da COFINS (em percentual)"),
                             QStringLiteral("Valor do COFINS"),
                             QStringLiteral("As TAG <vBC> e <pCOFINS> não podem ser informadas "
                                            "em conjunto com as TAG <qBCProd> e <vAliqProd>")};
    const QString soma = p.indSomaCOFINSST == TIndSomaCOFINSST::iscNenhum
                             ? QString()
                             : IndSomaCOFINSSTToStr(p.indSomaCOFINSST);
    // The alert gets its own id and description, T01 and the COFINS ST text; the remaining ids
    // come from g.
    return GrupoST(g, "T01", QStringLiteral("Grupo de COFINS Substituição Tributária"), p.vBC,
                   p.pCOFINS, p.qBCProd, p.vAliqProd, p.vCOFINS, "T07", "indSomaCOFINSST", soma,
                   QStringLiteral("Indica se o valor da COFINS ST compõe o valor total da NF-e"));
}

// Null when the three amounts are not positive, no municipality is set and the service list item
// is empty. A single one of the five brings the whole group, and the required fields are then
// written whatever they hold.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoISSQN(const TDetCollectionItem& item) {
    const TISSQN& s = item.Imposto.ISSQN;
    if (!Positivo(s.vBC) && !Positivo(s.vAliq) && !Positivo(s.vISSQN) && s.cMunFG < 1 &&
        s.cListServ.isEmpty())
        return nullptr;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("ISSQN"));
    TFxXmlNode* n = no.get();
    // Takes each node by value and moves it under n, so fields reach the XML in the order of the
    // calls below.
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcDe2, "U02", "vBC", 1, 15, 1, Dec(s.vBC),
                QStringLiteral("Valor da Base de Cálculo do ISSQN")));
    add(Percentual("U03", "vAliq", s.vAliq, QStringLiteral("Alíquota"), 1));
    add(AddNode(T::tcDe2, "U04", "vISSQN", 1, 15, 1, Dec(s.vISSQN),
                QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza")));
    const QString descMun = QStringLiteral("Código do Município FG");
    add(AddNode(T::tcInt, "U05", "cMunFG", 7, 7, 1, s.cMunFG, descMun));
    // A code that fails the check is still written; the alert is the only effect.
    if (!util::ValidarCodigoMunicipio(s.cMunFG))
        AdicionarAlerta("U05", "cMunFG", QStringLiteral("Conteúdo inválido"), descMun);
    const QString descLista = QStringLiteral("Lista Prestação de Serviços");
    // From 3.10 the item has exactly five characters, as in 07.02. Older layouts take three or
    // four without the dot, as in 702.
    if (v >= 3.10)
        add(AddNode(T::tcStr, "U06", "cListServ", 5, 5, 1, s.cListServ, descLista));
    else
        add(AddNode(T::tcStr, "U06", "cListServ", 3, 4, 1, s.cListServ, descLista));
    if (opcoes_.ValidarListaServicos && !s.cListServ.isEmpty()) {
        // From 3.10 the list item is written with its dot (14.01 is item 1401).
        const QString numero =
            v >= 3.10 ? s.cListServ.left(2) + s.cListServ.mid(3, 2) : s.cListServ;
        if (!util::ValidarItemListaServicos(numero.toInt()))
            AdicionarAlerta("U06", "cListServ", QStringLiteral("Conteúdo inválido"), descLista);
    }
    // Confined to the 2.x layouts. Id U07 returns below for vDeducao, so the two version tests
    // must not overlap.
    if (v >= 2.0 && v < 3.0)
        add(AddNode(T::tcStr, "U07", "cSitTrib", 1, 1, 1, ISSQNcSitTribToStr(s.cSitTrib),
                    QStringLiteral("Código de Tributação do ISSQN")));
    // Everything in this block is new with 3.10. The deductions, discounts and withholding are
    // optional, while indISS and indIncentivo are required.
    if (v >= 3.10) {
        add(AddNode(T::tcDe2, "U07", "vDeducao", 1, 15, 0, Dec(s.vDeducao),
                    QStringLiteral("Valor da Dedução")));
        add(AddNode(T::tcDe2, "U08", "vOutro", 1, 15, 0, Dec(s.vOutro),
                    QStringLiteral("Valor Outras Deduções")));
        add(AddNode(T::tcDe2, "U09", "vDescIncond", 1, 15, 0, Dec(s.vDescIncond),
                    QStringLiteral("Valor Desconto Incondicionado")));
        add(AddNode(T::tcDe2, "U10", "vDescCond", 1, 15, 0, Dec(s.vDescCond),
                    QStringLiteral("Valor Desconto Condicionado")));
        add(AddNode(T::tcDe2, "U12", "vISSRet", 1, 15, 0, Dec(s.vISSRet),
                    QStringLiteral("Valor Retenção ISS")));
        add(AddNode(T::tcStr, "U13", "indISS", 1, 1, 1, indISSToStr(s.indISS),
                    QStringLiteral("Indicador da Exigibilidade do ISS")));
        add(AddNode(T::tcStr, "U14", "cServico", 1, 20, 0, s.cServico,
                    QStringLiteral("Código do Serviço")));
        add(AddNode(T::tcInt, "U15", "cMun", 1, 7, 0, s.cMun,
                    QStringLiteral("Código IBGE do município")));
        add(AddNode(T::tcInt, "U16", "cPais", 1, 4, 0, s.cPais, QStringLiteral("Código do País")));
        add(AddNode(T::tcStr, "U17", "nProcesso", 1, 30, 0, s.nProcesso,
                    QStringLiteral("Número do Processo")));
        add(AddNode(T::tcStr, "U18", "indIncentivo", 1, 1, 1, indIncentivoToStr(s.indIncentivo),
                    QStringLiteral("Indicador de Incentivo Fiscal")));
    }
    return no;
}

// The setting is the only test made here. Gerar_imposto calls this method when pICMSInterPart is
// positive, and from then on each field is required, zeros included.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoICMSUFDest(const TDetCollectionItem& item) {
    if (!pGerarGrupoICMSUFDest)
        return nullptr;
    const TICMSUFDest& u = item.Imposto.ICMSUFDest;
    TNo no = ElementoSemPrefixo(QStringLiteral("ICMSUFDest"));
    TFxXmlNode* n = no.get();
    const QString descBC = QStringLiteral("Valor da BC do ICMS na UF do destinatário");
    Anexar(n, AddNode(T::tcDe2, "NA03", "vBCUFDest", 1, 15, 1, Dec(u.vBCUFDest), descBC));
    // The separate base for the poverty fund starts with 4.0 and sits right after the ICMS base.
    if (Versao() >= 4.0)
        Anexar(n, AddNode(T::tcDe2, "NA04", "vBCFCPUFDest", 1, 15, 1, Dec(u.vBCFCPUFDest), descBC));
    Anexar(n, Percentual("NA05", "pFCPUFDest", u.pFCPUFDest,
                         QStringLiteral("Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"),
                         1));
    Anexar(n, Percentual("NA07", "pICMSUFDest", u.pICMSUFDest,
                         QStringLiteral("Alíquota interna da UF do destinatário"), 1));
    // Fixed at two decimals and five characters, unlike the other rates of this group, which go
    // through Percentual and follow pUsar_tcDe4.
    Anexar(n, AddNode(T::tcDe2, "NA09", "pICMSInter", 1, 5, 1, Dec(u.pICMSInter),
                      QStringLiteral("Alíquota interestadual das UF envolvidas")));
    Anexar(n, Percentual("NA11", "pICMSInterPart", u.pICMSInterPart,
                         QStringLiteral("Percentual provisório de partilha entre os Estados"), 1));
    Anexar(n, AddNode(T::tcDe2, "NA13", "vFCPUFDest", 1, 15, 1, Dec(u.vFCPUFDest),
                      QStringLiteral("Valor do ICMS realtivo ao Fundo de Combate à Pobreza")));
    Anexar(n, AddNode(T::tcDe2, "NA15", "vICMSUFDest", 1, 15, 1, Dec(u.vICMSUFDest),
                      QStringLiteral("Valor do ICMS de partilha para a UF do destinatário")));
    Anexar(n, AddNode(T::tcDe2, "NA17", "vICMSUFRemet", 1, 15, 1, Dec(u.vICMSUFRemet),
                      QStringLiteral("Valor do ICMS de partilha para a UF do remetente")));
    return no;
}

// Builds the group without looking at the amounts; Gerar_det calls it when pDevol is positive. A
// vIPIDevol of zero is still written as a required field.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoImpostoDevol(const TDetCollectionItem& item) {
    TNo no = ElementoSemPrefixo(QStringLiteral("impostoDevol"));
    Anexar(no.get(), AddNode(T::tcDe2, "U51", "pDevol", 1, 5, 1, Dec(item.pDevol),
                             QStringLiteral("Percentual da Mercadoria Devolvida")));
    // This IPI element holds just the returned value and lives inside impostoDevol. It is
    // unrelated to the IPI group that GerarGrupoIPI puts inside imposto.
    TNo ipi = ElementoSemPrefixo(QStringLiteral("IPI"));
    Anexar(ipi.get(), AddNode(T::tcDe2, "U61", "vIPIDevol", 1, 15, 1, Dec(item.vIPIDevol),
                              QStringLiteral("Valor do IPI Devolvido")));
    Anexar(no.get(), std::move(ipi));
    return no;
}

// The text decides: an observation with xCampo but an empty xTexto is dropped. If both texts are
// present, obsCont comes before obsFisco.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoObsItem(const TDetCollectionItem& item) {
    if (item.obsCont.xTexto.isEmpty() && item.obsFisco.xTexto.isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("obsItem"));
    if (!item.obsCont.xTexto.isEmpty())
        Anexar(no.get(),
               GerarGrupoObsCont(item.obsCont, QStringLiteral("obsCont"), "VA03", "VA04"));
    if (!item.obsFisco.xTexto.isEmpty())
        Anexar(no.get(),
               GerarGrupoObsCont(item.obsFisco, QStringLiteral("obsFisco"), "VA06", "VA07"));
    return no;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::GerarGrupoObsCont(const TobsItem& obs, const QString& tag,
                                                       const char* idCampo, const char* idTexto) {
    TNo no = ElementoSemPrefixo(tag);
    // xCampo is an attribute and does not pass through AddNode, so its size and presence are
    // checked by hand below. The attribute gets the stored text, while the checks look at the
    // trimmed one.
    no->SetAttribute(QStringLiteral("xCampo"), obs.xCampo);
    const QString descCampo = QStringLiteral("Identificação do Campo");
    // A trimmed name of 20 characters is accepted and one of 21 raises the alert. In both cases
    // the attribute keeps its full text.
    if (obs.xCampo.trimmed().size() > 20)
        AdicionarAlerta(idCampo, "xCampo", QStringLiteral("Tamanho maior que o máximo permitido"),
                        descCampo);
    if (obs.xCampo.trimmed().isEmpty())
        AdicionarAlerta(idCampo, "xCampo", QStringLiteral("Nenhum valor informado"), descCampo);
    Anexar(no.get(), AddNode(T::tcStr, idTexto, "xTexto", 1, 60, 1, obs.xTexto,
                             QStringLiteral("Conteúdo do Campo")));
    return no;
}

// Returns one gCred node per entry, in collection order, and hands their ownership to the caller.
// Gerar_prod asks for the list from layout 4.0 on.
std::vector<TDFeRTCXmlWriter::TNo> TNFeXmlWriter::GerarGruposCredPresumido(const TProd& prod) {
    std::vector<TNo> lista;
    const TCredPresumidoCollection& c = prod.CredPresumido;
    for (int i = 0; i < c.Count(); ++i) {
        const TCredPresumidoCollectionItem& e = c.Items(i);
        TNo no = ElementoSemPrefixo(QStringLiteral("gCred"));
        Anexar(no.get(), AddNode(T::tcStr, "I05h", "cCredPresumido", 8, 10, 1, e.cCredPresumido,
                                 QStringLiteral("Código de Benefício Fiscal de Crédito Presumido "
                                                "na UF aplicado ao item")));
        // Uses the same format and width pair as Percentual, but hands the rate over without the
        // Dec conversion.
        Anexar(no.get(),
               AddNode(TipoPercentual(), "I05i", "pCredPresumido", 1, TamanhoPercentual(), 1,
                       e.pCredPresumido, QStringLiteral("Percentual do Crédito Presumido")));
        Anexar(no.get(), AddNode(T::tcDe2, "I05j", "vCredPresumido", 1, 15, 1, e.vCredPresumido,
                                 QStringLiteral("Valor do Crédito Presumido")));
        lista.push_back(std::move(no));
    }
    // The limit is reported, not enforced: five entries give five gCred nodes and one alert.
    if (c.Count() > 4)
        AdicionarAlerta("I05g", "gCred", Ocorrencias(4),
                        QStringLiteral("Quantidade de Documento Fiscal"));
    return lista;
}

}  // namespace dfe::nfe
