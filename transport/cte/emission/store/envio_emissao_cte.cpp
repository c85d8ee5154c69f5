/*
 * Sends CT-e documents to the tax authority and settles what their database rows say afterwards. A
 * first send has two halves: PrepararEnvio fills, signs and validates the document and hands back
 * key and signed XML, then TransmitirCTe sends what the component holds and turns the answer into
 * a result or an exception. Reenviar, DescartarChave and the two Recuperar methods deal with sends
 * that were refused or whose outcome was unknown, and ImportarArquivoAutorizado takes in a
 * document from a file. They share FxCTe_, its document list and its last service answers, so
 * configuring and loading come before a send, and a situation query before either Recuperar
 * method.
 */
#include "transport/cte/emission/store/dados_emissao_cte.h"

#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_recepcao.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/gravacao_evento_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace transport {

using platform::base::EErro;
using platform::base::ERecusa;

namespace {

// 10485760 bytes. A file of exactly this size still passes, because both checks against the limit
// use "greater than".
constexpr qint64 kTamanhoMaximoArquivo = 10LL * 1024 * 1024;

QString Texto(const std::exception& e) {
    return platform::db::ErrorText(e);
}

// Own PIS/COFINS debits are required of a CT-e issued in 2026 with an IBS/CBS classification.
void ValidarDebitosFederaisCTe(int Numero, int Serie) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    platform::db::Query q(*conexao);
    // The debits are counted in a subselect, so a CT-e without any still returns its row with
    // DEBITOS = 0. An inner join would lose that row, and the check would pass as if the CT-e did
    // not exist.
    q.Open(QStringLiteral("select c.DT_HORA_EMISSAO, c.RTC_CCLASSTRIB, (select count(*) from "
                          "TB_CTE_RTC_FEDERAL f where f.ID_CTE = c.ID_CTE and f.ID_CTE_SERIE = "
                          "c.ID_CTE_SERIE) as DEBITOS from TB_CTE c where c.ID_CTE = ? and "
                          "c.ID_CTE_SERIE = ?"),
           {Numero, Serie});
    if (q.Eof())
        return;  // the fill names the missing CT-e
    const QDateTime emissao = q.FieldByName("DT_HORA_EMISSAO").AsDateTime();
    const QString classificacao = q.FieldByName("RTC_CCLASSTRIB").AsString().trimmed();
    const int debitos = q.FieldByName("DEBITOS").AsInteger();
    q.Close();
    // All four conditions must hold. With a classification and no debits, an issue date of
    // 2026-12-31 10:00 is refused and one of 2027-01-01 00:00:01 passes. A row without a valid
    // issue date passes too.
    if (emissao.isValid() && emissao.date().year() == 2026 && !classificacao.isEmpty() &&
        debitos == 0)
        throw ERecusa(
            QStringLiteral("Informe os debitos proprios de PIS e Cofins no CT-e e grave "
                           "novamente antes de emitir."));
}

// Rate and amount are tested separately in the state, municipal and CBS groups, so a single
// non-zero figure among the six is enough to count as a refund.
bool TemDevolucao(const cte::TCTe& c) {
    const dfe::TgIBSCBS& g = c.imp().IBSCBS().gIBSCBS;
    const platform::base::Currency zero;
    for (const dfe::TgDevTrib* d : {&g.gIBSUF.gDevTrib, &g.gIBSMun.gDevTrib, &g.gCBS.gDevTrib})
        if (d->pDevTrib != zero || d->vDevTrib != zero)
            return true;
    return false;
}

QString MensagemRetorno(int codigo, const QString& motivo, const QString& chave) {
    // The reason and the key go into one arg() call, which replaces both places at once. In two
    // chained calls, a "%3" inside the authority's text would be taken for the place of the key.
    return QStringLiteral("Retorno %1 - %2. Consulte a situação da chave %3.")
        .arg(codigo)
        .arg(motivo, chave);
}

}  // namespace

