// The items: det with its product, the tax frame imposto (which tax groups an item writes,
// in which order) and the advance-payment references.

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Ocorrencias;

}  // namespace

// Sibling order matters, since the NF-e schema defines these children as a sequence. Gerar_prod
// may also change the item in the model (GTINs, description), so later readers of the product see
// the adjusted values.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_det(int index) {
    TDetCollectionItem& item = nfe_.Det.Items(index);
    TNo no = ElementoSemPrefixo(QStringLiteral("det"));
    // The stored item number, not the position.
    no->SetAttribute(QStringLiteral("nItem"), QString::number(item.Prod.nItem));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_prod(index));
    Anexar(n, Gerar_imposto(index));
    // The group's only condition; GerarGrupoImpostoDevol does not test again.
    if (item.pDevol > Currency())
        Anexar(n, GerarGrupoImpostoDevol(item));
    Anexar(n, AddNode(T::tcStr, "V01", "infAdProd", 1, 500, 0, item.infAdProd,
                      QStringLiteral("Informações adicionais do Produto")));
    Anexar(n, GerarGrupoObsItem(item));
    Anexar(n, AddNode(T::tcDe2, "V01", "vItem", 1, 15, 0, QVariant::fromValue(item.vItem),
                      QStringLiteral("Valor total do Item")));
    for (TNo& ref : Gerar_DFeReferenciadoLista(item.DFeReferenciado))
        Anexar(n, std::move(ref));
    Anexar(n, Gerar_gPagAntecipadoItem(item));
    return no;
}

// Chooses the tax groups from the purpose of the note, the credit and debit types, the kind of
// item and the layout version. Each builder may still return null for an item without data.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_imposto(int index) {
    TDetCollectionItem& item = nfe_.Det.Items(index);
    TImposto& imp = item.Imposto;
    const TIde& ide = nfe_.Ide;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("imposto"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcDe2, "M02", "vTotTrib", 1, 15, 0, QVariant::fromValue(imp.vTotTrib),
                QStringLiteral("Valor Aproximado Total de Tributos")));

    const TFinalidadeNFe f = ide.finNFe;
    const TtpNFCredito c = ide.tpNFCredito;
    const TtpNFDebito d = ide.tpNFDebito;
    // A note is regular when it is neither credit nor debit and the government purchase is not
    // togRecebimentoPag.
    const bool regular = f != TFinalidadeNFe::fnCredito && f != TFinalidadeNFe::fnDebito &&
                         ide.gCompraGov.tpOperGov != TtpOperGov::togRecebimentoPag;
    // Classic taxes go into regular notes and into three credit and three debit types. A credit
    // note of type tcRetorno gets them; one whose types match none of the six goes straight to
    // ISel and IBSCBS.
    const bool classico =
        regular || c == TtpNFCredito::tcRetorno || c == TtpNFCredito::tcReducaoValores ||
        c == TtpNFCredito::tcRetornoRecusaParcial || d == TtpNFDebito::tdPagamentoAntecipado ||
        d == TtpNFDebito::tdPerdaEmEstoque || d == TtpNFDebito::tdRetornoRecusaParcial;
    if (classico) {
        if (regular || d != TtpNFDebito::tdPagamentoAntecipado) {
            // With layout 4.0, a cListServ of 14.01 is enough to make the item a service. In 2.0
            // the same item needs cSitTrib, otherwise it is treated as goods.
            const bool servico = imp.ISSQN.cSitTrib != TISSQNcSitTrib::ISSQNcSitTribVazio ||
                                 (v > 3.0 && !imp.ISSQN.cListServ.isEmpty());
            if (servico) {
                // Services may carry IPI beside ISSQN from layout 3.0 on; ICMS and II belong to
                // the goods branch.
                if (v >= 3.0)
                    add(GerarGrupoIPI(item));
                add(GerarGrupoISSQN(item));
            } else {
                add(GerarGrupoICMS(index));
                add(GerarGrupoIPI(item));
                add(GerarGrupoII(item));
            }
        } else if (f == TFinalidadeNFe::fnDebito) {
            // An advance-payment debit note carries only the expected ICMS and the IPI.
            if (imp.ICMS.CST == TCSTIcms::cstICMSPrevisto)
                add(GerarGrupoICMS(index));
            add(GerarGrupoIPI(item));
        }
        add(GerarGrupoPIS(item));
        add(GerarGrupoPISST(item));
        add(GerarGrupoCOFINS(item));
        add(GerarGrupoCOFINSST(item));
        // The partition percentage alone triggers the group, so other destination amounts without
        // it are not written.
        if (imp.ICMSUFDest.pICMSInterPart > Currency())
            add(GerarGrupoICMSUFDest(item));
    }
    // Outside the classic block, so these apply to all notes. ISel needs both a CST and a positive
    // base.
    if (!imp.ISel.CSTIS.isEmpty() && imp.ISel.vBCIS > Currency())
        add(Gerar_ISel(imp.ISel));
    add(Gerar_IBSCBS(imp.IBSCBS));
    return no;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_gPagAntecipadoItem(const TDetCollectionItem& item) {
    const TgRefNFeCollection& lista = item.gPagAntecipado.gRefNFe;
    if (lista.Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    for (int i = 0; i < lista.Count(); ++i) {
        TNo ref = ElementoSemPrefixo(QStringLiteral("gRefNFe"));
        Anexar(ref.get(), AddNode(T::tcStr, "VD03", "refNFe", 44, 44, 1, lista.Items(i).refNFe));
        Anexar(no.get(), std::move(ref));
    }
    // All references are written; passing 99 just adds an alert.
    if (lista.Count() > 99)
        AdicionarAlerta("VD02", "gRefNFe", Ocorrencias(99));
    return no;
}

}  // namespace dfe::nfe
