// The groups after the documents carried: insurance (seg), predominant product (prodPred) with
// the places of a full load, totals (tot), the manifest's seals, the parties authorised to fetch
// the XML, additional information and the responsible technician.

#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

// Elements come out in the order they are appended here: infResp, infSeg when it applies, nApol,
// then one nAver per endorsement. infResp is written for every entry, while infSeg depends on the
// issuer type of the manifest, not on the entry's responsible party.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_seg(const TSegCollectionItem& s) {
    TNo no = Elemento(QStringLiteral("seg"));
    TFxXmlNode* n = no.get();

    TNo resp = Elemento(QStringLiteral("infResp"));
    Anexar(resp.get(), AddNode(T::tcStr, "#120", "respSeg", 1, 1, 1, RspSegToStr(s.respSeg),
                               QStringLiteral("Responsável pelo Seguro")));
    // The issuer as responsible party gets no document, even if CNPJCPF is filled. For a service
    // taker with an empty document the false flag means no element and no alert. The insurer's
    // call below passes true instead, so an empty CNPJ there becomes fourteen zeros and an alert.
    if (s.respSeg == TRspSegMDFe::rsTomadorServico)
        Anexar(resp.get(), AddNodeCNPJCPF(QStringLiteral("#121"), QStringLiteral("#122"), s.CNPJCPF,
                                          false, true));
    Anexar(n, std::move(resp));

    const TTpEmitenteMDFe emitente = mdfe_.Ide().tpEmit;
    // The first two issuer types get infSeg even when its data is empty, so that the missing name
    // and CNPJ are reported. For own cargo the group is optional and needs both fields: a name of
    // "SEG" with an empty CNPJ writes nothing.
    const bool comSeguradora = emitente == TTpEmitenteMDFe::teTransportadora ||
                               emitente == TTpEmitenteMDFe::teTranspCTeGlobalizado ||
                               (emitente == TTpEmitenteMDFe::teTranspCargaPropria &&
                                !s.xSeg.isEmpty() && !s.CNPJ.isEmpty());
    if (comSeguradora) {
        TNo seg = Elemento(QStringLiteral("infSeg"));
        Anexar(seg.get(), AddNode(T::tcStr, "#130", "xSeg", 1, 30, 1, s.xSeg,
                                  QStringLiteral("Nome da Seguradora")));
        Anexar(seg.get(),
               AddNodeCNPJCPF(QStringLiteral("#131"), QStringLiteral("#132"), s.CNPJ, true, true));
        Anexar(n, std::move(seg));
    }
    Anexar(n, AddNode(T::tcStr, "#126", "nApol", 1, 20, 0, s.nApol,
                      QStringLiteral("Número da Apólice")));
    // The limit of 990 only raises an alert; it does not cut the list, so 991 endorsements give
    // 991 elements and one alert. An endorsement with an empty number yields no element.
    AnexarLista(*this, n, s.aver(), {990, "#", "nAver"}, [&](const auto& item) -> TNo {
        return AddNode(T::tcStr, "#127", "nAver", 1, 40, 0, item.nAver,
                       QStringLiteral("Número da Averbação"));
    });
    return no;
}

// A postal code wins over coordinates, and the two forms are never written together. A place with
// neither still returns its element, empty, which Gerar_prodPred uses for the unfilled side of a
// full load.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infLocal(const char* tag, const TinfLocal& local) {
    TNo no = Elemento(QString::fromLatin1(tag));
    if (local.CEP > 0) {
        Anexar(no.get(),
               AddNode(T::tcInt, "#141", "CEP", 8, 8, 1, local.CEP, QStringLiteral("CEP")));
    } else if (local.latitude != 0 || local.longitude != 0) {
        // One non-zero coordinate is enough to write both: a longitude of -48.2 alone gives a
        // latitude of 0.000000. Zero in both counts as not filled.
        AnexarCampos(*this, no.get(),
                     {{T::tcDe6, "#142", "latitude", 1, 10, 1, local.latitude, "Latitude"},
                      {T::tcDe6, "#143", "longitude", 1, 11, 1, local.longitude, "Longitude"}});
    }
    return no;
}

