// The identification (ide) and complement (compl) groups of the CT-e writer.

#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace transport::cte {

using T = TFxTipoCampo;

namespace {

// The schedule times are written hh:nn:ss whatever the process's format settings.
QString Hora(TDateTime valor) {
    // The mask gives eight characters on a 24-hour clock, so half past two in the afternoon comes
    // out as 14:30:00. That is the exact width (8, 8) that hProg, hIni and hFim ask for in
    // Gerar_Entrega. The date part of the value is dropped.
    return platform::base::TDateTimeToDateTime(valor).time().toString(QStringLiteral("HH:mm:ss"));
}

// Decides in Gerar_ide whether dhCont and xJust are written. Both elements are required once this
// returns true, so adding an emission type here also makes its start time and justification
// mandatory.
bool Contingencia(dfe::TFxTipoEmissao tipo) {
    return tipo == dfe::TFxTipoEmissao::teContingencia || tipo == dfe::TFxTipoEmissao::teFSDA;
}

}  // namespace

// Builds the group from top to bottom in the order of the layout. The CT-e schemas define their
// groups as sequences, so a block moved up or down gives XML that fails validation even when each
// value is right. Optional subgroups come from helpers that return null when they have nothing to
// write, and those results go straight to Anexar.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ide() {
    TIde& ide = cte_.ide();
    const bool v2 = Versao2();
    // These four flags come from the writer's ModeloDF, whereas the mod element further down is
    // filled from ide.modelo. The two are separate inputs: changing ide.modelo alters the number
    // written but not the set of elements chosen here.
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool os = ModeloDF == TModeloCTe::moCTeOS;
    const bool gtve = ModeloDF == TModeloCTe::moGTVe;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    TNo no = ElementoSemPrefixo(QStringLiteral("ide"));
    TFxXmlNode* n = no.get();
    const QString descUF = QStringLiteral("Sigla da UF");
    const QString descMun = QStringLiteral("Código do Município onde o CT-e está sendo emitido");
    const QString descNomeMun = QStringLiteral("Nome do município");

    Anexar(n,
           AddNode(T::tcInt, "#005", "cUF", 2, 2, 1, ide.cUF, QStringLiteral("Código IBGE da UF")));
    // The element is appended first and its code checked afterwards, so the check reports a bad
    // value without deciding whether the element is written. The municipality checks below follow
    // the same pattern.
    if (!dfe::util::ValidarCodigoUF(ide.cUF))
        Invalido("#005", "cUF", QStringLiteral("Código IBGE da UF"));
    AnexarCampos(
        *this, n,
        {{T::tcInt, "#006", "cCT", 8, 8, 1, ide.cCT, "Código do Documento Fiscal"},
         {T::tcInt, "#007", "CFOP", 4, 4, 1, ide.CFOP, "CFOP"},
         {T::tcStr, "#008", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação"}});
    // Payment form exists just in the older layout. It has to stay between natOp and mod, which is
    // why the fields around it are split into two lists.
    if (v2)
        Anexar(n, AddNode(T::tcStr, "#009", "forPag", 1, 1, 1, FormaPagamentoToStr(ide.forPag),
                          QStringLiteral("Indicador da forma de pagamento")));
    AnexarCampos(*this, n,
                 {{T::tcInt, "#010", "mod", 2, 2, 1, ide.modelo},
                  {T::tcInt, "#011", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"},
                  {T::tcInt, "#012", "nCT", 1, 9, 1, ide.nCT, "Numero do Documento Fiscal"}});
    // The older layout takes a plain date and time of 19 characters, such as 2026-01-31T10:20:30.
    // Later ones want the UTC offset as well, six more characters such as -03:00, hence 25. The
    // offset is worked out from the issuer's state in ide.cUF, so a wrong cUF can also shift the
    // meaning of this time.
    if (v2)
        Anexar(n, AddNode(T::tcDatHor, "#013", "dhEmi", 19, 19, 1, Data(ide.dhEmi),
                          QStringLiteral("Data de emissão")));
    else
        Anexar(n,
               AddNode(T::tcStr, "#013", "dhEmi", 25, 25, 1, DataHoraComOffset(ide.dhEmi, ide.cUF),
                       QStringLiteral("Data de emissão")));
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#014", "tpImp", 1, 1, 1, dfe::TipoImpressaoToStr(ide.tpImp),
          "Formato de Impressão do Documento Auxiliar"},
         {T::tcStr, "#015", "tpEmis", 1, 1, 1, dfe::TipoEmissaoToStr(ide.tpEmis),
          "Tipo de Emissão"},
         {T::tcInt, "#016", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador"},
         {T::tcStr, "#017", "tpAmb", 1, 1, 1, dfe::TipoAmbienteToStr(ide.tpAmb),
          "Identificação do Ambiente"},
         {T::tcStr, "#018", "tpCTe", 1, 1, 1, TipoCTeToStr(ide.tpCTe), "Tipo do Conhecimento"}});
    if (!gtve)
        Anexar(n,
               AddNode(T::tcStr, "#019", "procEmi", 1, 1, 1, dfe::ProcessoEmissaoToStr(ide.procEmi),
                       QStringLiteral("Processo de emissão do DF-e")));
    Anexar(n, AddNode(T::tcStr, "#020", "verProc", 1, 20, 1, ide.verProc,
                      QStringLiteral("Versão do processo de emissão")));
    // A value of tiNao writes nothing here: absence of the element stands for "no". When the
    // indicator is set, the element still goes out and the alert is added next to it, so the
    // caller gets both the XML and the message.
    if (!v2 && cte && ide.indGlobalizado == dfe::TIndicador::tiSim) {
        const QString d = QStringLiteral("Indicador de CT-e Globalizado");
        Anexar(n, AddNode(T::tcStr, "#020", "indGlobalizado", 1, 1, 1,
                          dfe::IndicadorToStr(ide.indGlobalizado), d));
        AdicionarAlerta(QStringLiteral("#20"), QStringLiteral("indGlobalizado"),
                        QStringLiteral("A NT 2026.004 v1.02 eliminou o CTe Globalizado, altere o "
                                       "valor para tiNao"),
                        d);
    }
    if (v2) {
        const QString d = QStringLiteral("Chave de acesso do CT-e referenciado");
        Anexar(n, AddNode(T::tcStr, "#021", "refCTE", 44, 44, 0,
                          dfe::util::ExtrairChaveDoId(ide.refCTe), d));
        // The reference is optional, so an empty one must not be reported; a filled one has to be
        // a valid access key.
        if (!ide.refCTe.isEmpty() && !dfe::util::ValidarChaveAcesso(ide.refCTe))
            Invalido("#021", "refCTE", d);
    }
    Anexar(n, AddNode(T::tcInt, "#022", "cMunEnv", 7, 7, 1, ide.cMunEnv, descMun));
    if (!dfe::util::ValidarCodigoMunicipio(ide.cMunEnv))
        Invalido("#022", "cMunEnv", descMun);
    Anexar(n, AddNode(T::tcStr, "#023", "xMunEnv", 2, 60, 1, ide.xMunEnv, descNomeMun));
    AnexarUFConferida(*this, n, "#024", "#024", "UFEnv", ide.UFEnv, descUF);
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#025", "modal", 2, 2, 1, dfe::ModalToStr(ide.modal), "Tipo de Modal"},
         {T::tcStr, "#026", "tpServ", 1, 1, 1, TipoServicoToStr(ide.tpServ), "Tipo do Serviço"}});
    const QString descIndIE = QStringLiteral("Indicador de I.E. do tomador");
    // The payer's state-registration indicator has two places in the layouts. The CT-e OS takes it
    // here, ahead of the route, while the CT-e and the GTV-e take it after the pick-up fields
    // further down. The two conditions exclude each other, so the element cannot be written twice.
    if (!v2 && os)
        Anexar(n, AddNode(T::tcStr, "#027", "indIEToma", 1, 1, 1,
                          dfe::indIEDestToStr(ide.indIEToma), descIndIE));
    // The simplified CT-e states its route by state alone, without municipality codes or names.
    // The GTV-e passes both this block and the next one and gets no route elements at all.
    if (simp) {
        AnexarUFConferida(*this, n, "#028", "#028", "UFIni", ide.UFIni, descUF);
        AnexarUFConferida(*this, n, "#029", "#029", "UFFim", ide.UFFim, descUF);
    }
    if (cte || os) {
        // The route is required of a CT-e and optional for a CT-e OS.
        const int r = cte ? 1 : 0;
        // With r = 1 an absent route is an error and the code is validated. With r = 0 (CT-e OS)
        // the fields are optional and the checks below are skipped, whether or not a value was
        // given, because each of them tests r first.
        Anexar(n, AddNode(T::tcInt, "#028", "cMunIni", 7, 7, r, ide.cMunIni, descMun));
        if (r == 1 && !dfe::util::ValidarCodigoMunicipio(ide.cMunIni))
            Invalido("#028", "cMunIni", descMun);
        AnexarCampos(*this, n,
                     {{T::tcStr, "#029", "xMunIni", 2, 60, r, ide.xMunIni, descNomeMun},
                      {T::tcStr, "#030", "UFIni", 2, 2, r, ide.UFIni, descUF}});
        if (r == 1 && !dfe::util::ValidarUF(ide.UFIni))
            Invalido("#030", "UFIni", descUF);
        Anexar(n, AddNode(T::tcInt, "#031", "cMunFim", 7, 7, r, ide.cMunFim, descMun));
        if (r == 1 && !dfe::util::ValidarCodigoMunicipio(ide.cMunFim))
            Invalido("#031", "cMunFim", descMun);
        AnexarCampos(*this, n,
                     {{T::tcStr, "#032", "xMunFim", 2, 60, r, ide.xMunFim, descNomeMun},
                      {T::tcStr, "#033", "UFFim", 2, 2, r, ide.UFFim, descUF}});
        if (r == 1 && !dfe::util::ValidarUF(ide.UFFim))
            Invalido("#033", "UFFim", descUF);
    }
    if (cte || simp) {
        AnexarCampos(
            *this, n,
            {{T::tcStr, "#034", "retira", 1, 1, 1, RetiraToStr(ide.retira),
              "Recebedor retira na Filial?"},
             {T::tcStr, "#035", "xDetRetira", 1, 160, 0, ide.xDetRetira, "Detalhes da Retirada"}});
    }
    if (!v2 && (cte || gtve))
        Anexar(n, AddNode(T::tcStr, "#036", "indIEToma", 1, 1, 1,
                          dfe::indIEDestToStr(ide.indIEToma), descIndIE));
    // Departure and arrival take the same 25-character form as dhEmi, with the offset again
    // derived from ide.cUF rather than from the state where the vehicle leaves or arrives.
    if (gtve) {
        AnexarCampos(*this, n,
                     {{T::tcStr, "#037", "dhSaidaOrig", 25, 25, 1,
                       DataHoraComOffset(ide.dhSaidaOrig, ide.cUF), "Data de emissão"},
                      {T::tcStr, "#038", "dhChegadaDest", 25, 25, 1,
                       DataHoraComOffset(ide.dhChegadaDest, ide.cUF), "Data de emissão"}});
    }
    // When the third-party payer has a name, Gerar_toma3 returns null and Gerar_toma4 supplies the
    // group. When that payer has neither name nor state registration, it is the other way round.
    // Both calls are therefore made without a test here.
    if (cte || gtve) {
        Anexar(n, Gerar_toma3());
        Anexar(n, Gerar_toma4());
    }
    if (os) {
        for (TNo& percurso : Gerar_infPercurso())
            Anexar(n, std::move(percurso));
    }
    // Outside these emission types neither element is written, even if dhCont or xJust is filled.
    // Inside them the justification needs 15 to 256 characters, so a short word such as "falha" is
    // below the minimum.
    if (Contingencia(ide.tpEmis)) {
        const QString d = QStringLiteral("Data e Hora da entrada em contingência");
        if (v2)
            Anexar(n, AddNode(T::tcDatHor, "#057", "dhCont", 19, 19, 1, Data(ide.dhCont), d));
        else
            Anexar(n, AddNode(T::tcStr, "#057", "dhCont", 25, 25, 1,
                              DataHoraComOffset(ide.dhCont, ide.cUF), d));
        Anexar(n, AddNode(T::tcStr, "#058", "xJust", 15, 256, 1, ide.xJust,
                          QStringLiteral("Justificativa da entrada em contingência")));
    }
    // The GTV-e layout has none of the tax-reform groups; the CT-e OS layout holds its advance
    // payment after the technical responsible (Gerar_PagAntecipadoOS).
    if (!gtve)
        Anexar(n, Gerar_gCompraGovReduzido(ide.gCompraGov()));
    // The payment type comes before the group with the referenced keys. The two models name those
    // keys differently, so the simplified CT-e uses the shared builder and the CT-e its own. A
    // CT-e OS gets neither here, which keeps them from appearing twice in that document.
    if (cte || simp) {
        Anexar(n, Gerar_tpPagAnt());
        Anexar(n, simp ? Gerar_gPagAntecipadoIde(ide.gPagAntecipado()) : Gerar_gPagAntecipadoCTe());
    }
    Anexar(n, Gerar_gMultaJuros());
    return no;
}

