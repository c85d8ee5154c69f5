// The groups after the items: transport, billing, payments, intermediary, additional
// information, export, purchase, sugar cane, technical contact, and the protocol of a
// processed document.

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Data;
using escrita::Digitos;
using escrita::kInvalido;
using escrita::Ocorrencias;
using escrita::Positivo;

}  // namespace

// Only records an alert; the element already added stays in the document. It has no exception for
// an empty text, so callers for whom the UF is optional test for that first.
void TNFeXmlWriter::ConferirUF(const char* id, const char* tag, const QString& uf,
                               const QString& descricao) {
    if (!util::ValidarUF(uf))
        AdicionarAlerta(id, tag, kInvalido, descricao);
}

// Returns a node for each document, since modFrete is mandatory, and adds the other groups only
// when they hold data. The children appear in the order they are added, and the schema fixes that
// order, so the blocks below must not be swapped.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_transp() {
    const TTransp& t = nfe_.Transp;
    TNo no = ElementoSemPrefixo(QStringLiteral("transp"));
    // A plain pointer for adding children; the node stays owned by no until the method returns it.
    TFxXmlNode* n = no.get();
    // Passes ownership of a finished child to the transp node, so a group must be complete before
    // it is handed over.
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcStr, "X02", "modFrete", 1, 1, 1, ModalidadeFreteToStr(t.modFrete),
                QStringLiteral("Modalidade do Frete")));

    const TTransporta& c = t.Transporta;
    // One non-blank field out of six opens the group. Texts are trimmed for this test, so a field
    // holding only spaces does not create an empty transporta.
    if (!c.CNPJCPF.trimmed().isEmpty() || !c.xNome.trimmed().isEmpty() ||
        !c.IE.trimmed().isEmpty() || !c.xEnder.trimmed().isEmpty() || !c.xMun.trimmed().isEmpty() ||
        !c.UF.trimmed().isEmpty()) {
        TNo g = ElementoSemPrefixo(QStringLiteral("transporta"));
        TFxXmlNode* gn = g.get();
        if (!c.CNPJCPF.trimmed().isEmpty())
            Anexar(gn, AddNodeCNPJCPF("X04", "X05", c.CNPJCPF, true, true));
        Anexar(gn, AddNode(T::tcStr, "X06", "xNome", 1, 60, 0, c.xNome,
                           QStringLiteral("Razão social ou Nome")));
        const QString descIE = QStringLiteral("Inscrição Estadual");
        // The word ISENTO is a legal value and must be kept; the digit filter of the other branch
        // would reduce it to nothing.
        if (c.IE.trimmed() == QLatin1String("ISENTO")) {
            Anexar(gn, AddNode(T::tcStr, "X07", "IE", 2, 14, 0, c.IE, descIE));
        } else {
            // A typed mask is dropped, so "123.456-7" is written as "1234567".
            Anexar(gn, AddNode(T::tcStr, "X07", "IE", 2, 14, 0, Digitos(c.IE), descIE));
            // Runs only when the option asks for it, and needs the UF as well because each state
            // has its own rule for the number. An invalid number is still written, with an alert
            // beside it.
            if (opcoes_.ValidarInscricoes && !c.IE.isEmpty() && !util::ValidarIE(c.IE, c.UF))
                AdicionarAlerta("X07", "IE", kInvalido, descIE);
        }
        Anexar(gn, AddNode(T::tcStr, "X08", "xEnder", 1, 60, 0, c.xEnder,
                           QStringLiteral("Endereço Completo")));
        Anexar(gn, AddNode(T::tcStr, "X09", "xMun", 1, 60, 0, c.xMun,
                           QStringLiteral("Nome do município")));
        // The UF is optional, so a blank one is skipped together with its check; otherwise a
        // carrier without a UF could raise an alert.
        if (!c.UF.trimmed().isEmpty()) {
            Anexar(gn,
                   AddNode(T::tcStr, "X10", "UF", 1, 2, 0, c.UF, QStringLiteral("Sigla da UF")));
            ConferirUF("X10", "UF", c.UF, QStringLiteral("Sigla da UF"));
        }
        add(std::move(g));
    }

    const TretTransp& r = t.retTransp;
    // Opens when an amount is above zero, a CFOP is given or the municipality is at least 1. Zero
    // or negative amounts alone do not open it.
    if (Positivo(r.vServ) || Positivo(r.vBCRet) || Positivo(r.pICMSRet) || Positivo(r.vICMSRet) ||
        !r.CFOP.trimmed().isEmpty() || r.cMunFG >= 1) {
        TNo g = ElementoSemPrefixo(QStringLiteral("retTransp"));
        TFxXmlNode* gn = g.get();
        // Once the group is open, all six fields are mandatory. With only vServ set, the others
        // are passed on with their zero or empty values so that the generator can judge them.
        Anexar(gn, AddNode(T::tcDe2, "X12", "vServ", 1, 15, 1, Dec(r.vServ),
                           QStringLiteral("Valor total dos Serviços sob não incidência ou não "
                                          "Tributados pelo ICMS  / Valor do Serviço")));
        Anexar(gn, AddNode(T::tcDe2, "X13", "vBCRet", 1, 15, 1, Dec(r.vBCRet),
                           QStringLiteral("BC da Retenção do ICMS")));
        Anexar(gn, AddNode(T::tcDe2, "X14", "pICMSRet", 1, 5, 1, Dec(r.pICMSRet),
                           QStringLiteral("Alíquota da Retenção")));
        Anexar(gn, AddNode(T::tcDe2, "X15", "vICMSRet", 1, 15, 1, Dec(r.vICMSRet),
                           QStringLiteral("Valor do ICMS Retido")));
        // The filter removes a typed dot, turning "5.351" into the four characters the field
        // requires.
        Anexar(gn,
               AddNode(T::tcEsp, "X16", "CFOP", 4, 4, 1, Digitos(r.CFOP), QStringLiteral("CFOP")));
        const QString descMun = QStringLiteral("Código do Município FG");
        Anexar(gn, AddNode(T::tcStr, "X17", "cMunFG", 7, 7, 1, QString::number(r.cMunFG), descMun));
        // The check runs whenever the group is open, also when an amount opened it and cMunFG is
        // still 0.
        if (!util::ValidarCodigoMunicipio(r.cMunFG))
            AdicionarAlerta("X17", "cMunFG", kInvalido, descMun);
        add(std::move(g));
    }

    // The three descriptions are shared by the vehicle and its trailers, so the same wording
    // appears in the alerts of both.
    const QString descPlaca = QStringLiteral("Placa do Veículo");
    const QString descUF = QStringLiteral("Sigla da UF");
    const QString descRNTC = QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)");
    const TveicTransp& v = t.veicTransp;
    // Either of the three fields opens the group, but the plate is then mandatory: a vehicle with
    // just an RNTC is still written with its placa field.
    if (!v.placa.trimmed().isEmpty() || !v.UF.trimmed().isEmpty() || !v.RNTC.trimmed().isEmpty()) {
        TNo g = ElementoSemPrefixo(QStringLiteral("veicTransp"));
        Anexar(g.get(), AddNode(T::tcStr, "X19", "placa", 6, 7, 1, v.placa, descPlaca));
        Anexar(g.get(), AddNode(T::tcStr, "X20", "UF", 2, 2, 0, v.UF, descUF));
        if (!v.UF.isEmpty())
            ConferirUF("X20", "UF", v.UF, descUF);
        Anexar(g.get(), AddNode(T::tcStr, "X21", "RNTC", 1, 20, 0, v.RNTC, descRNTC));
        add(std::move(g));
    }

    // Exceeding the limit raises one alert and drops nothing; six trailers give the alert and six
    // reboque groups.
    if (t.Reboque.Count() > 5)
        AdicionarAlerta("X22", "reboque", Ocorrencias(5), QStringLiteral("Reboque"));
    for (int i = 0; i < t.Reboque.Count(); ++i) {
        const TReboqueCollectionItem& rb = t.Reboque.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("reboque"));
        Anexar(g.get(), AddNode(T::tcStr, "X23", "placa", 6, 7, 1, rb.placa, descPlaca));
        Anexar(g.get(), AddNode(T::tcStr, "X24", "UF", 2, 2, 0, rb.UF, descUF));
        if (!rb.UF.isEmpty())
            ConferirUF("X24", "UF", rb.UF, descUF);
        Anexar(g.get(), AddNode(T::tcStr, "X25", "RNTC", 1, 20, 0, rb.RNTC, descRNTC));
        add(std::move(g));
    }
    // The wagon and the ferry are single optional fields directly under transp, with no group of
    // their own and no check against the vehicle or trailers.
    add(AddNode(T::tcStr, "X25a", "vagao", 1, 20, 0, t.vagao,
                QStringLiteral("Identificação do vagão")));
    add(AddNode(T::tcStr, "X25b", "balsa", 1, 20, 0, t.balsa,
                QStringLiteral("Identificação da balsa")));

    // Volumes have no upper limit here. Within each one only the quantity is mandatory, so a new
    // volume with no other data is still written.
    for (int i = 0; i < t.Vol.Count(); ++i) {
        const TVolCollectionItem& vol = t.Vol.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("vol"));
        TFxXmlNode* gn = g.get();
        Anexar(gn, AddNode(T::tcInt, "X27", "qVol", 1, 15, 1, vol.qVol,
                           QStringLiteral("Quantidade de volumes transportados")));
        Anexar(gn, AddNode(T::tcStr, "X28", "esp", 1, 60, 0, vol.esp,
                           QStringLiteral("Espécie dos volumes transportados")));
        Anexar(gn, AddNode(T::tcStr, "X29", "marca", 1, 60, 0, vol.marca,
                           QStringLiteral("Marca dos volumes transportados")));
        Anexar(gn, AddNode(T::tcStr, "X30", "nVol", 1, 60, 0, vol.nVol,
                           QStringLiteral("Numeração dos volumes transportados")));
        Anexar(gn, AddNode(T::tcDe3, "X31", "pesoL", 1, 15, 0, Dec(vol.pesoL),
                           QStringLiteral("Peso Líquido (em kg)")));
        Anexar(gn, AddNode(T::tcDe3, "X32", "pesoB", 1, 15, 0, Dec(vol.pesoB),
                           QStringLiteral("Peso Bruto (em kg)")));
        // Each seal gets its own lacres element holding one nLacre, so two seals give two lacres
        // groups and not one group with two numbers.
        for (int j = 0; j < vol.Lacres.Count(); ++j) {
            TNo l = ElementoSemPrefixo(QStringLiteral("lacres"));
            Anexar(l.get(), AddNode(T::tcStr, "X34", "nLacre", 1, 60, 1, vol.Lacres.Items(j).nLacre,
                                    QStringLiteral("Número dos Lacres")));
            Anexar(gn, std::move(l));
        }
        add(std::move(g));
    }
    return no;
}