// Returns null when there is no product description, whatever the other fields and places hold.
// The layout is not checked here; the tests expect no product group in 1.00, so that choice rests
// with the caller.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_prodPred() {
    const TprodPred& p = mdfe_.prodPred();
    if (p.xProd.isEmpty())
        return nullptr;
    TNo no = GrupoDeCampos(
        *this, "prodPred",
        {{T::tcStr, "#136", "tpCarga", 2, 2, 1, CargaToStr(p.tpCarga), "Tipo de Carga"},
         {T::tcStr, "#137", "xProd", 1, 120, 1, p.xProd, "Descrição do Produto ou Serviço"},
         {T::tcStr, "#138", "cEAN", 0, 14, 0, p.cEAN, "Código de Barra do Item"},
         {T::tcStr, "#139", "NCM", 2, 8, 0, p.NCM, "Código NCM"}});
    TFxXmlNode* n = no.get();
    // This repeats the conditions Gerar_infLocal branches on. A new way of giving a place has to
    // be added in both, or a place filled only that way would not open infLotacao.
    const auto preenchido = [](const TinfLocal& l) {
        return l.CEP > 0 || l.latitude != 0 || l.longitude != 0;
    };
    // One filled place opens the group, and then both children are written, in loading and
    // unloading order.
    if (preenchido(p.infLocalCarrega()) || preenchido(p.infLocalDescarrega())) {
        TNo lotacao = Elemento(QStringLiteral("infLotacao"));
        Anexar(lotacao.get(), Gerar_infLocal("infLocalCarrega", p.infLocalCarrega()));
        Anexar(lotacao.get(), Gerar_infLocal("infLocalDescarrega", p.infLocalDescarrega()));
        Anexar(n, std::move(lotacao));
    }
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_tot() {
    const Ttot& t = mdfe_.tot();
    TNo no = Elemento(QStringLiteral("tot"));
    TFxXmlNode* n = no.get();
    // The counts have a minimum occurrence of 0, so a count of zero leaves its element out.
    Anexar(n, AddNode(T::tcInt, "#069", "qCTe", 1, 4, 0, t.qCTe,
                      QStringLiteral("Quantidade total de CTe relacionados no Manifesto")));
    // The paper CT and NF counts exist only in layout 1.00.
    if (!Ve300())
        Anexar(n, AddNode(T::tcInt, "#070", "qCT", 1, 4, 0, t.qCT,
                          QStringLiteral("Quantidade total de CT relacionados no Manifesto")));
    // qNFe stands between the two paper counts, which is why the layout is tested twice instead of
    // once around both.
    Anexar(n, AddNode(T::tcInt, "#071", "qNFe", 1, 4, 0, t.qNFe,
                      QStringLiteral("Quantidade total de NFe relacionados no Manifesto")));
    if (!Ve300())
        Anexar(n, AddNode(T::tcInt, "#072", "qNF", 1, 4, 0, t.qNF,
                          QStringLiteral("Quantidade total de NF relacionados no Manifesto")));
    // Value, unit and weight are mandatory, unlike the counts. The field types set the decimals:
    // an amount of 1000 is written as 1000.00 in vCarga and as 1000.0000 in qCarga.
    AnexarCampos(*this, n,
                 {{T::tcInt, "#073", "qMDFe", 1, 4, 0, t.qMDFe,
                   "Quantidade total de MDF-e relacionados no Manifesto"},
                  {T::tcDe2, "#074", "vCarga", 1, 15, 1, Dec(t.vCarga), "Valor do documento"},
                  {T::tcStr, "#075", "cUnid", 2, 2, 1, dfe::UnidMedToStr(t.cUnid),
                   "Código da unidade de medida"},
                  {T::tcDe4, "#076", "qCarga", 1, 15, 1, Dec(t.qCarga),
                   "Peso Bruto Total da Carga / Mercadoria Transportada"}});
    return no;
}

// One call makes one lacres group holding a single number, so two seals give two sibling groups.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_lacres(const TlacresCollectionItem& l) {
    TNo no = Elemento(QStringLiteral("lacres"));
    Anexar(no.get(), AddNode(T::tcStr, "#060", "nLacre", 1, 20, 1, l.nLacre,
                             QStringLiteral("Número dos Lacres")));
    return no;
}

// The helper picks the element from the document itself: 11222333000181 comes out as CNPJ and
// 12345678909 as CPF.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_autXML(const TautXMLCollectionItem& a) {
    TNo no = Elemento(QStringLiteral("autXML"));
    Anexar(no.get(),
           AddNodeCNPJCPF(QStringLiteral("#305"), QStringLiteral("#306"), a.CNPJCPF, true, true));
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infAdic() {
    const TinfAdic& a = mdfe_.infAdic();
    // Text made only of spaces counts as empty here. If just one of the two is blank, the group is
    // written with the other alone.
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty())
        return nullptr;
    return GrupoDeCampos(*this, "infAdic",
                         {{T::tcStr, "#308", "infAdFisco", 1, 2000, 0, a.infAdFisco,
                           "Informações adicionais de interesse do Fisco"},
                          {T::tcStr, "#309", "infCpl", 1, 5000, 0, a.infCpl,
                           "Informações complementares de interesse do Contribuinte"}});
}

// The CNPJ alone decides whether the group exists; a contact, e-mail or phone without it is
// dropped.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infRespTec() {
    const TinfRespTec& r = mdfe_.infRespTec();
    if (r.CNPJ.isEmpty())
        return nullptr;
    // IdCSRT and CSRT belong to the writer, not to the manifest. The digest covers the code
    // followed by the access key, so FChaveMDFe must already hold this manifest's key. With an id
    // of 0 or an empty code the group goes out without a digest.
    return GerarRespTecTransporte(*this, Elemento(QStringLiteral("infRespTec")),
                                  {"#311", "#312", "#313", "#314", "#315", "#316"},
                                  r.CNPJ.toUpper(), r.xContato, r.email, r.fone, IdCSRT, CSRT,
                                  FChaveMDFe);
}

}  // namespace transport::mdfe
