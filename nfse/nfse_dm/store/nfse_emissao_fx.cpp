/*
 * Owns the NFS-e component, its printer and its mailer, and drives issuing, recovery,
 * cancellation, preview and mailing through that one component. The constructor wires the three
 * together and Configurar fills in the company and settings, which must precede any fiscal
 * operation. Emitir prepares the DPS and leaves sending and recording to ExecutarEmissaoNFSe; when
 * the answer was lost, RecuperarAutorizacao queries the service and records what it finds. The
 * operations share the component's note list, and several clear and refill it, so a note reference
 * must not be kept from one operation to the next.
 */
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "nfse/emission/store/autorizacao_repositorio.h"
#include "nfse/emission/store/conferencia_rtc_autorizada.h"
#include "nfse/emission/store/preparador_emissao.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/model/core/nfse.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/net/smtp_mailer.h"

namespace nfse {

namespace lib = library;

namespace {

// Being noreturn, it lets the checks below read as guards. Its exception type matters:
// RecuperarAutorizacao catches exactly this one.
[[noreturn]] void Invalida(const QString& mensagem) {
    throw framework::EInvalidOpException(mensagem);
}

// The whole trimmed text must be a number that fits an int: " 42 " gives 42 and "00001" gives 1,
// while "", "A1" or an overflow gives padrao.
int Inteiro(const QString& texto, int padrao) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

}  // namespace

namespace {
// Not an owner: the module's destructor does not reset it, so whoever registered the module must
// set null before destroying it.
TdmNFSeEmissaoFx* moduloSessao = nullptr;
}  // namespace

void DefinirModuloNFSeSessao(TdmNFSeEmissaoFx* AModulo) {
    moduloSessao = AModulo;
}

TdmNFSeEmissaoFx* ModuloNFSeSessao() {
    return moduloSessao;
}

// Gives the component a usable state before any configuration is read; Configurar later replaces
// the mail server values.
TdmNFSeEmissaoFx::TdmNFSeEmissaoFx()
    : FFx(std::make_unique<lib::TFxNFSeX>()),
      FDANFSe(std::make_unique<lib::TFxNFSeXDANFSeRL>()),
      FEmail(std::make_unique<platform::net::SmtpMailer>()) {
    lib::TFxNFSeX& fx = *FFx;
    fx.MAIL = FEmail.get();
    FDANFSe->SetFxNFSe(&fx);
    auto& geral = fx.Configuracoes().Geral();
    geral.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    geral.LayoutNFSe = lib::TLayoutNFSe::lnfsPadraoNacionalv101;
    geral.GerarTodasSecoes = false;
    geral.Documentar = false;
    fx.Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
    fx.Configuracoes().WebServices().AguardarConsultaRet = 0;
    fx.Configuracoes().WebServices().QuebradeLinha = QStringLiteral("|");
    FDANFSe->MargemSuperior = 8.0;
    FDANFSe->MargemInferior = 8.0;
    FDANFSe->MargemEsquerda = 6.0;
    FDANFSe->MargemDireita = 5.1;
    FDANFSe->TamanhoFonte = 6;
    FDANFSe->FormatarNumeroDocumentoNFSe = true;
    FDANFSe->Cancelada = false;
    FDANFSe->Producao = lib::TnfseSimNao::snSim;
    // The module's hook is looked up at each event, so callers may set or clear it at any time;
    // calling an empty std::function would throw. Assigning the component's own OnStatusChange
    // afterwards replaces this forwarding. Capturing this also ties the component to this object,
    // which cannot be copied.
    fx.OnStatusChange = [this](lib::TFxNFSeX&) {
        if (OnStatusChange)
            OnStatusChange(*this);
    };
    // tratado goes on by reference, so the handler's decision reaches the component; without a
    // handler it keeps the value it came with.
    fx.OnGerarLog = [this](const QString& linha, bool& tratado) {
        if (OnGerarLog)
            OnGerarLog(*this, linha, tratado);
    };
    // The settings are edited on a copy and take effect only through setSettings.
    platform::net::SmtpSettings s = FEmail->settings();
    s.host = QStringLiteral("127.0.0.1");
    s.port = 25;
    s.attempts = 3;
    FEmail->setSettings(s);
}

// The body runs while all members still exist, so the printer is detached from the component
// before either is destroyed.
TdmNFSeEmissaoFx::~TdmNFSeEmissaoFx() {
    if (FDANFSe)
        FDANFSe->SetFxNFSe(nullptr);
}

// May be called again at any time. The company and address stored here are used later by Preparar,
// the recovery query and the mail texts, so a changed company row has no effect until the next
// call.
void TdmNFSeEmissaoFx::Configurar(const TParametrosConfiguracaoNFSe& p,
                                  const TDadosPrestadorNFSe& ADadosPrestador) {
    FDadosPrestador = ADadosPrestador;
    FEnderecoProducaoV2 = p.EnderecoProducaoV2;
    ConfigurarFxNFSe(FFx.get(), FDANFSe.get(), p);
    platform::net::SmtpSettings s = FEmail->settings();
    s.host = p.EmailServidor.trimmed();
    bool ok = false;
    const int porta = p.EmailPorta.trimmed().toInt(&ok);
    // "587" gives 587; an empty, non-numeric, zero or negative port falls back to 25.
    s.port = ok && porta > 0 ? porta : 25;
    s.user = p.EmailUsuario;
    s.password = p.EmailSenha;
    // Implicit TLS when asked, STARTTLS required otherwise: the password never goes in the
    // clear.
    s.ssl = p.EmailUsaSSL;
    s.tls = !p.EmailUsaSSL;
    FEmail->setSettings(s);
    // Cleared first, so that nothing it resets can undo the format and sender set below.
    FEmail->Clear();
    FEmail->message().isHtml = false;
    FEmail->message().from = {p.EmailRemetente, FDadosPrestador.RazaoSocial};
}

void TdmNFSeEmissaoFx::Preparar(std::int32_t ARps, platform::db::Connection& AConexao) {
    TPreparadorEmissaoNFSe(FFx.get(), &AConexao, ARps, FDadosPrestador, FEnderecoProducaoV2)
        .Preparar();
}

// Preparation comes first because its failure must leave before the repository exists. The
// repository holds the address of ABanco, so the connection must stay open until the return.
TResultadoEmissaoNFSe TdmNFSeEmissaoFx::Emitir(std::int32_t ACodigo,
                                               platform::db::Connection& ABanco) {
    Preparar(ACodigo, ABanco);
    const std::shared_ptr<ITransmissorNFSe> transmissor = CriarTransmissor();
    const auto repositorio = std::make_shared<TRPSAutorizacaoRepositorio>(&ABanco);
    return ExecutarEmissaoNFSe(ACodigo, transmissor, repositorio);
}

namespace {

// Also a marker: RecuperarAutorizacao compares the exception's message with this constant to
// recognise the case, so it must be raised unaltered.
const QString kE2404Reservado = QStringLiteral(
    "A SEFIN informou que a DPS ainda nao possui NFS-e (E2404). A reserva de envio, se houver, "
    "permanece ativa.");

// The service's answers to the query of a DPS that mean it never received that DPS: no NFS-e
// identifier and only errors of these codes.
bool DPSNaoRecebida(const lib::TNFSeConsultaNFSeporRpsResponse& r) {
    // An answer without errors proves nothing and must not count as "not received", or an empty
    // reply would free an RPS that may be authorised.
    if (r.Sucesso || !r.idNota.trimmed().isEmpty() || r.Erros().Count() == 0)
        return false;
    // One different code is enough to refuse: E2404 together with E0312 returns false.
    for (int i = 0; i < r.Erros().Count(); ++i)
        if (r.Erros().Items(i).Codigo.trimmed() != QLatin1String("E2404"))
            return false;
    return true;
}

}  // namespace

// Works in two queries: the DPS identifier is rebuilt and exchanged for the NFS-e key, then the
// NFS-e of that key is fetched and checked against the DPS. Each doubt raises an exception, so a
// returned result is a confirmed authorisation.
TResultadoEmissaoNFSe TdmNFSeEmissaoFx::ConsultarAutorizacao(std::int32_t ACodigo) {
    if (ACodigo < 1)
        throw framework::EArgumentOutOfRangeException(
            QStringLiteral("O numero do RPS deve ser maior que zero."));
    TResultadoEmissaoNFSe r;
    lib::TFxNFSeX& fx = *FFx;
    const bool producao =
        fx.Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao;
    // The series must come out the same as when the RPS was sent, otherwise the query would ask
    // about another DPS.
    const QString serie = SerieDPS(producao, SerieDPSHomologacaoConfigurada());

    // A temporary note with just the identifying fields; its XML is generated for the identifier
    // this yields and is not sent.
    fx.NotasFiscais().Clear();
    lib::TNotaFiscal& consulta = fx.NotasFiscais().New();
    consulta.NFSe().IdentificacaoRps.Numero = QString::number(ACodigo);
    consulta.NFSe().IdentificacaoRps.Serie = serie;
    consulta.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = FDadosPrestador.CNPJ;
    consulta.NFSe().Prestador.Endereco.CodigoMunicipio =
        QString::number(FDadosPrestador.CodigoMunicipio);
    consulta.GerarXML();
    const QString id = consulta.NFSe().InfID.ID;
    if (!id.startsWith(QLatin1String("DPS")))
        Invalida(QStringLiteral("O Fx nao produziu o identificador da DPS para consulta."));
    // Drops the "DPS" prefix: "DPS3550308..." is queried as "3550308...".
    const QString chaveDPS = id.mid(3);

    fx.ConsultarDPSPorChave(chaveDPS);
    const lib::TNFSeConsultaNFSeporRpsResponse& dps = fx.WebService().ConsultaNFSeporRps();
    // Copied by value, since dps refers to a response held by the component, which is used again
    // for the second query.
    const QString idNFSe = dps.idNota.trimmed();
    // Must precede the general check below, which an E2404 answer would also fail;
    // RecuperarAutorizacao would then never see its marker and the RPS would stay reserved.
    if (DPSNaoRecebida(dps))
        Invalida(kE2404Reservado);
    if (!dps.Sucesso || idNFSe.isEmpty())
        Invalida(
            QStringLiteral("A SEFIN nao confirmou a autorizacao desta DPS. Confira a consulta "
                           "antes de reenviar."));

    // Removes the temporary note, so that the count below speaks only of what the second query
    // loaded.
    fx.NotasFiscais().Clear();
    fx.ConsultarNFSePorChave(idNFSe);
    if (fx.NotasFiscais().Count() != 1)
        Invalida(QStringLiteral("A consulta da chave nao retornou exatamente uma NFS-e."));
    lib::TNotaFiscal& nota = fx.NotasFiscais().Items(0);
    const lib::TNFSe& n = nota.NFSe();
    QString idNota = n.infNFSe.ID.trimmed();
    if (idNota.startsWith(QLatin1String("NFS")))
        idNota = idNota.mid(3);
    QString idDps = n.InfID.ID.trimmed();
    if (idDps.startsWith(QLatin1String("DPS")))
        idDps = idDps.mid(3);
    // The fallbacks differ on purpose of the comparison: two unreadable series become 0 and -1 and
    // are refused, while "00001" and "1" match. An unreadable number becomes 0, which cannot equal
    // ACodigo because that is at least 1.
    if (idNota != idNFSe || idDps != chaveDPS ||
        Inteiro(n.IdentificacaoRps.Serie, 0) != Inteiro(serie, -1) ||
        Inteiro(n.IdentificacaoRps.Numero, 0) != ACodigo)
        Invalida(QStringLiteral("O XML retornado nao corresponde a DPS consultada."));
    // What was read counts as the authority's only as the fiscal core's external check says.
    if (!nota.VerificarAssinaturaExterna())
        Invalida(QStringLiteral("A NFS-e consultada nao foi aceita como autorizacao: ") +
                 nota.ErroValidacao.trimmed());

    // An unreadable number becomes 0, which makes Sucesso false below.
    r.NumeroNFSe = Inteiro(n.infNFSe.nNFSe, 0);
    r.DataAutorizacao = n.infNFSe.dhProc;
    r.VersaoAplicativo = n.infNFSe.verAplic;
    r.XMLNFSe = nota.XmlNfse();
    r.Sucesso = r.NumeroNFSe > 0 && r.DataAutorizacao > 0 && !r.XMLNFSe.trimmed().isEmpty();
    if (!AutorizacaoConfirmada(r))
        Invalida(QStringLiteral("O XML consultado nao contem os dados de autorizacao exigidos."));
    return r;
}

// Recording happens only with a confirmed result; every failure of the query leaves through an
// exception before it.
void TdmNFSeEmissaoFx::RecuperarAutorizacao(std::int32_t ACodigo,
                                            platform::db::Connection& ABanco) {
    TResultadoEmissaoNFSe r;
    try {
        r = ConsultarAutorizacao(ACodigo);
    } catch (const framework::EInvalidOpException& e) {
        // Any other refusal, such as a mismatched XML or an unaccepted signature, goes on
        // unchanged and the reservation stays, because the DPS may well be authorised.
        if (e.Mensagem() != kE2404Reservado)
            throw;
        // The service holds no NFS-e for this DPS: the RPS may be sent again.
        try {
            // Only the two exceptions caught below are absorbed. Another failure, such as a lost
            // database link, escapes, and the message that the RPS is free is not given.
            TRPSAutorizacaoRepositorio(&ABanco).LiberarEnvioRejeitado(ACodigo);
        } catch (const platform::base::ERecusa&) {
            // Not reserved: nothing to free.
        } catch (const framework::EInvalidOpException&) {
            // The connection inside a transaction of the caller's: nothing freed either.
        }
        Invalida(
            QStringLiteral("A SEFIN informou que a DPS ainda nao possui NFS-e (E2404). O "
                           "RPS esta livre para ser conferido e enviado novamente."));
    }
    TRPSAutorizacaoRepositorio(&ABanco).GravarAutorizacao(ACodigo, r);
}

QString TdmNFSeEmissaoFx::ConferirRTC(std::int32_t ACodigo, const QString& AXML,
                                      platform::db::Connection& ABanco) {
    return ConferirRTCAutorizada(ABanco, AXML, ACodigo);
}

// The transmitter receives a bare pointer to the component, so it must not outlive this module.
std::shared_ptr<ITransmissorNFSe> TdmNFSeEmissaoFx::CriarTransmissor() {
    return std::make_shared<TFxNFSeTransmissor>(FFx.get());
}

TResultadoVerificacaoNFSe TdmNFSeEmissaoFx::VerificarStatus() {
    return TFxNFSeTransmissor::VerificarStatus(FFx.get());
}

TResultadoCancelamentoNFSe TdmNFSeEmissaoFx::Cancelar(const QString& AXML,
                                                      const QString& AVersaoAplicativo,
                                                      std::int32_t AMotivo,
                                                      const QString& AJustificativa) {
    return TFxNFSeTransmissor::Cancelar(FFx.get(), AXML, AVersaoAplicativo, AMotivo,
                                        AJustificativa);
}

TResultadoCancelamentoNFSe TdmNFSeEmissaoFx::ConsultarCancelamento(const QString& AXML) {
    return TFxNFSeTransmissor::ConsultarCancelamento(FFx.get(), AXML);
}

void TdmNFSeEmissaoFx::Visualizar(const QString& AXML, bool ACancelada) {
    TFxNFSeTransmissor::Visualizar(FFx.get(), AXML, ACancelada);
}

// Leaves the component without loaded notes.
void TdmNFSeEmissaoFx::Limpar() {
    TFxNFSeTransmissor::Limpar(FFx.get());
}

// Suited to being called from inside OnStatusChange, to show the current step in a wait window.
TStatusComponenteNFSe TdmNFSeEmissaoFx::EstadoAtual() {
    return TFxNFSeTransmissor::EstadoAtual(FFx.get());
}

// Both refusals come before the component is touched; after them its note list is replaced by the
// note in AXML.
void TdmNFSeEmissaoFx::EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario,
                                      bool AAnexarPDF, bool AConfirmarLeitura) {
    if (AEmailDestinatario.trimmed().isEmpty())
        throw platform::base::ERecusa(QStringLiteral("Informe o e-mail do destinatario."));
    if (FEmail->settings().host.trimmed().isEmpty())
        throw platform::base::ERecusa(
            QStringLiteral("Configure o servidor SMTP antes de enviar e-mail."));
    lib::TFxNFSeX& fx = *FFx;
    fx.NotasFiscais().Clear();
    bool carregou = false;
    // A parsing exception is treated like a false return, so the caller gets one error for any XML
    // that cannot be loaded.
    try {
        carregou = fx.NotasFiscais().LoadFromString(AXML, false);
    } catch (const std::exception&) {
        carregou = false;
    }
    if (!carregou || fx.NotasFiscais().Count() == 0)
        throw platform::base::EErro(
            QStringLiteral("O XML autorizado da NFS-e nao pode ser carregado."));
    lib::TNotaFiscal& nota = fx.NotasFiscais().Items(0);
    const lib::TNFSe& n = nota.NFSe();
    // Prefers the number given in the authorised NFS-e and falls back to the note's own when that
    // is empty.
    const QString numero = n.infNFSe.nNFSe.isEmpty() ? n.Numero : n.infNFSe.nNFSe;
    const QString assunto =
        QStringLiteral("NFS-e %1 - %2").arg(numero, FDadosPrestador.RazaoSocial);
    const QString emissao =
        platform::base::TDateTimeToDateTime(n.DataEmissao).toString(QStringLiteral("dd/MM/yyyy"));
    // The four values go in with a single arg call, so a "%1" inside a customer's name stays as
    // text; chained calls would replace it. trimmed removes the indent of the first line only, and
    // the split below then gives seven lines, two of them blank, when no name contains a line
    // break.
    const QString corpo =
        QString::fromUtf8(
            "    Prezados,\r\n\r\n    Segue o XML da NFS-e nº %1, emitida em %2.\r\n"
            "    Tomador: %3\r\n\r\n    Atenciosamente,\r\n    %4")
            .arg(numero, emissao, n.Tomador.RazaoSocial, FDadosPrestador.RazaoSocial)
            .trimmed();
    // Set on each send because the message object persists; otherwise a receipt requested for one
    // customer would carry over to the next.
    FEmail->message().requestReadReceipt = AConfirmarLeitura;
    nota.EnviarEmail(AEmailDestinatario.trimmed(), assunto, corpo.split(QStringLiteral("\r\n")),
                     AAnexarPDF, {}, {}, {}, true);
}

}  // namespace nfse
