// The normal-CT-e groups of the CT-e writer (infCTeNorm): cargo, documents carried with their
// units, previous documents, insurance, dangerous goods, new vehicles, billing, substitution,
// the linked services and the CT-e OS's service, referenced documents and GTV-e list.

#include "transport/cte/library/xml/core/cte_xml_writer.h"

#include "dfe/util/core/dfe_util.h"
#include "transport/shared/xml/core/escrita_transporte.h"

namespace transport::cte {

using T = TFxTipoCampo;

// Builds the group only for normal and substitute CT-es and returns null for other types. The
// model (ModeloDF) and layout version then decide which children go in. Children appear in the XML
// in the order they are appended, so moving a call changes the document's layout, not just the
// code.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infCTeNorm() {
    const TTipoCTe tipo = cte_.ide().tpCTe;
    // The test accepts exactly two types. A tcSubstCTeSimpl document ends here with null, although
    // Gerar_infCteSub on its own would accept that type.
    if (tipo != TTipoCTe::tcNormal && tipo != TTipoCTe::tcSubstituto)
        return nullptr;
    TInfCTeNorm& norm = cte_.infCTeNorm();
    const bool os = ModeloDF == TModeloCTe::moCTeOS;
    const TTipoServico servico = cte_.ide().tpServ;
    TNo no = ElementoSemPrefixo(QStringLiteral("infCTeNorm"));
    // The raw pointer is only a handle for appending; the element stays owned by no until it is
    // returned.
    TFxXmlNode* n = no.get();
    // Takes the vector by value and moves each element into the parent, so a list-producing method
    // can be passed in directly and its nodes change owner without copies. An empty vector adds
    // nothing.
    const auto lista = [&](std::vector<TNo> filhos) {
        for (TNo& f : filhos)
            Anexar(n, std::move(f));
    };

    // Both conditions matter: a CT-e OS in the version 2 layout takes the other branch and gets
    // infCarga and infDoc like the remaining models. Only later versions of the OS get the
    // service, referenced documents and insurance here.
    if (!Versao2() && os) {
        Anexar(n, Gerar_infServico());
        lista(Gerar_infDocRef());
        lista(Gerar_seg());
    } else {
        Anexar(n, Gerar_infCarga(norm.infCarga()));
        // Intermediary and multimodal services leave out the list of carried documents, even when
        // the lists in infDoc hold items.
        if (servico != TTipoServico::tsIntermediario && servico != TTipoServico::tsMultimodal)
            Anexar(n, Gerar_infDoc());
        // The count is tested here because Gerar_docAnt creates its element unconditionally;
        // without the test, a CT-e with no previous documents would carry an empty docAnt.
        if (norm.docAnt().emiDocAnt().Count() > 0)
            Anexar(n, Gerar_docAnt());
        // In this branch insurance belongs to the version 2 layout alone. The OS of later versions
        // has already written its own seg groups above, so the two paths never both write them.
        if (Versao2())
            lista(Gerar_seg());
    }
    // Model moCTe gets the modal group whatever its modal. The OS gets it only for road transport,
    // and not when the service is the transport of valuables, which has its own field further
    // down. Other models get none.
    if (ModeloDF == TModeloCTe::moCTe || (os && cte_.ide().modal == dfe::TModal::mdRodoviario &&
                                          servico != TTipoServico::tsTranspValores))
        Anexar(n, Gerar_infModal());
    // Sections that exist only for model moCTe. Dangerous goods are written at this level just for
    // version 2, while infGlobalizado and the linked services need a later version, so the two
    // ends of the block are mutually exclusive.
    if (ModeloDF == TModeloCTe::moCTe) {
        if (Versao2())
            lista(Gerar_peri(norm.peri(), "#369", "#370"));
        lista(Gerar_veicNovos());
        Anexar(n, Gerar_cobr(norm.cobr()));
        Anexar(n, Gerar_infCteSub(norm.infCteSub()));
        // The trimmed text decides whether the group exists, so an xObs of blanks alone produces
        // no infGlobalizado. The text itself goes in untrimmed, with 15 and 256 as its length
        // limits.
        if (!Versao2() && !norm.infGlobalizado().xObs.trimmed().isEmpty()) {
            Anexar(n, GrupoDeCampos(*this, "infGlobalizado",
                                    {{T::tcStr, "#387", "xObs", 15, 256, 1,
                                      norm.infGlobalizado().xObs, "Observações Gerais"}}));
        }
        if (!Versao2())
            Anexar(n, Gerar_infServVinc());
    }
    if (os) {
        // In the OS, the substitution group comes before billing; in model moCTe it comes after.
        // That is why the two calls are repeated in each block instead of being shared once after
        // both.
        Anexar(n, Gerar_infCteSub(norm.infCteSub()));
        if (servico == TTipoServico::tsTranspValores) {
            // The field is optional (minimum occurrence 0) and takes the key that ExtrairChaveDoId
            // gets from the stored value, not the stored value itself.
            Anexar(n, AddNode(T::tcStr, "#133", "refCTeCanc", 44, 44, 0,
                              dfe::util::ExtrairChaveDoId(norm.refCTeCanc),
                              QStringLiteral("Chave do DFe")));
            ConferirChave(norm.refCTeCanc, "#", "refCTeCanc", kDescChaveNFe);
        }
        Anexar(n, Gerar_cobr(norm.cobr()));
        lista(Gerar_infGTVe());
    }
    return no;
}