// Returns no node when there is neither invoice data nor an instalment, so an empty cobr element
// is not produced.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_cobr() {
    const TCobr& c = nfe_.Cobr;
    const TFat& f = c.Fat;
    // A number or one positive amount counts as invoice data. The result is kept because it
    // decides twice: whether cobr exists and whether fat goes into it.
    const bool temFat =
        !f.nFat.trimmed().isEmpty() || Positivo(f.vOrig) || Positivo(f.vDesc) || Positivo(f.vLiq);
    if (!temFat && c.Dup.Count() == 0)
        return nullptr;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("cobr"));
    if (temFat) {
        // The invoice fields become mandatory only with the option set and from version 4.00 on:
        // with the option, version 4.0 gives 1 and 3.1 gives 0. The value is the occurrence
        // argument of the four fields below.
        const int r = opcoes_.CamposFatObrigatorios && v >= 4.0 ? 1 : 0;
        TNo g = ElementoSemPrefixo(QStringLiteral("fat"));
        Anexar(g.get(), AddNode(T::tcStr, "Y03", "nFat", 1, 60, r, f.nFat,
                                QStringLiteral("Número da fatura")));
        Anexar(g.get(), AddNode(T::tcDe2, "Y04", "vOrig", 1, 15, r, Dec(f.vOrig),
                                QStringLiteral("Valor Original da Fatura")));
        Anexar(g.get(), AddNode(T::tcDe2, "Y05", "vDesc", 1, 15, r, Dec(f.vDesc),
                                QStringLiteral("Valor do desconto")));
        Anexar(g.get(), AddNode(T::tcDe2, "Y06", "vLiq", 1, 15, r, Dec(f.vLiq),
                                QStringLiteral("Valor Líquido da Fatura")));
        Anexar(no.get(), std::move(g));
    }
    // From version 4.00 the number and the due date of an instalment are mandatory, in earlier
    // versions optional; the amount is mandatory in both cases.
    const int occ = v >= 4.0 ? 1 : 0;
    for (int i = 0; i < c.Dup.Count(); ++i) {
        const TDupCollectionItem& d = c.Dup.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("dup"));
        Anexar(g.get(), AddNode(T::tcStr, "Y08", "nDup", 1, 60, occ, d.nDup,
                                QStringLiteral("Número da duplicata")));
        Anexar(g.get(), AddNode(T::tcDat, "Y09", "dVenc", 10, 10, occ, Data(d.dVenc),
                                QStringLiteral("Data de vencimento")));
        Anexar(g.get(), AddNode(T::tcDe2, "Y10", "vDup", 1, 15, 1, Dec(d.vDup),
                                QStringLiteral("Valor da duplicata")));
        Anexar(no.get(), std::move(g));
    }
    // Instalments beyond the limit are already in the document at this point, so 120 pass quietly
    // while 121 are all written with one alert.
    if (c.Dup.Count() > 120)
        AdicionarAlerta("Y07", "dup", Ocorrencias(120), QStringLiteral("Numero do item"));
    return no;
}

