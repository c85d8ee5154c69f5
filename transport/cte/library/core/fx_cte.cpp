/*
 * Runs the CT-e operations: each one checks and completes the component's document list or event
 * batch, then passes it to a request object held by TWebServices. It also answers what those
 * requests ask back, namely the schema file and the model, server, environment and version under
 * which an address is looked up. The request objects are reused, so an operation that queries a
 * document replaces the previous query's answer. Callers that need that answer must read it before
 * the next call.
 */
#include "transport/cte/library/core/fx_cte.h"

#include <QBuffer>

#include "dfe/dfe/core/arquivo_schema.h"
#include "dfe/dfe/core/passos_componente.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/chave_contingencia_cte.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_distribuicao.h"
#include "transport/cte/library/core/cte_env_evento.h"
#include "transport/cte/library/core/cte_recepcao.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/component/core/componente_transporte.h"

namespace transport::cte {

using dfe::TFxTipoAmbiente;
using dfe::TFxTipoEmissao;
using dfe::TFxTipoEvento;

TFxCTe::TFxCTe() : TFxTransporte("-procEventoCTe.xml") {
    // The base constructor could not reach this family's namespace.
    CopiarConfiguracoesParaSSL();
    // The list and the event batch come before the requests, whose constructor already takes both
    // from this object.
    conhecimentos_ = std::make_unique<TConhecimentos>(this);
    eventoCTe_ = std::make_unique<TEventoCTe>();
    inutCTe_ = std::make_unique<dfe::TinutDFe>(QString(), QString(), QString(), QString());
    webServices_ = std::make_unique<TWebServices>(this);
}

TFxCTe::~TFxCTe() {
    // The print component is not owned and may live longer, so it is told to drop its pointer, but
    // only if it still points to this object.
    if (dacte_ && dacte_->fx_ == this)
        dacte_->Notification(this);
    dacte_ = nullptr;
    // The requests refer to the document list and the event request: they go first.
    webServices_.reset();
    conhecimentos_.reset();
    eventoCTe_.reset();
    inutCTe_.reset();
}

bool TFxCTe::Enviar(const QString& aLote, bool imprimir, bool aSincrono) {
    TWebServices& ws = *webServices_;
    // Both requests keep the results of an earlier sending until they are cleared.
    ws.Enviar().Clear();
    ws.Retorno().Clear();
    const int n = conhecimentos_->Count();
    // Nothing is signed or sent past a failed check, even when the log handler marks it handled.
    if (!componente::QuantidadeAceita(*this, n, aSincrono ? 1 : 50,
                                      "ERRO: Nenhum CT-e adicionado ao Lote", "CT-e", " CT-e"))
        return false;
    // The order is fixed: the schemas require the signature, so an unsigned document would not
    // validate.
    conhecimentos_->Assinar();
    conhecimentos_->Validar();
    // The CT-e OS has a sending of its own without receipt polling. aSincrono does not reach it,
    // though it has already lowered the limit above to 1.
    const bool ok = Configuracoes().Geral().ModeloDF() == TModeloCTe::moCTeOS
                        ? ws.EnviaOS(aLote)
                        : ws.Envia(aLote, aSincrono);
    // Does not depend on ok: when a batch is accepted in part, the confirmed documents are still
    // printed and the others are skipped.
    if (dacte_ && imprimir)
        for (int i = 0; i < conhecimentos_->Count(); ++i)
            if (conhecimentos_->Items(i).Confirmado())
                conhecimentos_->Items(i).Imprimir();
    return ok;
}

bool TFxCTe::Consultar(const QString& aChave, bool aExtrairEventos) {
    const bool semChave = aChave.trimmed().isEmpty();
    // A blank key is fine as long as the list has documents to query; a key of blanks counts as
    // none.
    if (conhecimentos_->Count() == 0 && semChave) {
        GerarException(QStringLiteral("ERRO: Nenhum CT-e ou Chave Informada!"));
        return true;
    }
    // The shared routine sets the key through the member pointer for each query. What the
    // authority answered is not in this method's return value; it has to be read from Consulta, as
    // ConfirmarProtocolo does.
    dfe::ConsultarChaveOuLista(*conhecimentos_, webServices_->Consulta(),
                               &TCTeConsulta::SetCTeChave, aChave, aExtrairEventos);
    return true;
}

// Queries the authority for the key and compares its answer with what the document claims. Nothing
// is raised for a mismatch: erro receives the text and the result is false, while a true result
// leaves erro empty.
bool TFxCTe::ConfirmarProtocolo(const QString& aChave, const QString& aProtocolo,
                                const QString& aDigest, QString& erro) {
    erro.clear();
    // Copied first: the arguments may live in a document of the list the query empties.
    const QString chave = aChave.trimmed();
    const QString protocolo = aProtocolo.trimmed();
    const QString digest = aDigest.trimmed();
    if (chave.isEmpty() || protocolo.isEmpty()) {
        erro = QStringLiteral("O XML não contém um protocolo de autorização do CT-e.");
        return false;
    }
    Consultar(chave, false);
    const TCTeConsulta& c = webServices_->Consulta();
    const dfe::TProcDFe& confirmado = c.protCTe();
    // Status, key, protocol and digest must agree together. The same key and protocol with a
    // different digest still gives false, since the authorised content is then another one.
    if (cStatConfirmado(c.cStat()) && confirmado.chDFe.trimmed() == chave &&
        confirmado.nProt.trimmed() == protocolo && confirmado.digVal.trimmed() == digest)
        return true;
    // The first arg call fills %1 and %2 in a single pass, so a percent sign inside the protocol
    // or the key is not taken for a marker. The next two fill %3 with the status and %4 with the
    // reason.
    erro = QStringLiteral("A SEFAZ não confirmou o protocolo %1 da chave %2: %3 - %4")
               .arg(protocolo, chave)
               .arg(c.cStat())
               .arg(c.XMotivo());
    return false;
}

// Sends the event batch after completing each event from the loaded documents. A batch must hold 1
// to 20 events; an empty or larger one is refused before any event is touched.
bool TFxCTe::EnviarEvento(std::int64_t idLote) {
    TEventoCTe& lote = *eventoCTe_;
    if (!componente::LoteDeEventosAceito(*this, lote.Evento.Count(), 20))
        return false;
    TCTeEnvEvento& ws = webServices_->EnvEvento();
    ws.idLote = idLote;
    // Completes one event from the document with its key. Returning false gives up the whole
    // batch, returning true lets the preparation go on, even for an event that was left as it
    // came.
    const auto completar = [this](TInfEvento& ev) {
        const QString chave = dfe::DesdePrimeirosDigitos(ev.chCTe);
        Conhecimento* doc = dfe::DocumentoDaChave(*conhecimentos_, chave);
        if (!doc) {
            GerarException(QStringLiteral("Não existe CTe com a chave [") + chave +
                           QStringLiteral("] carregado"));
            return true;  // handled: no document completes this event
        }
        // What the caller has already filled in stays; only blanks are taken from the document.
        if (ev.CNPJ.trimmed().isEmpty())
            ev.CNPJ = doc->CTe().Emit().CNPJ;
        if (chave.isEmpty())
            ev.chCTe = doc->NumID();
        // A cancellation must name the protocol it cancels. Other events, and cancellations that
        // already bring one, are complete at this point.
        if (ev.tpEvento != TFxTipoEvento::teCancelamento || !ev.detEvento.nProt.isEmpty())
            return true;
        // The document's own protocol is tried first, which spares a request to the authority.
        ev.detEvento.nProt = doc->CTe().procCTe().nProt;
        if (!ev.detEvento.nProt.isEmpty())
            return true;
        // Uses the shared query object, so its earlier answer is lost. The key was completed above
        // and is never blank here unless the document has none.
        TCTeConsulta& c = webServices_->Consulta();
        c.SetCTeChave(ev.chCTe);
        if (!ExecutarServico(c))
            return false;
        ev.detEvento.nProt = c.Protocolo();
        return true;
    };
    // The events take the configured environment. The flag says whether there are documents to
    // complete them from; with an empty list the caller has to fill the events.
    if (!dfe::PrepararEventos(lote, Configuracoes().WebServices().Ambiente,
                              conhecimentos_->Count() > 0, completar))
        return false;
    return ExecutarServico(ws);
}

// The shared routine does the work through these callbacks: the first puts document i's key in the
// query, the second reads it back, the third fills an event from the same document and key, and
// the last sends the batch. CNPJ and key are therefore already set when EnviarEvento completes the
// events.
bool TFxCTe::Cancelamento(const QString& aJustificativa, std::int64_t aLote) {
    TCTeConsulta& c = webServices_->Consulta();
    return componente::CancelarDocumentos(
        *this, conhecimentos_->Count(), QStringLiteral("ERRO: Nenhum CT-e Informado!"), c,
        *eventoCTe_, webServices_->EnvEvento(),
        [&](int i) { c.SetCTeChave(conhecimentos_->Items(i).NumID()); },
        [&] { return c.CTeChave(); },
        [&](TInfEvento& ev, int i) {
            ev.CNPJ = conhecimentos_->Items(i).CTe().Emit().CNPJ;
            ev.chCTe = c.CTeChave();
        },
        [&] { return EnviarEvento(aLote); }, aJustificativa);
}

bool TFxCTe::Inutilizar(const QString& aCNPJ, const QString& aJustificativa, int aAno, int aSerie,
                        int aNumInicial, int aNumFinal) {
    // Inutiliza has no result and reports an invalid CNPJ or a refusal by raising, so the next
    // line is reached only when neither happened. The model is the configured one, not that of a
    // loaded document.
    webServices_->Inutiliza(aCNPJ, aJustificativa, aAno, Configuracoes().Geral().ModeloDFCodigo(),
                            aSerie, aNumInicial, aNumFinal);
    return true;
}

bool TFxCTe::DistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                             const QString& aNSU, const QString& achCTe) {
    // A key is turned down before the request object is touched; the other arguments are not
    // looked at.
    if (!achCTe.isEmpty()) {
        GerarException(QStringLiteral(
            "Aguardando a SEFAZ implementar consulta pela chave, já existente para a NF-e."));
        return false;
    }
    return ExecutarDistribuicaoDFe(acUFAutor, aCNPJCPF, aultNSU, aNSU, QString());
}

