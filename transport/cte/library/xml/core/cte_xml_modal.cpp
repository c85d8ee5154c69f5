// The modal groups of the CT-e writer (infModal): road, road of the CT-e OS, air, waterway,
// rail, pipeline and multimodal.

#include "transport/cte/library/xml/core/cte_xml_writer.h"

#include "dfe/util/core/dfe_util.h"

namespace transport::cte {

using T = TFxTipoCampo;

// Appends the state and then checks it if it is required or filled. With ocorrencia 0 an empty
// state passes silently, which the vehicle of the CT-e OS relies on; with ocorrencia 1 an empty
// one reaches ValidarUF as well.
void TCTeXmlWriter::Gerar_UFModal(TFxXmlNode* n, const char* id, const QString& uf,
                                  int ocorrencia) {
    Anexar(n,
           AddNode(T::tcStr, id, "UF", 2, 2, ocorrencia, uf, QStringLiteral("Código IBGE da UF")));
    if ((ocorrencia == 1 || !uf.isEmpty()) && !dfe::util::ValidarUF(uf))
        Invalido(id, "UF", QStringLiteral("Sigla da UF"));
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_RNTRC(const char* id, const QString& rntrc) {
    const QString d = QStringLiteral("Registro Nacional de Transportadores Rodoviários de Carga");
    // An exempt carrier is recognised by this exact text, capitals included, and gets a field six
    // characters wide. Other input, "isento" in small letters among it, passes through Digitos and
    // is held to eight characters.
    if (rntrc == QLatin1String("ISENTO"))
        return AddNode(T::tcStr, id, "RNTRC", 6, 6, 1, rntrc, d);
    return AddNode(T::tcStr, id, "RNTRC", 8, 8, 1, Digitos(rntrc), d);
}

// Wraps the group of the one modal named in ide().modal. That same value also selects the modal
// version in the attribute, so attribute and content cannot refer to different modals. Data filled
// in for other modals is ignored.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infModal() {
    TNo no = ElementoSemPrefixo(QStringLiteral("infModal"));
    no->SetAttribute(QStringLiteral("versaoModal"), VersaoModalToStr(VersaoDF, cte_.ide().modal));
    TFxXmlNode* n = no.get();
    // The simplified CT-e holds its own road, air and waterway groups and no other modal.
    const bool simplificado = ModeloDF == TModeloCTe::moCTeSimp;
    TInfCTeNorm& norm = cte_.infCTeNorm();
    switch (cte_.ide().modal) {
        case dfe::TModal::mdRodoviario:
            // The source of the data changes with the model, not just the layout: the simplified
            // CT-e reads from infModal(), the others from infCTeNorm(). A model that is neither
            // simplified nor moCTe ends up at the CT-e OS road group.
            if (simplificado)
                Anexar(n, Gerar_rodo(cte_.infModal().rodo()));
            else
                Anexar(n, ModeloDF == TModeloCTe::moCTe ? Gerar_rodo(norm.rodo())
                                                        : Gerar_rodoOS(norm.rodoOS()));
            break;
        case dfe::TModal::mdAereo:
            // One builder serves both models here; the condition merely picks which part of the
            // document it reads.
            Anexar(n, Gerar_aereo(simplificado ? cte_.infModal().aereo() : norm.aereo()));
            break;
        case dfe::TModal::mdAquaviario:
            Anexar(n, Gerar_aquav(simplificado ? cte_.infModal().aquav() : norm.aquav()));
            break;
        case dfe::TModal::mdFerroviario:
            // For the simplified CT-e this modal, like the two that follow, adds no child, and
            // infModal goes out with nothing but its version attribute.
            if (!simplificado)
                Anexar(n, Gerar_ferrov(norm.ferrov()));
            break;
        case dfe::TModal::mdDutoviario:
            if (!simplificado)
                Anexar(n, Gerar_duto(norm.duto()));
            break;
        case dfe::TModal::mdMultimodal:
            if (!simplificado)
                Anexar(n, Gerar_multimodal(norm.multimodal()));
            break;
    }
    return no;
}

// ---- road ----

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_rodo(const TRodo& r) {
    // Later layouts hold just the carrier registration and the collection orders. The older one
    // adds delivery date, load indicator and CIOT in between, and then tolls, vehicles, seals and
    // drivers after the orders.
    TNo no = ElementoSemPrefixo(QStringLiteral("rodo"));
    TFxXmlNode* n = no.get();
    Anexar(n, Gerar_RNTRC("#02", r.RNTRC));
    if (Versao2()) {
        AnexarCampos(
            *this, n,
            {{T::tcDat, "#03", "dPrev", 10, 10, 1, Data(r.dPrev), "Data prevista de entrega"},
             {T::tcStr, "#04", "lota", 1, 1, 1, LotacaoToStr(r.lota), "Indicador de lotação"},
             {T::tcStr, "#05", "CIOT", 12, 12, 0, r.CIOT,
              "Código Identificador da Operação de Transporte"}});
    }
    // Each collection order is built completely, issuer included, before it is returned to
    // AnexarLista. The issuer is assembled apart in emi and moved into the order at the end; x
    // stays usable until then because moving the owner does not move the node.
    AnexarLista(*this, n, r.occ(), {10, "#06", "occ", "Ordens de Coleta associados"},
                [&](const TOccCollectionItem& o) -> TNo {
                    TNo occ = GrupoDeCampos(
                        *this, "occ",
                        {{T::tcStr, "#07", "serie", 1, 3, 0, o.serie},
                         {T::tcInt, "#08", "nOcc", 1, 6, 1, o.nOcc, "Número da Ordem de Coleta"},
                         {T::tcDat, "#09", "dEmi", 10, 10, 1, Data(o.dEmi)}});
                    TFxXmlNode* g = occ.get();
                    const TEmiOCC& e = o.emiOcc();
                    TNo emi = ElementoSemPrefixo(QStringLiteral("emiOcc"));
                    TFxXmlNode* x = emi.get();
                    Anexar(x, AddNodeCNPJ(QStringLiteral("#11"), e.CNPJ, 1058, true));
                    AnexarCampos(
                        *this, x,
                        {{T::tcStr, "#12", "cInt", 1, 10, 0, e.cInt, "Código interno do emitente"},
                         {T::tcStr, "#13", "IE", 2, 14, 1, Digitos(e.IE), "Inscrição Estadual"}});
                    // The check needs the state too, since each Brazilian state has its own format
                    // and check-digit rule for registrations. It runs only when the option asks
                    // for it, whereas the state itself is checked right after in any case.
                    if (opcoes_.ValidarInscricoes && !dfe::util::ValidarIE(e.IE, e.UF))
                        Invalido("#13", "IE", QStringLiteral("Inscrição Estadual"));
                    Gerar_UFModal(x, "#14", e.UF, 1);
                    Anexar(x, AddNode(T::tcStr, "#15", "fone", 7, 12, 0, Digitos(e.fone),
                                      QStringLiteral("Telefone")));
                    Anexar(g, std::move(emi));
                    return occ;
                });
    // Everything below belongs to the older layout. A field that later layouts need must be added
    // above this return.
    if (!Versao2())
        return no;

    AnexarLista(
        *this, n, r.valePed(), {990, "#16", "valePed", "Valor do Vale-Pedagio"},
        [&](const TValePedCollectionItem& v) -> TNo {
            return GrupoDeCampos(
                *this, "valePed",
                {{T::tcStr, "#17", "CNPJForn", 14, 14, 1, v.CNPJForn, "CNPJ(MF)"},
                 {T::tcStr, "#18", "nCompra", 1, 20, 1, v.nCompra,
                  "Número do Comprovante de Compra"},
                 {T::tcStr, "#19", "CNPJPg", 14, 14, 0, v.CNPJPg, "CNPJ(MF)"},
                 {T::tcDe2, "#20", "vValePed", 1, 15, 1, v.vValePed, "Valor do Vale-Pedagio"}});
        });
    // Vehicles and drivers go with a full load only.
    const bool lotacao = r.lota == TLotacao::ltSim;
    // Vehicles and drivers depend on the same flag but cannot share one block, because the seals
    // stand between them in the layout and are written for partial loads too.
    if (lotacao) {
        AnexarLista(*this, n, r.veic(), {4, "#21", "veic", "Veiculos"},
                    [&](const auto& item) -> TNo { return Gerar_veicRodo(item); });
    }
    AnexarLista(*this, n, r.lacRodo(), {990, "#41", "lacRodo", "Grupo de lacres"},
                [&](const auto& item) -> TNo {
                    return GrupoDeCampos(
                        *this, "lacRodo",
                        {{T::tcStr, "#42", "nLacre", 1, 20, 1, item.nLacre, "Número dos Lacres"}});
                });
    if (lotacao) {
        AnexarLista(*this, n, r.moto(), {990, "#43", "moto", "Grupo de lacres"},
                    [&](const TMotoCollectionItem& m) -> TNo {
                        return GrupoDeCampos(*this, "moto",
                                             {{T::tcStr, "#44", "xNome", 2, 60, 1, m.xNome},
                                              {T::tcStr, "#45", "CPF", 11, 11, 1, m.CPF, "CPF"}});
                    });
    }
    return no;
}

// The vehicle's own data comes first, then its state, then the owner. The owner group is last and
// optional, so a vehicle without owner data ends after UF.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_veicRodo(const TVeicCollectionItem& v) {
    TNo no = GrupoDeCampos(
        *this, "veic",
        {{T::tcStr, "#22", "cInt", 1, 10, 0, v.cInt, "Código interno do Veículo"},
         {T::tcStr, "#23", "RENAVAM", 9, 11, 1, v.RENAVAM},
         {T::tcStr, "#24", "placa", 1, 7, 1, v.placa, "Placa do Veículo"},
         {T::tcInt, "#25", "tara", 1, 6, 1, v.tara, "Tara em KG"},
         {T::tcInt, "#26", "capKG", 1, 6, 1, v.capKG, "Capacidade em KG"},
         {T::tcInt, "#27", "capM3", 1, 3, 1, v.capM3, "Capacidade em M3"},
         {T::tcStr, "#28", "tpProp", 1, 1, 1, TipoPropriedadeToStr(v.tpProp),
          "Tipo de Proprietário"},
         {T::tcStr, "#29", "tpVeic", 1, 1, 1, TipoVeiculoToStr(v.tpVeic), "Tipo de Veículo"},
         {T::tcStr, "#30", "tpRod", 2, 2, 1, dfe::TipoRodadoToStr(v.tpRod), "Tipo de Rodado"},
         {T::tcStr, "#31", "tpCar", 2, 2, 1, dfe::TipoCarroceriaToStr(v.tpCar),
          "Tipo de Carroceria"}});
    TFxXmlNode* n = no.get();
    Gerar_UFModal(n, "#32", v.UF, 1);
    const TProp& p = v.Prop();
    // One filled field among tax number, RNTRC and name is enough to open the owner group. From
    // then on its fields are written as required, so a name alone leads to a group in which the
    // missing tax number and registration can be reported.
    if (!(p.CNPJCPF.trimmed().isEmpty() && p.RNTRC.trimmed().isEmpty() &&
          p.xNome.trimmed().isEmpty())) {
        TNo prop = ElementoSemPrefixo(QStringLiteral("prop"));
        TFxXmlNode* x = prop.get();
        Anexar(x,
               AddNodeCNPJCPF(QStringLiteral("#34"), QStringLiteral("#35"), p.CNPJCPF, true, true));
        Anexar(x, Gerar_RNTRC("#36", p.RNTRC));
        Anexar(x, AddNode(T::tcStr, "#37", "xNome", 2, 60, 1, p.xNome));
        Anexar(x, Gerar_IE(p.IE, p.UF));
        Gerar_UFModal(x, "#39", p.UF, 1);
        Anexar(x, AddNode(T::tcStr, "#40", "tpProp", 1, 1, 1, dfe::tpPropToStr(p.tpProp),
                          QStringLiteral("Tipo de Proprietário")));
        Anexar(n, std::move(prop));
    }
    return no;
}

