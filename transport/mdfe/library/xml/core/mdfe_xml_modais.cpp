// The air (aereo), waterway (aquav) and rail (ferrov) groups of infModal.

#include "platform/base/date_time.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

// Turns the air, waterway and rail data held in mdfe_ into the matching child group of infModal.
// Each generator returns a node tree that the caller owns, and the order of the appends is the
// order of the tags in the XML. A field row gives the type, an ID for alerts, the tag, the minimum
// and maximum size, whether the field is required (1) or optional (0), the value and a label. The
// waterway and rail groups also branch on the layout version, because 1.00 and 3.00 carry
// different tags.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_aereo() {
    const Taereo& a = mdfe_.aereo();
    // dVoo is the one optional row. An unset date (zero) leaves the tag out and the group then
    // ends at cAerDes, while a set one is written with 10 characters, such as 2026-03-03.
    return GrupoDeCampos(
        *this, "aereo",
        {{T::tcStr, "#02", "nac", 1, 4, 1, a.nac, "Marca da Nacionalidade da Aeronave"},
         {T::tcStr, "#03", "matr", 1, 6, 1, a.matr, "Marca da Matricula da Aeronave"},
         {T::tcStr, "#04", "nVoo", 5, 9, 1, a.nVoo, "Número do Vôo"},
         {T::tcStr, "#05", "cAerEmb", 3, 4, 1, a.cAerEmb, "Aeródromo de Embarque"},
         {T::tcStr, "#06", "cAerDes", 3, 4, 1, a.cAerDes, "Aeródromo de Destino"},
         {T::tcDat, "#07", "dVoo", 10, 10, 0, Data(a.dVoo), "Data do Vôo"}});
}