// An empty result means only that the schema validation failed and was reported through
// AoErroValidacao; every other obstacle leaves as an exception. Nothing is written to the row
// here: the caller gets the key and the signed XML to store before the send. On success the signed
// document stays in FxCTe_ as item 0, where TransmitirCTe expects it.
std::optional<TDocumentoAssinadoCTe> TdCTe::PrepararEnvio(int aCte, int aSerie,
                                                          cte::TModeloCTe AModeloCTe) {
    ValidarDebitosFederaisCTe(aCte, aSerie);
    Configurar(AModeloCTe);
    Criar(aCte, aSerie);
    cte::TConhecimentos& lista = FxCTe_->Conhecimentos();
    cte::Conhecimento& doc = lista.Items(0);
    // This needs the document that Criar has filled, and it comes before Assinar so that a CT-e
    // with a refund is never signed.
    if (TemDevolucao(doc.CTe()))
        throw ERecusa(
            QStringLiteral("A regra RTC possui devolução tributária, que não é permitida "
                           "em CT-e ou CT-e OS. Corrija a regra e grave novamente o "
                           "documento."));
    lista.Assinar();
    // A validation failure is something the user can correct, so it is logged and shown rather
    // than thrown. The document's own short and full texts are preferred, and the exception's text
    // stands in for whichever of them is empty.
    try {
        lista.Validar();
    } catch (const std::exception& e) {
        const QString mensagem = Texto(e);
        framework::RegistrarLogInfo(QStringLiteral("TdCTe.Enviar: Erro Validação: ") +
                                    doc.ErroValidacaoCompleto);
        framework::RegistrarLogInfo(QStringLiteral("TdCTe.Enviar: Erro Validação: ") + mensagem);
        // Without a handler the failure shows only in the log, and the caller has nothing but the
        // empty result to go by.
        if (AoErroValidacao)
            AoErroValidacao(
                doc.ErroValidacao.isEmpty() ? mensagem : doc.ErroValidacao,
                doc.ErroValidacaoCompleto.isEmpty() ? mensagem : doc.ErroValidacaoCompleto);
        return std::nullopt;
    }
    const QString chave = doc.NumID();
    if (chave.size() != 44)
        throw EErro(QStringLiteral("O CT-e assinado não contém uma chave de acesso válida."));
    return TDocumentoAssinadoCTe{chave, doc.XMLAssinado()};
}