// Holds three parts in fixed order: the operator's authorisation, the vehicle if it has a plate,
// and the charter data if the service calls for it. The first part is written in each case.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_rodoOS(const TRodoOS& r) {
    TNo no = ElementoSemPrefixo(QStringLiteral("rodoOS"));
    TFxXmlNode* n = no.get();
    const QString descTAF = QStringLiteral("Termo de Autorização de Fretamento");
    const QString descReg = QStringLiteral("Número do Registro Estadual");
    // The two registrations are alternatives. If both are filled, TAF (12 characters) wins and the
    // state number (25) is dropped. If neither is, the state number is the one written as
    // required. The owner further down follows the same rule with its own pair.
    if (!r.TAF.isEmpty())
        Anexar(n, AddNode(T::tcStr, "#02", "TAF", 12, 12, 1, r.TAF, descTAF));
    else
        Anexar(n, AddNode(T::tcStr, "#03", "NroRegEstadual", 25, 25, 1, r.NroRegEstadual, descReg));
    const TVeicOS& v = r.veic();
    // The plate stands for the whole vehicle: without it, RENAVAM, owner and state are left out
    // even when filled.
    if (!v.placa.trimmed().isEmpty()) {
        TNo veic = GrupoDeCampos(*this, "veic",
                                 {{T::tcStr, "#05", "placa", 1, 7, 1, v.placa},
                                  {T::tcStr, "#06", "RENAVAM", 9, 11, 0, v.RENAVAM}});
        TFxXmlNode* g = veic.get();
        const TPropOS& p = v.prop();
        // Unlike the owner in Gerar_veicRodo, this one has no RNTRC, so just the tax number and
        // the name are tested. An owner with nothing but a TAF does not open the group.
        if (!(p.CNPJCPF.trimmed().isEmpty() && p.xNome.trimmed().isEmpty())) {
            TNo prop = ElementoSemPrefixo(QStringLiteral("prop"));
            TFxXmlNode* x = prop.get();
            Anexar(x, AddNodeCNPJCPF(QStringLiteral("#08"), QStringLiteral("#09"), p.CNPJCPF, true,
                                     true));
            if (!p.TAF.isEmpty())
                Anexar(x, AddNode(T::tcStr, "#10", "TAF", 12, 12, 1, p.TAF));
            else
                Anexar(x, AddNode(T::tcStr, "#11", "NroRegEstadual", 25, 25, 1, p.NroRegEstadual));
            Anexar(x, AddNode(T::tcStr, "#12", "xNome", 2, 60, 1, p.xNome));
            Anexar(x, Gerar_IE(p.IE, p.UF));
            Gerar_UFModal(x, "#14", p.UF, 1);
            Anexar(x, AddNode(T::tcStr, "#15", "tpProp", 1, 1, 1, dfe::tpPropToStr(p.tpProp)));
            Anexar(g, std::move(prop));
        }
        // The vehicle's state follows the owner group here, whereas Gerar_veicRodo puts it before.
        // Passing 0 makes it optional, so an empty state is neither demanded nor checked.
        Gerar_UFModal(g, "#16", v.UF, 0);
        Anexar(n, std::move(veic));
    }
    const TinfFretamento& f = r.infFretamento();
    // Both conditions are needed: charter data left over in a document for another kind of service
    // is not written, and neither is a passenger service without a charter type.
    if (cte_.ide().tpServ == TTipoServico::tsTranspPessoas &&
        f.tpFretamento != TtpFretamento::tfNenhum) {
        TNo fr = ElementoSemPrefixo(QStringLiteral("infFretamento"));
        Anexar(fr.get(),
               AddNode(T::tcStr, "#18", "tpFretamento", 1, 1, 1, tpFretamentoToStr(f.tpFretamento),
                       QStringLiteral("Tipo de Fretamento")));
        // The trip time applies to the tfEventual type alone, and a value of 0 means that it was
        // not set. Testing for 0 keeps the zero date from being written as if it were a real trip.
        // The offset comes from the issuer's state.
        if (f.tpFretamento == TtpFretamento::tfEventual && f.dhViagem != 0)
            Anexar(fr.get(), AddNode(T::tcStr, "#19", "dhViagem", 25, 25, 0,
                                     DataHoraComOffset(f.dhViagem, cte_.ide().cUF),
                                     QStringLiteral("Data / Hora da Viagem")));
        Anexar(n, std::move(fr));
    }
    return no;
}