// Describes the service of a CT-e OS. The element and its required description are created in
// every case; the quantity depends on the value below.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infServico() {
    const TInfServico& s = cte_.infCTeNorm().infServico();
    TNo no = ElementoSemPrefixo(QStringLiteral("infServico"));
    Anexar(no.get(), AddNode(T::tcStr, "#133", "xDescServ", 1, 30, 1, s.xDescServ,
                             QStringLiteral("Descrição do Serviço")));
    // A quantity of zero or less omits the whole infQ group, not just its field. With qCarga 0 the
    // result holds xDescServ alone; with qCarga 3 it also holds infQ with one qCarga.
    if (s.qCarga > Currency()) {
        Anexar(no.get(), GrupoDeCampos(*this, "infQ",
                                       {{T::tcDe4, "#135", "qCarga", 1, 15, 1, s.qCarga,
                                         "Quantidade de Carga"}}));
    }
    return no;
}

// Produces one infDocRef per referenced document, up to a limit of 990 handed to the list helper.
// Each item is identified either by a BP-e key or by the data of a conventional document, never
// both.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infDocRef() {
    return GruposDaLista(
        *this, cte_.infCTeNorm().infDocRef(),
        {990, "#136", "infDocRef", "Informações de quantidades da Carga"},
        [&](const TinfDocRefCollectionItem& d) -> TNo {
            TNo no = ElementoSemPrefixo(QStringLiteral("infDocRef"));
            TFxXmlNode* n = no.get();
            // The key takes precedence: when chBPe is filled, any number, series, date or amount
            // stored in the same item is ignored.
            if (!d.chBPe.isEmpty()) {
                const QString desc = QStringLiteral("Chave do BP-e");
                Anexar(n, Gerar_ChaveRef("#137", "chBPe", d.chBPe, desc, desc));
            } else {
                AnexarCampos(
                    *this, n,
                    {{T::tcStr, "#137", "nDoc", 1, 20, 1, Digitos(d.nDoc), "Número da Nota Fiscal"},
                     {T::tcStr, "#138", "serie", 1, 3, 0, d.serie, "Série do Documento Fiscal"},
                     {T::tcStr, "#139", "subserie", 1, 3, 0, d.subserie,
                      "Série do Documento Fiscal"},
                     {T::tcDat, "#140", "dEmi", 10, 10, 1, Data(d.dEmi), "Data de emissão"},
                     {T::tcDe2, "#141", "vDoc", 1, 15, 0, d.vDoc, "Valor Total do DF-e"}});
            }
            return no;
        });
}

// Shared by two layouts: the OS after version 2, and the version 2 branch of Gerar_infCTeNorm. The
// first three fields are common to both, so a change to them affects both outputs.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_seg() {
    return GruposDaLista(
        *this, cte_.infCTeNorm().seg(), {990, "#360", "seg", "Informações de seguro da carga"},
        [&](const TSegCollectionItem& s) -> TNo {
            TNo no = GrupoDeCampos(
                *this, "seg",
                {{T::tcStr, "#361", "respSeg", 1, 1, 1, RspSegToStr(s.respSeg),
                  "Responsável pelo Seguro"},
                 {T::tcStr, "#362", "xSeg", 1, 30, 0, s.xSeg, "Nome da Seguradora"},
                 {T::tcStr, "#363", "nApol", 1, 20, 0, s.nApol, "Número da Apólice"}});
            TFxXmlNode* n = no.get();
            // Only model moCTe records the endorsement number and insured value. For an OS the
            // group ends at the policy number, even if the item has nAver or vCarga set.
            if (ModeloDF == TModeloCTe::moCTe) {
                AnexarCampos(*this, n,
                             {{T::tcStr, "#364", "nAver", 1, 20, 0, s.nAver, "Número da Averbação"},
                              {T::tcDe2, "#365", "vCarga", 1, 15, 0, s.vCarga,
                               "Valor da mercadoria para efeito de averbação"}});
            }
            return no;
        });
}