// Asks for what follows the last NSU received, so the single NSU is left empty;
// DistribuicaoDFePorNSU does the reverse.
bool TFxCTe::DistribuicaoDFePorUltNSU(int acUFAutor, const QString& aCNPJCPF,
                                      const QString& aultNSU) {
    return ExecutarDistribuicaoDFe(acUFAutor, aCNPJCPF, aultNSU, QString(), QString());
}

bool TFxCTe::DistribuicaoDFePorNSU(int acUFAutor, const QString& aCNPJCPF, const QString& aNSU) {
    return ExecutarDistribuicaoDFe(acUFAutor, aCNPJCPF, QString(), aNSU, QString());
}

bool TFxCTe::DistribuicaoDFePorChaveCTe(int, const QString&, const QString&) {
    GerarException(
        QStringLiteral("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."));
    return false;
}

// Common end of the distribution calls. The key is assigned even when empty, because the request
// is reused and would otherwise keep the key of an earlier call.
bool TFxCTe::ExecutarDistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                                     const QString& aNSU, const QString& achCTe) {
    TDistribuicaoDFe& d = webServices_->DistribuicaoDFe();
    d.chCTe = achCTe;
    return ExecutarServico(dfe::DefinirDistribuicao(d, acUFAutor, aCNPJCPF, aultNSU, aNSU));
}

