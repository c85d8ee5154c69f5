// The documents carried, by unloading municipality (infDoc): CT-e, paper CT, NF-e, paper NF and
// other MDF-e, with their transport units, cargo units, seals, dangerous goods and partial
// delivery data. Which lists are written follows the issuer type and the later-loading flag.

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

namespace {

// Labels for optional fields of Gerar_Carregado, held here once because that template is built for
// several document types. An alert shows such a label in parentheses after the tag.
const QString kReentrega = QStringLiteral("Indicador de reentrega");
const QString kSegCodBarra = QStringLiteral("Segundo código de barras");

}  // namespace

// Municipalities are written in list order, and the infDoc element is returned even when there are
// none. The braces give AnexarLista the maximum count, the alert identifier and the tag.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infDoc() {
    TNo no = Elemento(QStringLiteral("infDoc"));
    const TinfMunDescargaCollection& muns = mdfe_.infDoc().infMunDescarga();
    AnexarLista(*this, no.get(), muns, {1000, "#045", "infMunDescarga"},
                [&](const auto& item) -> TNo { return Gerar_infMunDescarga(item); });
    return no;
}

// The code and the name come first, then the document lists. Which lists follow depends on three
// fields of Ide and on the layout version, not on which lists hold items, so a filled list that
// doesn't fit the issuer is passed over.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infMunDescarga(const TinfMunDescargaCollectionItem& m) {
    TNo no = Elemento(QStringLiteral("infMunDescarga"));
    TFxXmlNode* n = no.get();
    const QString rotuloMun = QStringLiteral("Código IBGE do município");
    Anexar(n, AddNode(T::tcInt, "#046", "cMunDescarga", 7, 7, 1, m.cMunDescarga, rotuloMun));
    // The code has already been appended, so an invalid one is still written and also raises an
    // alert.
    if (!dfe::util::ValidarCodigoMunicipio(m.cMunDescarga))
        Invalido("#045", "cMunDescarga", rotuloMun);
    Anexar(n, AddNode(T::tcStr, "#046", "xMunDescarga", 2, 60, 1, m.xMunDescarga,
                      QStringLiteral("Nome do município")));

    const TIde& ide = mdfe_.Ide();
    const bool carregaAgora = ide.indCarregaPosterior == TIndicador::tiNao;
    const bool transportadora = ide.tpEmit == TTpEmitenteMDFe::teTransportadora;
    // Two issuer types carry NF-e. An issuer type outside these two and teTransportadora writes
    // neither CT-e nor NF-e.
    const bool cargaPropria = ide.tpEmit == TTpEmitenteMDFe::teTranspCargaPropria ||
                              ide.tpEmit == TTpEmitenteMDFe::teTranspCTeGlobalizado;
    // The paper CT and NF exist only in layout 1.00: a 3.00 document gets one alert per list.
    const auto papel = [&](const char* tag, int quantidade) {
        // Answers whether a paper list may be written, raising the alert on the way. In layout
        // 3.00 a list of two paper CTs gives one alert and false, while an empty list gives false
        // quietly. In layout 1.00 the answer is true whatever the count.
        if (quantidade > 0 && Ve300())
            Invalido("#048", tag);
        return !Ve300();
    };
    // Each document of a list, then the alert of a list longer than the layout takes.
    const auto lista = [&](const auto& documentos, const char* tag, int maximo, auto gerar) {
        // The generator arrives as a pointer to a member function, hence the call through this;
        // its type is left open because each kind of document has its own item type.
        AnexarLista(*this, n, documentos, {maximo, "#048", tag},
                    [&](const auto& item) -> TNo { return (this->*gerar)(item); });
    };
    // The paper CT list is looked at only inside this branch, so paper CTs held by an own-cargo
    // issuer raise no alert, even in layout 3.00.
    if (carregaAgora && transportadora) {
        lista(m.infCTe(), "infCTe", 20000, &TMDFeXmlWriter::Gerar_infCTe);
        if (papel("infCT", m.infCT().Count()))
            lista(m.infCT(), "infCT", 10000, &TMDFeXmlWriter::Gerar_infCT);
    }
    if (carregaAgora && cargaPropria) {
        lista(m.infNFe(), "infNFe", 20000, &TMDFeXmlWriter::Gerar_infNFe);
        if (papel("infNF", m.infNF().Count()))
            lista(m.infNF(), "infNF", 10000, &TMDFeXmlWriter::Gerar_infNF);
    }
    // Depends on the modal alone: a waterway manifest lists the manifests it carries for any
    // issuer type, with later loading too.
    if (ide.modal == TModalMDFe::moAquaviario)
        lista(m.infMDFeTransp(), "infMDFeTransp", 20000, &TMDFeXmlWriter::Gerar_infMDFeTransp);
    return no;
}

// Accepts a bare key or a document Id, since the digits are extracted first: "CTe" followed by 44
// digits is written as the 44 digits.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_chave(const char* tag, const QString& chave,
                                                const QString& rotulo) {
    const QString digitos = dfe::util::ExtrairChaveDoId(chave);
    // An empty key is not called invalid here; it goes on to AddNode, where the field is required.
    // A key that fails the check raises an alert and is still written.
    if (!digitos.isEmpty() && !dfe::util::ValidarChaveAcesso(digitos))
        Invalido("#049", tag, rotulo);
    return AddNode(T::tcStr, "#049", tag, 44, 44, 1, digitos, rotulo);
}