// Writes the payer as one of the parties already in the document, identified by a code. A named
// third party in toma4 takes precedence and makes this return null. Names made up of blanks count
// as empty.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_toma3() {
    const TIde& ide = cte_.ide();
    if (!ide.toma4().xNome.trimmed().isEmpty())
        return nullptr;
    QString nome = QStringLiteral("toma3");
    // The layout version is tested before the model, so under Versao2() the name is toma03
    // whatever the model. For the GTV-e the group and the code inside it are both called toma,
    // which gives one toma element nested in another.
    if (Versao2())
        nome = QStringLiteral("toma03");
    else if (ModeloDF == TModeloCTe::moGTVe)
        nome = QStringLiteral("toma");
    TNo no = ElementoSemPrefixo(nome);
    Anexar(no.get(), AddNode(T::tcStr, "#036", "toma", 1, 1, 1, TomadorToStr(ide.toma03().Toma),
                             QStringLiteral("Tomador do Serviço")));
    return no;
}

// Shared by Gerar_ide and Gerar_PagAntecipadoOS, so the CT-e OS writes the same element at a
// different place. The value tpaNenhum means that no type was given and leads to null, not to an
// element with an empty code.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_tpPagAnt() {
    const dfe::TtpPagAnt tipo = cte_.ide().tpPagAnt;
    if (tipo == dfe::TtpPagAnt::tpaNenhum)
        return nullptr;
    return AddNode(T::tcStr, "#20a", "tpPagAnt", 1, 1, 1, dfe::tpPagAntToStr(tipo),
                   QStringLiteral("Tipo Pagamento ou Pagamento Antecipado"));
}

