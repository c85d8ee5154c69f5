/*
 * Turns event data into requests for the national service and reads the replies back into the same
 * response object that carried the input. The preparing methods check the key and type, then leave
 * a signable XML or a GET path. The reply methods unpack the JSON and hand each event's XML to
 * LerXmlEvento, which checks it, fills the response and saves the file. A query must be prepared
 * before its reply is read, because FpTipoConsultaEvento carries the kind of query from one step
 * to the other. When several events are read, each overwrites the response fields of the one
 * before.
 */
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/texto.h"
#include "platform/net/decompression.h"

// The events of the national provider: the signed registration request pedRegEvento, its
// reply and the queries of an NFS-e's events.

namespace nfse::library {

using namespace padrao_nacional;

namespace {

const QString kEventoNaoLido =
    QStringLiteral("Evento registrado, mas o XML retornado não pôde ser lido: ");

// An event identifier once its prefix is taken: the key, the six digits of the event and, for
// the processed event, its three-digit sequence.
bool IdEventoValido(const QString& id) {
    // 56 digits are the 50 of the key plus the 6 of the event code, as in a request; a processed
    // event has 59 with its sequence.
    static const QRegularExpression valido(QStringLiteral("^[0-9]{56}([0-9]{3})?$"));
    return valido.match(id).hasMatch();
}

// The six digits of an event code ("e101101" gives "101101"); empty for none.
QString DigitosEvento(TtpEvento t) {
    // The anchors make a type whose text is not "e" plus six digits come out empty, which callers
    // take as "no type given".
    static const QRegularExpression codigo(QStringLiteral("^e([0-9]{6})$"));
    const QRegularExpressionMatch m = codigo.match(tpEventoToStr(t));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The inverse of DigitosEvento: "101101" is looked up as "e101101". A wrong length or an unknown
// code gives teNenhum with ok false, never an exception from here.
TtpEvento EventoDosDigitos(const QString& digitos, bool& ok) {
    ok = false;
    if (digitos.size() != 6)
        return TtpEvento::teNenhum;
    const TtpEvento t = StrTotpEvento(ok, QLatin1Char('e') + digitos);
    return ok ? t : TtpEvento::teNenhum;
}

// These four types cancel the note itself. teAnaliseParaCancelamento is left out, so registering
// one does not mark the note as cancelled.
bool EhCancelamento(TtpEvento t) {
    return t == TtpEvento::teCancelamento || t == TtpEvento::teCancelamentoSubstituicao ||
           t == TtpEvento::teCancelamentoDeferido || t == TtpEvento::teCancelamentoPorOficio;
}

// SucessoCanc is rewritten at each call, but DescSituacao is set only for a cancellation and not
// cleared otherwise. After a cancellation followed by another event, the flag is false while the
// text remains.
void MarcarCancelamento(TNFSeWebserviceResponse& r, TtpEvento t) {
    r.SucessoCanc = EhCancelamento(t);
    if (r.SucessoCanc)
        r.DescSituacao = QStringLiteral("Nota Cancelada");
}

// A null node or a missing Id is passed on as an empty text, so callers can give the result of a
// failed search without testing it.
QString IdDe(const dfe::TFxXmlNode* no) {
    const dfe::TFxXmlAttribute* a = no ? no->Attributes().Item(QStringLiteral("Id")) : nullptr;
    return dfe::util::ExtrairChaveDoId(a ? a->Content().trimmed() : QString());
}

// Children are appended in call order, so the order of these calls is the order of the elements in
// the XML. The text is given unescaped.
void Elemento(dfe::TFxXmlNode* pai, const char* nome, const QString& texto) {
    pai->AddChild(QLatin1String(nome))->SetContent(texto);
}

}  // namespace

// ---- registration ----

void TFxNFSeProviderPadraoNacional::PrepararEnviarEvento(TNFSeEnviarEventoResponse& Response) {
    // Taken by reference: the ID written below is the one TratarRetornoEnviarEvento later uses
    // when the returned event cannot be read.
    TpedRegEvento& ped = Response.InfEvento().pedRegEvento();
    const QString chave = ped.chNFSe.trimmed();
    // A bad key is recorded as an error on the response and ends the preparation, whereas a
    // missing type throws.
    if (ChaveRecusada(Response, chave))
        return;
    const QString digitos = DigitosEvento(ped.tpEvento);
    if (digitos.isEmpty())
        throw EFxNFSeException(QStringLiteral("Tipo de evento não informado (tpEvento)."));
    // Key and code without a sequence, 50 + 6 digits. The "PRE" prefix goes only into the Id
    // attribute, so file names and the fallback ID do without it.
    ped.ID = chave + digitos;

    // Punctuation is dropped and letters are kept in upper case: "12.345.678/0001-95" becomes 14
    // characters, "123.456.789-09" becomes 11. That length picks CNPJAutor or CPFAutor below.
    const QString documento =
        platform::fxutil::SomenteLetrasENumeros(Componente().Configuracoes().Geral().Emitente.CNPJ)
            .toUpper();
    // The offset is asked for the event's own moment and the configured UF, then appended to the
    // local time, as in 2026-01-20T14:05:09-03:00.
    const QDateTime momento = platform::base::TDateTimeToDateTime(ped.dhEvento);
    const QString dhEvento = momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                             platform::fxutil::TimeZoneConf::Global().OffsetTexto(
                                 momento, Componente().Configuracoes().WebServices().UF());

    dfe::TFxXmlDocument doc;
    std::unique_ptr<dfe::TFxXmlNode> raiz =
        doc.CreateElement(QStringLiteral("pedRegEvento"), ConfigMsgDados().EnviarEvento.xmlns);
    raiz->SetAttribute(QStringLiteral("versao"), VersaoXMLAmbiente());
    dfe::TFxXmlNode* inf = raiz->AddChild(QStringLiteral("infPedReg"));
    inf->SetAttribute(QStringLiteral("Id"), QStringLiteral("PRE") + ped.ID);
    Elemento(inf, "tpAmb", QString::number(ped.tpAmb));
    Elemento(inf, "verAplic", ped.verAplic);
    Elemento(inf, "dhEvento", dhEvento);
    Elemento(inf, documento.size() >= 14 ? "CNPJAutor" : "CPFAutor", documento);
    Elemento(inf, "chNFSe", chave);
    // The group is named after the event, for example e101101, and the fields inside it depend on
    // the type.
    dfe::TFxXmlNode* grupo = inf->AddChild(QLatin1Char('e') + digitos);
    Elemento(grupo, "xDesc", tpEventoDescricao(ped.tpEvento));
    // Types that fall to the default carry only xDesc; a cMotivo or xMotivo filled in by the
    // caller is not sent for them.
    switch (ped.tpEvento) {
        case TtpEvento::teCancelamentoSubstituicao:
            // A substitution writes its reason with two digits, so 1 becomes "01"; the types below
            // write the same 1 as "1".
            Elemento(grupo, "cMotivo",
                     QStringLiteral("%1").arg(ped.cMotivo, 2, 10, QLatin1Char('0')));
            Elemento(grupo, "xMotivo", ped.xMotivo);
            Elemento(grupo, "chSubstituta", ped.chSubstituta);
            break;
        case TtpEvento::teCancelamento:
        case TtpEvento::teAnaliseParaCancelamento:
        case TtpEvento::teRejeicaoPrestador:
        case TtpEvento::teRejeicaoTomador:
        case TtpEvento::teRejeicaoIntermediario:
            Elemento(grupo, "cMotivo", QString::number(ped.cMotivo));
            Elemento(grupo, "xMotivo", ped.xMotivo);
            break;
        default:
            break;
    }
    QString xml = dfe::util::ConverteXMLtoUTF8(raiz->OuterXml());
    // Line breaks are removed before the text is stored for sending, so no later step changes the
    // layout of content already signed.
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    Response.ArquivoEnvio = xml;
    FChave = chave;
    // The copy saved here is the request before its signature, under the 56-digit ID.
    Response.PathNome =
        SalvarXmlEvento(ped.ID + QStringLiteral("-pedRegEvento"), xml.toUtf8(), ped.dhEvento);
}

// A registered event must not look failed because its XML is unreadable, so such failures become
// X999 alerts. The two try blocks are separate because a failed unpacking leaves no bytes to save,
// while a failed reading does.
void TFxNFSeProviderPadraoNacional::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        // LerXmlEvento replaces this with the event's dhProc; until then it is the date under
        // which an unreadable event is saved.
        Response.Data = DataHoraIso(Texto(j, "dataHoraProcessamento"));
        const QString evento = Texto(j, "eventoXmlGZipB64");
        if (evento.isEmpty())
            return;
        const TpedRegEvento& ped = Response.InfEvento().pedRegEvento();
        // Kept as received, also when it does not read; plain XML is taken as it stands.
        QByteArray recebido;
        try {
            recebido = DesempacotarMembro(evento, false);
        } catch (const std::exception& e) {
            // The registration stands: the reply carried no error.
            MarcarCancelamento(Response, ped.tpEvento);
            AdicionarAlerta(Response, "X999", kEventoNaoLido + MensagemDe(e));
            return;
        }
        // A member that unpacks to nothing is an error, unlike an absent one, which returned above
        // without a message.
        if (recebido.isEmpty()) {
            AdicionarErro(Response, "X211", QStringLiteral("Não foi retornado nenhum Evento."));
            return;
        }
        try {
            LerXmlEvento(Response, recebido, LeituraEvento::Registro, ped.ID);
        } catch (const std::exception& e) {
            // The request supplies what the event could not: its ID, without a sequence, and its
            // type. The bytes are saved as they came.
            Response.SetXmlRetorno(QString::fromUtf8(recebido));
            Response.idEvento = ped.ID;
            Response.tpEvento = ped.tpEvento;
            MarcarCancelamento(Response, ped.tpEvento);
            Response.PathNome =
                SalvarXmlEvento(ped.ID + QStringLiteral("-procEveNFSe"), recebido, Response.Data);
            AdicionarAlerta(Response, "X999", kEventoNaoLido + MensagemDe(e));
        }
    });
}