// Receives the cargo as a parameter instead of reading it from cte_. The element is always
// created, with its three fields first, then the measured quantities, then the insured value.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infCarga(const TInfCarga& c) {
    TNo no = GrupoDeCampos(
        *this, "infCarga",
        {{T::tcDe2, "#254", "vCarga", 1, 15, 1, c.vCarga, "Valor total da mercadoria"},
         {T::tcStr, "#255", "proPred", 1, 60, 1, c.proPred, "Produto predominante"},
         {T::tcStr, "#256", "xOutCat", 1, 30, 0, c.xOutCat, "Outras características da carga"}});
    TFxXmlNode* n = no.get();
    // Each infQ states one measurement, so the same cargo can appear once by weight and again by
    // volume count. The groups have to follow the three fields above.
    AnexarLista(*this, n, c.infQ(), {990, "#257", "infQ", "Informações de quantidades da Carga"},
                [&](const TInfQCollectionItem& q) -> TNo {
                    return GrupoDeCampos(
                        *this, "infQ",
                        {{T::tcStr, "#258", "cUnid", 2, 2, 1, dfe::UnidMedToStr(q.cUnid),
                          "Código da unidade de medida"},
                         {T::tcStr, "#259", "tpMed", 1, 20, 1, q.tpMed, "Tipo da Medida"},
                         {T::tcDe4, "#260", "qCarga", 1, 15, 1, q.qCarga, "Quantidade"}});
                });
    // The endorsed value does not exist in the version 2 layout. It is appended last so that it
    // lands after the infQ groups, which is why it cannot join the field table at the top of the
    // method.
    if (!Versao2())
        Anexar(n, Decimal(T::tcDe2, "#250", "vCargaAverb", 1, 15, 0, c.vCargaAverb,
                          QStringLiteral("Valor total da mercadoria")));
    return no;
}

// Gathers the four kinds of carried documents under one element, in the fixed order infNF, infNFe,
// infOutros, infDCe.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infDoc() {
    const TInfDoc& d = cte_.infCTeNorm().infDoc();
    // With all four lists empty, null is returned instead of an empty infDoc. A new kind of
    // document has to be added to this test as well, or a CT-e carrying only that kind would lose
    // the group.
    if (d.infNF().Count() == 0 && d.infNFe().Count() == 0 && d.infOutros().Count() == 0 &&
        d.infDCe().Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infDoc"));
    TFxXmlNode* n = no.get();
    const auto lista = [&](std::vector<TNo> filhos) {
        for (TNo& f : filhos)
            Anexar(n, std::move(f));
    };
    lista(Gerar_infNF(d.infNF()));
    lista(Gerar_infNFe(d.infNFe()));
    lista(Gerar_infOutros(d.infOutros()));
    // The infDCe items are built in place since they carry only a key; unlike infNF and infNFe
    // they have no registration, delivery date or units to close with.
    AnexarLista(
        *this, n, d.infDCe(), {990, "#297", "infDCe", "Informações da Nota Fiscal Eletrônica"},
        [&](const auto& item) -> TNo {
            const QString& chave = item.chave;
            TNo g = ElementoSemPrefixo(QStringLiteral("infDCe"));
            Anexar(g.get(), Gerar_ChaveRef("#298", "chave", chave, kDescChaveNFe, kDescChaveNFe));
            return g;
        });
    return no;
}

// Appends the optional registration and then validates it. Validation runs only if
// ValidarInscricoes is on and the text is not blank, and a failure is reported through Invalido
// under the same id; the node is already in the tree by then and stays there.
void TCTeXmlWriter::Gerar_PIN(TFxXmlNode* n, const char* id, const QString& pin) {
    const QString d = QStringLiteral("Inscrição na SUFRAMA");
    Anexar(n, AddNode(T::tcStr, id, "PIN", 2, 9, 0, pin, d));
    if (opcoes_.ValidarInscricoes && !pin.trimmed().isEmpty() && !dfe::util::ValidarISUF(pin))
        Invalido(id, "PIN", d);
}

// What closes a note carried: its SUFRAMA registration, its expected delivery and its units.
template <class Nota>
void TCTeXmlWriter::Gerar_FimDocumento(TFxXmlNode* n, const char* idPIN, const char* idPrev,
                                       const Nota& d) {
    // The three parts keep this order after the note's own fields. Being a template, it works for
    // any item type that offers PIN, dPrev, infUnidCarga() and infUnidTransp(); here both infNF
    // and infNFe use it, with their own ids.
    Gerar_PIN(n, idPIN, d.PIN);
    Anexar(n, AddNode(T::tcDat, idPrev, "dPrev", 10, 10, 0, Data(d.dPrev),
                      QStringLiteral("Data prevista de entrega")));
    Gerar_Unidades(n, d.infUnidCarga(), d.infUnidTransp());
}