// Changes the pointers of both sides together, through the private members, so that neither ends
// up pointing to a component that does not point back.
void TFxCTe::SetDACTE(TFxCTeDACTEClass* value) {
    dfe::VincularImpressao<TFxCTe, TFxCTeDACTEClass>(*this, value, &TFxCTe::dacte_,
                                                     &TFxCTeDACTEClass::fx_);
}

// The comparison matters: a print component that was already replaced must not clear the link to
// its successor.
void TFxCTe::Notification(TFxCTeDACTEClass* removido) {
    if (removido && removido == dacte_)
        dacte_ = nullptr;
}

// Gate for the print operations: they get a reference and need no null check of their own.
TFxCTeDACTEClass& TFxCTe::ExigirDACTE() const {
    if (!dacte_)
        throw EFxCTeException(QStringLiteral("Componente DACTE não associado."));
    return *dacte_;
}

void TFxCTe::ImprimirInutilizacao() {
    ExigirDACTE().ImprimirINUTILIZACAO(nullptr);
}

void TFxCTe::ImprimirInutilizacaoPDF() {
    ExigirDACTE().ImprimirINUTILIZACAOPDF(nullptr);
}

void TFxCTe::SetStatus(TStatusFxCTe value) {
    dfe::MudarStatus(*this, status_, value, OnStatusChange);
}