// Returns the payment type and the referenced keys as a list because they are siblings with no
// element around them. For models other than the CT-e OS the list is empty, so a caller may append
// the result without testing the model.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_PagAntecipadoOS() {
    std::vector<TNo> lista;
    if (ModeloDF != TModeloCTe::moCTeOS)
        return lista;
    // The condition tests the pointer that it declares: a null result is skipped, so the list
    // holds no null entries.
    if (TNo tipo = Gerar_tpPagAnt())
        lista.push_back(std::move(tipo));
    if (TNo g = Gerar_gPagAntecipadoCTe())
        lista.push_back(std::move(g));
    return lista;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_gPagAntecipadoCTe() {
    // The CT-e and CT-e OS layouts name each referenced key chCTePagAnt (the simplified CT-e
    // takes the core's chDFePagAnt).
    const auto& refs = cte_.ide().gPagAntecipado().refNFe;
    if (refs.IsEmpty())
        return nullptr;
    const QString d = QStringLiteral("Chave de acesso do CT-e referenciado");
    TNo no = ElementoSemPrefixo(QStringLiteral("gPagAntecipado"));
    // The loop writes each reference and does not stop at the limit. The count is compared with 99
    // afterwards, so with 100 keys the hundredth is still in the tree and the check is what brings
    // it up.
    for (int i = 0; i < refs.Count(); ++i)
        Anexar(no.get(), AddNode(T::tcStr, "BC02", "chCTePagAnt", 44, 44, 1,
                                 dfe::util::ExtrairChaveDoId(refs[i].refDFEChave), d));
    ConferirOcorrencias(refs.Count(), 99, "BB02", "chCTePagAnt", d);
    return no;
}

