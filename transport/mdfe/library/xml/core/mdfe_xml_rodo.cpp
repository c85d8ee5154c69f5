// The modal wrapper (infModal), which holds the group of the document's mode, and the road group
// (rodo): the ANTT data, the traction vehicle with its owner and drivers, the trailers and the
// road seals.

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"

#include <utility>

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

namespace {

const QString kEstrangeiro = QStringLiteral("Identificação do Estrangeiro");

// The voucher condition of both layouts.
bool TemValePedagio(const Trodo& r) {
    // This one test serves both layouts, so it counts the devices held under rodo as well as those
    // under infANTT. A category other than tcNenhum is enough by itself, even when no device is
    // registered.
    const TvalePed& antt = r.infANTT().valePed();
    return r.valePed().disp().Count() > 0 || antt.disp().Count() > 0 ||
           antt.categCombVeic != TcategCombVeic::tcNenhum;
}

}  // namespace

// Relies on VersaoDF, which GerarXml sets before it builds any group. The attribute therefore
// shows the layout chosen there, "3.00" or "1.00", rather than the raw number held by the model.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infModal() {
    TNo no = Elemento(QStringLiteral("infModal"));
    no->SetAttribute(QStringLiteral("versaoModal"), VersaoMDFeToStr(VersaoDF));
    // The group of each mode, by its writer.
    static constexpr std::pair<TModalMDFe, TNo (TMDFeXmlWriter::*)()> kGrupos[] = {
        {TModalMDFe::moRodoviario, &TMDFeXmlWriter::Gerar_rodo},
        {TModalMDFe::moAereo, &TMDFeXmlWriter::Gerar_aereo},
        {TModalMDFe::moAquaviario, &TMDFeXmlWriter::Gerar_aquav},
        {TModalMDFe::moFerroviario, &TMDFeXmlWriter::Gerar_ferrov}};
    // The modes in the table are distinct, so at most one row matches and no break is needed. A
    // mode outside the table leaves infModal with its attribute and no child. A new mode needs a
    // row here as well as its own writer.
    for (const auto& [modal, gerar] : kGrupos)
        if (mdfe_.Ide().modal == modal)
            Anexar(no.get(), (this->*gerar)());
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_rodo() {
    // The order of the calls below is the order of the elements in the output, which the golden
    // tests compare as text, so a field cannot be moved for convenience.
    const Trodo& r = mdfe_.rodo();
    TNo no = Elemento(QStringLiteral("rodo"));
    TFxXmlNode* n = no.get();

    if (Ve300()) {
        const TinfANTT& a = r.infANTT();
        // infANTT is opened only when one of these five has data, which keeps an empty group out
        // of the document. The vehicle category is not among them: it is written when something
        // else, such as the RNTRC, has already opened the group.
        if (!a.RNTRC.isEmpty() || a.infCIOT().Count() > 0 || a.valePed().disp().Count() > 0 ||
            a.infContratante().Count() > 0 || a.infPag().Count() > 0)
            Anexar(n, Gerar_infANTT());
    } else {
        // Layout 1.00 has no infANTT, so both values come from rodo itself and whatever infANTT
        // holds for them is ignored. DigitosMDFe runs before the size check: "12.345.678" becomes
        // "12345678", which fits the exact size of 8.
        AnexarCampos(*this, n,
                     {{T::tcStr, "#02", "RNTRC", 8, 8, 0, DigitosMDFe(r.RNTRC),
                       "Registro Nacional de Transportadores Rodoviários de Carga"},
                      {T::tcStr, "#03", "CIOT", 12, 12, 0, r.CIOT,
                       "Código Identificador da Operação de Transporte"}});
    }
    // Written in both layouts and without a condition, so a road group with no other data still
    // starts with veicTracao.
    Anexar(n, Gerar_veicTracao());
    const TveicReboqueCollection& reboques = r.veicReboque();
    // The 3 is the maximum number of trailers. Exceeding it raises an alert but does not cut the
    // list: a fourth trailer still reaches the XML, and it is the schema that refuses it.
    AnexarLista(*this, n, reboques, {3, "#15", "veicReboque"},
                [&](const auto& item) -> TNo { return Gerar_veicReboque(item); });
    // In 1.00 the voucher is a direct child of rodo and follows the trailers; in 3.00
    // Gerar_infANTT has already written it, hence the version test.
    if (!Ve300() && TemValePedagio(r))
        Anexar(n, Gerar_valePed(r.valePed(), false));
    Anexar(n, AddNode(T::tcStr, "#45", "codAgPorto", 1, 16, 0, r.codAgPorto,
                      QStringLiteral("Código de Agendamento no Porto")));
    // Road seals exist in the 3.00 output only; in 1.00 any seals in the model are passed over
    // without an alert.
    if (Ve300()) {
        const TlacresCollection& lacres = r.lacRodo();
        AnexarLista(*this, n, lacres, {990, "#57", "lacRodo"}, [&](const auto& item) -> TNo {
            return GrupoDeCampos(
                *this, "lacRodo",
                {{T::tcStr, "#58", "nLacre", 1, 20, 1, item.nLacre, "Número dos Lacres"}});
        });
    }
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infANTT() {
    const Trodo& r = mdfe_.rodo();
    // Called from Gerar_rodo only for layout 3.00 and only when the group has data, so nothing
    // here tests for an empty group.
    const TinfANTT& a = r.infANTT();
    TNo no = Elemento(QStringLiteral("infANTT"));
    TFxXmlNode* n = no.get();

    Anexar(n, AddNode(T::tcStr, "#02", "RNTRC", 8, 8, 0, DigitosMDFe(a.RNTRC),
                      QStringLiteral("Registro Nacional de Transportadores Rodoviários de Carga")));
    AnexarLista(*this, n, a.infCIOT(), {990, "#04", "infCIOT"},
                [&](const auto& item) -> TNo { return Gerar_infCIOT(item); });
    // TemValePedagio is wider than the condition that opened the group, since it also accepts a
    // category without devices. In that case valePed comes out holding categCombVeic alone.
    if (TemValePedagio(r))
        Anexar(n, Gerar_valePed(a.valePed(), true));
    // Contractors and payees differ in their tails but share their opening lines, which both
    // writers obtain from Gerar_ParteRodo.
    AnexarLista(*this, n, a.infContratante(), {990, "#15", "infContratante"},
                [&](const auto& item) -> TNo { return Gerar_infContratante(item); });
    AnexarLista(*this, n, a.infPag(), {990, "#15", "infPag"},
                [&](const auto& item) -> TNo { return Gerar_infPag(item); });
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infCIOT(const TinfCIOTCollectionItem& c) {
    // The CIOT must have exactly 12 characters, but it is optional here, unlike the place it takes
    // as the key datum of the group.
    TNo no = Elemento(QStringLiteral("infCIOT"));
    Anexar(no.get(), AddNode(T::tcStr, "#05", "CIOT", 12, 12, 0, c.CIOT,
                             QStringLiteral("Código Identificador da Operação de Transporte")));
    Anexar(no.get(),
           AddNodeCNPJCPF(QStringLiteral("#06"), QStringLiteral("#07"), c.CNPJCPF, true, true));
    return no;
}

// The toll voucher: in layout 3.00 (under infANTT) the payer's CNPJ or CPF, each device's value
// and kind and the vehicle category; in 1.00 (under rodo) supplier, payer and purchase only.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_valePed(const TvalePed& v, bool layout300) {
    TNo no = Elemento(QStringLiteral("valePed"));
    TFxXmlNode* n = no.get();
    // The list writes one disp for each device and alerts above 990; with no devices, valePed goes
    // straight to the category in 3.00.
    AnexarLista(*this, n, v.disp(), {990, "#24", "disp"}, [&](const TdispCollectionItem& d) -> TNo {
        TNo g = Elemento(QStringLiteral("disp"));
        TFxXmlNode* dn = g.get();
        Anexar(dn, AddNode(T::tcStr, "#25", "CNPJForn", 14, 14, 1, d.CNPJForn,
                           QStringLiteral("CNPJ da empresa fornecedora do Vale-Pedágio")));
        // CNPJPg holds the payer's document of either kind, and in 3.00 its length picks the tag:
        // "11222333000181" has 14 characters and goes out as CNPJPg, "12345678909" has 11 and goes
        // out as CPFPg. An empty payer also takes the CPFPg branch, where the field is optional.
        // The length is that of the stored text, so the document must be held as bare digits.
        // Layout 1.00 uses CNPJPg whatever the length.
        if (!layout300 || d.CNPJPg.size() == 14)
            Anexar(dn,
                   AddNode(T::tcStr, "#26", "CNPJPg", 14, 14, 0, d.CNPJPg,
                           QStringLiteral("CNPJ do responsável pelo pagamento do Vale-Pedágio")));
        else
            Anexar(dn,
                   AddNode(T::tcStr, "#26", "CPFPg", 11, 11, 0, d.CNPJPg,
                           QStringLiteral("CPF do responsável pelo pagamento do Vale-Pedágio")));
        Anexar(dn, AddNode(T::tcStr, "#27", "nCompra", 1, 20, 0, d.nCompra,
                           QStringLiteral("Número do comprovante de compra")));
        // The value is mandatory in 3.00, so it is passed even when zero, while the kind of
        // voucher is optional.
        if (layout300) {
            AnexarCampos(
                *this, dn,
                {{T::tcDe2, "#28", "vValePed", 1, 15, 1, Dec(d.vValePed), "Valor do Vale-Pedagio"},
                 {T::tcStr, "#27", "tpValePed", 1, 2, 0, tpValePedToStr(d.tpValePed),
                  "Tipo de Vale Pedágio"}});
        }
        return g;
    });
    // The category belongs to the whole voucher and not to a device, so it is written once, after
    // the list.
    if (layout300)
        Anexar(n, AddNode(T::tcStr, "#02", "categCombVeic", 1, 2, 0,
                          categCombVeicToStr(v.categCombVeic),
                          QStringLiteral("Categoria de Combinação Veicular")));
    return no;
}

// A party of the road group (contractor or payee), the group `nome`: its name, then its foreign
// id or else its CNPJ/CPF.
template <class Parte>
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_ParteRodo(const char* nome, const Parte& p) {
    // Any item with xNome, idEstrangeiro and CNPJCPF can be passed as Parte. The caller receives
    // the node still unattached and appends its own fields after these.
    TNo no = Elemento(QString::fromLatin1(nome));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#25", "xNome", 2, 60, 0, p.xNome,
                      QStringLiteral("Razão social ou Nome")));
    // The foreign id wins when both are filled: a party with "EX123456" and a CNPJ is written with
    // idEstrangeiro only, so the two identifications never appear together.
    if (!p.idEstrangeiro.isEmpty())
        Anexar(n,
               AddNode(T::tcStr, "#26", "idEstrangeiro", 2, 20, 0, p.idEstrangeiro, kEstrangeiro));
    else
        Anexar(n, AddNodeCNPJCPF(QStringLiteral("#26"), QStringLiteral("#26a"), p.CNPJCPF, true,
                                 true));
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infContratante(const TinfContratanteCollectionItem& c) {
    TNo no = Gerar_ParteRodo("infContratante", c);
    TFxXmlNode* n = no.get();
    const TinfContrato& k = c.infContrato();
    // Both fields of infContrato are mandatory, so the group is written only when both have data.
    // A contractor with number "CT-2" and a zero value gets no infContrato at all.
    if (!k.NroContrato.isEmpty() && k.vContratoGlobal != Currency()) {
        Anexar(n, GrupoDeCampos(*this, "infContrato",
                                {{T::tcStr, "#23", "NroContrato", 1, 20, 1, k.NroContrato,
                                  "Numero do Contrato do Transportador"},
                                 {T::tcDe2, "#24", "vContratoGlobal", 1, 15, 1,
                                  Dec(k.vContratoGlobal), "Valor Global do Contrato"}}));
    }
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infPag(const TinfPagCollectionItem& p) {
    TNo no = Gerar_ParteRodo("infPag", p);
    TFxXmlNode* n = no.get();
    // The components come right after the party's identification and before the contract total. No
    // sum is checked here: vContrato is written as the model gives it, even if the components add
    // up to something else.
    AnexarLista(*this, n, p.Comp(), {990, "#15", "Comp"}, [&](const TCompCollectionItem& c) -> TNo {
        return GrupoDeCampos(*this, "Comp",
                             {{T::tcStr, "#25", "tpComp", 2, 2, 1, CompToStr(c.tpComp),
                               "Tipo de Componente de Pagamento do Frete"},
                              {T::tcDe2, "#25", "vComp", 1, 15, 1, Dec(c.vComp),
                               "Valor do Componente de Pagamento do Frete"},
                              {T::tcStr, "#25", "xComp", 2, 60, 0, c.xComp,
                               "Descrição do Componente de Pagamento do Frete (Outros)"}});
    });
    AnexarCampos(*this, n,
                 {{T::tcDe2, "#25", "vContrato", 1, 15, 1, Dec(p.vContrato), "Valor do Contrato"},
                  {T::tcStr, "#25", "indAltoDesemp", 1, 1, 0, IndAltoDesempToStr(p.indAltoDesemp)},
                  {T::tcStr, "#25", "indPag", 1, 1, 1, IndPagToStr(p.indPag),
                   "Indicador da forma de pagamento"},
                  {T::tcDe2, "#25", "vAdiant", 1, 15, 0, Dec(p.vAdiant), "Valor do Adiantamento"}});
    // A flag written only when set: "1" for tiSim, and no tag at all for any other value.
    if (p.indAntecipaAdiant == TIndicador::tiSim)
        Anexar(n, AddNode(T::tcStr, "#25", "indAntecipaAdiant", 1, 1, 1, QStringLiteral("1")));
    // Instalments belong to payment in terms only. Those left in the model of a cash payment are
    // skipped without an alert, so switching indPag does not require clearing infPrazo.
    if (p.indPag == TIndPag::ipPrazo) {
        AnexarLista(
            *this, n, p.infPrazo(), {990, "#15", "infPrazo"},
            [&](const TInfPrazoCollectionItem& parcela) -> TNo {
                // The number is padded with zeros to the three characters the field demands: 1
                // becomes "001" and 12 becomes "012". Padding does not cut, so 1000 keeps its four
                // digits and exceeds the maximum size.
                return GrupoDeCampos(
                    *this, "infPrazo",
                    {{T::tcStr, "#25", "nParcela", 3, 3, 1,
                      QString::number(parcela.nParcela).rightJustified(3, u'0'),
                      "Numero da Parcela"},
                     {T::tcDat, "#25", "dVenc", 10, 10, 1,
                      platform::base::TDateTimeToDateTime(parcela.dVenc), "Data de vencimento"},
                     {T::tcDe2, "#25", "vParcela", 1, 15, 1, Dec(parcela.vParcela),
                      "Valor da Parcela"}});
            });
    }
    Anexar(n, AddNode(T::tcStr, "#25", "tpAntecip", 1, 1, 0, tpAntecipToStr(p.tpAntecip),
                      QStringLiteral("Tipo de Permissão de Antecipação das parcelas")));
    // Appended for every payment, since Gerar_infBanc returns a node in all its branches.
    Anexar(n, Gerar_infBanc(p.infBanc()));
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infBanc(const TinfBanc& b) {
    TNo no = Elemento(QStringLiteral("infBanc"));
    TFxXmlNode* n = no.get();
    // The three ways of payment exclude one another, in this order of precedence: PIX, the
    // institution's CNPJ, then bank and branch. A payment holding a PIX key together with bank
    // "001" is written with the PIX alone.
    if (!b.PIX.isEmpty()) {
        Anexar(n, AddNode(T::tcStr, "#", "PIX", 2, 60, 1, b.PIX, QStringLiteral("Chave PIX")));
    } else if (!b.CNPJIPEF.isEmpty()) {
        Anexar(n, AddNode(T::tcStr, "#", "CNPJIPEF", 14, 14, 1, b.CNPJIPEF,
                          QStringLiteral("CNPJ da Instituição de pagamento Eletrônico do Frete")));
    } else {
        // Also the fallback when nothing is filled; both fields are mandatory, so they are handed
        // to AddNode even when empty.
        AnexarCampos(*this, n,
                     {{T::tcStr, "#", "codBanco", 3, 5, 1, b.codBanco, "Código do Banco"},
                      {T::tcStr, "#", "codAgencia", 1, 10, 1, b.codAgencia, "Código da Agência"}});
    }
    return no;
}

// The vehicle's lines up to its owner, alike in the tractor and the trailers; the tractor's
// capacity in KG is optional, a trailer's mandatory.
void TMDFeXmlWriter::Gerar_Veiculo(TFxXmlNode* n, const TveiculoMDFe& v, int ocorrenciaCapKG) {
    // ocorrenciaCapKG is the minimum occurrence of capKG: 0 makes it optional, 1 mandatory. The
    // caller's choice is the only difference between tractor and trailer in these lines.
    AnexarCampos(*this, n,
                 {{T::tcStr, "#05", "cInt", 1, 10, 0, v.cInt, "Código interno do veículo"},
                  {T::tcStr, "#06", "placa", 1, 7, 1, v.placa, "Placa do Veículo"},
                  {T::tcStr, "#06a", "RENAVAM", 9, 11, 0, v.RENAVAM, "RENAVAM"},
                  {T::tcInt, "#07", "tara", 1, 6, 1, v.tara, "Tara em KG"},
                  {T::tcInt, "#08", "capKG", 1, 6, ocorrenciaCapKG, v.capKG, "Capacidade em KG"},
                  {T::tcInt, "#09", "capM3", 1, 6, 0, v.capM3, "Capacidade em m3"}});
    // Gerar_prop returns null when there is no owner to write, and Anexar ignores a null child, so
    // no test is needed here.
    Anexar(n, Gerar_prop(v.prop()));
}

// The body kind and the licensing UF that close both vehicle groups.
void TMDFeXmlWriter::Gerar_Carroceria(TFxXmlNode* n, const TveiculoMDFe& v) {
    AnexarCampos(*this, n,
                 {{T::tcStr, "#22", "tpCar", 2, 2, 1, dfe::TipoCarroceriaToStr(v.tpCar),
                   "Tipo de Carroceria"},
                  {T::tcStr, "#23", "UF", 2, 2, 0, v.UF, "Código IBGE da UF"}});
    // The size check cannot tell a real state from any two letters: "XX" passes it and is caught
    // only here. The UF is optional in this place, so an empty one is not validated.
    if (!v.UF.isEmpty() && !dfe::util::ValidarUF(v.UF))
        Invalido("#23", "UF", QStringLiteral("Sigla da UF"));
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_veicTracao() {
    const TveicTracao& v = mdfe_.rodo().veicTracao();
    TNo no = Elemento(QStringLiteral("veicTracao"));
    TFxXmlNode* n = no.get();

    // The fields shared with the trailers are split in two calls because the tractor has its
    // drivers and its wheel type between the owner and the body kind.
    Gerar_Veiculo(n, v, 0);
    // More than 10 drivers raise an alert.
    AnexarLista(*this, n, v.condutor(), {10, "#18", "condutor"},
                [&](const TcondutorCollectionItem& c) -> TNo {
                    return GrupoDeCampos(
                        *this, "condutor",
                        {{T::tcStr, "#19", "xNome", 2, 60, 1, c.xNome, "Razão social ou Nome"},
                         {T::tcStr, "#20", "CPF", 11, 11, 1, c.CPF, "CPF"}});
                });
    Anexar(n, AddNode(T::tcStr, "#21", "tpRod", 2, 2, 1, dfe::TipoRodadoToStr(v.tpRod),
                      QStringLiteral("Tipo de Rodado")));
    Gerar_Carroceria(n, v);
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_veicReboque(const TveicReboqueCollectionItem& v) {
    TNo no = Elemento(QStringLiteral("veicReboque"));
    Gerar_Veiculo(no.get(), v, 1);
    Gerar_Carroceria(no.get(), v);
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_prop(const Tprop& p) {
    // Only these three fields decide whether there is an owner. A state registration or a UF alone
    // does not count, and then the group is left out whole, together with the checks below.
    if (p.CNPJCPF.isEmpty() && p.RNTRC.isEmpty() && p.xNome.isEmpty())
        return nullptr;
    TNo no = Elemento(QStringLiteral("prop"));
    TFxXmlNode* n = no.get();
    const QString rotuloIE = QStringLiteral("Inscrição Estadual");

    Anexar(n, AddNodeCNPJCPF(QStringLiteral("#11"), QStringLiteral("#12"), p.CNPJCPF, true, true));
    // Once the group exists, RNTRC and name are mandatory, so an owner known only by a CNPJ still
    // has both passed on as required fields.
    AnexarCampos(*this, n,
                 {{T::tcStr, "#13", "RNTRC", 8, 8, 1, DigitosMDFe(p.RNTRC),
                   "Registro Nacional de Transportadores Rodoviários de Carga"},
                  {T::tcStr, "#14", "xNome", 2, 60, 1, p.xNome, "Razão social ou Nome"}});
    // An empty registration is passed with minimum size 0 and is never validated, as ValidarIE is
    // reached only from the other branch.
    if (p.IE.isEmpty()) {
        Anexar(n, AddNode(T::tcStr, "#15", "IE", 0, 14, 1, QString()));
    } else {
        if (p.IE == QLatin1String("ISENTO"))
            Anexar(n, AddNode(T::tcStr, "#15", "IE", 0, 14, 1, p.IE, rotuloIE));
        else
            Anexar(n, AddNode(T::tcStr, "#15", "IE", 2, 14, 1, DigitosMDFe(p.IE), rotuloIE));
        // The check depends on the owner's UF as well as on the number, and runs only with the
        // ValidarInscricoes option on.
        if (Opcoes().ValidarInscricoes && !dfe::util::ValidarIE(p.IE, p.UF))
            Invalido("#15", "IE", rotuloIE);
    }
    Anexar(n, AddNode(T::tcStr, "#16", "UF", 2, 2, 1, p.UF, QStringLiteral("Código IBGE da UF")));
    // Here the UF is mandatory, so it is validated without first testing for an empty value,
    // unlike the licensing UF of the vehicle.
    if (!dfe::util::ValidarUF(p.UF))
        Invalido("#16", "UF", QStringLiteral("Sigla da UF"));
    Anexar(n, AddNode(T::tcStr, "#17", "tpProp", 1, 1, 1, dfe::tpPropToStr(p.tpProp),
                      QStringLiteral("Tipo de Proprietário")));
    return no;
}

}  // namespace transport::mdfe