QString TFxCTe::GetNomeModeloDFe() const {
    return ModeloCTeToPrefixo(Configuracoes().Geral().ModeloDF());
}

QString TFxCTe::GetNameSpaceURI() const {
    return QString::fromLatin1(kCTeNamespace);
}

// ---- schemas ----

QString TFxCTe::ObterSchemaDoServico(const QString& nomeServico) const {
    return componente::SchemaDoServico(nomeServico, ServicoToLayOutCTe, LayOutCTeToSchema,
                                       SchemaCTeToStr, TSchemaCTe::schErro);
}

// The layout is first turned into its service name and that into a schema, so both tables must
// know a layout for its file to be found.
QString TFxCTe::GerarNomeArqSchema(TLayOutCTe aLayOut, double versaoServico) {
    return componente::ArquivoSchema(*this, ObterSchemaDoServico(LayOutCTeToServico(aLayOut)),
                                     versaoServico);
}

QString TFxCTe::GerarNomeArqSchemaModal(const QString& aXML, double versaoServico) {
    return dfe::ArquivoSchemaVersao(*this, SchemaCTeToStr(IdentificaSchemaModal(aXML)),
                                    versaoServico);
}

QString TFxCTe::GerarNomeArqSchemaEvento(TSchemaCTe aSchemaEventoCTe, double versaoServico) {
    return dfe::ArquivoSchemaVersao(*this, SchemaCTeToStr(aSchemaEventoCTe), versaoServico);
}

