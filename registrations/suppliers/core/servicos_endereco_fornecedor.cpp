/*
 * Chooses, at each call, between a replacement function and the program's own service for postal
 * codes, the Internet check and opening addresses. The replacements are held for the whole
 * process, so one set by a test stays in force until an empty function is set.
 */
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"

#include "framework/startup/core/app_internet.h"
#include "framework/startup/core/app_launcher.h"
#include "registrations/customers/core/consulta_cep_ficha_cliente.h"

namespace registrations {

namespace {

// A static inside a function is built on first use, so a replacement can be set at any point, even
// during start-up.
TFabricaServicoCEP& FabricaServicoCEP() {
    static TFabricaServicoCEP fabrica;
    return fabrica;
}

std::function<bool()>& VerificacaoInternet() {
    static std::function<bool()> verificacao;
    return verificacao;
}

std::function<void(bool, const QString&)>& AbridorEndereco() {
    static std::function<void(bool, const QString&)> abridor;
    return abridor;
}

}  // namespace

void DefinirFabricaServicoCEP(TFabricaServicoCEP Fabrica) {
    FabricaServicoCEP() = std::move(Fabrica);
}

std::unique_ptr<platform::net::CepService> NovoServicoCEP() {
    // The first pair of brackets fetches the stored function; the second calls it.
    return FabricaServicoCEP() ? FabricaServicoCEP()() : CriarServicoCEP();
}

void DefinirVerificacaoInternet(std::function<bool()> Verificacao) {
    VerificacaoInternet() = std::move(Verificacao);
}

bool InternetDisponivelEndereco() {
    return VerificacaoInternet() ? VerificacaoInternet()() : framework::InternetDisponivel();
}

void DefinirAbridorEndereco(std::function<void(bool, const QString&)> Abridor) {
    AbridorEndereco() = std::move(Abridor);
}

void AbrirEnderecoContato(bool Email, const QString& Endereco) {
    if (AbridorEndereco()) {
        AbridorEndereco()(Email, Endereco);
        // A replacement takes over both kinds of address, so the framework's launcher is not
        // reached.
        return;
    }
    if (Email)
        framework::AbrirEmail(Endereco);
    else
        framework::AbrirEnderecoWeb(Endereco);
}

}  // namespace registrations