// Fills a node that the caller created and keeps: detPag inside pag from version 4.00, or the pag
// element itself before that. This is why it returns nothing and never looks at the element's
// name.
void TNFeXmlWriter::Gerar_detPag(TFxXmlNode* n, const TpagCollectionItem& p) {
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    // The indicator is left out for versions before 4.00. In a new payment it converts to an empty
    // text, which suits its optional occurrence.
    if (Versao() >= 4.0)
        add(AddNode(T::tcStr, "YA01b", "indPag", 1, 1, 0, IndicadorPagamentoToStr(p.indPag),
                    QStringLiteral("Indicador da forma de pagamento")));
    add(AddNode(T::tcStr, "YA02", "tPag", 2, 2, 1, TipoPagamentoToStr(p.tPag),
                QStringLiteral("Forma de Pagamento")));
    add(AddNode(T::tcStr, "YA02a", "xPag", 2, 60, 0, p.xPag,
                QStringLiteral("Descrição da forma de Pagamento")));
    add(AddNode(T::tcDe2, "YA03", "vPag", 1, 15, 1, Dec(p.vPag),
                QStringLiteral("Valor do Pagamento")));
    add(AddNode(T::tcDat, "YA03a", "dPag", 10, 10, 0, Data(p.dPag),
                QStringLiteral("Data de pagamento do Documento de Arrecadação")));
    // The two fields form a pair: as soon as one is filled both are mandatory, so giving only the
    // CNPJ brings the missing UF to the generator's attention.
    if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
        add(AddNode(T::tcStr, "YA03c", "CNPJPag", 14, 14, 1, p.CNPJPag,
                    QStringLiteral("CNPJ Transacional do Pagamento")));
        add(AddNode(T::tcStr, "YA03d", "UFPag", 2, 2, 1, p.UFPag,
                    QStringLiteral("UF do CNPJ do estabelecimento onde o pagamento foi "
                                   "processado/transacionado/recebido")));
    }
    // The card data depends on the integration type alone.
    if (p.tpIntegra == TtpIntegra::tiNaoInformado)
        return;
    // A payment without an integration type has already left the method, so a brand or
    // authorisation number stored in it does not reach the document.
    TNo card = ElementoSemPrefixo(QStringLiteral("card"));
    TFxXmlNode* c = card.get();
    Anexar(c, AddNode(T::tcStr, "YA04a", "tpIntegra", 1, 1, 1, tpIntegraToStr(p.tpIntegra),
                      QStringLiteral("Tipo de Integração para pagamento")));
    Anexar(c, AddNode(T::tcStr, "YA05", "CNPJ", 14, 14, 0, p.CNPJ, QStringLiteral("CNPJ(MF)")));
    // An unset brand converts to an empty text, and the field is optional, so a card payment may
    // go without one.
    Anexar(c, AddNode(T::tcStr, "YA06", "tBand", 2, 2, 0, BandeiraCartaoToStr(p.tBand),
                      QStringLiteral("Bandeira da Operadora de Cartão")));
    Anexar(c, AddNode(T::tcStr, "YA07", "cAut", 1, 128, 0, p.cAut,
                      QStringLiteral("Número da Autorização")));
    Anexar(c, AddNode(T::tcStr, "YA07a", "CNPJReceb", 14, 14, 0, p.CNPJReceb,
                      QStringLiteral("CNPJ do beneficiário do pagamento")));
    Anexar(c, AddNode(T::tcStr, "YA07b", "idTermPag", 0, 40, 0, p.idTermPag,
                      QStringLiteral("Identificador do terminal de pagamento")));
    add(std::move(card));
}