// Handles notes without an electronic key, so the identification and the tax totals are written
// out field by field. The optional fields are the two order references at the start and the weight
// at the end.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infNF(const TInfNFCollection& lista) {
    return GruposDaLista(
        *this, lista, {990, "#262", "infNF", "Informações da Nota Fiscal"},
        [&](const TInfNFCollectionItem& d) -> TNo {
            TNo no = GrupoDeCampos(
                *this, "infNF",
                {{T::tcStr, "#263", "nRoma", 1, 20, 0, d.nRoma, "Numero do Romaneio"},
                 {T::tcStr, "#264", "nPed", 1, 20, 0, d.nPed, "Numero do Pedido"},
                 {T::tcStr, "#265", "mod", 2, 2, 1, ModeloNFToStr(d.modelo),
                  "Modelo do Documento Fiscal"},
                 {T::tcStr, "#266", "serie", 1, 3, 1, d.serie, "Série do Documento Fiscal"},
                 {T::tcStr, "#267", "nDoc", 1, 20, 1, Digitos(d.nDoc), "Número da Nota Fiscal"},
                 {T::tcDat, "#268", "dEmi", 10, 10, 1, Data(d.dEmi), "Data de emissão"},
                 {T::tcDe2, "#269", "vBC", 1, 15, 1, d.vBC, "Valor da BC do ICMS"},
                 {T::tcDe2, "#270", "vICMS", 1, 15, 1, d.vICMS, "Valor do ICMS"},
                 {T::tcDe2, "#271", "vBCST", 1, 15, 1, d.vBCST, "Valor da BC do ICMS ST"},
                 {T::tcDe2, "#272", "vST", 1, 15, 1, d.vST,
                  "Valor do ICMS Substituição Tributária"},
                 {T::tcDe2, "#273", "vProd", 1, 15, 1, d.vProd,
                  "Valor Total Bruto dos Produtos ou Serviços"},
                 {T::tcDe2, "#274", "vNF", 1, 15, 1, d.vNF, "Valor Total do DF-e"},
                 {T::tcInt, "#275", "nCFOP", 4, 4, 1, d.nCFOP, "CFOP"},
                 {T::tcDe3, "#276", "nPeso", 1, 15, 0, d.nPeso, "Peso"}});
            // Must come after the field table, since registration, delivery date and units follow
            // nPeso in the element.
            Gerar_FimDocumento(no.get(), "#277", "#278", d);
            return no;
        });
}

std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infNFe(const TInfNFeCollection& lista) {
    // The simplified model names the key field chNFe where the others use chave. The tag is chosen
    // once for the whole list, and it is also passed to the key check so that messages name the
    // tag really written.
    const char* tagChave = ModeloDF == TModeloCTe::moCTeSimp ? "chNFe" : "chave";
    return GruposDaLista(
        *this, lista, {990, "#297", "infNFe", "Informações da Nota Fiscal Eletrônica"},
        [&](const TInfNFeCollectionItem& d) -> TNo {
            TNo no = ElementoSemPrefixo(QStringLiteral("infNFe"));
            TFxXmlNode* n = no.get();
            Anexar(n, Gerar_ChaveRef("#298", tagChave, d.chave, kDescChaveNFe, kDescChaveNFe));
            Gerar_FimDocumento(n, "#299", "#300", d);
            return no;
        });
}

// Covers other documents, where only the type code is required; the rest may be absent.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infOutros(const TInfOutrosCollection& lista) {
    return GruposDaLista(
        *this, lista, {990, "#319", "infOutros", "informações dos demais documentos"},
        [&](const TInfOutrosCollectionItem& d) -> TNo {
            TNo no = GrupoDeCampos(
                *this, "infOutros",
                {{T::tcStr, "#320", "tpDoc", 2, 2, 1, TipoDocumentoToStr(d.tpDoc),
                  "Tipo de documento originário"},
                 {T::tcStr, "#321", "descOutros", 1, 100, 0, d.descOutros, "Descrição"},
                 {T::tcStr, "#322", "nDoc", 1, 20, 0, d.nDoc, "Número do Logradouro"},
                 {T::tcDat, "#323", "dEmi", 10, 10, 0, Data(d.dEmi), "Data de emissão"},
                 {T::tcDe2, "#324", "vDocFisc", 1, 15, 0, d.vDocFisc, "Valor do documento"},
                 {T::tcDat, "#325", "dPrev", 10, 10, 0, Data(d.dPrev),
                  "Data prevista de entrega"}});
            TFxXmlNode* n = no.get();
            // Units are attached directly because dPrev is already in the table above and no PIN
            // is written for these documents. Going through Gerar_FimDocumento would write the
            // delivery date twice.
            Gerar_Unidades(n, d.infUnidCarga(), d.infUnidTransp());
            return no;
        });
}

