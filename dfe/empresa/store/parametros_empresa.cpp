/*
 * Gathers what the document components need from three sources, the configuration row, the company
 * row and the workstation's INI settings, into one TParametrosNFeFx. One overload works on the
 * caller's connection and folders; the other opens a read-only transaction and supplies the
 * program's own folders. A separate routine finds the accountant's address, has the
 * certificate-expiry e-mail sent and tells the user when it went out.
 */
#include "dfe/empresa/store/parametros_empresa.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/common/core/basico.h"
#include "framework/common/store/empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace dfe {

using framework::TMensagemControl;

// Runs inside the caller's transaction and neither starts nor commits one. A missing configuration
// row is no error: configuracao stays empty and the rest is still filled.
TParametrosNFeFx LerParametrosNFeFx(platform::db::Connection& conexao, const QByteArray& chave,
                                    const QString& pastaExecutavel,
                                    const QString& pastaDocumentos) {
    TParametrosNFeFx p;
    p.configuracao = LerConfiguracaoNFe(conexao, chave);
    platform::db::Query q(conexao);
    q.Open(QStringLiteral(
        "select EMP_RAZAOSOCIAL, EMP_WEBSITE, EMP_EMAIL, EMP_LOGOMARCA, EMP_NFE_MARGEM_SUPERIOR, "
        "EMP_NFE_MARGEM_INFERIOR, EMP_NFE_MARGEM_ESQUERDA, EMP_NFE_MARGEM_DIREITA "
        "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without company row 1 the texts stay empty and the margins keep the structure's defaults, 8,
    // 8, 6 and 5.1 mm. When the row exists, its four margins replace them.
    if (!q.Eof()) {
        p.razaoSocial = q.FieldByName("EMP_RAZAOSOCIAL").AsString().trimmed();
        p.website = q.FieldByName("EMP_WEBSITE").AsString().trimmed();
        p.emailEmpresa = q.FieldByName("EMP_EMAIL").AsString().trimmed();
        p.logomarca = q.FieldByName("EMP_LOGOMARCA").AsBytes();
        p.margemSuperior = q.FieldByName("EMP_NFE_MARGEM_SUPERIOR").AsFloat();
        p.margemInferior = q.FieldByName("EMP_NFE_MARGEM_INFERIOR").AsFloat();
        p.margemEsquerda = q.FieldByName("EMP_NFE_MARGEM_ESQUERDA").AsFloat();
        p.margemDireita = q.FieldByName("EMP_NFE_MARGEM_DIREITA").AsFloat();
    }
    // The logo file of the program folder stands in for an empty field.
    if (p.logomarca.isEmpty())
        p.arquivoLogo = framework::LogomarcaDoCampo({}, pastaExecutavel);
    // These values come from the workstation's settings and not from the database, so two
    // workstations on the same company can get different timeouts and folders.
    const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    p.timeOut = ini.WsTimeOut();
    p.aguardarConsultaRet = ini.WsAguardarConsultaRet();
    p.intervaloTentativas = ini.WsIntervaloTentativas();
    p.tentativas = ini.WsTentativas();
    p.ajustaAguardaConsultaRet = ini.WsAjustaAguardaConsultaRet();
    p.forcarTags = ini.ForcarTags();
    p.wsSalvarArquivos = ini.WsSalvarArquivos();
    p.pastaCertificados = ini.PastaCertificados().trimmed();
    p.moduloPKCS11 = ini.ModuloPKCS11().trimmed();
    p.arquivoCA = ini.ArquivoCA().trimmed();
    p.pastaConfianca = ini.PastaConfianca().trimmed();
    p.pastaExecutavel = pastaExecutavel;
    p.pastaDocumentos = pastaDocumentos;
    p.sistema = framework::kTituloAplicacao + QLatin1Char(' ') + framework::DataExecutavel();
    return p;
}

// Both rows are read in the same transaction. A failure in either skips the commit and reaches the
// caller.
TParametrosNFeFx LerParametrosNFeFx(const QString& definicao, const QByteArray& chave) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    TParametrosNFeFx p = LerParametrosNFeFx(*conexao, chave, framework::PastaExecutavel(),
                                            framework::PastaDocumentos());
    conexao->Commit();
    return p;
}

// Leaves quietly when there is nothing to send, so the caller may pass any number of days.
void AvisarContadorVencimentoCertificado(platform::net::SmtpMailer& email,
                                         const TConfiguracaoNFe& c, const QString& razaoSocial,
                                         const QString& definicao, int dias) {
    // Tested first so that on other days, 12 for example, the database is not even consulted.
    if (dias != 15 && dias != 10 && dias != 5)
        return;
    QString contador;
    try {
        // An empty definition name selects the program's default connection.
        contador =
            LerEmailContador(definicao.isEmpty() ? QStringLiteral("DtmConn_Firebird") : definicao);
    } catch (const std::exception& e) {
        // A failed lookup of the address goes to the log and ends the notice there, without
        // disturbing whoever asked for the certificate check.
        framework::RegistrarLogDepuracao(
            QStringLiteral("Erro ao avisar o contador sobre a validade do certificado: ") +
            QString::fromUtf8(e.what()));
        return;
    }
    // Decided before the wait message appears, so the user sees no "Enviando" when there is no
    // recipient or server.
    if (contador.isEmpty() || c.SMTPServidor.trimmed().isEmpty())
        return;
    const auto espera = TMensagemControl::IniciarEspera(
        QStringLiteral("Enviando aviso ao contador..."), 0, 0, true);
    const bool enviado = AvisarContadorVencimento(email, c, razaoSocial, contador, dias);
    // The wait is closed whether or not the e-mail went out, and before the information message
    // opens. This relies on AvisarContadorVencimento returning false on failure instead of
    // raising.
    TMensagemControl::ConcluirEspera(espera);
    if (enviado)
        TMensagemControl::ShowInformacao(
            QStringLiteral("Informação"),
            QStringLiteral("For enviado um e-mail ao contador para avisá-lo sobre o vencimento do "
                           "certificado!"));
}

}  // namespace dfe