// Built step by step instead of with one GrupoDeCampos call, because tags that depend on the
// layout sit between the common ones and five lists follow the plain fields.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_aquav() {
    const Taquav& a = mdfe_.aquav();
    TNo no = Elemento(QStringLiteral("aquav"));
    // A plain pointer for the appends below. Ownership stays with no until it is returned.
    TFxXmlNode* n = no.get();
    // The two layouts open the group differently: before 3.00 with the agency's 14-character CNPJ,
    // from 3.00 with irin. One of them is written, never both.
    if (!Ve300())
        Anexar(n, AddNode(T::tcStr, "#02", "CNPJAgeNav", 14, 14, 1, a.CNPJAgeNav,
                          QStringLiteral("CNPJ da Agência de Navegação")));
    else
        Anexar(n, AddNode(T::tcStr, "#03", "irin", 1, 10, 1, a.irin,
                          QStringLiteral("Irin do navio sempre deverá ser informado")));
    // The tag nViag is filled from the member nViagem; the reader maps the same pair back.
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#04", "tpEmb", 2, 2, 1, a.tpEmb, "Tipo de Embarcação"},
         {T::tcStr, "#05", "cEmbar", 1, 10, 1, a.cEmbar, "Código da Embarcação"},
         {T::tcStr, "#06", "xEmbar", 1, 60, 1, a.xEmbar, "Nome da Embarcação"},
         {T::tcStr, "#07", "nViag", 1, 10, 1, a.nViagem, "Número da Viagem"},
         {T::tcStr, "#08", "cPrtEmb", 1, 5, 1, a.cPrtEmb, "Código do Porto de Embarque"},
         {T::tcStr, "#09", "cPrtDest", 1, 5, 1, a.cPrtDest, "Código do Porto de Destino"}});
    // These two exist in 3.00 only and are optional. With tpNav at tnNenhum no tag is written, so
    // prtTrans is followed directly by the lists.
    if (Ve300()) {
        AnexarCampos(*this, n,
                     {{T::tcStr, "#10", "prtTrans", 1, 60, 0, a.prtTrans, "Porto de Transbordo"},
                      {T::tcStr, "#11", "tpNav", 1, 1, 0, dfe::TipoNavegacaoToStr(a.tpNav),
                       "Tipo de Navegação"}});
    }
    // The first number of the list rule is the highest count accepted: a sixth terminal raises the
    // alert that ends in "Máximo 5." under ID #12.
    AnexarLista(*this, n, a.infTermCarreg(), {5, "#12", "infTermCarreg"},
                [&](const TinfTermCarregCollectionItem& t) -> TNo {
                    return GrupoDeCampos(*this, "infTermCarreg",
                                         {{T::tcStr, "#13", "cTermCarreg", 1, 8, 1, t.cTermCarreg,
                                           "Código do Terminal de Carregamento"},
                                          {T::tcStr, "#14", "xTermCarreg", 1, 60, 1, t.xTermCarreg,
                                           "Nome do Terminal de Carregamento"}});
                });
    AnexarLista(*this, n, a.infTermDescarreg(), {5, "#15", "infTermDescarreg"},
                [&](const TinfTermDescarregCollectionItem& t) -> TNo {
                    return GrupoDeCampos(
                        *this, "infTermDescarreg",
                        {{T::tcStr, "#16", "cTermDescarreg", 1, 8, 1, t.cTermDescarreg,
                          "Código do Terminal de Descarregamento"},
                         {T::tcStr, "#17", "xTermDescarreg", 1, 60, 1, t.xTermDescarreg,
                          "Nome do Terminal de Descarregamento"}});
                });
    AnexarLista(*this, n, a.infEmbComb(), {30, "#18", "infEmbComb"},
                [&](const TinfEmbCombCollectionItem& e) -> TNo {
                    // Put together by hand, unlike the terminals above, because its second tag
                    // depends on the layout.
                    TNo g = Elemento(QStringLiteral("infEmbComb"));
                    Anexar(g.get(), AddNode(T::tcStr, "#18", "cEmbComb", 1, 10, 1, e.cEmbComb,
                                            QStringLiteral("Código da Embarcação do comboio")));
                    // In 1.00 an item holds cEmbComb alone, and any xBalsa in the model is not
                    // written.
                    if (Ve300())
                        Anexar(g.get(), AddNode(T::tcStr, "#19", "xBalsa", 1, 60, 1, e.xBalsa,
                                                QStringLiteral("Identificador da Balsa")));
                    return g;
                });
    AnexarLista(*this, n, a.infUnidCargaVazia(), {990, "#20", "infUnidCargaVazia"},
                [&](const TinfUnidCargaVaziaCollectionItem& u) -> TNo {
                    // The unit type is an enum in the model and goes out as the one-character code
                    // UnidCargaToStr gives.
                    return GrupoDeCampos(
                        *this, "infUnidCargaVazia",
                        {{T::tcStr, "#21", "idUnidCargaVazia", 1, 20, 1, u.idUnidCargaVazia,
                          "Identificação da Unidade de Carga"},
                         {T::tcStr, "#22", "tpUnidCargaVazia", 1, 1, 1,
                          dfe::UnidCargaToStr(u.tpUnidCargaVazia), "Tipo de Unidade de Carga"}});
                });
    // The whole list belongs to 3.00. In 1.00 it is skipped even when the model has entries.
    if (Ve300()) {
        AnexarLista(
            *this, n, a.infUnidTranspVazia(), {990, "#23", "infUnidTranspVazia"},
            [&](const TinfUnidTranspVaziaCollectionItem& u) -> TNo {
                return GrupoDeCampos(
                    *this, "infUnidTranspVazia",
                    {{T::tcStr, "#24", "idUnidTranspVazia", 1, 20, 1, u.idUnidTranspVazia,
                      "Identificação da Unidade de Transporte"},
                     {T::tcStr, "#25", "tpUnidTranspVazia", 1, 1, 1,
                      dfe::UnidTranspToStr(u.tpUnidTranspVazia), "Tipo de Unidade de Transporte"}});
            });
    }
    // MMSI closes the group in both layouts, so it must stay after the lists. It is optional,
    // unlike most of the plain fields above.
    Anexar(n, AddNode(T::tcStr, "#11", "MMSI", 1, 9, 0, a.MMSI,
                      QStringLiteral("Maritime Mobile Service Identify")));
    return no;
}