// ---- air ----

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_aereo(const TAereo& a) {
    // The opening fields are common to the layouts, but the order of the two subgroups is not: the
    // older layout puts the tariff before the cargo nature, later ones the reverse. That is why
    // the two calls appear in both branches.
    TNo no = GrupoDeCampos(
        *this, "aereo",
        {{T::tcInt, "#02", "nMinu", 9, 9, 0, a.nMinu, "Número da Minuta"},
         {T::tcStr, "#03", "nOCA", 11, 11, 0, a.nOCA, "Número Operacional do Conhecimento Aéreo"},
         {T::tcDat, "#04", "dPrevAereo", 10, 10, 0, Data(a.dPrevAereo),
          "Data prevista de entrega"}});
    TFxXmlNode* n = no.get();
    if (Versao2()) {
        AnexarCampos(
            *this, n,
            {{T::tcStr, "#05", "xLAgEmi", 1, 20, 0, a.xLAgEmi, "Identificação do Emissor"},
             {T::tcStr, "#06", "IdT", 1, 14, 0, a.IdT, "Identificação Interna do Tomador"}});
        Anexar(n, Gerar_tarifa(a.tarifa()));
        Anexar(n, Gerar_natCarga(a.natCarga()));
        return no;
    }
    Anexar(n, Gerar_natCarga(a.natCarga()));
    Anexar(n, Gerar_tarifa(a.tarifa()));
    // The dangerous-goods entries close the group in later layouts. The older branch has returned
    // by now, so it does not write them from here.
    for (TNo& p : Gerar_peri(a.peri(), "#369", "#370"))
        Anexar(n, std::move(p));
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_natCarga(const TNatCarga& c) {
    // The special-cargo code counts towards opening the group just when the layout can hold it.
    // Without the Versao2() test, a document with nothing but cIMP would give an empty natCarga in
    // later layouts.
    const bool escrever = !c.xDime.trimmed().isEmpty() || c.cinfManu().Count() > 0 ||
                          (Versao2() && !c.cIMP.trimmed().isEmpty());
    if (!escrever)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("natCarga"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#12", "xDime", 5, 14, 0, c.xDime, QStringLiteral("Dimensão")));
    // Handling codes are repeated elements placed directly in natCarga, one for each entry, with
    // no list element around them. Two entries give two cInfManu siblings.
    for (int i = 0; i < c.cinfManu().Count(); ++i)
        Anexar(n, AddNode(T::tcStr, "#13", "cInfManu", 1, 2, 0,
                          pInfManuToStr(c.cinfManu().Items(i).nInfManu),
                          QStringLiteral("Informações de Manuseio")));
    // Required as soon as the group exists in the older layout, even if it was the dimensions or a
    // handling code that opened it.
    if (Versao2())
        Anexar(n,
               AddNode(T::tcStr, "#14", "cIMP", 3, 3, 1, c.cIMP, QStringLiteral("Carga Especial")));
    return no;
}

// Unlike the cargo nature, the tariff has no emptiness test: both branches of Gerar_aereo ask for
// it, and class and value are passed as required.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_tarifa(const TTarifa& t) {
    return GrupoDeCampos(*this, "tarifa",
                         {{T::tcStr, "#08", "CL", 1, 2, 1, t.CL, "Classe"},
                          {T::tcStr, "#09", "cTar", 1, 4, 0, t.cTar, "Código da Tarifa"},
                          {T::tcDe2, "#10", "vTar", 1, 15, 1, t.vTar, "Valor da Tarifa"}});
}

// ---- waterway ----

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_aquav(const TAquav& a) {
    // The older layout has extra fields at two points, so the common ones are appended in pieces
    // around them. The navigation type appears in both layouts but at different places and with
    // different obligation.
    TNo no = ElementoSemPrefixo(QStringLiteral("aquav"));
    TFxXmlNode* n = no.get();
    const bool v2 = Versao2();
    AnexarCampos(*this, n,
                 {{T::tcDe2, "#02", "vPrest", 1, 15, 1, a.vPrest, "Valor da prestação BC do AFRMM"},
                  {T::tcDe2, "#03", "vAFRMM", 1, 15, 1, a.vAFRMM, "Valor da AFRMM"}});
    if (v2) {
        AnexarCampos(*this, n,
                     {{T::tcStr, "#04", "nBooking", 1, 10, 0, a.nBooking, "Número do Booking"},
                      {T::tcStr, "#05", "nCtrl", 1, 10, 0, a.nCtrl, "Número de Controle"}});
    }
    Anexar(n, AddNode(T::tcStr, "#06", "xNavio", 1, 60, 1, a.xNavio,
                      QStringLiteral("Identificação do Navio")));
    // Barges come between the ship and the voyage number, at most 3 of them. Each is wrapped in
    // its own balsa element.
    AnexarLista(*this, n, a.balsa(), {3, "#07", "balsa", "Identificador da Balsa"},
                [&](const auto& item) -> TNo {
                    return GrupoDeCampos(*this, "balsa",
                                         {{T::tcStr, "#08", "xBalsa", 1, 60, 1, item.xBalsa,
                                           "Identificador da Balsa"}});
                });
    AnexarCampos(*this, n,
                 {{T::tcStr, "#09", "nViag", 1, 10, 0, a.nViag, "Número da Viagem"},
                  {T::tcStr, "#10", "direc", 1, 1, 1, DirecaoToStr(a.direc), "Direção"}});
    const QString descNav = QStringLiteral("Tipo de Navegação");
    // In the older layout the navigation type is required and stands with the ports, before irin.
    // The matching branch for later layouts comes after the containers, and the opposite
    // conditions make sure that tpNav is written through one branch only.
    if (v2) {
        AnexarCampos(
            *this, n,
            {{T::tcStr, "#11", "prtEmb", 1, 60, 0, a.prtEmb, "Porto de Embarque"},
             {T::tcStr, "#12", "prtTrans", 1, 60, 0, a.prtTrans, "Porto de Transbordo"},
             {T::tcStr, "#13", "prtDest", 1, 60, 0, a.prtDest, "Porto de Destino"},
             {T::tcStr, "#14", "tpNav", 1, 1, 1, dfe::TipoNavegacaoToStr(a.tpNav), descNav}});
    }
    Anexar(n, AddNode(T::tcStr, "#15", "irin", 1, 10, 1, a.irin,
                      QStringLiteral("Irin do navio sempre deverá ser informado")));
    AnexarLista(*this, n, a.detCont(), {999, "#16", "detCont", "Detalhamento dos Containers"},
                [&](const auto& item) -> TNo { return Gerar_detCont(item); });
    // Optional here, and last in the group: the containers must already have been appended.
    if (!v2)
        Anexar(n, AddNode(T::tcStr, "#28", "tpNav", 1, 1, 0, dfe::TipoNavegacaoToStr(a.tpNav),
                          descNav));
    return no;
}

// Writes the container number, up to 3 seals and then the documents carried inside. Container and
// seal numbers are required wherever their element is present.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_detCont(const TdetContCollectionItem& c) {
    TNo no = ElementoSemPrefixo(QStringLiteral("detCont"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#17", "nCont", 1, 20, 1, c.nCont,
                      QStringLiteral("Identificação do Container")));
    AnexarLista(*this, n, c.Lacre(), {3, "#18", "lacre", "Número dos Lacres"},
                [&](const auto& item) -> TNo {
                    return GrupoDeCampos(
                        *this, "lacre",
                        {{T::tcStr, "#19", "nLacre", 1, 20, 1, item.nLacre, "Número dos Lacres"}});
                });
    const TInfDocAquav& d = c.infDoc();
    // Leaving here avoids an infDoc element without children for a container that lists no
    // documents.
    if (d.infNF().Count() == 0 && d.infNFe().Count() == 0)
        return no;
    TNo doc = ElementoSemPrefixo(QStringLiteral("infDoc"));
    TFxXmlNode* x = doc.get();
    const QString descSerie = QStringLiteral("Série do Documento Fiscal");
    const QString descRat = QStringLiteral("Quantidade Rateada");
    // Paper invoices are written before electronic ones, whatever order they were entered in,
    // because they come from two separate collections. Each collection has its own limit of 999,
    // and one of them may be empty.
    AnexarLista(
        *this, x, d.infNF(), {999, "#21", "infNF", "Informações da Nota Fiscal"},
        [&](const TInfNFAquavCollectionItem& nf) -> TNo {
            return GrupoDeCampos(
                *this, "infNF",
                {{T::tcStr, "#22", "serie", 1, 3, 1, nf.serie, descSerie},
                 {T::tcStr, "#23", "nDoc", 1, 20, 1, Digitos(nf.nDoc), "Número da Nota Fiscal"},
                 {T::tcDe2, "#24", "unidRat", 1, 5, 0, nf.unidRat, descRat}});
        });
    AnexarLista(
        *this, x, d.infNFe(), {999, "#25", "infNFe", "Informações da Nota Fiscal"},
        [&](const TInfNFeAquavCollectionItem& nfe) -> TNo {
            TNo g = ElementoSemPrefixo(QStringLiteral("infNFe"));
            Anexar(g.get(), Gerar_ChaveRef("#26", "chave", nfe.chave, descSerie, kDescChaveNFe));
            Anexar(g.get(), AddNode(T::tcDe2, "#27", "unidRat", 1, 5, 0, nfe.unidRat, descRat));
            return g;
        });
    Anexar(n, std::move(doc));
    return no;
}

