/*
 * Links the NF-e component, its DANFE and its mailer, and fills them with parameters read from the
 * database. ConfigurarDoBanco reads them and hands them to Configurar, which also keeps a copy,
 * because the certificate check needs the configuration and the company name again for the
 * accountant's notice. Status changes of the component end in the log and in AoProgresso.
 */
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/security/core/certificado_empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_log.h"

namespace invoicing {

using dfe::TAvisosCertificado;
using dfe::TConfiguracaoNFe;
using dfe::TParametrosNFeFx;
using framework::TMensagemControl;

TSessaoNFeFx::TSessaoNFeFx(const QString& nome) : nome_(nome) {
    FxNFeDANFeRL1.SetFxNFe(&FxNFe);
    FxNFe.MAIL = &DIZeVavi;
    FxNFe.OnGerarLog = [](const QString& linha, bool& tratado) {
        framework::RegistrarLogInfo(linha);
        tratado = false;
    };
    FxNFe.OnStatusChange = [this](dfe::nfe::TFxNFe& nfe) {
        const int status = static_cast<int>(nfe.Status());
        const dfe::TFxTipoAmbiente ambiente = nfe.Configuracoes().WebServices().Ambiente;
        const QString texto = TextoStatusNFe(status);
        if (!texto.isEmpty()) {
            // The progress text must end with texto: cutting that many characters leaves what
            // stands before it. "Ambiente de Homologação\r\nConsultando NFe..." without
            // "Consultando NFe..." leaves the environment line.
            const QString prefixo = TextoProgressoNFe(status, ambiente).chopped(texto.size());
            framework::RegistrarLogInfo(
                QStringLiteral("%1.FxNFeStatusChange: %2 - %3").arg(nome_, prefixo, texto));
        }
        if (AoProgresso)
            AoProgresso(TextoProgressoNFe(status, ambiente));
    };
}

TSessaoNFeFx::~TSessaoNFeFx() = default;

std::unique_ptr<TSessaoNFeFx> TSessaoNFeFx::CriarConfigurada(const QString& definicao,
                                                             QByteArray chave) {
    auto s = std::make_unique<TSessaoNFeFx>();
    s->ConfigurarDoBanco(definicao, std::move(chave));
    return s;
}

void TSessaoNFeFx::ConfigurarDoBanco(const QString& definicao, QByteArray chave) {
    if (chave.isEmpty())
        chave = dfe::ChaveSenhasNFe();
    definicao_ = definicao;
    Configurar(dfe::LerParametrosNFeFx(definicao, chave));
}

void TSessaoNFeFx::Configurar(const TParametrosNFeFx& p) {
    parametros_ = p;
    ConfigurarNFeFx(FxNFe, FxNFeDANFeRL1, DIZeVavi, p);
}

bool TSessaoNFeFx::VerificarValidadeCertificado(bool silencioso, const QDateTime& agora) {
    // The block covers the warnings and the accountant's notice as well as the loading. silencioso
    // decides only what becomes of an exception; the warnings appear either way.
    try {
        dfe::TDFeSSL& ssl = FxNFe.SSL();
        dfe::CarregarCertificadoDaEmpresa(ssl);
        TAvisosCertificado avisos;
        avisos.avisar = [](const QString& titulo, const QString& texto) {
            TMensagemControl::ShowAviso(titulo, texto);
        };
        avisos.avisarContador = [this](int dias) {
            // Without a configuration row, a default-constructed configuration goes to the notice.
            dfe::AvisarContadorVencimentoCertificado(
                DIZeVavi, parametros_.configuracao.value_or(TConfiguracaoNFe{}),
                parametros_.razaoSocial, definicao_, dias);
        };
        return dfe::VerificarValidadeCertificado(ssl.CertDataVenc(), agora, avisos);
    } catch (const std::exception&) {
        if (silencioso)
            return false;
        // Rethrows the same exception, with its original type.
        throw;
    }
}

}  // namespace invoicing
