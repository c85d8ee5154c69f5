/*
 * Sends manifest queries and events to the tax authority's service and writes the answers to
 * TBMDFE and TBMDFE_EVENTO. Sending and saving are separate steps for events and queries:
 * ConsultarSituacaoMDFe and EnviarEventoMDFe return a result without writing it, and
 * RegistrarConsultaMDFe and GravarEventoMDFe store one. ReenviarMDFeFireDAC is different, as it
 * keeps the row locked in one transaction while the transmission runs. Updates must hit exactly
 * one row, which turns a stale or missing manifest into a refusal. Two process-wide hooks, a step
 * before the commit and a module factory, are shared by the functions here.
 */
#include "transport/mdfe/emission/store/retornos_mdfe.h"

#include "framework/forms/core/parametros_selecao.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"
#include "transport/mdfe/emission/core/preenchimento_mdfe.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_env_evento.h"
#include "transport/mdfe/library/core/mdfe_webservices.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <QDate>
#include <QDateTime>

namespace transport {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteOutcome;
using platform::db::WriteTransaction;
namespace msg = mensagens_autorizacao_mdfe;

namespace {

// Returns a reference to one function-local object, so the setter and the transactions that call
// the step see the same value. An empty function means no step.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// The writes of Gravar in one transaction, the tests' step right before its commit; a commit
// whose outcome is unknown is refused as not confirmed.
void GravarConfirmando(Connection& Conexao, const std::function<void()>& Gravar) {
    WriteTransaction t(Conexao);
    try {
        t.Start();
        Gravar();
        if (AntesDeConfirmar())
            AntesDeConfirmar()();
        t.Commit();
    } catch (const std::exception& e) {
        // When the commit's outcome is unknown the data may already be stored, so no rollback is
        // tried and the error says "not confirmed" instead of "failed".
        if (t.OutcomeOf(e) == WriteOutcome::Indeterminate)
            throw DbError(msg::kNaoConfirmada);
        t.Rollback();
        // Rethrows the original object, so an ERecusa raised inside Gravar reaches the caller with
        // its own type and message.
        throw;
    }
}

// Holds the replacement factory used by CriarModuloMDFe; empty until DefinirFabricaModuloMDFe sets
// one.
std::function<std::unique_ptr<TdMDFe>()>& Fabrica() {
    static std::function<std::unique_ptr<TdMDFe>()> f;
    return f;
}

// Zero stands for "no date" in the results filled here, and is stored as null instead of the
// calendar's base day.
QVariant DataHora(platform::base::TDateTime t) {
    return t > 0 ? QVariant(platform::base::TDateTimeToDateTime(t)) : QVariant();
}

// The returned row count is what callers use to tell a write that matched from one whose
// conditions excluded the row.
int Executar(Connection& c, const QString& sql, const QVariantList& valores) {
    Query q(c);
    q.SetSQL(sql);
    q.SetParamValues(valores);
    q.ExecSQL();
    return q.RowsAffected();
}

// A text for an ISO-8859-1 column: every character outside it as a character reference, so that
// nothing of an accepted event is lost.
QString Latin1ComReferencias(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        // A character above U+FFFF takes two UTF-16 units, so the pair is joined into one code
        // point and the second unit is skipped below. For example, U+1F600 becomes the single
        // reference &#128512; and not two references to half characters.
        const char32_t cp = t.at(i).isHighSurrogate() && i + 1 < t.size()
                                ? QChar::surrogateToUcs4(t.at(i), t.at(i + 1))
                                : t.at(i).unicode();
        if (cp > 0xFFFF)
            ++i;
        // Up to 0xFF the character exists in the column's set and stays as it is: "ç" (U+00E7) is
        // kept, while the dash U+2013 becomes &#8211;.
        if (cp <= 0xFF)
            r += QChar(static_cast<ushort>(cp));
        else
            r += QStringLiteral("&#%1;").arg(static_cast<uint>(cp));
    }
    return r;
}

// The answer update: situation, key and the return's protocol data.
const QString kAtualizacaoResposta = QStringLiteral(
    "update TBMDFE set ID_SITUACAO = ?, XML_CHAVE = ?, XML_PROTOCOLO = ?, XML_STRING_PROTOCOLO = "
    "?, XML_PROCOCOLO_DATAHORA = ?, XML_STATUS_CODIGO = ?, XML_XMOTIVO = ? where ID_MDFE = ? and "
    "ID_SERIE = ?");
// The order must follow the placeholders of kAtualizacaoResposta, with number and series last. The
// reason is cut to 255 after the conversion, because a reference makes the text longer: one dash
// turns into seven characters.
QVariantList ValoresResposta(int numero, int serie, const QString& chave, const QString& situacao,
                             const TRetornoMDFe& r) {
    return {situacao,
            chave,
            r.Protocolo,
            r.XML.toUtf8(),
            DataHora(r.DataRecebimento),
            r.Codigo,
            Latin1ComReferencias(r.Motivo).left(255),
            numero,
            serie};
}

}  // namespace