// Sends item 0 of the list, which must already be the signed document with this key. There are
// three ways out: a result for code 100 with a protocol, ERecusaCTe carrying code and reason when
// the authority refused, and EErro when the outcome has to be looked up by key. Callers depend on
// the difference, because only ERecusaCTe holds an answer to record on the row.
TResultadoTransmissaoCTe TdCTe::TransmitirCTe(const QString& Chave, cte::TModeloCTe Modelo) {
    // Month, day, hour and minute in eight digits: 7 March at 14:05 gives "03071405".
    const QString lote = QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmm"));
    cte::TWebServices& ws = FxCTe_->WebServices();
    cte::TCTeRecepcao& envio = ws.Enviar();
    // The code is read below even after an exception, so the answer of an earlier send must be
    // gone by then, or it would be taken for this one's.
    envio.Clear();
    bool enviado = false;
    QString falha;
    // The exception is kept as text instead of leaving at once, since the authority may have
    // answered before the failure. The code then decides between a refusal and an unknown outcome.
    try {
        enviado = Modelo == cte::TModeloCTe::moCTeOS ? ws.EnviaOS(lote) : ws.Envia(lote, true);
    } catch (const std::exception& e) {
        falha = Texto(e);
    }
    const int codigo = envio.cStat();
    const QString motivo = envio.xMotivo();
    // An answer read with a code that is no authorisation is a refusal; without an answer (or
    // with 100 and a failure after it) nothing is known.
    if (codigo > 0 && codigo != 100 && (!enviado || !cte::TFxCTe::cStatConfirmado(codigo))) {
        framework::RegistrarLogInfo(
            QStringLiteral("TdCTe.Enviar: Retorno %1 - %2").arg(codigo).arg(motivo));
        TRetornoEmissaoCTe recusa;
        recusa.Codigo = codigo;
        recusa.Motivo = motivo;
        recusa.DataRecebimento = envio.dhRecbto();
        throw ERecusaCTe(MensagemRetorno(codigo, motivo, Chave), recusa);
    }
    // Both are tested because an exception without text leaves falha empty, while enviado is still
    // false.
    if (!enviado || !falha.isEmpty())
        throw EErro(QStringLiteral("A transmissão não foi confirmada. Consulte a chave %1 antes de "
                                   "tentar novamente. %2")
                        .arg(Chave, falha.isEmpty() ? QStringLiteral("O envio falhou.") : falha));
    framework::RegistrarLogInfo(
        QStringLiteral("TdCTe.Enviar: Retorno %1 - %2").arg(codigo).arg(motivo));
    // A late authorisation (150) ends here as EErro, so no refusal is recorded for a document the
    // authority has accepted. RecuperarAutorizacao takes that code after a situation query.
    if (codigo != 100)
        throw EErro(MensagemRetorno(codigo, motivo, Chave));
    cte::Conhecimento& doc = FxCTe_->Conhecimentos().Items(0);
    const dfe::TProcDFe& proc = doc.CTe().procCTe();
    TResultadoTransmissaoCTe r;
    r.Retorno.Codigo = codigo;
    r.Retorno.Motivo = motivo;
    r.Retorno.Protocolo = proc.nProt;
    // Code 100 alone is not enough: the protocol must have reached the document and name this very
    // key, or the row would be marked authorised without proof.
    if (proc.chDFe.trimmed() != Chave || proc.nProt.trimmed().isEmpty())
        throw EErro(QStringLiteral("A autorização não devolveu o protocolo da chave %1. Consulte a "
                                   "situação antes de tentar novamente.")
                        .arg(Chave));
    r.Retorno.DataRecebimento = proc.dhRecbto;
    r.XML = doc.XMLOriginal();
    return r;
}

// Does not pass on a database failure. The caller is already reporting the authority's refusal,
// and a second exception would hide that message, so the failure goes to the error log.
void TdCTe::RegistrarRecusa(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno) {
    try {
        GravarSituacaoCTe(Numero, Serie, Retorno);
    } catch (const std::exception& e) {
        framework::RegistrarLogErro(
            QStringLiteral("TdCTe: não foi possível registrar o retorno %1 do CT-e %2/%3: %4")
                .arg(Retorno.Codigo)
                .arg(Numero)
                .arg(Serie)
                .arg(Texto(e)));
    }
}

// Loads a stored XML as the only document of the list and returns a reference into that list,
// valid only until the list is cleared or loaded again.
cte::Conhecimento& TdCTe::CarregarAssinado(const QString& Chave, const QString& XML,
                                           cte::TModeloCTe Modelo) {
    // Tests only that a signature is present, in any letter case, before the XML is parsed.
    // Reenviar verifies the signature itself.
    if (!XML.toLower().contains(QStringLiteral("<signature")))
        throw EErro(QStringLiteral("O XML gravado não contém assinatura."));
    Configurar(Modelo);
    cte::TConhecimentos& lista = FxCTe_->Conhecimentos();
    if (!CarregarXMLCTe(lista, XML) || lista.Count() != 1)
        throw EErro(QStringLiteral("Não foi possível carregar o XML assinado para reenvio."));
    cte::Conhecimento& doc = lista.Items(0);
    // Configurar has just set the environment from the current settings. If these changed since
    // the XML was signed, the query would go to the wrong environment, where the key means
    // nothing.
    if (doc.NumID() != Chave ||
        FxCTe_->Configuracoes().WebServices().Ambiente != doc.CTe().ide().tpAmb)
        throw EErro(QStringLiteral("A chave ou o ambiente do XML diverge da consulta."));
    return doc;
}