// Returns a list because the number of top-level elements depends on the version. Three payments
// give one pag with three detPag from 4.00 on, and three separate pag elements before. Callers
// must add the elements in the order given.
std::vector<TDFeRTCXmlWriter::TNo> TNFeXmlWriter::Gerar_pag() {
    std::vector<TNo> lista;
    const TpagCollection& pag = nfe_.pag;
    if (Versao() >= 4.0) {
        // This single pag is created even when there are no payments, whereas the older layout
        // then returns an empty list.
        TNo no = ElementoSemPrefixo(QStringLiteral("pag"));
        for (int i = 0; i < pag.Count(); ++i) {
            TNo det = ElementoSemPrefixo(QStringLiteral("detPag"));
            Gerar_detPag(det.get(), pag.Items(i));
            Anexar(no.get(), std::move(det));
        }
        // The change belongs to the payments as a whole and follows the last detPag. The older
        // layout has no place for it, so that branch leaves it out.
        Anexar(no.get(), AddNode(T::tcDe2, "YA09", "vTroco", 1, 15, 0, Dec(pag.vTroco),
                                 QStringLiteral("Valor do Pagamento")));
        lista.push_back(std::move(no));
    } else {
        for (int i = 0; i < pag.Count(); ++i) {
            TNo no = ElementoSemPrefixo(QStringLiteral("pag"));
            Gerar_detPag(no.get(), pag.Items(i));
            lista.push_back(std::move(no));
        }
    }
    // Counts payments, not elements returned, so the limit of 100 works for both layouts although
    // 4.00 yields a single pag.
    if (pag.Count() > 100)
        AdicionarAlerta("YA01", "pag", Ocorrencias(100));
    return lista;
}