// Writes a payer who is none of the other parties, with full identification and address. Either a
// state registration or a name is enough to open the group; a tax number on its own is not.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_toma4() {
    TToma4& t = cte_.ide().toma4();
    if (t.IE.trimmed().isEmpty() && t.xNome.trimmed().isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(ModeloDF == TModeloCTe::moGTVe ? QStringLiteral("tomaTerceiro")
                                                               : QStringLiteral("toma4"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#038", "toma", 1, 1, 1, TomadorToStr(t.toma),
                      QStringLiteral("Tomador do Serviço")));
    // enderToma() is held by reference, so the default country is stored in the document and not
    // just in the XML. After this call the address has cPais 1058 for later readers too. It must
    // be set before Gerar_Parte and Gerar_Contato, which both take the address data from here.
    TEndereco& e = t.enderToma();
    if (e.cPais == 0)
        e.cPais = 1058;
    Gerar_Parte(n, {"#039", "#040", "#042", t.CNPJCPF, t.IE, e.UF, e.cPais, t.xNome});
    Anexar(n,
           AddNode(T::tcStr, "#043", "xFant", 2, 60, 0, t.xFant, QStringLiteral("Nome fantasia")));
    Gerar_Contato(n, {"#044", "#056"}, t.fone, nullptr, QStringLiteral("enderToma"), e, t.email);
    return no;
}