// ---- rail ----

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ferrov(const TFerrov& f) {
    // Freight value and the railways involved belong to the group in both layouts but at different
    // depths: inside trafMut in later layouts, directly under ferrov in the older one. The two
    // places test Versao2() in opposite ways, so these elements are not duplicated.
    TNo no = ElementoSemPrefixo(QStringLiteral("ferrov"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#02", "tpTraf", 1, 1, 1, TipoTrafegoToStr(f.tpTraf),
                      QStringLiteral("Tipo de Tráfego")));
    const bool mutuo = f.tpTraf == TTipoTrafego::ttMutuo;
    if (mutuo) {
        const TTrafMut& t = f.trafMut();
        TNo g = GrupoDeCampos(*this, "trafMut",
                              {{T::tcStr, "#04", "respFat", 1, 1, 1, TrafegoMutuoToStr(t.respFat),
                                "Responsável pelo Faturamento"},
                               {T::tcStr, "#05", "ferrEmi", 1, 1, 1, TrafegoMutuoToStr(t.ferrEmi),
                                "Ferrovia Emitente do CTe"}});
        TFxXmlNode* x = g.get();
        // Reached for mutual traffic alone. In later layouts a freight value or a list of railways
        // filled in for another kind of traffic is therefore left out, while the older layout
        // writes them for each kind.
        if (!Versao2()) {
            AnexarCampos(*this, x,
                         {{T::tcDe2, "#06", "vFrete", 1, 15, 0, t.vFrete, "Valor Total do Frete"},
                          {T::tcStr, "#07", "chCTeFerroOrigem", 44, 44, 0,
                           dfe::util::ExtrairChaveDoId(t.chCTeFerroOrigem), "Chave do DFe"}});
            ConferirChave(t.chCTeFerroOrigem, "#07", "chCTeFerroOrigem",
                          QStringLiteral("Chave do DFe"));
            for (TNo& e : Gerar_ferroEnv(f.ferroEnv()))
                Anexar(x, std::move(e));
        }
        Anexar(n, std::move(g));
    }
    Anexar(n, AddNode(T::tcStr, "#22", "fluxo", 1, 10, 1, f.fluxo,
                      QStringLiteral("Fluxo Ferroviário")));
    // Later layouts end with the flow. The train, the second place for freight and railways, and
    // the wagons are specific to the older one.
    if (!Versao2())
        return no;
    AnexarCampos(*this, n,
                 {{T::tcStr, "#07", "idTrem", 1, 7, 0, f.idTrem, "Identificação do Trem"},
                  {T::tcDe2, "#08", "vFrete", 1, 15, 0, f.vFrete, "Valor Total do Frete"}});
    for (TNo& e : Gerar_ferroEnv(f.ferroEnv()))
        Anexar(n, std::move(e));
    // Wagons close the group, up to 990 of them. Number, real weight and calculation weight are
    // required of each, while capacity and type may be missing.
    AnexarLista(*this, n, f.detVag(), {990, "#23", "detVag", "Identificação do vagão"},
                [&](const TDetVagCollectionItem& v) -> TNo {
                    return GrupoDeCampos(
                        *this, "detVag",
                        {{T::tcInt, "#24", "nVag", 8, 8, 1, v.nVag, "Identificação do vagão"},
                         {T::tcDe2, "#25", "cap", 1, 5, 0, v.cap, "Capacidade em Toneladas"},
                         {T::tcStr, "#26", "tpVag", 3, 3, 0, v.tpVag, "Tipo de Vagão"},
                         {T::tcDe2, "#27", "pesoR", 1, 5, 1, v.pesoR, "Peso Real em Toneladas"},
                         {T::tcDe2, "#28", "pesoBC", 1, 5, 1, v.pesoBC,
                          "Peso Base de Calculo de Frete em Toneladas"}});
                });
    return no;
}