// The group has two parts in fixed order: one trem element with the train's data, then a vag
// element for each wagon.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_ferrov() {
    const Tferrov& f = mdfe_.ferrov();
    TNo no = Elemento(QStringLiteral("ferrov"));
    TFxXmlNode* n = no.get();

    // The train element is filled while still detached and joins the group only once complete.
    TNo trem = Elemento(QStringLiteral("trem"));
    TFxXmlNode* t = trem.get();
    const QString rotuloTrem = QStringLiteral("Data e Hora de liberação do Trem na origem");
    // The train prefix as the schema takes it (1 to 10 characters).
    Anexar(t,
           AddNode(T::tcStr, "#03", "xPref", 1, 10, 1, f.xPref, QStringLiteral("Prefixo do Trem")));
    // Optional in both layouts: a zero date-time (no train leaves then) is left out.
    if (Ve300())
        Anexar(t, AddNode(T::tcStr, "#04", "dhTrem", 25, 25, 0,
                          DataHoraComOffset(f.dhTrem, mdfe_.Ide().cUF), rotuloTrem));
    else
        Anexar(t, AddNode(T::tcDatHor, "#04", "dhTrem", 19, 19, 0, Data(f.dhTrem), rotuloTrem));
    // qVag is written from its own field and is not counted from vag(), so whoever fills the model
    // sets both.
    AnexarCampos(*this, t,
                 {{T::tcStr, "#05", "xOri", 1, 3, 1, f.xOri, "Origem do Trem"},
                  {T::tcStr, "#06", "xDest", 1, 3, 1, f.xDest, "Destino do Trem"},
                  {T::tcInt, "#07", "qVag", 1, 3, 1, f.qVag, "Quantidade de vagões carregados"}});
    // The move hands the train element to ferrov and leaves trem empty. It has to come before the
    // wagon list to keep trem first.
    Anexar(n, std::move(trem));

    // Label for the wagon fields that have no description. Labels appear in alerts in brackets
    // after the tag, as in xPref(Prefixo do Trem).
    const QString semRotulo = QStringLiteral("****");
    AnexarLista(*this, n, f.vag(), {990, "#08", "vag"}, [&](const TvagCollectionItem& v) -> TNo {
        TNo g = Elemento(QStringLiteral("vag"));
        TFxXmlNode* w = g.get();
        // Weights and wagon type are 3.00 tags placed ahead of the common ones, so a 1.00 wagon
        // starts at serie.
        if (mdfe_.infMDFe().versao >= 3.0) {
            AnexarCampos(*this, w,
                         {{T::tcDe3, "#09", "pesoBC", 1, 7, 1, Dec(v.pesoBC), semRotulo},
                          {T::tcDe3, "#10", "pesoR", 1, 7, 1, Dec(v.pesoR), semRotulo},
                          {T::tcStr, "#11", "tpVag", 1, 3, 0, v.tpVag, semRotulo}});
        }
        // TU has three decimals, so 60 is written as 60.000. nSeq is the optional one of the four.
        AnexarCampos(
            *this, w,
            {{T::tcStr, "#12", "serie", 3, 3, 1, v.serie, "Número de série"},
             {T::tcInt, "#13", "nVag", 1, 8, 1, v.nVag, "Número de Identificação do vagão"},
             {T::tcInt, "#14", "nSeq", 1, 3, 0, v.nSeq, "Sequência do vagão na composição"},
             {T::tcDe3, "#15", "TU", 1, 7, 1, Dec(v.TU), "Tonelada Útil"}});
        return g;
    });
    return no;
}

}  // namespace transport::mdfe