// Each state crossed gets its own infPercurso element with a single UFPer inside, so three states
// give three sibling groups. They stay in the order of the collection. The limit of 10 is checked
// after the loop and does not shorten the list.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_infPercurso() {
    std::vector<TNo> lista;
    const TinfPercursoCollection& itens = cte_.ide().infPercurso();
    for (int i = 0; i < itens.Count(); ++i) {
        TNo no = ElementoSemPrefixo(QStringLiteral("infPercurso"));
        Anexar(no.get(), AddNode(T::tcStr, "#024", "UFPer", 2, 2, 1, itens.Items(i).UFPer,
                                 QStringLiteral("Sigla da UF do percurso do veículo")));
        lista.push_back(std::move(no));
    }
    ConferirOcorrencias(itens.Count(), 10, "#023", "infPercurso");
    return lista;
}

// The referenced key decides whether the group exists. It is written exactly as stored, without
// the ExtrairChaveDoId step used for the other keys in this document group, so the field must
// already hold the bare 44 characters.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_gMultaJuros() {
    const TgMultaJuros& g = cte_.ide().gMultaJuros();
    if (g.chCTeRef.isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("gMultaJuros"));
    Anexar(
        no.get(),
        AddNode(T::tcStr, "#25", "chCTeRef", 44, 44, 1, g.chCTeRef,
                QStringLiteral("Chave de acesso do CTe Referenciado para cobrar multa e juros")));
    return no;
}

// ---- complement ----

bool TCTeXmlWriter::EntregaEscrita() const {
    // A delivery schedule counts only if both the date kind and the hour kind are given. With a
    // date kind of tdNaData and an hour kind of thNaoInformado this returns false, and the date is
    // not written. Gerar_compl uses the answer twice, to judge emptiness and to write the group,
    // so both decisions agree.
    const TEntrega& e = cte_.Compl().Entrega();
    return ModeloDF == TModeloCTe::moCTe && e.TipoData != TTipoDataPeriodo::tdNaoInformado &&
           e.TipoHora != TTipoHorarioIntervalo::thNaoInformado;
}

bool TCTeXmlWriter::FluxoEscrito() const {
    // The CT-e OS and GTV-e layouts have no flow.
    return ModeloDF == TModeloCTe::moCTe || ModeloDF == TModeloCTe::moCTeSimp;
}