// Writes the cargo units that hang straight from the document first, then the transport units,
// each with its own nested cargo units. A note with one loose pallet and one truck holding two
// containers gives one infUnidCarga followed by one infUnidTransp that contains two more
// infUnidCarga.
void TCTeXmlWriter::Gerar_Unidades(TFxXmlNode* n, const TinfUnidCargaCollection& cargas,
                                   const TinfUnidTranspCollection& transportes) {
    for (TNo& c : Gerar_infUnidCarga(cargas))
        Anexar(n, std::move(c));
    for (int i = 0; i < transportes.Count(); ++i) {
        const TinfUnidTranspCollectionItem& u = transportes.Items(i);
        TNo no = ElementoSemPrefixo(QStringLiteral("infUnidTransp"));
        TFxXmlNode* g = no.get();
        AnexarUnidadeTransporte(*this, g, TUnidadeTransporte::utTransporte,
                                {"#280", "#281", "#283"}, dfe::UnidTranspToStr(u.tpUnidTransp),
                                u.idUnidTransp, NumerosDosLacres(u.lacUnidTransp()));
        // Same builder as for the loose units, but appended to the transport unit g, not to the
        // document n. The nested units go between the seals and qtdRat.
        for (TNo& c : Gerar_infUnidCarga(u.infUnidCarga()))
            Anexar(g, std::move(c));
        // Version 4 formats the apportioned quantity as tcDe3 and earlier layouts as tcDe2. The
        // same choice is made in Gerar_infUnidCarga, so both places must change together.
        Anexar(g, AddNode(Versao4() ? T::tcDe3 : T::tcDe2, "#296", "qtdRat", 1, 5, 0, u.qtdRat,
                          QStringLiteral("Quantidade Rateada")));
        // The transport unit is handed over only once complete; no is empty after the move and
        // must not be used again in the iteration.
        Anexar(n, std::move(no));
    }
}

// Builds cargo units for both levels used by Gerar_Unidades. It uses the list helper without a
// limit or message id, unlike the other lists here.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infUnidCarga(
    const TinfUnidCargaCollection& lista) {
    return GruposDaLista(lista, [&](const TinfUnidCargaCollectionItem& u) -> TNo {
        TNo no = ElementoSemPrefixo(QStringLiteral("infUnidCarga"));
        TFxXmlNode* g = no.get();
        AnexarUnidadeTransporte(*this, g, TUnidadeTransporte::utCarga, {"#292", "#293", "#295"},
                                dfe::UnidCargaToStr(u.tpUnidCarga), u.idUnidCarga,
                                NumerosDosLacres(u.lacUnidCarga()));
        Anexar(g, AddNode(Versao4() ? T::tcDe3 : T::tcDe2, "#296", "qtdRat", 1, 5, 0, u.qtdRat,
                          QStringLiteral("Quantidade Rateada")));
        return no;
    });
}

// Groups previous transport documents by issuer: docAnt holds one emiDocAnt per issuer, which
// holds idDocAnt groups, which in turn hold the paper and electronic documents. It assumes at
// least one issuer, a condition its caller checks.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_docAnt() {
    const TEmiDocAntCollection& emissores = cte_.infCTeNorm().docAnt().emiDocAnt();
    TNo no = ElementoSemPrefixo(QStringLiteral("docAnt"));
    AnexarLista(
        *this, no.get(), emissores, {990, "#345", "emiDocAnt", "Emissor do documento anterior"},
        [&](const TEmiDocAntCollectionItem& e) -> TNo {
            TNo emi = ElementoSemPrefixo(QStringLiteral("emiDocAnt"));
            TFxXmlNode* n = emi.get();
            Anexar(n, AddNodeCNPJCPF(QStringLiteral("#346"), QStringLiteral("#347"), e.CNPJCPF,
                                     true, true));
            Anexar(n, Gerar_IE(e.IE, e.UF));
            AnexarUFConferida(*this, n, "#349", "#349", "UF", e.UF, QStringLiteral("Sigla da UF"));
            Anexar(n, AddNode(T::tcStr, "#350", "xNome", 2, 60, 1, e.xNome,
                              QStringLiteral("Razão social ou Nome")));
            // Every idDocAnt is appended, and the limit is checked afterwards. With three of them,
            // all three are in the tree when ConferirOcorrencias receives the count 3 against the
            // maximum of 2.
            for (int j = 0; j < e.idDocAnt().Count(); ++j)
                Anexar(n, Gerar_idDocAnt(e.idDocAnt().Items(j)));
            ConferirOcorrencias(e.idDocAnt().Count(), 2, "#351", "idDocAnt",
                                QStringLiteral("Documentos de transporte anterior"));
            return emi;
        });
    return no;
}

