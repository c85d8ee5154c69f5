/*
 * Builds the CIOT services on the shared connection definition and joins them through shared
 * pointers. ComporCIOT makes one operation repository, hands it out behind several interfaces and
 * to the cache adapter, then puts the three channels behind a dispatcher that picks one by the
 * attempt's channel code. All three channels work from one access record, either the caller's or
 * the one read from this workstation's configuration. The functions after it wrap repositories of
 * their own as loaders, or as the reading and writing pair for the channel configurations.
 */
#include "transport/ciot/composicao/store/composicao_ciot.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/ciot/canais/core/canal_antt.h"
#include "transport/ciot/canais/core/canal_efrete.h"
#include "transport/ciot/canais/core/canal_pamcard.h"
#include "transport/ciot/config/store/repositorio_canal_ciot.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"
#include "transport/ciot/envio/store/repositorio_envio_ciot.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"

namespace transport {

TCachesCIOT::TCachesCIOT(std::shared_ptr<TRepositorioCIOT> repositorio)
    : FRepositorio(std::move(repositorio)) {}

void TCachesCIOT::ListarOperacoes(platform::db::MemoryTable& cache) {
    FRepositorio->Listar(cache);
}

void TCachesCIOT::ListarConfiguracoes(platform::db::MemoryTable& cache) {
    FRepositorio->ListarConfiguracoes(cache);
}

void TCachesCIOT::ListarMunicipios(platform::db::MemoryTable& cache) {
    FRepositorio->ListarMunicipios(cache);
}

TResumoHistoricoCIOT TCachesCIOT::CarregarHistorico(std::int64_t id,
                                                    platform::db::MemoryTable& eventos,
                                                    platform::db::MemoryTable& manifestos) {
    return FRepositorio->CarregarHistorico(id, eventos, manifestos);
}

TCanalCIOTPorConfiguracao::TCanalCIOTPorConfiguracao(std::shared_ptr<ICanalCIOT> antt,
                                                     std::shared_ptr<ICanalCIOT> efrete,
                                                     std::shared_ptr<ICanalCIOT> pamcard)
    : FANTT(std::move(antt)), FEFrete(std::move(efrete)), FPamcard(std::move(pamcard)) {}

// The comparison is exact: "antt" or " PAMCARD" finds no channel, because codes are normalised
// when a configuration is saved and not here. A known code whose channel was given as null ends in
// the same refusal, so the reference returned is never null. It stays valid as long as the
// dispatcher, which shares ownership of the channel.
ICanalCIOT& TCanalCIOTPorConfiguracao::Canal(const TTentativaCIOT& t) const {
    ICanalCIOT* canal = nullptr;
    if (t.Canal == kCanalANTT)
        canal = FANTT.get();
    else if (t.Canal == kCanalEFrete)
        canal = FEFrete.get();
    else if (t.Canal == kCanalPamcard)
        canal = FPamcard.get();
    if (!canal) {
        throw framework::EArgumentException(
            QStringLiteral("O canal selecionado ainda não está disponível para transmissão."));
    }
    return *canal;
}

std::shared_ptr<ITransmissaoCIOT> TCanalCIOTPorConfiguracao::Preparar(const TTentativaCIOT& t) {
    return Canal(t).Preparar(t);
}

TRetornoCIOT TCanalCIOTPorConfiguracao::Consultar(const TTentativaCIOT& t) {
    return Canal(t).Consultar(t);
}

TAcessoCanalCIOT AcessoCanalCIOTDaEstacao() {
    const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    TAcessoCanalCIOT a;
    a.ArquivoServicos =
        framework::ConfigINI()
            .ReadString(QStringLiteral("CIOT"), QStringLiteral("ArquivoServicos"), QString())
            .trimmed();
    a.PastaCertificados = ini.PastaCertificados().trimmed();
    a.ModuloPKCS11 = ini.ModuloPKCS11().trimmed();
    a.ArquivoCA = ini.ArquivoCA().trimmed();
    // The company's A1 file opens with the password of its NF-e configuration.
    a.SenhaCertificado = [](const QString&) -> QByteArray {
        // Runs when a password is asked for, not when the record is built, so the configuration is
        // read at that moment. The argument is ignored: every certificate gets the company's
        // password, and an absent configuration gives an empty one.
        const auto c = dfe::LerConfiguracaoNFe(framework::kDefinicaoConexao, dfe::ChaveSenhasNFe());
        return c ? dfe::SenhaCertificado(*c) : QByteArray();
    };
    return a;
}

void ComporCIOT(TDependenciasCIOT& d, const TAcessoCanalCIOT* acesso) {
    // Works on a copy, so the caller's record need not outlive this call. When one is given, the
    // workstation's configuration is not read for it.
    const TAcessoCanalCIOT a = acesso ? *acesso : AcessoCanalCIOTDaEstacao();
    // The channels get these functions instead of reaching the secrets file and the network.
    const TLerCredencialEFreteCIOT lerCredencial = [](const QString& referencia) {
        return LerCredencialEFrete(
            referencia, [](const QString& alvo) { return LerSegredoArquivoEFrete(alvo); });
    };
    const TEnvioPedidoEFrete enviarEFrete = &EnviarPedidoEFrete;
    const TEnvioPedidoPamcard enviarPamcard = &EnviarPedidoPamcard;

    // One object serves three members of the record and the caches; it lives until the last of
    // these pointers, including those in copies of the record, is gone.
    const auto repositorio = std::make_shared<TRepositorioCIOT>(framework::kDefinicaoConexao);
    d.Operacoes = repositorio;
    d.DadosTransporte = repositorio;
    d.Caches = std::make_shared<TCachesCIOT>(repositorio);
    d.Gravacao = repositorio;
    d.Envio = std::make_shared<TRepositorioEnvioCIOT>(framework::kDefinicaoConexao);
    // The three channel parameters have the same type, so the order here must follow the
    // constructor's: ANTT, e-Frete, Pamcard. A swap would still compile and would send attempts to
    // the wrong operator.
    d.Canal = std::make_shared<TCanalCIOTPorConfiguracao>(
        std::make_shared<TCanalCIOTANTT>(a),
        std::make_shared<TCanalCIOTEFrete>(lerCredencial, enviarEFrete, a),
        std::make_shared<TCanalCIOTPamcard>(enviarPamcard, a));
    d.Evidencia = std::make_shared<TEvidenciaCIOTWindows>();
    d.TiposCarga = ListarTiposCargaCIOT();
    d.EmbalagensEFrete = ListarEmbalagensEFrete();
    // Taken from the same access record as the channels', so both agree on the path also when the
    // caller supplied the record.
    d.ArquivoServicos = a.ArquivoServicos;
}

std::function<TRascunhoCIOT(std::int64_t)> ComporConsultaOperacaoCIOT() {
    std::shared_ptr<IConsultaOperacaoCIOT> consulta =
        std::make_shared<TRepositorioCIOT>(framework::kDefinicaoConexao);
    // The capture by value keeps the repository alive as long as any copy of the returned
    // function.
    return [consulta](std::int64_t id) { return consulta->Buscar(id); };
}

TCarregarVinculosCIOT ComporConsultaVinculosCIOT() {
    return [](platform::db::MemoryTable& tabela, int numero, int serie, bool vinculados,
              const QString& placa) {
        ListarVinculosCIOTDoMDFe(framework::kDefinicaoConexao, tabela, numero, serie, vinculados,
                                 placa);
    };
}

void ComporRepositorioCanaisCIOT(std::shared_ptr<IConsultaCanaisCIOT>& consulta,
                                 std::shared_ptr<IGravacaoCanalCIOT>& gravacao) {
    // Both pointers are cleared before the new repository is built: if its construction throws,
    // the caller is left with two nulls and not with an old pair that looks current.
    consulta.reset();
    gravacao.reset();
    const auto repositorio = std::make_shared<TRepositorioCanalCIOT>(framework::kDefinicaoConexao);
    consulta = repositorio;
    gravacao = repositorio;
}

}  // namespace transport