// Works out first whether the chosen model would write anything, then writes it. The emptiness
// test has to mirror the writing part below: a field added to one and not to the other either
// loses data or produces an empty compl element.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_compl() {
    const TCompl& c = cte_.Compl();
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    const TFluxo& f = c.fluxo();
    const bool fluxoVazio = f.xOrig.trimmed().isEmpty() && f.xDest.trimmed().isEmpty() &&
                            f.xRota.trimmed().isEmpty() && f.pass().Count() == 0;
    bool vazio = c.xCaracAd.trimmed().isEmpty() && c.xCaracSer.trimmed().isEmpty() &&
                 c.xObs.trimmed().isEmpty() && c.ObsCont().Count() == 0 &&
                 c.ObsFisco().Count() == 0;
    // Fields that a model does not write must not keep the group alive. A simplified CT-e with
    // just xEmi filled still counts as empty, since xEmi is left out for it further down; the same
    // reasoning applies to the flow and to the calculation cities.
    if (!simp)
        vazio = vazio && c.xEmi.trimmed().isEmpty();
    if (FluxoEscrito())
        vazio = vazio && fluxoVazio;
    if (cte)
        vazio = vazio && c.origCalc.trimmed().isEmpty() && c.destCalc.trimmed().isEmpty() &&
                !EntregaEscrita();
    if (vazio)
        return nullptr;

    TNo no = GrupoDeCampos(*this, "compl",
                           {{T::tcStr, "#060", "xCaracAd", 1, 15, 0, c.xCaracAd,
                             "Caracteristica adicional do transporte"},
                            {T::tcStr, "#061", "xCaracSer", 1, 30, 0, c.xCaracSer,
                             "Caracteristica adicional do serviço"}});
    TFxXmlNode* n = no.get();
    if (!simp)
        Anexar(n, AddNode(T::tcStr, "#062", "xEmi", 1, 20, 0, c.xEmi,
                          QStringLiteral("Funcionário emissor do CTe")));
    // The second test is needed because the group may exist for another reason, such as a filled
    // xObs, while the flow itself is blank.
    if (FluxoEscrito() && !fluxoVazio)
        Anexar(n, Gerar_fluxo());
    if (cte) {
        if (EntregaEscrita())
            Anexar(n, Gerar_Entrega());
        AnexarCampos(*this, n,
                     {{T::tcStr, "#063", "origCalc", 2, 40, 0, c.origCalc,
                       "Município origem para efeito de cálculo do frete"},
                      {T::tcStr, "#064", "destCalc", 2, 40, 0, c.destCalc,
                       "Município destino para efeito de cálculo do frete"}});
    }
    // The position of the element is the same for the models, but its id differs because the
    // preceding fields do. The id serves to label the field in messages.
    Anexar(n, AddNode(T::tcStr, cte ? "#065" : "#063", "xObs", 1, 2000, 0, c.xObs,
                      QStringLiteral("Observações Gerais")));
    for (TNo& obs : Gerar_ObsCont(c.ObsCont(), "ObsCont",
                                  QStringLiteral("Observações de interesse do Contribuite")))
        Anexar(n, std::move(obs));
    for (TNo& obs : Gerar_ObsCont(c.ObsFisco(), "ObsFisco",
                                  QStringLiteral("Observações de interesse do Fisco")))
        Anexar(n, std::move(obs));
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_fluxo() {
    const TFluxo& f = cte_.Compl().fluxo();
    TNo no = ElementoSemPrefixo(QStringLiteral("fluxo"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "#064", "xOrig", 1, 60, 0, f.xOrig,
                      QStringLiteral("Sigla ou código interno de Origem")));
    // The passages sit between origin and destination, in collection order and up to 990 of them.
    // That is why xDest and xRota are appended in a separate step afterwards.
    AnexarLista(*this, n, f.pass(), {990, "#065", "pass"}, [&](const auto& item) -> TNo {
        return GrupoDeCampos(*this, "pass",
                             {{T::tcStr, "#066", "xPass", 1, 15, 1, item.xPass,
                               "Sigla ou código interno da Passagem"}});
    });
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#067", "xDest", 1, 60, 0, f.xDest, "Sigla ou código interno do Destino"},
         {T::tcStr, "#068", "xRota", 1, 10, 0, f.xRota, "Código da Rota de Entrega"}});
    return no;
}

