#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/db/memory_table.h"
#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/config/core/canal_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/gravacao_ciot.h"

// The one place where the concrete CIOT classes are created and wired: the CIOT screens get one
// set of services, the manifest screen its two loaders, the configuration centre the two
// channel-configuration interfaces, and the dispatcher hands each attempt to the channel of its
// configuration. Every call builds new objects on "DtmConn_Firebird"; nothing is cached, and a
// copy of the record shares the same service objects.

namespace transport {

class TRepositorioCIOT;

// The memory tables of the CIOT screens.
class ICachesCIOT {
public:
    virtual ~ICachesCIOT() = default;
    virtual void ListarOperacoes(platform::db::MemoryTable& cache) = 0;
    virtual void ListarConfiguracoes(platform::db::MemoryTable& cache) = 0;
    virtual void ListarMunicipios(platform::db::MemoryTable& cache) = 0;
    virtual TResumoHistoricoCIOT CarregarHistorico(std::int64_t id,
                                                   platform::db::MemoryTable& eventos,
                                                   platform::db::MemoryTable& manifestos) = 0;
};

class TCachesCIOT : public ICachesCIOT {
public:
    explicit TCachesCIOT(std::shared_ptr<TRepositorioCIOT> repositorio);
    void ListarOperacoes(platform::db::MemoryTable& cache) override;
    void ListarConfiguracoes(platform::db::MemoryTable& cache) override;
    void ListarMunicipios(platform::db::MemoryTable& cache) override;
    TResumoHistoricoCIOT CarregarHistorico(std::int64_t id, platform::db::MemoryTable& eventos,
                                           platform::db::MemoryTable& manifestos) override;

private:
    std::shared_ptr<TRepositorioCIOT> FRepositorio;
};

struct TDependenciasCIOT {
    std::shared_ptr<IConsultaOperacaoCIOT> Operacoes;
    std::shared_ptr<IConsultaDadosTransporteCIOT> DadosTransporte;
    std::shared_ptr<ICachesCIOT> Caches;
    std::shared_ptr<IGravacaoRascunhoCIOT> Gravacao;
    std::shared_ptr<IRepositorioEnvioCIOT> Envio;
    std::shared_ptr<ICanalCIOT> Canal;
    std::shared_ptr<IEvidenciaCIOT> Evidencia;
    QStringList TiposCarga;
    QStringList EmbalagensEFrete;
    // The operators' service addresses file of this workstation (config.ini [CIOT]
    // ArquivoServicos); empty when not configured.
    QString ArquivoServicos;
    // The sending services of the record.
    TDependenciasEnvioCIOT Envios() const {
        return TDependenciasEnvioCIOT::Criar(Envio, Canal, Evidencia);
    }
};

// Hands each attempt to the channel of its code ("ANTT", "EFRETE", "PAMCARD", exactly).
class TCanalCIOTPorConfiguracao : public ICanalCIOT {
public:
    TCanalCIOTPorConfiguracao(std::shared_ptr<ICanalCIOT> antt, std::shared_ptr<ICanalCIOT> efrete,
                              std::shared_ptr<ICanalCIOT> pamcard);
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& tentativa) override;
    TRetornoCIOT Consultar(const TTentativaCIOT& tentativa) override;

private:
    ICanalCIOT& Canal(const TTentativaCIOT& tentativa) const;
    std::shared_ptr<ICanalCIOT> FANTT, FEFrete, FPamcard;
};

// What the channels take from this workstation: config.ini [CIOT] ArquivoServicos, the
// certificate folder, token module and CA bundle of [WEBSERVICE], and the A1 password of the
// company's NF-e configuration (read when a certificate is opened).
TAcessoCanalCIOT AcessoCanalCIOTDaEstacao();

// Fills every member. The access to the workstation's certificates and addresses is taken
// from AcessoCanalCIOTDaEstacao unless given.
void ComporCIOT(TDependenciasCIOT& dependencias, const TAcessoCanalCIOT* acesso = nullptr);
std::function<TRascunhoCIOT(std::int64_t id)> ComporConsultaOperacaoCIOT();
using TCarregarVinculosCIOT = std::function<void(platform::db::MemoryTable& tabela, int numero,
                                                 int serie, bool vinculados, const QString& placa)>;
TCarregarVinculosCIOT ComporConsultaVinculosCIOT();
// One channel-configuration repository behind both interfaces.
void ComporRepositorioCanaisCIOT(std::shared_ptr<IConsultaCanaisCIOT>& consulta,
                                 std::shared_ptr<IGravacaoCanalCIOT>& gravacao);

}  // namespace transport