// Returns the groups as a list so that Gerar_ferrov can attach them to either parent, according to
// the layout. An entry with neither CNPJ nor name gives null in place of a group, even if its
// address is filled.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_ferroEnv(const TFerroEnvCollection& lista) {
    return GruposDaLista(lista, [&](const TFerroEnvCollectionItem& e) -> TNo {
        if (e.CNPJ.trimmed().isEmpty() && e.xNome.trimmed().isEmpty())
            return nullptr;
        TNo no = ElementoSemPrefixo(QStringLiteral("ferroEnv"));
        TFxXmlNode* n = no.get();
        Anexar(n, AddNodeCNPJ(QStringLiteral("#10"), e.CNPJ, 1058, true));
        Anexar(n, AddNode(T::tcStr, "#11", "cInt", 1, 10, 0, e.cInt,
                          QStringLiteral("Código interno da Ferrovia envolvida")));
        const TEnderFerro& a = e.enderFerro();
        // The registration is optional: when blank, the element is left out altogether and the
        // check below is skipped. When filled, it is validated against the state of the railway's
        // address, and only if the option asks for it.
        if (!e.IE.trimmed().isEmpty())
            Anexar(n, AddNode(T::tcStr, "#12", "IE", 2, 14, 1, e.IE));
        if (opcoes_.ValidarInscricoes && !e.IE.trimmed().isEmpty() &&
            !dfe::util::ValidarIE(e.IE, a.UF))
            Invalido("#12", "IE", QString());
        Anexar(n, AddNode(T::tcStr, "#13", "xNome", 2, 60, 1, e.xNome));
        TNo endereco = ElementoSemPrefixo(QStringLiteral("enderFerro"));
        // The address is filled while still detached and then moved in, which keeps it after xNome
        // as the last child.
        Gerar_Logradouro(endereco.get(), a, 1058);
        Anexar(n, std::move(endereco));
        return no;
    });
}