// The checks come before the first assignment to the response fields, so an event refused there
// leaves the values of the previous one in place. idReserva replaces an invalid ID, and item
// receives the result of a distributed event.
void TFxNFSeProviderPadraoNacional::LerXmlEvento(TNFSeWebserviceResponse& Response,
                                                 const QByteArray& xml, LeituraEvento modo,
                                                 const QString& idReserva,
                                                 TNFSeResumoCollectionItem* item) {
    // A signed event is read only in the layout's shape: the request the taxpayer signed
    // inside the infEvento the authority signed, nothing else around them.
    bool legivel = true;
    QString recusa;
    // A refusal throws only while legivel is still true. A document reported as unreadable goes on
    // to the parser below.
    if (!dfe::ConferirDocumentoAssinado(
            xml,
            *dfe::FormaAssinada(QStringLiteral("infEvento"),
                                QStringLiteral("http://www.sped.fazenda.gov.br/nfse")),
            recusa, &legivel) &&
        legivel)
        throw EFxNFSeException(recusa);
    dfe::TFxXmlDocument doc;
    doc.LoadFromXml(xml);
    const dfe::TFxXmlNode* inf = Filho(doc.Root(), "infEvento");
    if (!inf)
        throw EFxNFSeException(QStringLiteral("Grupo infEvento não encontrado."));
    // The ID is sought in infEvento, then in infPedReg if that gives none. If the outcome is
    // invalid, a registration falls back on the request's ID, while a query, which passes an empty
    // idReserva, throws.
    QString id = IdDe(inf);
    const QString seq = TextoDe(inf, "nSeqEvento");
    bool ok = false;
    // A missing or non-numeric sequence gives 0 and does not stop the reading.
    const int nSeq = seq.toInt(&ok);
    const dfe::TFxXmlNode* infPed = Filho(Filho(inf, "pedRegEvento"), "infPedReg");
    if (id.isEmpty())
        id = IdDe(infPed);
    if (!IdEventoValido(id)) {
        if (idReserva.isEmpty())
            throw EFxNFSeException(QStringLiteral("Id do evento inválido: ") + id);
        id = idReserva;
    }
    // Position 50 is just after the key: in key + "101101001" this takes "101101" and leaves
    // "001". An unknown code gives teNenhum and the event is still read.
    const TtpEvento tipo = EventoDosDigitos(id.mid(50, 6), ok);
    const platform::base::TDateTime processado = DataHoraIso(TextoDe(inf, "dhProc"));
    // A distributed event counts only as the authority's signature says (a pinned holder's
    // certificate, valid when it was processed and chained to a trusted authority): one that
    // fails is reported by its NSU and neither read nor saved.
    if (modo == LeituraEvento::Distribuicao) {
        QString erro;
        // The signature is checked against the processing time, which is why dhProc is read first;
        // without a usable date an invalid QDateTime is passed.
        if (!VerificarAssinaturaAutoridade(
                Componente().SSL(), QString::fromUtf8(xml), QStringLiteral("infEvento"),
                Componente().Configuracoes().Geral().TitularesAutoridade, erro,
                processado > 0 ? platform::base::TDateTimeToDateTime(processado) : QDateTime())) {
            AdicionarAlerta(Response, "X999",
                            QStringLiteral("Evento distribuído recusado (NSU %1): %2")
                                .arg(item ? item->NSU : 0)
                                .arg(erro));
            return;
        }
    }
    Response.nSeqEvento = nSeq;
    Response.Data = processado;
    Response.idNota = TextoDe(infPed, "chNFSe");
    Response.idEvento = id;
    Response.tpEvento = tipo;
    // A distributed event leaves the returned XML and the cancellation mark of the response alone;
    // its XML goes to the item instead.
    if (modo == LeituraEvento::Registro || modo == LeituraEvento::Consulta) {
        Response.SetXmlRetorno(QString::fromUtf8(xml));
        MarcarCancelamento(Response, tipo);
    }
    // The received bytes are written rather than the parsed tree, since serializing again could
    // break the signature.
    Response.PathNome = SalvarXmlEvento(id + QStringLiteral("-procEveNFSe"), xml, Response.Data);
    // This comes after the saving because the item copies the resulting path.
    if (modo == LeituraEvento::Distribuicao && item) {
        item->nSeqEvento = Response.nSeqEvento;
        item->Data = Response.Data;
        item->idEvento = id;
        item->tpEvento = tipo;
        item->idNota = Response.idNota;
        item->NomeArq = Response.PathNome;
        item->XmlRetorno = QString::fromUtf8(xml);
    }
}