// Paper documents come first, then electronic ones. The two lists are independent, so one idDocAnt
// may contain both kinds.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_idDocAnt(const TIdDocAntCollectionItem& item) {
    TNo no = ElementoSemPrefixo(QStringLiteral("idDocAnt"));
    TFxXmlNode* n = no.get();
    const TIdDocAntPapCollection& papeis = item.idDocAntPap();
    AnexarLista(*this, n, papeis,
                {990, "#352", "idDocAntPap", "Documentos de transporte anterior de Papel"},
                [&](const TIdDocAntPapCollectionItem& p) -> TNo {
                    return GrupoDeCampos(
                        *this, "idDocAntPap",
                        {{T::tcStr, "#353", "tpDoc", 2, 2, 1, TipoDocumentoAnteriorToStr(p.tpDoc),
                          "Tipo do Documento Fiscal"},
                         {T::tcStr, "#354", "serie", 1, 3, 1, p.serie},
                         {T::tcStr, "#355", "subser", 1, 2, 0, p.subser},
                         {T::tcStr, "#356", "nDoc", 1, 30, 1, p.nDoc, "Numero do Documento Fiscal"},
                         {T::tcDat, "#357", "dEmi", 10, 10, 1, Data(p.dEmi)}});
                });
    const TIdDocAntEleCollection& eletronicos = item.idDocAntEle();
    AnexarLista(*this, n, eletronicos,
                {990, "#358", "idDocAntEle", "Documentos de transporte anterior eletrônicos"},
                [&](const TIdDocAntEleCollectionItem& e) -> TNo {
                    // The version selects both the source field and the tag: chave in version 2,
                    // chCTe afterwards. The two choices must stay in step, since a key stored only
                    // in the other field would not be written.
                    const QString& chave = Versao2() ? e.chave : e.chCTe;
                    const char* tag = Versao2() ? "chave" : "chCTe";
                    TNo g = ElementoSemPrefixo(QStringLiteral("idDocAntEle"));
                    Anexar(g.get(),
                           Gerar_ChaveRef("#359", tag, chave, QStringLiteral("Chave do DFe"),
                                          QStringLiteral("Chave de acesso do CT-e referenciado")));
                    return g;
                });
    return no;
}

// The ids for the limit and for the UN number come from the caller, so the group can be reported
// under different ids. Outside version 2 the idONU argument has no effect, because that layout
// uses fixed ids.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_peri(const TPeriCollection& lista,
                                                          const char* idLimite, const char* idONU) {
    return GruposDaLista(
        *this, lista, {990, idLimite, "peri", "Produtos Perigosos"},
        [&](const TPeriCollectionItem& p) -> TNo {
            TNo no = ElementoSemPrefixo(QStringLiteral("peri"));
            TFxXmlNode* n = no.get();
            const QString descProd = QStringLiteral("Quantidade total por produto");
            // Later layouts keep only the UN number, the packages and a total; shipping name, risk
            // class, packing group and flash point belong to version 2.
            if (!Versao2()) {
                AnexarCampos(*this, n,
                             {{T::tcStr, "#13", "nONU", 1, 4, 1, p.nONU, "Número ONU/UN"},
                              {T::tcStr, "#14", "qTotEmb", 1, 20, 1, p.qTotEmb,
                               "Quantidade Total de Embalagens"}});
                // Here the total quantity sits in its own infTotAP group together with its unit,
                // whereas version 2 writes qTotProd directly under peri and has no unit field.
                Anexar(n,
                       GrupoDeCampos(*this, "infTotAP",
                                     {{T::tcStr, "#16", "qTotProd", 1, 20, 1, p.qTotProd, descProd},
                                      {T::tcStr, "#17", "uniAP", 1, 1, 1, pUniMedToStr(p.uniAP),
                                       "Unidade de Medida"}}));
            } else {
                AnexarCampos(
                    *this, n,
                    {{T::tcStr, idONU, "nONU", 1, 4, 1, p.nONU, "Número ONU/UN"},
                     {T::tcStr, "#371", "xNomeAE", 1, 150, 1, p.xNomeAE,
                      "Nome apropriado para embarque do produto"},
                     {T::tcStr, "#372", "xClaRisco", 1, 40, 1, p.xClaRisco,
                      "Classe e Risco secundário"},
                     {T::tcStr, "#373", "grEmb", 1, 6, 0, p.grEmb, "Grupo de Embalagem"},
                     {T::tcStr, "#374", "qTotProd", 1, 20, 1, p.qTotProd, descProd},
                     {T::tcStr, "#375", "qVolTipo", 1, 60, 0, p.qVolTipo,
                      "Quantidade e tipo de volumes"},
                     {T::tcStr, "#376", "pontoFulgor", 1, 6, 0, p.pontoFulgor, "Ponto de Fulgor"}});
            }
            return no;
        });
}

// One group per new vehicle, with every field required. The chassis must have exactly 17
// characters, the length of a standard vehicle identification number.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_veicNovos() {
    return GruposDaLista(
        *this, cte_.infCTeNorm().veicNovos(), {990, "#377", "veicNovos", "Veículos Novos"},
        [&](const TVeicNovosCollectionItem& v) -> TNo {
            return GrupoDeCampos(
                *this, "veicNovos",
                {{T::tcStr, "#378", "chassi", 17, 17, 1, v.chassi, "Número do chassi"},
                 {T::tcStr, "#379", "cCor", 1, 4, 1, v.cCor, "Cor do Veículo"},
                 {T::tcStr, "#380", "xCor", 1, 40, 1, v.xCor, "Descrição da Cor"},
                 {T::tcStr, "#381", "cMod", 1, 6, 1, v.cMod, "Modelo do Veículo"},
                 {T::tcDe2, "#382", "vUnit", 1, 15, 1, v.vUnit, "Valor Unitário do Veículo"},
                 {T::tcDe2, "#383", "vFrete", 1, 15, 1, v.vFrete, "Frete Unitário"}});
        });
}