// ---- pipeline and multimodal ----

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_duto(const TDuto& d) {
    // The list order sets the order of the elements, not the ids: dRefPgto has id #10 but stands
    // fourth, before #05. Start and end dates are required, and the remaining fields are passed as
    // optional. The tariff uses tcDe6, unlike the air tariff with its tcDe2.
    return GrupoDeCampos(
        *this, "duto",
        {{T::tcDe6, "#02", "vTar", 1, 15, 0, d.vTar, "Valor da Tarifa"},
         {T::tcDat, "#03", "dIni", 10, 10, 1, Data(d.dIni), "Data inicial"},
         {T::tcDat, "#04", "dFim", 10, 10, 1, Data(d.dFim), "Data final"},
         {T::tcDat, "#10", "dRefPgto", 10, 10, 0, Data(d.dRefPgto),
          "Data de referência do pagamento"},
         {T::tcStr, "#05", "classDuto", 1, 1, 0, classDutoToStr(d.classDuto),
          "Classificação do Dutoviário"},
         {T::tcStr, "#06", "tpContratacao", 1, 1, 0, tpContratacaoToStr(d.tpContratacao),
          "Tipo de contratação do serviço de transporte (apenas para "
          "gasoduto)"},
         {T::tcStr, "#07", "codPontoEntrada", 2, 20, 0, d.codPontoEntrada,
          "Código do Ponto de Entrada"},
         {T::tcStr, "#08", "codPontoSaida", 2, 20, 0, d.codPontoSaida, "Código do Ponto de Saída"},
         {T::tcStr, "#09", "nContrato", 2, 20, 0, d.nContrato,
          "Número do Contrato de Capacidade"}});
}