// Sends the stored signed XML again under the same key, and only if the authority says it does not
// know that key. Signature and schema are checked first, so an altered XML causes no request at
// all.
void TdCTe::Reenviar(int Numero, int Serie, const QString& Chave, const QString& XML,
                     cte::TModeloCTe Modelo) {
    cte::Conhecimento& doc = CarregarAssinado(Chave, XML, Modelo);
    // Makes the stored text the document's original, so that the signature is checked against what
    // was saved and not against a text built anew from the parsed fields. An XML with one word
    // changed then fails the check below.
    doc.SetXMLOriginal(XML);
    if (!doc.VerificarAssinatura())
        throw EErro(
            QStringLiteral("O XML gravado não pôde ser validado com a assinatura original."));
    doc.Validar();
    // Copied before the query, which works on the same list, so that the text about to be sent can
    // be compared with the one verified here.
    const QString assinado = doc.XMLAssinado();
    // Only a refusal is caught. An unknown outcome passes through without a code being written, so
    // the row does not claim an answer that never came.
    try {
        // Query and send both run inside the callback, under the lock, so the row cannot be
        // changed by another workstation between the authority's "not known" and the new send.
        ReenviarCTeBloqueado(Numero, Serie, Chave, XML, [&] {
            FxCTe_->Consultar(QString(), false);
            const cte::TCTeConsulta& c = FxCTe_->WebServices().Consulta();
            // 217 is the answer for a key the authority does not have. If the first send was
            // authorised and only its answer got lost, another code comes back and nothing is
            // sent.
            if (c.cStat() != 217 || c.CTeChave().trimmed() != Chave ||
                c.procEventoCTe().Count() != 0)
                throw EErro(QStringLiteral(
                    "A situação do CT-e mudou. Consulte novamente para atualizar a lista."));
            if (FxCTe_->Conhecimentos().Count() != 1 ||
                FxCTe_->Conhecimentos().Items(0).XMLAssinado() != assinado)
                throw EErro(QStringLiteral("O XML assinado mudou durante a consulta."));
            return TransmitirCTe(Chave, Modelo);
        });
    } catch (const ERecusaCTe& e) {
        // The locked transaction is over: the refusal goes on the row now.
        RegistrarRecusa(Numero, Serie, e.Retorno);
        throw;
    }
}

void TdCTe::DescartarChave(int Numero, int Serie, const QString& Chave, const QString& XML,
                           cte::TModeloCTe Modelo) {
    // The returned document is not needed; the call checks the XML and fills the list that the
    // query in the callback works on.
    CarregarAssinado(Chave, XML, Modelo);
    // The callback only reports what the authority says, and the storage function decides. A row
    // without a recorded refusal is turned down there before the callback runs, so no query goes
    // out for it.
    DescartarChaveCTeBloqueado(Numero, Serie, Chave, XML, [&] {
        FxCTe_->Consultar(QString(), false);
        const cte::TCTeConsulta& c = FxCTe_->WebServices().Consulta();
        TSituacaoConsultadaCTe s;
        s.Codigo = c.cStat();
        s.Motivo = c.XMotivo();
        s.Chave = c.CTeChave();
        s.Eventos = c.procEventoCTe().Count();
        return s;
    });
}