// The group exists from version 4.00 only, so data about an intermediary in an older document is
// passed over without an alert.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_infIntermed() {
    const TinfIntermed& i = nfe_.infIntermed;
    if (Versao() < 4.0 || (i.CNPJ.trimmed().isEmpty() && i.idCadIntTran.trimmed().isEmpty()))
        return nullptr;
    // Reached when at least one of the two fields is filled; both are mandatory from here on.
    TNo no = ElementoSemPrefixo(QStringLiteral("infIntermed"));
    Anexar(no.get(), AddNode(T::tcStr, "YB02", "CNPJ", 14, 14, 1, i.CNPJ,
                             QStringLiteral("CNPJ do Intermediador da Transação")));
    Anexar(no.get(), AddNode(T::tcStr, "YB03", "idCadIntTran", 2, 60, 1, i.idCadIntTran,
                             QStringLiteral("Nome do usuário ou identificação do perfil do "
                                            "vendedor no site do intermediador")));
    return no;
}

// Writes one of the two observation lists. Their types differ, so this is a template that needs
// only Count, Items and the entry fields xCampo and xTexto. The alert Ids and the element name
// come from the caller, which keeps the checks identical for both lists.
template <typename TObs>
void TNFeXmlWriter::Gerar_obs(TFxXmlNode* pai, const TObs& lista, const QString& tag,
                              const char* idLimite, const QString& descLimite, const char* idCampo,
                              const char* idTexto) {
    // The alert comes once for the list and the loop still writes each entry, so an eleventh
    // observation is kept.
    if (lista.Count() > 10)
        AdicionarAlerta(idLimite, tag, Ocorrencias(10), descLimite);
    const QString descCampo = QStringLiteral("Identificação do Campo");
    for (int i = 0; i < lista.Count(); ++i) {
        const auto& o = lista.Items(i);
        TNo g = ElementoSemPrefixo(tag);
        // The attribute keeps the stored text as it is.
        g->SetAttribute(QStringLiteral("xCampo"), o.xCampo);
        // Attributes do not pass through AddNode, so length and presence are checked by hand here.
        // The length is measured on the trimmed text: 20 letters followed by two spaces raise no
        // alert although the attribute keeps the spaces.
        if (o.xCampo.trimmed().size() > 20)
            AdicionarAlerta(idCampo, "xCampo",
                            QStringLiteral("Tamanho maior que o máximo permitido"), descCampo);
        // This and the length check cannot both apply, so a bad name gives exactly one alert. The
        // element is written with its empty attribute all the same.
        if (o.xCampo.trimmed().isEmpty())
            AdicionarAlerta(idCampo, "xCampo", QStringLiteral("Nenhum valor informado"), descCampo);
        Anexar(g.get(), AddNode(T::tcStr, idTexto, "xTexto", 1, 60, 1, o.xTexto,
                                QStringLiteral("Conteúdo do Campo")));
        Anexar(pai, std::move(g));
    }
}

