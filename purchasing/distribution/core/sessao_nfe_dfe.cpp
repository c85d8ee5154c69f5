/*
 * Keeps the session factory, the clock and the waiter as process-wide functions, each in a local
 * static built on first use, so setting one does not depend on the initialization order of other
 * units. Without a factory, or when it returns null, creating a session throws; without a clock or
 * waiter, the system time and a sleep of the calling thread serve.
 */
#include "purchasing/distribution/core/sessao_nfe_dfe.h"

#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

#include <QThread>

namespace purchasing {

namespace {

TFabricaSessaoNFeDFe& Fabrica() {
    static TFabricaSessaoNFeDFe f;
    return f;
}
std::function<QDateTime()>& Relogio() {
    static std::function<QDateTime()> f;
    return f;
}
std::function<void(int)>& Espera() {
    static std::function<void(int)> f;
    return f;
}

}  // namespace

void DefinirFabricaSessaoNFeDFe(TFabricaSessaoNFeDFe F) {
    Fabrica() = std::move(F);
}

bool FabricaSessaoNFeDFeDefinida() {
    return bool(Fabrica());
}

std::unique_ptr<ISessaoNFeDFe> CriarSessaoNFeDFe() {
    std::unique_ptr<ISessaoNFeDFe> s = Fabrica() ? Fabrica()() : nullptr;
    if (!s)
        throw EConsultaDistribuicaoDFe(mensagens_distribuicao::kServicoIndisponivel);
    return s;
}

void DefinirRelogioDistribuicao(std::function<QDateTime()> Agora,
                                std::function<void(int)> Aguardar) {
    // Passing an empty function brings back the system clock or the real sleep.
    Relogio() = std::move(Agora);
    Espera() = std::move(Aguardar);
}

QDateTime AgoraDistribuicao() {
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}

void AguardarDistribuicao(int Milissegundos) {
    if (Espera())
        Espera()(Milissegundos);
    else
        QThread::msleep(static_cast<unsigned long>(Milissegundos));
}

}  // namespace purchasing