// Makes no query itself: it reads the answer of the last one, which the caller must have run with
// this document loaded.
void TdCTe::RecuperarAutorizacao(int Numero, int Serie, const QString& Chave) {
    const cte::TCTeConsulta& c = FxCTe_->WebServices().Consulta();
    const dfe::TProcDFe& prot = c.protCTe();
    const QString erro = QStringLiteral(
        "A consulta não retornou o XML processado e o protocolo "
        "de autorização da chave informada.");
    if (FxCTe_->Conhecimentos().Count() == 0)
        throw EErro(erro);
    cte::Conhecimento& doc = FxCTe_->Conhecimentos().Items(0);
    // The protocol in the answer and the one attached to the document must agree and belong to
    // this key, and the XML must contain it, since that text is stored as the proof. Codes 100 and
    // 150 both pass.
    if (prot.chDFe.trimmed() != Chave || prot.nProt.trimmed().isEmpty() ||
        doc.CTe().procCTe().nProt.trimmed() != prot.nProt.trimmed() ||
        !doc.XMLOriginal().contains(QStringLiteral("<protCTe")) ||
        !cte::TFxCTe::cStatConfirmado(prot.cStat.toInt()))
        throw EErro(erro);
    GravarEnvio(Numero, Serie, Chave, prot.nProt.trimmed(), doc.XMLOriginal(), prot.dhRecbto,
                prot.cStat.toInt(), prot.xMotivo);
}

// Also relies on the caller's last situation query. It searches every event for a cancellation of
// this key, stores the first valid one and returns; reaching the end of the loops means there was
// none.
void TdCTe::RecuperarCancelamento(int Numero, int Serie, const QString& Chave,
                                  const QString& XMLDocumento) {
    const cte::TRetEventoCTeCollection& eventos = FxCTe_->WebServices().Consulta().procEventoCTe();
    for (int i = 0; i < eventos.Count(); ++i) {
        const cte::TRetEventoCTe& ret = eventos.Items(i).RetEventoCTe;
        for (int j = 0; j < ret.retEvento.Count(); ++j) {
            const cte::TRetInfEvento& item = ret.retEvento.Items(j).RetInfEvento;
            // 135 is a registered cancellation and 155 one registered late; both count. A reply
            // without protocol or registration time (a TDateTime of 0) is skipped, because the
            // stored event needs them.
            if (item.tpEvento != dfe::TFxTipoEvento::teCancelamento ||
                item.chCTe.trimmed() != Chave || (item.cStat != 135 && item.cStat != 155) ||
                item.nProt.trimmed().isEmpty() || item.dhRegEvento == 0)
                continue;
            TDadosEventoCTe evento;
            evento.Numero = Numero;
            evento.Serie = Serie;
            evento.Tipo = QStringLiteral("CANC");
            evento.Descricao = QStringLiteral("Cancelamento");
            evento.Sequencia = item.nSeqEvento;
            // The event's time and justification come from the request, while the registration
            // time, protocol and status come from the authority's reply. The two times can differ,
            // so they are kept apart.
            evento.DataEvento = platform::base::TDateTimeToDateTime(ret.InfEvento.dhEvento);
            evento.DataProtocolo = platform::base::TDateTimeToDateTime(item.dhRegEvento);
            evento.Lote = QString::number(ret.idLote);
            evento.Protocolo = item.nProt.trimmed();
            evento.Status = item.cStat;
            evento.Motivo = item.xMotivo;
            evento.Observacao = ret.InfEvento.detEvento.xJust;
            // The processed event (the signed request and the authority's reply) rather than
            // the reply item alone: the event print reads the request's justification, and the
            // request's signature is checked with it. The item only when the query gave none.
            evento.XML = !ret.XML.isEmpty() ? QString::fromUtf8(ret.XML) : item.XML;
            PersistirCancelamentoCTe(evento, XMLDocumento);
            return;
        }
    }
    throw EErro(
        QStringLiteral("A consulta indicou cancelamento, mas não retornou um protocolo de "
                       "cancelamento válido para esta chave."));
}

