/*
 * Carries one NF-e through the component's note list: filled or reloaded, signed and validated,
 * sent, queried and, once authorised, written to the archive. The list and the web services' last
 * answers are the shared state: loading methods clear the list first, and later ones read item 0,
 * so the order of calls matters. A new note goes through Preencher, AssinarEValidar and Enviar; a
 * stored one is loaded by ValidarIdentidadeEAssinatura or Consultar. Cancellation works on the
 * same component through two free functions, one sending the event and one reading it from the
 * last query.
 */
#include "invoicing/emission/core/sessao_emissao_nfsaida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/security/core/certificado_empresa.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "platform/fxutil/texto.h"

namespace invoicing {

namespace {

using dfe::nfe::NotaFiscal;
using dfe::nfe::TFxNFe;
using framework::EInvalidOpException;

// The identifier is "NFe" followed by the key, so the first three characters are dropped. A short
// identifier gives a short or empty string and no error; callers that need a full key check its
// size.
QString Chave(const NotaFiscal& n) {
    return n.NFe().infNFe.ID.mid(3, 44);
}

// 44 characters: the issuer's CNPJ (positions 7 to 20) digits or capitals, the rest digits.
bool ChaveValida(const QString& chave) {
    // The size goes first, so the loop below can index all 44 characters.
    if (chave.size() != 44)
        return false;
    for (int i = 0; i < 44; ++i) {
        const QChar c = chave[i];
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        // The index counts from zero, so 6 to 19 are positions 7 to 20. The key becomes a file
        // name, and this test keeps dots and slashes out of it: "../" plus 41 digits has the right
        // size but fails at index 0.
        if (!(digito || (i >= 6 && i < 20 && letra)))
            return false;
    }
    return true;
}

// The project's own errors carry their text as Mensagem; for other exceptions what() is read as
// UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* p = dynamic_cast<const platform::base::EErro*>(&e))
        return p->Mensagem();
    return QString::fromUtf8(e.what());
}

// Judged by the receipt date, not by the status. 30/12/1899 is day zero of the TDateTime calendar,
// so a date that was never filled and converts to it counts as no receipt.
bool Autorizada(const NotaFiscal& n) {
    return n.NFe().procNFe.dhRecbto.isValid() &&
           n.NFe().procNFe.dhRecbto > QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The archive file of a note: <NF-e folder>/<issuer>/NFe/<yyyymm>/<key>-nfe.xml; empty when
// the key or the issuer cannot name a path.
QString CaminhoArquivo(TFxNFe& nfe, const QString& documento, const QDateTime& emissao,
                       const QString& chave) {
    const QString emitente = platform::fxutil::DigitosDocumento(documento);
    // An empty result means different things to the two callers: LocalizarXMLAutorizado gives up
    // quietly, ArquivarAutorizado throws.
    if (!ChaveValida(chave) || emitente.isEmpty() || !emissao.isValid())
        return QString();
    std::filesystem::path p(nfe.Configuracoes().Arquivos().PathNFe.toStdString());
    p /= emitente.toStdString();
    p /= "NFe";
    // The folder is the month of issue, not of receipt or of writing: a note issued on 2 March
    // 2026 goes to 202603. A lookup needs the same issue month to find the file.
    p /= emissao.toString(QStringLiteral("yyyyMM")).toStdString();
    p /= (chave + QStringLiteral("-nfe.xml")).toStdString();
    return QString::fromStdString(p.string());
}

// The component reads a query's protocol only for an authorisation or a cancellation; a denial
// carries one too, and the note records it: its number and date from the answer's protNFe of
// the key.
void ProtocoloDenegacao(const QString& resposta, const QString& chave, TAutorizacaoNFSaida& r) {
    // The opening tag is searched without its ">" because it carries a version attribute.
    const int ini = resposta.indexOf(QLatin1String("<protNFe"));
    const int fim = resposta.indexOf(QLatin1String("</protNFe>"), ini);
    if (ini < 0 || fim < 0)
        return;
    const QString prot = resposta.mid(ini, fim - ini);
    // Reads a tag written without attributes, and gives an empty string when either end is
    // missing. For "<nProt>135</nProt>", i is 0, the tag has 7 characters and f is 10, so 10 - 0 -
    // 7 = 3 characters are taken.
    const auto campo = [&](const char* tag) {
        const QString a = QStringLiteral("<%1>").arg(QLatin1String(tag));
        const int i = prot.indexOf(a);
        const int f = prot.indexOf(QStringLiteral("</%1>").arg(QLatin1String(tag)), i);
        return i < 0 || f < 0 ? QString() : prot.mid(i + a.size(), f - i - a.size()).trimmed();
    };
    // A protocol of another key leaves the record untouched.
    if (campo("chNFe") != chave)
        return;
    r.Protocolo = campo("nProt");
    // An unreadable date keeps whatever receipt date the record already had.
    const QDateTime recebido = QDateTime::fromString(campo("dhRecbto"), Qt::ISODate);
    if (recebido.isValid())
        r.RecebidoEm = recebido;
}

}  // namespace

// The component is held by reference, so with a null `dono` the caller must keep it alive for as
// long as the session.
TSessaoEmissaoNFSaida::TSessaoEmissaoNFSaida(TFxNFe& nfe, std::shared_ptr<void> dono,
                                             TPreencherNFSaida preencher)
    : FNFe(nfe), FDono(std::move(dono)), FPreencher(std::move(preencher)) {}

std::shared_ptr<ISessaoEmissaoNFSaida> CriarSessaoEmissaoNFSaida(TFxNFe& nfe,
                                                                 std::shared_ptr<void> dono,
                                                                 TPreencherNFSaida preencher) {
    return std::make_shared<TSessaoEmissaoNFSaida>(nfe, std::move(dono), std::move(preencher));
}

// Gives the archived authorised XML when the stored one has no authorisation yet. Empty means
// there is nothing to recover: the stored XML is already authorised, the path cannot be built, or
// the file is missing, unreadable or not an authorised note. An authorised file of a different
// note throws instead.
QByteArray TSessaoEmissaoNFSaida::LocalizarXMLAutorizado(const TNotaEnvioNFSaida& dados,
                                                         const QString& xml,
                                                         const QString& documentoEmitente) {
    auto& notas = FNFe.NotasFiscais();
    notas.Clear();
    // Blank text skips the load and leaves the list empty, which the Count() test below allows
    // for.
    if (!xml.trimmed().isEmpty())
        notas.LoadFromString(xml);
    if (notas.Count() > 0 && Autorizada(notas.Items(0)))
        return {};
    const QString caminho =
        CaminhoArquivo(FNFe, documentoEmitente, dados.DataEmissao, dados.Chave.trimmed());
    if (caminho.isEmpty() || !QFile::exists(caminho))
        return {};
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    notas.Clear();
    // The count is tested before Items(0) is read, so a file that loads no note never reaches
    // Autorizada.
    if (!notas.LoadFromString(QString::fromUtf8(bytes)) || notas.Count() != 1 ||
        !Autorizada(notas.Items(0))) {
        notas.Clear();
        return {};
    }
    const auto& nfe = notas.Items(0).NFe();
    // The file was found by its key alone, so its content must also agree on series, number and
    // the key inside the protocol.
    if (nfe.Ide.serie != dados.Nota.Serie || nfe.Ide.nNF != dados.Nota.Numero ||
        nfe.procNFe.chDFe != dados.Chave.trimmed())
        throw EInvalidOpException(
            QStringLiteral("O XML localizado não corresponde à nota selecionada."));
    notas.Clear();
    // The bytes as read from disk, not a new serialisation of the loaded note.
    return bytes;
}

// In situation "A" the note is built afresh by FPreencher; in other situations the list must
// already hold it from an earlier call.
void TSessaoEmissaoNFSaida::Preencher(const TNotaEnvioNFSaida& dados) {
    if (dados.Situacao == QLatin1String("A"))
        FPreencher(dados.Nota);
    if (FNFe.NotasFiscais().Count() == 0)
        throw EInvalidOpException(
            QStringLiteral("Nenhuma nota eletrônica em aberto foi selecionada!"));
    auto& det = FNFe.NotasFiscais().Items(0).NFe().Det;
    for (int i = 0; i < det.Count(); ++i) {
        const QString classe = det[i].Imposto.IBSCBS.cClassTrib.trimmed();
        // Both conditions must hold: this product code and a class of the 620 group other than the
        // two accepted ones. With the code present, 620002 is refused, while 620001 and 620006
        // pass.
        if (det[i].Prod.comb.cProdANP == 210203001 && classe.startsWith(QLatin1String("620")) &&
            classe != QLatin1String("620006") && classe != QLatin1String("620001"))
            throw EInvalidOpException(QStringLiteral(
                "A operação monofásica de GLP informada ainda não está implementada. Confira a "
                "classificação tributária."));
    }
}

// Failures come back in the result and not as exceptions; a result left at its defaults means
// success. The certificate is loaded first because signing needs it, and validation then runs on
// the signed document.
TResultadoEnvioNFSaida TSessaoEmissaoNFSaida::AssinarEValidar() {
    TResultadoEnvioNFSaida r;
    try {
        dfe::CarregarCertificadoDaEmpresa(FNFe.SSL());
        FNFe.NotasFiscais().Assinar();
        FNFe.NotasFiscais().Validar();
    } catch (const std::exception& e) {
        r.Estado = TEstadoEnvioNFSaida::eeValidacao;
        if (FNFe.NotasFiscais().Count() > 0) {
            const NotaFiscal& n = FNFe.NotasFiscais().Items(0);
            // With alerts present the detail is the shorter error text; without them it is the
            // complete one. The message takes the complete text in both cases.
            r.Detalhe = n.Alertas.isEmpty() ? n.ErroValidacaoCompleto : n.ErroValidacao;
            r.Mensagem = n.ErroValidacaoCompleto;
        }
        // A failure before validation, such as in loading the certificate, may leave no validation
        // text, so the exception's own text is used.
        if (r.Mensagem.isEmpty())
            r.Mensagem = TextoErro(e);
    }
    return r;
}

// Needs a note in the list, since item 0 is read without a check. Before a send it describes the
// signed note, and after one the note with its protocol.
TDocumentoFiscalNFSaida TSessaoEmissaoNFSaida::DocumentoAtual() {
    TDocumentoFiscalNFSaida d;
    NotaFiscal& n = FNFe.NotasFiscais().Items(0);
    const auto& nfe = n.NFe();
    const QString chave = Chave(n);
    const QString digest = nfe.signature.DigestValue.trimmed();
    d.DataEmissao = platform::base::TDateTimeToDateTime(nfe.Ide.dEmi);
    d.Mensagem = n.Msg();
    // The protocol must agree with the signed document on key, environment and digest. The test
    // for an empty digest keeps an unsigned note from matching an empty digVal.
    d.ProtocoloCompativel = nfe.procNFe.chDFe == chave && nfe.procNFe.tpAmb == nfe.Ide.tpAmb &&
                            !digest.isEmpty() && nfe.procNFe.digVal == digest;
    TAutorizacaoNFSaida& a = d.Retorno;
    a.Nota = TIdentidadeNFSaida::Criar(nfe.Ide.serie, nfe.Ide.nNF);
    a.CodigoNumerico = nfe.Ide.cNF;
    // toInt() gives 0 for a blank status, which stands for "no protocol yet" here; the key is then
    // taken from the document and not from the protocol.
    a.Status = nfe.procNFe.cStat.toInt();
    a.Chave = a.Status == 0 ? chave : nfe.procNFe.chDFe;
    a.Protocolo = nfe.procNFe.nProt;
    a.RecebidoEm = nfe.procNFe.dhRecbto;
    a.XML = n.XMLOriginal();
    a.Motivo = nfe.procNFe.xMotivo;
    return d;
}

// Turns both kinds of failure, a false return and an exception, into Falhou with the status and
// reason of the sending service. On success the status and reason keep their defaults, and the
// outcome is read through DocumentoAtual.
TRespostaTransmissaoNFSaida TSessaoEmissaoNFSaida::TransmitirLote(
    const QString& lote, const std::function<bool()>& transmitir) {
    TRespostaTransmissaoNFSaida r;
    try {
        if (!transmitir())
            throw EInvalidOpException(
                QStringLiteral("A transmissão não confirmou o resultado do lote %1.").arg(lote));
    } catch (const std::exception& e) {
        r.Falhou = true;
        r.Status = FNFe.WebServices().Enviar().cStat;
        r.Motivo = FNFe.WebServices().Enviar().xMotivo;
        // When the service left no reason, the exception's text explains the failure.
        if (r.Motivo.trimmed().isEmpty())
            r.Motivo = TextoErro(e);
    }
    return r;
}

TRespostaTransmissaoNFSaida TSessaoEmissaoNFSaida::Enviar(const QString& lote) {
    // The web services' batch sending: the signed document goes as it is, not signed again.
    const TRespostaTransmissaoNFSaida r =
        TransmitirLote(lote, [&] { return FNFe.WebServices().Envia(lote, true, false); });
    // Archiving runs outside TransmitirLote, so a write failure leaves as an exception and not as
    // Falhou: the authority has already accepted the note, and the message asks for a query
    // instead of a new send.
    if (!r.Falhou)
        ArquivarAutorizado(DocumentoAtual());
    return r;
}

void TSessaoEmissaoNFSaida::ArquivarAutorizado(const TDocumentoFiscalNFSaida& d) {
    // A note that is not authorised, or whose protocol belongs to another signed content, is left
    // out of the archive without an error.
    if (!StatusAutorizacaoNFe(d.Retorno.Status) || !d.ProtocoloCompativel)
        return;
    const auto& nfe = FNFe.NotasFiscais().Items(0).NFe();
    const QString caminho = CaminhoArquivo(FNFe, nfe.Emit.CNPJCPF, d.DataEmissao, d.Retorno.Chave);
    const QString erro = QStringLiteral(
                             "Não foi possível gravar o XML autorizado da nota %1 em "
                             "\"%2\". Consulte a situação da nota.")
                             .arg(d.Retorno.Nota.Numero)
                             .arg(caminho);
    if (caminho.isEmpty())
        throw EInvalidOpException(erro);
    // A temporary file renamed over any copy the signing left, so the archive never holds a
    // half-written document.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile f(caminho);
    // The order matters: commit() runs only after a complete open and write, and without it
    // QSaveFile drops the temporary file and leaves the earlier copy. A folder that could not be
    // created shows up here as a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(d.Retorno.XML.toUtf8()) < 0 || !f.commit())
        throw EInvalidOpException(erro);
}

void TSessaoEmissaoNFSaida::AjustarFormaEmissao() {
    const auto t = FNFe.NotasFiscais().Items(0).NFe().Ide.tpEmis;
    if (t == dfe::TFxTipoEmissao::teSVCAN || t == dfe::TFxTipoEmissao::teSVCRS)
        FNFe.Configuracoes().Geral().FormaEmissao = t;
}

void TSessaoEmissaoNFSaida::CarregarXMLAssinado(const TNotaEnvioNFSaida& dados,
                                                const QString& xml) {
    auto& notas = FNFe.NotasFiscais();
    notas.Clear();
    if (!notas.LoadFromString(xml) || notas.Count() != 1)
        throw EInvalidOpException(
            QStringLiteral("Não foi possível carregar o XML assinado da nota."));
    const auto& nfe = notas.Items(0).NFe();
    const QString chave = Chave(notas.Items(0));
    const QString chaveNota = dados.Chave.trimmed();
    // Rebuilding the identifier from the key catches one that is too long, since Chave cuts at 44
    // characters. A record without a key yet is accepted on series, number and environment.
    if (nfe.infNFe.ID != QStringLiteral("NFe") + chave || chave.size() != 44 ||
        nfe.Ide.serie != dados.Nota.Serie || nfe.Ide.nNF != dados.Nota.Numero ||
        (!chaveNota.isEmpty() && chaveNota != chave) ||
        FNFe.Configuracoes().WebServices().Ambiente != nfe.Ide.tpAmb)
        throw EInvalidOpException(
            QStringLiteral("O XML gravado não corresponde à nota ou ao ambiente atual."));
    // Done after the checks, so a refused document does not change the component's emission form.
    AjustarFormaEmissao();
}

TConsultaFiscalNFSaida TSessaoEmissaoNFSaida::Consultar(const TNotaEnvioNFSaida& dados,
                                                        const QString& xml) {
    CarregarXMLAssinado(dados, xml);
    TConsultaFiscalNFSaida c;
    // Key, digest and the presence of a protocol are taken before the query, because the query can
    // write its answer into this same note.
    const QString chave = Chave(FNFe.NotasFiscais().Items(0));
    const QString digest = FNFe.NotasFiscais().Items(0).NFe().signature.DigestValue.trimmed();
    c.JaTinhaProtocolo = !FNFe.NotasFiscais().Items(0).NFe().procNFe.nProt.trimmed().isEmpty();
    FNFe.Consultar(QString(), false);
    const auto& k = FNFe.WebServices().Consulta();
    c.Situacao.Chave = k.NFeChave();
    c.Situacao.Status = k.cStat;
    c.Situacao.Motivo = k.XMotivo;
    c.Situacao.Mensagem = k.XMotivo;
    c.TemDocumento = FNFe.NotasFiscais().Count() == 1;
    if (c.TemDocumento) {
        c.Documento = DocumentoAtual();
        // DocumentoAtual compares the note with its own protocol; this also ties the protocol to
        // the key and digest loaded before the query.
        c.Documento.ProtocoloCompativel =
            c.Documento.ProtocoloCompativel && c.Documento.Retorno.Chave == chave &&
            FNFe.NotasFiscais().Items(0).NFe().procNFe.digVal == digest;
        ArquivarAutorizado(c.Documento);
    } else {
        // With no single note left in the list, the record is built from the service's answer, and
        // nothing is archived.
        c.Documento.Retorno.Chave = platform::fxutil::DigitosDocumento(k.NFeChave());
        c.Documento.Retorno.Protocolo = k.Protocolo;
        c.Documento.Retorno.RecebidoEm = k.DhRecbto;
    }
    // Runs only when the steps above found no protocol, so one already read is not replaced.
    if (StatusDenegacaoNFe(c.Situacao.Status) && c.Documento.Retorno.Protocolo.trimmed().isEmpty())
        ProtocoloDenegacao(k.RetWS(), chave, c.Documento.Retorno);
    // Status 101 is a cancelled note; its events are read from this same answer, before another
    // query replaces it.
    if (c.Situacao.Status == 101)
        c.Cancelamento = LerCancelamentoConsultado(FNFe, c.Documento.Retorno.Chave);
    return c;
}

// Leaves the checked note in the list, ready for ConsultarXMLCarregado.
void TSessaoEmissaoNFSaida::ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida& dados,
                                                         const QString& xml) {
    CarregarXMLAssinado(dados, xml);
    QString erro;
    if (!FNFe.NotasFiscais().VerificarAssinatura(erro))
        throw EInvalidOpException(QStringLiteral("A assinatura do XML gravado é inválida. ") +
                                  erro);
}

