#pragma once
// The NFS-e emission data module of backoffice (component name "dmNFSeEmissaoFx"), created
// after the login and kept until exit: the one holder of the NFS-e component, its DANFSe
// printer and its mail account, and the facade through which the screens issue, recover,
// compare the IBS/CBS data, test the service, cancel, preview and e-mail NFS-e. It does no
// database work of its own: the operations that touch the database get the caller's
// connection.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "nfse/emission/core/configuracao_fx_nfse.h"
#include "nfse/emission/core/dados_prestador.h"
#include "nfse/emission/core/emissao_fluxo.h"
#include "nfse/emission/core/transmissor_nfse.h"

namespace platform::db {
class Connection;
}
namespace platform::net {
class SmtpMailer;
}
namespace nfse::library {
class TFxNFSeX;
class TFxNFSeXDANFSeRL;
}  // namespace nfse::library

namespace nfse {

class TdmNFSeEmissaoFx {
public:
    static inline const QString kNomeComponente = QStringLiteral("dmNFSeEmissaoFx");
    TdmNFSeEmissaoFx();
    ~TdmNFSeEmissaoFx();
    TdmNFSeEmissaoFx(const TdmNFSeEmissaoFx&) = delete;
    TdmNFSeEmissaoFx& operator=(const TdmNFSeEmissaoFx&) = delete;

    library::TFxNFSeX& FxNFSe1() { return *FFx; }
    library::TFxNFSeXDANFSeRL& DANFSe() { return *FDANFSe; }
    platform::net::SmtpMailer& Email() { return *FEmail; }
    const TDadosPrestadorNFSe& DadosPrestador() const { return FDadosPrestador; }

    // Stores the provider, configures the component, its printer and the mail account. The
    // mail security: SSL is implicit TLS, anything else STARTTLS required (never in the clear).
    void Configurar(const TParametrosConfiguracaoNFSe& AParametros,
                    const TDadosPrestadorNFSe& ADadosPrestador);
    // The DPS of the RPS in the component (TPreparadorEmissaoNFSe).
    void Preparar(std::int32_t ARps, platform::db::Connection& AConexao);
    // Prepares (a refusal stops before any reservation), reserves, sends and records.
    TResultadoEmissaoNFSe Emitir(std::int32_t ACodigo, platform::db::Connection& ABanco);
    // The NFS-e the service holds for the RPS's DPS, confirmed by the authority's answer and
    // its signatures; touches no database.
    TResultadoEmissaoNFSe ConsultarAutorizacao(std::int32_t ACodigo);
    // ConsultarAutorizacao, then records it. On E2404 (the service holds no NFS-e for the
    // DPS) a reserved RPS is freed, since a resend carries the same DPS identifier, which the
    // service authorises at most once.
    void RecuperarAutorizacao(std::int32_t ACodigo, platform::db::Connection& ABanco);
    QString ConferirRTC(std::int32_t ACodigo, const QString& AXML,
                        platform::db::Connection& ABanco);
    std::shared_ptr<ITransmissorNFSe> CriarTransmissor();
    TResultadoVerificacaoNFSe VerificarStatus();
    TResultadoCancelamentoNFSe Cancelar(const QString& AXML, const QString& AVersaoAplicativo,
                                        std::int32_t AMotivo, const QString& AJustificativa);
    TResultadoCancelamentoNFSe ConsultarCancelamento(const QString& AXML);
    void Visualizar(const QString& AXML, bool ACancelada);
    void Limpar();
    TStatusComponenteNFSe EstadoAtual();
    void EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario, bool AAnexarPDF,
                        bool AConfirmarLeitura);

    std::function<void(TdmNFSeEmissaoFx&)> OnStatusChange;
    std::function<void(TdmNFSeEmissaoFx&, const QString& ALogLine, bool& ATratado)> OnGerarLog;

private:
    std::unique_ptr<library::TFxNFSeX> FFx;
    std::unique_ptr<library::TFxNFSeXDANFSeRL> FDANFSe;
    std::unique_ptr<platform::net::SmtpMailer> FEmail;
    TDadosPrestadorNFSe FDadosPrestador;
    QString FEnderecoProducaoV2;
};

// The session's module, handed to the NFS-e screens by the program (null before the login and
// after its release).
void DefinirModuloNFSeSessao(TdmNFSeEmissaoFx* AModulo);
TdmNFSeEmissaoFx* ModuloNFSeSessao();

}  // namespace nfse
