// The totals (total): copied from the model, never added up from the items.

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include "platform/base/date_time.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Positivo;

}  // namespace

// Builds the total element and returns it to the caller, who then owns it. Children are appended
// in the order the layout prescribes, which an XML schema sequence makes binding, so moving a call
// changes the document. ICMSTot is always written; ISSQNtot and retTrib only when they carry a
// positive amount.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_total() {
    const TTotal& t = nfe_.Total;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("total"));
    // Plain pointer for appending; ownership stays with no until the return.
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcDe2, "W60", "vProdLiqTot", 1, 15, 0, t.vProdLiqTot,
                      QStringLiteral("Valor Total Líquido dos Produtos ou Serviços (sem "
                                     "tributos)")));

    const TICMSTot& i = t.ICMSTot;
    TNo icms = ElementoSemPrefixo(QStringLiteral("ICMSTot"));
    TFxXmlNode* in = icms.get();
    // Captures the pointer in by reference, and this matters: the later blocks point it at
    // ISSQNtot or retTrib, and the same lambda then writes there. Each block must therefore set it
    // before its first call.
    const auto valor = [&](const char* id, const char* tag, int occ, Currency c,
                           const char* descricao) {
        // The descriptions hold accented letters, hence fromUtf8.
        Anexar(in, AddNode(T::tcDe2, id, tag, 1, 15, occ, Dec(c), QString::fromUtf8(descricao)));
    };
    valor("W03", "vBC", 1, i.vBC, "Valor da BC do ICMS");
    valor("W04", "vICMS", 1, i.vICMS, "Valor do ICMS");
    // Version gates compare doubles, and 3.10 is the number 3.1: a 3.1 or 4.0 document gets these
    // four tags, a 3.0 one does not.
    if (v >= 3.10) {
        valor("W04a", "vICMSDeson", 1, i.vICMSDeson, "Valor do ICMS Desoneração");
        valor("W04c", "vFCPUFDest", 0, i.vFCPUFDest, "Valor do ICMS");
        valor("W04e", "vICMSUFDest", 0, i.vICMSUFDest, "Valor do ICMS");
        valor("W04g", "vICMSUFRemet", 0, i.vICMSUFRemet, "Valor do ICMS");
    }
    // Kept apart from the next 4.0 block because vBCST and vST come between them in every version.
    // Merging the two would change the order of the tags.
    if (v >= 4.0)
        valor("W04h", "vFCP", 1, i.vFCP,
              "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    valor("W05", "vBCST", 1, i.vBCST, "Valor da BC do ICMS ST");
    valor("W06", "vST", 1, i.vST, "Valor TOTAL Icms substituição Tributária");
    if (v >= 4.0) {
        valor("W06a", "vFCPST", 1, i.vFCPST, "Valor do FCP retido por Substituição Tributária");
        valor("W06b", "vFCPSTRet", 1, i.vFCPSTRet,
              "Valor do FCP retido por Substituição Tributária");
        valor("W06b1", "qBCMono", 0, i.qBCMono, "Quantidade tributada");
        valor("W06c", "vICMSMono", 0, i.vICMSMono, "Valor do ICMS próprio");
        valor("W06c1", "qBCMonoReten", 0, i.qBCMonoReten,
              "Quantidade tributada sujeita a retenção");
        valor("W06d", "vICMSMonoReten", 0, i.vICMSMonoReten, "Valor do ICMS com retenção");
        valor("W06d1", "qBCMonoRet", 0, i.qBCMonoRet, "Quantidade tributada retida anteriormente");
        valor("W06e", "vICMSMonoRet", 0, i.vICMSMonoRet, "Valor do ICMS retido anteriormente");
    }
    valor("W07", "vProd", 1, i.vProd, "Valor Total Bruto dos Produtos ou Serviços");
    valor("W08", "vFrete", 1, i.vFrete, "Valor Total do Frete");
    valor("W09", "vSeg", 1, i.vSeg, "Valor Total do Seguro");
    valor("W10", "vDesc", 1, i.vDesc, "Valor do desconto");
    valor("W11", "vII", 1, i.vII, "Valor do Imposto de Importação");
    valor("W12", "vIPI", 1, i.vIPI, "Valor do Imposto sobre Produtos Industrializados");
    // Another version gate placed for order: vIPIDevol has to stand between vIPI and vPIS.
    if (v >= 4.0)
        valor("W12a", "vIPIDevol", 1, i.vIPIDevol, "Valor do IPI Devolvido");
    valor("W13", "vPIS", 1, i.vPIS, "Valor do PIS");
    valor("W14", "vCOFINS", 1, i.vCOFINS, "Valor do COFINS");
    valor("W15", "vOutro", 1, i.vOutro, "Outras Despesas Acessórias");
    valor("W16", "vNF", 1, i.vNF, "Valor Total do DF-e");
    valor("W16a", "vTotTrib", 0, i.vTotTrib, "Valor Aproximado Total de Tributos");
    // Attached once filled. The move empties icms, so nothing may use that variable afterwards.
    Anexar(n, std::move(icms));

    const TISSQNtot& s = t.ISSQNtot;
    // Only these five amounts decide whether the group exists. With vServ at 100.00 and the rest
    // zero it is written; the fields added in 3.10, such as vISSRet, do not bring it about by
    // themselves.
    if (Positivo(s.vServ) || Positivo(s.vBC) || Positivo(s.vISS) || Positivo(s.vPIS) ||
        Positivo(s.vCOFINS)) {
        // The new node becomes the target of valor, so the calls below no longer write into
        // ICMSTot.
        TNo g = ElementoSemPrefixo(QStringLiteral("ISSQNtot"));
        in = g.get();
        valor("W18", "vServ", 0, s.vServ,
              "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / "
              "Valor do Serviço");
        valor("W19", "vBC", 0, s.vBC, "Valor da BC do ICMS");
        valor("W20", "vISS", 0, s.vISS, "Valor do Imposto sobre Serviço");
        valor("W21", "vPIS", 0, s.vPIS, "Valor do PIS");
        valor("W22", "vCOFINS", 0, s.vCOFINS, "Valor do COFINS");
        if (v >= 3.10) {
            // A date cannot go through valor, which is fixed to tcDe2, so AddNode is called
            // directly. Both length limits are 10, and the model's date is converted first.
            Anexar(in, AddNode(T::tcDat, "W22a", "dCompet", 10, 10, 1,
                               platform::base::TDateTimeToDateTime(s.dCompet),
                               QStringLiteral("Data da Prestação do Serviço")));
            valor("W22b", "vDeducao", 0, s.vDeducao, "Valor da Dedução");
            valor("W22c", "vOutro", 0, s.vOutro, "Valor Outras Deduções");
            valor("W22d", "vDescIncond", 0, s.vDescIncond, "Valor Desconto Incondicionado");
            valor("W22e", "vDescCond", 0, s.vDescCond, "Valor Desconto Condicionado");
            valor("W22f", "vISSRet", 0, s.vISSRet, "Valor Retenção ISS");
            // RTISSNenhum is expressed by leaving the tag out; the reader turns the missing tag
            // into code 0.
            if (s.cRegTrib != TRegTribISSQN::RTISSNenhum)
                Anexar(in,
                       AddNode(T::tcStr, "W22g", "cRegTrib", 1, 1, 0, RegTribISSQNToStr(s.cRegTrib),
                               QStringLiteral("Código do Regime Especial de Tributação")));
        }
        Anexar(n, std::move(g));
    }

    const TretTrib& r = t.retTrib;
    // All seven amounts of the group are tested, so it is left out only when none is positive. A
    // vIRRF of 15.00 alone is enough to write it.
    if (Positivo(r.vRetPIS) || Positivo(r.vRetCOFINS) || Positivo(r.vRetCSLL) ||
        Positivo(r.vBCIRRF) || Positivo(r.vIRRF) || Positivo(r.vBCRetPrev) ||
        Positivo(r.vRetPrev)) {
        // The target of valor is switched again, this time to retTrib.
        TNo g = ElementoSemPrefixo(QStringLiteral("retTrib"));
        in = g.get();
        valor("W24", "vRetPIS", 0, r.vRetPIS, "Valor Retido do PIS");
        valor("W25", "vRetCOFINS", 0, r.vRetCOFINS, "Valor Retido do COFINS");
        valor("W26", "vRetCSLL", 0, r.vRetCSLL,
              "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
        valor("W27", "vBCIRRF", 0, r.vBCIRRF, "Base de Cálculo do IRRF");
        valor("W28", "vIRRF", 0, r.vIRRF, "Valor do Imposto de Renda Retido na Fonte");
        valor("W29", "vBCRetPrev", 0, r.vBCRetPrev,
              "Base de Cálculo da Retenção da Previdência Social");
        valor("W30", "vRetPrev", 0, r.vRetPrev, "Valor da Retenção da Previdência Social");
        Anexar(n, std::move(g));
    }

    // These two groups have their own generators and must follow retTrib and precede vNFTot.
    Anexar(n, Gerar_ISTot(t.ISTot));
    Anexar(n, Gerar_IBSCBSTot(t.IBSCBSTot));
    // Closes the element, outside ICMSTot, and is separate from the vNF written there: by its
    // description this total also counts IBS, CBS and IS. The value comes from the model as it
    // stands, so keeping the two consistent is up to whoever fills it.
    Anexar(n, AddNode(T::tcDe2, "W60", "vNFTot", 1, 15, 0, t.vNFTot,
                      QStringLiteral("Valor Total da NF considerando os impostos por fora IBS, "
                                     "CBS e IS")));
    return no;
}

}  // namespace dfe::nfe
