/*
 * Sends CT-e cancellation events, correction letters and e-mails through an emission module. Both
 * event functions load the stored XML into the component, build a batch of one event with
 * NovoEvento, send it with EnviarEventoLido and read the answer item that matches the key. The
 * request and the answer live in that component, so the answer has to be read before a later send
 * clears it. The cancellation hands its result back to the caller, the letter writes its own
 * record, and the e-mail takes its body data from the loaded XML.
 */
#include "transport/cte/emission/store/eventos_emissao_cte.h"

#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_env_evento.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/gravacao_evento_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"

#include "framework/common/core/basico.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/net/mail_message.h"

namespace transport {

using platform::base::EErro;
using platform::base::ERecusa;

namespace {

// Progresso has to run the operation before it returns, because callers read the locals the
// operation captured by reference right after this call.
void Executar(const std::function<void(const std::function<void()>&)>& Progresso,
              const std::function<void()>& operacao) {
    if (Progresso)
        Progresso(operacao);
    else
        operacao();
}

// The stored XML as the component's one CT-e.
void CarregarXMLEvento(cte::TFxCTe& fx, const QString& XML) {
    // A load that succeeds but leaves no document is refused too, so later code can take Items(0)
    // without checking the count.
    if (!CarregarXMLCTe(fx.Conhecimentos(), XML) || fx.Conhecimentos().Count() == 0)
        throw EErro(QStringLiteral("Não foi possível carregar o XML do CT-e."));
}

// The batch's one event, of the key, with its identification.
cte::TInfEvento& NovoEvento(cte::TFxCTe& fx, int lote, const QString& chave, const QString& cnpj,
                            const QDateTime& quando, dfe::TFxTipoEvento tipo, int sequencia) {
    cte::TEventoCTe& pedido = fx.EventoCTe();
    // The module may have sent an event before. Clearing here keeps the batch at one event, which
    // lets XMLDoEvento take Items(0) as the event just sent.
    pedido.Evento.Clear();
    pedido.idLote = lote;
    cte::TInfEvento& ev = pedido.Evento.New().InfEvento;
    ev.chCTe = chave.trimmed();
    ev.CNPJ = cnpj;
    ev.dhEvento = platform::base::DateTimeToTDateTime(quando);
    ev.tpEvento = tipo;
    ev.nSeqEvento = sequencia;
    // The reference points into the component's batch, so what the caller then sets in detEvento
    // goes out with the send.
    return ev;
}

// The first answer item of the key, or null.
const cte::TRetInfEvento* ItemDaChave(cte::TFxCTe& fx, const QString& chave) {
    cte::TRetEventoCTe& ret = fx.WebServices().EnvEvento().EventoRetorno();
    for (int i = 0; i < ret.retEvento.Count(); ++i) {
        const cte::TRetInfEvento& item = ret.retEvento.Items(i).RetInfEvento;
        // Both sides are trimmed, so padding around a key read from the database does not hide its
        // answer. The returned pointer aims into the component's answer and is good until that
        // answer is cleared.
        if (item.chCTe.trimmed() == chave.trimmed())
            return &item;
    }
    return nullptr;
}

// The XML recorded of the sent event: the processed event's, else the answer item's.
QString XMLDoEvento(cte::TFxCTe& fx, const cte::TRetInfEvento& item) {
    // Relies on NovoEvento having put one event in the batch; with an empty batch there would be
    // no Items(0) to read.
    const QString& processado = fx.EventoCTe().Evento.Items(0).RetInfEvento.XML;
    return processado.isEmpty() ? item.XML : processado;
}

// Sends the component's event batch. True when the authority answered the key's event (its
// item is then read); false with the batch's answer read but no item for the key; without any
// answer the failure propagates.
bool EnviarEventoLido(cte::TFxCTe& fx, std::int64_t lote, const QString& chave, bool& semItem) {
    semItem = false;
    cte::TCTeEnvEvento& ws = fx.WebServices().EnvEvento();
    // No answer of an earlier event of this module may stand for this one's.
    ws.Clear();
    bool enviado = false;
    try {
        // EnviarEvento can throw even though the authority did answer. With a positive cStat the
        // exception is dropped and enviado stays false, so the outcome is judged from the answer.
        // With cStat still at zero or below after the Clear, nothing was read and the exception
        // goes on.
        enviado = fx.EnviarEvento(lote);
    } catch (const std::exception&) {
        if (ws.cStat() <= 0)
            throw;  // nothing read from the authority: the failure's own message
    }
    // An item for the key counts as answered even when the event itself was rejected: an item with
    // status 573 gives true here, and the caller must look at its cStat.
    if (ItemDaChave(fx, chave))
        return true;
    // An accepted batch without the key's event, or a refused batch.
    semItem = enviado;
    // Two cases share this false. With semItem true the batch went through and the event may be
    // registered, so the user must check before trying again; with semItem false the batch was
    // refused.
    return false;
}

// Builds the message for a refused batch from the answer still held by the component, so it must
// be called before another send. The label of the authority line is a parameter because the two
// callers spell it differently.
QString TextoLoteRecusado(const QString& inicio, cte::TFxCTe& fx, std::int64_t lote,
                          const QString& orgao) {
    cte::TCTeEnvEvento& ws = fx.WebServices().EnvEvento();
    cte::TRetEventoCTe& ret = ws.EventoRetorno();
    // The authority's code of the 4.00 answer is its result's.
    const int cOrgao = ret.cOrgao != 0 || ret.retEvento.Count() == 0
                           ? ret.cOrgao
                           : ret.retEvento.Items(0).RetInfEvento.cOrgao;
    // The order of the arg calls matters, since each one fills the lowest markers left: lote takes
    // %1, the two-string call takes %2 and %3 together, then come code, status and reason. The
    // reason goes last, so a percent sign in the authority's text is not taken for a marker.
    return inicio +
           QStringLiteral("Lote: %1\r\nAmbiente: %2\r\n%3: %4\r\n\r\nStatus: %5\r\nMotivo: %6")
               .arg(lote)
               .arg(dfe::TipoAmbienteToStr(ret.tpAmb), orgao)
               .arg(cOrgao)
               .arg(ws.cStat())
               .arg(ws.xMotivo());
}

}  // namespace

// Evento is written only after an answer for the key was found; when an exception leaves this
// function the caller's object is unchanged. A rejected event does not raise here: it returns
// normally with the rejection in Status and Motivo, and the caller has to test Status before
// treating the document as cancelled.
void TransmitirCancelamentoCTe(cte::TModeloCTe Modelo, const TSolicitacaoCancelamentoCTe& Pedido,
                               TDadosEventoCTe& Evento,
                               const std::function<std::unique_ptr<TdCTe>()>& CriarModulo) {
    std::unique_ptr<TdCTe> modulo = CriarModulo ? CriarModulo() : std::make_unique<TdCTe>();
    modulo->Configurar(Modelo);
    cte::TFxCTe& fx = modulo->FxCTe();
    // Loaded ahead of the batch reservation, so an XML that cannot be read raises without spending
    // a batch number.
    CarregarXMLEvento(fx, Pedido.XML);
    const QString cnpj = ObterCNPJEmitente();
    // Reserved and committed before anything is sent: a batch once taken is spent.
    const int lote = modulo->GetLoteEvento(cnpj);
    cte::TInfEvento& ev = NovoEvento(fx, lote, Pedido.Chave, cnpj, QDateTime::currentDateTime(),
                                     dfe::TFxTipoEvento::teCancelamento, 1);
    ev.detEvento.nProt = Pedido.Protocolo.trimmed();
    ev.detEvento.xJust = Pedido.Justificativa.trimmed();
    bool semItem = false;
    if (!EnviarEventoLido(fx, lote, Pedido.Chave, semItem)) {
        if (semItem)
            throw ECancelamentoCTePendenteConferencia(
                QStringLiteral("O autorizador não retornou o evento de cancelamento. Consulte a "
                               "situação antes de tentar novamente."));
        throw ERecusa(TextoLoteRecusado(
            QStringLiteral("Ocorreram erros ao tentar efetuar o cancelamento:\r\n"), fx, lote,
            QStringLiteral("Órgão")));
    }
    // Not null here, because EnviarEventoLido returned true only after finding this same item.
    const cte::TRetInfEvento& item = *ItemDaChave(fx, Pedido.Chave);
    Evento = TDadosEventoCTe{};
    Evento.Numero = Pedido.Numero;
    Evento.Serie = Pedido.Serie;
    Evento.Tipo = QStringLiteral("CANC");
    Evento.Descricao = QStringLiteral("Cancelamento");
    Evento.Sequencia = 1;
    Evento.Lote = QString::number(lote);
    Evento.Observacao = Pedido.Justificativa;
    // Both dates are the authority's registration time, not the local time placed in the request.
    Evento.DataEvento = platform::base::TDateTimeToDateTime(item.dhRegEvento);
    Evento.DataProtocolo = Evento.DataEvento;
    Evento.Protocolo = item.nProt.trimmed();
    Evento.Status = item.cStat;
    Evento.Motivo = item.xMotivo;
    // Must be read while the module is alive: the module is local and its component holds the
    // answer.
    Evento.XML = XMLDoEvento(fx, item);
}

// Opens its own connection for the query and returns plain copies, so the list stays usable after
// the connection closes. The text columns are trimmed so that group and field names can be
// compared directly.
std::vector<TCampoCartaCorrecaoCTe> CarregarCamposCartaCorrecao() {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    platform::db::Query q(*conexao);
    q.Open(
        QStringLiteral("select ID_COLUNA, GRUPO, CAMPO, DESCRICAO, GRUPO_DESCRICAO from "
                       "TB_CTE_LAYOUT_MOC order by ID_COLUNA"));
    std::vector<TCampoCartaCorrecaoCTe> campos;
    for (; !q.Eof(); q.Next()) {
        TCampoCartaCorrecaoCTe c;
        c.Coluna = q.FieldByName("ID_COLUNA").AsInteger();
        c.Grupo = q.FieldByName("GRUPO").AsString().trimmed();
        c.Campo = q.FieldByName("CAMPO").AsString().trimmed();
        c.Descricao = q.FieldByName("DESCRICAO").AsString().trimmed();
        c.GrupoDescricao = q.FieldByName("GRUPO_DESCRICAO").AsString().trimmed();
        campos.push_back(c);
    }
    return campos;
}

void EnviarCartaCorrecaoCTe(TdCTe& Modulo, const TCartaCorrecaoCTe& Carta,
                            const std::function<void(const std::function<void()>&)>& Progresso) {
    // Checked first, so an empty letter takes no batch number and does not touch the module.
    if (Carta.Itens.isEmpty())
        throw ERecusa(QStringLiteral("Informe os campos a serem corrigidos."));
    const QString cnpj = ObterCNPJEmitente();
    const int lote = framework::GetNumeroLote();
    Modulo.Configurar(Carta.Modelo);
    cte::TFxCTe& fx = Modulo.FxCTe();
    CarregarXMLEvento(fx, Carta.XML);
    cte::TInfEvento& ev = NovoEvento(fx, lote, Carta.Chave, cnpj, Carta.DataEvento,
                                     dfe::TFxTipoEvento::teCCe, Carta.Sequencia);
    ev.detEvento.xJust = Carta.Observacao.trimmed();
    ev.detEvento.infCorrecao.Clear();
    for (const TItemEventoCTe& i : Carta.Itens) {
        cte::TInfCorrecaoCollectionItem& c = ev.detEvento.infCorrecao.New();
        // The event carries trimmed values while GravarEvento below receives Carta.Itens as they
        // came. "  ABC  " is therefore sent as "ABC" and handed over for recording with its
        // spaces.
        c.grupoAlterado = i.Grupo.trimmed();
        c.campoAlterado = i.Campo.trimmed();
        c.valorAlterado = i.Conteudo.trimmed();
    }
    bool lido = false, semItem = false;
    Executar(Progresso, [&] { lido = EnviarEventoLido(fx, lote, Carta.Chave, semItem); });
    if (!lido) {
        // Nothing is recorded in either branch below, since there is no item to give a status or
        // protocol.
        if (semItem)
            throw EErro(
                QStringLiteral("O autorizador não retornou o evento da carta de correção. "
                               "Consulte a situação antes de tentar novamente."));
        throw ERecusa(TextoLoteRecusado(QStringLiteral("Ocorreram erros ao enviar a Carta de "
                                                       "Correção:\r\n"),
                                        fx, lote, QStringLiteral("Orgao")));
    }
    const cte::TRetInfEvento& item = *ItemDaChave(fx, Carta.Chave);
    // Any other status in the item is a refusal of this letter, although the batch was answered.
    const bool aceita = item.cStat == 135 || item.cStat == 136;
    const QString xml = XMLDoEvento(fx, item);
    // Recorded before the refusal is raised, so a rejected attempt leaves a trace too. Moving the
    // throw above this call would lose the "CCR" record.
    Modulo.GravarEvento(Carta.Numero, Carta.Serie,
                        aceita ? QStringLiteral("CCE") : QStringLiteral("CCR"),
                        aceita ? QStringLiteral("Carta de Correção")
                               : QStringLiteral("Tentativa de envio de Carta de Correção"),
                        Carta.Sequencia, Carta.DataEvento, QString::number(lote),
                        platform::base::TDateTimeToDateTime(item.dhRegEvento), item.nProt.trimmed(),
                        item.cStat, item.xMotivo, Carta.Observacao, xml, Carta.Itens);
    if (!aceita)
        throw ERecusa(QStringLiteral("Ocorreu o seguinte erro ao enviar a carta de "
                                     "correção:\r\nCódigo:%1\r\nMotivo: %2")
                          .arg(item.cStat)
                          .arg(item.xMotivo));
}

// Failures come out in two ways. Problems found before the try block, including an XML that does
// not load, are raised; failures from there on, including those of the send, return as text.
// Callers must handle both, and an empty result means sent.
QString EnviarEmailCTe(TdCTe& Modulo, const TEnvioEmailCTe& Envio,
                       const std::function<void(const std::function<void()>&)>& Progresso) {
    const QString destinatario = Envio.Destinatario.trimmed();
    if (destinatario.isEmpty())
        throw ERecusa(QStringLiteral("Destinatário da mensagem não informado."));
    if (!platform::net::IsValidMailAddress(destinatario))
        throw ERecusa(QStringLiteral("E-mail do destinatário inválido: %1.").arg(destinatario));
    const QString copia = Envio.Transportadora.trimmed();
    if (!copia.isEmpty() && !platform::net::IsValidMailAddress(copia))
        throw ERecusa(QStringLiteral("E-mail da transportadora inválido: %1.").arg(copia));
    Modulo.ConfigurarEmail();
    // The host is known only after ConfigurarEmail has filled the settings, hence the call just
    // above.
    if (Modulo.DIZeVaviCTe().settings().host.trimmed().isEmpty())
        throw ERecusa(QStringLiteral(
            "Configurações para o envio de e-mail ainda não foram feitas, verifique."));
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    // Stored after the address and host checks and before the send, so the choices remain even
    // when the XML does not load or the server fails.
    ini.SetAnexarPDF(Envio.AnexarPDF);
    ini.SetConfirmarLeitura(Envio.ConfirmarLeitura);

    Modulo.Configurar(Envio.Modelo);
    Modulo.ConfigurarEmail();
    Modulo.DIZeVaviCTe().message().requestReadReceipt = Envio.ConfirmarLeitura;
    cte::TFxCTe& fx = Modulo.FxCTe();
    CarregarXMLEvento(fx, Envio.XML);
    // "PDF/" is appended as it is, so PastaPrograma must end in a separator: "C:/app/" gives
    // "C:/app/PDF/".
    const QString pdf = Modulo.PastaPrograma.isEmpty()
                            ? framework::PastaExecutavel() + QStringLiteral("PDF/")
                            : Modulo.PastaPrograma + QStringLiteral("PDF/");
    Modulo.FxCTeDACTeRL1().SetPathPDF(pdf);
    const QStringList cc = copia.isEmpty() ? QStringList() : QStringList{Envio.Transportadora};
    try {
        cte::Conhecimento& doc = fx.Conhecimentos().Items(0);
        const cte::TCTe& c = doc.CTe();
        const framework::TConfigINIEnvioNFe& nfe = framework::ConfigINI().EnvioNFe();
        TDadosEmailCTe d;
        d.Numero = c.ide().nCT;
        d.Serie = c.ide().serie;
        d.Emissao = platform::base::TDateTimeToDateTime(c.ide().dhEmi).date();
        d.Emitente = c.Emit().xNome;
        d.Destinatario = c.dest().xNome;
        d.Autorizacao = c.procCTe().dhRecbto.date();
        d.Protocolo = c.procCTe().nProt;
        d.Chave = c.procCTe().chDFe;
        d.Cidade = c.Emit().enderEmit().xMun;
        d.UF = c.Emit().enderEmit().UF;
        d.Fone = c.Emit().enderEmit().fone;
        d.Portal = framework::ConfigINI().EnvioCTe().PortalNacional().trimmed();
        d.Produto = framework::kTituloAplicacao;
        // The support contacts are read from the EnvioNFe settings, unlike the portal above, which
        // comes from EnvioCTe.
        d.EmailSuporte = nfe.EmailSuporte();
        d.SiteSuporte = nfe.SiteSuporte();
        d.FoneSuporte = nfe.FoneSuporte();
        const QString assunto =
            QStringLiteral("Conhecimento de Transporte eletrônico: ") + c.Emit().xNome;
        const QStringList corpo = MontarCorpoEmailCTe(d);
        // Progresso must let an exception of the operation through. If it swallowed one, this
        // function would return the empty text that means sent.
        Executar(Progresso, [&] {
            doc.EnviarEmail(destinatario, assunto, corpo, Envio.AnexarPDF, cc, {}, {}, true, {});
        });
    } catch (const std::exception& e) {
        return platform::db::ErrorText(e);
    }
    return {};
}

}  // namespace transport
