// The GTV-e groups (origem, destino, detGTV), the simplified CT-e's entries and totals, the
// complemented and annulled references, the authorised downloaders and the technical
// responsible of the CT-e writer.

#include "transport/cte/library/xml/core/cte_xml_writer.h"

#include "dfe/util/core/dfe_util.h"
#include "transport/shared/xml/core/escrita_transporte.h"

namespace transport::cte {

using T = TFxTipoCampo;

// Turns parts of the cte_ model into detached XML elements for the caller to place in the
// document. The Gerar_ methods append fields in tag order, so reordering calls reorders the
// output, and they hand ownership back as a TNo or a vector of them; nullptr or an empty vector
// means the group is left out. Bad keys, bad municipality codes and excess entries go to Invalido
// or ConferirOcorrencias, and the element is written all the same. ConferirChave reports only a
// key that is present and fails validation; an empty key passes here without a word.
void TCTeXmlWriter::ConferirChave(const QString& chave, const char* id, const char* tag,
                                  const QString& descricao) {
    if (!chave.isEmpty() && !dfe::util::ValidarChaveAcesso(chave))
        Invalido(id, tag, descricao);
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_EnderecoEmit(const QString& nome, const TEnderEmit& a,
                                                     const char* idFone) {
    TNo no = ElementoSemPrefixo(nome);
    // n only borrows the element for the append calls; no keeps ownership until the return hands
    // it over.
    TFxXmlNode* n = no.get();
    Gerar_Logradouro(n, a, 1058);
    // A null idFone writes no phone tag at all. With an id, the phone is optional and the result
    // of Digitos is measured against 7 to 12 characters.
    if (idFone)
        Anexar(n, AddNode(T::tcStr, idFone, "fone", 7, 12, 0, Digitos(a.fone),
                          QStringLiteral("Telefone")));
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_origem() {
    const TEnderEmit& e = cte_.origem();
    // The street alone decides whether the group was filled: without it the element is skipped
    // even if the city or the phone is set.
    if (e.xLgr.isEmpty())
        return nullptr;
    return Gerar_EnderecoEmit(QStringLiteral("origem"), e, "126");
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_destino() {
    const TEnderEmit& e = cte_.destino();
    if (e.xLgr.isEmpty())
        return nullptr;
    return Gerar_EnderecoEmit(QStringLiteral("destino"), e, "126");
}

// Unlike origem and destino, this has no test for an empty model: each call gives a detGTV
// element, so the caller must ask for it only where the document has one. The lambdas build one
// item's group each.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_detGTV() {
    const TdetGTV& d = cte_.detGTV();
    TNo no = ElementoSemPrefixo(QStringLiteral("detGTV"));
    TFxXmlNode* n = no.get();
    AnexarLista(*this, n, d.infEspecie(), {999, "#138", "infEspecie"},
                [&](const TinfEspecieCollectionItem& e) -> TNo {
                    // Each row holds type, id, tag, minimum and maximum size, occurrence, value
                    // and description. Occurrence 1 marks a required field; the foreign currency
                    // name has 0 because it may be missing.
                    return GrupoDeCampos(
                        *this, "infEspecie",
                        {{T::tcStr, "#139", "tpEspecie", 1, 1, 1, EspecieToStr(e.tpEspecie),
                          "Tipo de Espécie"},
                         {T::tcDe2, "#140", "vEspecie", 1, 15, 1, e.vEspecie, "Valor em Espécie"},
                         {T::tcStr, "#141", "tpNumerario", 1, 1, 1, tpNumerarioToStr(e.tpNumerario),
                          "Tipo de Numerário"},
                         {T::tcStr, "#142", "xMoedaEstr", 2, 60, 0, e.xMoedaEstr,
                          "Nome da Moeda Estrangeira"}});
                });
    Anexar(n,
           AddNode(T::tcDe4, "#143", "qCarga", 1, 15, 1, d.qCarga, QStringLiteral("Logradouro")));
    AnexarLista(*this, n, d.infVeiculo(), {999, "#148", "infVeiculo"},
                [&](const TinfVeiculoCollectionItem& v) -> TNo {
                    // Only the plate is required. The state and the RNTRC may be missing, but when
                    // given they must have exactly 2 and 8 characters.
                    return GrupoDeCampos(
                        *this, "infVeiculo",
                        {{T::tcStr, "#145", "placa", 1, 7, 1, v.placa, "Placa do Veículo"},
                         {T::tcStr, "#146", "UF", 2, 2, 0, v.UF, "Sigla da UF"},
                         {T::tcStr, "#147", "RNTRC", 8, 8, 0, v.RNTRC,
                          "Registro Nacional de Transportadores Rodoviários "
                          "de Carga"}});
                });
    return no;
}

std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_det() {
    std::vector<TNo> r;
    TdetCollection& itens = cte_.det();
    const QString descMun = QStringLiteral("Código do Município onde o CT-e está sendo emitido");
    const QString descNome = QStringLiteral("Nome do município");
    for (int i = 0; i < itens.Count(); ++i) {
        TdetCollectionItem& item = itens.Items(i);
        TNo no = ElementoSemPrefixo(QStringLiteral("det"));
        // Entries are numbered from 1 by position, so index 0 gives nItem 1 and reordering the
        // collection renumbers them.
        no->SetAttribute(QStringLiteral("nItem"), QString::number(i + 1));
        TFxXmlNode* n = no.get();
        Anexar(n, AddNode(T::tcInt, "#027", "cMunIni", 7, 7, 1, item.cMunIni, descMun));
        // This check comes on top of the size limit: a number can have seven digits and still fail
        // it. The tag is already appended, so a bad code stays in the document beside its alert.
        if (!dfe::util::ValidarCodigoMunicipio(item.cMunIni))
            Invalido("#027", "cMunIni", descMun);
        AnexarCampos(*this, n,
                     {{T::tcStr, "#028", "xMunIni", 2, 60, 1, item.xMunIni, descNome},
                      {T::tcInt, "#030", "cMunFim", 7, 7, 1, item.cMunFim, descMun}});
        // Runs before xMunFim is appended, which keeps the alerts in the same order as the tags.
        if (!dfe::util::ValidarCodigoMunicipio(item.cMunFim))
            Invalido("#030", "cMunFim", descMun);
        Anexar(n, AddNode(T::tcStr, "#031", "xMunFim", 2, 60, 1, item.xMunFim, descNome));
        Gerar_ValoresPrestacao(n, {"vPrest", "vPrestLiq", "vRec"}, item.vPrest, item.vPrestLiq,
                               item.vRec);
        // The loop variable is a non-const reference because each element is moved out of the
        // returned vector; a const one could not give up ownership.
        for (TNo& c : Gerar_Comp(item.Comp()))
            Anexar(n, std::move(c));
        Anexar(n, Gerar_IBSCBS(item.IBSCBS()));
        for (TNo& nfe : Gerar_infNFe(item.infNFe()))
            Anexar(n, std::move(nfe));
        for (TNo& ant : Gerar_infDocAnt(item.infdocAnt()))
            Anexar(n, std::move(ant));
        r.push_back(std::move(no));
    }
    // Checked once after the loop, so entries beyond 999 are still written.
    ConferirOcorrencias(itens.Count(), 999, "#148", "det");
    return r;
}

// Gives one infDocAnt for each previous document: its key, the kind of service, then the partially
// carried invoices nested inside it.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infDocAnt(const TinfDocAntCollection& lista) {
    return GruposDaLista(
        *this, lista, {990, "#345", "infDocAnt", "Emissor do documento anterior"},
        [&](const TinfDocAntCollectionItem& item) -> TNo {
            TNo no = ElementoSemPrefixo(QStringLiteral("infDocAnt"));
            TFxXmlNode* n = no.get();
            Anexar(n, Gerar_ChaveRef("#298", "chCTe", item.chCTe, kDescChaveNFe, kDescChaveNFe));
            Anexar(n, AddNode(T::tcStr, "#349", "tpPrest", 1, 1, 1, tpPrestToStr(item.tpPrest),
                              QStringLiteral("Tipo de Prestação")));
            const TinfNFeTranspParcialCollection& parciais = item.infNFeTranspParcial();
            for (int j = 0; j < parciais.Count(); ++j) {
                TNo p = ElementoSemPrefixo(QStringLiteral("infNFeTranspParcial"));
                const QString& chave = parciais.Items(j).chNFe;
                Anexar(p.get(),
                       Gerar_ChaveRef("#298", "chNFe", chave, kDescChaveNFe, kDescChaveNFe));
                Anexar(n, std::move(p));
            }
            // The limit counts the invoices of this one previous document, not those of the whole
            // list.
            ConferirOcorrencias(parciais.Count(), 999, "#351", "infNFeTranspParcial",
                                QStringLiteral("Documentos de transporte anterior"));
            return no;
        });
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_total() {
    const Ttotal& t = cte_.total();
    TNo no = ElementoSemPrefixo(QStringLiteral("total"));
    TFxXmlNode* n = no.get();
    Gerar_ValoresPrestacao(n, {"vTPrest", "vTPrestLiq", "vTRec"}, t.vTPrest, t.vTPrestLiq, t.vTRec);
    // Written only when some entry wrote its IBS/CBS group.
    Anexar(n, Gerar_IBSCBSTot(t.IBSCBSTot()));
    // This total is read from cte_.imp() and not from the totals group, and only layout 4.00 has
    // it here.
    if (Versao4())
        Anexar(n, AddNode(T::tcDe2, "#250", "vTotDFe", 1, 15, 0, cte_.imp().vTotDFe,
                          QStringLiteral("Valor total do documento fiscal")));
    return no;
}

// Complement documents alone get this group, in two shapes. Before layout 4.00 there is a single
// reference, taken from infCteComp(); layout 4.00 reads the list infCteComp10() and writes one
// element for each key, so an empty list writes nothing.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infCteComp() {
    std::vector<TNo> r;
    if (cte_.ide().tpCTe != TTipoCTe::tcComplemento)
        return r;
    if (!Versao4()) {
        const QString& chave = cte_.infCteComp().chave;
        TNo no = ElementoSemPrefixo(QStringLiteral("infCteComp"));
        // Layout 2.00 names the tag chave and later ones chCTe. The key goes through
        // ExtrairChaveDoId before it is measured against exactly 44 characters, while the check
        // below receives the stored text.
        Anexar(no.get(),
               AddNode(T::tcStr, "#411", Versao2() ? "chave" : "chCTe", 44, 44, 1,
                       dfe::util::ExtrairChaveDoId(chave), QStringLiteral("Chave do DFe")));
        ConferirChave(chave, "#411", "chave", kDescChaveNFe);
        r.push_back(std::move(no));
        return r;
    }
    const TInfCteCompCollection& lista = cte_.infCteComp10();
    for (int i = 0; i < lista.Count(); ++i) {
        const QString& chave = lista.Items(i).chCTe;
        TNo no = ElementoSemPrefixo(QStringLiteral("infCteComp"));
        Anexar(no.get(), Gerar_ChaveRef("#383", "chCTe", chave));
        r.push_back(std::move(no));
    }
    ConferirOcorrencias(lista.Count(), 10, "#382", "infCteComp");
    return r;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infCteAnu() {
    // The 4.00 layout has no annulment group.
    if (cte_.ide().tpCTe != TTipoCTe::tcAnulacao || Versao4())
        return nullptr;
    const TInfCteAnu& a = cte_.infCteAnu();
    TNo no = ElementoSemPrefixo(QStringLiteral("infCteAnu"));
    // The tag is chCte with a small e, unlike the chCTe of the complement. XML names are
    // case-sensitive, so the two cannot share one spelling.
    Anexar(no.get(), Gerar_ChaveRef("#413", "chCte", a.chCTe));
    // A date without a time, hence exactly 10 characters, as in 2026-03-02.
    Anexar(no.get(),
           AddNode(T::tcDat, "#414", "dEmi", 10, 10, 1, platform::base::TDateTimeToDateTime(a.dEmi),
                   QStringLiteral("Data de emissão")));
    return no;
}

std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_autXML() {
    std::vector<TNo> r;
    const TautXMLCollection& lista = cte_.autXML();
    for (int i = 0; i < lista.Count(); ++i) {
        TNo no = ElementoSemPrefixo(QStringLiteral("autXML"));
        // The entry holds either kind of tax number in one field, so both ids are passed, F02 and
        // F03.
        Anexar(no.get(), AddNodeCNPJCPF(QStringLiteral("F02"), QStringLiteral("F03"),
                                        lista.Items(i).CNPJCPF, true, true));
        r.push_back(std::move(no));
    }
    ConferirOcorrencias(lista.Count(), 10, "F01", "autXML");
    return r;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infRespTec() {
    const TinfRespTec& r = cte_.infRespTec();
    // Layout 2.00 does not get this group, and in later ones an empty CNPJ means that no technical
    // responsible was given.
    if (Versao2() || r.CNPJ.isEmpty())
        return nullptr;
    // IdCSRT, CSRT and ChaveCTe do not come from cte_.infRespTec(), so they must hold their values
    // before this runs.
    return GerarRespTecTransporte(*this, ElementoSemPrefixo(QStringLiteral("infRespTec")),
                                  {"#82", "#083", "#084", "#085", "#086", "#087"}, r.CNPJ,
                                  r.xContato, r.email, r.fone, IdCSRT, CSRT, ChaveCTe);
}

}  // namespace transport::cte