// Writes the invoice and its instalments. Returns null when there is neither, so an empty cobr is
// never produced.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_cobr(const TCobr& c) {
    const TFat& f = c.fat();
    const Currency zero;
    // The invoice counts as absent only if its number is blank and none of the three amounts is
    // above zero. With no number but vLiq at 150.00, semFatura is false and the whole fat group is
    // built.
    const bool semFatura =
        f.nFat.trimmed().isEmpty() && !(f.vOrig > zero) && !(f.vDesc > zero) && !(f.vLiq > zero);
    if (semFatura && c.dup().Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("cobr"));
    TFxXmlNode* n = no.get();
    // Instalments do not depend on an invoice: two dup items without invoice data give a cobr with
    // two dup groups and no fat.
    if (!semFatura) {
        Anexar(n, GrupoDeCampos(
                      *this, "fat",
                      {{T::tcStr, "#386", "nFat", 1, 60, 0, f.nFat, "Número da fatura"},
                       {T::tcDe2, "#387", "vOrig", 1, 15, 0, f.vOrig, "Valor Original da Fatura"},
                       {T::tcDe2, "#388", "vDesc", 1, 15, 0, f.vDesc, "Valor do desconto"},
                       {T::tcDe2, "#389", "vLiq", 1, 15, 0, f.vLiq, "Valor Líquido da Fatura"}}));
    }
    for (int i = 0; i < c.dup().Count(); ++i) {
        const TDupCollectionItem& d = c.dup().Items(i);
        Anexar(n, GrupoDeCampos(
                      *this, "dup",
                      {{T::tcStr, "#391", "nDup", 1, 60, 0, d.nDup, "Número da duplicata"},
                       {T::tcDat, "#392", "dVenc", 10, 10, 0, Data(d.dVenc), "Data de vencimento"},
                       {T::tcDe2, "#393", "vDup", 1, 15, 0, d.vDup, "Valor da duplicata"}}));
    }
    return no;
}

// Common path for referenced keys: builds the 44-character field and checks the key in one step.
// The node is returned unattached, so the caller decides which parent receives it.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ChaveRef(const char* id, const char* tag,
                                                 const QString& chave, const QString& descricao,
                                                 const QString& descricaoAlerta) {
    TNo no = AddNode(T::tcStr, id, tag, 44, 44, 1, dfe::util::ExtrairChaveDoId(chave), descricao);
    // The check receives the key as stored, while the field above holds the extracted form.
    // descricaoAlerta is separate from descricao so the warning can be worded differently from the
    // field.
    ConferirChave(chave, id, tag, descricaoAlerta);
    return no;
}

// Returns null unless the CT-e is a substitute, so Gerar_infCTeNorm can call it without testing
// the type. For a normal CT-e, data left in infCteSub is ignored.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infCteSub(const TInfCteSub& s) {
    const TTipoCTe tipo = cte_.ide().tpCTe;
    if (tipo != TTipoCTe::tcSubstituto && tipo != TTipoCTe::tcSubstCTeSimpl)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infCteSub"));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_ChaveRef("#395", "chCte", s.chCte));
    // The key of the replaced CT-e is common to all versions; what follows differs. Version 2
    // wraps the annulment key in tomaNaoICMS, version 3.00 puts it directly under infCteSub, and
    // any other version writes neither it nor tomaICMS.
    if (Versao2()) {
        // A filled annulment key decides the case: it means the tomaICMS data is not written. Only
        // a blank one leads to Gerar_tomaICMS.
        if (s.tomaNaoICMS().refCteAnu.trimmed().isEmpty()) {
            Anexar(n, Gerar_tomaICMS(s.tomaICMS()));
        } else {
            TNo g = ElementoSemPrefixo(QStringLiteral("tomaNaoICMS"));
            Anexar(g.get(), Gerar_ChaveRef("#409", "refCteAnu", s.tomaNaoICMS().refCteAnu));
            Anexar(n, std::move(g));
        }
    } else if (VersaoDF == TVersaoCTe::ve300) {
        // Same rule as in version 2, but the key is read from infCteSub itself, not from its
        // tomaNaoICMS part.
        if (s.refCteAnu.trimmed().isEmpty())
            Anexar(n, Gerar_tomaICMS(s.tomaICMS()));
        else
            Anexar(n, Gerar_ChaveRef("#372", "refCteAnu", s.refCteAnu));
    }
    // The CT-e OS layout has no indicator of a changed taker.
    if (!Versao2() && s.indAlteraToma == dfe::TIndicador::tiSim && ModeloDF != TModeloCTe::moCTeOS)
        Anexar(n, AddNode(T::tcStr, "#385", "indAlteraToma", 1, 1, 0,
                          dfe::IndicadorToStr(s.indAlteraToma),
                          QStringLiteral("Indicador de alteração de Tomador")));
    return no;
}