// Queries whatever note an earlier call loaded, and gives only the status.
int TSessaoEmissaoNFSaida::ConsultarXMLCarregado() {
    FNFe.Consultar(QString(), false);
    return FNFe.WebServices().Consulta().cStat;
}

// Does not compare the XML with a note record; ValidarIdentidadeEAssinatura does that beforehand.
// An authorisation obtained here reaches the archive through a later Consultar.
TRespostaTransmissaoNFSaida TSessaoEmissaoNFSaida::Reenviar(const QString& xml,
                                                            const QString& lote) {
    auto& notas = FNFe.NotasFiscais();
    notas.Clear();
    if (!notas.LoadFromString(xml) || notas.Count() != 1)
        throw EInvalidOpException(QStringLiteral("Não foi possível recarregar o XML assinado."));
    AjustarFormaEmissao();
    // Validated but not signed, so the stored signature stays. A validation error leaves as an
    // exception, since it happens before TransmitirLote.
    notas.Validar();
    return TransmitirLote(lote, [&] { return FNFe.WebServices().Envia(lote, true, false); });
}

TCancelamentoConsultadoNFSaida LerCancelamentoConsultado(TFxNFe& nfe, const QString& chave) {
    TCancelamentoConsultadoNFSaida r;
    // A blank key must not match an answer whose own key is blank.
    if (chave.trimmed().isEmpty())
        return r;
    auto& k = nfe.WebServices().Consulta();
    for (int i = 0; i < k.procEventoNFe.Count(); ++i) {
        const auto& ev = k.procEventoNFe[i];
        const auto tipo = ev.InfEvento.tpEvento;
        if (ev.InfEvento.chNFe != chave ||
            (tipo != dfe::TFxTipoEvento::teCancelamento && tipo != dfe::TFxTipoEvento::teCancSubst))
            continue;
        for (int j = 0; j < ev.retEvento.Count(); ++j) {
            const auto& ret = ev.retEvento[j];
            // The answer must repeat the event's key and type and have a registered status. A
            // protocol number is not enough: a 573 with a number is passed over.
            if (ret.chNFe != chave || ret.tpEvento != tipo ||
                !StatusCancelamentoRegistrado(ret.cStat) || ret.nProt.trimmed().isEmpty())
                continue;
            r.Evento.DataEvento = platform::base::TDateTimeToDateTime(ev.InfEvento.dhEvento);
            r.Evento.Status = ret.cStat;
            r.Evento.Motivo = ret.xMotivo;
            r.Evento.Justificativa = ev.InfEvento.detEvento.xJust;
            r.Evento.XML = QString::fromUtf8(ev.XML.isEmpty() ? ret.XML : ev.XML);
            r.Protocolo = ret.nProt.trimmed();
            r.RecebidoEm = platform::base::TDateTimeToDateTime(ret.dhRegEvento);
            return r;
        }
    }
    // This fallback fills just the protocol and its date; the event data stays empty. A blank
    // Protocolo in the result means no cancellation was found.
    if (k.retCancNFe.chNFE == chave && !k.retCancNFe.nProt.trimmed().isEmpty()) {
        r.Protocolo = k.retCancNFe.nProt.trimmed();
        r.RecebidoEm = k.retCancNFe.dhRecbto;
    }
    return r;
}

}  // namespace invoicing