// A document carried, the group `nome`: its key under `tagChave`, the second bar code where it
// has one, the re-delivery flag, the transport units and the dangerous goods (neither flag nor
// goods in layout 1.00).
template <class Documento>
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_Carregado(const char* nome, const char* tagChave,
                                                    const QString& chave, const QString& rotulo,
                                                    const Documento& d) {
    TNo no = Elemento(QString::fromLatin1(nome));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_chave(tagChave, chave, rotulo));
    // Decided at compile time: for a document type without a SegCodBarra member the branch is
    // discarded, whereas an ordinary if would not compile.
    if constexpr (requires { d.SegCodBarra; })
        Anexar(n, AddNode(T::tcStr, "#050", "SegCodBarra", 36, 36, 0, d.SegCodBarra, kSegCodBarra));
    // The same version test appears twice because the transport units go between the flag and the
    // dangerous goods; merging the two blocks would change the order of the elements.
    if (Ve300())
        Anexar(n, AddNode(T::tcStr, "#050", "indReentrega", 1, 1, 0, d.indReentrega, kReentrega));
    Gerar_infUnidTransp(n, d.infUnidTransp());
    if (Ve300())
        Gerar_peri(n, d.peri());
    return no;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infCTe(const TinfCTeCollectionItem& c) {
    TNo no = Gerar_Carregado("infCTe", "chCTe", c.chCTe,
                             QStringLiteral("Chave de acesso do CT-e referenciado"), c);
    TFxXmlNode* n = no.get();
    // Everything below exists only from here on in layout 3.00. In layout 1.00 these values are
    // left out without an alert, even when they are filled in.
    if (!Ve300())
        return no;
    const TinfEntregaParcial& parcial = c.infEntregaParcial();
    // Needs the air modal and at least one quantity that isn't zero. The group then takes both
    // fields as required, so a total of 10 with a partial of 0 still writes the two of them.
    if (mdfe_.Ide().modal == TModalMDFe::moAereo &&
        (!parcial.qtdTotal.IsZero() || !parcial.qtdParcial.IsZero())) {
        Anexar(n, GrupoDeCampos(*this, "infEntregaParcial",
                                {{T::tcDe4, "#97", "qtdTotal", 1, 15, 1, Dec(parcial.qtdTotal),
                                  "Quantidade Total"},
                                 {T::tcDe4, "#98", "qtdParcial", 1, 15, 1, Dec(parcial.qtdParcial),
                                  "Quantidade Parcial"}}));
    }
    // Only an explicit yes is written, always as "1"; any other value leaves the element out.
    if (c.indPrestacaoParcial == TIndicadorEx::tieSim)
        Anexar(n, AddNode(T::tcStr, "#", "indPrestacaoParcial", 1, 1, 1, QStringLiteral("1")));
    const TinfNFePrestParcialCollection& notas = c.infNFePrestParcial();
    AnexarLista(*this, n, notas, {990, "#059", "infNFePrestParcial"}, [&](const auto& item) -> TNo {
        return GrupoDeCampos(*this, "infNFePrestParcial",
                             {{T::tcStr, "#060", "chNFe", 44, 44, 1, item.chNFe, "Chave do DFe"}});
    });
    return no;
}

// Writes the fields in the order given, then the transport units. The list of fields refers to a
// temporary array that lives only until the caller's return statement ends, so it has to be used
// within this call and not stored.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_DocumentoPapel(
    const char* nome, std::initializer_list<TCampoTransporte> campos,
    const TinfUnidTranspCTeCollection& unidades) {
    TNo no = GrupoDeCampos(*this, nome, campos);
    Gerar_infUnidTransp(no.get(), unidades);
    return no;
}

// The order of the rows is the order of the elements in the document, so rows can't be moved
// freely.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infCT(const TinfCTCollectionItem& c) {
    return Gerar_DocumentoPapel(
        "infCT",
        {{T::tcStr, "#052", "nCT", 1, 20, 1, c.nCT, "Número do CT"},
         {T::tcInt, "#053", "serie", 1, 3, 1, c.serie, "Série do Documento Fiscal"},
         {T::tcInt, "#054", "subser", 1, 2, 1, c.subser, "Subsérie do CT"},
         {T::tcDat, "#055", "dEmi", 10, 10, 1, Data(c.dEmi), "Data de emissão"},
         {T::tcDe2, "#056", "vCarga", 1, 15, 1, Dec(c.vCarga), "Valor do documento"}},
        c.infUnidTransp());
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infNFe(const TinfNFeCollectionItem& nfe) {
    return Gerar_Carregado("infNFe", "chNFe", nfe.chNFe,
                           QStringLiteral("Chave de acesso das NF-e referenciadas"), nfe);
}