// Identifies the taker's document by exactly one reference, tried in the order refNFe, refNF,
// refCte. If both refNFe and refCte are filled, only refNFe is written.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_tomaICMS(const TTomaICMS& t) {
    TNo no = ElementoSemPrefixo(QStringLiteral("tomaICMS"));
    TFxXmlNode* n = no.get();
    if (!t.refNFe.trimmed().isEmpty()) {
        Anexar(n, Gerar_ChaveRef("#397", "refNFe", t.refNFe));
    } else if (!t.refNF().CNPJCPF.trimmed().isEmpty()) {
        // The issuer's CNPJ or CPF is what marks a paper note as present; a refNF with a number
        // and value but no such registration is passed over.
        const TRefNF& r = t.refNF();
        TNo g = ElementoSemPrefixo(QStringLiteral("refNF"));
        TFxXmlNode* x = g.get();
        Anexar(x, AddNodeCNPJCPF(QStringLiteral("#399"), QStringLiteral("#400"), r.CNPJCPF, true,
                                 true));
        AnexarCampos(*this, x,
                     {{T::tcStr, "#401", "mod", 2, 2, 1, r.modelo, "Modelo do Documento Fiscal"},
                      {T::tcInt, "#402", "serie", 1, 3, 1, r.serie},
                      {T::tcInt, "#403", "subserie", 1, 3, 0, r.subserie},
                      {T::tcInt, "#404", "nro", 1, 6, 1, r.nro, "Numero do Documento Fiscal"},
                      {T::tcDe2, "#405", "valor", 1, 15, 1, r.valor, "Valor do documento"},
                      {T::tcDat, "#406", "dEmi", 10, 10, 1, Data(r.dEmi), "Data de emissão"}});
        Anexar(n, std::move(g));
    } else {
        // Last resort, reached without testing refCte: if all three references are blank, the
        // blank key still goes through Gerar_ChaveRef and its check.
        Anexar(n, Gerar_ChaveRef("#407", "refCte", t.refCte));
    }
    return no;
}

// Lists the multimodal CT-es linked to the service. An empty list returns null, which keeps an
// empty infServVinc out of the document.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infServVinc() {
    const TInfCTeMultimodalCollection& lista = cte_.infCTeNorm().infServVinc().infCTeMultimodal();
    if (lista.Count() == 0)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infServVinc"));
    AnexarLista(*this, no.get(), lista,
                {999, "#389", "infCTeMultimodal", "Informações do CT-e Multimodal"},
                [&](const auto& item) -> TNo {
                    TNo g = ElementoSemPrefixo(QStringLiteral("infCTeMultimodal"));
                    // Written as stored.
                    Anexar(g.get(), AddNode(T::tcStr, "#390", "chCTeMultimodal", 44, 44, 1,
                                            item.chCTeMultimodal,
                                            QStringLiteral("Chave do CT-e Multimodal")));
                    return g;
                });
    return no;
}

// Lists the GTV-e documents covered by a CT-e OS, each with its key and its value components.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infGTVe() {
    return GruposDaLista(
        *this, cte_.infCTeNorm().infGTVe(), {999, "#", "infGTVe", "Informações do GTVe"},
        [&](const TinfGTVeCollectionItem& g) -> TNo {
            TNo no = ElementoSemPrefixo(QStringLiteral("infGTVe"));
            TFxXmlNode* n = no.get();
            // Written as stored.
            Anexar(n, AddNode(T::tcStr, "#390", "chCTe", 44, 44, 1, g.chCTe,
                              QStringLiteral("Chave do DFe")));
            for (int j = 0; j < g.Comp().Count(); ++j) {
                const TinfGTVeCompCollectionItem& c = g.Comp().Items(j);
                // Components worth exactly zero are left out. The test is for equality, so a
                // negative amount is still written, unlike the greater-than-zero tests used for
                // quantities and invoices above.
                if (c.vComp == Currency())
                    continue;
                Anexar(n, GrupoDeCampos(*this, "Comp",
                                        {{T::tcStr, "#212", "tpComp", 1, 1, 1,
                                          tpCompToStr(c.tpComp), "Tipo de Componente"},
                                         {T::tcDe2, "#213", "vComp", 1, 15, 1, c.vComp,
                                          "Valor do Componente"},
                                         {T::tcStr, "#213", "xComp", 1, 15, 0, c.xComp,
                                          "Descrição do Componente"}}));
            }
            ConferirOcorrencias(g.Comp().Count(), 990, "#211", "Comp");
            return no;
        });
}

}  // namespace transport::cte