// Recognises the document by the text of its opening tags, without parsing. The tags are searched
// without the closing bracket because they carry attributes. For a CT-e the schema follows the
// configured model and not the one in the XML, so the settings must match the document.
TSchemaCTe TFxCTe::IdentificaSchema(const QString& aXML) const {
    if (aXML.contains(QLatin1String("<infCte"))) {
        switch (Configuracoes().Geral().ModeloDF()) {
            case TModeloCTe::moGTVe:
                return TSchemaCTe::schGTVe;
            case TModeloCTe::moCTeOS:
                return TSchemaCTe::schCTeOS;
            case TModeloCTe::moCTeSimp:
                return TSchemaCTe::schCTeSimp;
            default:
                return TSchemaCTe::schCTe;
        }
    }
    if (aXML.contains(QLatin1String("<infInut")))
        return TSchemaCTe::schInutCTe;
    if (!aXML.contains(QLatin1String("<infEvento")))
        return TSchemaCTe::schErro;
    const QString abre = QStringLiteral("<tpEvento>");
    const int inicio = aXML.indexOf(abre);
    // The closing tag is searched from the opening one onwards, so an earlier one cannot match. If
    // either is missing, fim is -1 and the schema is schErro.
    const int fim = inicio < 0 ? -1 : aXML.indexOf(QLatin1String("</tpEvento>"), inicio);
    if (fim < 0)
        return TSchemaCTe::schErro;
    bool ok = false;
    // The opening tag has 10 characters: for <tpEvento>110111</tpEvento> the closing tag lies 16
    // after the opening one, and 16 - 10 leaves the 6 digits of the code.
    const TFxTipoEvento tipo =
        StrToTpEventoCTe(ok, aXML.mid(inicio + abre.size(), fim - inicio - abre.size()).trimmed());
    if (!ok)
        return TSchemaCTe::schErro;
    // The events listed share one schema. A code that converts well but is not listed still gives
    // schErro, so a new event type has to be added here too.
    switch (tipo) {
        case TFxTipoEvento::teCCe:
        case TFxTipoEvento::teCancelamento:
        case TFxTipoEvento::teEPEC:
        case TFxTipoEvento::teMultiModal:
        case TFxTipoEvento::tePrestDesacordo:
        case TFxTipoEvento::teGTV:
        case TFxTipoEvento::teComprEntrega:
        case TFxTipoEvento::teCancComprEntrega:
        case TFxTipoEvento::teCancPrestDesacordo:
        case TFxTipoEvento::teSolicApropCredPres:
        case TFxTipoEvento::teVinculoPgto:
        case TFxTipoEvento::teCancVinculoPgto:
        case TFxTipoEvento::teSolicEstornoApropCredPres:
            return TSchemaCTe::schEventoCTe;
        default:
            return TSchemaCTe::schErro;
    }
}

TSchemaCTe TFxCTe::IdentificaSchemaModal(const QString& aXML) {
    // The closing bracket is part of each tag; without it "<rodo" would also match "<rodoOS>" and
    // choose the wrong schema.
    static constexpr componente::TModalSchema<TSchemaCTe> kModais[] = {
        {"<rodo>", TSchemaCTe::schcteModalRodoviario},
        {"<rodoOS>", TSchemaCTe::schcteModalRodoviarioOS},
        {"<aereo>", TSchemaCTe::schcteModalAereo},
        {"<aquav>", TSchemaCTe::schcteModalAquaviario},
        {"<duto>", TSchemaCTe::schcteModalDutoviario},
        {"<ferrov>", TSchemaCTe::schcteModalFerroviario},
        {"<multimodal>", TSchemaCTe::schcteMultiModal},
    };
    return componente::SchemaDoModal(aXML, kModais, TSchemaCTe::schErro);
}

// ---- endpoints ----

QString TFxCTe::ObterUFServico() const {
    // Gives the server name for the parameter lookup: a contingency form names its own server, any
    // other form uses the configured state.
    const auto& ws = Configuracoes().WebServices();
    switch (Configuracoes().Geral().FormaEmissao) {
        case TFxTipoEmissao::teSVCSP:
            return QStringLiteral("SVC-SP");
        case TFxTipoEmissao::teSVCRS:
            return QStringLiteral("SVC-RS");
        case TFxTipoEmissao::teSVCAN:
            return QStringLiteral("SVC-AN");
        case TFxTipoEmissao::teDPEC: {
            // This form has no server of its own, so the state decides: 35 goes to SVC-RS, 31 to
            // SVC-SP, and a code that belongs to no state gives an empty name.
            const int codigo = ws.UFCodigo();
            if (codigo == 26 || codigo == 35 || codigo == 50 || codigo == 51)
                return QStringLiteral("SVC-RS");
            return platform::fxutil::UFDoCodigoIBGE(codigo).isEmpty() ? QString()
                                                                      : QStringLiteral("SVC-SP");
        }
        default:
            return ws.UF();
    }
}

void TFxCTe::LerServicoDeParams(TLayOutCTe layOutServico, double& versao, QString& url) {
    // The configured version goes in as the one wanted, and the address is emptied so that one
    // left from an earlier call cannot be mistaken for a result.
    versao = VersaoCTeToDbl(Configuracoes().Geral().VersaoDF());
    url.clear();
    TFxDFe::LerServicoDeParams(GetNomeModeloDFe(), ObterUFServico(),
                               Configuracoes().WebServices().Ambiente,
                               LayOutCTeToServico(layOutServico), versao, url);
}