// Two free texts and three lists feed this group, and it is left out when all five are empty.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_infAdic() {
    const TInfAdic& a = nfe_.InfAdic;
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty() &&
        a.obsCont.Count() == 0 && a.obsFisco.Count() == 0 && a.procRef.Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infAdic"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "Z02", "infAdFisco", 1, 2000, 0, a.infAdFisco,
                      QStringLiteral("Informações adicionais de interesse do Fisco")));
    // The limit of 5000 is the same one that kMaiorTextoNFe and the size table hold, so a change
    // of the schema has to reach all three.
    Anexar(n, AddNode(T::tcStr, "Z03", "infCpl", 1, 5000, 0, a.infCpl,
                      QStringLiteral("Informações complementares de interesse do Contribuinte")));
    // "ZO5" and "ZO8" are the layout's own Ids, with the letter O.
    Gerar_obs(n, a.obsCont, QStringLiteral("obsCont"), "Z04",
              QStringLiteral("Observações de interesse do Contribuite"), "ZO5", "Z06");
    Gerar_obs(n, a.obsFisco, QStringLiteral("obsFisco"), "Z07",
              QStringLiteral("Observações de interesse do Fisco"), "ZO8", "Z09");
    for (int i = 0; i < a.procRef.Count(); ++i) {
        const TprocRefCollectionItem& p = a.procRef.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("procRef"));
        Anexar(g.get(), AddNode(T::tcStr, "Z11", "nProc", 1, 60, 1, p.nProc,
                                QStringLiteral("Identificador do processo ou ato concessório")));
        Anexar(g.get(),
               AddNode(T::tcStr, "Z12", "indProc", 1, 1, 1, IndicadorProcessoToStr(p.indProc),
                       QStringLiteral("Indicador da origem do processo")));
        // The type of act is optional and has an explicit unset value; it is tested here so that
        // taNenhum is not converted to text for the document.
        if (p.tpAto != TtpAto::taNenhum)
            Anexar(g.get(), AddNode(T::tcStr, "Z13", "tpAto", 2, 2, 0, tpAtoToStr(p.tpAto),
                                    QStringLiteral("Tipo do Ato Concessório")));
        Anexar(n, std::move(g));
    }
    // As with the other limits, the alert follows the writing of the entries and removes none of
    // them.
    if (a.procRef.Count() > 100)
        AdicionarAlerta("Z10", "procRef", Ocorrencias(100),
                        QStringLiteral("Observações de interesse do Fisco"));
    return no;
}

// The version chooses both the element names and the model fields read. From 3.10 on these are
// UFSaidaPais and xLocExporta, before that UFembarq and xLocEmbarq; values stored in the other
// pair are not used.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_exporta() {
    const TExporta& e = nfe_.exporta;
    const QString descUF = QStringLiteral("Sigla da UF onde ocorrerá o embarque dos produtos");
    const QString descLocal = QStringLiteral("Local onde ocorrerá o embarque dos produtos");
    if (Versao() >= 3.10) {
        // The dispatch place does not count here: with xLocDespacho alone no group is written.
        if (e.UFSaidaPais.trimmed().isEmpty() && e.xLocExporta.trimmed().isEmpty())
            return nullptr;
        TNo no = ElementoSemPrefixo(QStringLiteral("exporta"));
        Anexar(no.get(), AddNode(T::tcStr, "ZA02", "UFSaidaPais", 2, 2, 1, e.UFSaidaPais, descUF));
        // Checked without a test for empty text because the field is mandatory once the group is
        // open, even if only the place opened it.
        ConferirUF("ZA02", "UFSaidaPais", e.UFSaidaPais, descUF);
        Anexar(no.get(),
               AddNode(T::tcStr, "ZA03", "xLocExporta", 1, 60, 1, e.xLocExporta, descLocal));
        Anexar(no.get(), AddNode(T::tcStr, "ZA04", "xLocDespacho", 1, 60, 0, e.xLocDespacho,
                                 QStringLiteral("Local de Despacho")));
        return no;
    }
    // The older layout applies the same rule to its own pair of fields: both blank means no group,
    // one filled makes both mandatory.
    if (e.UFembarq.trimmed().isEmpty() && e.xLocEmbarq.trimmed().isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("exporta"));
    Anexar(no.get(), AddNode(T::tcStr, "ZA02", "UFEmbarq", 2, 2, 1, e.UFembarq, descUF));
    ConferirUF("ZA02", "UFEmbarq", e.UFembarq, descUF);
    Anexar(no.get(), AddNode(T::tcStr, "ZA03", "xLocEmbarq", 1, 60, 1, e.xLocEmbarq, descLocal));
    return no;
}