// Local checks come first, then signature and schema, then the authority's confirmation, and the
// row is written last. Each failed check throws, so a rejected file leaves the row as it was.
void TdCTe::ImportarArquivoAutorizado(int Numero, int Serie, cte::TModeloCTe Modelo,
                                      const QString& Caminho) {
    const QString unico = QStringLiteral("Selecione um arquivo XML com um único CT-e.");
    const QString semProtocolo = QStringLiteral(
        "O arquivo XML não contém um protocolo de autorização para a chave do CT-e.");
    const QFileInfo info(Caminho);
    if (!info.isFile())
        throw EErro(QStringLiteral("Arquivo não encontrado: %1").arg(Caminho));
    if (info.size() > kTamanhoMaximoArquivo)
        throw ERecusa(QStringLiteral("O arquivo XML excede o tamanho máximo de 10 MB."));
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EErro(QStringLiteral("Não foi possível ler o arquivo %1.").arg(Caminho));
    // Reading one byte past the limit reveals a file that grew after its size was checked:
    // 10485761 bytes read means too large, where a read up to the limit would silently cut it off.
    const QByteArray bytes = arquivo.read(kTamanhoMaximoArquivo + 1);
    arquivo.close();
    if (bytes.size() > kTamanhoMaximoArquivo)
        throw ERecusa(QStringLiteral("O arquivo XML excede o tamanho máximo de 10 MB."));

    Configurar(Modelo);
    cte::TConhecimentos& lista = FxCTe_->Conhecimentos();
    lista.Clear();
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    bool carregado = false;
    // A file that cannot be parsed gets the same message as one with no CT-e or several, for
    // example two documents written one after the other.
    try {
        carregado = lista.LoadFromStream(stream);
    } catch (const std::exception&) {
        carregado = false;
    }
    if (!carregado || lista.Count() != 1)
        throw ERecusa(unico);
    cte::Conhecimento& doc = lista.Items(0);
    const cte::TCTe& c = doc.CTe();
    const dfe::TProcDFe& proc = c.procCTe();
    const QString chave = proc.chDFe.trimmed();
    // Only 100 is accepted here, so a file authorised late (150) is turned down. TDateTime counts
    // days from 30 December 1899, so values up to 1 are empty dates rather than receipts.
    if (proc.cStat.toInt() != 100 || !proc.dhRecbto.isValid() ||
        platform::base::DateTimeToTDateTime(proc.dhRecbto) <= 1 || proc.nProt.trimmed().isEmpty() ||
        chave.size() != 44 || doc.NumID() != chave)
        throw ERecusa(semProtocolo);
    // Catches a key that is the same in the Id and the protocol but has a wrong last digit, which
    // the comparison above cannot notice.
    if (!dfe::util::ValidarChaveAcesso(chave))
        throw ERecusa(
            QStringLiteral("A chave de acesso do arquivo XML é inválida: %1.").arg(chave));
    if (ObterCNPJEmitente() != c.Emit().CNPJ)
        throw ERecusa(QStringLiteral("O CNPJ do arquivo XML difere do CNPJ do emitente."));
    // 67 is the model code of the CT-e OS and 57 that of the ordinary CT-e. With series and number
    // it ties the file to the selected row.
    const int modelo = Modelo == cte::TModeloCTe::moCTeOS ? 67 : 57;
    if (c.ide().modelo != modelo || c.ide().serie != Serie || c.ide().nCT != Numero)
        throw ERecusa(QStringLiteral(
            "O modelo, a série ou o número do arquivo XML difere do CT-e selecionado."));
    if (c.ide().tpAmb != FxCTe_->Configuracoes().WebServices().Ambiente)
        throw ERecusa(QStringLiteral(
            "O ambiente do arquivo XML difere do ambiente configurado para o CT-e."));
    // A document from outside: its signature made with the issuer's certificate, chained to a
    // trusted authority, and the protocol its own; then its schema.
    if (!doc.VerificarAssinaturaExterna())
        throw EErro(QStringLiteral("A assinatura do arquivo XML não pôde ser confirmada: %1")
                        .arg(doc.ErroValidacao));
    doc.Validar();
    // proc and c refer to the document in the list, which the query below empties. Whatever is
    // needed afterwards has to be copied by now and read from the copies.
    TRetornoEmissaoCTe retorno;
    retorno.Protocolo = proc.nProt.trimmed();
    retorno.DataRecebimento = proc.dhRecbto;
    retorno.Codigo = proc.cStat.toInt();
    retorno.Motivo = proc.xMotivo;
    // The authorisation stands only as the authority confirms it now (the query empties the
    // list: what it compares is copied first).
    const QString digest = proc.digVal.trimmed();
    QString recusa;
    // A matching protocol is not sufficient: for a CT-e cancelled since, the authority still
    // returns the file's protocol but with code 101, and the import stops with that reason in the
    // message.
    if (!FxCTe_->ConfirmarProtocolo(chave, retorno.Protocolo, digest, recusa))
        throw EErro(QStringLiteral("A SEFAZ não confirmou a autorização do arquivo XML (chave %1, "
                                   "protocolo %2). Nada foi gravado.\r\n%3")
                        .arg(chave, retorno.Protocolo, recusa));
    // Stores the bytes as read from the file, not a text rebuilt from the parsed document, so the
    // signed content stays identical.
    ImportarAutorizacaoCTe(Numero, Serie, chave, retorno, bytes);
}