// TipoData and TipoHora each choose one group, and the date group comes first. Gerar_compl calls
// this only after EntregaEscrita() has confirmed that both kinds are given, so one group of each
// sort is expected.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_Entrega() {
    const TEntrega& e = cte_.Compl().Entrega();
    TNo no = ElementoSemPrefixo(QStringLiteral("Entrega"));
    TFxXmlNode* n = no.get();
    const QString descPer = QStringLiteral("Tipo de data/período programado para entrega");
    const QString descHor = QStringLiteral("Tipo de hora para entrega");
    // The programmed date or hour: its group, with the kind and the dates or hours it takes.
    const auto grupo = [&](const char* nome, std::initializer_list<TCampoTransporte> campos) {
        // The new element is attached to Entrega at once, and AppendChild hands back the pointer
        // through which the fields are then filled. The tree owns the element from that point on.
        AnexarCampos(*this, n->AppendChild(ElementoSemPrefixo(QString::fromLatin1(nome))), campos);
    };
    switch (e.TipoData) {
        case TTipoDataPeriodo::tdSemData:
            grupo("semData", {{T::tcStr, "#071", "tpPer", 1, 1, 1,
                               TipoDataPeriodoToStr(e.semData().tpPer), descPer}});
            break;
        // On, until and from a date share the comData layout with a single date. What tells them
        // apart in the XML is tpPer, which is read from comData().tpPer and not from TipoData, so
        // whoever fills the document must set both consistently.
        case TTipoDataPeriodo::tdNaData:
        case TTipoDataPeriodo::tdAteData:
        case TTipoDataPeriodo::tdApartirData:
            grupo("comData", {{T::tcStr, "#073", "tpPer", 1, 1, 1,
                               TipoDataPeriodoToStr(e.comData().tpPer), descPer},
                              {T::tcDat, "#074", "dProg", 10, 10, 1, Data(e.comData().dProg),
                               "Data programada"}});
            break;
        case TTipoDataPeriodo::tdNoPeriodo:
            grupo("noPeriodo",
                  {{T::tcStr, "#076", "tpPer", 1, 1, 1, TipoDataPeriodoToStr(e.noPeriodo().tpPer),
                    descPer},
                   {T::tcDat, "#077", "dIni", 10, 10, 1, Data(e.noPeriodo().dIni), "Data inicial"},
                   {T::tcDat, "#078", "dFim", 10, 10, 1, Data(e.noPeriodo().dFim), "Data final"}});
            break;
        case TTipoDataPeriodo::tdNaoInformado:
            break;
    }
    // Independent of the date choice: a delivery without a date may still have an hour range. As
    // above, the kind written is the one stored in the chosen subgroup, while TipoHora just picks
    // the group.
    switch (e.TipoHora) {
        case TTipoHorarioIntervalo::thSemHorario:
            grupo("semHora", {{T::tcStr, "#080", "tpHor", 1, 1, 1,
                               TipoHorarioIntervaloToStr(e.semHora().tpHor), descHor}});
            break;
        case TTipoHorarioIntervalo::thNoHorario:
        case TTipoHorarioIntervalo::thAteHorario:
        case TTipoHorarioIntervalo::thApartirHorario:
            grupo("comHora", {{T::tcStr, "#082", "tpHor", 1, 1, 1,
                               TipoHorarioIntervaloToStr(e.comHora().tpHor), descHor},
                              {T::tcStr, "#083", "hProg", 8, 8, 1, Hora(e.comHora().hProg),
                               "Hora programada"}});
            break;
        case TTipoHorarioIntervalo::thNoIntervalo:
            grupo("noInter",
                  {{T::tcStr, "#085", "tpHor", 1, 1, 1,
                    TipoHorarioIntervaloToStr(e.noInter().tpHor), descHor},
                   {T::tcStr, "#086", "hIni", 8, 8, 1, Hora(e.noInter().hIni), "Hora inicial"},
                   {T::tcStr, "#087", "hFim", 8, 8, 1, Hora(e.noInter().hFim), "Hora final"}});
            break;
        case TTipoHorarioIntervalo::thNaoInformado:
            break;
    }
    return no;
}

// Serves both the taxpayer's and the tax authority's remarks, which have the same content and
// differ in the element name passed as tag. GruposDaLista gets the limit of 10 entries along with
// the text to use for it.
std::vector<TCTeXmlWriter::TNo> TCTeXmlWriter::Gerar_ObsCont(const TObsContCollection& lista,
                                                             const char* tag,
                                                             const QString& descLimite) {
    const QString descCampo = QStringLiteral("Identificação do Campo");
    return GruposDaLista(
        *this, lista, {10, "F01", tag, descLimite}, [&](const TObsContCollectionItem& item) -> TNo {
            TNo no = ElementoSemPrefixo(QString::fromLatin1(tag));
            no->SetAttribute(QStringLiteral("xCampo"), item.xCampo);
            const QString campo = item.xCampo.trimmed();
            // Length and emptiness are judged on the trimmed copy: 20 characters pass, 21 raise an
            // alert, and a label of blanks counts as missing. These checks are made by hand
            // because xCampo is an attribute and does not go through AddNode. An alert does not
            // stop the element from being built.
            if (campo.size() > 20)
                AdicionarAlerta(QStringLiteral("ZO5"), QStringLiteral("xCampo"),
                                QStringLiteral("Tamanho maior que o máximo permitido"), descCampo);
            if (campo.isEmpty())
                AdicionarAlerta(QStringLiteral("ZO5"), QStringLiteral("xCampo"),
                                QStringLiteral("Nenhum valor informado"), descCampo);
            Anexar(no.get(), AddNode(T::tcStr, "Z06", "xTexto", 1, 160, 1, item.xTexto,
                                     QStringLiteral("Conteúdo do Campo")));
            return no;
        });
}

}  // namespace transport::cte