// All three fields are optional in themselves, so this first test is what prevents a compra
// element without content.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_compra() {
    const TCompra& c = nfe_.compra;
    if (c.xNEmp.trimmed().isEmpty() && c.xPed.trimmed().isEmpty() && c.xCont.trimmed().isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("compra"));
    Anexar(no.get(), AddNode(T::tcStr, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp,
                             QStringLiteral("Nota de Empenho")));
    Anexar(no.get(), AddNode(T::tcStr, "ZB03", "xPed", 1, 60, 0, c.xPed, QStringLiteral("Pedido")));
    Anexar(no.get(),
           AddNode(T::tcStr, "ZB04", "xCont", 1, 60, 0, c.xCont, QStringLiteral("Contrato")));
    return no;
}

// The season, the reference month or an entry in either list opens the group. Totals alone do not,
// so a document that has only qTotMes or vFor set gets no cana element.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_cana() {
    const Tcana& c = nfe_.cana;
    if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.fordia.Count() == 0 &&
        c.deduc.Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("cana"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "ZC02", "safra", 4, 9, 0, c.safra,
                      QStringLiteral("Identificação da safra")));
    Anexar(n, AddNode(T::tcStr, "ZC03", "ref", 4, 9, 0, c.ref,
                      QStringLiteral("Mês e ano de referência")));
    // The limit matches the longest month, one entry a day. The entries are not checked for
    // repeated days.
    if (c.fordia.Count() > 31)
        AdicionarAlerta("ZC04", "forDia", Ocorrencias(31),
                        QStringLiteral("Grupo de Fornecimento diário de cana"));
    for (int i = 0; i < c.fordia.Count(); ++i) {
        const TForDiaCollectionItem& d = c.fordia.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("forDia"));
        // The day is an attribute, set directly and so without the length and presence checks that
        // AddNode gives an element.
        g->SetAttribute(QStringLiteral("dia"), QString::number(d.dia));
        Anexar(g.get(), AddNode(T::tcDe10, "ZC06", "qtde", 11, 21, 1, Dec(d.qtde),
                                QStringLiteral("Quantidade")));
        Anexar(n, std::move(g));
    }
    // The three quantities are mandatory once the group is open and stand between the daily
    // deliveries and the deductions, a position the schema fixes.
    Anexar(n, AddNode(T::tcDe10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes,
                      QStringLiteral("Quantidade Total do Mês")));
    Anexar(n, AddNode(T::tcDe10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt,
                      QStringLiteral("Quantidade Total Anterior")));
    Anexar(n, AddNode(T::tcDe10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer,
                      QStringLiteral("Quantidade Total Geral")));
    // An eleventh deduction raises the alert and is still written by the loop below.
    if (c.deduc.Count() > 10)
        AdicionarAlerta("ZC10", "deduc", Ocorrencias(10),
                        QStringLiteral("Grupo de Deduções – Taxas e Contribuições"));
    for (int i = 0; i < c.deduc.Count(); ++i) {
        const TDeducCollectionItem& d = c.deduc.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("deduc"));
        Anexar(g.get(), AddNode(T::tcStr, "ZC11", "xDed", 1, 60, 1, d.xDed,
                                QStringLiteral("Descrição da Dedução")));
        Anexar(g.get(), AddNode(T::tcDe2, "ZC12", "vDed", 1, 15, 1, Dec(d.vDed),
                                QStringLiteral("Valor da Dedução")));
        Anexar(n, std::move(g));
    }
    // The closing amounts are written as stored. Nothing here recalculates vLiqFor from vFor and
    // vTotDed or compares vTotDed with the deductions above, so the caller must keep them
    // consistent.
    Anexar(n, AddNode(T::tcDe2, "ZC13", "vFor", 1, 15, 1, Dec(c.vFor),
                      QStringLiteral("Valor dos Fornecimentos")));
    Anexar(n, AddNode(T::tcDe2, "ZC14", "vTotDed", 1, 15, 1, Dec(c.vTotDed),
                      QStringLiteral("Valor Total da Dedução")));
    Anexar(n, AddNode(T::tcDe2, "ZC15", "vLiqFor", 1, 15, 1, Dec(c.vLiqFor),
                      QStringLiteral("Valor Líquido dos Fornecimentos")));
    return no;
}