// ---- queries of an NFS-e's events ----

void TFxNFSeProviderPadraoNacional::PrepararConsultarEvento(
    TNFSeConsultarEventoResponse& Response) {
    const QString chave = Response.ChaveNFSe.trimmed();
    if (ChaveRecusada(Response, chave))
        return;
    // Zero means no sequence was given. The upper limit is what the three-digit path segment
    // holds.
    if (Response.nSeqEvento < 0 || Response.nSeqEvento > 999)
        throw EFxNFSeException(QStringLiteral("Sequência do evento inválida (nSeqEvento): ") +
                               QString::number(Response.nSeqEvento));
    const QString digitos = DigitosEvento(Response.tpEvento);
    QString caminho = QStringLiteral("/nfse/") +
                      QString::fromLatin1(QUrl::toPercentEncoding(chave)) +
                      QStringLiteral("/eventos");
    // A sequence needs a type, since the type comes before it in the path: 2 with teCancelamento
    // gives /eventos/101101/002.
    if (Response.nSeqEvento != 0) {
        if (digitos.isEmpty())
            throw EFxNFSeException(QStringLiteral("Tipo de evento não informado (tpEvento)."));
        FpTipoConsultaEvento = 3;
        caminho += QLatin1Char('/') + digitos + QLatin1Char('/') +
                   QStringLiteral("%1").arg(Response.nSeqEvento, 3, 10, QLatin1Char('0'));
    } else if (Response.tpEvento == TtpEvento::teNenhum) {
        FpTipoConsultaEvento = 1;
    } else {
        // A type that is set but has no six-digit code is refused; otherwise the query would
        // quietly ask for a different set of events.
        if (digitos.isEmpty())
            throw EFxNFSeException(QStringLiteral("Tipo de evento não informado (tpEvento)."));
        FpTipoConsultaEvento = 2;
        caminho += QLatin1Char('/') + digitos;
    }
    PrepararGet(Response, caminho);
}