// Certificate and negotiability indicator make up the whole group in the older layout. Later ones
// may add the insurance.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_multimodal(const TMultimodal& m) {
    TNo no = GrupoDeCampos(*this, "multimodal",
                           {{T::tcStr, "#02", "COTM", 1, 255, 1, m.COTM,
                             "Número do Certificado do Operador de Transporte "
                             "Multimodal"},
                            {T::tcStr, "#03", "indNegociavel", 1, 1, 1,
                             indNegociavelToStr(m.indNegociavel), "Indicador Negociável"}});
    TFxXmlNode* n = no.get();
    // The insurer's name decides on the insurance group. A policy or endorsement number without it
    // is not written.
    if (Versao2() || m.xSeg.trimmed().isEmpty())
        return no;
    // The insurer goes into infSeg, one level below seg, while the policy and endorsement numbers
    // are direct children of seg. infSeg has to be attached before those two are appended so that
    // it stays first.
    TNo seg = ElementoSemPrefixo(QStringLiteral("seg"));
    TNo inf = ElementoSemPrefixo(QStringLiteral("infSeg"));
    Anexar(inf.get(), AddNode(T::tcStr, "#06", "xSeg", 1, 30, 0, m.xSeg,
                              QStringLiteral("Nome da Seguradora")));
    Anexar(inf.get(), AddNodeCNPJ(QStringLiteral("#07"), m.CNPJ, 1058, true));
    Anexar(seg.get(), std::move(inf));
    AnexarCampos(*this, seg.get(),
                 {{T::tcStr, "#08", "nApol", 1, 20, 0, m.nApol, "Número da Apólice"},
                  {T::tcStr, "#09", "nAver", 1, 20, 0, m.nAver, "Número da Averbação"}});
    Anexar(n, std::move(seg));
    return no;
}

}  // namespace transport::cte