// Replaces the step for later transactions of the whole process; passing an empty function removes
// it.
void DefinirAntesDeConfirmarRetornoMDFe(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

// Sql must be written so that it changes one row, and its conditions carry the business rule. Any
// other count raises ERecusa with Mensagem, and since that happens inside the transaction nothing
// is kept.
void ExecutarAtualizacaoMDFe(Connection& Conexao, const QString& Sql, const QVariantList& Valores,
                             int Numero, int Serie, bool TravarCIOT, const QString& Mensagem) {
    GravarConfirmando(Conexao, [&] {
        if (Executar(Conexao, Sql, Valores) != 1)
            throw ERecusa(Mensagem);
        // Runs after the update but before the commit, so an exception from either call also
        // undoes the update.
        if (TravarCIOT) {
            TravarOperacoesCIOTVinculadas(Conexao, Numero, Serie);
            ConferirPendenciasVinculoCIOT(Conexao, Numero, Serie);
        }
    });
}

// The conditions let a key be written once: the manifest must be in situation 'A' with a null or
// blank key. A second call finds the key filled, matches no row and is refused with
// kChaveJaGravada, leaving the first key and XML intact.
void GravarChaveMDFe(int Numero, int Serie, const QString& Chave, const QString& XML,
                     const QString& Definicao) {
    auto c = framework::CriarConexaoTransacional(Definicao);
    ExecutarAtualizacaoMDFe(
        *c,
        QStringLiteral("update TBMDFE set XML_CHAVE = ?, XML_STRING = ? where ID_MDFE = ? and "
                       "ID_SERIE = ? and ID_SITUACAO = 'A' and coalesce(trim(XML_CHAVE), '') = ''"),
        {Chave, XML.toUtf8(), Numero, Serie}, Numero, Serie, true, msg::kChaveJaGravada);
}

// Matches by number and series alone, so repeating the call with the same answer stores the same
// values again; the refusal here means that the manifest row does not exist.
void RegistrarProtocoloMDFe(int Numero, int Serie, const QString& Chave, const QString& Situacao,
                            const TRetornoMDFe& Retorno, const QString& Definicao) {
    auto c = framework::CriarConexaoTransacional(Definicao);
    ExecutarAtualizacaoMDFe(*c, kAtualizacaoResposta,
                            ValoresResposta(Numero, Serie, Chave, Situacao, Retorno), Numero, Serie,
                            false, msg::kNaoLocalizado);
}

// Resultado.Acao decides what is written, and an action other than these two writes nothing. A
// cancellation is skipped when Situacao is already "C", which keeps the cancellation data stored
// earlier.
void RegistrarConsultaMDFe(int Numero, int Serie, const QString& Situacao,
                           const TResultadoConsultaMDFe& Resultado, const QString& Definicao) {
    if (Resultado.Acao == TAcaoConsultaMDFe::acmGravarProtocolo)
        RegistrarProtocoloMDFe(Numero, Serie, Resultado.Chave, Resultado.Situacao,
                               Resultado.Retorno, Definicao);
    else if (Resultado.Acao == TAcaoConsultaMDFe::acmGravarCancelamento &&
             Situacao != QLatin1String("C"))
        RegistrarCancelamentoMDFe(Numero, Serie, Resultado.Retorno, Definicao);
}

// Does not ask for situation 'E' as GravarEventoMDFe does, so a cancellation learned from a query
// is recorded whatever the local row held. The authorization protocol columns are left alone; the
// cancellation has its own.
void RegistrarCancelamentoMDFe(int Numero, int Serie, const TRetornoMDFe& Retorno,
                               const QString& Definicao) {
    auto c = framework::CriarConexaoTransacional(Definicao);
    ExecutarAtualizacaoMDFe(
        *c,
        QStringLiteral("update TBMDFE set ID_SITUACAO = 'C', XML_CANC_DATAHORA = ?, "
                       "XML_CANC_PROTOCOLO = ?, XML_CANC_STRING = ?, XML_STATUS_CODIGO = ?, "
                       "XML_XMOTIVO = ? where ID_MDFE = ? and ID_SERIE = ?"),
        {DataHora(Retorno.DataRecebimento), Retorno.Protocolo, Retorno.XML.toUtf8(), Retorno.Codigo,
         Retorno.Motivo.left(255), Numero, Serie},
        Numero, Serie, false, msg::kNaoLocalizado);
}

// The stored row is locked and compared, the document is transmitted, and the answer is saved, all
// before one commit. Transmitir therefore runs with the transaction open, and other writers of
// this manifest wait or fail until it ends.
TRetornoAutorizacaoMDFe ReenviarMDFeFireDAC(int Numero, int Serie, const QString& Chave,
                                            const QString& XML, const TTransmitirMDFe& Transmitir,
                                            const QString& Definicao) {
    auto Conexao = framework::CriarConexaoTransacional(Definicao);
    QString ProtocoloConfirmado;
    WriteTransaction t(*Conexao);
    try {
        t.Start();
        {
            Query q(*Conexao);
            // "with lock" takes the row at reading time. Without it, another session could change
            // the manifest between the comparison and the saving of the answer.
            q.Open(QStringLiteral("select ID_SITUACAO, XML_CHAVE, XML_STRING, XML_STRING_PROTOCOLO "
                                  "from TBMDFE where ID_MDFE = ? and ID_SERIE = ? with lock"),
                   {Numero, Serie});
            // The row must still be the one the caller prepared: situation 'A', same key,
            // byte-identical XML and no protocol stored. A row that is gone fails on the Eof test
            // before the fields are read.
            const bool igual = !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("A") &&
                               q.Fields(1).AsString().trimmed() == Chave &&
                               q.Fields(2).AsBytes() == XML.toUtf8() &&
                               QString::fromUtf8(q.Fields(3).AsBytes()).trimmed().isEmpty();
            q.Close();
            if (!igual)
                throw EAutorizacaoMDFe(msg::kDadosMudaram);
        }
        const TRetornoAutorizacaoMDFe r = ConcluirAutorizacaoMDFe(
            Numero, Serie, Chave, Transmitir,
            [&](int n, int s, const TRetornoMDFe& retorno, const QString& situacao,
                const QString& chave) {
                if (Executar(*Conexao, kAtualizacaoResposta,
                             ValoresResposta(n, s, chave, situacao, retorno)) != 1)
                    throw ERecusa(msg::kNaoLocalizado);
                // Set only after the update matched its row. From here on the authority's answer
                // is known, so a later failure must not lose the protocol number.
                ProtocoloConfirmado = retorno.Protocolo;
            });
        if (AntesDeConfirmar())
            AntesDeConfirmar()();
        t.Commit();
        return r;
    } catch (const std::exception& e) {
        // A rollback is tried only when the commit is known not to have taken effect.
        if (t.OutcomeOf(e) != WriteOutcome::Indeterminate)
            t.Rollback();
        // Without a protocol the original error goes on unchanged. With one, the authority has
        // already answered even if the local write was undone, so the error carries protocol, key
        // and cause for the user to check.
        if (ProtocoloConfirmado.isEmpty())
            throw;
        throw EAutorizacaoIndeterminadaMDFe(
            msg::kConfiraProtocolo.arg(ProtocoloConfirmado, Chave, TextoExcecaoMDFe(e)));
    }
}

// Moves an authorized manifest from 'E' to 'C' for a cancellation, or to 'F' for the other type,
// and adds the event row in the same transaction, so neither exists without the other.
// Retorno.Status is stored but not judged here: the caller must pass only events the authority
// accepted.
void GravarEventoMDFe(int Numero, int Serie, TTipoEventoMDFe Tipo,
                      const TRetornoEventoMDFe& Retorno, const QString& Definicao) {
    auto c = framework::CriarConexaoTransacional(Definicao);
    const bool cancelamento = Tipo == TTipoEventoMDFe::emCancelamento;
    GravarConfirmando(*c, [&] {
        const int alterados =
            cancelamento
                ? Executar(
                      *c,
                      QStringLiteral("update TBMDFE set ID_SITUACAO = 'C', XML_CANC_DATAHORA "
                                     "= ?, XML_CANC_PROTOCOLO = ?, XML_CANC_STRING = ?, "
                                     "XML_STATUS_CODIGO = ?, XML_XMOTIVO = ? where ID_MDFE = "
                                     "? and ID_SERIE = ? and ID_SITUACAO = 'E'"),
                      {DataHora(Retorno.DataHoraProtocolo), Retorno.Protocolo, Retorno.XML.toUtf8(),
                       Retorno.Status, QString::fromUtf8("101 - MDF-e cancelado"), Numero, Serie})
                : Executar(*c,
                           QStringLiteral("update TBMDFE set ID_SITUACAO = 'F', "
                                          "XML_STATUS_CODIGO = ?, XML_XMOTIVO = ? where ID_MDFE = "
                                          "? and ID_SERIE = ? and ID_SITUACAO = 'E'"),
                           {Retorno.Status, Latin1ComReferencias(Retorno.Motivo).left(255), Numero,
                            Serie});
        // The condition on 'E' makes a repeated event fail here, since the first one has already
        // changed the situation, and no second event row is inserted.
        if (alterados != 1)
            throw ERecusa(msg::kNaoAutorizadoLocal);
        // ID_MDFE_EVENTO counts all events of the manifest and ID_SEQUENCIA only those of this
        // type. Both start at 0 and go on from the maximum: if the highest is 2, the next is 3.
        // RDB$DATABASE has a single row, so the select yields exactly one event.
        const QString tipo = cancelamento ? QStringLiteral("CANC") : QStringLiteral("ENC");
        // Both numbers come from the rows already there.
        const int inseridos = Executar(
            *c,
            QStringLiteral(
                "insert into TBMDFE_EVENTO (ID_MDFE, ID_SERIE, ID_MDFE_EVENTO, TIPO, ID_SEQUENCIA, "
                "DTHR_EVENTO, LOTE, DTHR_PROTOCOLO, NUMERO_PROTOCOLO, STATUS, MOTIVO, OBSERVACAO, "
                "XML) select cast(? as integer), cast(? as integer), coalesce((select "
                "max(E.ID_MDFE_EVENTO) + 1 from TBMDFE_EVENTO E where E.ID_MDFE = ? and "
                "E.ID_SERIE = ?), 0), cast(? as varchar(4)), coalesce((select max(E.ID_SEQUENCIA) "
                "+ 1 from TBMDFE_EVENTO E where E.ID_MDFE = ? and E.ID_SERIE = ? and E.TIPO = ?), "
                "0), cast(? as timestamp), cast(? as bigint), cast(? as timestamp), cast(? as "
                "varchar(50)), cast(? as integer), cast(? as varchar(255)), ?, ? from "
                "RDB$DATABASE"),
            {Numero, Serie, Numero, Serie, tipo, Numero, Serie, tipo,
             DataHora(Retorno.DataHoraEvento), Retorno.Lote, DataHora(Retorno.DataHoraProtocolo),
             Retorno.Protocolo, Retorno.Status, Latin1ComReferencias(Retorno.Motivo).left(255),
             Latin1ComReferencias(Retorno.Observacao), Latin1ComReferencias(Retorno.XML)});
        if (inseridos != 1)
            throw DbError(msg::kEventoNaoConfirmado);
    });
}

// Each call yields a module owned by the caller, which still has to run Configurar on it before
// use.
std::unique_ptr<TdMDFe> CriarModuloMDFe() {
    if (Fabrica())
        return Fabrica()();
    return std::make_unique<TdMDFe>();
}

void DefinirFabricaModuloMDFe(std::function<std::unique_ptr<TdMDFe>()> F) {
    Fabrica() = std::move(F);
}

TRespostaConsultaMDFe ConsultarSituacaoMDFe(const QString& XML) {
    std::unique_ptr<TdMDFe> dm = CriarModuloMDFe();
    dm->Configurar();
    mdfe::TManifestos& lista = dm->FxMDFe().Manifestos();
    // The query works on the loaded list, so it is emptied first to leave this XML alone in it.
    lista.Clear();
    // A parser exception, a false return and an empty list all end in the same message, because
    // the handler replaces whatever was thrown inside.
    try {
        if (!lista.LoadFromString(XML) || lista.Count() == 0)
            throw platform::base::EErro(msg::kXMLConsulta);
    } catch (const std::exception&) {
        throw platform::base::EErro(msg::kXMLConsulta);
    }
    dm->FxMDFe().Consultar();
    const mdfe::TMDFeConsulta& c = dm->FxMDFe().WebServices().Consulta();
    TRespostaConsultaMDFe r;
    r.Chave = c.MDFeChave();
    r.Mensagem = c.Msg();
    r.Retorno.Codigo = c.cStat();
    r.Retorno.Protocolo = c.Protocolo();
    // An invalid date becomes 0, which DataHora later stores as null.
    r.Retorno.DataRecebimento =
        c.DhRecbto().isValid() ? platform::base::DateTimeToTDateTime(c.DhRecbto()) : 0;
    r.Retorno.Motivo = c.XMotivo();
    r.Retorno.XML = c.RetWS();
    // Counted again because the list belongs to the component and has been through the query since
    // it was loaded.
    if (lista.Count() > 0) {
        mdfe::TManifesto& m = lista.Items(0);
        const dfe::TProcDFe& prot = c.protMDFe();
        r.ChaveProtocolo = dfe::DesdePrimeirosDigitos(prot.chDFe);
        // Starts as a copy of the query's answer, so code and reason stay those of the query;
        // protocol, date and XML are then replaced by those of the authorization.
        r.ProtocoloAutorizacao = r.Retorno;
        r.ProtocoloAutorizacao.Protocolo = prot.nProt;
        r.ProtocoloAutorizacao.DataRecebimento =
            prot.dhRecbto.isValid() ? platform::base::DateTimeToTDateTime(prot.dhRecbto) : 0;
        r.ProtocoloAutorizacao.XML = m.XMLOriginal();
        r.ChaveDocumento = m.NumID();
        // Second candidate, built the same way from the protocol held by the document itself.
        // Keeping it apart from the protocol in the answer lets the caller compare the two along
        // with their keys.
        const dfe::TProcDFe& proprio = m.MDFe().procMDFe();
        r.ProtocoloDocumento = r.Retorno;
        r.ProtocoloDocumento.Protocolo = proprio.nProt;
        r.ProtocoloDocumento.DataRecebimento =
            proprio.dhRecbto.isValid() ? platform::base::DateTimeToTDateTime(proprio.dhRecbto) : 0;
        r.ProtocoloDocumento.XML = m.XMLOriginal();
    }
    return r;
}

TRetornoAutorizacaoMDFe RetransmitirMDFeAssinado(const QString& Chave, const QString& XML) {
    std::unique_ptr<TdMDFe> dm = CriarModuloMDFe();
    dm->Configurar();
    return dm->RetransmitirXmlAssinado(Chave, XML);
}

// Builds one cancellation or closing event from the authorized XML, sends it and returns the
// authority's result without touching the manifest row. Three endings must be told apart: a
// result, which may be a rejection; an unknown outcome, raised as EEventoFiscalIndeterminadoMDFe;
// and an error before any answer, which passes through.
TRetornoEventoMDFe EnviarEventoMDFe(const TPedidoEventoMDFe& Pedido, const QString& Definicao) {
    QString documento;
    {
        // The block closes the connection before the sending, so none of it stays open while the
        // service answers.
        auto c = framework::CriarConexaoFireDAC(Definicao);
        documento = c->ExecScalar(QStringLiteral(
                                      "select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"))
                        .toString();
    }
    const QDateTime momento = QDateTime::currentDateTime();
    const qint64 lote = framework::GetNumeroLote();
    std::unique_ptr<TdMDFe> dm = CriarModuloMDFe();
    dm->Configurar();
    mdfe::TFxMDFe& fx = dm->FxMDFe();
    mdfe::TManifestos& lista = fx.Manifestos();
    lista.Clear();
    try {
        if (!lista.LoadFromString(Pedido.XML) || lista.Count() == 0)
            throw EEventoFiscalMDFe(msg::kXMLEvento);
    } catch (const std::exception&) {
        throw EEventoFiscalMDFe(msg::kXMLEvento);
    }
    // Only the closing needs a municipality, taken from the first unloading place of the document.
    // It is checked before the event is built, so a document without one is refused with nothing
    // sent.
    int municipio = 0;
    if (Pedido.Tipo == TTipoEventoMDFe::emEncerramento) {
        const auto& descargas = lista.Items(0).MDFe().infDoc().infMunDescarga();
        if (descargas.Count() == 0 || descargas.Items(0).cMunDescarga <= 0)
            throw EEventoFiscalMDFe(msg::kSemMunicipioDescarga);
        municipio = descargas.Items(0).cMunDescarga;
    }
    mdfe::TEventoMDFe& eventos = fx.EventoMDFe();
    eventos.Evento.Clear();
    eventos.idLote = lote;
    mdfe::TInfEvento& ev = eventos.Evento.New().InfEvento;
    ev.chMDFe = Pedido.Chave;
    ev.CNPJCPF = DocumentoMDFe(documento.trimmed());
    ev.dhEvento = platform::base::DateTimeToTDateTime(momento);
    ev.detEvento.nProt = Pedido.Protocolo;
    if (Pedido.Tipo == TTipoEventoMDFe::emCancelamento) {
        ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
        ev.detEvento.xJust = Pedido.Justificativa;
    } else {
        ev.tpEvento = dfe::TFxTipoEvento::teEncerramento;
        ev.detEvento.dtEnc = platform::base::DateToTDateTime(QDate::currentDate());
        ev.detEvento.xJust = QStringLiteral("Encerramento");
        ev.detEvento.cMun = municipio;
        // The first two digits of an IBGE municipality code are its state: 3550308 gives 35.
        ev.detEvento.cUF = QString::number(municipio).left(2).toInt();
    }
    mdfe::TMDFeEnvEvento& ws = fx.WebServices().EnvEvento();
    bool ok = false;
    try {
        ok = fx.EnviarEvento(lote);
    } catch (const std::exception&) {
        // The component raises on a result the authority refused: the result read is the
        // answer (a rejection the caller reports with its code). An answer that arrived without
        // a result is an unknown outcome; without any answer the error goes on.
        const mdfe::TRetEventoMDFe& lido = ws.EventoRetorno();
        // A status of 0 counts as no result, because an entry can be in the list without having
        // been answered.
        const bool comResultado =
            lido.retEvento.Count() > 0 && lido.retEvento.Items(0).RetInfEvento.cStat != 0;
        if (!comResultado && ws.RetornoWS().trimmed().isEmpty())
            throw;
        // With a result, the exception is dropped and the rejection is returned like any other
        // answer. With only a raw answer, ok stays false and the check below reports the outcome
        // as unknown.
        ok = comResultado;
    }
    // Read after the sending, which replaces the answer.
    const mdfe::TRetEventoMDFe& ret = ws.EventoRetorno();
    // Also covers a sending that returned false without raising. The message carries the
    // batch-level data, which is all there is to trace the event by when no individual result can
    // be used.
    if (!ok || ret.retEvento.Count() == 0)
        throw EEventoFiscalIndeterminadoMDFe(msg::kEventoIndeterminado.arg(ret.idLote)
                                                 .arg(dfe::TipoAmbienteToStr(ret.tpAmb))
                                                 .arg(ret.cOrgao)
                                                 .arg(ret.cStat)
                                                 .arg(ret.xMotivo));
    const mdfe::TRetInfEvento& info = ret.retEvento.Items(0).RetInfEvento;
    TRetornoEventoMDFe r;
    // The event date and batch are those sent, while protocol, status and reason come from the
    // authority. ev refers into the component's event list, so that list must not be cleared
    // before this point.
    r.DataHoraEvento = ev.dhEvento;
    r.Lote = lote;
    r.DataHoraProtocolo = info.dhRegEvento;
    r.Protocolo = info.nProt;
    r.Status = info.cStat;
    r.Motivo = info.xMotivo;
    r.XML = info.XML;
    return r;
}

}  // namespace transport