void TFxNFSeProviderPadraoNacional::TratarRetornoConsultarEvento(
    TNFSeConsultarEventoResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        Response.Data = DataHoraIso(Texto(j, "dataHoraProcessamento"));
        const auto eventos = j.find("eventos");
        // A reply without an event array leaves the list empty and adds no error here.
        if (eventos == j.end() || !eventos->is_array())
            return;
        for (const nlohmann::json& e : *eventos) {
            // The item is added before its XML is unpacked, so an unreadable event still appears
            // in the list with its key and type.
            TNFSeResumoCollectionItem& item = Response.Resumos().New();
            item.ChaveDFe = Texto(e, "chaveAcesso");
            item.TipoEvento = Texto(e, "tipoEvento");
            bool ok = false;
            item.TipoDoc = QStringLiteral("Evento de ") +
                           tpEventoDescricao(EventoDosDigitos(item.TipoEvento, ok));
            QByteArray xml;
            try {
                xml = DesempacotarMembro(Texto(e, "arquivoXml"), FpTipoConsultaEvento == 3);
            } catch (const std::exception& erro) {
                // One event that does not unpack is reported and the loop moves on to the next.
                ErroDeConexao(Response, erro);
                continue;
            }
            // An empty event ends the reading: those after it are neither listed nor read.
            if (xml.isEmpty()) {
                AdicionarErro(Response, "X203", QStringLiteral("Não foi retornado nenhuma NFSe."));
                return;
            }
            try {
                // No item is passed, so the details go to the response and the last event read
                // prevails. With no fallback ID, an event without a valid one becomes an error.
                LerXmlEvento(Response, xml, LeituraEvento::Consulta, QString());
            } catch (const std::exception& erro) {
                ErroDeConexao(Response, erro);
            }
        }
    });
}

}  // namespace nfse::library