namespace invoicing {

// A note XML that does not load throws; a failed transmission comes back in Mensagem.
void TransmitirCancelamentoNFe(dfe::nfe::TFxNFe& nfe, const TSolicitacaoCancelamentoNFSaida& s,
                               const QString& documentoEmitente, const QDateTime& dataEvento,
                               std::int64_t lote, TRespostaCancelamentoNFSaida& resposta) {
    resposta = TRespostaCancelamentoNFSaida();
    auto& notas = nfe.NotasFiscais();
    notas.Clear();
    if (!notas.LoadFromString(s.XML) || notas.Count() == 0)
        throw framework::EInvalidOpException(QStringLiteral(
            "Não foi possível carregar o XML da Nota Fiscal Eletrônica correspondente!"));
    auto& eventos = nfe.EventoNFe();
    // Clearing the events first keeps those of an earlier call out of this lot.
    eventos.Evento.Clear();
    eventos.idLote = lote;
    auto& ev = eventos.Evento.New().InfEvento;
    ev.chNFe = s.Chave;
    ev.CNPJ = documentoEmitente;
    ev.dhEvento = platform::base::DateTimeToTDateTime(dataEvento);
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    ev.detEvento.nProt = s.Protocolo.trimmed();
    ev.detEvento.xJust = s.Justificativa;
    bool enviado = false;
    QString falha;
    try {
        enviado = nfe.EnviarEvento(lote);
    } catch (const std::exception& e) {
        falha = TextoErro(e);
    }
    auto& ws = nfe.WebServices().EnvEvento();
    auto& ret = ws.EventoRetorno();
    // Success here means that the authority answered the event, not that it accepted it. A 573
    // also fills Retorno and leaves Mensagem empty, so the caller must look at Evento.Status.
    if (enviado && ret.retEvento.Count() > 0) {
        const auto& item = ret.retEvento[0];
        resposta.Retorno.Protocolo = item.nProt;
        resposta.Retorno.RecebidoEm = platform::base::TDateTimeToDateTime(item.dhRegEvento);
        resposta.Retorno.Evento.DataEvento = dataEvento;
        resposta.Retorno.Evento.Lote = QString::number(lote);
        resposta.Retorno.Evento.Status = item.cStat;
        resposta.Retorno.Evento.Motivo = item.xMotivo;
        resposta.Retorno.Evento.Justificativa = s.Justificativa;
        resposta.Retorno.Evento.XML = QString::fromUtf8(item.XML);
        resposta.XMLNota = notas.Items(0).XMLOriginal();
        return;
    }
    // Reached when the sending failed or the lot came back without an event answer. The
    // exception's text is shown only when the service gave no reason.
    resposta.Mensagem = QStringLiteral(
                            "Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: %1\r\n"
                            "Ambiente: %2\r\nOrgao: %3\r\n\r\nStatus: %4\r\nMotivo: %5")
                            .arg(ret.idLote)
                            .arg(dfe::TipoAmbienteToStr(ret.tpAmb))
                            .arg(ret.cOrgao)
                            .arg(ret.cStat)
                            .arg(ret.xMotivo.isEmpty() ? falha : ret.xMotivo);
}

}  // namespace invoicing