void TdCTe::GravarChave(int aCte, int aSerie, const QString& aChave, const QString& aXML) {
    GravarChaveCTe(aCte, aSerie, aChave, aXML);
}

void TdCTe::GravarEnvio(int aCte, int aSerie, const QString& aChave, const QString& aProto,
                        const QString& aXML, const QDateTime& aDTHRReceb, int aStatus,
                        const QString& aStatusX) {
    // The braces fill TRetornoEmissaoCTe by position: protocol, receipt time, code, reason.
    // Protocol and reason are both strings, so swapping them would compile and store each in the
    // other's place.
    GravarAutorizacaoCTe(aCte, aSerie, aChave, {aProto, aDTHRReceb, aStatus, aStatusX}, aXML);
}

void TdCTe::GravarStatus(int aCte, int aSerie, const QString& aProto, const QDateTime& aDTHRReceb,
                         int aStatus, const QString& aStatusX) {
    GravarSituacaoCTe(aCte, aSerie, {aProto, aDTHRReceb, aStatus, aStatusX});
}

// Several neighbouring arguments share a type, the strings above all, so a swapped pair compiles
// and ends up in the wrong field. Event time and protocol time are separate arguments for the same
// reason as in RecuperarCancelamento.
qint64 TdCTe::GravarEvento(int aCte, int aSerie, const QString& ATipo, const QString& ADescricao,
                           int ASequencia, const QDateTime& ADtHrEvento, const QString& ALote,
                           const QDateTime& ADtHrProtocolo, const QString& ANumeroProtocolo,
                           int aStatus, const QString& AMotivo, const QString& AObservacao,
                           const QString& aXML, const QVector<TItemEventoCTe>& Itens) {
    TDadosEventoCTe e;
    e.Numero = aCte;
    e.Serie = aSerie;
    e.Tipo = ATipo;
    e.Descricao = ADescricao;
    e.Sequencia = ASequencia;
    e.DataEvento = ADtHrEvento;
    e.Lote = ALote;
    e.DataProtocolo = ADtHrProtocolo;
    e.Protocolo = ANumeroProtocolo;
    e.Status = aStatus;
    e.Motivo = AMotivo;
    e.Observacao = AObservacao;
    e.XML = aXML;
    e.Itens = Itens;
    return GravarEventoCTe(e);
}

TDadosCartaCorrecaoCTe TdCTe::GetUltimaCCe(int ANumeroCTe, int ASerie) {
    return ObterUltimaCartaCorrecao(ANumeroCTe, ASerie);
}

int TdCTe::GetIbgeCIDADE(const QString& aCidade, const QString& aUF) {
    return CodigoIBGECidade(aCidade, aUF);
}

int TdCTe::GetLoteEvento(const QString& aCNPJ) {
    return ReservarLoteEventoCTe(aCNPJ);
}

}  // namespace transport