// nNF is held as a number but passed as text, so a 0 reaches the field as "0". PIN is the one
// optional field of the group.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infNF(const TinfNFCollectionItem& nf) {
    return Gerar_DocumentoPapel(
        "infNF",
        {{T::tcStr, "#061", "CNPJ", 14, 14, 1, nf.CNPJ, "CNPJ(MF)"},
         {T::tcStr, "#062", "UF", 2, 2, 1, nf.UF, "Sigla da UF"},
         {T::tcStr, "#063", "nNF", 1, 20, 1, QString::number(nf.nNF), "Numero do Documento Fiscal"},
         {T::tcInt, "#064", "serie", 1, 3, 1, nf.serie, "Série do Documento Fiscal"},
         {T::tcDat, "#065", "dEmi", 10, 10, 1, Data(nf.dEmi), "Data de emissão"},
         {T::tcDe2, "#066", "vNF", 1, 15, 1, Dec(nf.vNF), "Valor do documento"},
         {T::tcInt, "#067", "PIN", 2, 9, 0, nf.PIN, "PIN SUFRAMA"}},
        nf.infUnidTransp());
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infMDFeTransp(const TinfMDFeTranspCollectionItem& m) {
    return Gerar_Carregado("infMDFeTransp", "chMDFe", m.chMDFe,
                           QStringLiteral("Chave de acesso do MDF-e transportado"), m);
}

// Appends straight to the parent, so an empty list leaves no trace there. Each unit holds its
// type, identifier and seals, then its cargo units, then its prorated quantity.
void TMDFeXmlWriter::Gerar_infUnidTransp(TFxXmlNode* pai,
                                         const TinfUnidTranspCTeCollection& unidades) {
    AnexarLista(
        *this, pai, unidades, {990, "#89", "infUnidTransp"},
        [&](const TinfUnidTranspCollectionItem& u) -> TNo {
            TNo no = Elemento(QStringLiteral("infUnidTransp"));
            TFxXmlNode* n = no.get();
            AnexarUnidadeTransporte(*this, n, TUnidadeTransporte::utTransporte,
                                    {"#052", "#053", "#055"}, dfe::UnidTranspToStr(u.tpUnidTransp),
                                    u.idUnidTransp, NumerosDosLacres(u.lacUnidTransp()));
            // AnexarUnidadeTransporte has already received all the seals; this only adds an alert
            // when there are more than 990 and removes none.
            AlertaOcorrencias("#054", "lacUnidTransp", u.lacUnidTransp().Count(), 990);
            AnexarLista(
                *this, n, u.infUnidCarga(), {990, "#056", "infUnidCarga"},
                [&](const TinfUnidCargaCollectionItem& c) -> TNo { return Gerar_infUnidCarga(c); });
            // Optional here, unlike the field of the same name in a cargo unit, which is required.
            Anexar(n, AddNode(T::tcDe3, "#062", "qtdRat", 1, 5, 0, Dec(u.qtdRat),
                              QStringLiteral("Quantidade Rateada")));
            return no;
        });
}

// Called once for each cargo unit of a transport unit, and follows the same pattern: type,
// identifier and seals together, the alert for too many seals, then the quantity.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infUnidCarga(const TinfUnidCargaCollectionItem& u) {
    TNo no = Elemento(QStringLiteral("infUnidCarga"));
    TFxXmlNode* n = no.get();
    AnexarUnidadeTransporte(*this, n, TUnidadeTransporte::utCarga, {"#057", "#058", "#060"},
                            dfe::UnidCargaToStr(u.tpUnidCarga), u.idUnidCarga,
                            NumerosDosLacres(u.lacUnidCarga()));
    AlertaOcorrencias("#059", "lacUnidCarga", u.lacUnidCarga().Count(), 990);
    // Required: a zero share is written as 0.000.
    Anexar(n, AddNode(T::tcDe3, "#061", "qtdRat", 1, 5, 1, Dec(u.qtdRat),
                      QStringLiteral("Quantidade Rateada")));
    return no;
}

// Called only for layout 3.00. The UN number and the total quantity are required; the other four
// fields may be missing.
void TMDFeXmlWriter::Gerar_peri(TFxXmlNode* pai, const TPeriCTeCollection& produtos) {
    AnexarLista(
        *this, pai, produtos, {990, "#89", "peri"}, [&](const TPeriCollectionItem& p) -> TNo {
            return GrupoDeCampos(
                *this, "peri",
                {{T::tcStr, "#90", "nONU", 1, 15, 1, p.nONU, "Número ONU/UN"},
                 {T::tcStr, "#91", "xNomeAE", 1, 150, 0, p.xNomeAE,
                  "Nome apropriado para embarque do produto"},
                 {T::tcStr, "#92", "xClaRisco", 1, 40, 0, p.xClaRisco, "Classe e Risco secundário"},
                 {T::tcStr, "#93", "grEmb", 1, 6, 0, p.grEmb, "Grupo de Embalagem"},
                 {T::tcStr, "#94", "qTotProd", 1, 20, 1, p.qTotProd,
                  "Quantidade total por produto"},
                 {T::tcStr, "#95", "qVolTipo", 1, 60, 0, p.qVolTipo,
                  "Quantidade e tipo de volumes"}});
        });
}

}  // namespace transport::mdfe