QString TFxCTe::LerVersaoDeParams(TLayOutCTe layOutServico) {
    return LerVersaoServico(LayOutCTeToServico(layOutServico),
                            VersaoCTeToDbl(Configuracoes().Geral().VersaoDF()));
}

// ---- the section of each request ----

namespace {

// "SVC-RS" / "SVC-SP" by the emission form, else the state of a state code.
QString ServidorPorForma(TFxTipoEmissao forma, int cUF) {
    // Unlike ObterUFServico, only these two forms change the server here. With any other form,
    // code 35 gives "SP".
    if (forma == TFxTipoEmissao::teSVCRS)
        return QStringLiteral("SVC-RS");
    if (forma == TFxTipoEmissao::teSVCSP)
        return QStringLiteral("SVC-SP");
    return platform::fxutil::UFDoCodigoIBGE(cUF);
}

// The model prefix of a key's model digits (anything else "CTe").
QString PrefixoDaChave(const QString& chave) {
    const QString modelo = dfe::util::ExtrairModeloChaveAcesso(chave);
    if (modelo == QLatin1String("64"))
        return QStringLiteral("GTVe");
    if (modelo == QLatin1String("67"))
        return QStringLiteral("CTeOS");
    return QStringLiteral("CTe");
}

}  // namespace

// Chooses the section for a sending. Without a document the settings decide everything; with one,
// its own model, state and version count, while the environment still comes from the settings.
TFxCTe::TSecaoServico TFxCTe::SecaoEnvio(const TCTe* primeiro) const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    s.ambiente = c.WebServices().Ambiente;
    if (!primeiro) {
        s.modelo = GetNomeModeloDFe();
        s.uf = ServidorPorForma(c.Geral().FormaEmissao, c.WebServices().UFCodigo());
        s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
        return s;
    }
    const TIde& ide = primeiro->ide();
    // The type is tested before the number, because no number stands for CTeSimp here: a
    // simplified document of model 57 would otherwise end up as CTe.
    if (ide.tpCTe == TTipoCTe::tcCTeSimp || ide.tpCTe == TTipoCTe::tcSubstCTeSimpl)
        s.modelo = QStringLiteral("CTeSimp");
    else if (ide.modelo == 64)
        s.modelo = QStringLiteral("GTVe");
    else if (ide.modelo == 67)
        s.modelo = QStringLiteral("CTeOS");
    else
        s.modelo = QStringLiteral("CTe");
    s.uf = ServidorPorForma(c.Geral().FormaEmissao, ide.cUF);
    s.versao = primeiro->infCTe().versao;
    return s;
}

// Model and state come from the key itself, so a document that is not loaded can be queried: a key
// of state 35 and model 57 gives CTe and SP, unless the emission form names a contingency server.
// A loaded document only contributes its environment.
TFxCTe::TSecaoServico TFxCTe::SecaoConsulta(const QString& chave, const TCTe* primeiro) const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    s.modelo = PrefixoDaChave(chave);
    s.uf = ServidorPorForma(c.Geral().FormaEmissao, dfe::util::ExtrairUFChaveAcesso(chave));
    s.ambiente = primeiro ? primeiro->ide().tpAmb : c.WebServices().Ambiente;
    s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    return s;
}

TFxCTe::TSecaoServico TFxCTe::SecaoEvento(const QString& chave, TFxTipoAmbiente ambiente,
                                          TFxTipoEvento tipo) const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    s.modelo = PrefixoDaChave(chave);
    // The two presumed-credit events go to SVRS whatever the key's state or the emission form; the
    // others follow the key.
    s.uf = tipo == TFxTipoEvento::teSolicApropCredPres ||
                   tipo == TFxTipoEvento::teSolicEstornoApropCredPres
               ? QStringLiteral("SVRS")
               : ServidorPorForma(c.Geral().FormaEmissao, dfe::util::ExtrairUFChaveAcesso(chave));
    s.ambiente = ambiente;
    s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    return s;
}