// The CNPJ alone decides whether the group exists; a contact, e-mail or phone without it is not
// written. With it, those three are mandatory.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_infRespTec() {
    const TinfRespTec& r = nfe_.infRespTec;
    if (r.CNPJ.isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infRespTec"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNodeCNPJ("#82", r.CNPJ, 1058, true));
    Anexar(n, AddNode(T::tcStr, "#083", "xContato", 2, 60, 1, r.xContato,
                      QStringLiteral("Nome da pessoa a ser contatada")));
    Anexar(n, AddNode(T::tcStr, "#084", "email", 6, 60, 1, r.email,
                      QStringLiteral("Endereço de E-mail")));
    Anexar(n, AddNode(T::tcStr, "#085", "fone", 7, 12, 1, r.fone, QStringLiteral("Telefone")));
    // The CSRT itself never reaches the document: only its hash with this run's key.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        // The identifier and the hash are written together or not at all, because a receiver needs
        // the identifier to know which code the hash was made from.
        Anexar(n, AddNode(T::tcInt, "#086", "idCSRT", 2, 2, 1, IdCSRT,
                          QStringLiteral("Identificador do código de segurança do responsável "
                                         "técnico")));
        // The hash covers the document's key, so pChaveNFe must already hold the final key when
        // this method runs. A key changed later would leave a hash that no longer matches the
        // document.
        Anexar(n, AddNode(T::tcStr, "#087", "hashCSRT", 28, 28, 1,
                          util::CalcularHashCSRT(CSRT, pChaveNFe),
                          QStringLiteral("Hash do token do código de segurança do responsável "
                                         "técnico")));
    }
    return no;
}

// Builds the protocol group from the stored answer and returns a node without testing whether
// there is one, so the decision to include it lies with the caller.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_protNFe() {
    const TProcDFe& p = nfe_.procNFe;
    TFxXmlDocument& doc = Document();
    TNo no = doc.CreateElement(QStringLiteral("protNFe"));
    // Two fixed decimals are needed because the version is stored as a number: 4 must appear as
    // "4.00" and 3.1 as "3.10".
    no->SetAttribute(QStringLiteral("versao"), QString::number(Versao(), 'f', 2));
    TNo inf = doc.CreateElement(QStringLiteral("infProt"));
    // Stays empty when the receipt time is invalid; the dhRecbto element is then written without
    // content.
    QString recebimento;
    if (p.dhRecbto.isValid()) {
        // The T is quoted in the pattern so that it is copied as a letter and not read as part of
        // the date format.
        recebimento = p.dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        // From version 3.10 the time carries its UTC offset. It is asked for the moment of receipt
        // and for the state behind Ide.cUF, not for the current time or this machine's zone.
        if (Versao() >= 3.10)
            recebimento += platform::fxutil::TimeZoneConf::Global().OffsetTexto(
                p.dhRecbto, platform::fxutil::UFDoCodigoIBGE(nfe_.Ide.cUF, true));
    }
    // The order of this array is the order of the elements in infProt. The names are those of the
    // document, which is why chDFe of the model appears as chNFe.
    const std::pair<const char*, QString> filhos[] = {
        {"tpAmb", TipoAmbienteToStr(p.tpAmb)},
        {"verAplic", p.verAplic},
        {"chNFe", p.chDFe},
        {"dhRecbto", recebimento},
        {"nProt", p.nProt},
        {"digVal", p.digVal},
        {"cStat", p.cStat},
        {"xMotivo", p.xMotivo},
    };
    // The protocol is the tax authority's answer: written as received, with no checks.
    for (const auto& [tag, valor] : filhos) {
        // An element is created for each pair, also when its value is empty, unlike the groups
        // above that leave out what has no data.
        TNo f = doc.CreateElement(QString::fromLatin1(tag));
        f->SetContent(valor);
        inf->AppendChild(std::move(f));
    }
    // infProt is moved in only after its children are complete, since inf no longer owns the node
    // afterwards.
    no->AppendChild(std::move(inf));
    return no;
}

}  // namespace dfe::nfe