TFxCTe::TSecaoServico TFxCTe::SecaoInutilizacao(int modelo) const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    // Voiding has no document or key to read the model from, so the number must be one of these
    // three. Anything else, 0 included, raises before an address is looked up.
    switch (modelo) {
        case 57:
            s.modelo = QStringLiteral("CTe");
            break;
        case 64:
            s.modelo = QStringLiteral("GTVe");
            break;
        case 67:
            s.modelo = QStringLiteral("CTeOS");
            break;
        default:
            throw EFxCTeException(QStringLiteral("Modelo Inválido: ") + QString::number(modelo));
    }
    // The configured state is used directly: a contingency emission form does not redirect a
    // voiding.
    s.uf = c.WebServices().UF();
    s.ambiente = c.WebServices().Ambiente;
    s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    return s;
}

TFxCTe::TSecaoServico TFxCTe::SecaoCadastro(const QString& uf) const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    s.modelo = GetNomeModeloDFe();
    // The state asked about may differ from the configured one, which serves only when none is
    // given.
    s.uf = uf.isEmpty() ? c.WebServices().UF() : uf;
    s.ambiente = c.WebServices().Ambiente;
    s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    return s;
}

TFxCTe::TSecaoServico TFxCTe::SecaoDistribuicao() const {
    const auto& c = Configuracoes();
    TSecaoServico s;
    s.modelo = GetNomeModeloDFe();
    // The distribution has a single national address, so neither the state nor the emission form
    // counts.
    s.uf = QStringLiteral("AN");
    s.ambiente = c.WebServices().Ambiente;
    s.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    return s;
}

// ---- codes derived from a document ----

QString TFxCTe::GerarChaveContingencia(const TCTe& fCTe) const {
    return GerarChaveContingenciaCTe(fCTe);
}

// Takes state, environment and emission form from the document, and its key from the Id; the final
// 0 is a version the other overload ignores.
QString TFxCTe::GetURLQRCode(const TCTe& fCTe) {
    return GetURLQRCode(fCTe.ide().cUF, fCTe.ide().tpAmb, fCTe.ide().tpEmis,
                        dfe::util::ExtrairChaveDoId(fCTe.infCTe().Id), 0);
}

QString TFxCTe::GetURLQRCode(int cUF, TFxTipoAmbiente tipoAmbiente, TFxTipoEmissao tipoEmissao,
                             const QString& aChaveCTe, double) {
    // The page is looked up under CTe for every model, and by the state itself, not by a
    // contingency server.
    const QString pagina =
        LerURLDeParams(QStringLiteral("CTe"), platform::fxutil::UFDoCodigoIBGE(cUF), tipoAmbiente,
                       QStringLiteral("URL-QRCode"), 0);
    // In contingency the key goes signed.
    const bool assinar = tipoEmissao == TFxTipoEmissao::teContingencia ||
                         tipoEmissao == TFxTipoEmissao::teDPEC ||
                         tipoEmissao == TFxTipoEmissao::teFSDA;
    // The key is extracted again because this overload can also be called directly, with either an
    // Id or a bare key.
    return componente::URLQRCode(*this, pagina, "chCTe", dfe::util::ExtrairChaveDoId(aChaveCTe),
                                 tipoAmbiente, assinar);
}

// Follows the same lookup as the QR code page, under another entry name; the version argument is
// not used.
QString TFxCTe::GetURLConsulta(int cUF, TFxTipoAmbiente tipoAmbiente, double) {
    return LerURLDeParams(QStringLiteral("CTe"), platform::fxutil::UFDoCodigoIBGE(cUF),
                          tipoAmbiente, QStringLiteral("URL-ConsultaCTe"), 0);
}

void TFxCTe::ConferirCertificadoEmitente(const QString& cnpjCpfEmitente) {
    componente::ConferirCertificadoEmitente<EFxCTeException>(*this, cnpjCpfEmitente);
}

}  // namespace transport::cte
